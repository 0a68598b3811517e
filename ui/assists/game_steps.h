#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "play/history.h"
#include "play/outcome.h"
#include "record/game_record.h"
#include "table/language.h"
#include "table/table_model.h"
#include "texts/access_words.h"

namespace ravo {

class TableView;

// The deal's history as the player steps through it: each deal and move is
// recorded; an undo or redo puts its table back, repaints it and tells a
// screen reader what it did. Every table shown gets a new serial, which the
// searches asked for it carry, so that an answer for a table gone by is
// known for one; `shown` hears of every new table, before the reader does.
class GameSteps {
public:
    GameSteps(TableModel& model, TableView& table, std::function<Language()> language, std::function<void()> shown);

    // The window has laid out and painted the new table already.
    void dealt();
    // `mover` made it: the player, the demo or the game finishing by itself.
    void moved(const Outcome& outcome, record::Mover mover = record::Mover::Player);
    // Who made the latest move recorded.
    record::Mover lastMover() const { return lastMover_; }

    // With no step to take, the player is told so; a redo gives the outcome
    // of the move done again.
    void undo(std::size_t moves = 1);
    std::optional<Outcome> redo();

    const TableModel& table() const { return model_; }
    const History& history() const { return history_; }
    // The current table's note is kept here for whoever judged it.
    History& history() { return history_; }
    std::uint64_t serial() const { return serial_; }
    // A deal is on the table and its history begun.
    bool inPlay() const;

    // A kept game played again: its table is in the model and shown already.
    void restored(History history);
    // Hears every undo and redo that took a step, with how many moves it took.
    void onStepTaken(std::function<void(Step, std::size_t)> taken) { taken_ = std::move(taken); }

private:
    void show();

    TableModel& model_;
    TableView& table_;
    std::function<Language()> language_;
    std::function<void()> shown_;
    std::function<void(Step, std::size_t)> taken_;
    History history_;
    std::uint64_t serial_ = 0;  // one more for every table shown
    record::Mover lastMover_ = record::Mover::Player;
};

}  // namespace ravo
