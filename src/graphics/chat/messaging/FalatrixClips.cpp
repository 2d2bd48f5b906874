// The messaging screen's clips: a dark header, a light page, white rounded
// rows and a rounded message bar, in the design space of each layout.
#include "graphics/chat/messaging/FalatrixClips.h"

#include <algorithm>
#include <array>

#include "graphics/screen/Screen.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace pf;

namespace {

constexpr uint32_t PAGE_BG = 0xEEF2F7;
constexpr uint32_t HEADER_BG = ClipArt::HEADER;
constexpr uint32_t INK = Palette::TEXT;
constexpr uint32_t MUTED = Palette::TEXT_MUTED;
constexpr uint32_t FIELD = 0xF3F5F9;
constexpr uint32_t LINE = 0xD5DAE3;

/// What one frame of the screen looks like.
struct Frame {
    // Size of the frame and height of its header, in design units.
    double w, h, headerH;
    // Decides whether chatFrame() or listFrame() draws the frame.
    bool chat;
    // list views
    double searchY, searchW, listY, listH;
    // the conversation
    double areaH, bubbleX, bubbleW;
};

// Frames 1, 3 and 5 are the list in portrait, landscape and tall portrait; 2, 4 and 6 are the
// conversation in the same layouts. Frame 7 is a second tall conversation with a shorter message
// area.
Frame frameOf(int f) {
    const bool land = f == 3 || f == 4;
    const bool tall = f >= 5;
    const double w = land ? 1137 : 640;
    const double extra = tall ? FalatrixClips::tallExtra() : 0;
    const double h = land ? 640 : (tall ? FalatrixClips::TALL_H + extra : 1137);
    const double headerH = land ? 84 : 110;
    const bool chat = f == 2 || f == 4 || f >= 6;
    // What the area leaves below it becomes the message bar: 1137 - 110 - 916 = 111 in frame 2 and
    // 640 - 84 - 434 = 122 in frame 4. In tall frames the extra is in both the height and the
    // area, so the bar keeps its height; in frame 7 it is 10 higher than in frame 6.
    const double areaH = land ? 434 : (f == 7 ? 1081 : (tall ? 1091 : 916)) + extra;
    // The bubbles are centred, so the side margin follows from this width: 17 in landscape, 14 in
    // tall and 9 in plain portrait.
    const double bubbleW = land ? 1103 : (tall ? 612 : 622);
    // The values fill Frame by position, so a field added or moved there must be added or moved
    // here too.
    return {w,
            h,
            headerH,
            chat,
            headerH + 18,
            land ? 760.0 : 600.0,
            land ? 168.0 : 210.0,
            land ? 430.0 : 740.0,
            areaH,
            (w - bubbleW) / 2,
            bubbleW};
}

}  // namespace

// Extra height beyond the tall layout: a screen 80 units higher than TALL_H gives 80, a lower one
// gives 0. It is read while the clip is being built, so a finished clip does not follow a later
// change of screen size.
double FalatrixClips::tallExtra() {
    if (Screen::isLandscape() || !Screen::isUltraWide()) return 0;
    return std::max(0.0, Screen::getMaxH() - TALL_H);
}

namespace {

MovieClipPtr falatrixClip(const std::string& name, int frames = 1) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(frames);
    return mc;
}

// Frames count from 1. Without `to` the child is put on the single frame `from`; with it, on the
// whole range.
void place(MovieClip& mc, const DisplayObjectPtr& child, double x, double y, int from, int to = -1) {
    child->setX(x);
    child->setY(y);
    mc.placeChild(child, from, to < 0 ? from : to);
}

std::shared_ptr<Shape> rect(double w, double h, uint32_t color, double alpha = 1) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(color, alpha);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    return s;
}

/// A round picture holder: a face drawn under `picture`, where the player's picture goes.
SpritePtr falatrixAvatar(const std::string& name, double side) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    auto face = std::make_shared<Shape>();
    auto& g = face->graphics();
    g.beginFill(0xC9D6EA);
    g.drawCircle(side / 2, side / 2, side / 2);
    g.endFill();
    // Head and shoulders scale with the side. For 64 the head is a disc of radius about 12 around
    // (32, 25.6), and the shoulders start at about y 41.
    g.beginFill(0xFFFFFF, 0.85);
    g.drawCircle(side / 2, side * 0.4, side * 0.19);
    g.endFill();
    g.beginFill(0xFFFFFF, 0.85);
    g.drawEllipse(side * 0.2, side * 0.64, side * 0.6, side * 0.32);
    g.endFill();
    s->addChild(face);
    // Added after the face, so a picture placed in it covers the drawn figure, and the figure
    // shows as long as the holder is empty.
    auto picture = std::make_shared<Sprite>();
    picture->setName("picture");
    s->addChild(picture);
    s->setMouseChildren(false);
    return s;
}

