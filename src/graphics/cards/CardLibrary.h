#pragma once

namespace zt {

/// Puts the card and piece clips in the clip library under their symbol
/// names: "Card", "CardPoker", "Piece" and "BeloteCardPts".
class CardLibrary {
  public:
    static void registerAll();
};

}  // namespace zt
