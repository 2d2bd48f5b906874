#pragma once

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

    /// Where a seat's avatar sits (its "avatar_show_" marker) in the design space.
    static pf::Point seatPoint(const std::string& seat, bool landscape, int seatCount);

    // The parts of the standard table, each drawn by its concern's file.
    static void addFelt(pf::MovieClip& table, bool landscape);
    static void addSeatParts(pf::MovieClip& table, const std::string& seat, bool landscape, int seatCount);
    static void addTurnParts(pf::MovieClip& table, const std::string& seat, bool landscape, int seatCount);
    static void addChatParts(pf::MovieClip& table, const std::string& seat, bool landscape, int seatCount);
    static void addTableStrip(pf::MovieClip& table, bool landscape);

    /// The vote screen and the yes/no overlay ("AnulationScreen", "ConfirmOverlay").
    static void registerVoteClips();
    /// The stake panels, bet slider, dimming layer and coin animations of ranked-pro tables.
    static void registerStakeClips();

    static pf::MovieClipPtr completeWithBotsButton();
    static pf::MovieClipPtr waitingForPlayersText();
    static pf::MovieClipPtr checkConnection();
};

}  // namespace zt