/// Presence: frame 1 online (green), 2 at a known place (blue), 3 offline (grey).
MovieClipPtr status(double r) {
    auto mc = falatrixClip("status", 3);
    // The order is the frame order; frame f takes entry f - 1.
    const uint32_t colors[] = {Palette::SUCCESS, Palette::PRIMARY, 0xA9B0BD};
    for (int f = 1; f <= 3; ++f) {
        auto dot = std::make_shared<Shape>();
        dot->graphics().beginFill(0xFFFFFF);
        // A white disc 3 units larger lies under the coloured one and leaves a ring that sets the
        // dot off from the picture behind it.
        dot->graphics().drawCircle(0, 0, r + 3);
        dot->graphics().endFill();
        dot->graphics().beginFill(colors[f - 1]);
        dot->graphics().drawCircle(0, 0, r);
        dot->graphics().endFill();
        mc->placeChild(dot, f, f);
    }
    mc->gotoAndStop(1);
    mc->setMouseEnabled(false);
    return mc;
}

/// A back arrow on a round face.
MovieClipPtr backArrow() {
    auto mc = falatrixClip("back");
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0xFFFFFF, 0.12);
    s->graphics().drawCircle(28, 28, 28);
    s->graphics().endFill();
    mc->addChild(s);
    mc->addChild(ClipArt::chevron(5, 0xFFFFFF, 33, 14, 19, 28, 33, 42));
    mc->setButtonMode(true);
    // Taps count for the button as a whole, not for the shapes inside it.
    mc->setMouseChildren(false);
    return mc;
}

/// The magnifying glass button of the search bar.
MovieClipPtr lensButton(double side) {
    auto mc = falatrixClip("searchButton");
    // A corner radius of half the side turns the square into a disc.
    mc->addChild(ClipArt::roundRect(side, side, side / 2, Palette::PRIMARY));
    auto lens = std::make_shared<Shape>();
    lens->graphics().lineStyle(4, 0xFFFFFF);
    lens->graphics().drawCircle(side * 0.44, side * 0.44, side * 0.18);
    // The handle starts on the rim of the glass: 0.13 of the side away on both axes is about 0.184
    // along the diagonal, against a radius of 0.18.
    lens->graphics().moveTo(side * 0.57, side * 0.57);
    lens->graphics().lineTo(side * 0.72, side * 0.72);
    mc->addChild(lens);
    mc->setButtonMode(true);
    mc->setMouseChildren(false);
    return mc;
}

SpritePtr searchBar(double w, double h) {
    auto s = std::make_shared<Sprite>();
    s->setName("search");
    s->addChild(ClipArt::roundRect(w, h, h / 2, 0xFFFFFF, 1, 1.5, LINE));
    // Room is kept for the lens at the right end. With a bar of 600 by 62 the field is 498 wide
    // and ends at 520, while the lens, 54 wide, runs from 542 to 596 and leaves 4 units around it.
    auto field = ClipArt::input("input_text", w - h - 40, h - 16, 22);
    // The rounded plate behind the field serves as its background and border.
    field->setBackground(false);
    field->setBorder(false);
    field->setTextColor(INK);
    field->setMaxChars(40);
    field->setX(22);
    field->setY(8);
    s->addChild(field);
    auto lens = lensButton(h - 8);
    lens->setX(w - h + 4);
    lens->setY(4);
    s->addChild(lens);
    return s;
}

