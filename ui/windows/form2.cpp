/*
 * Runs the game's main window, carrying out menu commands and table clicks on one shared
 * TableModel and passing the results to the table view, the assists, the deal choices and the game
 * recorder. A command that replaces the deal first leaves the game under way, then changes the
 * model, then tells the view and the helpers, because leaving judges the old game by the assists'
 * history. A click runs through onTableClick, and its Outcome then goes to the recorder, the
 * assists, the screen-reader announcement and the message boxes in turn. The language is not
 * stored in a field but read from the menu's check marks, so the menus must exist before anything
 * asks for it. Storage faults gather in storageFailed, which speaks of a given file once.
 */
#include "ui/windows/form2.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <algorithm>

#include "play/history.h"
#include "play/table_click.h"
#include "record/kept_replay.h"
#include "solver/kept_verdict.h"
#include "storage/save_store.h"
#include "table/deal_random.h"
#include "table/design_layout.h"
#include "table/loaded_deal.h"
#include "texts/access_words.h"
#include "ui/access/table_accessible.h"
#include "ui/access/window_accessible.h"
#include "ui/assists/assists_controller.h"
#include "ui/deals/deal_choices.h"
#include "ui/stats/game_recorder.h"
#include "ui/stats/record_menu.h"
#include "ui/stats/stats_window.h"
#include "ui/table/table_view.h"
#include "ui/windows/about_window.h"
#include "ui/windows/form5.h"
#include "ui/windows/table_look.h"
#include "ui/windows/window_icon.h"
#include "ui/toolkit/data_dir_text.h"
#include "ui/toolkit/texts.h"

namespace ravo {

// The order of construction matters: the menus come first because language() reads them, then the
// table, then the helpers that are handed the table or the assists' context menu. The helpers get
// the language and the title as callbacks, so a later language change reaches them without
// rebuilding.
Form2::Form2(Dialogs& dialogs, RandomSource& random, std::filesystem::path directory,
             std::optional<std::filesystem::path> recordFile, QWidget* parent)
    : QMainWindow(parent), dialogs_(dialogs), random_(random), files_(std::move(directory))
{
    setObjectName("Form2");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(programIcon());
    buildMenus();

    // Before the view exists: a reader may ask for its accessible side at once.
    installTableAccessibility();
    installWindowAccessibility();
    table_ = new TableView(model_, this);
    table_->onClick = [this](const Hit& hit) { cardTableClicked(hit); };
    setCentralWidget(table_);
    // The keys play on the table from the start.
    table_->setFocus();

    // The load, in its order: language, data files, then the table.
    setWindowTitle(mainTitle(Language::Russian));
    helpFile_ = helpFileFor(Language::Russian);
    messages_ = messrus();
    // Russian needs no call here, since the menus are built in it with ig7 checked; a call would
    // swap in the two captions that the language command words differently. At this point only
    // table_ of the helpers exists, which is why applyLanguage tests the pointers it forwards to.
    if (iniLanguage(files_.readIniLine()) == Language::English)
        applyLanguage(Language::English, captionsFor(Language::English));
    // Kept rather than said at once: no window is on screen yet, and showCentred reports them
    // after show().
    startupProblems_ = files_.openAtStartup().problems;
    start(model_);
    table_->tableChanged();
    assists_ = new AssistsController(*this, model_, *table_, dialogs_,
                                     {[this] { return language(); }, [this] { return messages_.msgTitle; },
                                      [this](const Outcome& outcome) { tell(outcome); }});
    deals_ = new DealChoices(*this, *assists_->contextMenu(), dialogs_,
                             {[this] { return language(); }, [this] { return messages_.msgTitle; },
                              [this](DealNumber number) { playDeal(number); }});
    deals_->unnumberedDealLaidOut(DealChoices::Unnumbered::NotDealt);
    recorder_ = std::make_unique<GameRecorder>(recordFile);
    // The recorder asks for the mover at the time it needs it, through the assists, so assists_
    // must be built before this line.
    recorder_->askMoverOf([this] { return assists_->plays().mover(); });
    assists_->hear({[this](Step step, std::size_t moves) { recorder_->stepTaken(step, moves); },
                    [this] { recorder_->hintAsked(); }});
    // The action is looked up by object name and dereferenced, and buildMenus makes none called
    // assistIndicator. It must therefore exist under this window by now, so this line has to stay
    // after the assists are built.
    recordMenu_ = new RecordMenu(*this, *assists_->contextMenu(), *assists_->indicator(),
                                 *action("assistIndicator"));
    // The startup applyLanguage ran before this object existed, so the language is handed over
    // here; the same goes for look_ below.
    recordMenu_->setLanguage(language());
    recordMenu_->statistics()->setEnabled(recorder_->recording());
    connect(recordMenu_->statistics(), &QAction::triggered, this, &Form2::showStatistics);
    connect(recordMenu_->continueLast(), &QAction::triggered, this, &Form2::continueLastGame);

    look_ = new TableLook(*this, *table_, *assists_->contextMenu());
    look_->setLanguage(language());

    // The table grows with the window, never below the size it was laid out for.
    setMinimumSize(sizeHint());
    resize(sizeHint());
    // After the size is set: the corner's line must not widen the window.
    recordMenu_->offer(keptGame().has_value());
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, &Form2::howToPlay);
}

