/*
 * Stores games and their steps in an SQLite file, through statements prepared once when the file
 * is opened. A writing call first tests for the owner lock, then runs either one transaction or a
 * single statement that commits by itself, and leaves the words of a failure in lastError. A game
 * in play carries the token of the record playing it, and the updates match on that token, so two
 * running copies cannot advance the same game. Reading turns the stored words back into values and
 * gives up the whole answer at one it does not know.
 */
#include "record/game_record.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <utility>

#include "record/codes.h"
#include "record/owners.h"
#include "record/regular_files_vfs.h"
#include "record/schema.h"
#include "record/statement.h"

namespace ravo::record {

namespace {

namespace fs = std::filesystem;

// Long enough for another copy's few short transactions, short enough that
// a window never seems to hang on a move.
constexpr int kBusyTimeoutMs = 4000;
// Pages of 4 KiB in the log: folded at the end of a game past the first
// figure (SQLite's own default), after any call past the second.
constexpr int kFoldAtGameEnd = 1000;
constexpr int kFoldAnyway = 16000;

std::string systemWords(int error) { return error != 0 ? std::strerror(error) : std::string(); }

// Has to be called right after the failure, because the next SQLite call on the connection
// replaces its message. The handle is null only when SQLite had no memory to make one.
std::string wordsOf(sqlite3* db)
{
    std::string words = db != nullptr ? sqlite3_errmsg(db) : "out of memory";
    if (db != nullptr)
        if (const int error = sqlite3_system_errno(db); error != 0) words += " (" + systemWords(error) + ")";
    return words;
}

OpenError openErrorOf(int rc)
{
    // The connection reports extended codes, whose low byte is the primary one:
    // SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff is 5, SQLITE_BUSY.
    switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return OpenError::NotADatabase;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return OpenError::Busy;
    default: return OpenError::CannotCreate;
    }
}

// Every missing folder on the way, private to the user.
bool makeFolders(const fs::path& folder, std::string& why)
{
    // A bare file name has no parent path; it lies in the current folder, so nothing has to be
    // made.
    if (folder.empty()) return true;
    struct stat st {};
    if (::stat(folder.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return true;
        why = folder.string() + ": not a folder";
        return false;
    }
    // Parents come first: for /a/b/c with only /a present, the calls go down to /a, then b and c
    // are made on the way back. The root is its own parent, and the comparison ends the recursion
    // there.
    if (folder.has_parent_path() && folder.parent_path() != folder && !makeFolders(folder.parent_path(), why))
        return false;
    // Another copy may have made the folder since the stat above, so EEXIST is no failure.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        why = folder.string() + ": " + systemWords(errno);
        return false;
    }
    return true;
}

// The database and the files SQLite keeps beside it: anything there that
// is not a regular file is refused before SQLite opens it.
bool onlyRegularFiles(const fs::path& file, std::string& why)
{
    // The empty suffix is the database itself. A name that stat does not find is passed over, the
    // usual case for a new record and for the side files.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        fs::path name = file;
        name += suffix;
        struct stat st {};
        if (::stat(name.c_str(), &st) != 0) continue;
        if (!S_ISREG(st.st_mode)) {
            why = name.string() + (S_ISDIR(st.st_mode) ? ": a folder, not a file" : ": not a regular file");
            return false;
        }
    }
    return true;
}

GameRecord::Opened refusal(OpenError error, std::string detail) { return {nullptr, error, std::move(detail)}; }

}  // namespace

// Has to stay at one address for as long as the connection is open, because the log hook holds a
// plain pointer to it. That is why open passes the unique_ptr on and never moves the object
// itself.
struct GameRecord::Impl {
    fs::path file;
    Access access = Access::ReadWrite;
    sqlite3* db = nullptr;
    // Set only when the record is opened for writing; the writing calls take its absence as "read
    // only".
    std::optional<OwnerLock> owner;
    // Emptied at the start of each call that reads or writes games, so after a call it is empty
    // unless that call failed. For calls that answer an empty list or nothing, this is the one way
    // to tell "none" from "failed".
    std::string lastError;
    std::optional<fs::path> lastResetCopy;
    int logFrames = 0;  // pages in the log after the last commit, of any copy

    struct Statements {
        Statement begin, commit, rollback;
        Statement insertGame, insertStep;
        Statement moveStep, undoStep, redoStep, hint, finish;
        Statement allGames, recentGames, gameById, stepsOf, keptCandidates, ownerOf, resume;
        Statement liveGames, deleteSteps, deleteGames;
    };
    std::unique_ptr<Statements> st;