/// The picture of an empty list: two friends side by side, the title and a line under it.
MovieClipPtr emptyState() {
    auto mc = falatrixClip("emptyState", 2);
    for (int f = 1; f <= 2; ++f) {
        // Frame 1 is the upright card with the text centred under the figures; frame 2 is the wide
        // card with the figures on the left and the text beside them.
        const double w = f == 1 ? 560 : 900, h = f == 1 ? 420 : 300;
        auto card = ClipArt::panel(w, h, 0xFFFFFF, 28);
        mc->placeChild(card, f, f);
        auto people = std::make_shared<Shape>();
        auto& g = people->graphics();
        const double cx = f == 1 ? w / 2 : 150, cy = f == 1 ? 120 : h / 2;
        // With the centre at 280 the heads lie at 242 and 318 with a gap of 16, while the bodies
        // overlap by 12. Each shape has its own fill, so the second friend covers the first there
        // instead of cutting a hole.
        for (auto [dx, color] : {std::pair{-38.0, 0x9CC3F5u}, std::pair{38.0, 0xF7B98Bu}}) {
            g.beginFill(color);
            g.drawCircle(cx + dx, cy - 30, 30);
            g.endFill();
            g.beginFill(color);
            g.drawEllipse(cx + dx - 44, cy + 6, 88, 64);
            g.endFill();
        }
        // A heart of two discs over a point, each filled on its own so that they do not cancel out.
        for (double dx : {-9.0, 9.0}) {
            g.beginFill(Palette::DANGER);
            g.drawCircle(cx + dx, cy - 86, 10);
            g.endFill();
        }
        g.beginFill(Palette::DANGER);
        // The upper corners lie on the discs' rims: 3 below its centre a disc of radius 10 is
        // about 9.5 wide to each side, and 9 + 9.5 is close to 18.6. The slanted edges therefore
        // continue the round ones without a step.
        g.moveTo(cx - 18.6, cy - 83);
        g.lineTo(cx, cy - 62);
        g.lineTo(cx + 18.6, cy - 83);
        g.lineTo(cx, cy - 86);
        g.endFill();
        mc->placeChild(people, f, f);
        // The text keeps its distance from the card's edge: 30 on both sides in frame 1, and in
        // frame 2 it runs from 300 to 860 on a card 900 wide.
        const double tx = f == 1 ? 30 : 300, tw = f == 1 ? w - 60 : w - 340;
        const double ty = f == 1 ? 230 : 90;
        auto title = ClipArt::text("title", "", 30, INK, true, f == 1 ? "center" : "left", tw);
        title->setX(tx);
        title->setY(ty);
        mc->placeChild(title, f, f);
        auto desc = ClipArt::text("desc", "", 21, MUTED, false, f == 1 ? "center" : "left", tw, 110, true);
        desc->setX(tx);
        desc->setY(ty + 52);
        mc->placeChild(desc, f, f);
    }
    mc->gotoAndStop(1);
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

/// A menu item: a row with its text and, for the silence item, a bell (frame 2 crossed out).
SpritePtr menuItem(const std::string& name, double w, bool bell) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    s->addChild(ClipArt::hitbox(w, 64, "face"));
    // The clear item carries its own words in the base language; the screen translates the menu.
    const std::string caption =
        name == "clear" ? ResourceBundle::getMessages(true)->getString("clearMessages") : std::string();
    // The text starts at 72 to clear the icon and, in a menu 330 wide, ends at 312.
    auto t = ClipArt::text("text", caption, 22, INK, false, "left", w - 90);
    t->setX(72);
    t->setY(18);
    s->addChild(t);
    auto icon = falatrixClip("icon", 2);
    // Both frames are always drawn, but only the bell differs between them; the other icons look
    // the same on either frame.
    for (int f = 1; f <= 2; ++f) {
        auto b = std::make_shared<Shape>();
        auto& g = b->graphics();
        const uint32_t color = name == "block" ? Palette::DANGER : Palette::PRIMARY;
        if (bell) {
            g.beginFill(color);
            g.moveTo(12, 26);
            g.curveTo(12, 6, 22, 6);
            g.curveTo(32, 6, 32, 26);
            g.lineTo(35, 30);
            g.lineTo(9, 30);
            g.endFill();
            g.beginFill(color);
            g.drawCircle(22, 34, 4);
            g.endFill();
            // The crossing line is drawn last, so it lies over the bell.
            if (f == 2) {
                g.lineStyle(3, Palette::DANGER);
                g.moveTo(6, 4);
                g.lineTo(38, 38);
            }
        } else {
            g.beginFill(color);
            g.drawCircle(22, 22, 16);
            g.endFill();
            g.beginFill(0xFFFFFF);
            if (name == "profile") {
                g.drawCircle(22, 17, 6);
                g.drawEllipse(12, 24, 20, 10);
            } else if (name == "clear") {
                g.drawRect(15, 15, 14, 16);
            } else {
                // Of the menu's items only "block" gets here, since "silence" takes the bell
                // branch above: a white bar on a red disc.
                g.drawRect(13, 20, 18, 4);
            }
            g.endFill();
        }
        icon->placeChild(b, f, f);
    }
    icon->gotoAndStop(1);
    icon->setX(18);
    icon->setY(10);
    s->addChild(icon);
    s->setButtonMode(true);
    s->setMouseChildren(false);
    return s;
}

