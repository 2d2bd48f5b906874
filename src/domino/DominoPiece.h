#pragma once

#include <memory>
#include <optional>
#include <string>

#include "domino/DominoPiecePositionData.h"
#include "graphics/cards/Piece.h"

namespace zt {

class DominoPiece;
using DominoPiecePtr = std::shared_ptr<DominoPiece>;

/// The view of one domino tile, in a hand, on the line of play or in the
/// boneyard: the two halves of its code in the chosen set, face up or down,
/// the overlays the table switches (shade, shine, joining curls, going-out
/// effect, the pip totals), and the tile's links and layout data on the line.
/// The first digit of the code is drawn in the upper half at rotation 0; any
/// two-digit code is drawn, whatever its order (the set previews show "65").
class DominoPiece : public Piece {
  public:
    static constexpr int TOP = 0;
    static constexpr int BOTTOM = 1;

    DominoPiece();
    std::string typeName() const override { return "DominoPiece"; }

    /// Stores the code and redraws the tile.
    void setID(const std::string& id) override;
    /// Stores the set and redraws the tile with its present code.
    void setDominoType(const std::string& type);
    const std::optional<std::string>& dominoType() const { return dominoType_; }
    void setFlipped(bool faceDown);
    bool isFlipped() const { return flip_; }
    bool isDoubleNumber() const;
    /// The first or second digit as a number (-1 without a code).
    int getFirstNumber() const;
    int getSecondNumber() const;
    /// "3-5" for the tile 35, "-" without a code.
    std::string toString() const;
    bool isSelected() const { return selected(); }

    pf::MovieClipPtr getTopNumbers() const;
    pf::MovieClipPtr getBottomNumbers() const;
    pf::MovieClipPtr getDivisor() const;
    pf::MovieClipPtr part(const std::string& name) const;

    /// Links none, free number 0, column 0, position data none.
    void clearPositionData();

    // ------------------------------------------------------------------ the line of play's data
    std::weak_ptr<DominoPiece> leftPiece;
    std::weak_ptr<DominoPiece> rightPiece;
    int freeNumber = 0;
    DominoPiecePositionDataPtr positionData;
    int columnNumber = 0;
    double initialX = 0;
    double initialY = 0;
    /// Dealt to a seat (the tiles never dealt go to the boneyard).
    bool distributed = false;

  protected:
    void updatePiece(const std::string& code);
    /// Number 0 hides the half; any other shows that many pips.
    void setNumber(int number, int half);

  private:
    std::optional<std::string> dominoType_;
    bool flip_ = false;
};

}  // namespace zt
