#pragma once

#include <string>

#include "platform/display/MovieClip.h"

namespace zt {

/// The library symbols of the profile header: the header clip of each orientation ("TopProfileHeader",
/// "TopProfileHeaderHoriz") with its bar `userTop` on every frame and its user panel `user` on frame 2,
/// and the notification entry ("NotificationBox").
class TopProfileHeaderClips {
  public:
    static constexpr int FRAMES = 6;
    /// The bar's height and the user panel's, in design units.
    static double barHeight(bool landscape) { return landscape ? 72 : 96; }
    static double panelHeight(bool landscape) { return landscape ? 108 : 188; }
    /// The width of a notification entry.
    static constexpr double ENTRY_W = 480;

    /// The rows of the profile form (frame 3), and where its save button stands: lower for a guest in
    /// portrait, whose first password takes the row above it.
    static constexpr double FORM_TOP = 16, FORM_STEP = 76;
    static double saveY(bool landscape, bool guest);

    /// The background clip of a form field: `name` + "BG", the nick's `nickBG`.
    static std::string fieldBackground(const std::string& field) {
        return field == "alias" ? "nickBG" : field + "BG";
    }
    static pf::MovieClipPtr header(bool landscape);
    /// An empty clip of that name, which the header's panels fill.
    static pf::MovieClipPtr holder(const std::string& name);
    /// A progress track of that name: its full length `total` under the filled share `bar`, both
    /// rounded bands of the given size.
    static pf::MovieClipPtr progressTrack(const std::string& name, double w, double h, uint32_t trackColour);
    static pf::MovieClipPtr notificationBox();
    static void registerAll();
};

}  // namespace zt