SpritePtr menu() {
    auto s = std::make_shared<Sprite>();
    s->setName("menu");
    const double w = 330;
    // Four rows of 64 with a margin of 10 above and below make 276. The rows start at 10, 74, 138
    // and 202, so the 4 must change together with the item list below.
    s->addChild(ClipArt::panel(w, 4 * 64 + 20, 0xFFFFFF, 18));
    int i = 0;
    for (const char* item : {"profile", "silence", "clear", "block"}) {
        auto row = menuItem(item, w, std::string(item) == "silence");
        row->setY(10 + 64 * i++);
        s->addChild(row);
    }
    return s;
}

MovieClipPtr menuButton() {
    auto mc = falatrixClip("menuButton");
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0xFFFFFF, 0.12);
    s->graphics().drawCircle(28, 28, 28);
    s->graphics().endFill();
    for (int k = 0; k < 3; ++k) {
        s->graphics().beginFill(0xFFFFFF);
        // The dots lie at 16, 28 and 40, so the middle one is at the centre of the disc.
        s->graphics().drawCircle(28, 16 + 12 * k, 4.5);
        s->graphics().endFill();
    }
    mc->addChild(s);
    mc->setButtonMode(true);
    mc->setMouseChildren(false);
    return mc;
}

/// The bar over a stranger's conversation: the request button and its close cross.
SpritePtr addFriendBar(double w) {
    auto s = std::make_shared<Sprite>();
    s->setName("addFriendBar");
    s->addChild(ClipArt::panel(w, 150, 0xFFFFFF, 22));
    auto plus = std::make_shared<Shape>();
    plus->graphics().beginFill(Palette::SUCCESS);
    plus->graphics().drawCircle(w / 2, 40, 24);
    plus->graphics().endFill();
    // Two fills: one path of both bars would leave their crossing hollow (even-odd).
    for (const auto& [x, y, bw, bh] :
         {std::array<double, 4>{w / 2 - 12, 37, 24, 6}, std::array<double, 4>{w / 2 - 3, 28, 6, 24}}) {
        plus->graphics().beginFill(0xFFFFFF);
        plus->graphics().drawRect(x, y, bw, bh);
        plus->graphics().endFill();
    }
    s->addChild(plus);
    auto text = ClipArt::button("text", w - 120, 56, Palette::SUCCESS);
    text->setX(60);
    text->setY(76);
    // The caption is a child of the button, so its position counts from the button's corner. It is
    // 20 narrower than the button and starts at 10, which keeps it centred for any bar width.
    auto caption = ClipArt::text("caption", "", 22, 0xFFFFFF, true, "center", w - 140);
    caption->setX(10);
    caption->setY(14);
    text->addChild(caption);
    s->addChild(text);
    auto close = ClipArt::closeCross("close", 20);
    close->setX(w - 30);
    close->setY(30);
    s->addChild(close);
    return s;
}

