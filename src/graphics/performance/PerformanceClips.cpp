/*
 * Draws in code the clips of the performance screens and registers their builders with ClipLibrary
 * under the names by which they are created. The child names and frame labels are the contract:
 * DesemprenhoScreen finds fields, buttons and slices by them, so a rename here has to be made
 * there too. screen() holds the form and the result, each in portrait and landscape, and
 * compactScreen() builds a separate clip in two orientations. result() is used twice, as a clip of
 * its own for landscape and taken apart into the panel for portrait.
 */
#include "graphics/performance/PerformanceClips.h"

#include <string>

#include "avatar/Avatar.h"
#include "graphics/performance/PerformancePanel.h"
#include "graphics/profile/PerformancePieSlice.h"
#include "graphics/shell/ShellClipKit.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/TextField.h"

namespace zt {

using namespace pf;
using K = ShellClipKit;

namespace {

// The same colour as kListBackground in DesemprenhoScreen.cpp, which lies behind the landscape
// result; change the two together or the list stands out from the panel.
constexpr uint32_t PANEL_BG = 0xF2F5FA;

// Builds a button with a caption and a downward mark. Its children are closed to the mouse, so a
// tap lands on the button itself, where the handler is registered.
MovieClipPtr choiceButton(const std::string& name, double w) {
    auto b = std::make_shared<MovieClip>();
    b->setName(name);
    b->addChild(K::roundRect(w, 56, 14, K::WHITE, 1, 1.5, K::LINE));
    // The caption starts at 18 and is w - 60 wide, so it ends at w - 42, clear of the mark that
    // begins at w - 36.
    auto t = K::text("ptext", "", 22, K::INK, true, "left", w - 60);
    t->setX(18);
    t->setY(14);
    t->setMouseEnabled(false);
    b->addChild(t);
    // The list's mark.
    auto caret = std::make_shared<Shape>();
    caret->graphics().beginFill(K::BRAND);
    caret->graphics().moveTo(w - 36, 24);
    caret->graphics().lineTo(w - 20, 24);
    caret->graphics().lineTo(w - 28, 34);
    caret->graphics().endFill();
    b->addChild(caret);
    b->setButtonMode(true);
    b->setMouseChildren(false);
    return b;
}

MovieClipPtr textButton(const std::string& name, double w) {
    auto b = K::button(name, "", w, 58, K::GREEN);
    // The button is made with an empty caption and gets a field named "ptext" instead, the one
    // DesemprenhoScreen fills.
    auto t = K::text("ptext", "", 24, K::WHITE, true, "center", w);
    t->setY(14);
    t->setMouseEnabled(false);
    b->addChild(t);
    return b;
}

void label(DisplayObjectContainer& c, const std::string& name, double x, double y, double w, double size,
           uint32_t color, bool bold, const std::string& align = "left", const std::string& text = "") {
    auto t = K::text(name, text, size, color, bold, align, w);
    t->setX(x);
    t->setY(y);
    // The text takes no mouse events, so it does not catch those meant for what lies around it.
    t->setMouseEnabled(false);
    c.addChild(t);
}

}  // namespace

// Lays out the result for a width of 720 in landscape and 560 in portrait. The fields must stay
// direct children: DesemprenhoScreen looks them up by name on the result itself, and screen()
// moves them one by one into the panel.
MovieClipPtr PerformanceClips::result(double w) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("desempenhoSC");
    auto avatar = std::make_shared<Avatar>();
    avatar->setName("avatar");
    avatar->setX(70);
    avatar->setY(64);
    mc->addChild(avatar);
    // Starting at 136 with a width of w - 150, the texts beside the avatar end 14 short of the
    // right edge.
    label(*mc, "desempName", 136, 22, w - 150, 30, K::INK, true);
    label(*mc, "since", 136, 62, w - 150, 18, K::MUTED, false);
    // The game and the period share one line by halves: at a width of 560 each gets 205, and the
    // period starts at 341.
    label(*mc, "game", 136, 90, (w - 150) / 2, 20, K::BRAND, true);
    label(*mc, "type", 136 + (w - 150) / 2, 90, (w - 150) / 2, 20, K::BRAND, true);
    // Four figures in a row.
    const char* titles[] = {"gameTimeTitle", "rankingTitle", "pointsTitle", "trophyTitle"};
    const char* values[] = {"gameTime", "ranking", "points", "trophys"};
    // With w at 560 a column is 130 wide, so the boxes are 118 wide and start at 20, 150, 280 and
    // 410. The texts sit 6 inside their box on both sides.
    const double cw = (w - 40) / 4;
    for (int i = 0; i < 4; ++i) {
        auto box = K::roundRect(cw - 12, 86, 14, K::WHITE, 1, 1.5, K::LINE);
        box->setX(20 + i * cw);
        box->setY(140);
        mc->addChild(box);
        label(*mc, titles[i], 26 + i * cw, 150, cw - 24, 15, K::MUTED, true, "center");
        label(*mc, values[i], 26 + i * cw, 176, cw - 24, 24, K::INK, true, "center");
    }
    // The ring, its slices stacked from the grey full circle, and the legend beside it.
    const double ringY = 260;
    const std::pair<const char*, uint32_t> rings[] = {{"pizzaGray", 0xC9CED8},
                                                      {"pizzaGreen", K::GREEN},
                                                      {"pizzaRed", K::RED},
                                                      {"pizzaBlue", K::BRAND_LIGHT},
                                                      {"pizzaOrange", 0xF2994A}};
    // All slices share one position and size, so that their angles meet in a single ring; grey
    // comes first and lies beneath the others.
    for (const auto& [name, color] : rings) {
        auto slice = std::make_shared<PerformancePieSlice>(color, RING);
        slice->setName(name);
        slice->setX(40);
        slice->setY(ringY);
        mc->addChild(slice);
    }
    // Added after the slices, so the caption and the number are drawn over the ring.
    label(*mc, "matchsLabel", 40, ringY + RING / 2 - 26, RING, 16, K::MUTED, true, "center",
          ClipArt::artText("statsMatches"));
    label(*mc, "matchs", 40, ringY + RING / 2 - 6, RING, 30, K::INK, true, "center");
    // Each row gives the names of the label, total and percentage fields, then the key of the
    // label's text.
    const char* legend[][4] = {{"victoryLabel", "victoryTotal", "victoryPerc", "statsWins"},
                               {"defeatLabel", "defeatTotal", "defeatPerc", "statsLosses"},
                               {"drawLabel", "drawTotal", "drawPerc", "statsDraws"},
                               {"leaveLabel", "leaveTotal", "leavePerc", "statsLeaves"}};
    // In the order of the legend rows, and with the colours of the matching slices above; the two
    // lists have to change together.
    const uint32_t dots[] = {K::GREEN, K::RED, K::BRAND_LIGHT, 0xF2994A};
    // The rows start at lx + 30 and are lw wide, which ends them 20 before the right edge.
    const double lx = 40 + RING + 30, lw = w - lx - 50;
    for (int i = 0; i < 4; ++i) {
        // The rows lie 50 apart, at 274, 324, 374 and 424; the total below them at 474 continues
        // the same step.
        const double y = ringY + 14 + i * 50;
        auto dot = K::roundRect(18, 18, 9, dots[i]);
        dot->setX(lx);
        dot->setY(y + 6);
        mc->addChild(dot);
        // The three columns take 0.5, 0.18 and 0.32 of the row, which add up to its full width.
        label(*mc, legend[i][0], lx + 30, y, lw * 0.5, 20, K::INK, false, "left", ClipArt::artText(legend[i][3]));
        label(*mc, legend[i][1], lx + 30 + lw * 0.5, y, lw * 0.18, 20, K::INK, true, "right");
        label(*mc, legend[i][2], lx + 30 + lw * 0.68, y, lw * 0.32, 20, K::MUTED, true, "right");
    }
    label(*mc, "totalMatchsLabel", lx + 30, ringY + 214, lw * 0.5, 20, K::INK, false, "left",
          ClipArt::artText("statsMatches"));
    label(*mc, "totalMatchs", lx + 30 + lw * 0.5, ringY + 214, lw * 0.18, 20, K::INK, true, "right");
    // Shares its name with the form's search button; DesemprenhoScreen gives it its own caption
    // and action on the result.
    auto again = textButton("search", 260);
    again->setX((w - 260) / 2);
    again->setY(ringY + 270);
    mc->addChild(again);
    return mc;
}

