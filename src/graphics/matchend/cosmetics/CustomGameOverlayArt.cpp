/*
 * Draws the chooser's artwork in code: the whole panel with its tabs, tiles, arrows and buttons,
 * and the pictures of single felts and domino sets. The chooser is assembled from the tile and tab
 * builders, which hand back clips whose frames are their states, so a caller changes a look by
 * moving to a frame or label and finds parts by their names. Captions and tile previews start
 * empty and are left for the caller to fill. Felt and domino pictures are built separately from a
 * name and a size, and an unknown name falls back to default colours.
 */
#include "graphics/matchend/cosmetics/CustomGameOverlayArt.h"

#include <string>

#include "graphics/util/ClipArt.h"

namespace zt {

using namespace pf;

namespace {

constexpr uint32_t GOLD = 0xF2C94C;

// A height of 0 means one line: the box becomes 1.45 times the font size, so size 22 gives about
// 32. A given height is used as it is and also turns on the last flag of the text helper.
std::shared_ptr<TextField> overlayText(const std::string& name, double size, uint32_t color, bool bold,
                                       double x, double y, double w, double h = 0) {
    auto t = ClipArt::text(name, "", size, color, bold, "center", w, h > 0 ? h : size * 1.45, h > 0);
    t->setX(x);
    t->setY(y);
    // Captions lie over buttons and tabs, so they must not take the mouse or a tap on the words
    // would miss the control below.
    t->setMouseEnabled(false);
    return t;
}

// One tile as a three-frame clip: frame 1 is the current item, 2 a usable one, 3 a locked one.
// Children are placed from back to front, so the order of the calls decides what covers what.
MovieClipPtr tileClip(int n, double w, double h) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("card" + std::to_string(n));
    mc->setTotalFrames(3);
    // The three prefixes lead to the same frames, so "selected", "table_selected" and
    // "domino_selected" all show frame 1.
    for (const char* prefix : {"", "table_", "domino_"}) {
        mc->addLabel(std::string(prefix) + "selected", 1);
        mc->addLabel(std::string(prefix) + "not", 2);
        mc->addLabel(std::string(prefix) + "notVip", 3);
    }
    mc->placeChild(ClipArt::roundRect(w, h, 18, 0xFFFFFF, 1, 5, GOLD), 1, 1);
    mc->placeChild(ClipArt::roundRect(w, h, 18, 0xFFFFFF, 1, 2, 0xDCE1EA), 2, 2);
    mc->placeChild(ClipArt::roundRect(w, h, 18, 0xE6E9EF, 1, 2, 0xC5CBD6), 3, 3);
    // An empty holder present in every state. It sits above the plates but below the captions,
    // lock and tag, so art put into it can't cover them.
    auto preview = std::make_shared<Sprite>();
    preview->setName("preview");
    mc->placeChild(preview, 1, -1);
    // The two captions share one place but live on different frames: text set on "txtSelected"
    // shows only on frame 1, text set on "txt" only on frames 2 and 3.
    mc->placeChild(overlayText("txtSelected", 17, 0x8A6D00, true, 6, h - 56, w - 12, 50), 1, 1);
    mc->placeChild(overlayText("txt", 17, Palette::TEXT, false, 6, h - 56, w - 12, 50), 2, 3);
    // The lock of an item not owned, with its "on sale today" look.
    auto vip = std::make_shared<MovieClip>();
    vip->setName("vip9");
    auto inner = std::make_shared<MovieClip>();
    inner->setName("inner");
    inner->setTotalFrames(2);
    inner->placeChild(ClipArt::roundRect(44, 44, 22, 0x7A7F91), 1, 1);
    inner->placeChild(ClipArt::roundRect(44, 44, 22, Palette::SUCCESS), 2, 2);
    auto lock = std::make_shared<Shape>();
    lock->graphics().lineStyle(4, 0xFFFFFF);
    lock->graphics().drawRoundRect(15, 9, 14, 16, 7);
    lock->graphics().lineStyle();
    lock->graphics().beginFill(0xFFFFFF);
    lock->graphics().drawRoundRect(11, 19, 22, 16, 4);
    lock->graphics().endFill();
    inner->placeChild(lock, 1, -1);
    inner->gotoAndStop(1);
    vip->addChild(inner);
    vip->setX(w - 50);
    vip->setY(6);
    mc->placeChild(vip, 3, 3);
    auto tag = std::make_shared<MovieClip>();
    tag->setName("newTag");
    tag->setTotalFrames(3);
    tag->addLabel("br", 2);
    tag->addLabel("us", 3);
    // Frame 1 of the tag is left empty, so stopping there hides it; frames 2 and 3 carry the two
    // languages.
    for (int f = 2; f <= 3; ++f) {
        tag->placeChild(ClipArt::roundRect(70, 28, 14, Palette::DANGER), f, f);
        auto t = overlayText("label", 16, 0xFFFFFF, true, 0, 3, 70);
        t->setText(f == 2 ? "NOVO" : "NEW");
        tag->placeChild(t, f, f);
    }
    tag->gotoAndStop(1);
    tag->setX(8);
    tag->setY(8);
    mc->placeChild(tag, 1, -1);
    mc->gotoAndStop(2);
    return mc;
}

// Frames 1 to 4 show the faint plate and 5 to 9 the gold one. Both title fields lie on the same
// spot through all nine frames, so text in both at once would overlap.
MovieClipPtr tab(const std::string& name, double w, double h) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(9);
    mc->placeChild(ClipArt::roundRect(w, h, h / 2, 0xFFFFFF, 0.15), 1, 4);
    mc->placeChild(ClipArt::roundRect(w, h, h / 2, GOLD), 5, 9);
    mc->placeChild(overlayText("title", 22, 0xFFFFFF, true, 0, (h - 32) / 2, w), 1, -1);
    mc->placeChild(overlayText("title2", 22, 0xFFFFFF, true, 0, (h - 32) / 2, w), 1, -1);
    mc->setButtonMode(true);
    mc->setMouseChildren(false);
    mc->gotoAndStop(1);
    return mc;
}

}  // namespace

