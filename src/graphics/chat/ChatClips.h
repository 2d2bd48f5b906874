#pragma once

namespace zt {

/// The chat's own library symbols: the panel ("Chat"), the picker's frame
/// ("ChatInteractionsPanel") and the bubble's pieces ("ChatBody", "ChatTop",
/// "ChatTopLeft", "ChatTopRight", "ChatBottom", "ChatBottomLeft",
/// "ChatBottomRight", "ChatBubble").
class ChatClips {
  public:
    ChatClips() = delete;
    static void registerAll();

    /// The panel's width (its header's) in landscape and in portrait.
    static constexpr double PANEL_W_LANDSCAPE = 420;
    static constexpr double PANEL_W_PORTRAIT = 520;
    /// The width of the list area by the panel's frame (1 to 4).
    static double listWidth(int frame);
};

}  // namespace zt
