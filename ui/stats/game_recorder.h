#pragma once

#include <QString>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "play/outcome.h"
#include "record/game_record.h"
#include "table/language.h"
#include "table/table_model.h"
#include "targets/hits.h"
#include "texts/access_words.h"

namespace ravo {

// The main window's side of the record of play: a game begins with its
// first move (a deal looked at and replaced is none), each move is kept as
// the two clicks that made it, and the game's end as the window saw it. A
// record that cannot be opened, or fails later, is said once and play goes
// on without it.
//
// The window never waits for the file: what is to be written goes, in
// order, to a thread of its own (a write-ahead log's checkpoint takes
// milliseconds). Reading waits until everything asked is written.
class GameRecorder {
public:
    using Clock = std::function<record::UtcSeconds()>;
    // No file: nothing is recorded and nothing said.
    explicit GameRecorder(const std::optional<std::filesystem::path>& file, Clock clock = {});
    // Writes whatever is still waiting.
    ~GameRecorder();

    // Where a problem is said; one found before is said now.
    void reportTo(std::function<void(const QString&)> say, std::function<Language()> language);

    // A new table is dealt or laid out: no game until its first move.
    void dealt();
    // Every click that reached the rules, with the table before and after
    // it. `facts` is asked only at a game's first move.
    void clicked(const Hit& hit, const TableModel& before, const TableModel& after, const Outcome& outcome,
                 const std::function<record::DealFacts()>& facts);
    void stepTaken(Step step, std::size_t moves);
    void hintAsked();
    // The deal is left for another with a game under way: given up.
    void left(record::Result givenUp);
    // The program ends with a game under way.
    void quitting();
    // The kept game becomes this window's again; false when another
    // running copy of the game took it first.
    bool resume(std::int64_t game);
    // The game resumed is on the table: its later steps go to its row.
    void continuing();

    bool gameUnderWay() const { return game_.has_value(); }
    bool recording() const { return record_ != nullptr; }
    record::UtcSeconds now() const;

    // The record to read (or reset), everything asked written first; the
    // writing thread waits while it is held. Its record is null when there
    // is none.
    struct Reading {
        std::unique_lock<std::mutex> lock;
        record::GameRecord* record = nullptr;
    };
    Reading reading();

    // Who makes the moves now: the player, unless whoever plays for them
    // (the demo, sending home, finishing by itself) says otherwise.
    record::Mover mover() const { return moverNow_ ? moverNow_() : record::Mover::Player; }
    void askMoverOf(std::function<record::Mover()> moverNow) { moverNow_ = std::move(moverNow); }

private:
    using Job = std::function<void(record::GameRecord&)>;
    // What the writing thread does, in the order asked.
    void post(Job job);
    void writeInTurn();
    void waitUntilWritten();
    // A failure the writing thread found, said on the window's thread.
    void sayFailure();
    void failed(const std::string& detail);
    void end(record::Result result);
    record::Step step(record::Step::Kind kind) const;

    std::unique_ptr<record::GameRecord> record_;
    std::filesystem::path file_;
    std::function<record::Mover()> moverNow_;
    Clock clock_;

    // The window's thread only.
    std::optional<int> game_;       // the game under way, by this window's number
    int nextGame_ = 0;
    std::optional<int> resumed_;    // resumed, not yet on the table
    bool dealDone_ = false;         // won: nothing more of this deal is a game
    std::optional<Hit> selecting_;  // the click that selected the card waiting to move
    std::optional<std::string> unsaid_;
    bool problemSaid_ = false;
    std::function<void(const QString&)> say_;
    std::function<Language()> language_;

    // Shared with the writing thread.
    std::mutex recordMutex_;  // held by whoever uses record_
    std::mutex queueMutex_;
    std::condition_variable queueChanged_;
    std::deque<Job> queue_;
    bool busy_ = false;       // a job taken from the queue is being written
    bool stopping_ = false;
    std::optional<std::string> failure_;     // found by the writing thread, not yet said
    std::map<int, std::int64_t> gameIds_;  // the writing thread's: this window's number to the record's id
    std::thread writer_;  // last: started when the rest is ready
};

}  // namespace ravo
