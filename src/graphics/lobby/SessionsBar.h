#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"

namespace zt {

/// The page bar of a table list: one numbered button per page, in groups
/// (20 in landscape, 6 in portrait) with arrows to the neighbouring groups,
/// each with a mark of how full its page is. A tap asks the listener to
/// change the page; in stake rooms the buttons take their level's colour.
class SessionsBar : public pf::MovieClip {
  public:
    using Listener = std::function<void(int page, int previousPage)>;
    SessionsBar();
    std::string typeName() const override { return "SessionsBar"; }

    /// Draws the buttons of the current group.
    void updateSession();
    void setSelectedPage(int page);
    /// Selects a page's button, turning to its group.
    void changeSessionSelection(int page);
    int groupSize() const;

    int maxSessions = 1;
    Listener listener;
    /// Taps are ignored while this answers false (a landscape page change under way).
    std::function<bool()> canChangeSession;
    std::string roomType;
    std::vector<double> fullness;
    bool init = false;
    int selectedPage = 1;

  private:
    void tapped(int page);
    int firstOfGroup_ = 1;
    pf::SpritePtr buttons_;
};

}  // namespace zt