// The name is a type, optionally followed by a dash and a colour: "cassino-blue" splits into
// "cassino" and "blue". Without a dash the whole name is the type and the colour stays the default
// green. Matching is case-sensitive, in lower case.
DisplayObjectPtr CustomGameOverlayArt::felt(const std::string& name, double w, double h) {
    const auto dash = name.find('-');
    const std::string type = name.substr(0, dash),
                      colour = dash == std::string::npos ? "" : name.substr(dash + 1);
    uint32_t c = 0x1E6B45;
    if (colour == "blue") c = 0x1F4E8C;
    if (colour == "red") c = 0x8C2A2A;
    if (colour == "black") c = 0x24262C;
    // These checks come after the colours and overwrite them, so "halloween-blue" is still orange.
    if (type == "halloween") c = 0xD9721E;
    if (type == "christmas1") c = 0xB22234;
    if (type == "christmas2") c = 0x145A32;
    if (type == "carnaval2026") c = 0x7B2FBE;
    auto s = std::make_shared<Sprite>();
    s->graphics().beginFill(ClipArt::shade(c, 0.7));
    s->graphics().drawRoundRect(0, 0, w, h, 18);
    s->graphics().endFill();
    s->graphics().beginFill(c);
    s->graphics().drawRoundRect(8, 8, w - 16, h - 16, 12);
    s->graphics().endFill();
    // The type's pattern over the colour.
    if (type == "cassino") {
        s->graphics().lineStyle(2, 0xF2C94C, 0.6);
        s->graphics().drawEllipse(w * 0.18, h * 0.2, w * 0.64, h * 0.6);
    } else if (type == "fun") {
        s->graphics().beginFill(0xFFFFFF, 0.18);
        for (int i = 0; i < 6; ++i)
            s->graphics().drawCircle(w * (0.2 + 0.12 * i), h * (i % 2 ? 0.35 : 0.65), 6);
        // Only "classico" stays plain; every type not named above, the seasonal ones included,
        // gets the pale disc.
        s->graphics().endFill();
    } else if (type != "classico") {
        s->graphics().beginFill(0xFFFFFF, 0.25);
        s->graphics().drawCircle(w / 2, h / 2, h * 0.22);
        s->graphics().endFill();
    }
    return s;
}

