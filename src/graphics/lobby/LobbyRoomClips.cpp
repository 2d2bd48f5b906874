// The phone table list's screen clip "RoomScreenMobile": frame 1 portrait, frame 2 landscape.
#include "graphics/lobby/LobbyTableClips.h"
#include "graphics/shell/ShellClipKit.h"
#include "platform/display/DropShadowFilter.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace pf;
using K = ShellClipKit;

namespace {

/// The list's own bar, under the app's top menu, which covers the clip's first units.
SpritePtr topBar(bool land) {
    // h is what remains of the top strip below the menu: 113 - 56 = 57 in landscape, 150 - 72 = 78
    // in portrait. The y values below count from menu, and the strip ends exactly where semitop()
    // puts its own top.
    const double w = land ? 1137 : 640, menu = land ? 56 : 72, h = (land ? 113 : 150) - menu;
    auto top = std::make_shared<Sprite>();
    top->setName("top");
    auto band = K::rect(w, h, 0x0E2235);
    band->setY(menu);
    top->addChild(band);
    auto stripe = K::rect(w, 4, K::GOLD, 0.9);
    stripe->setY(menu + h - 4);
    top->addChild(stripe);
    auto bg = K::roundRect(land ? 84 : 140, land ? 46 : 70, land ? 12 : 16, 0xFFFFFF);
    bg->setName("bg");
    bg->setX(land ? 14 : 16);
    bg->setY(menu + (land ? 3 : 2));
    top->addChild(bg);
    // The text column has to end before the button: 172 + 256 = 428 against 448 in portrait, 116 +
    // 640 = 756 against 920 in landscape.
    const double textX = land ? 116 : 172;
    auto title = K::text("title", "", land ? 22 : 24, 0xFFFFFF, true, "left", land ? 640 : 256);
    title->setX(textX);
    title->setY(menu + (land ? 2 : 4));
    top->addChild(title);
    auto desc = K::text("desc", "", land ? 14 : 14, 0xB8C7D9, false, "left", land ? 640 : 256);
    desc->setHeight(land ? 22 : 36);
    desc->setX(textX);
    desc->setY(menu + (land ? 29 : 32));
    top->addChild(desc);
    const double bw = land ? 200 : 176, bh = land ? 44 : 56;
    auto button = K::button("freeTable", "", bw, bh, K::GREEN);
    button->setX(land ? 920 : 448);
    // Centred in the band without its 4-unit stripe: 56 + (57 - 4 - 44) / 2 = 60.5 in landscape,
    // 72 + (78 - 4 - 56) / 2 = 81 in portrait.
    button->setY(menu + (h - 4 - bh) / 2);
    top->addChild(button);
    // The caption is a sibling of the button, not its child, so moving or hiding the button has to
    // be repeated for the label.
    auto label = K::text("freeTableText", "", land ? 22 : 22, 0xFFFFFF, true, "center", bw);
    label->setX(button->x());
    label->setY(button->y() + bh / 2 - 15);
    top->addChild(label);
    return top;
}

// Makes a two-state control whose state is its current frame: `one` exists on frame 1 only, `two`
// on frame 2 only. It starts in state one, and with the children's mouse input off a click is
// reported on the clip itself, not on its art.
MovieClipPtr twoFrames(const std::string& name, const DisplayObjectPtr& one, const DisplayObjectPtr& two) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(2);
    mc->placeChild(one, 1, 1);
    mc->placeChild(two, 2, 2);
    mc->gotoAndStop(1);
    mc->setButtonMode(true);
    mc->setMouseChildren(false);
    return mc;
}

/// The list-view switch: frame 1 a grid of four, frame 2 three rows.
MovieClipPtr viewSwitch() {
    auto grid = std::make_shared<Sprite>();
    grid->addChild(K::roundRect(60, 52, 14, 0xFFFFFF, 0.14));
    // i % 2 picks the column and i / 2 the row, so cell 3 lands at x 32, y 28. The block spans 12
    // to 48 of the 60-unit width.
    for (int i = 0; i < 4; ++i) {
        auto cell = K::roundRect(16, 14, 4, 0xFFFFFF);
        cell->setX(12 + (i % 2) * 20);
        cell->setY(10 + (i / 2) * 18);
        grid->addChild(cell);
    }
    auto rows = std::make_shared<Sprite>();
    rows->addChild(K::roundRect(60, 52, 14, K::GOLD));
    for (int i = 0; i < 3; ++i) {
        auto line = K::roundRect(36, 8, 4, 0x3A2A00);
        line->setX(12);
        line->setY(10 + i * 12);
        rows->addChild(line);
    }
    return twoFrames("changeView", grid, rows);
}

// The "only free tables" tick box: frame 1 is unticked, frame 2 ticked. The frame is the only
// record of the state in this clip.
MovieClipPtr roomTickBox() {
    auto off = K::roundRect(40, 40, 10, 0xFFFFFF, 0.14, 2, 0xFFFFFF);
    auto on = std::make_shared<Sprite>();
    on->addChild(K::roundRect(40, 40, 10, K::GREEN, 1, 2, 0xFFFFFF));
    auto tick = std::make_shared<Shape>();
    tick->graphics().lineStyle(5, 0xFFFFFF);
    tick->graphics().moveTo(9, 21);
    tick->graphics().lineTo(17, 29);
    tick->graphics().lineTo(31, 11);
    on->addChild(tick);
    return twoFrames("onlyFreeTables", off, on);
}

