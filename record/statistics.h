#pragma once

#include <array>
#include <optional>
#include <vector>

#include "record/game_record.h"

namespace ravo::record {

struct Figures {
    int played = 0;  // games that had a first move: every result, demo wins, unfinished and in play included
    int won = 0;     // by the player
    // Of the finished games whose deal could be won (verdict Won at the
    // deal): one still unfinished or in play is not counted yet.
    int playedWinnable = 0;
    int wonWinnable = 0;
    std::optional<int> fewestMoves;           // of a player's win
    std::optional<UtcSeconds> shortestWin;    // seconds from start to end
};

struct Statistics {
    Figures all;
    std::array<Figures, 3> byDifficulty;  // Easy, Medium, Hard: the deals whose difficulty was known
    int currentStreak = 0;  // player's wins in a row up to the latest finished game
    int bestStreak = 0;
    // Newest last: one entry per finished game, for the picture.
    std::vector<Result> lastResults;
};

// Streaks and the picture run over the finished games in the order they
// ended (then the order they began, for games that ended in the same
// second): two copies of the game playing at once finish in any order. A
// player's win adds one to the streak; a win by the demo and every game
// given up end it. Unfinished and in-play games are not finished: they
// count as played but neither add to a streak nor end one.
Statistics statisticsOf(const std::vector<GameSummary>& games, int lastResultsShown = 50);

}  // namespace ravo::record
