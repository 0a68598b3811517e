/*
 * Handles clicks on cards as two halves of one move, with selState telling which half is due.
 * onCardClick stores the card in clickCard; the first click copies it to selCard and frames it,
 * the second takes it as the target. A target that fails a check leaves selection and frame
 * standing, so the next click can try another one. After a move the selection ends and konec looks
 * for a won game.
 */
#include "play/card_click.h"

#include "play/ace_click.h"
#include "play/checks.h"
#include "play/end_of_game.h"
#include "play/stacks.h"
#include "table/table_spot.h"

namespace ravo {

namespace {

// An empty Outcome comes back both for a selected card and for a foundation card passed over in
// silence; only selState tells the two apart.
Outcome selectCard(TableModel& m, int r, int rr)
{
    // Recorded before any check: a refused selection keeps them but selState
    // stays 1, so they select nothing.
    m.selRow = static_cast<std::int16_t>(r);
    m.selCol = static_cast<std::int16_t>(rr);
    m.selCard = m.clickCard;

    const CardId s = m.selected();
    const int left = m.left(s);
    const int top = m.top(s);
    // prov1 is asked only at a row top, so a card at a stacked top is not refused here.
    if (geo::isRowTop(top) && prov1(m) == 1) return kWrongStep;
    // Foundation cards stay where they are; so does a card on the centre-cell card.
    if (isAceColumn(left) && !isCentreCell(left, top)) return {};
    if (isCentreCell(left, top) && prov7(m) == 1) return kWrongStep;

    m.framed[s] = true;
    m.selState = kCardSelected;
    return {};
}

void moveOntoTarget(TableModel& m)
{
    m.tgtLeft = m.left(m.tgtCard);
    const Twips newTop = prov3(m);
    const CardId s = m.selected();
    if (!geo::isStackedTop(m.top(s))) {
        m.moveCardInPlay(s, m.tgtLeft, newTop);
        return;
    }
    // Front card first, base card last, so the old base ends in front.
    for (int rank : runFromFrontToBase(m, s)) m.moveCardInPlay(CardId{s.row, rank}, m.tgtLeft, newTop);
}

Outcome chooseDestination(TableModel& m, int r, int rr)
{
    m.tgtCard = m.clickCard;
    if (m.tgtCard == m.selCard) {
        m.framed[m.selCard] = false;
        m.selState = kNothingSelected;
        return {};
    }
    // A selection can be left without its frame, as after a new deal. Such a click ends the
    // selection instead of moving a card that is not marked.
    if (!m.framed[m.selCard]) {
        m.selState = kNothingSelected;
        return kWrongStep;
    }
    m.tgtRow = static_cast<std::int16_t>(r);
    m.tgtCol = static_cast<std::int16_t>(rr);
    if (prov10(m) == 1) return kWrongStep;
    if (m.selRow != m.tgtRow) return kWrongStep;
    if (prov4(m) == 1) return kWrongStep;
    if (prov2(m) == 1) return kWrongStep;
    if (prov5(m) == 1) return kWrongStep;

    moveOntoTarget(m);
    m.selState = kNothingSelected;
    return Outcome{Notice::None, true, konec(m)};
}

}  // namespace

Outcome perexod1(TableModel& m, int r, int rr)
{
    if (m.gameState == kNoDealYet) return {Notice::NewGameFirst, false, false};
    if (m.selState == kNothingSelected) return selectCard(m, r, rr);
    return chooseDestination(m, r, rr);
}

Outcome onCardClick(TableModel& m, CardId card)
{
    if (card.isAce()) {
        m.clickCol = number(Rank::Ace);
        return perexod2(m, card.row, m.clickCol);
    }
    // Set before perexod1, because both halves of a move take the card from clickCard and not from
    // r and rr.
    m.clickCard = card;
    m.clickCol = static_cast<std::int16_t>(card.col);
    return perexod1(m, card.row, m.clickCol);
}

}  // namespace ravo
