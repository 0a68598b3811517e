/*
 * Turns clicks, undos, hints and endings into jobs that one writing thread runs against the record
 * in the order posted. The window's thread numbers its games itself, since the record's own id
 * exists only once the first job has run; later jobs look that id up in `gameIds_`. Two mutexes
 * split the work: `queueMutex_` guards the queue and the failure, `recordMutex_` the record.
 * Failures travel back through `failure_` and are said when the window next posts or reads.
 */
#include "ui/stats/game_recorder.h"

#include <chrono>
#include <utility>

#include "ui/toolkit/texts.h"

namespace ravo {

namespace {

record::UtcSeconds systemNow()
{
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::string openErrorWords(record::OpenError error)
{
    switch (error) {
    case record::OpenError::CannotCreate: return "cannot create";
    case record::OpenError::NotADatabase: return "not a database";
    case record::OpenError::TooNew: return "written by a later version";
    case record::OpenError::Busy: return "busy";
    case record::OpenError::None: break;
    }
    return {};
}

}  // namespace

GameRecorder::GameRecorder(const std::optional<std::filesystem::path>& file, Clock clock)
    : clock_(clock ? std::move(clock) : Clock(systemNow))
{
    if (!file) return;
    file_ = *file;
    record::GameRecord::Opened opened = record::GameRecord::open(*file);
    record_ = std::move(opened.record);
    if (!record_) {
        // Nobody listens yet during construction, so failed() keeps the words until reportTo().
        failed(opened.detail.empty() ? openErrorWords(opened.error) : opened.detail);
        return;
    }
    // Started only with an open record, so a job can count on `record_`; otherwise the destructor
    // has nothing to join.
    writer_ = std::thread([this] { writeInTurn(); });
}

GameRecorder::~GameRecorder()
{
    if (!writer_.joinable()) return;
    {
        const std::lock_guard lock(queueMutex_);
        // Set under the lock, or the writing thread could test the condition, miss the notice and
        // sleep on while join() waits.
        stopping_ = true;
    }
    queueChanged_.notify_all();
    writer_.join();
}

record::UtcSeconds GameRecorder::now() const { return clock_(); }

void GameRecorder::post(Job job)
{
    {
        const std::lock_guard lock(queueMutex_);
        queue_.push_back(std::move(job));
    }
    // Both the writing thread and waitUntilWritten() wait on this one condition, hence
    // notify_all().
    queueChanged_.notify_all();
    sayFailure();
}

void GameRecorder::writeInTurn()
{
    std::unique_lock lock(queueMutex_);
    for (;;) {
        queueChanged_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // Everything asked before the end is written all the same.
        if (queue_.empty()) return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        // The job has left the queue but is not written yet; without this flag waitUntilWritten()
        // would take the empty queue for finished work.
        busy_ = true;
        // Unlocked while the job runs, so that post() need not wait for the file and
        // Writes::fail() can take the same mutex without a deadlock.
        lock.unlock();
        {
            const std::lock_guard recordLock(recordMutex_);
            job(*record_);
        }
        lock.lock();
        busy_ = false;
        queueChanged_.notify_all();
    }
}

void GameRecorder::waitUntilWritten()
{
    std::unique_lock lock(queueMutex_);
    queueChanged_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

GameRecorder::Reading GameRecorder::reading()
{
    if (!record_) return {};
    // Waiting comes before locking: a caller holding `recordMutex_` here would block the very job
    // it waits for. For the same reason a Reading must be let go before reading() is called again
    // on that thread.
    waitUntilWritten();
    sayFailure();
    return {std::unique_lock(recordMutex_), record_.get()};
}

void GameRecorder::sayFailure()
{
    std::optional<std::string> found;
    {
        const std::lock_guard lock(queueMutex_);
        // Taken out under the lock but said after it, so the window's callback never runs with the
        // queue held.
        found = std::exchange(failure_, std::nullopt);
    }
    if (found) failed(*found);
}

void GameRecorder::reportTo(std::function<void(const QString&)> say, std::function<Language()> language)
{
    say_ = std::move(say);
    language_ = std::move(language);
    if (unsaid_) failed(*std::exchange(unsaid_, std::nullopt));
}

void GameRecorder::failed(const std::string& detail)
{
    if (problemSaid_) return;
    if (!say_) {
        if (!unsaid_) unsaid_ = detail;
        return;
    }
    // Set before the callback, so a failure found while the message is up does not bring a second
    // one.
    problemSaid_ = true;
    say_(uiText(TextId::RecordCannotUse, language_(), {file_.string(), detail}));
}

void GameRecorder::dealt()
{
    // No end is written here: a game under way must go through left() first. `resumed_` is left
    // alone because continuing() needs it after this call.
    game_.reset();
    dealDone_ = false;
    selecting_.reset();
}

record::Step GameRecorder::step(record::Step::Kind kind) const
{
    record::Step taken;
    taken.kind = kind;
    taken.mover = mover();
    // Mover and time are those of the call, not of the later writing.
    taken.at = now();
    return taken;
}

// The jobs below run on the writing thread. A game whose start or step
// failed takes no more steps: what is kept must replay.
namespace {

// Refers to the recorder's own members; the destructor joins the thread before they go, so queued
// copies stay valid.
struct Writes {
    std::map<int, std::int64_t>& ids;
    std::mutex& queueMutex;
    std::optional<std::string>& failure;

    void fail(int game, record::GameRecord& record)
    {
        // With the id gone, later jobs of this game find nothing and do nothing.
        ids.erase(game);
        const std::lock_guard lock(queueMutex);
        if (!failure) failure = record.lastError().empty() ? std::string("?") : record.lastError();
    }
};

}  // namespace

void GameRecorder::clicked(const Hit& hit, const TableModel& before, const TableModel& after, const Outcome& outcome,
                           const std::function<record::DealFacts()>& facts)
{
    // Read before the update below. Clicking A selects it and stores A; clicking B then moves,
    // clears the selection and yields first = A, second = B. A move made by one click has no
    // stored first and uses that click twice.
    const std::optional<Hit> first = selecting_;
    // The click that made the selection is the move's first; a click that
    // kept it (a wrong step) changes nothing of it.
    if (after.selState != kCardSelected)
        selecting_.reset();
    else if (before.selState != kCardSelected || before.selected() != after.selected() || !selecting_)
        selecting_ = hit;
    if (!outcome.moved || !record_ || dealDone_) return;

    record::Step move = step(record::Step::Kind::Move);
    move.first = first.value_or(hit);
    move.second = hit;
    Writes writes{gameIds_, queueMutex_, failure_};
    if (!game_) {
        game_ = nextGame_++;
        // facts() is called here, on the window's thread, and its result travels with the job.
        // startGame() takes the first move too, so no addStep() follows for it.
        post([writes, game = *game_, deal = facts(), move](record::GameRecord& record) mutable {
            if (const std::optional<std::int64_t> id = record.startGame(deal, move.at, move)) writes.ids[game] = *id;
            else writes.fail(game, record);
        });
    } else {
        post([writes, game = *game_, move](record::GameRecord& record) mutable {
            const auto id = writes.ids.find(game);
            if (id != writes.ids.end() && !record.addStep(id->second, move)) writes.fail(game, record);
        });
    }
    if (outcome.won) {
        end(mover() == record::Mover::Player ? record::Result::Won : record::Result::WonByDemo);
        // end() has cleared `game_`, so without this flag another move on the won table would
        // start a new game.
        dealDone_ = true;
    }
}

void GameRecorder::stepTaken(Step kind, std::size_t moves)
{
    selecting_.reset();
    if (!game_ || !record_) return;
    const record::Step taken = step(kind == Step::Undo ? record::Step::Kind::Undo : record::Step::Kind::Redo);
    Writes writes{gameIds_, queueMutex_, failure_};
    post([writes, game = *game_, taken, moves](record::GameRecord& record) mutable {
        // An undo of several moves is that many steps back, each replayed alone.
        for (std::size_t k = 0; k < moves; ++k) {
            // Looked up again each round, because fail() erases the entry.
            const auto id = writes.ids.find(game);
            if (id == writes.ids.end()) return;
            if (!record.addStep(id->second, taken)) writes.fail(game, record);
        }
    });
}

void GameRecorder::hintAsked()
{
    selecting_.reset();
    if (!game_ || !record_) return;
    Writes writes{gameIds_, queueMutex_, failure_};
    post([writes, game = *game_](record::GameRecord& record) mutable {
        const auto id = writes.ids.find(game);
        if (id != writes.ids.end() && !record.addHint(id->second)) writes.fail(game, record);
    });
}

void GameRecorder::end(record::Result result)
{
    if (!game_ || !record_) return;
    // Clearing the number first makes a second end() for the same game do nothing.
    const int game = *std::exchange(game_, std::nullopt);
    Writes writes{gameIds_, queueMutex_, failure_};
    post([writes, game, result, at = now()](record::GameRecord& record) mutable {
        const auto id = writes.ids.find(game);
        if (id == writes.ids.end()) return;
        if (!record.finish(id->second, result, at)) writes.fail(game, record);
        writes.ids.erase(game);
    });
}

void GameRecorder::left(record::Result givenUp) { end(givenUp); }

void GameRecorder::quitting() { end(record::Result::Unfinished); }

bool GameRecorder::resume(std::int64_t id)
{
    Reading read = reading();
    if (!read.record || !read.record->resumeGame(id)) return false;
    resumed_ = nextGame_++;
    // The map is otherwise the writing thread's; `read` still holds `recordMutex_`, so no job runs
    // meanwhile.
    gameIds_[*resumed_] = id;
    return true;
}

void GameRecorder::continuing()
{
    dealt();
    game_ = std::exchange(resumed_, std::nullopt);
}

}  // namespace ravo
