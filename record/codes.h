#pragma once

#include <optional>
#include <string_view>

#include "record/game_record.h"

namespace ravo::record {

// The words the file keeps for each value: readable with the sqlite3
// command, and free of the order of the enumerations.
std::string_view resultCode(Result result);
std::optional<Result> resultOfCode(std::string_view code);

std::string_view verdictCode(solver::Verdict verdict);
std::optional<solver::Verdict> verdictOfCode(std::string_view code);

std::string_view difficultyCode(solver::Difficulty difficulty);
std::optional<solver::Difficulty> difficultyOfCode(std::string_view code);

std::string_view stepKindCode(Step::Kind kind);
std::optional<Step::Kind> stepKindOfCode(std::string_view code);

std::string_view moverCode(Mover mover);
std::optional<Mover> moverOfCode(std::string_view code);

}  // namespace ravo::record
