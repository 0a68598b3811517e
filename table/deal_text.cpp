#include "table/deal_text.h"

#include <bitset>
#include <vector>

namespace ravo {

std::string formatDealText(const CardGrid<std::int16_t>& deck)
{
    std::string text;
    forEachDealtCard([&](CardId card) {
        if (!text.empty()) text += ',';
        text += ' ';
        text += std::to_string(deck[card]);
    });
    return text;
}

namespace {
std::vector<std::string> splitAtCommas(const std::string& text)
{
    std::vector<std::string> pieces(1);
    for (char ch : text) {
        if (ch == ',')
            pieces.emplace_back();
        else
            pieces.back().push_back(ch);
    }
    return pieces;
}

// A piece is blanks, digits, blanks; -1 when it is not.
int pieceValue(const std::string& piece)
{
    std::size_t i = 0;
    while (i < piece.size() && piece[i] == ' ') ++i;
    const std::size_t digitsStart = i;
    int value = 0;
    while (i < piece.size() && piece[i] >= '0' && piece[i] <= '9') {
        if (value < 1000) value = value * 10 + (piece[i] - '0');
        ++i;
    }
    if (i == digitsStart) return -1;
    while (i < piece.size() && (piece[i] == ' ' || piece[i] == '\r')) ++i;
    return i == piece.size() ? value : -1;
}
}  // namespace

ParsedDeal parseDealText(const std::string& text)
{
    ParsedDeal parsed;
    const std::vector<std::string> pieces = splitAtCommas(text);
    if (pieces.size() != kDealtCardCount) {
        parsed.error = DealTextError::WrongCount;
        return parsed;
    }
    std::bitset<kDealtCardCount + 1> taken;
    for (int k = 1; k <= kDealtCardCount; ++k) {
        const int value = pieceValue(pieces[static_cast<std::size_t>(k - 1)]);
        DealTextError error = DealTextError::None;
        if (value < 0)
            error = DealTextError::NotANumber;
        else if (value < 1 || value > kDealtCardCount)
            error = DealTextError::OutOfRange;
        else if (taken[static_cast<std::size_t>(value)])
            error = DealTextError::Repeated;
        if (error != DealTextError::None) {
            parsed.error = error;
            parsed.deck = {};
            return parsed;
        }
        taken[static_cast<std::size_t>(value)] = true;
        parsed.deck[cardAtDealIndex(k)] = static_cast<std::int16_t>(value);
    }
    return parsed;
}

}  // namespace ravo
