/*
 * Builds the achievements panel from shapes, texts and buttons, and registers factories for
 * related clips. achievPanel lays down a backdrop and puts the strip made by achievTop over it;
 * achievTop in turn is composed from the pills, drop-downs, tabs and figures of the helpers before
 * it. The list view and the ranking view are two frames of one clip, so the frame range given when
 * a child is placed decides which view shows it. Lookups go by child name, so the names given here
 * must stay in step with the code that uses them.
 */
#include "graphics/profile/AchievementPanelClips.h"

#include <string>

#include "graphics/profile/EmptyAchievementsAnimation.h"
#include "graphics/profile/EmptyTrophyAnimation.h"
#include "graphics/profile/RankingFilterButton.h"
#include "graphics/profile/TopProfileHeaderClips.h"
#include "graphics/shell/ShellClipKit.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

using K = ShellClipKit;

/// A slot of a drop-down or of the game button: a pill with its text `text`.
pf::MovieClipPtr achievSlot(const std::string& name, double w, uint32_t fill, uint32_t ink) {
    // The corner radius of 26 is half the height of 52, which rounds the ends fully. The text is
    // inset by 12 on both sides, hence its width of w - 24. It takes no mouse input, so a tap
    // counts for the whole slot.
    auto s = TopProfileHeaderClips::holder(name);
    s->addChild(K::roundRect(w, 52, 26, fill, 1, 1, K::LINE));
    auto t = K::text("text", "", 20, ink, true, "center", w - 24);
    t->setX(12);
    t->setY(12);
    t->setWordWrap(false);
    t->setMouseEnabled(false);
    s->addChild(t);
    s->setButtonMode(true);
    s->setMouseChildren(false);
    return s;
}

/// An in-clip drop-down: `a` on both frames, `b` under it on frame 2.
pf::MovieClipPtr achievDropDown(const std::string& name, double w) {
    auto mc = TopProfileHeaderClips::holder(name);
    mc->setTotalFrames(2);
    mc->placeChild(achievSlot("a", w, K::BRAND_LIGHT, K::WHITE), 1, 2);
    auto b = achievSlot("b", w, K::WHITE, K::BRAND_DARK);
    // Slot `a` is 52 high, so 58 leaves a gap of 6 under it.
    b->setY(58);
    mc->placeChild(b, 2, 2);
    mc->gotoAndStop(1);
    return mc;
}

/// A tab: a pill with its label.
pf::MovieClipPtr achievTab(const std::string& name, const std::string& key, double w, bool current) {
    auto b = K::button(name, ResourceBundle::get(key), w, 52, current ? K::BRAND : 0xDCE6F4,
                       current ? K::WHITE : K::BRAND_DARK, 20);
    return b;
}

/// One figure of the standing: its label over the field `name`.
void achievFigure(pf::MovieClip& top, const std::string& name, const std::string& key, double x, double y,
                  double w) {
    // The box spans both frames, so the standing stays visible when the view changes. Within its
    // height of 70 the label starts at 6 and the value at 30; the value stays empty until it is
    // filled by name.
    K::place(top, K::roundRect(w, 70, 16, 0xF2F5FA, 1, 1, K::LINE), x, y, 1, 2);
    auto label = K::text(name + "Label", ResourceBundle::get(key), 15, K::MUTED, true, "center", w);
    label->setMouseEnabled(false);
    K::place(top, label, x, y + 6, 1, 2);
    auto value = K::text(name, "", 24, K::INK, true, "center", w);
    value->setWordWrap(false);
    value->setMouseEnabled(false);
    K::place(top, value, x, y + 30, 1, 2);
}

