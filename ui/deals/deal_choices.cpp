/*
 * Keeps the submenu of commands on deals, the player's wish for New game, and what is known of the
 * deal on the table. New game takes a prepared deal if there is one, else it sets waiting_ and a
 * timer tries again. Each numbered deal laid out starts a background study of its difficulty,
 * whose answer is left in studied_ under a mutex. The same timer collects it on the window's
 * thread, and dealSerial_ tells whether it still belongs to the deal on the table.
 */
#include "ui/deals/deal_choices.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMetaObject>
#include <QTimer>

#include "solver/difficulty.h"
#include "table/deal_random.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/texts.h"
#include "ui/toolkit/user_settings.h"

namespace ravo {

namespace {

// The player's choices are stored under these names; a renamed key would make an earlier choice
// read as the default.
const char* const kWinnableOnlyKey = "deals/winnableOnly";
const char* const kDifficultyKey = "deals/difficulty";
constexpr std::size_t kDealsKeptReady = 16;
constexpr int kPollMs = 15;

using solver::Difficulty;

TextId bandWords(Difficulty d)
{
    switch (d) {
    case Difficulty::Easy: return TextId::DealEasy;
    case Difficulty::Medium: return TextId::DealMedium;
    case Difficulty::Hard: return TextId::DealHard;
    }
    return TextId::DealMedium;
}

}  // namespace

std::optional<Difficulty> difficultyOfSetting(const QString& value)
{
    // Matched exactly, capitals included: "Easy" reads as no difficulty, just as "any" does.
    if (value == QLatin1String("easy")) return Difficulty::Easy;
    if (value == QLatin1String("medium")) return Difficulty::Medium;
    if (value == QLatin1String("hard")) return Difficulty::Hard;
    return std::nullopt;
}

QString settingOfDifficulty(std::optional<Difficulty> difficulty)
{
    if (!difficulty) return QStringLiteral("any");
    switch (*difficulty) {
    case Difficulty::Easy: return QStringLiteral("easy");
    case Difficulty::Medium: return QStringLiteral("medium");
    case Difficulty::Hard: return QStringLiteral("hard");
    }
    return QStringLiteral("any");
}

DealChoices::DealChoices(QMainWindow& window, QMenu& menu, Dialogs& dialogs, Hooks hooks)
    : QObject(&window), window_(window), dialogs_(dialogs), hooks_(std::move(hooks))
{
    // Before the mark's switch and its separator, which stay last.
    const QList<QAction*> items = menu.actions();
    // The last but one item: of three, items[1]. With fewer than two items it is null, and a null
    // place makes Qt add at the end.
    QAction* before = items.size() >= 2 ? items[items.size() - 2] : nullptr;
    menu.insertSeparator(before);
    caption_ = new QMenu(&menu);
    caption_->setObjectName("dealCaption");
    menu.insertMenu(before, caption_);
    auto command = [&](const char* name, const QKeySequence& key) {
        QAction* action = caption_->addAction(QString());
        action->setObjectName(name);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        // On the window too, so that the keys work while the menu is closed.
        window_.addAction(action);
        return action;
    };
    copy_ = command("dealCopyNumber", QKeySequence(Qt::CTRL | Qt::Key_C));
    play_ = command("dealPlayNumber", QKeySequence(Qt::CTRL | Qt::Key_G));
    connect(copy_, &QAction::triggered, this, [this] {
        if (number_) QGuiApplication::clipboard()->setText(QString::number(*number_));
    });
    connect(play_, &QAction::triggered, this, &DealChoices::askForNumber);

    const QSettings settings = userSettings();
    wish_.winnableOnly = settings.value(kWinnableOnlyKey, false).toBool();
    wish_.difficulty = difficultyOfSetting(settings.value(kDifficultyKey, QStringLiteral("any")).toString());

    caption_->addSeparator();
    winnableOnly_ = caption_->addAction(QString());
    winnableOnly_->setObjectName("dealWinnableOnly");
    winnableOnly_->setCheckable(true);
    // Set before the connection below, since toggled would otherwise run chooseWish, which needs
    // preparer_, and that is not made yet.
    winnableOnly_->setChecked(wish_.winnableOnly);
    connect(winnableOnly_, &QAction::toggled, this, [this](bool on) {
        userSettings().setValue(kWinnableOnlyKey, on);
        chooseWish({on, wish_.difficulty});
    });
    difficultyMenu_ = caption_->addMenu(QString());
    difficultyMenu_->setObjectName("dealDifficulty");
    difficultyGroup_ = new QActionGroup(difficultyMenu_);
    const std::optional<Difficulty> bands[4] = {std::nullopt, Difficulty::Easy, Difficulty::Medium, Difficulty::Hard};
    const char* names[4] = {"dealDifficultyAny", "dealDifficultyEasy", "dealDifficultyMedium", "dealDifficultyHard"};
    for (int k = 0; k < 4; ++k) {
        bands_[k] = difficultyMenu_->addAction(QString());
        bands_[k]->setObjectName(names[k]);
        bands_[k]->setCheckable(true);
        bands_[k]->setActionGroup(difficultyGroup_);
        bands_[k]->setChecked(bands[k] == wish_.difficulty);
        // triggered comes only from the player's pick; toggled would also fire for the item that
        // the group unchecks.
        connect(bands_[k], &QAction::triggered, this, [this, band = bands[k]] {
            userSettings().setValue(kDifficultyKey, settingOfDifficulty(band));
            chooseWish({wish_.winnableOnly, band});
        });
    }
    difficultyMenu_->setEnabled(wish_.winnableOnly);

    // Enough ready deals that a player dealing again and again, faster than
    // the deals of one difficulty are found, rarely waits.
    preparer_ = std::make_unique<solver::DealPreparer>([] { return dealNumberFromClock(); }, kDealsKeptReady);
    // The background threads hand over nothing through the toolkit: what
    // they find waits behind our own locks, and the window looks for it
    // while it waits for something, and only then.
    poll_ = new QTimer(this);
    poll_->setInterval(kPollMs);
    connect(poll_, &QTimer::timeout, this, &DealChoices::poll);
    if (wish_.winnableOnly) preparer_->want(wish_);
    setLanguage(hooks_.language());
}

DealChoices::~DealChoices()
{
    // The override cursor belongs to the whole application and would outlive this object.
    if (waiting_) QApplication::restoreOverrideCursor();
}

void DealChoices::chooseWish(const solver::DealWish& wish)
{
    wish_ = wish;
    difficultyMenu_->setEnabled(wish_.winnableOnly);
    // A New game already waiting goes on waiting when only the difficulty changes.
    if (wish_.winnableOnly) preparer_->want(wish_);
    else stopWaiting();  // the wait was for a deal of the old choice
}

void DealChoices::newGame()
{
    if (const std::optional<solver::FoundDeal> ready = preparer_->take()) {
        // Laid out first: numberedDealLaidOut clears the difficulty and starts a study, so a band
        // already known must be set after it, and the study is then needless. The same call ends
        // the wait, so the hook has to report the deal it lays out.
        hooks_.layOut(ready->number);
        if (ready->difficulty) {
            difficulty_ = ready->difficulty;
            study_.stop();
            updateCaption();
        }
        emit changed();
        return;
    }
    // poll() comes back here on each tick, and the flag keeps it from pushing a second busy
    // cursor.
    if (!waiting_) {
        waiting_ = true;
        QApplication::setOverrideCursor(Qt::BusyCursor);
        pollWhileBusy();
    }
}

void DealChoices::pollWhileBusy()
{
    // Starting an active timer would begin its interval anew and put off the next look.
    if ((waiting_ || studying_) && !poll_->isActive()) poll_->start();
}

void DealChoices::poll()
{
    if (waiting_) newGame();
    std::optional<std::pair<std::uint64_t, std::optional<Difficulty>>> studied;
    {
        const std::lock_guard lock(studied_mutex_);
        // Taking the answer empties the slot, so it is used once, and the lock is released before
        // the window does anything with it.
        studied = std::exchange(studied_, std::nullopt);
    }
    // If deal 4 is studied and deal 5 is laid out meanwhile, an answer marked 4 is dropped and the
    // wait for 5's goes on.
    if (studied && studied->first == dealSerial_) {
        studying_ = false;
        // No band means the study ended without one; the caption then keeps the number alone.
        if (studied->second) {
            difficulty_ = studied->second;
            updateCaption();
            emit changed();
        }
    }
    if (!waiting_ && !studying_) poll_->stop();
}

// Another deal laid out (loaded, typed in) ends a New game's wait: the
// deal it waited for would replace the one the player chose since.
void DealChoices::stopWaiting()
{
    if (!waiting_) return;
    // The flag pairs each restored cursor with the one newGame set, however often this is called.
    waiting_ = false;
    QApplication::restoreOverrideCursor();
}

void DealChoices::numberedDealLaidOut(DealNumber number)
{
    stopWaiting();
    // Raised before the study starts, so that the job carries the new deal's serial.
    ++dealSerial_;
    number_ = number;
    difficulty_.reset();
    updateCaption();
    studyCurrentDeal();
}

void DealChoices::unnumberedDealLaidOut(Unnumbered why)
{
    stopWaiting();
    // An answer to the previous deal may already lie in studied_; the new serial makes poll() pass
    // over it.
    ++dealSerial_;
    unnumbered_ = why;
    number_.reset();
    difficulty_.reset();
    study_.stop();
    studying_ = false;
    updateCaption();
}

// The difficulty of the deal on the table, learned in the background: the
// caption shows it once it is known.
void DealChoices::studyCurrentDeal()
{
    // Needs number_ to be set. The job gets copies, because the window's thread may change the
    // members while it runs.
    const DealNumber number = *number_;
    const std::uint64_t serial = dealSerial_;
    studying_ = true;
    // The job ends before this object does: study_ is stopped and joined first.
    study_.start([this, number, serial](const std::atomic<bool>& stop) {
        const solver::Position start = solver::positionOfDeck(seededDeck(number));
        const solver::SolveResult result = solver::solve(start, withStop(solver::kDealSearchLimits, stop));
        std::optional<double> share;
        // The share is measured along a winning line, so a deal found lost or left undecided gets
        // no band.
        if (result.verdict == solver::Verdict::Won)
            share = solver::aliveShare(start, result.moves, solver::kDifficultyBudget, solver::kSuccessorNodes, &stop);
        // A stop can cut either search short, so nothing from a stopped run is handed over.
        if (stop.load()) return;
        std::optional<Difficulty> band;
        if (share) band = solver::bandOf(*share);
        const std::lock_guard lock(studied_mutex_);
        // Handed over even without a band, so that poll() learns the study has ended.
        studied_ = std::pair{serial, band};
    });
    pollWhileBusy();
}

void DealChoices::updateCaption()
{
    const Language language = hooks_.language();
    if (!number_)
        caption_->setTitle(uiText(
            unnumbered_ == Unnumbered::LoadedByName ? TextId::DealLoadedByName : TextId::DealWithoutNumber, language));
    else if (!difficulty_)
        caption_->setTitle(uiText(TextId::DealNumbered, language, {formatDealNumber(*number_)}));
    else
        caption_->setTitle(uiText(TextId::DealNumberedOfBand, language,
                                  {formatDealNumber(*number_), textOf(bandWords(*difficulty_), language)}));
    copy_->setEnabled(number_.has_value());
}

void DealChoices::setLanguage(Language language)
{
    copy_->setText(uiText(TextId::DealCopyNumber, language));
    play_->setText(uiText(TextId::DealPlayNumber, language));
    winnableOnly_->setText(uiText(TextId::DealWinnableOnly, language));
    difficultyMenu_->setTitle(uiText(TextId::DealDifficultyMenu, language));
    // In the order of bands_ as the constructor fills it: any, easy, medium, hard.
    const TextId bands[4] = {TextId::DealDifficultyAny, TextId::DealDifficultyEasy, TextId::DealDifficultyMedium,
                             TextId::DealDifficultyHard};
    for (int k = 0; k < 4; ++k) bands_[k]->setText(uiText(bands[k], language));
    updateCaption();
}

void DealChoices::askForNumber()
{
    const Language language = hooks_.language();
    const QString typed = dialogs_.input(&window_, uiText(TextId::DealNumberPrompt, language),
                                         uiText(TextId::DealNumberTitle, language), language);
    // An empty box is refused as any other text that is no number.
    const std::optional<DealNumber> number = parseDealNumber(typed.toStdString());
    if (!number) {
        dialogs_.message(&window_, uiText(TextId::DealNumberRefused, language, {typed.toStdString()}),
                         hooks_.boxTitle(), BoxStyle::Plain, language);
        return;
    }
    // A typed number is played as it is, whatever the wish for winnable deals says.
    hooks_.layOut(*number);
}

}  // namespace ravo
