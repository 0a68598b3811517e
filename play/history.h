#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "play/outcome.h"
#include "table/table_model.h"

namespace ravo {

// The tables of the current deal, from the dealt one to the latest move,
// and how far back the player has stepped. Whole tables are kept, not
// moves: a restored table is then exactly the one the player saw, stacking,
// frames and all, whatever the rules did to get there.
class History {
public:
    // A deal, a deal anew or a loaded layout: this table is the new start
    // and nothing before it can be reached.
    void begin(const TableModel& dealt);
    // A move was made; whatever had been undone is gone. `won` says whether
    // that move completed the game, so that a redo can say it again.
    void record(const TableModel& afterMove, bool won);
    void clear();

    bool started() const { return !tables_.empty(); }
    bool canUndo() const { return at_ > 0; }
    bool canRedo() const { return at_ + 1 < tables_.size(); }

    // Puts the table of one step back (or forward) into `model`, with no card
    // selected; `moved` says whether there was a step to take, and a redo of
    // the winning move says `won` as the move itself did.
    Outcome undo(TableModel& model, std::size_t steps = 1);
    Outcome redo(TableModel& model);

    // Moves made since the deal that are not undone.
    std::size_t movesMade() const { return started() ? at_ : 0; }
    // The table after move `index` (0: as dealt), for index <= movesMade().
    const TableModel& table(std::size_t index) const { return tables_[index].table; }

    // A small value a layer above keeps with the current table (the solver
    // keeps its verdict there), so that an undo or redo brings back what was
    // known of the table with it; read by nobody here. A new table has 0.
    std::uint8_t note() const { return started() ? tables_[at_].note : 0; }
    // The note of the table after move `index`, for index <= movesMade().
    std::uint8_t noteAt(std::size_t index) const { return tables_[index].note; }
    // With the value, a list of small ones (the solver's winning line from
    // the table), empty for a new table; setNote(value) alone empties it.
    const std::vector<std::uint16_t>& noteWordsAt(std::size_t index) const { return tables_[index].words; }
    void setNote(std::uint8_t note, std::vector<std::uint16_t> words = {})
    {
        if (!started()) return;
        tables_[at_].note = note;
        tables_[at_].words = std::move(words);
    }

private:
    void restore(TableModel& model) const;

    struct Entry {
        TableModel table;
        bool won = false;
        std::uint8_t note = 0;
        std::vector<std::uint16_t> words;
    };
    std::vector<Entry> tables_;
    std::size_t at_ = 0;
};

// Undo and redo end any selection, including one a new deal left without
// its frame.
void dropSelection(TableModel& model);

}  // namespace ravo
