/*
 * Registers the card symbols with ClipLibrary under fixed names, each with a factory that builds a
 * new clip when it runs; three construct a class directly and BeloteCardPts comes from
 * CardPartArt.
 */
#include "graphics/CardLibrary.h"

#include "graphics/Card.h"
#include "graphics/CardPartArt.h"
#include "graphics/CardPoker.h"
#include "graphics/Piece.h"
#include "platform/display/ClipLibrary.h"

namespace zt {

void CardLibrary::registerAll() {
    pf::ClipLibrary::registerSymbol("Card", [] { return std::make_shared<Card>(); });
    pf::ClipLibrary::registerSymbol("CardPoker", [] { return std::make_shared<CardPoker>(); });
    pf::ClipLibrary::registerSymbol("Piece", [] { return std::make_shared<Piece>(); });
    pf::ClipLibrary::registerSymbol("BeloteCardPts", [] { return CardPartArt::belotePts(); });
}

}  // namespace zt
