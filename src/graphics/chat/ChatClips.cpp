// The chat panel and the bubble pieces, drawn in code: flat colours, a dark
// header, a light list and a rounded input row.
#include "graphics/chat/ChatClips.h"

#include <algorithm>
#include <cmath>

#include "graphics/screen/Screen.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace pf;

namespace {

constexpr uint32_t LIST_BG = 0xEEF2F7;
constexpr uint32_t ROW_BG = 0xFFFFFF;

// The measures of one layout: the panel's width and height, the list's width, the header's height,
// and the height and top edge of the input row. geometryOf fills it by position, so changing the
// order of the fields would swap measures without any compile error.
struct Geometry {
    double w, h, listW, topH, bottomH, bottomY;
};

Geometry geometryOf(int frame) {
    // Landscape has a fixed height of 640, which puts the 84 high input row at y 556.
    if (frame == 2) return {ChatClips::PANEL_W_LANDSCAPE, 640, ChatClips::listWidth(2), 70, 84, 640 - 84};
    // A phone taller than the design space gets a taller panel, so that the input row sits at its foot.
    const double h = std::max(1137, Screen::getMaxH());
    // Frame 4 leaves 100 units free below the input row. At the minimum height of 1137 the row
    // starts at 933 there, and at 1033 on the other portrait frames.
    const double bottomY = frame == 4 ? h - 100 - 104 : h - 104;
    return {ChatClips::PANEL_W_PORTRAIT, h, ChatClips::listWidth(frame), 88, 104, bottomY};
}

// The name matters as much as the clip: parts are found through paths of child names such as
// "bottom/sendButton", so renaming one breaks its lookup.
MovieClipPtr chatClip(const std::string& name, int frames = 1) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(frames);
    return mc;
}

/// The on/off switch: frame 1 on (green, knob right), frame 2 off (grey, knob left).
MovieClipPtr offChat() {
    auto mc = chatClip("offChat", 2);
    for (int f = 1; f <= 2; ++f) {
        auto s = std::make_shared<Shape>();
        auto& g = s->graphics();
        g.beginFill(f == 1 ? Palette::SUCCESS : 0x8C96A8);
        g.drawRoundRect(0, 0, 64, 34, 34);
        g.endFill();
        g.beginFill(0xFFFFFF);
        // The knob keeps the same margin at either end of the 64 wide track: 17 - 13 leaves 4 on
        // the left, 47 + 13 = 60 leaves 4 on the right.
        g.drawCircle(f == 1 ? 47 : 17, 17, 13);
        g.endFill();
        mc->placeChild(s, f, f);
    }
    mc->setButtonMode(true);
    // Taps are reported on the switch as a whole and not on the shape of the current frame.
    mc->setMouseChildren(false);
    mc->gotoAndStop(1);
    return mc;
}

/// The report button: frame 1 the bare flag, frames 2 to 13 a short pulse that ends at rest.
MovieClipPtr flagra(double captionW) {
    constexpr int FRAMES = 13;
    auto mc = chatClip("flagra", FRAMES);
    for (int f = 1; f <= FRAMES; ++f) {
        auto s = std::make_shared<Shape>();
        auto& g = s->graphics();
        // Half a sine wave over frames 2 to 13: it starts at 0, peaks at about 0.99 on frames 7
        // and 8, which darkens the colour to roughly three quarters, and is back at about 0 on
        // frame 13. Frame 1 is set apart because the formula would give it a negative value.
        const double pulse = f >= 2 ? std::sin((f - 2) * 3.14159 / (FRAMES - 2)) : 0;
        g.beginFill(ClipArt::shade(Palette::DANGER, 1 - 0.25 * pulse), 1);
        g.drawRoundRect(0, 0, 44 + captionW, 40, 40);
        g.endFill();
        g.lineStyle(3, 0xFFFFFF, 1, false, "normal", "round");
        g.moveTo(16, 29);
        g.lineTo(16, 10);
        // Ends the stroke of the pole, so that the cloth of the flag is filled without an outline.
        g.lineStyle();
        g.beginFill(0xFFFFFF);
        g.moveTo(17, 10);
        g.lineTo(31, 14);
        g.lineTo(17, 19);
        g.endFill();
        mc->placeChild(s, f, f);
    }
    auto txt = ClipArt::text("txt", "", 17, 0xFFFFFF, true, "left", captionW, 26);
    txt->setX(38);
    txt->setY(8);
    txt->setMouseEnabled(false);
    // The caption starts empty and is present on frames 2 to 13 only, so the resting frame 1 shows
    // no text. The background has its full width on each frame, so the button does not change size
    // when the caption appears.
    mc->placeChild(txt, 2, FRAMES);
    mc->setButtonMode(true);
    mc->setMouseChildren(false);
    mc->gotoAndStop(1);
    return mc;
}

