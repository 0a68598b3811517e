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
// and a crash loses at most the step being written; a step costs tens of
// microseconds, since the log is folded into the file only when a game
// ends, not after whichever move fills it. A call that fails answers false
// (or nothing) and changes nothing; the file is never deleted or
// overwritten here. One record is used by one thread at a time.
//
// Owners: each record open for writing holds an advisory lock on a small
// file of its own beside the database (FILE.owners/TOKEN); a game in play
// names its owner's token. The kernel drops the lock when the process ends,
// however it ends, so a game whose owner's lock can be taken is no longer
// played by anyone (a process id alone would not tell: ids are reused).
class GameRecord {
public:
    struct Opened {
        std::unique_ptr<GameRecord> record;  // none when refused
        OpenError error = OpenError::None;
        std::string detail;  // SQLite's own words, for the message
    };
    enum class Access {
        ReadWrite,  // the game: creates what is missing, takes part as an owner
        ReadOnly,   // a reader (ravo-solve --record): creates and writes nothing
    };
    // Creates the file (and its folder, private to the user) when missing.
    // Anything but a regular file in its place is refused before SQLite
    // opens it, so a FIFO never blocks; a file that is no database (or
    // whose first page is damaged), another program's database or one of a
    // later version is refused unchanged. Damage further in is answered by
    // the calls that meet it.
    static Opened open(const std::filesystem::path& file, Access access = Access::ReadWrite);
    ~GameRecord();
    GameRecord(const GameRecord&) = delete;
    GameRecord& operator=(const GameRecord&) = delete;

    // A game begins with its first move: the deal and that move together.
    // Only games this record started (or resumed) and not yet finished take
    // steps; an undo with no move to take back, or a redo with none undone,
    // is refused, so that what is kept can always be replayed. An undo of
    // several moves at once is that many undo steps.
    std::optional<std::int64_t> startGame(const DealFacts& deal, UtcSeconds started, const Step& firstMove);
    bool addStep(std::int64_t game, const Step& step);
    bool addHint(std::int64_t game);
    // Any result but InPlay; Unfinished leaves the game to be continued.
    bool finish(std::int64_t game, Result result, UtcSeconds ended);
    // The kept game (see keptGame) becomes this record's again, in play, to
    // take further steps or to be finished (given up, when the player chose
    // not to continue it). False when another running copy got it first.
    bool resumeGame(std::int64_t game);

    // Whole games written at once in one transaction, as given (their
    // figures are not worked out again from the steps): a record carried
    // over, or many games for a benchmark. None may be InPlay. Answers the
    // ids given to them, in order, or nothing when none was written.
    std::optional<std::vector<std::int64_t>> addPlayedGames(const std::vector<KeptGame>& games);

    // Oldest first. A read that fails (a damaged file) answers nothing and
    // says why in lastError().
    std::vector<GameSummary> games() const;
    std::vector<GameSummary> recentGames(int count) const;  // newest first
    // The steps of any game, in the order they were made; nothing when the
    // game is unknown or cannot be read.
    std::optional<std::vector<Step>> stepsOf(std::int64_t game) const;
    // The latest game left Unfinished, or InPlay by a process that is gone;
    // never a game another running copy of the program is playing.
    std::optional<KeptGame> keptGame() const;

    // Copies the file aside, complete (the name with ".old-YYYYMMDD-HHMMSS"
    // of `now`, UTC), then empties it; false, with the old file kept as it
    // was, when it cannot. It is emptied in place, in one transaction, so
    // that another copy of the game with the file open goes on writing into
    // the same file: the games such a copy (or this record) is playing now
    // stay, to be finished there.
    bool reset(UtcSeconds now);
    // The name of the copy the last successful reset made.
    const std::optional<std::filesystem::path>& lastResetCopy() const;

    const std::filesystem::path& file() const;
    // Why the last call failed: SQLite's words, with the system's when it
    // gave any. Every call clears it first, so after a read that answered
    // nothing it tells an empty record (empty) from one that could not be
    // read (a damaged file, say).
    const std::string& lastError() const;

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
