/*
 * Ties symbol names to factory functions. Each call of a factory returns a new object, so clips
 * made from the same symbol share no state; the Belote points badge is drawn by CardPartArt.
 */
#include "graphics/cards/CardLibrary.h"

#include "graphics/cards/Card.h"
#include "graphics/cards/CardPartArt.h"
#include "graphics/cards/CardPoker.h"
#include "graphics/cards/Piece.h"
#include "platform/display/ClipLibrary.h"

namespace zt {

void CardLibrary::registerAll() {
    pf::ClipLibrary::registerSymbol("Card", [] { return std::make_shared<Card>(); });
    pf::ClipLibrary::registerSymbol("CardPoker", [] { return std::make_shared<CardPoker>(); });
    pf::ClipLibrary::registerSymbol("Piece", [] { return std::make_shared<Piece>(); });
    pf::ClipLibrary::registerSymbol("BeloteCardPts", [] { return CardPartArt::belotePts(); });
}

}  // namespace zt
