/*
 * Draws a medal and builds a timeline that brings in the medal, the invitation and two buttons one
 * after another. The constructor places the children on their frames, then attaches scripts that
 * stop the clip at both ends and fill in texts on the way. It rests on frame 1, where nothing is
 * placed yet, so playback has to be started from frame 2.
 */
#include "graphics/profile/EmptyAchievementsAnimation.h"

#include "graphics/shell/ShellClipKit.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace {

using K = ShellClipKit;

/// A medal: a gold disc on two ribbons, 100 wide.
std::shared_ptr<pf::Shape> emptyMedal() {
    auto s = std::make_shared<pf::Shape>();
    auto& g = s->graphics();
    // The ribbons are drawn first so that the disc, which starts at y 40, covers part of their
    // ends at y 50.
    g.beginFill(K::BRAND_LIGHT);
    g.moveTo(20, 0);
    g.lineTo(45, 0);
    g.lineTo(55, 50);
    g.lineTo(30, 50);
    g.endFill();
    g.beginFill(K::BRAND);
    g.moveTo(55, 0);
    g.lineTo(80, 0);
    g.lineTo(70, 50);
    g.lineTo(45, 50);
    g.endFill();
    g.beginFill(K::GOLD);
    g.drawCircle(50, 80, 40);
    g.endFill();
    return s;
}

}  // namespace

std::shared_ptr<EmptyAchievementsAnimation> EmptyAchievementsAnimation::create() {
    return std::make_shared<EmptyAchievementsAnimation>();
}

EmptyAchievementsAnimation::EmptyAchievementsAnimation() {
    setName("emptyAnimation");
    setTotalFrames(FRAMES);
    // As wide as a portrait screen.
    const double w = 640;
    auto medal = emptyMedal();
    placeChild(medal, 2, FRAMES);
    for (int f = 2; f <= 8; ++f) {
        // t runs from 0 on frame 2 to 1 on frame 8, so the medal moves up while it brightens. On
        // frame 5, t is 0.5, which gives y 15 and alpha 0.6.
        const double t = static_cast<double>(f - 2) / 6;
        setKeyframe(medal.get(), f, {.x = (w - 100) / 2, .y = 30 * (1 - t), .alpha = 0.2 + 0.8 * t});
    }
    auto description = K::text("description", "", 20, K::MUTED, true, "center", w - 40);
    placeChild(description, 8, FRAMES);
    setKeyframe(description.get(), 8, {.x = 20, .y = 140});
    auto accept = K::button("acceptButton", "", 300, 60, K::GREEN);
    // showAcceptLabel looks the label up as `texto`, so without this renaming the button would
    // stay blank.
    if (auto label = accept->getChild<pf::TextField>("txt")) label->setName("texto");
    placeChild(accept, 13, FRAMES);
    setKeyframe(accept.get(), 13, {.x = (w - 300) / 2, .y = 210});
    auto tournaments = K::button("tournamentButton", ResourceBundle::get("TORNEIO"), 300, 60, K::BRAND);
    placeChild(tournaments, 13, FRAMES);
    setKeyframe(tournaments.get(), 13, {.x = (w - 300) / 2, .y = 284});
    addFrameScript(1, [this] { stop(); });
    // The field is created empty on frame 8, so its text is written when the playhead gets there,
    // and again on frame 12.
    addFrameScript(8, [this] { showDescription(); });
    addFrameScript(12, [this] { showDescription(); });
    addFrameScript(13, [this] { showAcceptLabel(); });
    addFrameScript(19, [this] { showAcceptLabel(); });
    addFrameScript(FRAMES, [this] { stop(); });
    gotoAndStop(1);
}

void EmptyAchievementsAnimation::showDescription() {
    if (auto t = getChild<pf::TextField>("description")) t->setText(ResourceBundle::get("collectAchiev"));
}

void EmptyAchievementsAnimation::showAcceptLabel() {
    // The button exists only from frame 13 on, so both lookups are checked before the text is set.
    auto button = getChild<pf::MovieClip>("acceptButton");
    if (auto t = button ? button->getChild<pf::TextField>("texto") : nullptr)
        t->setText(ZTStringUtils::toUpperCase(ResourceBundle::get("achievements")));
}

}  // namespace zt
