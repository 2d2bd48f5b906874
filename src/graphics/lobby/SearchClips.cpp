/*
 * Builds the player search's panel and result row in code and registers both with the clip
 * library. Child names and frame numbers are the contract with SearchScreen, which finds the parts
 * by name and switches their looks by frame. The panel is put together frame by frame: odd frames
 * get the form, even ones the results, and the bar with its buttons is then laid over them all.
 * Texts left blank here are filled in by SearchScreen.
 */
#include "graphics/lobby/SearchClips.h"

#include "avatar/Avatar.h"
#include "graphics/lobby/RoomScreenInternal.h"
#include "graphics/shell/ShellClipKit.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace pf;
using K = ShellClipKit;
using RB = ResourceBundle;

namespace {

/// A tick box: frame 1 off, frame 2 on.
MovieClipPtr searchTickBox(const std::string& name) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(2);
    // The frame is the whole state of the box: SearchScreen::isOn reads frame 2 as ticked. Each
    // look therefore brings its own square, and the green one replaces the white one.
    mc->placeChild(K::roundRect(36, 36, 9, 0xFFFFFF, 1, 2, K::LINE), 1, 1);
    auto on = std::make_shared<Sprite>();
    on->addChild(K::roundRect(36, 36, 9, K::GREEN));
    auto tick = std::make_shared<Shape>();
    tick->graphics().lineStyle(4, 0xFFFFFF);
    tick->graphics().moveTo(8, 19);
    tick->graphics().lineTo(15, 26);
    tick->graphics().lineTo(28, 10);
    on->addChild(tick);
    mc->placeChild(on, 2, 2);
    mc->gotoAndStop(1);
    mc->setButtonMode(true);
    // Clicks must land on the box itself, where SearchScreen listens, and not on the shapes
    // inside.
    mc->setMouseChildren(false);
    return mc;
}

/// A field with a label: `text` inside a rounded box.
SpritePtr searchBox(const std::string& name, double w, bool input) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    s->addChild(K::roundRect(w, 50, 12, K::FIELD, 1, 1.5, K::LINE));
    // The two kinds name their text differently, and SearchScreen asks for "nick/input_text" but
    // "age/text". Only the read-only kind shuts the mouse out of its children, as an input field
    // has to take the click itself.
    if (input) {
        auto t = K::input("input_text", 20, w - 24, 40);
        t->setX(12);
        t->setY(7);
        s->addChild(t);
    } else {
        auto t = K::text("text", "", 20, K::INK, false, "left", w - 24);
        t->setX(12);
        t->setY(11);
        s->addChild(t);
        s->setButtonMode(true);
        s->setMouseChildren(false);
    }
    return s;
}

// Lays the form out downwards from (x0, y0), with y moving on after each block; the search button
// starts 352 below y0. Paired fields share the width with a gap of 20: at w 520 each is 250 wide
// and the second starts 270 to the right.
void form(MovieClip& mc, int frame, double x0, double y0, double w) {
    double y = y0;
    auto label = [&](const std::string& name, const std::string& key, double x, double yy) {
        auto t = K::text(name, RB::get(key), 17, K::MUTED, true, "left");
        K::place(mc, t, x, yy, frame, frame);
    };
    label("nick_title", "nickSearch", x0, y);
    K::place(mc, searchBox("nick", w, true), x0, y + 26, frame, frame);
    y += 96;
    label("age_title", "ageRange", x0, y);
    K::place(mc, searchBox("age", w / 2 - 10, false), x0, y + 26, frame, frame);
    label("game_title", "game", x0 + w / 2 + 10, y);
    K::place(mc, searchBox("game", w / 2 - 10, false), x0 + w / 2 + 10, y + 26, frame, frame);
    y += 100;
    label("sex_title", "sexSearch", x0, y);
    K::place(mc, searchTickBox("sex_option_1"), x0, y + 30, frame, frame);
    K::place(mc, K::text("sex_option_1_title", RB::get("female"), 19, K::INK, false, "left"), x0 + 46, y + 36,
             frame, frame);
    K::place(mc, searchTickBox("sex_option_2"), x0 + w / 2, y + 30, frame, frame);
    K::place(mc, K::text("sex_option_2_title", RB::get("male"), 19, K::INK, false, "left"), x0 + w / 2 + 46,
             y + 36, frame, frame);
    y += 86;
    K::place(mc, searchTickBox("onlineBox"), x0, y, frame, frame);
    K::place(mc, K::text("onlineBox_title", RB::get("onlineOnly"), 19, K::INK, false, "left"), x0 + 46, y + 6,
             frame, frame);
    K::place(mc, searchTickBox("friendsBox"), x0 + w / 2, y, frame, frame);
    K::place(mc, K::text("friendsBox_title", RB::get("friendsOnly"), 19, K::INK, false, "left"),
             x0 + w / 2 + 46, y + 6, frame, frame);
    y += 70;
    auto search = K::button("search", "", w, 62, K::GREEN);
    // Blank until SearchScreen sets "search/text". It spans both frames 1 and 2 of the button, so
    // the caption stays when the look changes.
    auto label2 = K::text("text", "", 24, 0xFFFFFF, true, "center", w);
    label2->setY(15);
    search->placeChild(label2, 1, 2);
    K::place(mc, search, x0, y, frame, frame);
}

