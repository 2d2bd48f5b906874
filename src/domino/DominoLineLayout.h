#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "domino/DominoLinkedList.h"
#include "domino/DominoPiece.h"

namespace zt {

/// The layout of the line of play: where each tile goes and how it is turned.
/// The first tile lies at the centre; the left end grows toward −along and the
/// right end toward +along (along is x in landscape, y in portrait). When an end
/// would cross the table's marks it makes a U-turn into the next column and runs
/// back; each side turns twice (columns 0, ±1 … ±4). A lopsided line is laid out
/// again around its middle tile. The scale never changes. The layout owns the
/// chain; the table gives it the geometry and applies (or tweens) the placements.
class DominoLineLayout {
  public:
    static constexpr int LEFT_SIDE = 0;
    static constexpr int RIGHT_SIDE = 1;
    static constexpr int PIXEL_CORRECTION_OFFSET = 2;

    /// The table's measures, in table coordinates.
    struct Geometry {
        bool landscape = true;
        double centerX = 0, centerY = 0;          // the reference tile at the centre
        double bottomLeftX = 0, bottomLeftY = 0;  // the corners of the area the line may use
        double topRightX = 0, topRightY = 0;
        double pieceHeight = 0;  // L, the long side of a line tile
        double pieceWidth = 0;   // W, the short side
        double tablePieceScale = 1;
    };
    /// The rotations of the five orientations in one orientation of the screen.
    struct Rotations {
        double regular, inverted, across, turnRegular, turnInverted;
    };
    using Placement = std::pair<DominoPiecePtr, DominoPiecePositionData>;

    void setGeometry(const Geometry& g) { geometry_ = g; }
    const Geometry& geometry() const { return geometry_; }
    Rotations rotations() const;
    DominoLinkedList& chain() { return chain_; }
    const DominoLinkedList& chain() const { return chain_; }

    /// The place of a tile on a side. A real placement (preview false) also links the tile
    /// into the chain and sets its free number, column and positionData; a preview changes
    /// only its column. reorganize is true only while the line is laid out again.
    DominoPiecePositionData getPiecePositionOnTable(const DominoPiecePtr& tile, int side,
                                                    bool preview = false, bool reorganize = false);
    /// The line has grown lopsided (or an end of a twice-turned line would cross its mark).
    bool needsReorganize() const;
    /// Lays out the tiles (left to right) again around the middle one, or, for a refresh with a
    /// first tile code, around that tile; answers every placement, to apply or tween.
    std::vector<Placement> redrawTable(const std::vector<DominoPiecePtr>& tiles,
                                       const std::optional<std::string>& firstCode = std::nullopt,
                                       bool refresh = false);
    /// Puts a tile at its placement at once, with the edge shift of its rotation.
    void apply(DominoPiece& tile, const DominoPiecePositionData& place) const;
    /// Places the tile's edge layer for a rotation: always D px lower on screen. False (the
    /// layer at its default place) for a rotation that is not a multiple of 90.
    static bool handlePiece3D(DominoPiece& tile, double targetRotation, double offset);

    // The column rules.
    static int defineDirection(int column, int side);
    static bool isCurve(int column) { return column == 1 || column == 3 || column == -1 || column == -3; }
    static bool isSecondCurve(int column) { return column == 3 || column == -3; }
    static bool isSecondColumn(int column) { return column == 2 || column == -2; }
    static bool isUpwardColumn(int column, bool leftSide);
    static bool isDownwardColumn(int column, bool leftSide);

    int pieceSpace = 1;
    int piece3DOffset = 5;
    double newMiddlePiecePreviousRotation = 0;
    int newMiddlePiecePreviousColumn = 0;

  private:
    double along(const DominoPiecePositionData& p) const { return geometry_.landscape ? p.x : p.y; }
    double cross(const DominoPiecePositionData& p) const { return geometry_.landscape ? p.y : p.x; }
    void setAlong(DominoPiecePositionData& p, double v) const { (geometry_.landscape ? p.x : p.y) = v; }
    void setCross(DominoPiecePositionData& p, double v) const { (geometry_.landscape ? p.y : p.x) = v; }
    bool acrossTheAxis(double rotation) const;
    /// The distance between the centres of a tile across the line and one along it: one and a half
    /// tile widths.
    double acrossGap() const { return geometry_.pieceWidth * 1.5; }
    static bool same(double a, double b);

    void positionFirstPiece(const DominoPiecePtr& tile, DominoPiecePositionData& place, bool preview,
                            bool reorganize);
    void positionSubsequentPiece(const DominoPiecePtr& tile, int side, DominoPiecePositionData& place,
                                 bool preview);
    static void definePieceFreeNumber(DominoPiece& tile, const DominoPiece& end);
    void positionPieceNormally(DominoPiece& tile, const DominoPiece& end, int side, int d,
                               DominoPiecePositionData& place, bool preview);
    bool pieceOverflows(double base, double extent, double half, int d) const;
    void handlePieceOverflow(DominoPiece& tile, const DominoPiece& end, int side, int d,
                             DominoPiecePositionData& place);
    void positionPieceAfterTurn(DominoPiece& tile, const DominoPiece& end, int side, int d,
                                DominoPiecePositionData& place);
    void defineSubsequentPieceRotation(DominoPiece& tile, DominoPiece& end, int side,
                                       DominoPiecePositionData& place, bool preview);

    Geometry geometry_;
    DominoLinkedList chain_;
};

}  // namespace zt