// Defined here because the header only forward-declares GameRecorder, and unique_ptr needs the
// complete type to delete it.
Form2::~Form2() = default;

void Form2::buildMenus()
{
    const MenuCaptions& built = builtCaptions();
    // The object name given here is the key by which action() finds the item later. An empty key
    // sequence leaves the item without a shortcut.
    auto item = [this](QMenu* menu, const char* name, const QString& caption, const QKeySequence& key) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        return action;
    };
    auto separator = [](QMenu* menu, const char* name) { menu->addSeparator()->setObjectName(name); };

    igra_ = menuBar()->addMenu(built.igra);
    igra_->setObjectName("igra");
    ig1_ = item(igra_, "ig1", built.ig1, Qt::Key_F2);
    ig5_ = item(igra_, "ig5", built.ig5, QKeySequence(Qt::CTRL | Qt::Key_F2));
    separator(igra_, "line1");
    ig2_ = item(igra_, "ig2", built.ig2, Qt::Key_F3);
    ig3_ = item(igra_, "ig3", built.ig3, Qt::Key_F4);
    separator(igra_, "line3");
    ig7_ = item(igra_, "ig7", built.ig7, QKeySequence(Qt::CTRL | Qt::Key_R));
    ig8_ = item(igra_, "ig8", built.ig8, QKeySequence(Qt::CTRL | Qt::Key_E));
    separator(igra_, "line2");
    ig4_ = item(igra_, "ig4", built.ig4, {});

    leg_ = menuBar()->addMenu(built.leg);
    leg_->setObjectName("leg");
    leg1_ = item(leg_, "leg1", built.leg1, {});
    separator(leg_, "leg2");
    leg3_ = item(leg_, "leg3", built.leg3, {});

    vix_ = menuBar()->addAction(built.vix);
    vix_->setObjectName("vix");

    // Dealing anew and saving need a deal on the table; the methods that lay one out enable both
    // items.
    ig5_->setEnabled(false);
    ig2_->setEnabled(false);
    // ig7 and ig8 are in no exclusive action group, so Qt flips whichever is clicked.
    // applyLanguage then sets both marks outright, which keeps exactly one checked even when the
    // checked item is clicked again. setChecked does not emit triggered, so this cannot loop back
    // into chooseLanguage.
    for (QAction* check : {ig7_, ig8_, ig4_}) check->setCheckable(true);
    ig7_->setChecked(true);

    connect(ig1_, &QAction::triggered, this, &Form2::newGame);
    connect(ig5_, &QAction::triggered, this, &Form2::dealAnew);
    connect(ig2_, &QAction::triggered, this, &Form2::saveDeal);
    connect(ig3_, &QAction::triggered, this, &Form2::loadDeal);
    connect(ig7_, &QAction::triggered, this, [this] { chooseLanguage(Language::Russian); });
    connect(ig8_, &QAction::triggered, this, [this] { chooseLanguage(Language::English); });
    // ig4 is a plain check item: Qt flips it, nothing else happens, nothing is stored.
    connect(leg1_, &QAction::triggered, this, &Form2::howToPlay);
    connect(leg3_, &QAction::triggered, this, &Form2::about);
    connect(vix_, &QAction::triggered, this, &Form2::close);
}

