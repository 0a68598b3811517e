/*
 * Takes saved deal lines apart by counting commas and explains why a deal text was refused.
 * dealPartOf and savedName cut at the same comma, and findSavedDeal joins them to look a deal up
 * by name. describeDealProblem gets the kind of error from parseDealText and then splits the text
 * itself to find the piece at fault.
 */
#include "solver/deal_input.h"

#include <set>

namespace ravo::solver {

namespace {
constexpr int kDealCommas = kDealtCardCount;  // the 48th comma ends the deal part

// Offset of the n-th comma (1-based), or npos.
std::size_t nthComma(const std::string& line, int n)
{
    // npos here means that no comma has been found yet, so the first search starts at 0 and later
    // ones just past the previous comma.
    std::size_t at = std::string::npos;
    for (int k = 0; k < n; ++k) {
        at = line.find(',', at == std::string::npos ? 0 : at + 1);
        if (at == std::string::npos) return at;
    }
    return at;
}

std::string trimmed(const std::string& s)
{
    const std::size_t first = s.find_first_not_of(" \r");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \r") - first + 1);
}
}  // namespace

std::string dealPartOf(const std::string& line)
{
    const std::size_t at = nthComma(line, kDealCommas);
    return at == std::string::npos ? line : line.substr(0, at);
}

std::optional<std::string> savedName(const std::string& line)
{
    const std::size_t at = nthComma(line, kDealCommas);
    if (at == std::string::npos) return std::nullopt;
    const std::size_t from = at + 2;
    // A line that stops here has an empty name, which is not the same as nullopt for a line with
    // too few commas.
    if (from >= line.size()) return std::string{};
    const std::size_t end = line.find(',', from);
    return line.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

std::optional<std::string> findSavedDeal(const std::vector<std::string>& lines, const std::string& name)
{
    for (const std::string& line : lines) {
        const std::optional<std::string> lineName = savedName(line);
        if (lineName && *lineName == name) return dealPartOf(line);
    }
    return std::nullopt;
}

DealProblem describeDealProblem(const std::string& dealText)
{
    DealProblem problem;
    problem.error = parseDealText(dealText).error;
    std::vector<std::string> pieces(1);
    for (char ch : dealText) {
        if (ch == ',')
            pieces.emplace_back();
        else
            pieces.back().push_back(ch);
    }
    // One more than the commas: an empty text counts as one piece, and "5," as two.
    problem.numbers = static_cast<int>(pieces.size());
    // A wrong count is no single piece's fault, so position stays 0.
    if (problem.error == DealTextError::None || problem.error == DealTextError::WrongCount) return problem;

    std::set<long> seen;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        const std::string piece = trimmed(pieces[k]);
        const bool digits = !piece.empty() && piece.find_first_not_of("0123456789") == std::string::npos;
        // The length limit keeps stol within range; a longer run of digits becomes -1 and so
        // counts as out of range.
        const long value = digits && piece.size() < 6 ? std::stol(piece) : -1;
        // The last case reports the second of two equal numbers: in 7, 3, 7 the insert fails at
        // the third piece, so position is 3.
        const bool offending = problem.error == DealTextError::NotANumber   ? !digits
                               : problem.error == DealTextError::OutOfRange ? digits && (value < 1 || value > 48)
                                                                            : !seen.insert(value).second;
        if (offending) {
            problem.position = static_cast<int>(k + 1);
            problem.piece = piece;
            break;
        }
    }
    return problem;
}

}  // namespace ravo::solver
