#pragma once

#include <string>

namespace zt {

/// The home places of the tiles of a hand, as offsets from the hand's anchor:
/// the user's hand along the bottom, enlarged, squeezed and then split over two
/// lines as it grows; the top hand edge to edge; the side hands in columns; the
/// boneyard on its anchor. Rows are centred on the slots of a seven-tile hand.
class DominoHandLayout {
  public:
    struct Geometry {
        bool landscape = true;
        double tileWidth = 0;  // unscaled and unrotated
        double tileHeight = 0;
        double tablePieceScale = 1;
        double scaleOnMyHand = 1.5;
        double northHandWidth = 0;
        double sideHandWidth = 0;
    };
    struct Slot {
        double x = 0;
        double y = 0;
        double scale = 0.8;
    };
    static constexpr double OTHER_HANDS_SCALE = 0.8;

    void setGeometry(const Geometry& g) { geometry_ = g; }
    const Geometry& geometry() const { return geometry_; }

    /// The place of slot i of a hand laid out for n tiles; entryScale is the tile's scale when
    /// its layout begins (the user's hand centres on it).
    Slot slot(const std::string& seat, int i, int n, double entryScale = OTHER_HANDS_SCALE);

    /// The tile width of the last squeezed line of the user's hand (two lines keep it).
    double squeezedWidth = 0;

  private:
    Slot userSlot(int i, int n, double entryScale);

    Geometry geometry_;
};

}  // namespace zt