// The controls are laid out in a column 640 wide whatever the orientation; only the backdrop, the
// bottom rule and the column heads follow the screen. In landscape the column starts at x0 = 70.
pf::MovieClipPtr achievTop(bool land) {
    const double w = land ? K::LAND_W : K::LAND_H;
    auto top = TopProfileHeaderClips::holder("top");
    top->setTotalFrames(2);
    // Everything is placed on frames: children added outside the frames would stand over them.
    K::place(*top, K::rect(w, AchievementPanelClips::TOP_H, K::WHITE), 0, 0, 1, 2);
    K::place(*top, K::rect(w, 1, K::LINE), 0, AchievementPanelClips::TOP_H - 1, 1, 2);
    // In landscape the controls stand over the list, whose boxes centre on x 390.
    const double x0 = land ? 390 - 320 : 0;
    // Two tabs fill the column exactly: 24 + 288 + 16 + 288 + 24 = 640.
    const double tabW = (640 - 48 - 16) / 2;
    // Each view shows its own tab as the current one.
    for (int f = 1; f <= 2; ++f) {
        // Both frames get tab instances of their own under the same names, so the highlight
        // follows the frame without recolouring, and anything set on a tab of one frame has to be
        // set on the other too.
        K::place(*top, achievTab("listAchievs", "achievements", tabW, f == 1), x0 + 24, 12, f, f);
        K::place(*top, achievTab("ranking", "ranking", tabW, f == 2), x0 + 24 + tabW + 16, 12, f, f);
    }
    // Margins of 24 and two gaps of 12 leave 568 for three boxes, about 189.3 each.
    const double figW = (640 - 48 - 24) / 3;
    achievFigure(*top, "pos", "statsPos", x0 + 24, 76, figW);
    achievFigure(*top, "total", "achievements", x0 + 24 + figW + 12, 76, figW);
    achievFigure(*top, "score", "score", x0 + 24 + 2 * (figW + 12), 76, figW);
    auto gameList = TopProfileHeaderClips::holder("gameList");
    gameList->addChild(achievSlot("a", tabW, K::WHITE, K::BRAND_DARK));
    gameList->setButtonMode(true);
    gameList->setMouseChildren(false);
    K::place(*top, gameList, x0 + 24, 168, 1, 1);
    K::place(*top, achievDropDown("combobox", tabW), x0 + 24 + tabW + 16, 168, 1, 1);
    // The ranking's drop-down stands 16 higher than the list's: its closed pill ends at 152 + 52 =
    // 204, which clears the column heads at 212.
    K::place(*top, achievDropDown("combobox2", tabW), x0 + 24 + tabW + 16, 152, 2, 2);
    // The heads of the ranking's columns.
    struct Head {
        const char* key;
        double x, width;
        const char* align;
    };
    // The position's head is wider than its column, so that the word fits.
    const Head portrait[] = {{"statsPos", 0, 70, "center"},
                             {"player", 82, 200, "left"},
                             {"achievements", 224, 250, "center"},
                             {"score", 442, 200, "center"}};
    const Head landscape[] = {{"statsPos", 120.55, 62, "left"},
                              {"player", 184.15, 200, "left"},
                              {"achievements", 418.55, 250, "left"},
                              {"score", 724.8, 200, "left"}};
    // Both tables need the same number of rows, because the conditional picks between arrays of
    // one type. The x values are absolute, so x0 is not added to them.
    for (const auto& h : land ? landscape : portrait) {
        auto t = K::text(std::string("head_") + h.key, ResourceBundle::get(h.key), 13, K::MUTED, true,
                         h.align, h.width);
        t->setWordWrap(false);
        t->setMouseEnabled(false);
        K::place(*top, t, h.x, 212, 2, 2);
    }
    top->gotoAndStop(1);
    return top;
}

}  // namespace

pf::MovieClipPtr AchievementPanelClips::achievPanel(bool land) {
    // Portrait swaps the two landscape measures: LAND_H serves as the width and LAND_W as the
    // height. The header bar's height is then taken off.
    const double w = land ? K::LAND_W : K::LAND_H;
    const double h = (land ? K::LAND_H : K::LAND_W) - TopProfileHeaderClips::barHeight(land);
    auto p = TopProfileHeaderClips::holder("achiev");
    p->addChild(K::rect(w, h, 0x1F3F6B));
    p->addChild(achievTop(land));
    return p;
}

// Both orientations of a clip share one class; the symbol name selects the flag that its factory
// passes to create.
void AchievementPanelClips::registerAll() {
    pf::ClipLibrary::registerSymbol("EmptyTrophyAnimation",
                                    [] { return EmptyTrophyAnimation::create(false); });
    pf::ClipLibrary::registerSymbol("EmptyTrophyAnimationHoriz",
                                    [] { return EmptyTrophyAnimation::create(true); });
    pf::ClipLibrary::registerSymbol("EmptyAchievementsAnimation",
                                    [] { return EmptyAchievementsAnimation::create(); });
    pf::ClipLibrary::registerSymbol("RankingFilterButton", [] { return RankingFilterButton::create(false); });
    pf::ClipLibrary::registerSymbol("RankingFilterButtonHoriz",
                                    [] { return RankingFilterButton::create(true); });
}

}  // namespace zt