    ~Impl()
    {
        // The statements belong to the connection and go before it: with one still open,
        // sqlite3_close_v2 would only put off the close. The owner lock is a member and so is
        // destroyed after this body, when the connection has been closed.
        st.reset();
        if (db != nullptr) sqlite3_close_v2(db);
    }

    // SQLite calls this after a commit to the log, with the pages now in it. It only notes the
    // figure, and foldLog decides later; any answer but SQLITE_OK would reach the caller of the
    // commit as an error.
    static int logged(void* impl, sqlite3*, const char*, int frames)
    {
        static_cast<Impl*>(impl)->logFrames = frames;
        return SQLITE_OK;
    }
    // The log is folded into the file when a game ends rather than after
    // whichever move fills it, so that no move waits for the disk; a very
    // long game folds it anyway before it grows past all bounds.
    void foldLog(int atLeastFrames)
    {
        // A log of 1200 pages is left alone after a move, where the limit is 16000, and folded
        // when the game is finished, where it is 1000.
        if (logFrames < atLeastFrames) return;
        // A passive checkpoint waits for nobody and folds what it can. Its result can be ignored:
        // the commits are already in the log, and the next one reports the true length again.
        // Setting the count to 0 keeps the calls in between from trying once more.
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        logFrames = 0;
    }

    // Answers false so that a caller can note the words and give up in one expression; functions
    // that answer an optional put it before a comma and std::nullopt.
    bool fail(std::string words)
    {
        lastError = std::move(words);
        return false;
    }
    bool failSql() { return fail(wordsOf(db)); }

    // One write transaction: taken at once (IMMEDIATE), so that two copies
    // never meet halfway through one and the busy timeout covers the wait.
    template <typename Work>
    bool transaction(Work&& work)
    {
        // Work answers false to have everything undone, and must have noted its words by then. It
        // must not call transaction itself, as SQLite refuses a BEGIN inside another.
        if (Use u(st->begin); u->step() != SQLITE_DONE) return failSql();
        if (!work()) {
            // The words are held across the rollback so that the caller reads the cause. The
            // result of the rollback is not looked at, since after some errors SQLite has already
            // rolled back by itself.
            std::string words = std::move(lastError);
            Use u(st->rollback);
            u->step();
            lastError = std::move(words);
            return false;
        }
        if (Use u(st->commit); u->step() != SQLITE_DONE) {
            // Read before the rollback, which would replace the connection's message. A failed
            // commit may leave the transaction open, which shows as autocommit being off; without
            // the rollback the next BEGIN would then fail.
            std::string words = wordsOf(db);
            if (!sqlite3_get_autocommit(db)) {
                Use r(st->rollback);
                r->step();
            }
            return fail(std::move(words));
        }
        foldLog(kFoldAnyway);
        return true;
    }

    // The reference outlives the call in both cases, hence the static empty text for a record
    // without a lock.
    const std::string& token() const
    {
        static const std::string none;
        return owner ? owner->token() : none;
    }

    // Numbers the steps upwards from `from`: three steps from 1 become 1, 2 and 3. It belongs
    // inside a transaction, because a failure halfway leaves the earlier rows to be rolled back.
    bool insertSteps(std::int64_t game, const std::vector<Step>& steps, std::int64_t from)
    {
        for (std::size_t k = 0; k < steps.size(); ++k)
            if (!insertStep(game, from + static_cast<std::int64_t>(k), steps[k])) return false;
        return true;
    }

    bool insertStep(std::int64_t game, std::int64_t seq, const Step& s)
    {
        Use u(st->insertStep);
        u->bind(1, game).bind(2, seq).bind(3, stepKindCode(s.kind));
        // A hit takes three parameters: the first fills 4 to 6, the second 7 to 9.
        bindHit(*u.operator->(), 4, s.first);
        bindHit(*u.operator->(), 7, s.second);
        u->bind(10, moverCode(s.mover)).bind(11, s.at);
        return u->step() == SQLITE_DONE || failSql();
    }

    // Three numbers per hit: the card of row 2 and column 13 becomes 1, 2, 13, place 7 becomes 2,
    // 7, 0, and a hit on nothing 0, 0, 0. hitOf reads the same layout, so the two change together.
    static void bindHit(Statement& s, int at, const Hit& hit)
    {
        const int kind = hit.kind == Hit::Kind::Card ? 1 : hit.kind == Hit::Kind::Place ? 2 : 0;
        const int a = hit.kind == Hit::Kind::Card ? hit.card.row : hit.kind == Hit::Kind::Place ? hit.place : 0;
        const int b = hit.kind == Hit::Kind::Card ? hit.card.col : 0;
        s.bind(at, kind).bind(at + 1, a).bind(at + 2, b);
    }

