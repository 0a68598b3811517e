/*
 * Writes a deck as comma-joined slot numbers and reads such text back. parseDealText counts the
 * pieces first, then takes them one by one: pieceValue gives the number, and givenBy shows whether
 * an earlier card has that slot. The first piece that fails ends the parse with an all-zero deck.
 */
#include "table/deal_text.h"

#include <array>
#include <string_view>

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
// A piece is blanks, digits, then blanks or a CR; -1 when it is not. Large
// values stop growing, so that any run of digits stays out of range.
int pieceValue(std::string_view piece)
{
    std::size_t i = 0;
    while (i < piece.size() && piece[i] == ' ') ++i;
    const std::size_t digitsStart = i;
    int value = 0;
    while (i < piece.size() && piece[i] >= '0' && piece[i] <= '9') {
        // The value never passes 9999: 12345 stops at 1234, still far above 48, and a long run of
        // digits cannot overflow.
        if (value < 1000) value = value * 10 + (piece[i] - '0');
        ++i;
    }
    if (i == digitsStart) return -1;
    while (i < piece.size() && (piece[i] == ' ' || piece[i] == '\r')) ++i;
    return i == piece.size() ? value : -1;
}

std::string_view withoutBlanks(std::string_view piece)
{
    const std::size_t first = piece.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return piece.substr(first, piece.find_last_not_of(' ') - first + 1);
}
}  // namespace

ParsedDeal parseDealText(const std::string& text)
{
    ParsedDeal parsed;
    // Pieces are commas plus one, so an empty text counts as one piece and is refused as a wrong
    // count.
    parsed.numbers = 1;
    for (char ch : text) parsed.numbers += ch == ',' ? 1 : 0;
    if (parsed.numbers != kDealtCardCount) {
        parsed.error = DealTextError::WrongCount;
        return parsed;
    }
    // Slot numbers index it directly; 0 means free, which works because pieces count from 1.
    std::array<int, kDealtCardCount + 1> givenBy{};  // slot -> piece that gave it
    std::size_t start = 0;
    for (int k = 1; k <= kDealtCardCount; ++k) {
        const std::size_t comma = text.find(',', start);
        const std::string_view piece =
            std::string_view(text).substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // After the last piece comma is npos and this wraps to 0, but the loop ends there and
        // start is not read again.
        start = comma + 1;
        const int value = pieceValue(piece);
        DealTextError error = DealTextError::None;
        if (value < 0)
            error = DealTextError::NotANumber;
        else if (value < 1 || value > kDealtCardCount)
            error = DealTextError::OutOfRange;
        else if (givenBy[static_cast<std::size_t>(value)] != 0)
            error = DealTextError::Repeated;
        if (error != DealTextError::None) {
            parsed.error = error;
            parsed.position = k;
            parsed.piece = std::string(withoutBlanks(piece));
            if (error == DealTextError::Repeated) parsed.firstPosition = givenBy[static_cast<std::size_t>(value)];
            parsed.deck = {};
            return parsed;
        }
        givenBy[static_cast<std::size_t>(value)] = k;
        // Piece 13 belongs to card (2,2), since 12 pieces fill each row.
        parsed.deck[cardAtDealIndex(k)] = static_cast<std::int16_t>(value);
    }
    return parsed;
}

}  // namespace ravo
