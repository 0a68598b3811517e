/*
 * Ties the assists together: commands go in, the steps or a search do the work, and the result is
 * shown on the table or in a box. Hints, the way back and demos share one search, whose answer
 * returns through answered() with the purpose it was asked for. Changes to the table reported by
 * steps_ come to tableShown(), which drops what belonged to the old position and refreshes the
 * commands, the mark and the plays.
 */
#include "ui/assists/assists_controller.h"

#include <QAction>
#include <QMainWindow>

#include "solver/position.h"
#include "texts/access_words.h"
#include "ui/assists/assist_settings.h"
#include "ui/table/hint_marks.h"
#include "ui/table/table_view.h"
#include "ui/toolkit/texts.h"

namespace ravo {

AssistsController::AssistsController(QMainWindow& window, TableModel& model, TableView& table, Dialogs& dialogs,
                                     WindowHooks hooks)
    : QObject(&window),
      window_(window),
      model_(model),
      table_(table),
      dialogs_(dialogs),
      hooks_(std::move(hooks)),
      steps_(model, table, hooks_.language, [this] { tableShown(); }),
      commands_(window, table, hooks_.language),
      contextMenu_(window, table, *commands_.menu(), [this] { updateActions(); }),
      shownHint_(table),
      mark_(window, steps_, hooks_.language),
      plays_(window, model, table, steps_, *commands_.menu(),
             {hooks_.language, [this] { return askDemo(); },
              [this](const QString& text, BoxStyle style) { return say(text, style); }}),
      search_(steps_, [this](HintSearch::Asked asked, const solver::Hint& answer) { answered(asked, answer); })
{
    connect(commands_.undo(), &QAction::triggered, this, &AssistsController::undo);
    connect(commands_.redo(), &QAction::triggered, this, &AssistsController::redo);
    connect(commands_.hint(), &QAction::triggered, this, &AssistsController::hint);
    connect(commands_.back(), &QAction::triggered, this, &AssistsController::backToWinnable);
    // Checked before it is connected: reading the switch at start must not write it back.
    const bool indicatorOn = indicatorSwitchedOn();
    commands_.indicatorSwitch()->setChecked(indicatorOn);
    connect(commands_.indicatorSwitch(), &QAction::toggled, this, &AssistsController::setIndicatorOn);
    // Setting the check above reached no slot, so the mark has to be turned on here.
    if (indicatorOn) mark_.setOn(true);
    updateActions();
}

void AssistsController::tableDealt()
{
    steps_.dealt();
    plays_.dealt();
}

void AssistsController::clicked(const Outcome& outcome)
{
    // A click that only selects or is refused adds no step.
    if (!outcome.moved) return;
    // The mover is read before plays_ hears of the move.
    steps_.moved(outcome, plays_.mover());
    plays_.moved();
}

void AssistsController::tableRestored(History history)
{
    table_.tableChanged();
    steps_.restored(std::move(history));
}

void AssistsController::hear(Heard heard)
{
    steps_.onStepTaken(std::move(heard.stepTaken));
    hintAsked_ = std::move(heard.hintAsked);
}

void AssistsController::undo() { steps_.undo(); }

void AssistsController::redo()
{
    // Only a redo that took place gives an outcome, and only then is it told.
    if (const std::optional<Outcome> outcome = steps_.redo()) hooks_.tell(*outcome);
}

void AssistsController::hint()
{
    // A disabled action does not trigger, but a direct call would still get here.
    if (!commands_.hint()->isEnabled()) return;
    shownHint_.clear();
    // The hint starts from a table with nothing selected, as the clicks it shows do.
    dropSelection(model_);
    table_.tableChanged();
    // No listener may be set, and calling an empty std::function throws.
    if (hintAsked_) hintAsked_();
    search_.ask(HintSearch::Asked::Hint);
}

void AssistsController::backToWinnable()
{
    if (!commands_.back()->isEnabled()) return;
    shownHint_.clear();
    search_.ask(HintSearch::Asked::Back);
}

void AssistsController::answered(HintSearch::Asked asked, const solver::Hint& answer)
{
    if (asked == HintSearch::Asked::Hint) showHint(answer);
    else if (asked == HintSearch::Asked::Demo) plays_.demoAnswered(answer);
    else showBack(answer);
}

void AssistsController::showHint(const solver::Hint& answer)
{
    const Language language = hooks_.language();
    switch (answer.kind) {
    case solver::HintKind::Move:
        shownHint_.show(hintMarkRects(model_, answer.move));
        table_.announce(QString::fromStdString(hintWords(answer.move, model_, language)));
        break;
    case solver::HintKind::GoBack: {
        const std::string back = counted(static_cast<long long>(answer.movesBack), TextId::MovesOne, language);
        // The table goes back only on a Yes. With movesBack at 3, the box names 3 moves and a Yes
        // undoes all three in one call.
        if (say(uiText(TextId::HintGoBack, language, {back}), BoxStyle::YesNoQuestion) == BoxAnswer::Yes)
            steps_.undo(answer.movesBack);
        break;
    }
    case solver::HintKind::LostFromDeal: say(uiText(TextId::HintLostFromDeal, language), BoxStyle::Plain); break;
    case solver::HintKind::Undecided: say(uiText(TextId::HintSearchStopped, language), BoxStyle::Plain); break;
    case solver::HintKind::Won:
    case solver::HintKind::Stopped: break;
    }
}

// The same answers as for a hint, read for another question: GoBack undoes at once, since the
// player has already asked for it, and Move means that the present position can still be won, so
// nothing is undone.
void AssistsController::showBack(const solver::Hint& answer)
{
    const Language language = hooks_.language();
    switch (answer.kind) {
    case solver::HintKind::GoBack: steps_.undo(answer.movesBack); break;
    case solver::HintKind::Move: say(uiText(TextId::HintStillWinnable, language), BoxStyle::Plain); break;
    case solver::HintKind::LostFromDeal: say(uiText(TextId::HintLostFromDeal, language), BoxStyle::Plain); break;
    case solver::HintKind::Undecided: say(uiText(TextId::HintSearchStopped, language), BoxStyle::Plain); break;
    case solver::HintKind::Won:
    case solver::HintKind::Stopped: break;
    }
}

bool AssistsController::askDemo()
{
    // A running search is left to finish and the demo refused, before the selection or the shown
    // hint is touched.
    if (search_.searching()) return false;
    shownHint_.clear();
    // The demo starts from a table with nothing selected, as its clicks do.
    dropSelection(model_);
    table_.tableChanged();
    return search_.ask(HintSearch::Asked::Demo);
}

BoxAnswer AssistsController::say(const QString& text, BoxStyle style)
{
    return dialogs_.message(&window_, text, hooks_.boxTitle(), style, hooks_.language());
}

// The search is told first that its table is gone, and the hint is cleared because its marks
// belong to the old position. The commands are up to date before the mark and the plays are told.
void AssistsController::tableShown()
{
    search_.tableLeft();
    shownHint_.clear();
    updateActions();
    mark_.tableShown();
    plays_.tableShown();
}

void AssistsController::updateActions()
{
    const History& history = steps_.history();
    const bool inPlay = steps_.inPlay();
    // The position is worked out only while a game is in play.
    const bool won = inPlay && solver::positionOf(model_).won();
    // The order is undo, redo, hint, back. On a fresh deal only the hint is on; after one move
    // undo, hint and back are; once the game is won, hint and back go off while undo stays if
    // there is a step to take back.
    commands_.enable({history.canUndo(), history.canRedo(), inPlay && !won, history.canUndo() && !won});
    plays_.enable(inPlay && !won);
}

void AssistsController::setIndicatorOn(bool on)
{
    // Called from outside the menu, it flips the switch, which comes back here.
    QAction* indicatorSwitch = commands_.indicatorSwitch();
    // setChecked() emits toggled, which calls this again with the switch already matching; that
    // inner call saves and shows the setting. Without the return both would be done twice.
    if (indicatorSwitch->isChecked() != on) {
        indicatorSwitch->setChecked(on);
        return;
    }
    rememberIndicatorSwitch(on);
    mark_.setOn(on);
}

// Only parts with standing words are told; boxes and announcements ask for the language when they
// appear.
void AssistsController::setLanguage(Language language)
{
    mark_.setLanguage(language);
    commands_.setLanguage(language);
    plays_.setLanguage(language);
}

}  // namespace ravo