// Call dataDirUnusable before this, as its message is given here. The window is centred first, so
// that a restored place can override the centre and centredAt_ still holds the centred corner for
// closeEvent.
void Form2::showCentred()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        QRect frame = frameGeometry();
        frame.moveCenter(available.center());
        // On a screen lower than the window the title bar and the menus stay
        // reachable; the table runs off the bottom instead.
        frame.moveTop(std::max(frame.top(), available.top()));
        // With an available area 1300 wide starting at 0 and a frame 1500 wide, centring puts the
        // left edge near -100; this brings it back to 0 and lets the right side run off instead.
        frame.moveLeft(std::max(frame.left(), available.left()));
        move(frame.topLeft());
        centredAt_ = frame.topLeft();
    }
    const bool restored = restoreWindowPlace(*this);
    show();
    if (restored) keepWindowOnScreen(*this);
    if (dataDirProblem_) {
        // Marking the four files as already warned about keeps storageFailed silent for them, both
        // for the startup problems just below and for later writes.
        for (const char* file : {kIniFile, kSave1File, kSaveFile, kLoadFile}) storageWarned_.insert(file);
        say(dataDirProblemText(dataDirProblem_->asked, dataDirProblem_->why, language()));
    }
    storageFailed(startupProblems_);
    recorder_->reportTo([this](const QString& text) { say(text); }, [this] { return language(); });
}

Language Form2::language() const { return ig8_->isChecked() ? Language::English : Language::Russian; }

bool Form2::messagesOn() const { return ig4_->isChecked(); }

// Searches all descendants of the window, so items made by the helpers are found too; null when no
// action has that name.
QAction* Form2::action(const char* objectName) const { return findChild<QAction*>(objectName); }

// The check marks are set first because language() is derived from them, and the objects told
// further down may ask for it through their callbacks.
void Form2::applyLanguage(Language language, const MenuCaptions& captions)
{
    ig7_->setChecked(language == Language::Russian);
    ig8_->setChecked(language == Language::English);
    igra_->setTitle(captions.igra);
    leg_->setTitle(captions.leg);
    vix_->setText(captions.vix);
    ig1_->setText(captions.ig1);
    ig2_->setText(captions.ig2);
    ig3_->setText(captions.ig3);
    ig5_->setText(captions.ig5);
    ig7_->setText(captions.ig7);
    ig4_->setText(captions.ig4);
    leg1_->setText(captions.leg1);
    leg3_->setText(captions.leg3);
    setWindowTitle(mainTitle(language));
    helpFile_ = helpFileFor(language);
    messages_ = messagesFor(language);
    if (assists_) assists_->setLanguage(language);
    if (deals_) deals_->setLanguage(language);
    if (recordMenu_) recordMenu_->setLanguage(language);
    if (table_) table_->setLanguage(language);
    if (look_) look_->setLanguage(language);
}

// The language changes even when the ini file cannot be written, and the failure is then told in
// the new language.
void Form2::chooseLanguage(Language language)
{
    applyLanguage(language, captionsFor(language));
    if (const FileResult written = files_.writeIni(language); !written)
        storageFailed({{kIniFile, written.fault}});
}

void Form2::newGame()
{
    if (deals_->choosesNewGames()) deals_->newGame();
    else layOutNewDeal(random_);
}

void Form2::playDeal(DealNumber number)
{
    DealRandom random(number);
    layOutNewDeal(random);
}