/// The message bar: the field, the emoji button and the send button.
SpritePtr messageBar(double w, double h) {
    auto s = std::make_shared<Sprite>();
    s->setName("messageBar");
    s->addChild(rect(w, h, 0xFFFFFF));
    s->addChild(rect(w, 1, LINE));
    // The plate ends at w - 106, which leaves 18 units before the send button at w - 88.
    auto fieldBg = ClipArt::roundRect(w - 190, 64, 32, FIELD, 1, 1.5, LINE);
    fieldBg->setX(84);
    fieldBg->setY(18);
    s->addChild(fieldBg);
    // The field is inset by 20 on the left and right of its plate, so the text stays clear of the
    // round ends.
    auto field = ClipArt::input("input", w - 230, 48, 22);
    field->setBackground(false);
    field->setBorder(false);
    field->setTextColor(INK);
    field->setMaxChars(250);
    field->setX(104);
    field->setY(28);
    s->addChild(field);
    auto emoji = falatrixClip("emojiButton");
    auto face = std::make_shared<Shape>();
    auto& g = face->graphics();
    g.beginFill(0xF2C94C);
    // The button itself stays at the bar's origin and its face is drawn at the final place. Its
    // centre at y 50 matches the middle of the field plate and of the send disc, both 18 + 32.
    g.drawCircle(42, 50, 26);
    g.endFill();
    g.beginFill(INK);
    g.drawCircle(33, 44, 3.5);
    g.drawCircle(51, 44, 3.5);
    g.endFill();
    g.lineStyle(3.5, INK);
    g.moveTo(31, 56);
    g.curveTo(42, 67, 53, 56);
    emoji->addChild(face);
    emoji->setButtonMode(true);
    emoji->setMouseChildren(false);
    s->addChild(emoji);
    auto send = falatrixClip("send");
    auto disc = std::make_shared<Shape>();
    disc->graphics().beginFill(Palette::PRIMARY);
    disc->graphics().drawCircle(32, 32, 32);
    disc->graphics().endFill();
    disc->graphics().beginFill(0xFFFFFF);
    // An arrowhead pointing right; the last point at (23, 32) cuts the notch into its back edge.
    disc->graphics().moveTo(18, 18);
    disc->graphics().lineTo(48, 32);
    disc->graphics().lineTo(18, 46);
    disc->graphics().lineTo(23, 32);
    disc->graphics().endFill();
    send->addChild(disc);
    send->setX(w - 88);
    send->setY(18);
    send->setButtonMode(true);
    send->setMouseChildren(false);
    s->addChild(send);
    return s;
}

// Later children lie over earlier ones, so the page and the header come first. A width above 1000
// means landscape here, as the widths are either 1137 or 640.
void listFrame(MovieClip& mc, int f, const Frame& g) {
    place(mc, rect(g.w, g.h, PAGE_BG), 0, 0, f);
    place(mc, rect(g.w, g.headerH, HEADER_BG), 0, 0, f);
    const double midY = g.headerH / 2;
    place(mc, backArrow(), 16, midY - 28, f);
    auto title = ClipArt::text("title", "", g.w > 1000 ? 30 : 28, 0xFFFFFF, true, "center", g.w - 240);
    place(mc, title, 120, midY - 20, f);
    place(mc, falatrixAvatar("myAvatar", 64), g.w - 84, midY - 32, f);
    const double barH = g.w > 1000 ? 56 : 62;
    place(mc, searchBar(g.searchW, barH), 20, g.searchY, f);
    auto area = ClipArt::hitbox(g.w - 40, g.listH, "listArea");
    // The area only marks where the list goes; with the mouse off it does not take taps itself.
    area->setMouseEnabled(false);
    place(mc, area, 20, g.listY, f);
    place(mc, ClipArt::text("noResult", "", 24, MUTED, true, "center", g.w - 40), 20, g.listY + 60, f);
    auto empty = emptyState();
    const bool land = g.w > 1000;
    // The offsets centre the card drawn for each orientation: (1137 - 900) / 2 in landscape and
    // (640 - 560) / 2 = 40 in portrait.
    place(mc, empty, land ? (g.w - 900) / 2 : 40, g.listY + (land ? 40 : 80), f);
    // In landscape the button fills the rest of the search line: 1137 - 760 - 60 = 317 wide from x
    // 800, which leaves 20 at the right edge. In portrait it sits centred under the list, at 210 +
    // 740 + 28 = 978.
    const double bw = land ? g.w - g.searchW - 60 : 380, bh = land ? barH : 72;
    auto newChat = ClipArt::button("newChat", bw, bh, Palette::SUCCESS);
    auto caption = ClipArt::text("txt", "", land ? 21 : 24, 0xFFFFFF, true, "center", bw - 20);
    caption->setX(10);
    caption->setY(bh / 2 - (land ? 15 : 17));
    newChat->addChild(caption);
    if (land)
        place(mc, newChat, g.searchW + 40, g.searchY, f);
    else
        place(mc, newChat, (g.w - bw) / 2, g.listY + g.listH + 28, f);
}