/// The picker button: a smiling face.
MovieClipPtr emojiButton() {
    auto mc = chatClip("emojiButton");
    auto s = std::make_shared<Shape>();
    auto& g = s->graphics();
    g.beginFill(ClipArt::GOLD);
    // The face spans 2 to 50 in both directions, so it sits centred in a 52 by 52 box, the size
    // bottom() assumes when it places the button.
    g.drawCircle(26, 26, 24);
    g.endFill();
    g.beginFill(0x3E2723);
    g.drawEllipse(16, 16, 6, 9);
    g.drawEllipse(30, 16, 6, 9);
    g.endFill();
    g.lineStyle(3.5, 0x3E2723, 1, false, "normal", "round");
    g.moveTo(15, 31);
    // The middle point only pulls the curve: the mouth reaches down to y 36.5, halfway between its
    // ends at 31 and the control point at 42.
    g.curveTo(26, 42, 37, 31);
    g.lineStyle();
    mc->addChild(s);
    mc->setButtonMode(true);
    mc->setMouseChildren(false);
    return mc;
}

/// The send button: a round blue button with a paper plane.
MovieClipPtr sendButton() {
    auto mc = chatClip("sendButton");
    auto s = std::make_shared<Shape>();
    auto& g = s->graphics();
    g.beginFill(Palette::PRIMARY);
    g.drawCircle(26, 26, 26);
    g.endFill();
    g.beginFill(0xFFFFFF);
    g.moveTo(14, 15);
    g.lineTo(40, 26);
    g.lineTo(14, 37);
    // The outline turns back into the plane here: 27 at the tail, the point at x 30, then 25. This
    // leaves a thin wedge of the blue disc showing as the fold. endFill closes the shape to its
    // first point.
    g.lineTo(18, 27);
    g.lineTo(30, 26);
    g.lineTo(18, 25);
    g.endFill();
    mc->addChild(s);
    mc->setButtonMode(true);
    mc->setMouseChildren(false);
    return mc;
}

SpritePtr top(const Geometry& geo) {
    auto t = std::make_shared<Sprite>();
    t->setName("top");
    t->addChild(ClipArt::roundRect(geo.w, geo.topH, 0, ClipArt::HEADER));
    // The font follows the header's height: 30 for the 88 high portrait header, 26 for the 70 high
    // landscape one.
    auto title = ClipArt::text("title", "Chat", geo.topH > 80 ? 30 : 26, 0xFFFFFF, true, "left", 120, 40);
    title->setX(20);
    title->setY((geo.topH - 40) / 2);
    // The title's box runs from x 20 to 140 and so reaches under the switch at 108; it is kept out
    // of mouse handling.
    title->setMouseEnabled(false);
    t->addChild(title);
    auto sw = offChat();
    sw->setX(108);
    sw->setY((geo.topH - 34) / 2);
    t->addChild(sw);
    // With a caption width of 110 the button is 154 wide and runs from x 188 to 342, clear of the
    // switch, which ends at 172.
    auto flag = flagra(110);
    flag->setX(188);
    flag->setY((geo.topH - 40) / 2);
    t->addChild(flag);
    auto close = ClipArt::closeCross("closeButton", 20);
    close->setX(geo.w - 34);
    close->setY(geo.topH / 2);
    t->addChild(close);
    return t;
}