// Shared by New game and playDeal, which differ in the random source they pass. A source that has
// a deal number makes the deal count as numbered; otherwise it is entered as unnumbered. save1 is
// written last, so a message box about a failed write opens over a table that is already complete.
void Form2::layOutNewDeal(RandomSource& random)
{
    leaveGame();
    ig2_->setEnabled(true);
    ig5_->setEnabled(true);
    rasklad(model_, random);
    table_->tableChanged();
    assists_->tableDealt();
    table_->announce(uiText(TextId::AccessNewDeal, language()));
    if (const std::optional<DealNumber> number = random.dealNumber()) deals_->numberedDealLaidOut(*number);
    else deals_->unnumberedDealLaidOut(DealChoices::Unnumbered::NotDealt);
    if (const FileResult written = files_.writeSave1(model_.dealText); !written)
        storageFailed({{kSave1File, written.fault}});
}

// No random source is passed, deals_ is not told and save1 is not rewritten: the deal keeps its
// number and its difficulty, while the game under way still counts as left.
void Form2::dealAnew()
{
    leaveGame();
    rasklzan(model_);
    table_->tableChanged();
    assists_->tableDealt();
    table_->announce(uiText(TextId::AccessDealAnew, language()));
}

void Form2::saveDeal()
{
    // Save speaks the language of the Russian item's check mark.
    const Language language = ig7_->isChecked() ? Language::Russian : Language::English;
    const SaveTexts texts = saveTexts(language);
    files_.reopenSaveForAppend();
    const QString name = dialogs_.input(this, texts.prompt, texts.title, language);
    QString answer;
    const SaveResult saved = saveLayout(files_, model_.dealText, name.toStdString());
    switch (saved.outcome) {
    case SaveOutcome::Saved: answer = texts.saved; break;
    case SaveOutcome::MissingName: answer = texts.missingName; break;
    case SaveOutcome::CannotWrite:
        // When the whole data folder was unusable, that cause is told instead of the single file's
        // fault.
        answer = dataDirProblem_ ? saveFailedNoDataDirText(dataDirProblem_->asked, language)
                                 : saveFailedText(saved.fault, language);
        break;
    }
    dialogs_.message(this, answer, texts.title, BoxStyle::Plain, language);
}

// The dialog lives in its own block, so it is gone before load.txt is read and any message opens;
// what is needed from it is copied out first.
void Form2::loadDeal()
{
    files_.closeForLoad();
    std::string chosen, chosenName;
    FileFault handOver = FileFault::None;
    {
        Form5 dialog(dialogs_, files_.gate(), this);
        dialogs_.exec(dialog);
        chosen = dialog.handedBack();
        chosenName = dialog.handedBackName();
        handOver = dialog.handOverFault();
    }
    // load.txt is the hand-over, but another game's load dialog in the same
    // folder may have written or emptied it since, and it may not have
    // carried the deal at all: what this game's own dialog chose is laid out.
    files_.readLoadLine();
    if (handOver != FileFault::None) storageFailed({{kLoadFile, handOver}});
    const LoadedDeal loaded = takeLoadedDeal(model_, chosen);
    table_->tableChanged();
    if (loaded.result == LoadedDealResult::Refused) {
        say(refusedDealText(loaded.error, language()));
        return;
    }
    // The game under way is left only on this path, so a refused layout does not end it in the
    // record. model_ already holds the new deal here, but leaveGame judges by the assists'
    // history, which hears of the new table afterwards.
    if (loaded.result == LoadedDealResult::LaidOut) {
        // A loaded deal is in play at once.
        leaveGame();
        ig2_->setEnabled(true);
        ig5_->setEnabled(true);
        assists_->tableDealt();
        deals_->unnumberedDealLaidOut(DealChoices::Unnumbered::LoadedByName);
        table_->announce(uiText(TextId::AccessLayoutLoaded, language(), {chosenName}));
    }
}

void Form2::howToPlay() { dialogs_.showHelp(this, helpFile_, kHelpContext); }

