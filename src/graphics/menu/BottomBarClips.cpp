/*
 * Draws the bottom bar in code and registers it under SYMBOL, so that the clip library can build
 * it by name. bar() fills the portrait and landscape frames with a background and one full set of
 * buttons each, and both sets use the same names. layOut() works on a finished bar: it finds the
 * buttons by those names and closes the gaps that hidden ones leave. The names and the glyph and
 * label table are separate lists matched by index, so their order and length must agree.
 */
#include "graphics/menu/BottomBarClips.h"

#include <utility>

#include "graphics/shell/ShellClipKit.h"
#include "graphics/table/TableClips.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "utils/ResourceBundle.h"

namespace zt {

using K = ShellClipKit;

namespace {

constexpr double ICON = 44;
constexpr uint32_t BAR_BACK = 0x1B2536;
constexpr uint32_t STRIP = 0x3A3F4B;

/// Each button's glyph and label key ("" for the lobby's own house glyph).
const std::vector<std::pair<std::string, std::string>>& barEntries() {
    // Entry i belongs to buttonNames()[i]; the strings themselves may differ, as with glyph
    // "extrato" for the button "extract". Add or move an entry in both lists together.
    static const std::vector<std::pair<std::string, std::string>> e = {
        {"", "bottomBarLobby"},
        {"rules", "gameMenuModernGameRules"},
        {"extrato", "tableExtract"},
        {"trofeu", "menuTopMatchReport"},
        {"desempenho", "performance"},
        {"bug", "gameMenuModernBugReport"},
        {"chat", "sideMenuChat"},
        {"falatrix", "sideMenuFalatrix"},
        {"search", "gameMenuModernSearchPlayer"}};
    return e;
}

/// A house on a brand disc, centred on the origin.
pf::DisplayObjectPtr houseIcon(double d) {
    auto s = std::make_shared<pf::Shape>();
    auto& g = s->graphics();
    g.beginFill(K::BRAND);
    g.drawCircle(0, 0, d / 2);
    g.endFill();
    // Fills are painted in the order drawn: the white roof and wall cover the disc, and the
    // brand-coloured door must come last to show on the wall.
    g.beginFill(K::WHITE);
    g.moveTo(-d * 0.26, -d * 0.02);
    g.lineTo(0, -d * 0.26);
    g.lineTo(d * 0.26, -d * 0.02);
    g.endFill();
    g.beginFill(K::WHITE);
    g.drawRect(-d * 0.18, -d * 0.03, d * 0.36, d * 0.26);
    g.endFill();
    g.beginFill(K::BRAND);
    g.drawRect(-d * 0.05, d * 0.08, d * 0.1, d * 0.15);
    g.endFill();
    return s;
}

/// One shortcut: its icon over its label, taking touches as a whole.
pf::MovieClipPtr barButton(const std::string& name, const std::string& glyph, const std::string& labelKey,
                           double slot) {
    // Stays null for the other buttons, and also when the library gives no ChatIcon movie clip;
    // the chat button then falls back to its table glyph below.
    pf::MovieClipPtr mc;
    if (name == "chat") {
        // The app's chat icon, so that its frames (on, off, a line arrived) show here too.
        mc = std::dynamic_pointer_cast<pf::MovieClip>(pf::ClipLibrary::create("ChatIcon"));
        if (mc) mc->setScale(ICON / 62);
    }
    auto button = std::make_shared<pf::MovieClip>();
    button->setName(name);
    button->setButtonMode(true);
    // An almost transparent rectangle gives the button a touch area as wide as its slot, gaps
    // between icon and label included. With the button centred at y 30 in the bar, it covers y 2
    // to 78.
    auto hit = K::rect(slot, BottomBarClips::BAR_H - 8, BAR_BACK, 0.01);
    hit->setX(-slot / 2);
    hit->setY(-ICON / 2 - 6);
    button->addChild(hit);
    if (mc) {
        mc->setName("icon");
        button->addChild(mc);
    } else if (glyph.empty()) {
        button->addChild(houseIcon(ICON));
    } else {
        button->addChild(TableClips::iconClip({glyph}, ICON));
    }
    // One line under the icon, narrowed to its slot when the text is long.
    auto label = K::text("label", ResourceBundle::get(labelKey), 13, K::WHITE);
    // In a portrait slot of 70 the limit is 64, so a text 80 wide is scaled by 0.8. Narrow it
    // before centring, since the x below is taken from the width.
    if (label->width() > slot - 6) label->setScaleX((slot - 6) / label->width());
    label->setX(-label->width() / 2);
    label->setY(ICON / 2 + 2);
    label->setMouseEnabled(false);
    button->addChild(label);
    button->setMouseChildren(false);
    return button;
}

}  // namespace

const std::vector<std::string>& BottomBarClips::buttonNames() {
    static const std::vector<std::string> n = {"mainMenu", "rules", "extract",  "matchReport", "performance",
                                               "bug",      "chat",  "falatrix", "search"};
    return n;
}

pf::MovieClipPtr BottomBarClips::bar() {
    auto mc = K::labelled({"port", "land"});
    mc->setName("bar");
    const auto& entries = barEntries();
    for (int frame = 1; frame <= 2; ++frame) {
        const double w = width(frame == 2);
        auto bg = std::make_shared<pf::MovieClip>();
        bg->setName("bg");
        bg->addChild(K::rect(w, BAR_H, BAR_BACK, 0.94));
        auto edge = K::rect(w, 2, K::BRAND_LIGHT, 0.8);
        bg->addChild(edge);
        K::place(*mc, bg, 0, 0, frame, frame);
        // Buttons are placed by their centres: portrait ones start at x 35, then 105, and so on.
        // These places leave the spare width at the right until layOut() centres the row.
        const double slot = slotWidth(frame == 2);
        for (size_t i = 0; i < entries.size(); ++i)
            K::place(*mc, barButton(buttonNames()[i], entries[i].first, entries[i].second, slot),
                     slot * (static_cast<double>(i) + 0.5), ICON / 2 + 8, frame, frame);
    }
    mc->gotoAndStop(1);
    return mc;
}

void BottomBarClips::layOut(pf::MovieClip& bar, bool landscape) {
    const double slot = slotWidth(landscape);
    std::vector<pf::DisplayObjectPtr> shown;
    for (const auto& name : buttonNames())
        if (auto b = bar.getChildByName(name); b && b->visible()) shown.push_back(b);
    // Centre of the first visible button. Nine in portrait take 630 of 640, so the first stands at
    // 5 + 35 = 40; with seven it stands at 75 + 35 = 110. Hidden buttons keep their old x, so call
    // this again after a visibility change.
    double x = (width(landscape) - slot * static_cast<double>(shown.size())) / 2 + slot / 2;
    for (const auto& b : shown) {
        b->setX(x);
        x += slot;
    }
}

pf::DisplayObjectPtr BottomBarClips::grayLine(double w, double h) {
    auto strip = std::make_shared<pf::Sprite>();
    strip->setName("grayline");
    // With no height the strip is still returned, named but empty, so the caller always gets an
    // object.
    if (h > 0) strip->addChild(K::rect(w, h, STRIP));
    strip->setMouseEnabled(false);
    strip->setMouseChildren(false);
    return strip;
}

void BottomBarClips::registerAll() {
    pf::ClipLibrary::registerSymbol(SYMBOL, [] { return bar(); });
}

}  // namespace zt