SpritePtr bottom(const Geometry& geo) {
    auto b = std::make_shared<Sprite>();
    b->setName("bottom");
    b->setY(geo.bottomY);
    b->addChild(ClipArt::roundRect(geo.w, geo.bottomH, 0, ROW_BG, 1));
    auto line = ClipArt::roundRect(geo.w, 1, 0, Palette::PANEL_EDGE);
    b->addChild(line);
    // The 150 units taken from the width make room for the two buttons: the field ends at w - 134,
    // the picker button covers w - 126 to w - 74, and the send button w - 68 to w - 16, the same
    // margin of 16 as on the left.
    const double fieldW = geo.w - 150, fieldH = 52, fy = (geo.bottomH - fieldH) / 2;
    auto box = ClipArt::roundRect(fieldW, fieldH, fieldH, LIST_BG, 1, 1.5, Palette::PANEL_EDGE);
    box->setX(16);
    box->setY(fy);
    b->addChild(box);
    // The text is inset by 16 on both sides of the rounded box, hence x 32 and a width reduced by
    // 32. The box draws the frame, so the input's own border and background are switched off.
    auto input = ClipArt::input("chatInput", fieldW - 32, 36, 22);
    input->setBorder(false);
    input->setBackground(false);
    input->setX(32);
    input->setY(fy + 8);
    b->addChild(input);
    auto holder =
        ClipArt::text("chatPlaceHolder", "", 22, Palette::TEXT_MUTED, false, "left", fieldW - 32, 36);
    holder->setX(32);
    holder->setY(fy + 10);
    b->addChild(holder);
    // Added after the input and its placeholder, so it lies above both and gets the tap first. The
    // spelling of the name is a lookup key and must match the code that asks for it.
    auto hit = ClipArt::hitbox(fieldW, fieldH, "chatImputHitBox");
    hit->setX(16);
    hit->setY(fy);
    b->addChild(hit);
    auto emoji = emojiButton();
    emoji->setX(geo.w - 126);
    emoji->setY((geo.bottomH - 52) / 2);
    b->addChild(emoji);
    auto send = sendButton();
    send->setX(geo.w - 68);
    send->setY((geo.bottomH - 52) / 2);
    b->addChild(send);
    return b;
}

// Takes the same place and height as the normal input row. placeLayout adds it last, so it covers
// that row whenever both are visible.
SpritePtr bottomOff(const Geometry& geo) {
    auto b = std::make_shared<Sprite>();
    b->setName("BottomOff");
    b->setY(geo.bottomY);
    b->addChild(ClipArt::roundRect(geo.w, geo.bottomH, 0, 0x8C96A8));
    // The bar's own caption, in the user's language when the panel is made.
    auto t = ClipArt::text("txt", ResourceBundle::get("chatTurnOn"), 22, 0xFFFFFF, true, "center", geo.w - 40, 34);
    t->setX(20);
    t->setY((geo.bottomH - 34) / 2);
    t->setMouseEnabled(false);
    b->addChild(t);
    b->setButtonMode(true);
    return b;
}

/// One layout of the panel on its frame.
void placeLayout(MovieClip& mc, int frame) {
    // Each frame gets its own objects under the same names. A text, visibility or listener set on
    // a part of one frame does not carry over to its namesake on another, so it has to be applied
    // again after a change of layout. The order of the place calls is the stacking order, from
    // back to front.
    const Geometry geo = geometryOf(frame);
    auto place = [&](const DisplayObjectPtr& o) { mc.placeChild(o, frame, frame); };
    // The area left of the panel: a tap there closes it.
    auto outside = ClipArt::hitbox(1137, geo.h, "hitbox");
    // Together with its width of 1137 this makes the area end exactly at the panel's left edge, x
    // 0.
    outside->setX(-1137);
    place(outside);
    auto edge = ClipArt::roundRect(3, geo.h, 0, 0x000000, 0.12);
    edge->setX(-3);
    place(edge);
    auto bg = std::make_shared<Sprite>();
    bg->setName("bg");
    bg->addChild(ClipArt::roundRect(geo.w, geo.h, 0, LIST_BG));
    // Fully opaque: the table under the open panel is not drawn again while its list scrolls.
    bg->setOpaqueCover(true);
    place(bg);
    auto sc = std::make_shared<Sprite>();
    sc->setName("sc");
    sc->setX((geo.w - geo.listW) / 2);
    // The list keeps 10 units of space to the header and to the input row. In landscape it runs
    // from y 80 to 546, between the header's end at 70 and the row's start at 556.
    sc->setY(geo.topH + 10);
    // An almost invisible box that gives the list holder its size while it has no entries yet.
    sc->addChild(ClipArt::roundRect(geo.listW, geo.bottomY - geo.topH - 20, 0, LIST_BG, 0.01));
    place(sc);
    // An empty holder to be filled later. Its offsets of 68 and 90 centre a content of 136 by 180
    // in the list area; in landscape its top is at y 223.
    auto off = std::make_shared<Sprite>();
    off->setName("deactivated_character");
    off->setX(geo.w / 2 - 68);
    off->setY(geo.topH + (geo.bottomY - geo.topH) / 2 - 90);
    place(off);
    place(top(geo));
    place(bottom(geo));
    place(bottomOff(geo));
}