void Form2::about()
{
    if (ig7_->isChecked()) {
        Form3 window(dialogs_, helpFile_, this);
        dialogs_.exec(window);
    } else {
        Form4 window(dialogs_, helpFile_, this);
        dialogs_.exec(window);
    }
}

void Form2::cardTableClicked(const Hit& hit)
{
    if (hit.kind == Hit::Kind::Nothing) return;
    // onTableClick changes model_ in place, so the table before the move has to be copied for the
    // recorder and the announcement.
    TableModel before = model_;
    const Outcome outcome = onTableClick(model_, hit);
    table_->tableChanged();
    // Before the history takes the move: its table is then still the one
    // the move was made on, with whatever was found of it.
    recorder_->clicked(hit, before, model_, outcome, [this, &before] { return dealFacts(before); });
    assists_->clicked(outcome);
    // The words are built from captured values, so the function does not depend on model_ staying
    // as it is. The recorder's callback above holds a reference to before, which is moved from
    // here, so it must not be called after this point.
    table_->announce([before = std::move(before), after = model_, hit, outcome, language = language()] {
        return QString::fromStdString(outcomeWords(before, after, hit, outcome, language));
    });
    // Last, because it may open modal windows; by then the view, the recorder and the assists have
    // taken the move.
    tell(outcome);
}

// Only the deal text comes from the table passed in; number and difficulty are those deals_ holds
// for the current deal. With a difficulty the verdict is Won without a look at the history;
// without one, a kept verdict is used, and if there is none the field stays at its default.
record::DealFacts Form2::dealFacts(const TableModel& dealt) const
{
    record::DealFacts facts;
    facts.dealText = dealt.dealText;
    facts.number = deals_->number();
    facts.difficulty = deals_->difficulty();
    // A difficulty is only ever found for a deal that can be won; else the
    // mark may have judged the dealt table, still the history's current one.
    if (facts.difficulty) facts.verdict = solver::Verdict::Won;
    else if (const std::optional<solver::Verdict> kept = solver::keptVerdict(assists_->history()))
        facts.verdict = *kept;
    return facts;
}

// Must run before the assists are given a new table or history, since the kept verdict belongs to
// the old one. A kept Won is recorded as GivenUpWinnable, a kept Lost as GivenUpLost, anything
// else as GivenUpUnknown. The recorder hears dealt() even when no game was under way.
void Form2::leaveGame()
{
    if (recorder_->gameUnderWay()) {
        // Nothing is searched here: the window never waits to leave a game.
        record::Result result = record::Result::GivenUpUnknown;
        if (const std::optional<solver::Verdict> kept = solver::keptVerdict(assists_->history())) {
            if (*kept == solver::Verdict::Won) result = record::Result::GivenUpWinnable;
            if (*kept == solver::Verdict::Lost) result = record::Result::GivenUpLost;
        }
        recorder_->left(result);
    }
    recorder_->dealt();
}

void Form2::layOutDealText(const std::string& dealText)
{
    // The text is tried on a copy, so one that cannot be laid out leaves both the table and the
    // game under way untouched, without a message.
    TableModel laid = model_;
    if (takeLoadedDeal(laid, dealText).result != LoadedDealResult::LaidOut) return;
    leaveGame();
    model_ = std::move(laid);
    table_->tableChanged();
    ig2_->setEnabled(true);
    ig5_->setEnabled(true);
    assists_->tableDealt();
    deals_->unnumberedDealLaidOut(DealChoices::Unnumbered::LoadedByName);
}

void Form2::showStatistics()
{
    // The window works on the record inside read, so read is declared before it and outlives it.
    // The choice is copied out, and both are gone before a new deal is laid out. A number is
    // preferred over the deal text, as it keeps the deal numbered.
    std::optional<StatsWindow::Chosen> chosen;
    {
        const GameRecorder::Reading read = recorder_->reading();
        if (!read.record) return;
        StatsWindow window(dialogs_, *read.record, language(), messages_.msgTitle, recorder_->now(), this);
        dialogs_.exec(window);
        chosen = window.chosen();
    }
    if (!chosen) return;
    if (chosen->number) playDeal(*chosen->number);
    else layOutDealText(chosen->dealText);
}