// Lays out the results below y0: the list area of w by h, the message for an empty list over it,
// and the two buttons under it.
void results(MovieClip& mc, int frame, double x0, double y0, double w, double h) {
    auto area = std::make_shared<Sprite>();
    area->setName("scroll_area");
    // A nearly invisible fill gives the empty sprite a size. SearchScreen takes the list's width
    // from it, which would otherwise be 0.
    area->graphics().beginFill(0xFFFFFF, 0.001);
    area->graphics().drawRect(0, 0, w, h);
    area->graphics().endFill();
    K::place(mc, area, x0, y0, frame, frame);
    auto none = K::text("noResult", "", 22, K::MUTED, true, "center", w);
    K::place(mc, none, x0, y0 + 120, frame, frame);
    auto again = K::button("new_search", RB::get("search"), 200, 52, K::BRAND);
    K::place(mc, again, x0 + w - 200, y0 + h + 14, frame, frame);
    auto top = K::iconButton("return_to_top", "back", 48, K::MUTED);
    // The back arrow serves as an up arrow after a quarter turn. The turn carries what lay below
    // the origin to its left, hence the 48 added to x.
    top->setRotation(90);
    K::place(mc, top, x0 + 48, y0 + h + 16, frame, frame);
}

}  // namespace

MovieClipPtr SearchClips::searchScreen() {
    auto mc = std::make_shared<MovieClip>();
    mc->setTotalFrames(5);
    // Frames 1 and 2 are portrait, 3 and 4 landscape. The panel is centred: portrait leaves 20 at
    // the sides and 48.5 above, landscape 118.5 and 20.
    for (int f = 1; f <= 4; ++f) {
        const bool land = f >= 3;
        const double W = land ? 1137 : 640, H = land ? 640 : 1137;
        const double pw = land ? 900 : 600, ph = land ? 600 : 1040;
        const double px = (W - pw) / 2, py = (H - ph) / 2;
        K::place(*mc, K::rect(W, H, 0x000000, 0.55), 0, 0, f, f);
        // The landscape results end below their buttons: the list shows 340 units of rows.
        const double boxH = land && f % 2 == 0 ? 540 : ph;
        // In landscape the list runs from y 120 to 460 and the search button from 474 to 526,
        // inside a box that ends at 560.
        K::place(*mc, K::panel(pw, boxH, 26), px, py, f, f);
        if (f % 2 == 1)
            form(*mc, f, px + 40, py + 110, pw - 80);
        else
            results(*mc, f, px + 20, py + 100, pw - 40, land ? 340 : 820);
    }
    // One bar and buttons on every frame, placed per orientation.
    auto top = std::make_shared<Sprite>();
    top->setName("top");
    auto icon = std::make_shared<MovieClip>();
    icon->setName("icon");
    icon->addLabel("search", 1);
    auto lens = std::make_shared<Shape>();
    lens->graphics().lineStyle(5, K::BRAND);
    lens->graphics().drawCircle(16, 16, 12);
    lens->graphics().moveTo(25, 25);
    lens->graphics().lineTo(36, 36);
    icon->addChild(lens);
    top->addChild(icon);
    auto title = K::text("title", "", 28, K::INK, true, "left", 500);
    title->setX(52);
    title->setY(2);
    top->addChild(title);
    mc->placeChild(top, 1, 5);
    // The position set on frame 1 holds for frame 2 as well, and the one on frame 3 for the rest,
    // so form and results share a place in each orientation.
    mc->setKeyframe(top.get(), 1, {.x = 60, .y = 76});
    mc->setKeyframe(top.get(), 3, {.x = 148, .y = 50});
    auto close = K::iconButton("close", "close", 48, K::RED);
    // Look 2 on the landscape panel, 3 on the portrait one: the same cross on both.
    std::vector<DisplayObjectPtr> face;
    // The parts are collected before they are moved, because releasing a child while counting
    // through the list would shift the indexes and skip some.
    for (int i = 0; i < close->numChildren(); ++i) face.push_back(close->getChildAt(i));
    for (const auto& part : face) {
        close->releaseChild(part.get());
        close->placeChild(part, 1, 3);
    }
    mc->placeChild(close, 1, 5);
    mc->setKeyframe(close.get(), 1, {.x = 548, .y = 66});
    mc->setKeyframe(close.get(), 3, {.x = 948, .y = 40});
    auto back = K::iconButton("back", "back", 48, K::BRAND);
    mc->placeChild(back, 1, 5);
    mc->setKeyframe(back.get(), 1, {.x = 488, .y = 66});
    mc->setKeyframe(back.get(), 3, {.x = 888, .y = 40});
    mc->gotoAndStop(1);
    return mc;
}

