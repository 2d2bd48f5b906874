#include "sketch/SketchClips.h"

#include <cstring>

#include "avatar/Avatar.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/SymbolClip.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "sketch/DrawBoard.h"

namespace zt {

namespace {

using pf::MovieClip;
using pf::MovieClipPtr;

constexpr uint32_t kBackdrop = 0xFFC673;
constexpr uint32_t kInk = 0x3B2A14;
constexpr uint32_t kPanel = 0xFFF4DD;
// The shrunk canvas between the avatar columns, above the chat box and the keyboard.
constexpr double kSmallX = 186;
constexpr double kSmallY = 52;
constexpr double kSmallScale = 0.93;

MovieClipPtr marker(const std::string& name, double x, double y, double scale = 1) {
    auto m = std::make_shared<MovieClip>();
    m->setName(name);
    m->setX(x);
    m->setY(y);
    m->setScaleX(scale);
    m->setScaleY(scale);
    m->setVisible(false);
    m->setMouseEnabled(false);
    return m;
}

void place(pf::DisplayObject& o, double x, double y) {
    o.setX(x);
    o.setY(y);
}

/// A tool button: frame 1 the normal look, 2 the selected one, with its drawn mark.
MovieClipPtr toolButton(const std::string& name, const std::string& mark) {
    auto b = std::make_shared<SymbolClip>("SketchTool");
    b->setName(name);
    b->setTotalFrames(2);
    b->placeChild(ClipArt::roundRect(56, 56, 14, 0xFFFFFF, 1, 2, 0xC9A25A), 1, 1);
    b->placeChild(ClipArt::roundRect(56, 56, 14, 0xFFE08A, 1, 3, 0xE07B1F), 2, 2);
    auto icon = std::make_shared<pf::Shape>();
    auto& g = icon->graphics();
    if (mark == "pen") {
        g.lineStyle(3, kInk);
        g.moveTo(16, 40);
        g.lineTo(40, 16);
        g.lineStyle();
        g.beginFill(kInk);
        g.drawCircle(15, 41, 3);
        g.endFill();
    } else if (mark == "brush") {
        g.lineStyle(9, kInk);
        g.moveTo(18, 38);
        g.lineTo(38, 18);
        g.lineStyle();
    } else if (mark == "eraser") {
        g.beginFill(0xF28B9B);
        g.drawRoundRect(12, 20, 32, 18, 6);
        g.endFill();
        g.beginFill(0xFFFFFF);
        g.drawRect(12, 20, 10, 18);
        g.endFill();
    } else if (mark == "bucket") {
        g.beginFill(0x4D6DF3);
        g.drawRoundRect(16, 22, 22, 20, 4);
        g.endFill();
        g.beginFill(0x4D6DF3);
        g.drawCircle(42, 38, 4);
        g.endFill();
        g.lineStyle(2, kInk);
        g.drawRoundRect(16, 22, 22, 20, 4);
        g.lineStyle();
    } else {
        // Undo and redo: a curved arrow, redo mirrored.
        const bool redo = mark == "redo";
        const double s = redo ? -1 : 1, cx = 28;
        g.lineStyle(4, kInk);
        g.moveTo(cx - 10 * s, 24);
        g.curveTo(cx + 14 * s, 14, cx + 12 * s, 38);
        g.lineStyle();
        g.beginFill(kInk);
        g.moveTo(cx - 16 * s, 24);
        g.lineTo(cx - 6 * s, 16);
        g.lineTo(cx - 6 * s, 32);
        g.endFill();
    }
    b->addChild(icon);
    b->setMouseChildren(false);
    b->setButtonMode(true);
    return b;
}

MovieClipPtr swatch(int n, uint32_t colour) {
    auto s = std::make_shared<MovieClip>();
    s->setName("color" + std::to_string(n));
    auto& g = s->graphics();
    g.lineStyle(2, colour == 0xFFFFFF ? 0xB3B3B3 : ClipArt::shade(colour, 0.7));
    g.beginFill(colour);
    g.drawCircle(0, 0, 17);
    g.endFill();
    s->setButtonMode(true);
    s->setMouseChildren(false);
    return s;
}

MovieClipPtr keyboard() {
    auto k = std::make_shared<MovieClip>();
    k->setName("keyboard");
    auto letters = std::make_shared<MovieClip>();
    letters->setName("letters");
    static const char* rows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
    // Keys go into `letters` in the keyboard's own order; each stands at its place on the rows.
    for (char c : SketchClips::keyOrder()) {
        for (int r = 0; r < 3; ++r) {
            const char* p = std::strchr(rows[r], c);
            if (!p) continue;
            const int col = static_cast<int>(p - rows[r]);
            auto key = std::make_shared<MovieClip>();
            key->setName(std::string("key_") + static_cast<char>(c - 'A' + 'a'));
            key->addChild(ClipArt::roundRect(36, 46, 8, 0xFFFFFF, 1, 1, 0xC9A25A));
            auto t = ClipArt::text("letter", "", 22, kInk, true, "center", 36, 30);
            t->setY(8);
            key->addChild(t);
            key->setMouseChildren(false);
            key->setButtonMode(true);
            place(*key, col * 40 + r * 20, r * 52);
            letters->addChild(key);
        }
    }
    k->addChild(letters);
    auto back = ClipArt::button("backspace", 40, 46, 0xED1C24, "<", 22);
    place(*back, 324, 104);
    k->addChild(back);
    auto enter = ClipArt::button("enter", 56, 46, 0x22B14C, "OK", 20);
    place(*enter, 370, 104);
    k->addChild(enter);
    return k;
}

MovieClipPtr chatBox() {
    auto c = std::make_shared<MovieClip>();
    c->setName("chatText");
    auto bg = std::make_shared<pf::Sprite>();
    bg->setName("bg");
    bg->graphics().beginFill(kPanel, 0.95);
    bg->graphics().drawRoundRect(0, 0, 390, 100, 16);
    bg->graphics().endFill();
    c->addChild(bg);
    auto conversation = ClipArt::text("chatText", " ", 15, kInk, false, "left", 374, 104, true);
    conversation->setWordWrap(true);
    place(*conversation, 8, 2);
    c->addChild(conversation);
    auto inputBg = std::make_shared<pf::Sprite>();
    inputBg->setName("inputBg");
    inputBg->graphics().beginFill(0xFFFFFF);
    inputBg->graphics().lineStyle(2, 0xE07B1F);
    inputBg->graphics().drawRoundRect(0, 0, 390, 36, 12);
    inputBg->graphics().endFill();
    place(*inputBg, 0, 76);
    c->addChild(inputBg);
    auto input = ClipArt::text("inputText", "", 22, kInk, true, "left", 360, 30);
    // At the box's left: the caret follows the text from x 2.
    place(*input, 0, 80);
    c->addChild(input);
    auto caret = std::make_shared<pf::Sprite>();
    caret->setName("carret");
    caret->graphics().beginFill(kInk);
    caret->graphics().drawRect(0, 0, 2, 24);
    caret->graphics().endFill();
    place(*caret, 2, 83);
    c->addChild(caret);
    return c;
}

MovieClipPtr avatarBox(const std::string& seat, bool left) {
    auto b = std::make_shared<SymbolClip>(left ? "UserAvatarLeft" : "UserAvatarRight");
    b->setName("avatar_box_" + seat);
    b->setTotalFrames(3);
    // Frame 1 normal, 2 the player who draws, 3 the player who guessed.
    b->placeChild(ClipArt::roundRect(SketchClips::BOX_W, SketchClips::BOX_H, 16, kPanel, 0.95, 2, 0xC9A25A),
                  1, 1);
    b->placeChild(ClipArt::roundRect(SketchClips::BOX_W, SketchClips::BOX_H, 16, 0xFFE08A, 1, 4, 0xE07B1F), 2,
                  2);
    b->placeChild(ClipArt::roundRect(SketchClips::BOX_W, SketchClips::BOX_H, 16, 0xC8F2B0, 1, 4, 0x22B14C), 3,
                  3);
    auto avatar = std::make_shared<Avatar>();
    avatar->setName("avatar");
    avatar->setScaleX(0.72);
    avatar->setScaleY(0.72);
    place(*avatar, left ? 42 : SketchClips::BOX_W - 42, SketchClips::BOX_H / 2);
    b->addChild(avatar);
    auto pts = ClipArt::text("pts", "0", 22, kInk, true, "center", 56, 30);
    place(*pts, left ? 80 : 4, 30);
    b->addChild(pts);
    return b;
}

MovieClipPtr balloon(const std::string& seat, double x, double y) {
    auto m = std::make_shared<MovieClip>();
    m->setName("msg_" + seat);
    m->addChild(ClipArt::roundRect(180, 44, 14, 0xFFFFFF, 0.95, 1, 0xC9A25A));
    auto t = ClipArt::text("msg", "", 16, kInk, false, "center", 170, 40, true);
    place(*t, 5, 2);
    m->addChild(t);
    place(*m, x, y);
    m->setVisible(false);
    m->setMouseChildren(false);
    return m;
}

MovieClipPtr wordOverlay() {
    auto o = std::make_shared<MovieClip>();
    o->setName("overlayWord");
    o->addChild(ClipArt::panel(560, 340, kPanel));
    auto title = ClipArt::text("title", "", 30, kInk, true, "center", 560, 40);
    place(*title, 0, 20);
    o->addChild(title);
    auto subtitle = ClipArt::text("subtitle", "", 20, kInk, false, "center", 560, 30);
    place(*subtitle, 0, 62);
    o->addChild(subtitle);
    for (int i = 1; i <= 3; ++i) {
        auto word = ClipArt::button("word" + std::to_string(i), 160, 64, 0xE07B1F);
        auto t = ClipArt::text("word", "", 22, 0xFFFFFF, true, "center", 150, 30);
        place(*t, 5, 16);
        word->addChild(t);
        place(*word, 20 + (i - 1) * 180, 110);
        o->addChild(word);
        auto points = ClipArt::text("points" + std::to_string(i), "", 18, kInk, true, "center", 160, 26);
        place(*points, 20 + (i - 1) * 180, 182);
        o->addChild(points);
        for (int s = 0; s < 2; ++s) {
            auto star = std::make_shared<MovieClip>();
            star->setName("star" + std::to_string((i - 1) * 2 + s + 1));
            star->setTotalFrames(2);
            auto dim = ClipArt::roundRect(14, 14, 7, 0xD9C7A0);
            auto lit = ClipArt::roundRect(14, 14, 7, 0xFFC20E, 1, 1, 0xE07B1F);
            star->placeChild(dim, 1, 1);
            star->placeChild(lit, 2, 2);
            place(*star, 20 + (i - 1) * 180 + 64 + s * 18, 212);
            o->addChild(star);
        }
    }
    auto pass = ClipArt::button("pass", 200, 50, 0x8C96A8);
    auto passLabel = ClipArt::text("passLabel", "", 20, 0xFFFFFF, true, "center", 120, 28);
    place(*passLabel, 6, 11);
    pass->addChild(passLabel);
    auto passPoints = ClipArt::text("passPoints", "", 16, 0xFFFFFF, false, "center", 74, 26);
    place(*passPoints, 122, 13);
    pass->addChild(passPoints);
    place(*pass, 180, 238);
    o->addChild(pass);
    auto countdown = ClipArt::text("automaticPlay", "", 15, kInk, false, "center", 560, 24);
    place(*countdown, 0, 302);
    o->addChild(countdown);
    place(*o, (SketchClips::DESIGN_W - 560) / 2, 130);
    o->setVisible(false);
    return o;
}

MovieClipPtr tipBoard() {
    auto t = std::make_shared<MovieClip>();
    t->setName("tipBoard");
    for (int i = 0; i < 10; ++i) {
        auto slot = std::make_shared<MovieClip>();
        slot->setName("letter_" + std::to_string(i));
        slot->addChild(ClipArt::roundRect(30, 34, 6, 0xFFFFFF, 1, 1, 0xC9A25A));
        auto l = ClipArt::text("letter", "", 22, kInk, true, "center", 30, 30);
        place(*l, 0, 3);
        slot->addChild(l);
        place(*slot, i * 34, 0);
        slot->setVisible(false);
        t->addChild(slot);
    }
    place(*t, (SketchClips::DESIGN_W - 336) / 2, 4);
    return t;
}

MovieClipPtr timeBar() {
    auto t = std::make_shared<MovieClip>();
    t->setName("timeBar");
    t->addChild(ClipArt::roundRect(498, 8, 4, 0x6B4E1F, 0.35));
    auto bar = std::make_shared<MovieClip>();
    bar->setName("bar");
    // Drawn in the bar's normal colour, which its tint keeps.
    bar->graphics().beginFill(0x00FF33);
    bar->graphics().drawRoundRect(0, 0, 498, 8, 8);
    bar->graphics().endFill();
    bar->setX(-498);
    t->addChild(bar);
    auto mask = std::make_shared<pf::Shape>();
    mask->graphics().beginFill(0);
    mask->graphics().drawRect(0, 0, 498, 8);
    mask->graphics().endFill();
    t->addChild(mask);
    bar->setMask(mask);
    place(*t, (SketchClips::DESIGN_W - 498) / 2, 42);
    return t;
}

MovieClipPtr messageStrip() {
    auto m = std::make_shared<SymbolClip>("SketchMessage");
    m->setName("errorMessage");
    m->setTotalFrames(2);
    m->placeChild(ClipArt::roundRect(640, 44, 14, 0x24344D, 0.92), 1, 1);
    m->placeChild(ClipArt::roundRect(640, 80, 14, 0x24344D, 0.92), 2, 2);
    auto t = ClipArt::text("msg", "", 18, 0xFFFFFF, true, "center", 620, 72, true);
    place(*t, 10, 10);
    m->addChild(t);
    place(*m, (SketchClips::DESIGN_W - 640) / 2, 330);
    m->setMouseChildren(false);
    return m;
}

}  // namespace

const std::array<uint32_t, 13>& SketchClips::palette() {
    static const std::array<uint32_t, 13> p = {0xED1C24, 0xFF7E00, 0xFFC20E, 0xFFF200, 0xA8E61D,
                                               0x22B14C, 0x00B7EF, 0x4D6DF3, 0x2F3699, 0x6F3198,
                                               0xB3B3B3, 0x1A1A1A, 0xFFFFFF};
    return p;
}

const std::array<char, 26>& SketchClips::keyOrder() {
    static const std::array<char, 26> k = {'Q', 'W', 'E', 'R', 'T', 'A', 'S', 'D', 'F', 'G', 'Z', 'X', 'C',
                                           'V', 'Y', 'U', 'I', 'O', 'P', 'H', 'J', 'K', 'L', 'B', 'N', 'M'};
    return k;
}

void SketchClips::registerAll() {
    pf::ClipLibrary::registerSymbol("SketchScreen", [] { return sketchScreen(); });
    pf::ClipLibrary::registerSymbol("SketchMatchScreen", [] { return matchScreen(); });
}

MovieClipPtr SketchClips::sketchScreen() {
    auto s = std::make_shared<SymbolClip>("SketchScreen");
    auto bg = std::make_shared<pf::Sprite>();
    bg->setName("table");
    bg->graphics().beginFill(kBackdrop);
    bg->graphics().drawRect(0, 0, DESIGN_W, DESIGN_H);
    bg->graphics().endFill();
    // Faint ruled lines, as on a sketch pad.
    bg->graphics().lineStyle(1, 0xE8A94A, 0.5);
    for (double y = 24; y < DESIGN_H; y += 32) {
        bg->graphics().moveTo(0, y);
        bg->graphics().lineTo(DESIGN_W, y);
    }
    bg->graphics().lineStyle();
    s->addChild(bg);

    // The canvas in its two states: shrunk between the avatar columns, grown over them.
    s->addChild(marker("drawArea_small", kSmallX, kSmallY, kSmallScale));
    s->addChild(marker("drawArea_big", 8, 48, 1.13));
    auto frame = ClipArt::roundRect(824 * kSmallScale + 12, 424 * kSmallScale + 12, 10, 0x6B4E1F, 0.35);
    frame->setName("drawFrame");
    place(*frame, kSmallX - 6, kSmallY - 6);
    s->addChild(frame);
    auto board = std::make_shared<DrawBoard>();
    place(*board, kSmallX, kSmallY);
    board->setScaleX(kSmallScale);
    board->setScaleY(kSmallScale);
    s->addChild(board);

    // Tools: under the canvas on the right when shrunk, a column at the right edge when grown.
    const char* tools[] = {"penTool", "brushTool", "bucketTool", "eraserTool", "redo", "undo"};
    const char* marks[] = {"pen", "brush", "bucket", "eraser", "redo", "undo"};
    for (int i = 0; i < 6; ++i) {
        const std::string name = tools[i];
        s->addChild(marker(name + "_small", 600 + i * 64, 560));
        s->addChild(marker(name + "_big", 1064, 84 + i * 64));
        auto b = toolButton(name, marks[i]);
        place(*b, 600 + i * 64, 560);
        s->addChild(b);
    }
    auto colors = std::make_shared<MovieClip>();
    colors->setName("colors");
    auto small = std::make_shared<MovieClip>();
    small->setName("colors_small");
    auto big = std::make_shared<MovieClip>();
    big->setName("colors_big");
    for (int i = 0; i < 13; ++i) {
        auto sw = swatch(i + 1, palette()[static_cast<size_t>(i)]);
        const double sx = 620 + (i % 7) * 46, sy = 474 + (i / 7) * 42;
        place(*sw, sx, sy);
        colors->addChild(sw);
        auto ms = marker("c" + std::to_string(i + 1), sx, sy);
        small->addChild(ms);
        auto mb = marker("c" + std::to_string(i + 1), 580 + i * 44, 560);
        big->addChild(mb);
    }
    small->setVisible(false);
    big->setVisible(false);
    s->addChild(small);
    s->addChild(big);
    s->addChild(colors);

    auto chat = chatBox();
    place(*chat, 164, 455);
    s->addChild(chat);
    s->addChild(marker("chatTextBig", 8, 534));
    auto keys = keyboard();
    place(*keys, 580, 456);
    s->addChild(keys);

    auto report = ClipArt::button("report", 44, 44, 0xED1C24, "!", 24);
    place(*report, kSmallX + 824 * kSmallScale - 52, kSmallY + 8);
    s->addChild(report);
    auto maximize = ClipArt::button("maximize", 44, 44, 0x6B4E1F, "+", 26);
    place(*maximize, kSmallX + 824 * kSmallScale - 52, kSmallY + 424 * kSmallScale - 52);
    s->addChild(maximize);
    auto minimize = ClipArt::button("minimize", 44, 44, 0x6B4E1F, "-", 26);
    place(*minimize, 1000, 470);
    s->addChild(minimize);

    // Seats A to D down the left column, E to H down the right.
    for (int i = 0; i < 8; ++i) {
        const std::string seat(1, static_cast<char>('a' + i));
        const bool left = i < 4;
        auto box = avatarBox(seat, left);
        const double y = 82 + (i % 4) * 98;
        place(*box, left ? 10 : DESIGN_W - BOX_W - 10, y);
        s->addChild(box);
        s->addChild(balloon(seat, left ? 20 : DESIGN_W - 200, y + BOX_H - 10));
    }
    s->addChild(tipBoard());
    s->addChild(timeBar());
    s->addChild(wordOverlay());
    s->addChild(messageStrip());
    return s;
}

MovieClipPtr SketchClips::matchScreen() {
    auto m = std::make_shared<SymbolClip>("SketchMatchScreen");
    m->addChild(ClipArt::backdrop(DESIGN_W, DESIGN_H, 0.55));
    auto panel = ClipArt::panel(620, 560, kPanel);
    place(*panel, (DESIGN_W - 620) / 2, 40);
    m->addChild(panel);
    auto title = ClipArt::text("title", "", 24, kInk, false, "center", 600, 34);
    place(*title, (DESIGN_W - 600) / 2, 56);
    m->addChild(title);
    auto word = ClipArt::text("resultWord", "", 34, 0xE07B1F, true, "center", 600, 44);
    place(*word, (DESIGN_W - 600) / 2, 92);
    m->addChild(word);
    for (int i = 0; i < 8; ++i) {
        auto row = std::make_shared<MovieClip>();
        row->setName("avatar_box_" + std::to_string(i));
        row->addChild(ClipArt::roundRect(560, 48, 12, 0xFFFFFF, 0.9));
        auto pos = ClipArt::text("pos", "", 20, kInk, true, "center", 50, 30);
        place(*pos, 6, 10);
        row->addChild(pos);
        auto avatar = std::make_shared<Avatar>();
        avatar->setName("avatar");
        avatar->setScaleX(0.42);
        avatar->setScaleY(0.42);
        place(*avatar, 84, 24);
        row->addChild(avatar);
        auto name = ClipArt::text("playerName", "", 20, kInk, false, "left", 300, 30);
        place(*name, 120, 10);
        row->addChild(name);
        auto pts = ClipArt::text("pts", "", 20, kInk, true, "right", 110, 30);
        place(*pts, 436, 10);
        row->addChild(pts);
        place(*row, (DESIGN_W - 560) / 2, 146 + i * 52);
        m->addChild(row);
    }
    auto autoClose = ClipArt::text("autoClose", "", 15, kInk, false, "center", 600, 24);
    place(*autoClose, (DESIGN_W - 600) / 2, 566);
    m->addChild(autoClose);
    return m;
}

}  // namespace zt