void chatFrame(MovieClip& mc, int f, const Frame& g) {
    place(mc, rect(g.w, g.h, PAGE_BG), 0, 0, f);
    place(mc, rect(g.w, g.headerH, HEADER_BG), 0, 0, f);
    const double midY = g.headerH / 2;
    place(mc, backArrow(), 16, midY - 28, f);
    place(mc, falatrixAvatar("avatar", 64), 90, midY - 32, f);
    auto dot = status(8);
    // The picture spans 90 to 154, so the dot overlaps its lower right edge. It is placed after
    // the picture to lie on top.
    place(mc, dot, 145, midY + 22, f);
    place(mc, ClipArt::text("nick", "", 26, 0xFFFFFF, true, "left", g.w - 330), 172, midY - 32, f);
    place(mc, ClipArt::text("location", "", 18, 0xC9D6EA, false, "left", g.w - 330), 172, midY + 4, f);
    // One tap area covers picture, nick and location. It ends at w - 176, 100 before the menu
    // button, so the two do not compete for a tap.
    auto header = ClipArt::hitbox(g.w - 260, g.headerH, "headerHit");
    place(mc, header, 84, 0, f);
    place(mc, menuButton(), g.w - 76, midY - 28, f);
    auto area = ClipArt::hitbox(g.w, g.areaH, "chatArea");
    place(mc, area, 0, g.headerH, f);
    const double barW = g.w > 1000 ? 700 : g.w - 40;
    // Placed after the message area, so the request bar lies over the top of the conversation
    // rather than pushing it down.
    place(mc, addFriendBar(barW), (g.w - barW) / 2, g.headerH + 14, f);
    // The bar takes the height that header and message area leave, so it ends at the lower edge of
    // the frame in all layouts.
    place(mc, messageBar(g.w, g.h - g.headerH - g.areaH), 0, g.headerH + g.areaH, f);
    // Last, so that the menu lies above everything else in the frame. It is 330 wide and starts at
    // w - 350, which leaves a margin of 20, and it overlaps the header by 6.
    place(mc, menu(), g.w - 350, g.headerH - 6, f);
}

/// A row of the conversation list (with message details) or of the new-conversation list.
MovieClipPtr row(const std::string& name, bool details) {
    auto mc = falatrixClip(name, 2);
    const double h = details ? 112 : 92;
    // Frame 1 is the portrait row and frame 2 the landscape one, as wide as the list area: 640 -
    // 40 and 1137 - 40. What is placed in this loop exists once per frame under the same name, so
    // a text set on one frame's copy is not in the other's.
    for (int f = 1; f <= 2; ++f) {
        const double w = f == 1 ? 600 : 1097;
        place(*mc, ClipArt::roundRect(w, h, 20, 0xFFFFFF, 1, 1, 0xE1E6EE), 0, 0, f);
        place(*mc, ClipArt::hitbox(w, h, "hitbox"), 0, 0, f);
        if (details) {
            auto time = ClipArt::text("time", "", 17, MUTED, false, "right", 120);
            place(*mc, time, w - 140, 18, f);
            auto blob = std::make_shared<Shape>();
            blob->setName("blob");
            blob->graphics().beginFill(Palette::SUCCESS);
            blob->graphics().drawCircle(0, 0, 17);
            blob->graphics().endFill();
            place(*mc, blob, w - 38, 72, f);
            // The field is 40 wide and starts 20 left of the blob's centre at w - 38, so the
            // number stays centred on the blob.
            auto count = ClipArt::text("count", "", 16, 0xFFFFFF, true, "center", 40);
            place(*mc, count, w - 58, 61, f);
            auto add = ClipArt::button("addFriend", 140, 52, Palette::SUCCESS);
            auto caption = ClipArt::text("txt", "+", 19, 0xFFFFFF, true, "center", 140);
            caption->setY(13);
            add->addChild(caption);
            // The button covers the corner where the time and the unread blob lie, so they cannot
            // be read together with it.
            place(*mc, add, w - 160, (h - 52) / 2, f);
            // In portrait the text is 280 wide and ends at 392, before the button, which starts at
            // 440.
            place(*mc, ClipArt::text("lastMsg", "", 19, MUTED, false, "left", w - 320), 112, 60, f);
            auto emoji = std::make_shared<Sprite>();
            emoji->setName("emojiHolder");
            place(*mc, emoji, 112, 54, f);
        }
        place(*mc, ClipArt::text("location", "", 17, Palette::PRIMARY, false, "left", 300), 300,
              details ? 21 : 31, f);
    }
    // From here on one object serves both frames, so a picture, presence or nick set once stays
    // when the row changes its layout.
    auto pic = falatrixAvatar("avatar", details ? 80 : 64);
    mc->placeChild(pic, 1, 2);
    pic->setX(18);
    pic->setY(details ? 16 : 14);
    auto dot = status(8);
    mc->placeChild(dot, 1, 2);
    // The dot's centre lies 10 in from the right and lower edges of the large picture, and 8 in
    // from those of the small one.
    dot->setX(details ? 88 : 74);
    dot->setY(details ? 86 : 70);
    auto nick = ClipArt::text("nick", "", 23, INK, true, "left", 0);
    mc->placeChild(nick, 1, 2);
    nick->setX(details ? 112 : 100);
    nick->setY(details ? 16 : 28);
    if (details) {
        auto mark = std::make_shared<Shape>();
        mark->setName("friendMark");
        auto& g = mark->graphics();
        g.beginFill(ClipArt::GOLD);
        // The star's outline alternates between five outer tips and five inner corners, starting
        // at the top tip.
        g.moveTo(10, 0);
        g.lineTo(13, 7);
        g.lineTo(20, 7);
        g.lineTo(14.5, 11.5);
        g.lineTo(16.5, 19);
        g.lineTo(10, 14.5);
        g.lineTo(3.5, 19);
        g.lineTo(5.5, 11.5);
        g.lineTo(0, 7);
        g.lineTo(7, 7);
        g.endFill();
        mc->placeChild(mark, 1, 2);
        mark->setY(22);
    }
    // Texts never take a tap from the row.
    for (const auto& c : mc->children())
        if (auto t = std::dynamic_pointer_cast<TextField>(c)) t->setMouseEnabled(false);
    mc->gotoAndStop(1);
    return mc;
}

}  // namespace

