// The Buraco family table's match-length chooser: a centred panel over a dim
// backdrop with the three lengths as buttons.
#include "buraco/BuracoDurationChooser.h"

#include "graphics/util/ClipArt.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Palette.h"
#include "platform/display/TextField.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

// Builds the chooser once, as fixed art centred in a 1137 x 640 or 640 x 1137 space, and then
// changes only its countdown line. A tap passes the mode of the tapped option to the stored
// callback; the chooser neither closes itself nor counts time. The setter and getter find the
// countdown line by its child name, so that name must match the one given in the build.
constexpr double kPanelW = 460, kPanelH = 330;
constexpr double kButtonW = 300, kButtonH = 56;

}  // namespace

std::shared_ptr<BuracoDurationChooser> BuracoDurationChooser::make(bool landscape,
                                                                   std::function<void(int)> onChoose) {
    auto c = std::make_shared<BuracoDurationChooser>();
    c->onChoose_ = std::move(onChoose);
    c->build(landscape);
    return c;
}

void BuracoDurationChooser::build(bool landscape) {
    setName("gameDurationSelect");
    const double w = landscape ? 1137 : 640, h = landscape ? 640 : 1137;
    addChild(ClipArt::backdrop(w, h, 0.55));
    auto panel = ClipArt::panel(kPanelW, kPanelH);
    panel->setName("panel");
    const double px = (w - kPanelW) / 2, py = (h - kPanelH) / 2;
    panel->setX(px);
    panel->setY(py);
    addChild(panel);
    auto title = ClipArt::text("title", ResourceBundle::get("selectMatchDuration"), 26, pf::Palette::TEXT,
                               true, "center", kPanelW - 40, 36);
    title->setX(px + 20);
    title->setY(py + 22);
    addChild(title);
    const std::string labels[3] = {"1 " + ResourceBundle::get("match"),
                                   "2000 " + ResourceBundle::get("pointsCase"),
                                   "3000 " + ResourceBundle::get("pointsCase")};
    for (int i = 0; i < 3; ++i) {
        const int mode = MODES[i];
        auto b = ClipArt::button(optionName(mode), kButtonW, kButtonH, pf::Palette::PRIMARY, labels[i], 22);
        b->setX(px + (kPanelW - kButtonW) / 2);
        // Rows step by 68, the height plus a gap of 12: the tops are at 78, 146 and 214, so the
        // last button ends at 270, above the countdown line at 330 - 44 = 286. A fourth option
        // would need a taller panel.
        b->setY(py + 78 + i * (kButtonH + 12));
        // The mode is captured by value because the loop variable is gone by the time of a tap.
        b->on<pf::MouseEvent>(pf::MouseEvent::CLICK, [this, mode](pf::MouseEvent&) {
            if (onChoose_) onChoose_(mode);
        });
        addChild(b);
    }
    auto seconds = ClipArt::text("seconds", "", 18, ClipArt::NEGATIVE, false, "center", kPanelW - 40, 26);
    seconds->setX(px + 20);
    seconds->setY(py + kPanelH - 44);
    addChild(seconds);
}

void BuracoDurationChooser::setSecondsText(const std::string& text) {
    if (auto t = getChild<pf::TextField>("seconds")) t->setText(text);
}

std::string BuracoDurationChooser::secondsText() const {
    auto t = getChild<pf::TextField>("seconds");
    // A missing line reads as an empty text.
    return t ? t->text() : std::string();
}

}  // namespace zt
