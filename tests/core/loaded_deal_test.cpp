/*
 * Lays tables out from the text of a deal and checks that each card lands where its slot number
 * puts it. vizraskl reads the model's dealText and sets the deck and the card places from it,
 * while takeLoadedDeal is given the line a load dialog handed back and reports whether it was laid
 * out, refused or empty. Text that is no real deal must leave the table as it was. The last test
 * goes the whole way: saving, browsing, the load file and back onto the table.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "layout_fixture.h"
#include "scratch_dir.h"
#include "storage/data_files.h"
#include "storage/load_browser.h"
#include "storage/save_store.h"
#include "table/deal.h"
#include "table/design_layout.h"
#include "table/loaded_deal.h"
#include "table/slots.h"
#include "table_fixture.h"

namespace ravo {
namespace {

using testing::rotatedDeal;
using testing::rotatedDeck;
using testing::ScratchDir;
using testing::ScriptedRandom;

// The scripted slots stand in for chance, so the same list gives the same table each time.
TableModel dealtTable(std::vector<int> slots)
{
    TableModel m;
    start(m);
    ScriptedRandom random(std::move(slots));
    rasklad(m, random);
    return m;
}

// Still each slot from 1 to 48 once, but out of order: entry 0 becomes 41, entry 7 becomes 30 and
// entry 47 becomes 4. A loader that simply numbered the cards in turn would be noticed.
std::vector<int> someSlots()
{
    std::vector<int> slots(48);
    std::iota(slots.begin(), slots.end(), 1);
    std::swap(slots[0], slots[40]);
    std::swap(slots[7], slots[29]);
    std::swap(slots[47], slots[3]);
    return slots;
}

void expectEveryCardOnItsSlot(const TableModel& m, const CardGrid<std::int16_t>& deck)
{
    forEachDealtCard([&](CardId c) {
        EXPECT_EQ(m.deck[c], deck[c]) << cardName(c);
        EXPECT_EQ(m.left(c), zleft1(deck[c])) << cardName(c);
        EXPECT_EQ(m.top(c), ztop1(deck[c])) << cardName(c);
    });
    // The aces are not among the 48 dealt cards and have no slot, so their places are checked
    // apart: one column, one ace to a row.
    for (int r = 1; r <= kSuitCount; ++r) {
        EXPECT_EQ(m.left({r, 1}), geo::kAceColumnLeft);
        EXPECT_EQ(m.top({r, 1}), geo::rowTop(r));
    }
}

TEST(LoadedDeal, SavedAndLoadedAtOnceLeavesEveryCardWhereItWas)
{
    TableModel m = dealtTable(someSlots());
    const TableModel before = m;
    EXPECT_EQ(vizraskl(m), DealTextError::None);
    EXPECT_EQ(m.cardLeft, before.cardLeft);
    EXPECT_EQ(m.cardTop, before.cardTop);
    EXPECT_EQ(m.deck, before.deck);
}

TEST(LoadedDeal, AfterPlayEveryCardGoesBackToItsDealtSlotAndTheAcesStay)
{
    TableModel m = dealtTable(someSlots());
    // Taken before the deck is disturbed below. Moving a card in play changes its place on the
    // table, whereas the deck gives the slot it was dealt to.
    const CardGrid<std::int16_t> dealt = m.deck;
    m.moveCardInPlay({1, 2}, geo::kAceColumnLeft, geo::stackedTop(1));
    m.moveCardInPlay({3, 9}, 120, 360);
    m.moveCardInPlay({4, 13}, geo::kCentreCellLeft, geo::kCentreCellTop);
    // The zero has to be replaced by the slot that dealText gives, which shows that the text is
    // what counts and not the old deck.
    m.deck(2, 5) = 0;  // as if the model had been disturbed
    EXPECT_EQ(vizraskl(m), DealTextError::None);
    expectEveryCardOnItsSlot(m, dealt);
}

TEST(LoadedDeal, LoadingTheSameLayoutTwiceGivesTheSamePosition)
{
    TableModel m = dealtTable(someSlots());
    m.dealText = rotatedDeal(13);
    vizraskl(m);
    const TableModel once = m;
    vizraskl(m);
    EXPECT_EQ(m.cardLeft, once.cardLeft);
    EXPECT_EQ(m.cardTop, once.cardTop);
    expectEveryCardOnItsSlot(m, rotatedDeck(13));
}

TEST(LoadedDeal, OneDigitFirstAndTwoDigitsLastAreReadAsSuch)
{
    // Starting from card k on slot k, the swaps put a one-digit number first and a two-digit
    // number last, the two ends of the text where a reader could drop or add a character.
    CardGrid<std::int16_t> deck = rotatedDeck(0);
    std::swap(deck(1, 2), deck(1, 8));    // slots 1 and 7
    std::swap(deck(4, 13), deck(3, 8));   // slots 48 and 31
    TableModel m;
    start(m);
    m.dealText = formatDealText(deck);
    ASSERT_EQ(m.dealText.substr(0, 3), " 7,");
    ASSERT_EQ(m.dealText.substr(m.dealText.size() - 4), ", 31");
    EXPECT_EQ(vizraskl(m), DealTextError::None);
    EXPECT_EQ(m.deck(1, 2), 7);
    EXPECT_EQ(m.deck(4, 13), 31);
    expectEveryCardOnItsSlot(m, deck);
}

TEST(LoadedDeal, ALoadedDealIsInPlayAndTheSelectionStays)
{
    TableModel m;
    start(m);
    // Set to a value other than 2, so that the change made by loading can be seen.
    m.gameState = 1;
    testing::selectDirectly(m, {2, 7});
    m.dealText = rotatedDeal(3);
    EXPECT_EQ(vizraskl(m), DealTextError::None);
    EXPECT_EQ(m.gameState, 2);
    EXPECT_EQ(m.selState, 2);
    EXPECT_EQ(m.selected(), (CardId{2, 7}));
    EXPECT_TRUE(m.framed(2, 7));
    // Being selected does not hold a card back: it moves to its new slot like the others and keeps
    // its frame.
    EXPECT_EQ(m.left({2, 7}), zleft1(m.deck(2, 7)));
}

// Gives the numbers 1 to 48 in order with one piece replaced as it stands, so the caller supplies
// the leading space. withPiece(2, " 1") starts " 1, 1, 3": still 48 pieces, but slot 1 comes twice
// and slot 2 is missing.
std::string withPiece(int index, const std::string& piece)
{
    std::string text;
    for (int k = 1; k <= 48; ++k) {
        if (k > 1) text += ',';
        text += k == index ? piece : " " + std::to_string(k);
    }
    return text;
}

// The range must be checked before a number is narrowed: 65541 is 65536 + 5 and would pass for
// slot 5 in 16 bits. A minus sign counts as a character that is no digit, so " -9" is not a number
// rather than out of range, and " 9a" must not be read as 9.
TEST(LoadedDeal, ATextThatIsNotARealDealIsRefusedAndChangesNothing)
{
    const std::string real = rotatedDeal(0);
    const struct {
        const char* what;
        std::string text;
        DealTextError error;
    } cases[] = {
        {"47 numbers", real.substr(0, real.rfind(',')), DealTextError::WrongCount},
        {"49 numbers", real + ", 1", DealTextError::WrongCount},
        {"a name instead", "Ёлка", DealTextError::WrongCount},
        {"slot 0", withPiece(5, " 0"), DealTextError::OutOfRange},
        {"slot 49", withPiece(48, " 49"), DealTextError::OutOfRange},
        {"slot 65541 (5 as a 16-bit number)", withPiece(5, " 65541"), DealTextError::OutOfRange},
        {"a slot twice", withPiece(2, " 1"), DealTextError::Repeated},
        {"letters", withPiece(9, " x"), DealTextError::NotANumber},
        {"digits then letters", withPiece(9, " 9a"), DealTextError::NotANumber},
        {"negative", withPiece(9, " -9"), DealTextError::NotANumber},
        {"empty piece", withPiece(9, ""), DealTextError::NotANumber},
    };
    for (const auto& c : cases) {
        TableModel m = dealtTable(someSlots());
        m.gameState = 1;
        const TableModel before = m;
        m.dealText = c.text;
        EXPECT_EQ(vizraskl(m), c.error) << c.what;
        EXPECT_EQ(m.cardLeft, before.cardLeft) << c.what;
        EXPECT_EQ(m.cardTop, before.cardTop) << c.what;
        EXPECT_EQ(m.deck, before.deck) << c.what;
        EXPECT_EQ(m.gameState, 1) << c.what;

        // The bad text was put into the model by hand for vizraskl. The old text is put back so
        // that the next call can be seen to leave it alone when it refuses.
        m.dealText = before.dealText;
        const LoadedDeal taken = takeLoadedDeal(m, c.text);
        EXPECT_EQ(taken.result, LoadedDealResult::Refused) << c.what;
        EXPECT_EQ(taken.error, c.error) << c.what;
        EXPECT_EQ(m.dealText, before.dealText) << c.what;
        EXPECT_EQ(m.cardLeft, before.cardLeft) << c.what;
    }
}

TEST(LoadedDeal, AnEmptyLineHandedBackChangesNothing)
{
    TableModel m = dealtTable(someSlots());
    const TableModel before = m;
    // An empty line is what the browser hands back when nothing was chosen, so it is told apart
    // from a text refused for its count of numbers.
    EXPECT_EQ(takeLoadedDeal(m, "").result, LoadedDealResult::NothingChosen);
    EXPECT_EQ(m.dealText, before.dealText);
    EXPECT_EQ(m.cardLeft, before.cardLeft);
}

TEST(LoadedDeal, SavedBrowsedAndHandedBackThroughTheFilesItLaysOut)
{
    ScratchDir dir;
    DataFiles files(dir.path());
    ASSERT_TRUE(files.openAtStartup());
    TableModel m = dealtTable(someSlots());
    const CardGrid<std::int16_t> saved = m.deck;
    ASSERT_TRUE(files.reopenSaveForAppend());
    ASSERT_EQ(saveLayout(files, m.dealText, "a,b").outcome, SaveOutcome::Saved);
    const std::string savedText = m.dealText;

    // Another deal and a moved card, so that the final check cannot pass just because the table
    // still stood as it was saved.
    m.dealText = rotatedDeal(17);
    vizraskl(m);
    m.moveCardInPlay({1, 13}, 120, 360);

    // The browser works on the same directory, so the game closes its files first. The line is
    // read back only after browser.close(), which is what writes it.
    files.closeForLoad();
    LoadBrowser browser(dir.path());
    ASSERT_TRUE(browser.open());
    browser.next();
    EXPECT_EQ(browser.fields().shownName, "a");
    ASSERT_EQ(browser.load(), BrowseNotice::None);
    browser.close();

    const std::optional<std::string> handedBack = files.readLoadLine();
    ASSERT_TRUE(handedBack);
    EXPECT_EQ(takeLoadedDeal(m, *handedBack).result, LoadedDealResult::LaidOut);
    EXPECT_EQ(m.dealText, savedText);
    expectEveryCardOnItsSlot(m, saved);
}

}  // namespace
}  // namespace ravo
