#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "solver/difficulty.h"
#include "solver/search.h"
#include "targets/hits.h"

namespace ravo::record {

// Seconds since 1970-01-01 UTC; the caller's clock, so that tests choose.
using UtcSeconds = std::int64_t;

// How a game ended. A game the player left for another (New game, Discard
// anew, a loaded layout) is given up, judged by what the solver knew of the
// table left behind; one under way when the program ended is unfinished.
enum class Result {
    InPlay,           // its process still plays it, or died without a word
    Unfinished,       // left on quitting; the next start may continue it
    Won,              // by the player, whatever assists they used
    WonByDemo,        // the demo played the winning move: not the player's win
    GivenUpWinnable,  // the table left behind could still be won
    GivenUpLost,      // it could not
    GivenUpUnknown,   // the solver had no answer for it yet
};

// Who made a move. Hints count as the player's: the player chose to play it.
enum class Mover { Player, Demo, AutoFinish };

// One step of a game, enough to replay it through the rules exactly.
struct Step {
    enum class Kind { Move, Undo, Redo } kind = Kind::Move;
    // For a move: the two clicks, the card to move and where it goes.
    Hit first;
    Hit second;
    Mover mover = Mover::Player;
    UtcSeconds at = 0;
};

// What is known of a deal when its first move is made.
struct DealFacts {
    std::string dealText;                  // as formatDealText writes it
    std::optional<std::uint32_t> number;   // none for a loaded layout
    solver::Verdict verdict = solver::Verdict::Undecided;  // of the dealt table
    std::optional<solver::Difficulty> difficulty;
};

// One game as the statistics read it (no steps).
struct GameSummary {
    std::int64_t id = 0;
    DealFacts deal;
    UtcSeconds started = 0;
    std::optional<UtcSeconds> ended;
    Result result = Result::InPlay;
    int moves = 0;  // moves in play at the end (undone ones not counted)
    int undos = 0;
    int hints = 0;
    bool demoPlayed = false;        // the demo made at least one move
    bool autoFinishPlayed = false;  // so did auto-finish or send-home
};

// A game with everything needed to continue it.
struct KeptGame {
    GameSummary summary;
    std::vector<Step> steps;  // in the order they were made
};

enum class OpenError {
    None,
    CannotCreate,  // the folder or the file cannot be made or written
    NotADatabase,  // something else, or a damaged database, is in its place
    TooNew,        // written by a later version of the game
    Busy,          // another program held it past the busy timeout
};

// The games recorded in one SQLite file. Every call is one short
// transaction, so that two games running at once both record everything
// and a crash loses at most the step being written. A call that fails
// answers false (or nothing) and changes nothing; the file is never deleted
// or overwritten here.
class GameRecord {
public:
    struct Opened {
        std::unique_ptr<GameRecord> record;  // none when refused
        OpenError error = OpenError::None;
        std::string detail;  // SQLite's own words, for the message
    };
    // Creates the file (and its folder, private to the user) when missing.
    static Opened open(const std::filesystem::path& file);
    ~GameRecord();

    // A game begins with its first move: the deal and that move together.
    std::optional<std::int64_t> startGame(const DealFacts& deal, UtcSeconds started, const Step& firstMove);
    bool addStep(std::int64_t game, const Step& step);
    bool addHint(std::int64_t game);
    bool finish(std::int64_t game, Result result, UtcSeconds ended);

    // Oldest first.
    std::vector<GameSummary> games() const;
    std::vector<GameSummary> recentGames(int count) const;  // newest first
    // The latest game left Unfinished, or InPlay by a process that is gone;
    // never a game another running copy of the program is playing.
    std::optional<KeptGame> keptGame() const;

    // Moves the file aside (the name with ".old" and a time) and starts an
    // empty one; false, with the old file kept as it was, when it cannot.
    bool reset(UtcSeconds now);

    const std::filesystem::path& file() const;

private:
    struct Impl;
    explicit GameRecord(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// Where the record lives: beside the data files when the game was given a
// data directory, else in the per-user data folder
// ($XDG_DATA_HOME/ravo, ~/.local/share/ravo); none when there is neither.
std::optional<std::filesystem::path> recordFile(const std::optional<std::filesystem::path>& dataDir,
                                                const char* xdgDataHome, const char* home);

inline constexpr const char* kRecordFileName = "games.sqlite";

}  // namespace ravo::record
