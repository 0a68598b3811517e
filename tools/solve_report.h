#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "solver/search.h"
#include "tools/replay.h"

namespace ravo::tools {

struct SolveReport {
    std::string dealText;
    solver::SolveResult result;
    solver::Limits limits;
    std::vector<solver::PlayedMove> moves;
    // When won: along the line, the share of moves that keep the deal
    // winnable, none when its measure went past its budget.
    std::optional<double> aliveShare;
};

void printText(std::ostream& out, const SolveReport& report, Language language);
void printJson(std::ostream& out, const SolveReport& report);

// A JSON string literal, UTF-8 whatever the bytes (each byte that is not
// stands as U+FFFD), with every control character escaped.
std::string jsonString(const std::string& text);

// "0.76 ms", "1.2 s"; Russian writes a decimal comma and its own units.
std::string durationWords(double seconds, Language language);

}  // namespace ravo::tools