MovieClipPtr chatPanel() {
    auto mc = chatClip("Chat", 4);
    // Only the frames 3 and 4 have labels; 1 and 2 can be reached by number alone. Frame 1 shares
    // the portrait geometry of frame 3 and differs from it in a list wider by 1.
    mc->addLabel("portrait", 3);
    mc->addLabel("portrait_ads", 4);
    for (int f = 1; f <= 4; ++f) placeLayout(*mc, f);
    mc->gotoAndStop(1);
    return mc;
}

/// The picker's frame: its three pages by label, the tab row, the store button and the backgrounds.
MovieClipPtr interactionsPanel() {
    constexpr double W = 520, H = 668;
    auto mc = chatClip("ChatInteractionsPanel", 3);
    mc->addLabel("reaction", 1);
    mc->addLabel("emoji", 2);
    mc->addLabel("msg", 3);
    // The background has frames of its own, independent of the page shown, so its look and the
    // page can be changed separately.
    auto bg = chatClip("bg", 3);
    bg->addLabel("default", 1);
    bg->addLabel("game", 2);
    bg->addLabel("poker", 3);
    const uint32_t looks[3] = {0xFFFFFF, 0xFFFFFF, 0x1F2A3A};
    for (int f = 1; f <= 3; ++f) {
        auto s = ClipArt::roundRect(W, H, 26, looks[f - 1], 1, 2, Palette::PANEL_EDGE);
        bg->placeChild(s, f, f);
    }
    bg->gotoAndStop(1);
    mc->addChild(bg);
    auto tabs = chatClip("tabs", 2);
    const char* names[3] = {"reactionTab", "emojiTab", "msgTab"};
    const char* captions[3] = {"\u2605", "\u263A", "Aa"};
    for (int layout = 1; layout <= 2; ++layout) {
        const int count = layout == 1 ? 3 : 2;
        // Frame 1 of the row has three tabs of 160 each, at x 20, 180 and 340. Frame 2 leaves out
        // the reaction tab and gives the other two 240 each, at 20 and 260.
        const double tabW = (W - 40) / count;
        // Counts the tabs placed and not the loop index, so leaving out the first tab leaves no
        // gap.
        int slot = 0;
        for (int i = 0; i < 3; ++i) {
            if (layout == 2 && i == 0) continue;
            // The two layouts hold separate tab objects of the same name, so a listener or a
            // selected state set in one layout does not reach the other.
            auto tab = chatClip(names[i], 2);
            for (int f = 1; f <= 2; ++f) {
                auto face = std::make_shared<Sprite>();
                face->addChild(ClipArt::roundRect(tabW - 8, 48, 24, f == 2 ? Palette::PRIMARY : 0xE4E9F0));
                auto t = ClipArt::text("", captions[i], 24, f == 2 ? 0xFFFFFF : Palette::TEXT, true, "center",
                                       tabW - 8, 34);
                t->setY(7);
                face->addChild(t);
                tab->placeChild(face, f, f);
            }
            tab->gotoAndStop(1);
            tab->setButtonMode(true);
            tab->setMouseChildren(false);
            tab->setX(20 + slot * tabW);
            tabs->placeChild(tab, layout, layout);
            ++slot;
        }
    }
    tabs->setY(12);
    tabs->gotoAndStop(1);
    mc->addChild(tabs);
    auto store = chatClip("goToStoreBtn");
    store->addChild(ClipArt::roundRect(W - 40, 48, 24, Palette::ACCENT));
    // Two captions lie on the same spot, one black and one white, and the black one starts hidden.
    // Whoever changes the colour has to switch both, and the texts are empty until set.
    for (const char* n : {"btnTextBlack", "btnTextWhite"}) {
        auto t = ClipArt::text(n, "", 20, std::string(n) == "btnTextWhite" ? 0xFFFFFF : 0x000000, true,
                               "center", W - 40, 30);
        t->setY(9);
        t->setMouseEnabled(false);
        if (std::string(n) == "btnTextBlack") t->setVisible(false);
        store->addChild(t);
    }
    store->setButtonMode(true);
    store->setMouseChildren(false);
    store->setX(20);
    store->setY(H - 58);
    mc->addChild(store);
    auto wifi = chatClip("noWifiIcon");
    auto w = std::make_shared<Shape>();
    for (int r = 1; r <= 3; ++r) {
        w->graphics().lineStyle(6, Palette::DISABLED, 1, false, "normal", "round");
        w->graphics().drawCircle(0, 0, r * 18.0);
    }
    wifi->addChild(w);
    wifi->setX(W / 2);
    wifi->setY(H / 2);
    mc->addChild(wifi);
    mc->gotoAndStop(1);
    return mc;
}

