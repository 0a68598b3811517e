/*
 * Joins the suit and rank numbers into a name: (4,13) gives Im4_13.
 */
#include "table/card.h"

namespace ravo {

std::string cardName(CardId card)
{
    return "Im" + std::to_string(card.row) + "_" + std::to_string(card.col);
}

}  // namespace ravo
