#pragma once

#include <string>

namespace zt {

/// The frames of the domino tutorial clip: which frame each step of each variant shows in each
/// layout, the frames stepping passes over, and each frame's message and picture.
class DominoTutorialFrames {
  public:
    enum class Variant { Domino, Mano, Draw };
    /// Landscape table; portrait on an ultra-wide screen without adverts; any other portrait.
    enum class Layout { Landscape, Wide, Portrait };
    /// The buy frame splits the portrait layout further.
    enum class BuyLayout { Landscape, Wide, PortraitAds, MiddlePortrait };

    static constexpr int TOTAL = 116;

    static Variant variantOf(const std::string& gameType);
    static int first(Variant v, Layout l);
    static int autoPass(Variant v, Layout l);
    /// None (0) in the four-seat game without a boneyard.
    static int buy(Variant v, BuyLayout l);

    /// The open-with-the-6-6 frames.
    static bool isStart(int frame);
    static bool isLast(int frame);
    static bool isBuy(int frame);
    /// The frame after `frame` when stepping, past the buy frames and the frames stepped over.
    static int next(int frame);

    /// The message key the frame shows ("" for none).
    static std::string message(int frame, Variant v);
    /// The animated picture of the frame ("" for none) and whether it loops.
    static std::string picture(int frame, bool& loop);
};

}  // namespace zt
