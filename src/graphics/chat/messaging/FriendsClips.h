#pragma once

#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace zt {

/// The clips of the player card, the one-to-one message view and the friend
/// list, drawn in code in the design space: white rounded panels, a dark
/// header, round icons and pill buttons.
class FriendsClips {
  public:
    FriendsClips() = delete;

    /// The icons of the card's slots and the message view's buttons.
    enum class Icon {
        AddFriend,
        RemoveFriend,
        Message,
        Friends,
        Block,
        Unblock,
        Photo,
        Coins,
        Trophy,
        Bin,
        Flag
    };

    /// The player card: `overlay` (or `catcher` over a game table), `bg`, `nick`, `avatar` (holder
    /// `image`), `avatarFrame`, `vip`, `levelBox`, `trophyBox` and `achievementsBox` (each `label` and
    /// `value`; the two counters frame 2 for empty, the level box a holder `emblem`), `balance`,
    /// `profileButton` and `performanceButton` (each `label` and `hitbox`) with `profileIcon`, the slots
    /// `friendSlot`, `messageSlot`, `blockSlot`, `photoSlot` (each `label`, `hitbox` and an `icon`
    /// holder), separators `sep1` to `sep3`, and `close`.
    static pf::MovieClipPtr playerCard(bool overTable, bool landscape);
    /// Draws the icon into the holder, replacing what was there.
    static void drawIcon(pf::Sprite& holder, Icon icon, uint32_t color);

    /// The one-to-one view: `bg`, `contactBar` (`nick`, `avatar` with `image`, `presence` of two frames,
    /// `addButton`, `blockButton`, `unblockButton`, `clearButton`, `reportButton`), `textArea`, `input`,
    /// `sendButton`, and the bubbles' area `chatArea`.
    static pf::MovieClipPtr messageView(bool landscape);
    /// The friend list's background ("FriendListScreenHoriz"; frame 2 in landscape): `bg`, `title`,
    /// `search` with its field `nick`, `noFriends`, `invite` with its label `txt`.
    static pf::MovieClipPtr friendListBackground(bool landscape);
    /// One row ("FriendListEntry", frame 1 portrait, frame 2 landscape): `bg`, `avatar` with `image`,
    /// `userName`, `lastMsg`, `time`, `location`, `status` (frame 1 online, 2 offline), `hitbox`.
    static pf::MovieClipPtr friendListEntry(bool landscape);
    /// The height between the one-to-one view's contact bar and message bar.
    static double messageAreaHeight(bool landscape) {
        return landscape ? 640 - 78 - 84 : portraitHeight() - 150 - 110;
    }
    /// The design height of a portrait screen: 1137, or more on a taller phone.
    static double portraitHeight();
    /// The width of the friend list (its rows) by orientation.
    static double listWidth(bool landscape) { return landscape ? 470 : 640; }
    /// The height of one row.
    static double rowHeight(bool landscape) { return landscape ? 96 : 118; }

    /// Registers "FriendListScreenHoriz", "FriendListEntry", "CallFriendsButton" and "InviteMultipleFriends".
    static void registerAll();
};

}  // namespace zt