// The piece stands upright and is half as wide as it is high, so a height of 200 gives a width of
// 100 and pips of radius 8. An unknown set keeps the white face with dark pips.
DisplayObjectPtr CustomGameOverlayArt::domino(const std::string& set, double h) {
    uint32_t face = 0xFFFFFF, pip = 0x1A1A1A;
    if (set == "kids") face = 0xFFE08A, pip = 0xD9433B;
    if (set == "black") face = 0x202228, pip = 0xFFFFFF;
    if (set == "wood") face = 0xC58B4E, pip = 0x3E2410;
    if (set == "chocolate") face = 0x5A3520, pip = 0xF3E1C7;
    if (set == "carnaval2026") face = 0x7B2FBE, pip = 0xF2C94C;
    const double w = h / 2;
    auto s = std::make_shared<Sprite>();
    s->graphics().beginFill(ClipArt::shade(face, 0.75));
    s->graphics().drawRoundRect(0, 0, w, h, 10);
    s->graphics().endFill();
    s->graphics().beginFill(face);
    s->graphics().drawRoundRect(3, 3, w - 6, h - 6, 8);
    s->graphics().endFill();
    s->graphics().beginFill(ClipArt::shade(face, 0.6));
    s->graphics().drawRect(8, h / 2 - 1.5, w - 16, 3);
    s->graphics().endFill();
    s->graphics().beginFill(pip);
    const double r = w * 0.08;
    // Three rows of two make a six on the upper half, at 0.1, 0.24 and 0.38 of the height; the
    // five below starts at 0.58, clear of the bar in the middle.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 2; ++col)
            s->graphics().drawCircle(w * (0.3 + 0.4 * col), h * (0.1 + 0.14 * row), r);
    for (auto [x, y] : {std::pair{0.3, 0.58}, {0.7, 0.58}, {0.5, 0.72}, {0.3, 0.86}, {0.7, 0.86}})
        s->graphics().drawCircle(w * x, h * y, r);
    s->graphics().endFill();
    return s;
}

