#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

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
class GameRecorder {
public:
    using Clock = std::function<record::UtcSeconds()>;
    // No file: nothing is recorded and nothing said.
    explicit GameRecorder(const std::optional<std::filesystem::path>& file, Clock clock = {});
    ~GameRecorder();

    // Where a problem is said; one found before is said now.
    void reportTo(std::function<void(const QString&)> say, std::function<Language()> language);

    // A new table is dealt or laid out: no game until its first move.
    void dealt();
    // Every click that reached the rules, with the table after it. `facts`
    // is asked only at a game's first move, before the move is in the history.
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
    // The kept game is on the table again; its later steps go to its row.
    void continuing(std::int64_t game);

    bool gameUnderWay() const { return game_.has_value(); }
    std::optional<std::int64_t> game() const { return game_; }
    // None when there is no record to read.
    record::GameRecord* record() const { return record_.get(); }
    record::UtcSeconds now() const;

    // Who makes the moves now. The one place to ask: everything the window
    // plays is the player's until the demo says otherwise.
    record::Mover mover() const { return record::Mover::Player; }

private:
    record::Step move(const Hit& first, const Hit& second) const;
    void failed(const std::string& detail);
    void end(record::Result result);

    std::unique_ptr<record::GameRecord> record_;
    std::filesystem::path file_;
    Clock clock_;
    std::optional<std::int64_t> game_;  // the game under way
    bool dealDone_ = false;             // won, or its record failed: nothing more of this deal
    std::optional<Hit> selecting_;      // the click that selected the card waiting to move
    std::optional<std::string> unsaid_;  // the system's words, until said
    bool problemSaid_ = false;
    std::function<void(const QString&)> say_;
    std::function<Language()> language_;
};

}  // namespace ravo
