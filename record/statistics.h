#pragma once

#include <array>
#include <optional>
#include <vector>

#include "record/game_record.h"

namespace ravo::record {

struct Figures {
    int played = 0;  // games that had a first move, demo wins included
    int won = 0;     // by the player
    // Of the games whose deal could be won (verdict Won at the deal).
    int playedWinnable = 0;
    int wonWinnable = 0;
    std::optional<int> fewestMoves;           // of a player's win
    std::optional<UtcSeconds> shortestWin;    // seconds from start to end
};

struct Statistics {
    Figures all;
    std::array<Figures, 3> byDifficulty;  // Easy, Medium, Hard
    int currentStreak = 0;  // player's wins in a row up to the latest finished game
    int bestStreak = 0;
    // Newest last: one entry per finished game, for the picture.
    std::vector<Result> lastResults;
};

// Unfinished and in-play games count as played but break no streak; a win
// by the demo, a game given up and a loss end one.
Statistics statisticsOf(const std::vector<GameSummary>& games, int lastResultsShown = 50);

}  // namespace ravo::record