// The layout is fixed when the clip is built: positions come from the flag, and the frame set at
// the end only tells which layout it is.
MovieClipPtr CustomGameOverlayArt::chooser(bool land) {
    const double W = land ? 1137 : 640, H = land ? 640 : 1137;
    auto mc = std::make_shared<MovieClip>();
    mc->setName("customItemsSelection");
    mc->setTotalFrames(2);
    mc->addLabel("landscape", 1);
    mc->addLabel("portrait", 2);
    mc->addChild(ClipArt::backdrop(W, H, 0.7));
    const double pw = land ? 1000 : 600, ph = land ? 520 : 900;
    const double px = (W - pw) / 2, py = (H - ph) / 2;
    auto panel = ClipArt::panel(pw, ph, 0x1F2E45);
    panel->setX(px);
    panel->setY(py);
    mc->addChild(panel);
    auto abas = std::make_shared<Sprite>();
    abas->setName("abas");
    auto cardsTab = tab("cards", 220, 50), tablesTab = tab("tables", 220, 50);
    cardsTab->setX(0);
    tablesTab->setX(236);
    abas->addChild(cardsTab);
    abas->addChild(tablesTab);
    // 456 is two tabs of 220 with a gap of 16, which centres the pair on the panel.
    abas->setX(px + (pw - 456) / 2);
    abas->setY(py + 24);
    mc->addChild(abas);
    // Eight tiles, four a page (a row in landscape, two by two in portrait): tiles 5 to 8 stand
    // on the places of 1 to 4 and carry the next page while the pages slide past each other.
    // The mask keeps a sliding page inside the panel, clear of the arrows.
    const double tw = land ? 200 : 230, th = land ? 270 : 300, gap = land ? 24 : 30;
    auto tiles = std::make_shared<Sprite>();
    tiles->setName("tiles");
    for (int n = 1; n <= 8; ++n) {
        // Tiles 5 to 8 wrap to places 0 to 3, so tile 6 lands on tile 2.
        const int i = (n - 1) % 4;
        auto t = tileClip(n, tw, th);
        double x, y;
        if (land) {
            // In landscape the row is 4 * 200 + 3 * 24 = 872 wide, leaving 64 on either side of
            // the 1000 panel.
            x = px + (pw - (4 * tw + 3 * gap)) / 2 + i * (tw + gap);
            y = py + 100;
        } else {
            x = px + (pw - (2 * tw + gap)) / 2 + (i % 2) * (tw + gap);
            y = py + 100 + (i / 2) * (th + gap);
        }
        t->setX(x);
        t->setY(y);
        t->setVisible(n <= 4);
        tiles->addChild(t);
        auto hit = ClipArt::hitbox(tw, th, "event" + std::to_string(n));
        hit->setX(x);
        hit->setY(y);
        hit->setButtonMode(true);
        // The hit areas of both pages share the same places, so they must be shown and hidden with
        // their page, or the upper one would take taps meant for the other.
        hit->setVisible(n <= 4);
        tiles->addChild(hit);
    }
    auto mask = std::make_shared<Shape>();
    mask->setName("tilesMask");
    mask->graphics().beginFill(0xFFFFFF);
    if (land)
        mask->graphics().drawRect(px + 58, py + 90, pw - 116, th + 20);
    else
        mask->graphics().drawRect(px + 12, py + 90, pw - 24, 2 * th + gap + 20);
    mask->graphics().endFill();
    // The mask is drawn in the same coordinates as the tiles, so it has to sit in their container.
    // In landscape it starts 58 inside the panel, just where the arrow's circle (centre 30, radius
    // 28) ends.
    tiles->addChild(mask);
    tiles->setMask(mask);
    mc->addChild(tiles);
    for (int side = 0; side < 2; ++side) {
        auto arrow = std::make_shared<Sprite>();
        arrow->setName(side == 0 ? "btn_left" : "btn_right");
        arrow->graphics().beginFill(0xFFFFFF, 0.15);
        arrow->graphics().drawCircle(0, 0, 28);
        arrow->graphics().endFill();
        auto chev = side == 0 ? ClipArt::chevron(5, 0xFFFFFF, 6, -12, -6, 0, 6, 12)
                              : ClipArt::chevron(5, 0xFFFFFF, -6, -12, 6, 0, -6, 12);
        arrow->addChild(chev);
        arrow->setButtonMode(true);
        // A tap on the chevron then counts as a tap on the arrow itself.
        arrow->setMouseChildren(false);
        if (land) {
            arrow->setX(side == 0 ? px + 30 : px + pw - 30);
            arrow->setY(py + 100 + th / 2);
        } else {
            arrow->setX(side == 0 ? px + 60 : px + pw - 60);
            arrow->setY(py + 100 + 2 * th + gap + 50);
        }
        mc->addChild(arrow);
    }
    const double by = py + ph - 86;
    const double bw = land ? 260 : 240;
    auto store = ClipArt::button("goToStoreBtn", bw, 60, ClipArt::INFO);
    store->setX(px + pw / 2 - bw - 20);
    store->setY(by);
    mc->addChild(store);
    mc->addChild(overlayText("storeLabel1", 22, 0xFFFFFF, true, store->x(), by + 15, bw));
    auto confirm = ClipArt::button("confirmBtn", bw, 60, Palette::SUCCESS);
    confirm->setX(px + pw / 2 + 20);
    confirm->setY(by);
    mc->addChild(confirm);
    mc->addChild(overlayText("confirmLabel", 22, 0xFFFFFF, true, confirm->x(), by + 15, bw));
    auto close = ClipArt::closeCross("close", 24);
    close->setX(px + pw - 18);
    close->setY(py + 18);
    mc->addChild(close);
    mc->gotoAndStop(land ? 1 : 2);
    return mc;
}

}  // namespace zt