// Builds one result row. SearchScreen creates one for each player found, picks the frame by
// orientation and lets setRow fill in the texts, the dot and the button.
MovieClipPtr SearchClips::userFound() {
    // Frame 1 portrait, frame 2 landscape; `status` frames 1-2 online, 3 offline; `button` looks 1 invite,
    // 2 sent, 4 a labelled button.
    auto mc = std::make_shared<MovieClip>();
    mc->setTotalFrames(2);
    mc->placeChild(K::roundRect(540, 108, 18, K::FIELD, 1, 1, K::LINE), 1, 1);
    mc->placeChild(K::roundRect(820, 108, 18, K::FIELD, 1, 1, K::LINE), 2, 2);
    // The player's picture widget, 72 across.
    auto avatar = std::make_shared<Avatar>();
    avatar->setName("avatar");
    avatar->setScale(36 / Avatar::RADIUS);
    avatar->setX(58);
    avatar->setY(54);
    mc->placeChild(avatar, 1, 2);
    auto nick = K::text("nick", "", 22, K::INK, true, "left", 260);
    nick->setX(110);
    nick->setY(18);
    mc->placeChild(nick, 1, 2);
    auto game = K::text("game", "", 15, K::MUTED, false, "left", 250);
    game->setHeight(44);
    game->setX(110);
    game->setY(52);
    mc->placeChild(game, 1, 2);
    auto status = std::make_shared<MovieClip>();
    status->setName("status");
    status->setTotalFrames(3);
    // Indexed by frame less one: green on 1, gold on 2, grey on 3. SearchScreen uses gold for
    // players busy at a table.
    const uint32_t colors[] = {K::GREEN, K::GOLD, K::MUTED};
    for (int f = 1; f <= 3; ++f) {
        auto dot = std::make_shared<Shape>();
        dot->graphics().beginFill(colors[f - 1]);
        dot->graphics().drawCircle(0, 0, 9);
        dot->graphics().endFill();
        status->placeChild(dot, f, f);
    }
    status->gotoAndStop(1);
    mc->placeChild(status, 1, 2);
    mc->setKeyframe(status.get(), 1, {.x = 90, .y = 86});
    auto button = std::make_shared<MovieClip>();
    button->setName("button");
    button->setTotalFrames(4);
    button->placeChild(K::button("invite", "+", 150, 56, K::BRAND), 1, 1);
    button->placeChild(K::button("sent", "✓", 150, 56, K::GREEN), 2, 2);
    // Looks 3 and 4 share this dark plate and the label, so a caption set on the label is seen
    // only there, not on the invite or sent look.
    button->placeChild(K::roundRect(150, 56, 20, K::BRAND_DARK), 3, 4);
    // Look 4 shows the profile label until the row sets another.
    auto label = K::text("button_txt", detail::room::upper(ResourceBundle::get("showProfileUpper")), 17,
                         0xFFFFFF, true, "center", 150);
    label->setY(16);
    button->placeChild(label, 3, 4);
    button->gotoAndStop(1);
    button->setButtonMode(true);
    mc->placeChild(button, 1, 2);
    mc->setKeyframe(button.get(), 1, {.x = 370, .y = 26});
    mc->setKeyframe(button.get(), 2, {.x = 650, .y = 26});
    mc->gotoAndStop(1);
    return mc;
}

// Must run before a SearchScreen is made, which asks the library for both names. The factories
// build a new clip on each call, so rows share no children.
void SearchClips::registerAll() {
    ClipLibrary::registerSymbol("SearchScreen", [] { return searchScreen(); });
    ClipLibrary::registerSymbol("ScreenSearchUserFound", [] { return userFound(); });
}

}  // namespace zt
