/*
 * Moves the table through its history and tells its watchers. A deal, a move, a restored game, an
 * undo or a redo changes the history first, then goes through show(), which numbers the new table
 * and calls shown_. Undo and redo change model_ in place, repaint the table, and speak last.
 */
#include "ui/assists/game_steps.h"

#include <utility>

#include "texts/access_words.h"
#include "ui/table/table_view.h"
#include "ui/toolkit/texts.h"

namespace ravo {

GameSteps::GameSteps(TableModel& model, TableView& table, std::function<Language()> language,
                     std::function<void()> shown)
    : model_(model), table_(table), language_(std::move(language)), shown_(std::move(shown))
{
}

bool GameSteps::inPlay() const { return model_.gameState == kDealMade && history_.started(); }

void GameSteps::dealt()
{
    history_.begin(model_);
    show();
}

void GameSteps::moved(const Outcome& outcome, record::Mover mover)
{
    lastMover_ = mover;
    history_.record(model_, outcome.won);
    show();
}

void GameSteps::restored(History history)
{
    history_ = std::move(history);
    show();
}

void GameSteps::show()
{
    // The number goes up before the callback, so a search asked for from inside shown_ already
    // carries the new table's serial.
    ++serial_;
    shown_();
}

void GameSteps::undo(std::size_t moves)
{
    const Language language = language_();
    if (!history_.canUndo()) {
        table_.announce(uiText(TextId::AccessNothingToUndo, language));
        return;
    }
    // history_.undo() changes model_ itself, so the later table is copied first for the words that
    // compare the two.
    const TableModel later = model_;
    const std::size_t madeBefore = history_.movesMade();
    if (!history_.undo(model_, moves).moved) return;
    // The count comes from the history before and after, such as 7 - 4 = 3, not from the number
    // asked for.
    if (taken_) taken_(Step::Undo, madeBefore - history_.movesMade());
    table_.tableChanged();
    show();
    table_.announce(QString::fromStdString(stepWords(Step::Undo, model_, later, moves, false, language)));
}

std::optional<Outcome> GameSteps::redo()
{
    const Language language = language_();
    if (!history_.canRedo()) {
        table_.announce(uiText(TextId::AccessNothingToRedo, language));
        return std::nullopt;
    }
    const TableModel earlier = model_;
    const Outcome outcome = history_.redo(model_);
    if (taken_) taken_(Step::Redo, 1);
    table_.tableChanged();
    show();
    table_.announce(QString::fromStdString(stepWords(Step::Redo, earlier, model_, 1, outcome.won, language)));
    return outcome;
}

}  // namespace ravo