    // The numbers are checked while still 64 bits wide, before they are narrowed and used as a
    // card or place. Place 12 or kind 3 gives nothing, and readSteps then refuses the whole game.
    static std::optional<Hit> hitOf(const Statement& s, int at)
    {
        const std::int64_t kind = s.integer(at);
        const std::int64_t a = s.integer(at + 1);
        const std::int64_t b = s.integer(at + 2);
        switch (kind) {
        case 0: return Hit{};
        case 1:
            if (a < 1 || a > kSuitCount || b < 1 || b > kRankCount) return std::nullopt;
            return Hit::onCard(CardId{static_cast<int>(a), static_cast<int>(b)});
        case 2:
            if (a < 1 || a > 11) return std::nullopt;
            return Hit::onPlace(static_cast<int>(a));
        default: return std::nullopt;
        }
    }

    // The columns of a summary, as the game selects list them.
    static bool summaryOf(const Statement& s, GameSummary& g)
    {
        // Columns count from 0, unlike the parameters of bind, and follow kSummaryColumns: a
        // column put in the middle there shifts every index after it here.
        g.id = s.integer(0);
        g.deal.dealText = s.text(1);
        if (const auto n = s.maybe(2)) g.deal.number = static_cast<std::uint32_t>(*n);
        const auto verdict = verdictOfCode(s.text(3));
        if (!verdict) return false;
        g.deal.verdict = *verdict;
        // Null means the deal has no difficulty and is accepted; a word that is present but
        // unknown is not.
        if (!s.isNull(4)) {
            const auto difficulty = difficultyOfCode(s.text(4));
            if (!difficulty) return false;
            g.deal.difficulty = *difficulty;
        }
        g.started = s.integer(5);
        g.ended = s.maybe(6);
        const auto result = resultOfCode(s.text(7));
        if (!result) return false;
        g.result = *result;
        g.moves = static_cast<int>(s.integer(8));
        g.undos = static_cast<int>(s.integer(9));
        g.hints = static_cast<int>(s.integer(10));
        g.demoPlayed = s.integer(11) != 0;
        g.autoFinishPlayed = s.integer(12) != 0;
        return true;
    }

    // One row that cannot be understood empties the whole answer, so that a list is never quietly
    // short. Both failures leave words in lastError, which sets them apart from a record without
    // games.
    std::vector<GameSummary> readGames(Statement& query)
    {
        std::vector<GameSummary> games;
        int rc;
        while ((rc = query.step()) == SQLITE_ROW) {
            GameSummary g;
            if (!summaryOf(query, g)) {
                fail("game " + std::to_string(query.integer(0)) + " holds a value this game does not know");
                return {};
            }
            games.push_back(std::move(g));
        }
        if (rc != SQLITE_DONE) {
            failSql();
            return {};
        }
        return games;
    }

    // An id without a game gives an empty list here, not a failure. That is why stepsOf looks for
    // the game first.
    std::optional<std::vector<Step>> readSteps(std::int64_t game)
    {
        Use u(st->stepsOf);
        u->bind(1, game);
        std::vector<Step> steps;
        int rc;
        while ((rc = u->step()) == SQLITE_ROW) {
            Step s;
            const auto kind = stepKindOfCode(u->text(0));
            const auto first = hitOf(*u.operator->(), 1);
            const auto second = hitOf(*u.operator->(), 4);
            const auto mover = moverOfCode(u->text(7));
            if (!kind || !first || !second || !mover) {
                fail("a step of game " + std::to_string(game) + " holds a value this game does not know");
                return std::nullopt;
            }
            s.kind = *kind;
            s.first = *first;
            s.second = *second;
            s.mover = *mover;
            s.at = u->integer(8);
            steps.push_back(s);
        }
        if (rc != SQLITE_DONE) {
            failSql();
            return std::nullopt;
        }
        return steps;
    }

    // An in-play game whose owner is gone may be taken over; one of this
    // record, or of a live copy, may not.
    bool ownerGone(const std::string& owner) const
    {
        // The own token is compared first, so a game of this record never counts as abandoned,
        // whatever the folder of owners says.
        return owner != token() && !ownerAlive(ownersFolderOf(file), owner);
    }

    int prepareAll();
};

namespace {

// The games' columns in the order summaryOf reads them.
constexpr const char* kSummaryColumns =
    "id, deal_text, deal_number, verdict, difficulty, started, ended, result, moves, undos, hints, demo_played, "
    "auto_finish_played";

std::string selectGames(const char* rest) { return std::string("SELECT ") + kSummaryColumns + " FROM games " + rest; }

}  // namespace

