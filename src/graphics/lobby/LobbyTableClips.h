#pragma once

#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace zt {

/// The clips of a room's table list, registered by their symbol names: the
/// table widgets' art ("TableBase", "PokerTable", "SketchTable4/6/8",
/// "ShowProfileBtn"), the scroll areas ("RoomScreenHoriz",
/// "RoomScreenSketch"), the phone list's screen clip ("RoomScreenMobile") and
/// the page bar's button ("SessionButton"), and the list movie's clips that
/// only run their own frame scripts ("StartMatchButton", "TableChargeDialog",
/// "TenTablesTile", "PanelBackground"); with them the player search's and
/// the find-a-game screen's clips.
class LobbyTableClips {
  public:
    static void registerAll();

    /// A seat's picture place, centred on its origin: `emptyAvatar` (the free-seat mark),
    /// `avatarImage` (the picture holder: `face`, `initial`, `picture`) and `border`.
    static pf::SpritePtr avatarPlace(const std::string& name, double radius, bool withEmpty = true);

    static pf::MovieClipPtr tableBase();
    static pf::MovieClipPtr pokerTable();
    static pf::MovieClipPtr sketchTable(int seats);
    static pf::MovieClipPtr showProfileBtn();
    static pf::MovieClipPtr roomScreenHoriz();
    static pf::MovieClipPtr roomScreenSketch();
    static pf::MovieClipPtr roomScreenMobile();
    /// The filter strip of the table list at the frame of the user's locale, its label in that language.
    static void showLocale(pf::MovieClip& strip);
    static pf::MovieClipPtr sessionButton();
    /// `coinSlot`, `txt`, `txt2`; stops at its first frame, where its texts let the pointer through.
    static pf::MovieClipPtr startMatchButton();
    /// Six frames; the labels of frames 1, 2, 3 and 6 let the pointer through.
    static pf::MovieClipPtr tableChargeDialog();
    /// `bg`, `coin`, `num`, `tablesTxt`; the two texts let the pointer through.
    static pf::MovieClipPtr tenTablesTile();
    /// `closeButton`, `hitbox`: opens and stops at frame 22 (the button then takes the hit box as its
    /// hit area); its closing frames stop at 42 and dispatch Event::COMPLETE.
    static pf::MovieClipPtr panelBackground();

    /// Felt colours of the stake levels' tables.
    static uint32_t feltOf(const std::string& color);
};

}  // namespace zt