// Builds the strip of list controls under the top bar. The parts are found later by name, so
// "changeView", "onlyFreeTables" and "moreSpots" must stay as they are.
MovieClipPtr semitop(bool land) {
    // A frame per locale: its words are the strip's art.
    auto s = K::labelled({"_pt_BR", "_it_IT", "_es_ES", "_fr_FR", "_en_US"});
    s->setName("semitop");
    // Its controls are portrait ones: the landscape list shows no band for them.
    if (!land) s->addChild(K::rect(640, 76, 0x0B1A2A));
    auto view = viewSwitch();
    view->setX(24);
    view->setY(12);
    s->addChild(view);
    auto box = roomTickBox();
    box->setX(land ? 780 : 330);
    // The 40-unit box and the 52-unit view switch share a middle line at y 38, half of the 76-unit
    // band.
    box->setY(18);
    s->addChild(box);
    auto label = K::text("moreSpots", ResourceBundle::get("onlyFreeTables"), 20, 0xFFFFFF, true, "left");
    // The box is 40 wide, which leaves a gap of 12 before its caption.
    label->setX(box->x() + 52);
    label->setY(24);
    s->addChild(label);
    s->setY(land ? 113 : 150);
    LobbyTableClips::showLocale(*s);
    return s;
}

// Builds the notice for a table's limits, one panel per stake colour. The two text fields span all
// four frames, so words set once stay when the colour changes. It starts hidden and takes no mouse
// input, so it does not catch taps meant for the tables under it.
MovieClipPtr limitAlert() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("tableLimitAlert");
    const char* colors[] = {"green", "blue", "red", "black"};
    mc->setTotalFrames(4);
    for (int f = 1; f <= 4; ++f) {
        // Labels and panels come from the same array, so a colour's label and its felt cannot
        // drift apart.
        mc->addLabel(colors[f - 1], f);
        auto panel = K::roundRect(440, 124, 24, LobbyTableClips::feltOf(colors[f - 1]), 0.97, 3, K::GOLD);
        panel->setFilters({std::make_shared<DropShadowFilter>(6, 90, 0x000000, 0.4, 16, 16, 1, 2)});
        mc->placeChild(panel, f, f);
    }
    auto pingo = K::text("pingoTable", "", 26, 0xFFFFFF, true, "center", 420);
    pingo->setX(10);
    pingo->setY(22);
    mc->placeChild(pingo, 1, 4);
    auto ante = K::text("ante", "", 18, 0xFFF2C0, false, "center", 420);
    ante->setX(10);
    ante->setY(72);
    mc->placeChild(ante, 1, 4);
    mc->gotoAndStop(1);
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    mc->setVisible(false);
    return mc;
}

}  // namespace

// Turns the strip to the current language and renews its caption. It can be run again on a strip
// that already exists; one without a "moreSpots" field only changes frame.
void LobbyTableClips::showLocale(MovieClip& strip) {
    strip.gotoAndStop(ResourceBundle::getLocaleFrame());
    if (auto label = strip.getChild<TextField>("moreSpots")) label->setText(ResourceBundle::get("onlyFreeTables"));
}

MovieClipPtr LobbyTableClips::roomScreenMobile() {
    auto mc = std::make_shared<MovieClip>();
    mc->setTotalFrames(2);
    mc->addLabel("portrait", 1);
    mc->addLabel("landscape", 2);
    for (int f = 1; f <= 2; ++f) {
        const bool land = f == 2;
        // Each orientation gets its own strip, screen layer and top bar, with the same names on
        // both frames. A title or tick set on one frame's copy does not reach the other, so it has
        // to be applied again after a turn.
        mc->placeChild(semitop(land), f, f);
        auto screen = std::make_shared<Sprite>();
        screen->setName("screen");
        auto thumb = K::roundRect(8, 70, 4, 0xFFFFFF, 0.55);
        thumb->setName("scroll");
        thumb->setX(626);
        thumb->setY(192);
        screen->addChild(thumb);
        screen->setMouseEnabled(false);
        screen->setMouseChildren(false);
        mc->placeChild(screen, f, f);
        mc->placeChild(topBar(land), f, f);
    }
    // From here on the parts are single objects spanning both frames, so their state outlives a
    // turn. The grey strip also has two frames of its own, one for each screen width.
    auto grey = std::make_shared<MovieClip>();
    grey->setName("greyArea");
    grey->setTotalFrames(2);
    grey->placeChild(K::rect(640, 100, 0xD5DAE3), 1, 1);
    grey->placeChild(K::rect(1137, 100, 0xD5DAE3), 2, 2);
    auto fechar = K::iconButton("fechar", "close", 36, K::MUTED);
    grey->placeChild(fechar, 1, 2);
    grey->gotoAndStop(1);
    grey->setVisible(false);
    mc->placeChild(grey, 1, 2);
    auto error = std::make_shared<MovieClip>();
    error->setName("errorMessage");
    error->addChild(K::roundRect(560, 56, 16, K::RED, 0.95));
    auto msg = K::text("txt", "", 18, 0xFFFFFF, true, "center", 540);
    msg->setX(10);
    msg->setY(14);
    error->addChild(msg);
    error->setVisible(false);
    mc->placeChild(error, 1, 2);
    // The keyframes centre the 560-unit message: (640 - 560) / 2 = 40 in portrait, (1137 - 560) /
    // 2 = 288.5, taken as 288, in landscape. The 440-unit alert below gets 100 and 348 in the same
    // way.
    mc->setKeyframe(error.get(), 1, {.x = 40, .y = 250});
    mc->setKeyframe(error.get(), 2, {.x = 288, .y = 200});
    auto alert = limitAlert();
    mc->placeChild(alert, 1, 2);
    mc->setKeyframe(alert.get(), 1, {.x = 100, .y = 420});
    mc->setKeyframe(alert.get(), 2, {.x = 348, .y = 260});
    mc->gotoAndStop(1);
    return mc;
}

}  // namespace zt