int GameRecord::Impl::prepareAll()
{
    st = std::make_unique<Statements>();
    // The step updates carry their rules in WHERE. reach is how far a redo can go: after three
    // moves and two undos, moves is 1 and reach 3, so two redos find the row and a third does not.
    // A new move instead sets both to 2, and the undone moves can no longer be redone.
    const std::pair<Statement*, std::string> all[] = {
        {&st->begin, "BEGIN IMMEDIATE"},
        {&st->commit, "COMMIT"},
        {&st->rollback, "ROLLBACK"},
        {&st->insertGame,
         "INSERT INTO games(deal_text, deal_number, verdict, difficulty, started, ended, result, moves, reach, "
         "undos, hints, demo_played, auto_finish_played, steps, owner) "
         "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?8, ?9, ?10, ?11, ?12, ?13, ?14)"},
        {&st->insertStep,
         "INSERT INTO steps(game, seq, kind, first_kind, first_a, first_b, second_kind, second_a, second_b, mover, "
         "at) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)"},
        // SET reads the old values: reach becomes the new move count.
        {&st->moveStep,
         "UPDATE games SET moves = moves + 1, reach = moves + 1, steps = steps + 1, "
         "demo_played = demo_played OR ?3, auto_finish_played = auto_finish_played OR ?4 "
         "WHERE id = ?1 AND result = 'in-play' AND owner = ?2 RETURNING steps"},
        {&st->undoStep,
         "UPDATE games SET moves = moves - 1, undos = undos + 1, steps = steps + 1 "
         "WHERE id = ?1 AND result = 'in-play' AND owner = ?2 AND moves > 0 RETURNING steps"},
        {&st->redoStep,
         "UPDATE games SET moves = moves + 1, steps = steps + 1 "
         "WHERE id = ?1 AND result = 'in-play' AND owner = ?2 AND moves < reach RETURNING steps"},
        {&st->hint, "UPDATE games SET hints = hints + 1 WHERE id = ?1 AND result = 'in-play' AND owner = ?2"},
        {&st->finish,
         "UPDATE games SET result = ?3, ended = ?4, owner = NULL WHERE id = ?1 AND result = 'in-play' AND owner = ?2"},
        {&st->allGames, selectGames("ORDER BY id")},
        {&st->recentGames, selectGames("ORDER BY id DESC LIMIT ?1")},
        {&st->gameById, selectGames("WHERE id = ?1")},
        {&st->stepsOf,
         "SELECT kind, first_kind, first_a, first_b, second_kind, second_a, second_b, mover, at FROM steps "
         "WHERE game = ?1 ORDER BY seq"},
        {&st->keptCandidates,
         "SELECT id, result, owner FROM games WHERE result IN ('unfinished', 'in-play') ORDER BY id DESC"},
        {&st->ownerOf, "SELECT result, owner FROM games WHERE id = ?1"},
        {&st->resume,
         "UPDATE games SET result = 'in-play', ended = NULL, owner = ?2 "
         "WHERE id = ?1 AND (result = 'unfinished' OR (result = 'in-play' AND owner IS ?3))"},
        {&st->liveGames, "SELECT id, owner FROM games WHERE result = 'in-play'"},
        {&st->deleteSteps, "DELETE FROM steps WHERE game NOT IN (SELECT value FROM json_each(?1))"},
        {&st->deleteGames, "DELETE FROM games WHERE id NOT IN (SELECT value FROM json_each(?1))"},
    };
    // SQLite looks up tables and columns while preparing, so this can run only once the schema is
    // up to date. The first statement that fails ends it, with its message still on the
    // connection.
    for (const auto& [statement, sql] : all)
        if (const int rc = statement->prepare(db, sql); rc != SQLITE_OK) return rc;
    return SQLITE_OK;
}