/// A white piece of the bubble's frame; the bubble tints it.
MovieClipPtr chatPiece(const std::string& name, double w, double h, int corner) {
    // The corner number chooses the outline: 1 top left, 2 bottom left, 3 bottom right, anything
    // else a plain rectangle. The corner pieces are 18 by 16 with a radius of 16, so the arc takes
    // the full height and leaves 2 units of straight edge to join the neighbouring piece.
    auto mc = chatClip(name);
    auto s = std::make_shared<Shape>();
    auto& g = s->graphics();
    g.beginFill(0xFFFFFF);
    const double r = 16;
    switch (corner) {
        case 1:  // rounded top-left corner
            g.moveTo(0, h);
            g.lineTo(0, r);
            g.curveTo(0, 0, r, 0);
            g.lineTo(w, 0);
            g.lineTo(w, h);
            g.lineTo(0, h);
            break;
        case 2:  // rounded bottom-left corner
            g.moveTo(0, 0);
            g.lineTo(w, 0);
            g.lineTo(w, h - r);
            g.lineTo(w, h);
            g.lineTo(r, h);
            g.curveTo(0, h, 0, h - r);
            g.lineTo(0, 0);
            break;
        case 3:  // rounded bottom-right corner
            g.moveTo(0, 0);
            g.lineTo(w, 0);
            g.lineTo(w, h - r);
            g.curveTo(w, h, w - r, h);
            g.lineTo(0, h);
            g.lineTo(0, 0);
            break;
        default:
            g.drawRect(0, 0, w, h);
    }
    g.endFill();
    mc->addChild(s);
    return mc;
}

/// The one-piece bubble: a rounded box stretched to its size.
MovieClipPtr oneBubble() {
    auto mc = chatClip("ChatBubble");
    mc->addChild(ClipArt::roundRect(100, 60, 22, 0xFFFFFF));
    return mc;
}

}  // namespace

double ChatClips::listWidth(int frame) {
    switch (frame) {
        case 2:
            return 403;
        case 3:
            return 495;
        case 4:
            return 491;
        // Covers frame 1 and any number without a case of its own.
        default:
            return 496;
    }
}

// Makes the clips available by name, so it has to run before the first of them is requested.
// Nothing is drawn here: each factory builds a new clip when called, so the panel's height and the
// caption of its switched-off bar reflect the screen and language of that moment.
void ChatClips::registerAll() {
    ClipLibrary::registerSymbol("Chat", [] { return chatPanel(); });
    ClipLibrary::registerSymbol("ChatInteractionsPanel", [] { return interactionsPanel(); });
    ClipLibrary::registerSymbol("ChatBody", [] { return chatPiece("ChatBody", 100, 100, 0); });
    ClipLibrary::registerSymbol("ChatTop", [] { return chatPiece("ChatTop", 10, 16, 0); });
    ClipLibrary::registerSymbol("ChatTopLeft", [] { return chatPiece("ChatTopLeft", 18, 16, 1); });
    // The sharp corner on the speaker's side.
    ClipLibrary::registerSymbol("ChatTopRight", [] { return chatPiece("ChatTopRight", 18, 16, 0); });
    ClipLibrary::registerSymbol("ChatBottom", [] { return chatPiece("ChatBottom", 10, 16, 0); });
    ClipLibrary::registerSymbol("ChatBottomLeft", [] { return chatPiece("ChatBottomLeft", 18, 16, 2); });
    ClipLibrary::registerSymbol("ChatBottomRight", [] { return chatPiece("ChatBottomRight", 18, 16, 3); });
    ClipLibrary::registerSymbol("ChatBubble", [] { return oneBubble(); });
}

}  // namespace zt