// Builds the screen as two nested timelines with the same labels. The outer one holds the panel on
// all its frames, and the panel's own frame decides what is seen, so both must be moved together.
MovieClipPtr PerformanceClips::screen() {
    const std::vector<std::string> labels = {"search_port", "search_land", "result_port", "result_land"};
    auto mc = K::labelled(labels);
    mc->setName("DesemprenhoScreen");
    auto perform = K::labelled(labels);
    perform->setName("perform");
    // Follows the order of the labels: even frames are landscape, and those above 2 are results,
    // so frame 3 is "result_port". Reordering the labels breaks this.
    for (int f = 1; f <= 4; ++f) {
        const bool land = f % 2 == 0, isResult = f > 2;
        // Portrait takes the landscape height as its width.
        const double sw = land ? K::LAND_W : K::LAND_H, sh = land ? K::LAND_H : 1137;
        K::place(*perform, K::rect(sw, sh, 0x0B1E3A, 0.6), 0, 0, f, f);
        const double pw = land ? 760 : 600, px = (sw - pw) / 2, py = land ? 20 : 60;
        // The tallest panel, the portrait result, runs from 60 to 1100 and so stays within the
        // height of 1137.
        const double ph = land ? 600 : (isResult ? 1040 : 760);
        K::place(*perform, K::roundRect(pw, ph, 24, PANEL_BG), px, py, f, f);
        const double bar = land ? 84 : 100;
        auto topo = std::make_shared<MovieClip>();
        topo->setName("topo");
        topo->addChild(K::roundRect(pw, bar, 24, K::BRAND));
        // Covers the lower half of the rounded bar, which leaves only its upper corners round.
        topo->addChild(K::rect(pw, bar / 2, K::BRAND));
        topo->getChildAt(1)->setY(bar / 2);
        // Its single frame bears the label that DesemprenhoScreen sends the icon to.
        auto icon = K::labelled({"desempenho"});
        icon->setName("icon");
        auto ring = std::make_shared<PerformancePieSlice>(K::GOLD, 44);
        ring->setCurPieStep(270);
        icon->placeChild(ring, 1, 1);
        icon->setX(96);
        icon->setY((bar - 44) / 2);
        topo->addChild(icon);
        // The title keeps 150 free on both sides, enough for the buttons and for the icon, which
        // ends at 140.
        auto title = K::text("title", "", 32, K::WHITE, true, "center", pw - 300);
        title->setX(150);
        title->setY((bar - 44) / 2);
        topo->addChild(title);
        topo->setMouseChildren(false);
        K::place(*perform, topo, px, py, f, f);
        const double b = land ? 56 : 64;
        // Both buttons are placed beside "topo" and not in it, because its children are closed to
        // the mouse and DesemprenhoScreen looks for the buttons on the panel.
        K::place(*perform, K::iconButton("back", "back", b, K::BRAND_DARK), px + 14, py + (bar - b) / 2, f,
                 f);
        K::place(*perform, K::iconButton("close", "close", b, K::RED), px + pw - b - 14, py + (bar - b) / 2,
                 f, f);
        if (!isResult) {
            const double fx = px + 40, fw = pw - 80;
            double y = py + bar + 30;
            // Three rows, each a title with its button. The room title has no key here and stays
            // empty until DesemprenhoScreen sets it.
            for (const char* name : {"gameTitle", "typeTitle", "roomFilterTitle"}) {
                const std::string key = std::string(name) == "gameTitle"   ? "statsGame"
                                        : std::string(name) == "typeTitle" ? "statsPeriod"
                                                                           : std::string();
                auto t = K::text(name, key.empty() ? std::string() : ClipArt::artText(key), 18, K::MUTED, true,
                                 "left", fw);
                K::place(*perform, t, fx, y, f, f);
                const std::string button = std::string(name) == "gameTitle"   ? "game"
                                           : std::string(name) == "typeTitle" ? "type"
                                                                              : "roomFilter";
                // A button ends 84 below the top of its row, 28 for the title and 56 for itself,
                // so the step leaves 36 free in landscape and 56 in portrait.
                K::place(*perform, choiceButton(button, fw), fx, y + 28, f, f);
                y += land ? 120 : 140;
            }
            auto search = textButton("search", 300);
            // DesemprenhoScreen sends this button to frame 2 in landscape and to frame 1 in
            // portrait, so both have to exist.
            search->setTotalFrames(2);
            K::place(*perform, search, px + (pw - 300) / 2, y + 10, f, f);
        } else if (land) {
            auto sc = std::make_shared<MovieClip>();
            sc->setName("sc");
            // Gives the clip a size of 720 by 480 while it is still empty; DesemprenhoScreen
            // measures sc for the scrolling panel and the thumb's track.
            sc->addChild(K::rect(pw - 40, 480, PANEL_BG, 0));
            K::place(*perform, sc, px + 20, py + bar + 12, f, f);
            auto scroll = std::make_shared<MovieClip>();
            scroll->setName("scroll");
            scroll->addChild(K::roundRect(6, 80, 3, K::MUTED, 0.6));
            // Sets the thumb 4 to the right of sc, whose right edge is at px + 740, and still
            // inside the panel.
            K::place(*perform, scroll, px + pw - 16, py + bar + 16, f, f);
        } else {
            auto r = PerformanceClips::result(pw - 40);
            // Walks a copy of the list, since placing a child in the panel takes it out of the
            // clip being walked. The child's own position is added to the panel's offset: the
            // avatar's y of 64 becomes 60 + 100 + 20 + 64 = 244.
            for (const auto& child : std::vector<DisplayObjectPtr>(r->children()))
                K::place(*perform, child, px + 20 + child->x(), py + bar + 20 + child->y(), f, f);
        }
    }
    perform->gotoAndStop(1);
    K::place(*mc, perform, 0, 0, 1, 4);
    mc->gotoAndStop(1);
    return mc;
}