GameRecord::GameRecord(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because unique_ptr needs the complete Impl to destroy it, and the header only
// declares the type.
GameRecord::~GameRecord() = default;

GameRecord::Opened GameRecord::open(const fs::path& file, Access access)
{
    auto impl = std::make_unique<Impl>();
    impl->file = file;
    impl->access = access;
    std::string why;
    if (access == Access::ReadWrite && !makeFolders(file.parent_path(), why))
        return refusal(OpenError::CannotCreate, why);
    if (!onlyRegularFiles(file, why)) return refusal(OpenError::NotADatabase, why);
    // Asked before SQLite is, so that the refusal carries the system's own reason for a missing
    // file.
    if (access == Access::ReadOnly && ::access(file.c_str(), F_OK) != 0)
        return refusal(OpenError::CannotCreate, file.string() + ": " + systemWords(errno));

    const int flags = (access == Access::ReadWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY)
                      | SQLITE_OPEN_EXRESCODE;
    int rc = sqlite3_open_v2(file.c_str(), &impl->db, flags, regularFilesVfs());
    // SQLite usually hands back a connection even when opening fails. The message is read from it
    // while impl still lives, and the destructor of Impl closes it on each refusal.
    auto refuse = [&](int code) { return refusal(openErrorOf(code), wordsOf(impl->db)); };
    if (rc != SQLITE_OK) return refuse(rc);
    // Set before the first read, as even the look at the schema can meet another copy's lock.
    sqlite3_busy_timeout(impl->db, kBusyTimeoutMs);

    // Only reads until the file is known to be ours and of a version we
    // know: a file refused is left exactly as it was. Damage further in is
    // not looked for here (a full check of a long record takes most of a
    // second): the call that meets it answers it.
    const SchemaLook look = lookAtSchema(impl->db);
    if (look.rc != SQLITE_OK) return refuse(look.rc);
    if (look.version > kSchemaVersion)
        return refusal(OpenError::TooNew, "schema version " + std::to_string(look.version) +
                                              ", this game knows versions up to " + std::to_string(kSchemaVersion));
    // Version 0 without objects is a new or empty file and passes here: the game then sets it up,
    // while a reader is refused further down.
    if (look.version == 0 && look.objects > 0)
        return refusal(OpenError::NotADatabase, "a database of another program: it holds no games");

    if (access == Access::ReadWrite) {
        // SQLite falls back to a read-only connection when it may not write the file, and still
        // reports success. Without this test the trouble would show only at the first write.
        if (sqlite3_db_readonly(impl->db, "main") == 1)
            return refusal(OpenError::CannotCreate, "attempt to write a readonly database");
        rc = useWriteAheadLog(impl->db, why, kBusyTimeoutMs);
        if (rc != SQLITE_OK) return refusal(openErrorOf(rc), why);
        rc = bringUpToDate(impl->db, why);
        if (rc == kTooNew) return refusal(OpenError::TooNew, why);
        if (rc != SQLITE_OK) return refusal(openErrorOf(rc), why);
        // The lock's token marks the games of this record as its own, so a record that cannot get
        // one is not opened for writing at all.
        impl->owner = OwnerLock::take(ownersFolderOf(file), why);
        if (!impl->owner) return refusal(OpenError::CannotCreate, why);
        // In place of SQLite's checkpoint after any commit that fills the log.
        sqlite3_wal_hook(impl->db, &Impl::logged, impl.get());
    } else if (look.version < kSchemaVersion) {
        // An older file is brought up to date only by the game itself.
        if (look.objects == 0) return refusal(OpenError::NotADatabase, "an empty file: it holds no games");
        return refusal(OpenError::TooNew, "schema version " + std::to_string(look.version) +
                                              " needs the game to bring it up to date");
    }
    // A read-only record prepares the writing statements too. SQLite would refuse them only when
    // run, and the owner tests keep them from getting that far.
    rc = impl->prepareAll();
    if (rc != SQLITE_OK) return refuse(rc);
    return {std::unique_ptr<GameRecord>(new GameRecord(std::move(impl))), OpenError::None, {}};
}

const fs::path& GameRecord::file() const { return impl_->file; }
const std::string& GameRecord::lastError() const { return impl_->lastError; }
const std::optional<fs::path>& GameRecord::lastResetCopy() const { return impl_->lastResetCopy; }

std::optional<std::int64_t> GameRecord::startGame(const DealFacts& deal, UtcSeconds started, const Step& firstMove)
{
    Impl& d = *impl_;
    d.lastError.clear();
    if (!d.owner) return d.fail("opened to read only"), std::nullopt;
    if (firstMove.kind != Step::Kind::Move) return d.fail("a game begins with a move"), std::nullopt;
    std::int64_t id = 0;
    // The game and its first step are written together, so no game is left in the file without the
    // move that began it.
    const bool written = d.transaction([&] {
        Use u(d.st->insertGame);
        u->bind(1, deal.dealText).bind(2, deal.number).bind(3, verdictCode(deal.verdict));
        if (deal.difficulty) u->bind(4, difficultyCode(*deal.difficulty));
        // Parameter 8 fills both moves and reach, so a new game has one move and nothing to redo.
        // The 1 for parameter 13 counts the first step, and addStep numbers the next from it.
        u->bind(5, started).bindNull(6).bind(7, resultCode(Result::InPlay)).bind(8, 1).bind(9, 0).bind(10, 0);
        u->bind(11, firstMove.mover == Mover::Demo).bind(12, firstMove.mover == Mover::AutoFinish).bind(13, 1);
        u->bind(14, d.token());
        if (u->step() != SQLITE_DONE) return d.failSql();
        // Taken before the step goes in, since another insert can replace the connection's last
        // row id.
        id = sqlite3_last_insert_rowid(d.db);
        return d.insertStep(id, 1, firstMove);
    });
    if (!written) return std::nullopt;
    return id;
}

bool GameRecord::addStep(std::int64_t game, const Step& step)
{
    Impl& d = *impl_;
    d.lastError.clear();
    if (!d.owner) return d.fail("opened to read only");
    return d.transaction([&] {
        std::int64_t seq = 0;
        {
            // Updating the game comes first, because it both tests whether the step is allowed and
            // gives its number. If the insert fails afterwards, the rollback takes the counts back
            // too.
            Statement& update = step.kind == Step::Kind::Move   ? d.st->moveStep
                                : step.kind == Step::Kind::Undo ? d.st->undoStep
                                                                : d.st->redoStep;
            Use u(update);
            u->bind(1, game).bind(2, d.token());
            if (step.kind == Step::Kind::Move)
                u->bind(3, step.mover == Mover::Demo).bind(4, step.mover == Mover::AutoFinish);
            const int rc = u->step();
            // No row returned means that WHERE matched no game and nothing was changed. The update
            // cannot tell which condition failed, so the words name each one that may have.
            if (rc == SQLITE_DONE) {
                return d.fail(step.kind == Step::Kind::Move ? "the game is not in play here"
                              : step.kind == Step::Kind::Undo
                                  ? "the game is not in play here, or has no move to undo"
                                  : "the game is not in play here, or has no undone move to redo");
            }
            if (rc != SQLITE_ROW) return d.failSql();
            // The count after the update is the number of this step: startGame counted 1, so the
            // next step gets 2. Undos and redos are numbered as well, which keeps the whole course
            // of the game in order.
            seq = u->integer(0);
            if (u->step() != SQLITE_DONE) return d.failSql();
        }
        return d.insertStep(game, seq, step);
    });
}

bool GameRecord::addHint(std::int64_t game)
{
    Impl& d = *impl_;
    d.lastError.clear();
    if (!d.owner) return d.fail("opened to read only");
    Use u(d.st->hint);
    u->bind(1, game).bind(2, d.token());
    if (u->step() != SQLITE_DONE) return d.failSql();
    // An update that matches no row also ends with SQLITE_DONE; only the number of changed rows
    // shows that the hint was counted.
    return sqlite3_changes(d.db) == 1 || d.fail("the game is not in play here");
}

bool GameRecord::finish(std::int64_t game, Result result, UtcSeconds ended)
{
    Impl& d = *impl_;
    d.lastError.clear();
    if (!d.owner) return d.fail("opened to read only");
    // The update takes the owner away, so this result would leave a game in play that belongs to
    // nobody.
    if (result == Result::InPlay) return d.fail("a game is finished with another result than in play");
    {
        Use u(d.st->finish);
        u->bind(1, game).bind(2, d.token()).bind(3, resultCode(result)).bind(4, ended);
        if (u->step() != SQLITE_DONE) return d.failSql();
        if (sqlite3_changes(d.db) != 1) return d.fail("the game is not in play here");
    }
    // The game is already committed at this point, so it counts as finished whether or not the
    // fold gets anywhere.
    d.foldLog(kFoldAtGameEnd);
    return true;
}

bool GameRecord::resumeGame(std::int64_t game)
{
    Impl& d = *impl_;
    d.lastError.clear();
    if (!d.owner) return d.fail("opened to read only");
    // The look at the owner and the change of owner share one transaction, so two copies cannot
    // both find the game free and take it.
    return d.transaction([&] {
        std::string owner;
        {
            Use u(d.st->ownerOf);
            u->bind(1, game);
            const int rc = u->step();
            if (rc == SQLITE_DONE) return d.fail("no such game");
            if (rc != SQLITE_ROW) return d.failSql();
            const auto result = resultOfCode(u->text(0));
            owner = u->text(1);
            // Three cases pass or stop here: a game in play passes only when its owner is gone, an
            // unfinished one passes as it is, and any other result is final.
            if (result == Result::InPlay && !d.ownerGone(owner))
                return d.fail("the game is in play in a running copy of the game");
            if (result != Result::InPlay && result != Result::Unfinished) return d.fail("the game is over");
        }
        Use u(d.st->resume);
        // For a game in play the update matches only while the owner is still the one just judged.
        // Counts and steps are left alone, so the next step goes on with the following number.
        u->bind(1, game).bind(2, d.token()).bind(3, owner);
        if (u->step() != SQLITE_DONE) return d.failSql();
        return sqlite3_changes(d.db) == 1 || d.fail("the game changed hands");
    });
}

std::optional<std::vector<std::int64_t>> GameRecord::addPlayedGames(const std::vector<KeptGame>& games)
{
    Impl& d = *impl_;
    d.lastError.clear();
    if (!d.owner) return d.fail("opened to read only"), std::nullopt;
    std::vector<std::int64_t> ids;
    ids.reserve(games.size());
    // All the games or none: one that is in play or cannot be written rolls back those before it,
    // and the ids gathered so far are dropped.
    const bool written = d.transaction([&] {
        for (const KeptGame& game : games) {
            const GameSummary& g = game.summary;
            if (g.result == Result::InPlay) return d.fail("a game in play has an owner");
            Use u(d.st->insertGame);
            u->bind(1, g.deal.dealText).bind(2, g.deal.number).bind(3, verdictCode(g.deal.verdict));
            if (g.deal.difficulty) u->bind(4, difficultyCode(*g.deal.difficulty));
            u->bind(5, g.started).bind(6, g.ended).bind(7, resultCode(g.result)).bind(8, g.moves);
            u->bind(9, g.undos).bind(10, g.hints).bind(11, g.demoPlayed).bind(12, g.autoFinishPlayed);
            // The step count has to equal the rows written: with five steps, numbered 1 to 5, a
            // resumed game goes on with 6. Parameter 14, the owner, stays null because nobody is
            // playing these games.
            u->bind(13, static_cast<std::int64_t>(game.steps.size())).bindNull(14);
            if (u->step() != SQLITE_DONE) return d.failSql();
            ids.push_back(sqlite3_last_insert_rowid(d.db));
            if (!d.insertSteps(ids.back(), game.steps, 1)) return false;
        }
        return true;
    });
    if (!written) return std::nullopt;
    return ids;
}

std::vector<GameSummary> GameRecord::games() const
{
    impl_->lastError.clear();
    Use u(impl_->st->allGames);
    return impl_->readGames(*u.operator->());
}

std::vector<GameSummary> GameRecord::recentGames(int count) const
{
    impl_->lastError.clear();
    Use u(impl_->st->recentGames);
    // The newest game comes first. SQLite takes a negative limit as no limit, so a negative count
    // gives every game.
    u->bind(1, count);
    return impl_->readGames(*u.operator->());
}

std::optional<std::vector<Step>> GameRecord::stepsOf(std::int64_t game) const
{
    impl_->lastError.clear();
    {
        // Tells an unknown game, which is a failure, from a known one whose list of steps is read
        // below.
        Use u(impl_->st->gameById);
        u->bind(1, game);
        const int rc = u->step();
        if (rc == SQLITE_DONE) return impl_->fail("no such game"), std::nullopt;
        if (rc != SQLITE_ROW) return impl_->failSql(), std::nullopt;
    }
    return impl_->readSteps(game);
}

std::optional<KeptGame> GameRecord::keptGame() const
{
    Impl& d = *impl_;
    d.lastError.clear();
    std::optional<std::int64_t> chosen;
    {
        Use u(d.st->keptCandidates);
        int rc;
        // Goes from the newest game back and stops at the first that can be continued: an
        // unfinished one, or one in play whose owner is gone. A newer game in a running copy is
        // passed over, not waited for.
        while ((rc = u->step()) == SQLITE_ROW) {
            if (u->text(1) == resultCode(Result::Unfinished) || d.ownerGone(u->text(2))) {
                chosen = u->integer(0);
                break;
            }
        }
        // Leaving the loop by break keeps rc at SQLITE_ROW, so that value is a success here. No
        // candidate at all gives nothing, with lastError empty.
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) return d.failSql(), std::nullopt;
    }
    if (!chosen) return std::nullopt;
    KeptGame kept;
    {
        Use u(d.st->gameById);
        u->bind(1, *chosen);
        std::vector<GameSummary> found = d.readGames(*u.operator->());
        // No transaction spans the two reads, so another copy may have removed the game in
        // between. Then nothing is returned and lastError stays empty, while a failed read has
        // left its words.
        if (found.size() != 1) return std::nullopt;
        kept.summary = std::move(found.front());
    }
    std::optional<std::vector<Step>> steps = d.readSteps(*chosen);
    if (!steps) return std::nullopt;
    kept.steps = std::move(*steps);
    return kept;
}

