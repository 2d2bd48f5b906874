#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"

namespace zt {

/// The numbered page bar under paged lists: one group of consecutive page
/// buttons (as many as the shown layout holds: 6 in portrait, 20 in
/// landscape) between a back and a next arrow that move by whole groups.
/// A tap selects the page and tells the listener; the owner may also select
/// a page silently. In stake rooms the buttons take their level's colour.
class SessionsBar : public pf::MovieClip {
  public:
    using Listener = std::function<void(int page, int previousPage)>;
    static constexpr int PORTRAIT_GROUP = 6;
    static constexpr int LANDSCAPE_GROUP = 20;

    SessionsBar();
    std::string typeName() const override { return "SessionsBar"; }

    int maxSessions() const { return maxSessions_; }
    /// Sets the page count and the group count for the orientation of the
    /// moment; the bar is not redrawn.
    void setMaxSessions(int count);
    /// Draws the current group.
    void updateSession();
    /// Stores the selected page; the buttons show it at the next drawing.
    void setSelectedPage(int page);
    /// Selects a page without telling the listener, moving at most one group.
    void changeSessionSelection(int page);
    /// The height of the indicator's row of buttons (its band reaches further down, behind what lies
    /// below it).
    static double indicatorHeight();
    /// Wires the two arrows afresh.
    void updateEventButtons();
    /// Page buttons of the shown layout.
    int groupSize() const;

    int group = 1;
    /// Group count; the owner may override the computed one.
    int maxPage = 1;
    int selectedPage = 1;
    Listener listener;
    /// The owner's room list answers false while a page change is sliding in; taps wait for it.
    std::function<bool()> canChangeSession;
    /// Only "ABONADOS" (stake levels) colours the buttons.
    std::string roomType;
    /// How full each page is, 0 to 1, index page - 1; empty when unknown.
    std::vector<double> fullness;
    /// Kept for the owner: the room list marks its first drawing with it.
    bool init = false;

  private:
    pf::MovieClipPtr pageButton(int page) const;
    std::string colorOf(int page) const;
    void showFullness(pf::MovieClip& button, int page) const;
    void tapped(int page);
    void markSelected(int page);
    void nextGroup();
    void backGroup();

    int maxSessions_ = 4;
    pf::SpritePtr buttons_;
    pf::MovieClipPtr back_;
    pf::MovieClipPtr next_;
};

}  // namespace zt
