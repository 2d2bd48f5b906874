/*
 * Builds the performance panel: a top strip with two chooser buttons, and under it a body with the
 * game's name, level and two blocks of figures. statsPanel calls performanceBody and embeds the
 * result under the name `bottom`. In the body, a block pairs a column of separate label fields
 * with one multiline number field, and both rely on LINE_H to keep their rows level.
 */
#include "graphics/profile/PerformancePanelClips.h"
#include "graphics/profile/TopProfileHeaderClips.h"

#include "graphics/shell/ShellClipKit.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/display/TextFormat.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

using K = ShellClipKit;

// The row pitch shared by labels and numbers; changing it moves both together.
constexpr double LINE_H = 32;

/// A column of row labels, one a line.
pf::MovieClipPtr labelColumn(const std::string& name,
                             const std::vector<std::pair<std::string, std::string>>& rows, double w) {
    auto col = TopProfileHeaderClips::holder(name);
    double y = 0;
    for (const auto& [child, key] : rows) {
        auto t = K::text(child, ResourceBundle::get(key), 20, K::MUTED, false, "left", w);
        t->setY(y);
        t->setMouseEnabled(false);
        col->addChild(t);
        // Row i stands at i * 32, so the fifth label is at y 128.
        y += LINE_H;
    }
    return col;
}

// One field holds all the numbers of a block, one a line, so their order must match the order of
// the labels beside them. The height gives room for five lines and 8 to spare, 168 in all.
pf::TextFieldPtr dataColumn(const std::string& name, double w) {
    auto t = K::text(name, "", 20, K::INK, true, "right", w);
    t->setMultiline(true);
    t->setWordWrap(false);
    t->setHeight(LINE_H * 5 + 8);
    // Each line of the numbers stands beside its label.
    t->setText("0");
    // The font's own line pitch is measured as the height of two lines less that of one. The
    // leading makes up the difference to LINE_H: a natural pitch of 24 would need 8. The sample
    // text is then cleared.
    const double one = t->textHeight();
    t->setText("0\n0");
    const double natural = t->textHeight() - one;
    t->setText("");
    pf::TextFormat format = t->defaultTextFormat();
    format.leading = LINE_H - natural;
    t->setDefaultTextFormat(format);
    t->setMouseEnabled(false);
    return t;
}

pf::MovieClipPtr chooser(const std::string& name, double w) {
    auto b = K::button(name, "", w, 56, K::BRAND_LIGHT);
    // The label is renamed because the panel's buttons expose their text as `text`.
    if (auto label = b->getChild<pf::TextField>("txt")) label->setName("text");
    return b;
}

}  // namespace

pf::MovieClipPtr PerformancePanelClips::performanceBody(bool land) {
    const double w = land ? K::LAND_W : K::LAND_H;
    // In landscape the figures keep a 640 wide column centred on the screen, while the background
    // and the game's name use the full width.
    const double x0 = land ? (w - 640) / 2 : 0;
    auto body = TopProfileHeaderClips::holder("performanceBody");
    auto bg = K::roundRect(w - 48, 100, 18, K::WHITE, 1, 1, K::LINE);
    bg->setName("bg");
    bg->setX(24);
    body->addChild(bg);
    auto name = K::text("gameName", "", 26, K::BRAND_DARK, true, "center", w - 48);
    name->setX(24);
    name->setY(16);
    body->addChild(name);
    auto level = K::text("rankLevel", "", 22, K::INK, true, "left", 300);
    level->setX(x0 + 48);
    level->setY(70);
    body->addChild(level);
    auto progress = TopProfileHeaderClips::progressTrack("progress", 200, 14, 0xE3E8F0);
    progress->setX(x0 + 48);
    progress->setY(112);
    body->addChild(progress);
    auto rank = K::text("rankName", "", 20, K::MUTED, false, "left", 220);
    rank->setX(x0 + 48);
    rank->setY(140);
    body->addChild(rank);
    const double col = 300;
    auto left = labelColumn("leftPanel",
                            {{"victory", "perfWins"},
                             {"defeat", "perfLosses"},
                             {"draw", "perfDraws"},
                             {"rounds", "perfMatches"},
                             {"left", "perfAbandoned"}},
                            col - 120);
    left->setX(x0 + 24 + 24);
    body->addChild(left);
    auto right = labelColumn("rightPanel",
                             {{"timeLabel", "perfTimePlayed"},
                              {"positionLabel", "perfPosition"},
                              {"pointsLabel", "pointsNormal"},
                              {"achievLabel", "achievements"},
                              {"trophyLabel", "trophy"}},
                             col - 120);
    right->setX(x0 + 24 + col + 16);
    body->addChild(right);
    auto leftData = dataColumn("leftData", 110);
    // The numbers are right-aligned and end at x0 + 316, 24 before the right labels start at x0 +
    // 340. The right numbers end at x0 + 600.
    leftData->setX(x0 + 24 + col - 110 - 8);
    body->addChild(leftData);
    auto rightData = dataColumn("rightData", 110);
    rightData->setX(x0 + 2 * col - 110);
    body->addChild(rightData);
    // The extra holders differ by orientation, so a lookup of `performancePlus` succeeds only in
    // portrait, and one of `top` or `bottom` in the body only in landscape.
    if (land) {
        body->addChild(TopProfileHeaderClips::holder("top"));
        body->addChild(TopProfileHeaderClips::holder("bottom"));
    } else {
        auto plus = TopProfileHeaderClips::holder("performancePlus");
        body->addChild(plus);
    }
    return body;
}

pf::MovieClipPtr PerformancePanelClips::statsPanel(bool land) {
    const double w = land ? K::LAND_W : K::LAND_H;
    const double h = land ? K::LAND_H - 72 : K::LAND_W - 96;
    auto p = TopProfileHeaderClips::holder("stats");
    p->addChild(K::rect(w, h, 0xF6F8FC));
    auto bottom = performanceBody(land);
    // The body arrives named `performanceBody`; within this panel it goes by `bottom`.
    bottom->setName("bottom");
    bottom->setY(TOP_H);
    p->addChild(bottom);
    auto top = TopProfileHeaderClips::holder("top");
    top->addChild(K::rect(w, TOP_H, K::WHITE));
    // In portrait, 72 covers two margins and one gap of 24 each. In landscape the width is fixed
    // and x centres the pair. Vertically, 16 + 56 + 16 gives TOP_H.
    const double bw = land ? 300 : (w - 72) / 2;
    const double x = land ? (w - 2 * bw - 24) / 2 : 24;
    auto game = chooser("gameType", bw);
    game->setX(x);
    game->setY(16);
    top->addChild(game);
    auto period = chooser("rankingType", bw);
    period->setX(x + bw + 24);
    period->setY(16);
    top->addChild(period);
    p->addChild(top);
    return p;
}

}  // namespace zt