// Portrait is on frame 1 and landscape on frame 3; nothing is placed on frame 2.
MovieClipPtr PerformanceClips::compactScreen() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("PerformanceScreenHoriz");
    mc->setTotalFrames(3);
    for (const int f : {1, 3}) {
        const bool land = f == 3;
        const double sw = land ? K::LAND_W : K::LAND_H, sh = land ? K::LAND_H : 1137;
        K::place(*mc, K::rect(sw, sh, PANEL_BG), 0, 0, f, f);
        const double bar = land ? 84 : 100, w = land ? 760 : 600, x = (sw - w) / 2;
        auto top = std::make_shared<MovieClip>();
        // The bar's name differs between the orientations, so code that looks it up has to know
        // which frame is showing.
        top->setName(land ? "profile2" : "profile");
        top->addChild(K::rect(sw, bar, K::BRAND));
        auto title = K::text("title", "", 32, K::WHITE, true, "center", sw - 200);
        title->setX(100);
        title->setY((bar - 44) / 2);
        title->setMouseEnabled(false);
        top->addChild(title);
        const double b = land ? 56 : 64;
        auto close = K::iconButton("close", "close", b, K::RED);
        close->setX(sw - b - 16);
        close->setY((bar - b) / 2);
        top->addChild(close);
        auto sc = std::make_shared<MovieClip>();
        sc->setName("sc");
        auto user = std::make_shared<MovieClip>();
        user->setName("userProfile");
        auto avatar = K::avatarBox("avatar", 96);
        user->addChild(avatar);
        auto name = K::text("userName", "", 30, K::INK, true, "left", w - 130);
        name->setX(120);
        name->setY(28);
        name->setMouseEnabled(false);
        user->addChild(name);
        sc->addChild(user);
        auto stats = std::make_shared<MovieClip>();
        stats->setName("stats");
        stats->setY(120);
        // Starts 80 down to leave room for the row of two buttons, which are 56 high.
        auto bottom = PerformancePanel::art(w);
        bottom->setY(80);
        stats->addChild(bottom);
        auto topRow = std::make_shared<MovieClip>();
        topRow->setName("top");
        // Two equal buttons with 20 between them: at a width of 600 each is 290 wide and the
        // second starts at 310.
        const double bw = (w - 20) / 2;
        auto gameType = choiceButton("gameType", bw);
        auto rankingType = choiceButton("rankingType", bw);
        rankingType->setX(bw + 20);
        // choiceButton() names its caption "ptext"; in this clip the field goes by "text", so a
        // lookup by the former name finds nothing.
        for (const auto& button : {gameType, rankingType})
            if (auto t = button->getChild<TextField>("ptext")) t->setName("text");
        topRow->addChild(gameType);
        topRow->addChild(rankingType);
        stats->addChild(topRow);
        sc->addChild(stats);
        K::place(*mc, sc, x, bar + 24, f, f);
        // Placed after sc, so the bar lies over the content.
        K::place(*mc, top, 0, 0, f, f);
    }
    mc->gotoAndStop(1);
    return mc;
}

// Hands over builders, not finished clips, so nothing is drawn here. This has to run before a
// screen asks ClipLibrary for one of the names.
void PerformanceClips::registerAll() {
    ClipLibrary::registerSymbol("PerformanceScreenHoriz", [] { return compactScreen(); });
    ClipLibrary::registerSymbol("DesemprenhoScreen", [] { return screen(); });
    // The width equals that of sc in the landscape frame, 760 - 40, so the result fills it
    // exactly.
    ClipLibrary::registerSymbol("desempenhoSC", [] { return result(720); });
}

}  // namespace zt
