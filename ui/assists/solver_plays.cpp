/*
 * Adds the demo, send-home and automatic finishing to the menu and turns each into a line of moves
 * that paced_ clicks on the table. The demo needs a search: demoCommand() asks for it through the
 * hooks, and demoAnswered() later plays the line or tells the player why there is none. The other
 * two work out their line at once from the current position. demoWanted_ is up between the asking
 * and the answer and keeps other lines from starting. tableShown() drops a line whose table was
 * changed by something else.
 */
#include "ui/assists/solver_plays.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <algorithm>
#include <utility>

#include "play/history.h"
#include "solver/position.h"
#include "solver/send_home.h"
#include "ui/assists/game_steps.h"
#include "ui/assists/play_settings.h"
#include "ui/table/table_view.h"
#include "ui/toolkit/texts.h"

namespace ravo {

namespace {

QAction* command(QMainWindow& window, QMenu& menu, QAction* before, const char* name, const QKeySequence& key)
{
    auto* action = new QAction(&menu);
    action->setObjectName(name);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    menu.insertAction(before, action);
    // The action belongs to the window as well as the menu, so that its key works while the menu
    // is closed.
    window.addAction(action);
    return action;
}

QAction* switchItem(QMenu& menu, QAction* before, const char* name, bool on)
{
    auto* action = new QAction(&menu);
    action->setObjectName(name);
    action->setCheckable(true);
    action->setChecked(on);
    menu.insertAction(before, action);
    return action;
}

}  // namespace

SolverPlays::SolverPlays(QMainWindow& window, TableModel& model, TableView& table, GameSteps& steps, QMenu& menu,
                         Hooks hooks)
    : QObject(&window),
      window_(window),
      model_(model),
      table_(table),
      steps_(steps),
      hooks_(std::move(hooks)),
      paced_(window, model, [this](const Hit& hit) { table_.press(hit); })
{
    // The commands go with the other commands, before the first separator,
    // and their switches in a group of their own after them: the rest of
    // the menu keeps its order from the end.
    QAction* firstSeparator = nullptr;
    // With no separator in the menu the pointer stays null, and the inserts below then append at
    // the end.
    for (QAction* a : menu.actions())
        if (a->isSeparator()) {
            firstSeparator = a;
            break;
        }
    demo_ = command(window, menu, firstSeparator, "playDemo", QKeySequence(Qt::Key_D));
    sendHome_ = command(window, menu, firstSeparator, "playSendHome", QKeySequence(Qt::Key_A));
    menu.insertSeparator(firstSeparator);
    autoFinish_ = switchItem(menu, firstSeparator, "playAutoFinish", autoFinishOn());
    animate_ = switchItem(menu, firstSeparator, "playAnimate", animateOn());
    paceMenu_ = new QMenu(&menu);
    menu.insertMenu(firstSeparator, paceMenu_);
    paceMenu_->setObjectName("playPace");
    paces_ = new QActionGroup(paceMenu_);
    const int pace = demoPace();
    for (const auto& [name, ms] : {std::pair{"playPaceSlow", kPaceSlow}, std::pair{"playPaceNormal", kPaceNormal},
                                   std::pair{"playPaceFast", kPaceFast}}) {
        QAction* a = paceMenu_->addAction(QString());
        a->setObjectName(name);
        a->setCheckable(true);
        // A pace set by hand, such as 700, matches none of the three and leaves them all
        // unchecked.
        a->setChecked(ms == pace);
        a->setData(ms);
        paces_->addAction(a);
    }
    // The switch got its state before its signal is connected below, so the stored choice is
    // handed to the slide here.
    table_.slide().setOn(animate_->isChecked());

    connect(demo_, &QAction::triggered, this, &SolverPlays::demoCommand);
    connect(sendHome_, &QAction::triggered, this, &SolverPlays::sendHomeCommand);
    connect(autoFinish_, &QAction::toggled, this, &SolverPlays::setAutoFinish);
    connect(animate_, &QAction::toggled, this, &SolverPlays::setAnimate);
    // The new pace is only stored; a line under way keeps the pace it was started with.
    connect(paces_, &QActionGroup::triggered, this, [](QAction* a) { rememberDemoPace(a->data().toInt()); });
    // Runs at the end of each line, whoever it was played for. Only a demo that ends short of a
    // won position is announced as stopped.
    paced_.ended = [this] {
        if (paced_.lineMover() == record::Mover::Demo && !solver::positionOf(model_).won())
            table_.announce(uiText(TextId::AccessDemoStopped, hooks_.language()));
    };
    setLanguage(hooks_.language());
}

void SolverPlays::demoCommand()
{
    // The same command again stops the demo; its key never gets here then
    // (any key does), but the menu's item does.
    if (paced_.running()) {
        paced_.stop();
        return;
    }
    if (!demo_->isEnabled() || demoWanted_) return;
    // The flag takes the hook's answer: if no search was begun, the command can be given again.
    demoWanted_ = hooks_.askDemo();
}

void SolverPlays::demoAnswered(const solver::Hint& answer)
{
    // Lowered for every kind of answer, since while it is up the demo, send-home and finishing all
    // refuse to start.
    demoWanted_ = false;
    const Language language = hooks_.language();
    switch (answer.kind) {
    case solver::HintKind::Move: {
        const auto moves = static_cast<long long>(answer.line.size());
        table_.announce(uiText(TextId::AccessDemoStarts, language, {counted(moves, TextId::MovesOne, language)}));
        paced_.start(answer.line, record::Mover::Demo, demoPace());
        break;
    }
    case solver::HintKind::GoBack: {
        const std::string back = counted(static_cast<long long>(answer.movesBack), TextId::MovesOne, language);
        // A Yes only takes the moves back; no demo line is started here.
        if (hooks_.say(uiText(TextId::PlayDemoGoBack, language, {back}), BoxStyle::YesNoQuestion) == BoxAnswer::Yes)
            steps_.undo(answer.movesBack);
        break;
    }
    case solver::HintKind::LostFromDeal: hooks_.say(uiText(TextId::HintLostFromDeal, language), BoxStyle::Plain); break;
    case solver::HintKind::Undecided:
        hooks_.say(uiText(TextId::PlayDemoSearchStopped, language), BoxStyle::Plain);
        break;
    // Nothing is said of a game already won or a search that was stopped.
    case solver::HintKind::Won:
    case solver::HintKind::Stopped: break;
    }
}

void SolverPlays::sendHomeCommand()
{
    if (paced_.running() || demoWanted_ || !sendHome_->isEnabled()) return;
    // Each move of a line begins with the click that frames its card, so a card the player has
    // framed is let go first.
    dropSelection(model_);
    table_.tableChanged();
    std::vector<solver::Move> line = solver::sendHomeLine(solver::positionOf(model_));
    if (line.empty()) {
        table_.announce(uiText(TextId::AccessNothingGoesHome, hooks_.language()));
        return;
    }
    // The faster of the two paces is used: a demo pace of 1000 gives 250 here, one of 100 stays
    // 100.
    paced_.start(std::move(line), record::Mover::Player, std::min(demoPace(), kSendHomePace));
}

void SolverPlays::moved()
{
    // The mover is tested as well as running(), because PacedMoves lowers running() before the
    // last click of a line.
    if (paced_.running() || mover() != record::Mover::Player) return;
    finishIfForced();
}

// Starts the finishing line if the switch is on, a deal is in play, and no line or demo search is
// under way. It is tried after a player's move, after a deal, and when the switch is turned on.
void SolverPlays::finishIfForced()
{
    if (!autoFinish_->isChecked() || paced_.running() || demoWanted_ || !steps_.inPlay()) return;
    // A framed card means that the player is halfway through a move, which is left alone.
    if (model_.selState == kCardSelected) return;
    const solver::Position now = solver::positionOf(model_);
    if (!solver::finishesByItself(now)) return;
    paced_.start(solver::sendHomeLine(now), record::Mover::AutoFinish, std::min(demoPace(), kSendHomePace));
}

void SolverPlays::tableShown()
{
    // A table none of the line's own clicks made (a reader's press, a deal)
    // is not the one the line goes on from.
    if (paced_.inClick()) return;
    // abandon() calls ended too, so a demo cut off here is still announced as stopped unless the
    // table now shown is won.
    if (paced_.running()) paced_.abandon();
    // The demo's search was stopped with the table it was asked for.
    demoWanted_ = false;
}

void SolverPlays::dealt()
{
    demoWanted_ = false;
    // A new deal is laid out, not played: its cards never travel.
    table_.slide().finish();
    finishIfForced();
}

void SolverPlays::enable(bool inPlay)
{
    // The demo's item stays enabled while a line plays, because choosing it again is what stops
    // the line.
    demo_->setEnabled(inPlay || paced_.running());
    sendHome_->setEnabled(inPlay);
}

void SolverPlays::setAutoFinish(bool on)
{
    rememberAutoFinish(on);
    // The position may be forced already, so turning the switch on does not wait for the next
    // move.
    if (on) finishIfForced();
}

void SolverPlays::setAnimate(bool on)
{
    rememberAnimate(on);
    table_.slide().setOn(on);
}

void SolverPlays::setLanguage(Language language)
{
    demo_->setText(uiText(TextId::PlayDemo, language));
    sendHome_->setText(uiText(TextId::PlaySendHome, language));
    autoFinish_->setText(uiText(TextId::PlayAutoFinish, language));
    animate_->setText(uiText(TextId::PlayAnimate, language));
    paceMenu_->setTitle(uiText(TextId::PlayPaceMenu, language));
    const TextId names[] = {TextId::PlayPaceSlow, TextId::PlayPaceNormal, TextId::PlayPaceFast};
    // The names must stand in the order in which the constructor added the paces: slow, normal,
    // fast.
    for (int k = 0; k < 3; ++k) paces_->actions()[k]->setText(uiText(names[k], language));
}

}  // namespace ravo
