/*
 * Draws one group of page buttons between two arrows and turns taps into page changes.
 * updateSession rebuilds the row from the group, the selected page and the page count; nextGroup,
 * backGroup and markSelected change one of these and then call it. A tap runs through tapped to
 * the listener, while changeSessionSelection selects without telling it. The current frame decides
 * group size and row width, so the frame and the page count must be set before drawing.
 */
#include "graphics/lobby/SessionsBar.h"

#include <algorithm>
#include <cmath>

#include "graphics/lobby/LobbyTablesHooks.h"
#include "graphics/screen/Screen.h"
#include "graphics/shell/ShellClipKit.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"

namespace zt {

using K = ShellClipKit;

namespace {
constexpr double SESSION_BUTTON_W = 52, SESSION_GAP = 6, SESSION_BAR_H = 70;
}

SessionsBar::SessionsBar() {
    setName("sessions");
    // Frame 1 the portrait look, frame 2 the trophy panel's, frame 3 the landscape one.
    setTotalFrames(3);
    // The band reaches down past the bar, over whatever lies below it; the trophy panel's layout
    // stands on the panel's own ground, as wide as its screen.
    placeChild(K::rect(640, SESSION_BAR_H + 200, 0x0E2235), 1, 1);
    placeChild(K::rect(1137, SESSION_BAR_H + 200, 0x0E2235), 3, 3);
    placeChild(K::rect(1137, 3, K::GOLD, 0.9), 1, 1);
    placeChild(K::rect(1137, 3, K::GOLD, 0.9), 3, 3);
    buttons_ = std::make_shared<pf::Sprite>();
    buttons_->setName("buttons");
    buttons_->setY(13);
    addChild(buttons_);
    back_ = K::button("back", "<", SESSION_BUTTON_W, 44, K::BRAND);
    next_ = K::button("next", ">", SESSION_BUTTON_W, 44, K::BRAND);
    updateEventButtons();
    gotoAndStop(1);
}

int SessionsBar::groupSize() const {
    // Frame 2 falls under the portrait size, so it too holds 6 buttons.
    return currentFrame() == 3 ? LANDSCAPE_GROUP : PORTRAIT_GROUP;
}

void SessionsBar::setMaxSessions(int count) {
    maxSessions_ = count;
    // The size follows the screen's orientation, whereas groupSize follows the frame; the two
    // agree only while the frame matches the orientation.
    const int size = Screen::isLandscape() ? LANDSCAPE_GROUP : PORTRAIT_GROUP;
    // Rounds up: 13 pages in groups of 6 give (13 + 5) / 6 = 3 groups. With 0 groups nextGroup
    // never moves.
    maxPage = count > 0 ? (count + size - 1) / size : 0;
}

void SessionsBar::updateEventButtons() {
    // Runs on every drawing, so the old listeners must go first; otherwise one tap would move
    // several groups.
    back_->removeEventListeners(pf::MouseEvent::CLICK);
    next_->removeEventListeners(pf::MouseEvent::CLICK);
    back_->addEventListener(
        pf::MouseEvent::CLICK, [this](pf::Event&) { backGroup(); }, owner());
    next_->addEventListener(
        pf::MouseEvent::CLICK, [this](pf::Event&) { nextGroup(); }, owner());
}

std::string SessionsBar::colorOf(int page) const {
    if (roomType != "ABONADOS") return "blue";
    // The hook may be unset or answer with an empty string; both end in blue.
    const auto& level = LobbyTablesHooks::hooks().tableColorOfPage;
    const std::string color = level ? level(page) : std::string();
    return color.empty() ? "blue" : color;
}

void SessionsBar::showFullness(pf::MovieClip& button, int page) const {
    auto border = button.getChild<pf::MovieClip>("border");
    auto light = button.getChild<pf::MovieClip>("borderLight");
    // Both borders are hidden first, so each early return below leaves the button without one.
    if (border) border->setVisible(false);
    if (light) light->setVisible(false);
    if (fullness.empty()) return;
    auto shown = currentFrame() == 3 ? light : border;
    if (!shown) return;
    const auto index = static_cast<size_t>(page - 1);
    // A page beyond the end of the list counts as empty, not as unknown.
    const double f = index < fullness.size() ? std::clamp(fullness[index], 0.0, 1.0) : 0.0;
    // Maps 0 to 1 onto frames 2 to 18: 0.5 gives 0.5 * 16 + 2 = frame 10.
    shown->gotoAndStop(static_cast<int>(std::floor(f * 16 + 2)));
    shown->setVisible(true);
}

pf::MovieClipPtr SessionsBar::pageButton(int page) const {
    auto b = pf::ClipLibrary::createAs<pf::MovieClip>("SessionButton");
    if (!b) return nullptr;
    // The colour is part of the frame label, for example "blue" or "blue-selected".
    b->gotoAndStop(colorOf(page) + (page == selectedPage ? "-selected" : ""));
    // After the frame change, which may bring the text anew.
    if (auto t = b->getChild<pf::TextField>("room")) t->setText(std::to_string(page));
    showFullness(*b, page);
    return b;
}

void SessionsBar::updateSession() {
    updateEventButtons();
    // This takes the arrows out too; the members keep them alive until they are placed again
    // below.
    buttons_->removeChildren();
    const int size = groupSize();
    const int first = (group - 1) * size + 1;
    const int last = std::min(maxSessions_, first + size - 1);
    const int shown = std::max(0, last - first + 1);
    const double width = currentFrame() == 3 ? 1137 : 640;
    // Counts the two arrows as buttons: 6 pages in portrait take 8 * 52 + 7 * 6 = 458, so the row
    // starts at (640 - 458) / 2 = 91.
    const double total = (shown + 2) * SESSION_BUTTON_W + (shown + 1) * SESSION_GAP;
    double x = (width - total) / 2;
    auto place = [&](const pf::DisplayObjectPtr& child) {
        child->setX(x);
        buttons_->addChild(child);
        x += SESSION_BUTTON_W + SESSION_GAP;
    };
    // The arrows are always there; at the ends a tap on them does nothing.
    place(back_);
    for (int i = 0; i < shown; ++i) {
        const int page = first + i;
        auto b = pageButton(page);
        if (!b) continue;
        // Named by place in the group, not by page: in portrait, page 8 is "bt2" of group 2.
        b->setName("bt" + std::to_string(i + 1));
        b->addEventListener(
            pf::MouseEvent::CLICK, [this, page](pf::Event&) { tapped(page); }, owner());
        place(b);
    }
    place(next_);
}

void SessionsBar::nextGroup() {
    if (group + 1 > maxPage) return;
    ++group;
    updateSession();
}

void SessionsBar::backGroup() {
    if (group <= 1) return;
    --group;
    updateSession();
}

void SessionsBar::markSelected(int page) {
    selectedPage = page;
    updateSession();
}

void SessionsBar::tapped(int page) {
    if (canChangeSession && !canChangeSession()) return;
    // Read before markSelected overwrites it, as the listener gets both pages. Tapping the
    // selected page still calls the listener, with both equal.
    const int old = selectedPage;
    markSelected(page);
    if (listener) listener(page, old);
}

void SessionsBar::setSelectedPage(int page) {
    // The group stays as it is, so the page may lie outside the buttons drawn next.
    selectedPage = page;
}

double SessionsBar::indicatorHeight() {
    return SESSION_BAR_H;
}

void SessionsBar::changeSessionSelection(int page) {
    const int size = groupSize();
    // A lambda because the group may change between calls. In portrait, page 8 is at 7 in group 1,
    // and at 1 once nextGroup has run.
    auto position = [&] { return page - (group - 1) * size - 1; };
    if (position() >= size)
        nextGroup();
    else if (position() < 0)
        backGroup();
    const int k = position();
    // Only a button the group shows can be selected: the page must exist and lie in it.
    if (k < 0 || k >= size || page > maxSessions_) return;
    markSelected(page);
}

}  // namespace zt
