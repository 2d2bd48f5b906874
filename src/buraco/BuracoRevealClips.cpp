// The reveal's clips: the points badge of each seat, the bar it draws over the
// seat's cards, and the pop-up of one card's points.
#include "buraco/BuracoRevealClips.h"

#include <array>
#include <cctype>

#include "graphics/util/ClipArt.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace zt {

using namespace pf;

namespace {

constexpr uint32_t kBadge = 0xB3261E;
constexpr uint32_t kRim = 0xFFCE26;
constexpr uint32_t kRevealWhite = 0xFFFFFF;
constexpr double kBadgeW = 50, kBadgeH = 34;
constexpr double kBarThick = 26, kBarLength = 1300;

// Lowercases a seat name, so "SOUTH" and "south" give the same clip names and the same rotation in
// bar(). The cast to unsigned char is needed because tolower is undefined for negative char
// values.
std::string revealLower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

// Scales one body sprite by keyframes, so rim, fill and texts grow together about the origin. The
// clip is returned stopped at BADGE_REST; playing the bump is left to the caller.
MovieClipPtr BuracoRevealClips::badge(const std::string& seat) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("pontuacao_final_" + revealLower(seat));
    mc->setTotalFrames(BADGE_FRAMES);
    auto body = std::make_shared<Sprite>();
    body->setName("badge");
    auto& g = body->graphics();
    g.beginFill(kRim);
    // The rim is a second, larger pill rather than a stroke: 54 by 38 under the badge's 50 by 34,
    // which leaves 2 showing on each side. It has to be filled first or it would cover the badge.
    g.drawRoundRect(-kBadgeW / 2 - 2, -kBadgeH / 2 - 2, kBadgeW + 4, kBadgeH + 4, kBadgeH + 4);
    g.endFill();
    g.beginFill(kBadge);
    g.drawRoundRect(-kBadgeW / 2, -kBadgeH / 2, kBadgeW, kBadgeH, kBadgeH);
    g.endFill();
    // The four texts lie on the same spot and start empty, so a text left unwritten shows nothing.
    for (const char* s : {"south", "north", "west", "east"}) {
        auto t = ClipArt::text(std::string("points_") + s, "", 18, kRevealWhite, true, "center", kBadgeW, 24);
        t->setX(-kBadgeW / 2);
        t->setY(-12);
        body->addChild(t);
    }
    body->setMouseEnabled(false);
    body->setMouseChildren(false);
    mc->placeChild(body);
    // Pop in to the resting size, then a bump that the table plays at each card.
    const std::array<double, BADGE_FRAMES> scale = {0.35, 0.75, 1.0, 1.08, 1.0, 1.22, 1.16, 1.08, 1.03, 1.0};
    // Frames count from 1 and the array from 0: frame 3 takes scale[2] = 1.0, and the bump starts
    // on frame 6 with scale[5] = 1.22.
    for (int f = 1; f <= BADGE_FRAMES; ++f)
        mc->setKeyframe(body.get(), f, {.scaleX = scale[f - 1], .scaleY = scale[f - 1]});
    mc->gotoAndStop(BADGE_REST);
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

MovieClipPtr BuracoRevealClips::bar(const std::string& seat) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("pontuacao_final_bar_" + revealLower(seat));
    mc->setTotalFrames(2);
    auto strip = std::make_shared<Sprite>();
    strip->setName("bar");
    auto& g = strip->graphics();
    g.beginFill(kBadge, 0.55);
    g.drawRoundRect(0, -kBarThick / 2, kBarLength, kBarThick, kBarThick);
    g.endFill();
    g.beginFill(kRim, 0.8);
    g.drawRect(0, -kBarThick / 2, kBarLength, 2);
    g.drawRect(0, kBarThick / 2 - 2, kBarLength, 2);
    g.endFill();
    auto mask = std::make_shared<Shape>();
    mask->setName("mascara");
    mask->graphics().beginFill(kRevealWhite);
    // The mask is one unit wide, so its scaleX is the length shown: 0 hides the strip, 300
    // uncovers the first 300 of its 1300. It reaches 1 past the strip above and below, which keeps
    // the rim lines whole.
    mask->graphics().drawRect(0, -kBarThick / 2 - 1, 1, kBarThick + 2);
    mask->graphics().endFill();
    mask->setScaleX(0);
    strip->setMask(mask);
    mc->placeChild(strip, 2);
    mc->addChild(mask);
    mc->gotoAndStop(1);
    const std::string s = revealLower(seat);
    // The strip runs the way the badge goes: right in the south, left in the north, down in the
    // west, up in the east.
    mc->setRotation(s == "north" ? 180 : s == "west" ? 90 : s == "east" ? -90 : 0);
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

MovieClipPtr BuracoRevealClips::cardPoints() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("CardPoints");
    auto shadow = ClipArt::text("points2", "", 20, 0x1A1A1A, true, "center", 60, 26);
    // The shadow sits one unit right of and below the text, and is added first so that it lies
    // underneath.
    shadow->setX(-29);
    shadow->setY(-12);
    auto text = ClipArt::text("points", "", 20, kRim, true, "center", 60, 26);
    text->setX(-30);
    text->setY(-13);
    mc->addChild(shadow);
    mc->addChild(text);
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

void BuracoRevealClips::addTo(MovieClip& table, bool) {
    // The bars go in before the badges, so no bar covers a badge, not even another seat's.
    for (const char* seat : {"SOUTH", "WEST", "NORTH", "EAST"}) {
        auto b = bar(seat);
        b->setVisible(false);
        table.addChild(b);
    }
    for (const char* seat : {"SOUTH", "WEST", "NORTH", "EAST"}) {
        auto b = badge(seat);
        b->setVisible(false);
        table.addChild(b);
    }
}

std::shared_ptr<TextField> BuracoRevealClips::badgeText(const MovieClip& badge, const std::string& name) {
    // Gives null both when the clip has no body named "badge" and when the body has no text of
    // that name.
    auto body = badge.getChild<Sprite>("badge");
    return body ? body->getChild<TextField>(name) : nullptr;
}

void BuracoRevealClips::registerAll() {
    ClipLibrary::registerSymbol("CardPoints", [] { return cardPoints(); });
}

}  // namespace zt
