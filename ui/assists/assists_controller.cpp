#include "ui/assists/assists_controller.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <algorithm>

#include "solver/background_verdict.h"
#include "solver/position.h"
#include "texts/access_words.h"
#include "ui/table/hint_marks.h"
#include "ui/table/table_view.h"
#include "ui/toolkit/texts.h"
#include "ui/toolkit/user_settings.h"

namespace ravo {

const char* const AssistsController::kIndicatorKey = "assists/canIStillWin";

namespace {

bool isModifier(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr || key == Qt::Key_CapsLock;
}

}  // namespace

AssistsController::AssistsController(QMainWindow& window, TableModel& model, TableView& table, Dialogs& dialogs,
                                     WindowHooks hooks)
    : QObject(&window), window_(window), model_(model), table_(table), dialogs_(dialogs), hooks_(std::move(hooks))
{
    menu_ = new QMenu(&window);
    menu_->setObjectName("assistsMenu");
    using Run = void (AssistsController::*)();
    auto command = [this](const char* name, std::initializer_list<QKeySequence> keys, Run run) {
        auto* action = new QAction(menu_);
        action->setObjectName(name);
        action->setShortcuts(QList<QKeySequence>(keys));
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, run);
        menu_->addAction(action);
        // On the window too, so that the keys work while the menu is closed.
        window_.addAction(action);
        return action;
    };
    undo_ = command("assistUndo", {QKeySequence(Qt::CTRL | Qt::Key_Z)}, &AssistsController::undo);
    redo_ = command("assistRedo", {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
                    &AssistsController::redo);
    hint_ = command("assistHint", {QKeySequence(Qt::Key_H)}, &AssistsController::hint);
    back_ = command("assistBack", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backspace)},
                    &AssistsController::backToWinnable);
    // A disabled command's key would do nothing at all; a player who cannot
    // see the menu is told why instead.
    auto nothingTo = [this](QAction* command, TextId words) {
        for (const QKeySequence& key : command->shortcuts()) {
            auto* shortcut = new QShortcut(key, &window_);
            connect(shortcut, &QShortcut::activated, this,
                    [this, words] { table_.announce(uiText(words, hooks_.language())); });
            nothingTo_.push_back({command, shortcut});
        }
    };
    nothingTo(undo_, TextId::AccessNothingToUndo);
    nothingTo(redo_, TextId::AccessNothingToRedo);
    menu_->addSeparator();
    indicatorSwitch_ = new QAction(menu_);
    indicatorSwitch_->setObjectName("assistIndicator");
    indicatorSwitch_->setCheckable(true);
    menu_->addAction(indicatorSwitch_);
    connect(indicatorSwitch_, &QAction::toggled, this, &AssistsController::setIndicatorOn);

    table_.setContextMenuPolicy(Qt::CustomContextMenu);
    // The platform turns the Menu key into a context menu event, as it does
    // a right click; eventFilter tells the two apart.
    table_.installEventFilter(this);
    // The keyboard's way to the same menu, whichever widget has the focus.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        auto* shortcut = new QShortcut(key, &window_);
        connect(shortcut, &QShortcut::activated, this,
                [this] { openContextMenu(table_.mapToGlobal(keyboardMenuPoint())); });
    }

    indicator_ = new QLabel(&window_);
    indicator_->setObjectName("canIStillWin");
    indicator_->setContentsMargins(6, 0, 6, 0);
    indicator_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    window_.menuBar()->setCornerWidget(indicator_, Qt::TopRightCorner);

    setLanguage(hooks_.language());
    const bool on = userSettings().value(kIndicatorKey, false).toBool();
    indicatorSwitch_->setChecked(on);
    indicator_->setVisible(on);
    updateActions();
}

AssistsController::~AssistsController()
{
    // Joined here, while the object its answers are posted to still exists.
    verdicts_.reset();
    if (searcher_.joinable()) searcher_.join();
    if (searching_) QApplication::restoreOverrideCursor();
    if (marksShown_) qApp->removeEventFilter(this);
}

bool AssistsController::dealt() const { return model_.gameState == kDealMade && history_.started(); }

void AssistsController::tableDealt()
{
    history_.begin(model_);
    positionChanged();
}

void AssistsController::clicked(const Outcome& outcome)
{
    if (!outcome.moved) return;
    history_.record(model_, outcome.won);
    positionChanged();
}

void AssistsController::undo() { goBack(1); }

