#pragma once

#include "platform/display/MovieClip.h"

namespace zt {

/// The art of the store, registered by symbol name:
/// - "StoreScreen": frames "land" and "port", each with the view `storeScreen` (frames "items_vip" and
///   "items_no_vip") holding the profile corner `perfil` (`avatar.avatarImage`, `notification`), the
///   balance `credits.coins`, `back`, the header `topo` (`icon` with the frame "loja", `title`), the
///   tab `buttons.items` ("selected", "unselected"; `title`), the listing area `sc`, the listing title
///   `title`, the countdown `timeCount`, the refresh button `btnRefreshItems` (frame 1 on, 2 off) with
///   its caption `btnRefreshItemsTitle`, the purchase note `boughtAnimation.anim.title` and, in
///   "items_vip", the banner `bannerVip` (frames 1 and 2; `desc`);
/// - "StoreItem": a tile of a deck, felt or domino set on frame 1 (`bg`, `title`, the picture
///   `itemSelection` with frames "card", "dominoPiece" and "table", the price plate `priceButton` with
///   frames 1, "bought" and 4), and the rewarded-video card on frames 2 (a video ready) and 3 (none),
///   with `title` and `titleBtn`;
/// - "Hitbox": a transparent hit area.
class StoreClips {
  public:
    static void registerAll();
    static pf::MovieClipPtr screen();
    static pf::MovieClipPtr storeItem();
    /// The listing area of the view, in the view's space.
    static double listTop(bool landscape) { return landscape ? 170 : 264; }
};

}  // namespace zt
