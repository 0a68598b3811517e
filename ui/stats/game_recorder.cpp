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
    if (!record_) failed(opened.detail.empty() ? openErrorWords(opened.error) : opened.detail);
}

GameRecorder::~GameRecorder() = default;

record::UtcSeconds GameRecorder::now() const { return clock_(); }

void GameRecorder::reportTo(std::function<void(const QString&)> say, std::function<Language()> language)
{
    say_ = std::move(say);
    language_ = std::move(language);
    if (unsaid_) failed(*std::exchange(unsaid_, std::nullopt));
}

void GameRecorder::failed(const std::string& detail)
{
    // Whatever failed, this deal's record is no longer whole.
    game_.reset();
    dealDone_ = true;
    if (problemSaid_) return;
    if (!say_) {
        if (!unsaid_) unsaid_ = detail;
        return;
    }
    problemSaid_ = true;
    say_(uiText(TextId::RecordCannotUse, language_(), {file_.string(), detail}));
}

void GameRecorder::dealt()
{
    game_.reset();
    dealDone_ = false;
    selecting_.reset();
}

record::Step GameRecorder::move(const Hit& first, const Hit& second) const
{
    record::Step step;
    step.kind = record::Step::Kind::Move;
    step.first = first;
    step.second = second;
    step.mover = mover();
    step.at = now();
    return step;
}

void GameRecorder::clicked(const Hit& hit, const TableModel& before, const TableModel& after, const Outcome& outcome,
                           const std::function<record::DealFacts()>& facts)
{
    const std::optional<Hit> first = selecting_;
    // The click that made the selection is the move's first; a click that
    // kept it (a wrong step) changes nothing of it.
    if (after.selState != kCardSelected)
        selecting_.reset();
    else if (before.selState != kCardSelected || before.selected() != after.selected() || !selecting_)
        selecting_ = hit;
    if (!outcome.moved || !record_ || dealDone_) return;

    const record::Step step = move(first.value_or(hit), hit);
    if (!game_) {
        game_ = record_->startGame(facts(), step.at, step);
        if (!game_) return failed(record_->lastError());
    } else if (!record_->addStep(*game_, step)) {
        return failed(record_->lastError());
    }
    if (outcome.won) {
        end(mover() == record::Mover::Player ? record::Result::Won : record::Result::WonByDemo);
        dealDone_ = true;
    }
}

void GameRecorder::stepTaken(Step step, std::size_t moves)
{
    selecting_.reset();
    if (!game_ || !record_) return;
    record::Step taken;
    taken.kind = step == Step::Undo ? record::Step::Kind::Undo : record::Step::Kind::Redo;
    taken.mover = mover();
    taken.at = now();
    // An undo of several moves is that many steps back, each replayed alone.
    for (std::size_t k = 0; k < moves; ++k)
        if (!record_->addStep(*game_, taken)) return failed(record_->lastError());
}

void GameRecorder::hintAsked()
{
    selecting_.reset();
    if (game_ && record_ && !record_->addHint(*game_)) failed(record_->lastError());
}

void GameRecorder::end(record::Result result)
{
    if (!game_ || !record_) return;
    const std::int64_t game = *std::exchange(game_, std::nullopt);
    if (!record_->finish(game, result, now())) failed(record_->lastError());
}

void GameRecorder::left(record::Result givenUp) { end(givenUp); }

void GameRecorder::quitting() { end(record::Result::Unfinished); }

bool GameRecorder::resume(std::int64_t game) { return record_ && record_->resumeGame(game); }

void GameRecorder::continuing(std::int64_t game)
{
    dealt();
    game_ = game;
}

}  // namespace ravo