void AssistsController::redo()
{
    const Language language = hooks_.language();
    if (!history_.canRedo()) {
        table_.announce(uiText(TextId::AccessNothingToRedo, language));
        return;
    }
    const TableModel earlier = model_;
    const Outcome outcome = history_.redo(model_);
    positionChanged();
    table_.announce(QString::fromStdString(stepWords(Step::Redo, earlier, model_, 1, outcome.won, language)));
    hooks_.tell(outcome);
}

void AssistsController::goBack(std::size_t moves)
{
    const Language language = hooks_.language();
    if (!history_.canUndo()) {
        table_.announce(uiText(TextId::AccessNothingToUndo, language));
        return;
    }
    const TableModel later = model_;
    if (!history_.undo(model_, moves).moved) return;
    positionChanged();
    table_.announce(QString::fromStdString(stepWords(Step::Undo, model_, later, moves, false, language)));
}

void AssistsController::hint()
{
    if (!hint_->isEnabled()) return;
    clearMarks();
    // The hint starts from a table with nothing selected, as the clicks it shows do.
    dropSelection(model_);
    table_.tableChanged();
    search(Asked::Hint);
}

void AssistsController::showHint(const solver::Hint& answer)
{
    const Language language = hooks_.language();
    switch (answer.kind) {
    case solver::HintKind::Move:
        table_.setHintMarks(hintMarkRects(model_, answer.move));
        table_.announce(QString::fromStdString(hintWords(answer.move, model_, language)));
        marksShown_ = true;
        qApp->installEventFilter(this);
        break;
    case solver::HintKind::GoBack: {
        const std::string back = counted(static_cast<long long>(answer.movesBack), TextId::MovesOne, language);
        if (say(uiText(TextId::HintGoBack, language, {back}), BoxStyle::YesNoQuestion) == BoxAnswer::Yes)
            goBack(answer.movesBack);
        break;
    }
    case solver::HintKind::LostFromDeal: say(uiText(TextId::HintLostFromDeal, language), BoxStyle::Plain); break;
    case solver::HintKind::Undecided: say(uiText(TextId::HintSearchStopped, language), BoxStyle::Plain); break;
    case solver::HintKind::Won: break;
    }
}

void AssistsController::backToWinnable()
{
    if (!back_->isEnabled()) return;
    clearMarks();
    search(Asked::Back);
}

void AssistsController::showBack(const solver::Hint& answer)
{
    const Language language = hooks_.language();
    switch (answer.kind) {
    case solver::HintKind::GoBack: goBack(answer.movesBack); break;
    case solver::HintKind::Move: say(uiText(TextId::HintStillWinnable, language), BoxStyle::Plain); break;
    case solver::HintKind::LostFromDeal: say(uiText(TextId::HintLostFromDeal, language), BoxStyle::Plain); break;
    case solver::HintKind::Undecided: say(uiText(TextId::HintSearchStopped, language), BoxStyle::Plain); break;
    case solver::HintKind::Won: break;
    }
}

// A lost table is searched back move by move, which can take a moment: the
// search runs off the window's thread, so that clicks are never held, and an
// answer for a table the player has left is dropped. One search at a time;
// the wait cursor shows it.
void AssistsController::search(Asked asked)
{
    if (searching_) return;
    searching_ = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (searcher_.joinable()) searcher_.join();
    searcher_ = std::thread([this, asked, generation = tableGeneration_, table = model_, history = history_,
                             guide = std::move(guide_)]() mutable {
        const solver::Hint answer = guide.next(table, history);
        QMetaObject::invokeMethod(
            this, [this, asked, generation, answer, guide] { searched(asked, generation, answer, guide); },
            Qt::QueuedConnection);
    });
}

void AssistsController::searched(Asked asked, std::uint64_t generation, const solver::Hint& answer,
                                 const solver::HintGuide& guide)
{
    searcher_.join();
    searching_ = false;
    QApplication::restoreOverrideCursor();
    guide_ = guide;
    if (generation != tableGeneration_) return;
    if (asked == Asked::Hint) showHint(answer);
    else showBack(answer);
}

BoxAnswer AssistsController::say(const QString& text, BoxStyle style)
{
    return dialogs_.message(&window_, text, hooks_.boxTitle(), style, hooks_.language());
}

void AssistsController::positionChanged()
{
    ++tableGeneration_;
    clearMarks();
    table_.tableChanged();
    updateActions();
    askIndicator();
}

void AssistsController::updateActions()
{
    const bool won = dealt() && solver::positionOf(model_).won();
    undo_->setEnabled(history_.canUndo());
    redo_->setEnabled(history_.canRedo());
    hint_->setEnabled(dealt() && !won);
    back_->setEnabled(history_.canUndo() && !won);
    for (const auto& [command, shortcut] : nothingTo_) shortcut->setEnabled(!command->isEnabled());
}

