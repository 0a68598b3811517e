#pragma once

#include <optional>

#include "play/history.h"
#include "record/game_record.h"
#include "table/table_model.h"

namespace ravo::record {

// A kept game played again from its deal through the rules, step by step:
// the table it stood at and its undo history, as the player left them.
struct Replayed {
    TableModel table;
    History history;
};

// What stops a kept game from being continued.
enum class ReplayError { None, BadDeal, RefusedMove, NothingToUndo, NothingToRedo };

struct ReplayOutcome {
    std::optional<Replayed> replayed;  // none when refused
    ReplayError error = ReplayError::None;
    int step = 0;  // the offending step, counted from 1
};

// `base` is the table before the deal (the window's state: its game state,
// frames, stacking), with no card selected, as a window has it when it
// opens; the deal is laid out on it as a new game would, then every step
// goes through the rules: a move as its two clicks, an undo or a redo
// through the history. The table and history match the player's but for
// what refused clicks leave in the model's scratch fields (the last card
// clicked or aimed at), which are not recorded and which
// every click sets afresh before the rules read them.
// BadDeal comes with step 0.
ReplayOutcome replayKeptGame(const KeptGame& game, const TableModel& base);

}  // namespace ravo::record