// Works in an order that keeps the games at every point: copy the record, bring the copy to the
// disk, and only then delete. A failure before or during the deletion removes the copy and leaves
// the record as it was.
bool GameRecord::reset(UtcSeconds now)
{
    Impl& d = *impl_;
    d.lastError.clear();
    if (!d.owner) return d.fail("opened to read only");
    const std::time_t t = static_cast<std::time_t>(now);
    std::tm utc{};
    char stamp[32] = "";
    if (::gmtime_r(&t, &utc) == nullptr || std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc) == 0)
        return d.fail("no time for the copy's name");
    fs::path copy;
    // The first try uses the UTC stamp alone, the later ones add -2 to -100, so resets within one
    // second get names of their own.
    for (int n = 1; n <= 100 && copy.empty(); ++n) {
        fs::path name = d.file;
        name += std::string(".old-") + stamp + (n > 1 ? "-" + std::to_string(n) : "");
        struct stat st {};
        // lstat sees a link even when its target is missing, so such a name counts as taken. Only
        // ENOENT proves a name free; any other error moves on to the next.
        if (::lstat(name.c_str(), &st) != 0 && errno == ENOENT) copy = name;
    }
    if (copy.empty()) return d.fail("no free name for the copy");

    // VACUUM INTO writes one consistent snapshot, whatever the log holds
    // and whoever writes meanwhile; it never writes over a file.
    {
        // SQLite refuses VACUUM inside a transaction, so the copy is made on its own, before the
        // one that deletes.
        Statement vacuum;
        if (vacuum.prepare(d.db, "VACUUM INTO ?1") != SQLITE_OK) return d.failSql();
        vacuum.bind(1, copy.string());
        if (vacuum.step() != SQLITE_DONE) {
            std::string words = wordsOf(d.db);
            ::unlink(copy.c_str());
            return d.fail(std::move(words));
        }
    }
    // On the disk before anything is emptied.
    const int fd = ::open(copy.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    // Narrows the copy to its user before it is synced. The chain stops at the first call that
    // fails, so errno still belongs to that call.
    const bool synced = fd >= 0 && ::fchmod(fd, 0600) == 0 && ::fsync(fd) == 0;
    // Kept now, because close and unlink may set errno anew.
    const int error = errno;
    if (fd >= 0) ::close(fd);
    if (!synced) {
        ::unlink(copy.c_str());
        return d.fail(copy.string() + ": " + systemWords(error));
    }
    // Syncing the folder brings the new name to the disk, as the file's own sync covers only its
    // contents. It is an extra: a failure here does not stop the reset.
    if (const int dir = ::open(copy.parent_path().empty() ? "." : copy.parent_path().c_str(),
                               O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }

    const bool emptied = d.transaction([&] {
        // Collects the games of running copies, this one included, as a JSON list such as [3,8].
        // One parameter then serves any number of ids, and the empty list [] lets both statements
        // delete everything.
        std::string keep = "[";
        {
            Use u(d.st->liveGames);
            int rc;
            while ((rc = u->step()) == SQLITE_ROW) {
                if (d.ownerGone(u->text(1))) continue;
                if (keep.size() > 1) keep += ",";
                keep += std::to_string(u->integer(0));
            }
            if (rc != SQLITE_DONE) return d.failSql();
        }
        keep += "]";
        // Steps go before games, so no step is left pointing at a game already deleted. Both
        // statements get the same list, which keeps the remaining games complete.
        for (Statement* s : {&d.st->deleteSteps, &d.st->deleteGames}) {
            Use u(*s);
            u->bind(1, keep);
            if (u->step() != SQLITE_DONE) return d.failSql();
        }
        return true;
    });
    // Nothing was deleted, so the copy would only repeat what the record still holds.
    if (!emptied) {
        ::unlink(copy.c_str());
        return false;
    }
    d.lastResetCopy = copy;
    return true;
}

std::optional<fs::path> recordFile(const std::optional<fs::path>& dataDir, const char* xdgDataHome, const char* home)
{
    // A folder given by the caller wins and is used as it stands, relative or not.
    if (dataDir) return *dataDir / kRecordFileName;
    // The XDG rules pass over a relative XDG_DATA_HOME.
    if (xdgDataHome != nullptr && xdgDataHome[0] == '/') return fs::path(xdgDataHome) / "ravo" / kRecordFileName;
    // HOME has to be absolute as well; without a usable folder there is no file name, and the
    // caller has to do without a record.
    if (home != nullptr && home[0] == '/') return fs::path(home) / ".local/share/ravo" / kRecordFileName;
    return std::nullopt;
}

}  // namespace ravo::record