void AssistsController::openContextMenu(const QPoint& at)
{
    updateActions();
    menu_->popup(at);
}

// On the ring's target, where the player's eye (or reader) is; the middle
// of the table when the keys have not been used.
QPoint AssistsController::keyboardMenuPoint() const
{
    TableFocus& focus = table_.focus();
    const FocusTarget* target = focus.shown() ? focus.current() : nullptr;
    return target ? TableFocus::pixelRect(*target).center() : table_.rect().center();
}

void AssistsController::clearMarks()
{
    if (!marksShown_) return;
    marksShown_ = false;
    qApp->removeEventFilter(this);
    table_.setHintMarks({});
}

bool AssistsController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &table_ && event->type() == QEvent::ContextMenu) {
        const auto* asked = static_cast<QContextMenuEvent*>(event);
        const bool byKey = asked->reason() == QContextMenuEvent::Keyboard;
        openContextMenu(table_.mapToGlobal(byKey ? keyboardMenuPoint() : asked->pos()));
        return true;
    }
    // A hint lasts until the player's next click or key.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::Shortcut: clearMarks(); break;
    case QEvent::KeyPress:
        if (!isModifier(static_cast<QKeyEvent*>(event)->key())) clearMarks();
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

void AssistsController::setIndicatorOn(bool on)
{
    if (indicatorSwitch_->isChecked() != on) indicatorSwitch_->setChecked(on);  // comes back here once
    userSettings().setValue(kIndicatorKey, on);
    indicator_->setVisible(on);
    if (on) askIndicator();
}

void AssistsController::askIndicator()
{
    ++generation_;
    verdictKnown_ = false;
    if (!indicatorSwitch_->isChecked() || !dealt()) {
        showIndicator(solver::Verdict::Undecided, false);
        return;
    }
    if (!verdicts_) {
        verdicts_ = std::make_unique<solver::BackgroundVerdict>(
            [this](std::uint64_t generation, solver::Verdict verdict) {
                QMetaObject::invokeMethod(
                    this, [this, generation, verdict] { answered(generation, verdict); }, Qt::QueuedConnection);
            },
            solver::kHintLimits);
    }
    showIndicator(solver::Verdict::Undecided, false);
    verdicts_->ask(generation_, solver::positionOf(model_));
}

void AssistsController::answered(std::uint64_t generation, solver::Verdict verdict)
{
    // An answer for a table the player has already left says nothing of this one.
    if (generation != generation_) return;
    verdictKnown_ = true;
    shownVerdict_ = verdict;
    showIndicator(verdict, true);
}

void AssistsController::showIndicator(solver::Verdict verdict, bool known)
{
    const Language language = hooks_.language();
    QString text;
    if (dealt()) {
        if (!known) text = uiText(TextId::IndicatorDeciding, language);
        else if (verdict == solver::Verdict::Won) text = uiText(TextId::IndicatorCanBeWon, language);
        else if (verdict == solver::Verdict::Lost) text = uiText(TextId::IndicatorCannotBeWon, language);
        else text = uiText(TextId::IndicatorNotDecided, language);
    }
    indicator_->setText(text);
    indicator_->setToolTip(uiText(TextId::IndicatorTip, language));
    indicator_->setAccessibleName(uiText(TextId::IndicatorName, language, {text.toStdString()}));
    indicator_->setAccessibleDescription(uiText(TextId::IndicatorTip, language));
}

void AssistsController::setLanguage(Language language)
{
    // Wide enough for the longest answer, so that the bar never lays out anew
    // or cuts a word off when the answer changes.
    if (indicator_) {
        int widest = 0;
        for (TextId id : {TextId::IndicatorCanBeWon, TextId::IndicatorCannotBeWon, TextId::IndicatorDeciding,
                          TextId::IndicatorNotDecided})
            widest = std::max(widest, indicator_->fontMetrics().horizontalAdvance(uiText(id, language)));
        const QMargins m = indicator_->contentsMargins();
        indicator_->setFixedWidth(widest + m.left() + m.right() + 2);
    }
    undo_->setText(uiText(TextId::AssistUndo, language));
    redo_->setText(uiText(TextId::AssistRedo, language));
    hint_->setText(uiText(TextId::AssistHint, language));
    back_->setText(uiText(TextId::AssistBackToWinnable, language));
    indicatorSwitch_->setText(uiText(TextId::AssistIndicatorSwitch, language));
    if (indicator_) showIndicator(shownVerdict_, verdictKnown_);
}

}  // namespace ravo
