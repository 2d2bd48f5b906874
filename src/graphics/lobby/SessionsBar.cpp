#include "graphics/lobby/SessionsBar.h"

#include <algorithm>

#include "graphics/lobby/LobbyTableClips.h"
#include "graphics/lobby/LobbyTablesHooks.h"
#include "graphics/shell/ShellClipKit.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"

namespace zt {

using K = ShellClipKit;

namespace {
constexpr double BUTTON_W = 52, GAP = 6, BAR_H = 70;
}

SessionsBar::SessionsBar() {
    setName("sessions");
    // Frames 1 and 2 the portrait look, frame 3 the landscape one.
    setTotalFrames(3);
    // The band reaches down past the bar, over whatever lies below it.
    placeChild(K::rect(640, BAR_H + 200, 0x0E2235), 1, 2);
    placeChild(K::rect(1137, BAR_H + 200, 0x0E2235), 3, 3);
    placeChild(K::rect(1137, 3, K::GOLD, 0.9), 1, 3);
    buttons_ = std::make_shared<pf::Sprite>();
    buttons_->setName("buttons");
    buttons_->setY(13);
    addChild(buttons_);
    gotoAndStop(1);
}

int SessionsBar::groupSize() const {
    return currentFrame() == 3 ? 20 : 6;
}

void SessionsBar::updateSession() {
    buttons_->removeChildren();
    const int size = groupSize();
    firstOfGroup_ = std::max(1, firstOfGroup_);
    const int last = std::min(maxSessions, firstOfGroup_ + size - 1);
    const double width = currentFrame() == 3 ? 1137 : 640;
    const int shown = last - firstOfGroup_ + 1;
    const double total = shown * BUTTON_W + (shown - 1) * GAP + 2 * (BUTTON_W + GAP);
    double x = (width - total) / 2;
    auto arrow = [&](const std::string& name, const std::string& label, bool enabled, int target) {
        auto b = K::button(name, label, BUTTON_W, 44, enabled ? K::BRAND : 0x2A3B4D);
        b->setX(x);
        b->setAlpha(enabled ? 1 : 0.4);
        if (enabled)
            b->addEventListener(
                pf::MouseEvent::CLICK,
                [this, target](pf::Event&) {
                    firstOfGroup_ = target;
                    updateSession();
                },
                owner());
        buttons_->addChild(b);
        x += BUTTON_W + GAP;
    };
    arrow("previousGroup", "<", firstOfGroup_ > 1, std::max(1, firstOfGroup_ - size));
    for (int p = firstOfGroup_; p <= last; ++p) {
        auto b = pf::ClipLibrary::createAs<pf::MovieClip>("SessionButton");
        if (!b) continue;
        b->setName("page" + std::to_string(p));
        b->gotoAndStop(p == selectedPage ? 2 : 1);
        if (auto t = b->getChild<pf::TextField>("txt")) t->setText(std::to_string(p));
        if (auto fill = b->getChildByName("fill")) {
            const double f =
                p - 1 < static_cast<int>(fullness.size()) ? fullness[static_cast<size_t>(p - 1)] : 0;
            fill->setScaleX(std::clamp(f, 0.0, 1.0));
            fill->setVisible(f > 0);
        }
        if (roomType == "ABONADOS") {
            const std::string color = LobbyTablesHooks::hooks().tableColorOfPage(p);
            if (!color.empty()) {
                auto face = K::roundRect(BUTTON_W, 6, 3, LobbyTableClips::feltOf(color));
                face->setY(-2);
                b->addChildAt(face, 0);
            }
        }
        b->setX(x);
        b->addEventListener(
            pf::MouseEvent::CLICK, [this, p](pf::Event&) { tapped(p); }, owner());
        buttons_->addChild(b);
        x += BUTTON_W + GAP;
    }
    arrow("nextGroup", ">", last < maxSessions, last + 1);
}

void SessionsBar::tapped(int page) {
    if (canChangeSession && !canChangeSession()) return;
    const int previous = selectedPage;
    if (listener) listener(page, previous);
}

void SessionsBar::setSelectedPage(int page) {
    selectedPage = std::clamp(page, 1, std::max(1, maxSessions));
    updateSession();
}

void SessionsBar::changeSessionSelection(int page) {
    const int size = groupSize();
    page = std::clamp(page, 1, std::max(1, maxSessions));
    firstOfGroup_ = ((page - 1) / size) * size + 1;
    setSelectedPage(page);
}

}  // namespace zt
