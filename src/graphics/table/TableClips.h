#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"

namespace zt {

/// The clips every table shares, drawn in code in the design space: the
/// standard table clip (felt, seats with their avatars, markers, chairs,
/// lights and balloons, message strip, chat place), the begin and
/// fill-with-bots button "CompleteWithBotsButton", the waiting line
/// "WaitingForPlayersText" and the bad-connection mark "CheckConnection".
/// Game tables build their own table clip on the standard one.
class TableClips {
  public:
    static void registerAll();

    /// A table clip for the seats in the current orientation, with the frames "landscape", "portrait"
    /// and "portrait_ads" (the layout is laid out once, for the orientation it is made in).
    static pf::MovieClipPtr standardTable(const std::vector<std::string>& seats, bool landscape);
    /// Where a table puts a seat's avatar when its own layout has no room at the standard points.
    using SeatPoints = std::function<pf::Point(const std::string& seat)>;
    /// The standard table with each seat's parts (avatar, markers, chair, light, balloon) at `points`.
    static pf::MovieClipPtr standardTable(const std::vector<std::string>& seats, bool landscape,
                                          const SeatPoints& points);

    /// Where a seat's avatar sits (its "avatar_show_" marker) in the design space: inside the play
    /// area with its turn light and timer bar, the north seat clear of the open scoreboard.
    static pf::Point seatPoint(const std::string& seat, bool landscape, int seatCount);
    /// The table's play area in the orientation (the felt's size): the design space, less in
    /// portrait with adverts the strip under the table.
    static pf::Point playArea(bool landscape);

    // The parts of the standard table, each drawn by its concern's file.
    static void addFelt(pf::MovieClip& table, bool landscape);
    static void addSeatParts(pf::MovieClip& table, const std::string& seat, bool landscape, int seatCount);
    static void addTurnParts(pf::MovieClip& table, const std::string& seat, bool landscape, int seatCount);
    static void addChatParts(pf::MovieClip& table, const std::string& seat, bool landscape, int seatCount);
    // The same parts around a given avatar point.
    static void addSeatParts(pf::MovieClip& table, const std::string& seat, bool landscape,
                             const pf::Point& p);
    static void addTurnParts(pf::MovieClip& table, const std::string& seat, bool landscape,
                             const pf::Point& p);
    static void addChatParts(pf::MovieClip& table, const std::string& seat, bool landscape,
                             const pf::Point& p);
    static void addTableStrip(pf::MovieClip& table, bool landscape);

    /// The felt part `table`: a frame per type, colour and orientation (as "green_landscape",
    /// "blue_new", "red_pattern_port", "halloween_portrait"), the poker frames by colour and the
    /// numbered frames 5 to 8 and 9 to 12 of the board tables.
    static pf::MovieClipPtr felt(bool landscape);

    /// The side menu's parts on the menu clip: `overlay`, `bg`, `sc`, `top` and `scroll`, for a
    /// panel of the height, on a table of the base width. With a tall height, `bg` and `sc` are clips
    /// whose frame 1 is drawn for the height and frame 2 for the tall height (a taller phone).
    static void buildSideMenu(pf::MovieClip& menu, bool landscape, double height, double baseW,
                              double tallHeight = 0);
    /// A clip `icon` with one labelled frame per kind ("chat", "camera" ...), each a round
    /// coloured icon with its white glyph, centred on the clip's origin.
    static pf::MovieClipPtr iconClip(const std::vector<std::string>& kinds, double size);

    // Each concern's own library clips.
    static void registerLookClips();
    static void registerMenuClips();
    static void registerPhotoClips();
    /// The vote screen and the yes/no overlay ("AnulationScreen", "ConfirmOverlay").
    static void registerVoteClips();
    /// The stake panels, bet slider, dimming layer and coin animations of ranked-pro tables.
    static void registerStakeClips();

    /// The fill-with-bots button's width: narrow enough to stand at the waiting overlay's places.
    static constexpr double BOTS_BUTTON_WIDTH = 270;
    static pf::MovieClipPtr completeWithBotsButton();
    static pf::MovieClipPtr waitingForPlayersText();
    static pf::MovieClipPtr checkConnection();

    // Chat at the seats (TableChatClips.cpp).
    /// A plain emoji for when the emoji asset movie is not there: the code on a chip.
    static pf::MovieClipPtr emojiStandIn(const std::string& code);
    /// A plain reaction for when the reactions asset movie (or its reaction) is not
    /// there, shaped like a reactions clip: an inner `reaction` that plays.
    static pf::MovieClipPtr reactionStandIn(const std::string& name);

    // Invitations (TableInviteClips.cpp).
    /// "ShareDialog": frames "share-land" and "share-port"; `btnBots`, `close` and `app1` to `app6`.
    static pf::MovieClipPtr shareDialog();
    /// "ConfirmOverlayFacebook": the friend-is-missing alert with `message`, `btn1` and `btn2`.
    static pf::MovieClipPtr confirmOverlayFacebook();
    /// A seat's invite button, "+" on a round disc.
    static pf::MovieClipPtr inviteButton(const std::string& name);
};

}  // namespace zt