// Empty both when the recorder gives no record and when the record keeps no game.
std::optional<record::KeptGame> Form2::keptGame()
{
    const GameRecorder::Reading read = recorder_->reading();
    return read.record ? read.record->keptGame() : std::nullopt;
}

// Nothing of the current game is touched until the kept one has been replayed on a copy and the
// recorder has agreed to resume it; a failure at either step returns with the table as it was.
void Form2::continueLastGame()
{
    const std::optional<record::KeptGame> kept = keptGame();
    if (!kept) {
        recordMenu_->offer(false);
        return;
    }
    // The window's own state under the deal, as a window has it when it opens.
    TableModel base = model_;
    dropSelection(base);
    record::ReplayOutcome replay = record::replayKeptGame(*kept, base);
    if (!replay.replayed) {
        say(uiText(TextId::RecordContinueRefused, language(), {std::to_string(replay.step)}));
        return;
    }
    // Withdrawn before resume is tried, so the offer also goes away when the game turns out to be
    // taken. A refused replay returns earlier and leaves it standing.
    recordMenu_->offer(false);
    if (!recorder_->resume(kept->summary.id)) {
        say(uiText(TextId::RecordContinueTaken, language()));
        return;
    }
    leaveGame();
    model_ = std::move(replay.replayed->table);
    ig2_->setEnabled(true);
    ig5_->setEnabled(true);
    // The replayed history goes in with the table, where a fresh deal would call tableDealt
    // instead.
    assists_->tableRestored(std::move(replay.replayed->history));
    if (kept->summary.deal.number) deals_->numberedDealLaidOut(*kept->summary.deal.number);
    else deals_->unnumberedDealLaidOut(DealChoices::Unnumbered::LoadedByName);
    // Has to follow leaveGame, which tells the recorder that a new deal was dealt.
    recorder_->continuing();
}

// The request to start a new game is said regardless of ig4, while the wrong-step and no-selection
// notices appear only when it is checked. The win is tested apart from the notice, so one outcome
// can bring both.
void Form2::tell(const Outcome& outcome)
{
    switch (outcome.notice) {
    case Notice::NewGameFirst: say(messages_.msgNewGame); break;
    case Notice::WrongStep:
        if (messagesOn()) say(messages_.msgWrongStep);
        break;
    case Notice::NoSelect:
        if (messagesOn()) say(messages_.msgNoSelect);
        break;
    case Notice::None: break;
    }
    if (outcome.won) {
        // The victory window is the Russian about window, whatever the language.
        Form3 victory(dialogs_, helpFile_, this);
        dialogs_.exec(victory);
    }
}

void Form2::say(const QString& text) { dialogs_.message(this, text, messages_.msgTitle, BoxStyle::Plain, language()); }

void Form2::storageFailed(const std::vector<StorageProblem>& problems)
{
    std::vector<StorageProblem> unsaid;
    // insert reports true only for a name not yet in the set. If save1 fails on two deals in a
    // row, the first is told and the second adds nothing to unsaid, so no box opens.
    for (const StorageProblem& problem : problems)
        if (storageWarned_.insert(problem.file).second) unsaid.push_back(problem);
    if (!unsaid.empty()) say(storageProblemText(unsaid, language()));
}

// The vix item and the title bar's close button both end up here. Any answer but Yes keeps the
// window open with nothing stored. On Yes the recorder gets quitting() rather than leaveGame(), so
// this method does not mark the game under way as given up.
void Form2::closeEvent(QCloseEvent* event)
{
    const BoxAnswer answer =
        dialogs_.message(this, messages_.msgQuit, messages_.msgTitle, BoxStyle::YesNoQuestion, language());
    if (answer != BoxAnswer::Yes) {
        event->ignore();
        return;
    }
    rememberWindowPlace(*this, centredAt_);
    files_.unload(language());
    recorder_->quitting();
    event->accept();
}

}  // namespace ravo