MovieClipPtr FalatrixClips::screen() {
    auto mc = falatrixClip("FalatrixScreen", 7);
    // All seven layouts are built at once with their own children, so changing the layout is only
    // a change of frame, but a text or state set on one frame has to be set again on another.
    for (int f = 1; f <= 7; ++f) {
        const Frame g = frameOf(f);
        if (g.chat)
            chatFrame(*mc, f, g);
        else
            listFrame(*mc, f, g);
    }
    mc->gotoAndStop(1);
    return mc;
}

MovieClipPtr FalatrixClips::friendMessage() {
    return row("FalatrixFriendMessage", true);
}

MovieClipPtr FalatrixClips::friendNoMessage() {
    return row("FalatrixFriendNoMessage", false);
}

// The text is as wide as the plate and centred, so a label of any length that fits stays in the
// middle.
MovieClipPtr FalatrixClips::chatDay() {
    auto mc = falatrixClip("ChatDay");
    mc->addChild(ClipArt::roundRect(300, 40, 20, 0xDCE3EE));
    auto t = ClipArt::text("text", "", 16, 0x55607A, true, "center", 300);
    t->setY(10);
    mc->addChild(t);
    mc->setMouseChildren(false);
    return mc;
}

MovieClipPtr FalatrixClips::addedFriendAlert() {
    auto mc = falatrixClip("AddedFriendAlert");
    mc->addChild(ClipArt::roundRect(440, 52, 26, 0xE3F5EA, 1, 1.5, Palette::SUCCESS));
    auto t = ClipArt::text("text", "", 19, 0x1E7D46, true, "center", 440);
    t->setY(13);
    mc->addChild(t);
    mc->setMouseChildren(false);
    return mc;
}

// Registers functions rather than finished clips, so a call to one builds a new clip with its own
// state. The symbol names equal the names the clips carry themselves.
void FalatrixClips::registerAll() {
    ClipLibrary::registerSymbol("FalatrixScreen", [] { return screen(); });
    ClipLibrary::registerSymbol("FalatrixFriendMessage", [] { return friendMessage(); });
    ClipLibrary::registerSymbol("FalatrixFriendNoMessage", [] { return friendNoMessage(); });
    ClipLibrary::registerSymbol("ChatDay", [] { return chatDay(); });
    ClipLibrary::registerSymbol("AddedFriendAlert", [] { return addedFriendAlert(); });
}

}  // namespace zt
