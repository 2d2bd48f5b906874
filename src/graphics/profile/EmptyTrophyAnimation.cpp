/*
 * Draws a cup and builds a timeline in which it rises, followed by an invitation and a button
 * whose label depends on the chosen game. The constructor sets up frames and scripts; the scripts
 * then fill the texts as playback reaches them, sharing the label through `desc`. Frame 1 is empty
 * and stops the clip, so playback has to be started from frame 2.
 */
#include "graphics/profile/EmptyTrophyAnimation.h"

#include "graphics/shell/ShellClipKit.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "utils/CoreServices.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

using K = ShellClipKit;

/// A gold cup on its foot, 120 wide, its top at 0.
std::shared_ptr<pf::Shape> emptyCup() {
    auto s = std::make_shared<pf::Shape>();
    auto& g = s->graphics();
    g.beginFill(K::GOLD);
    g.moveTo(0, 0);
    g.lineTo(120, 0);
    g.lineTo(104, 70);
    g.lineTo(16, 70);
    g.endFill();
    g.beginFill(K::GOLD);
    // The stem spans y 70 to 100 and so joins the bowl to the foot, which ends at 116.
    g.drawRect(50, 70, 20, 30);
    g.drawRoundRect(20, 100, 80, 16, 8, 8);
    g.endFill();
    return s;
}

pf::TextFieldPtr emptyText(pf::DisplayObjectContainer& from, const std::string& name) {
    return from.getChild<pf::TextField>(name);
}

}  // namespace

std::shared_ptr<EmptyTrophyAnimation> EmptyTrophyAnimation::create(bool landscape) {
    return std::make_shared<EmptyTrophyAnimation>(landscape);
}

EmptyTrophyAnimation::EmptyTrophyAnimation(bool landscape) {
    setName("emptyAnimation");
    setTotalFrames(FRAMES);
    // As wide as the screen, so that it stands centred at x 0.
    const double w = landscape ? 1137 : 640;
    auto cup = emptyCup();
    cup->setX((w - 120) / 2);
    placeChild(cup, 2, FRAMES);
    // The cup rises and brightens over its first frames.
    for (int f = 2; f <= 8; ++f) {
        // t goes from 0 on frame 2 to 1 on frame 8. On frame 5 it is 0.5, so the cup stands at y
        // 20 with alpha 0.625. Its x does not change and was set once above.
        const double t = static_cast<double>(f - 2) / 6;
        setKeyframe(cup.get(), f, {.y = 40 * (1 - t), .alpha = 0.25 + 0.75 * t});
    }
    auto line = K::roundRect(280, 10, 5, K::LINE);
    placeChild(line, 2, FRAMES);
    setKeyframe(line.get(), 2, {.x = (w - 280) / 2, .y = 138});
    auto invitation = K::text("noTrophyDesc", "", 22, K::MUTED, true, "center", w - 40);
    placeChild(invitation, 7, FRAMES);
    setKeyframe(invitation.get(), 7, {.x = 20, .y = 160});
    auto button = K::button("tournamentButton", "", 300, 60, K::GREEN);
    // showButtonLabel finds the label under `texto`, so the renaming has to come before any script
    // runs.
    if (auto label = button->getChild<pf::TextField>("txt")) label->setName("texto");
    placeChild(button, 12, FRAMES);
    setKeyframe(button.get(), 12, {.x = (w - 300) / 2, .y = 230});
    addFrameScript(1, [this] { stop(); });
    addFrameScript(7, [this] { showInvitation(); });
    addFrameScript(11, [this] { showInvitation(); });
    // Frame 12 makes the choice and stores it; frame 18 only writes the stored label again. A
    // change of the selected game between the two therefore does not alter the button.
    addFrameScript(12, [this] { chooseButtonLabel(); });
    addFrameScript(18, [this] { showButtonLabel(); });
    addFrameScript(FRAMES, [this] { stop(); });
    gotoAndStop(1);
}

void EmptyTrophyAnimation::showInvitation() {
    if (auto t = emptyText(*this, "noTrophyDesc")) t->setText(ResourceBundle::get("toWinATrophy"));
}

void EmptyTrophyAnimation::chooseButtonLabel() {
    // An empty game type means that none is chosen, and the button then offers the way back.
    desc = ResourceBundle::get(CoreServices::selectedGameType().empty() ? "back" : "tournamentsUpper");
    showButtonLabel();
}

void EmptyTrophyAnimation::showButtonLabel() {
    auto button = getChild<pf::MovieClip>("tournamentButton");
    if (auto t = button ? emptyText(*button, "texto") : nullptr) t->setText(desc);
}

}  // namespace zt
