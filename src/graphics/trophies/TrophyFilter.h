#pragma once

#include <functional>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/loop/Owner.h"

namespace zt {

/// The trophy kinds' drop-down (all, ranking or tournament trophies): frame 1 shows the choice in
/// slot `a`, frame 2 offers the two other kinds in `b` and `c`, each slot with its text `text`.
class TrophyFilter {
  public:
    /// The word the server takes for a shown kind; "All" for a text that names none.
    static std::string keyOf(const std::string& shown);
    /// Shows "all" closed and wires the box: a tap on `a` opens or closes it, a tap on an offer closes
    /// it, shows that kind in `a` and hands its word to `chosen`. The offers keep their listeners
    /// across openings; ending the owner's listeners first is the caller's.
    static void wire(const pf::MovieClipPtr& box, pf::Owner& owner, std::function<void(const std::string&)> chosen);
    /// Opens the box with the two kinds `a` does not show, or closes the open box.
    static void toggle(pf::MovieClip& box);
};

}  // namespace zt
