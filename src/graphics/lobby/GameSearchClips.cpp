/*
 * Draws the find-a-game screen and its result row in code, as clips whose frames stand for page
 * and orientation. Small builders make the icons, tiles, pills, text box and header, and screen()
 * and resultRow() put them together at fixed coordinates. The child names and frame labels given
 * here are the contract with GameSearchScreen, which finds parts by name and picks frames by
 * number or label. registerAll has to run before that screen asks the clip library for either
 * symbol. Texts are created empty and filled in by the screen.
 */
#include "graphics/lobby/GameSearchClips.h"

#include <cmath>

#include "graphics/lobby/LobbyClips.h"
#include "graphics/shell/ShellClipKit.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace zt {

using namespace pf;
using K = ShellClipKit;

// Named: the lobby's sources are compiled together, and their own helpers use the same short names.
namespace game_search_art {

// The two stage sizes are the same pair swapped. Positions and widths further down are worked out
// from these, so changing MARGIN or GAP moves tiles, header, lists and rows together, while the
// pills' offsets are plain numbers that must be adjusted by hand.
constexpr double PORT_W = 640, PORT_H = 1137, LAND_W = 1137, LAND_H = 640;
constexpr double MARGIN = 24, GAP = 16;
constexpr double TILE_H = 120, BIG_TILE_H_PORT = 150;
constexpr double ROW_H = 88;

// Takes the labels of colourLabels. The last return serves "yellow", the one label without a test
// of its own, and would also colour a label added to the list but not here.
uint32_t colourOf(const std::string& label) {
    if (label == "purple") return 0x8E44AD;
    if (label == "darkGreen") return 0x1E8449;
    if (label == "orange") return 0xD9731A;
    if (label == "lightGreen") return 0x2FA866;
    if (label == "red") return 0xD64541;
    if (label == "lightBlue") return 0x2E86DE;
    return 0xD4A20B;
}

/// A card outline with a suit mark, for the card icons.
void card(Graphics& g, double x, double y, double w, double h) {
    g.lineStyle(2.5, 0xFFFFFF);
    g.beginFill(0xFFFFFF, 0.25);
    g.drawRoundRect(x, y, w, h, 6, 6);
    g.endFill();
}

/// The 32 × 32 white sign of an icon label.
std::shared_ptr<Shape> iconArt(const std::string& label) {
    // Draws in white so that the sign reads on the coloured tiles and the bars. An unknown label
    // gives an empty shape, not null, so iconClip can place the result without a check.
    auto s = std::make_shared<Shape>();
    auto& g = s->graphics();
    if (label == "search") {
        g.lineStyle(4, 0xFFFFFF, 1, false, "normal", "round");
        g.drawCircle(13, 13, 10);
        g.moveTo(21, 21);
        g.lineTo(30, 30);
    } else if (label == "mostPlayed") {
        // A star.
        g.beginFill(0xFFFFFF);
        // Eleven points, 36 degrees apart, alternate between radius 15 and 6.5. Point 0 is the top
        // tip at (16, 2), and point 10 falls on it again and closes the outline.
        for (int i = 0; i <= 10; ++i) {
            const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 6.5 : 15;
            const double x = 16 + std::cos(a) * r, y = 17 + std::sin(a) * r;
            i ? g.lineTo(x, y) : g.moveTo(x, y);
        }
        g.endFill();
    } else if (label == "cardGames") {
        card(g, 3, 6, 17, 24);
        card(g, 12, 2, 17, 24);
        g.lineStyle();
        g.beginFill(0xFFFFFF);
        g.drawCircle(20.5, 14, 4);
        g.endFill();
    } else if (label == "boardGames") {
        // A checkerboard.
        g.lineStyle(2, 0xFFFFFF);
        g.drawRect(3, 3, 26, 26);
        g.lineStyle();
        g.beginFill(0xFFFFFF);
        // Cells whose row and column add up to an even number are filled: the four corners and the
        // centre, five of the nine.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                if ((r + c) % 2 == 0) g.drawRect(3 + c * 26 / 3.0, 3 + r * 26 / 3.0, 26 / 3.0, 26 / 3.0);
        g.endFill();
    } else if (label == "familyBuraco") {
        // A meld: three cards side by side.
        for (int i = 0; i < 3; ++i) card(g, 1 + i * 10, 6, 12, 20);
    } else if (label == "familyTruco") {
        // A fanned hand of three.
        card(g, 2, 8, 14, 21);
        card(g, 9, 4, 14, 21);
        card(g, 16, 8, 14, 21);
    } else if (label == "familyDomino") {
        g.lineStyle(2.5, 0xFFFFFF);
        g.beginFill(0xFFFFFF, 0.25);
        g.drawRoundRect(9, 1, 14, 30, 5, 5);
        g.endFill();
        // card-like outlines keep their line style after endFill, so the dividing line is drawn
        // with it. The style is cleared afterwards to leave the pips without a border.
        g.moveTo(10, 16);
        g.lineTo(22, 16);
        g.lineStyle();
        g.beginFill(0xFFFFFF);
        g.drawCircle(16, 8.5, 2.2);
        g.drawCircle(12.8, 21, 2);
        g.drawCircle(19.2, 26, 2);
        g.endFill();
    } else if (label == "all") {
        g.beginFill(0xFFFFFF);
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c) g.drawRoundRect(3 + c * 14, 3 + r * 14, 12, 12, 4, 4);
        g.endFill();
    }
    return s;
}

/// An icon clip: one frame per label of GameSearchClips::iconLabels.
MovieClipPtr iconClip() {
    auto mc = K::labelled(GameSearchClips::iconLabels());
    mc->setName("icon");
    const auto& labels = GameSearchClips::iconLabels();
    // Frames count from 1 and labels from 0, so label i sits on frame i + 1 alone. K::labelled
    // gets the same list, which keeps label and drawing in step.
    for (size_t i = 0; i < labels.size(); ++i)
        mc->placeChild(iconArt(labels[i]), static_cast<int>(i) + 1, static_cast<int>(i) + 1);
    mc->gotoAndStop(1);
    // The icon takes no mouse input, so a press on it counts for the tile or bar underneath.
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

/// A tile's face, w × h: one frame per colour label.
MovieClipPtr colourClip(double w, double h) {
    auto mc = K::labelled(GameSearchClips::colourLabels());
    mc->setName("color");
    const auto& labels = GameSearchClips::colourLabels();
    for (size_t i = 0; i < labels.size(); ++i) {
        auto face = std::make_shared<Sprite>();
        face->addChild(K::roundRect(w, h, 22, colourOf(labels[i])));
        // A soft disc in the corner behind the sign.
        auto disc = std::make_shared<Shape>();
        disc->graphics().beginFill(0xFFFFFF, 0.12);
        // On a 288 by 120 tile the disc is centred at (266.4, 24) with radius 66, so it reaches
        // past the right and top edges. The mask, a rounded rectangle the size of the face, cuts
        // it off there.
        disc->graphics().drawCircle(w - h * 0.18, h * 0.2, h * 0.55);
        disc->graphics().endFill();
        auto clipMask = K::roundRect(w, h, 22, 0);
        face->addChild(disc);
        // The mask is a child of the face so that it shares the face's coordinates. It is made
        // invisible because it serves just to clip the disc.
        face->addChild(clipMask);
        disc->setMask(clipMask);
        clipMask->setVisible(false);
        mc->placeChild(face, static_cast<int>(i) + 1, static_cast<int>(i) + 1);
    }
    mc->gotoAndStop(1);
    return mc;
}

struct TileSize {
    double w, h;
    bool big;
};

/// A tile: frame 1 portrait, 2 portrait large, 3 landscape, 4 landscape large, each with its `color`,
/// `title` and `onlineUsers`; one `icon` on every frame.
MovieClipPtr tile(const std::string& name) {
    // In portrait two tiles and a gap fill the 592 between the margins, 288 each. In landscape
    // four tiles and three gaps fill 1089, 260.25 each, and the large tile takes two columns and
    // their gap, 536.5.
    const double portW = (PORT_W - 2 * MARGIN - GAP) / 2, landW = (LAND_W - 2 * MARGIN - 3 * GAP) / 4;
    const TileSize sizes[] = {{portW, TILE_H, false},
                              {PORT_W - 2 * MARGIN, BIG_TILE_H_PORT, true},
                              {landW, TILE_H, false},
                              {2 * landW + GAP, TILE_H, true}};
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(4);
    auto icon = iconClip();
    for (int f = 1; f <= 4; ++f) {
        const TileSize& s = sizes[f - 1];
        // Every frame has a face, title and online text of its own under the same names. Whoever
        // fills a tile must therefore choose the frame first and write afterwards, or the text
        // lands on a part that is not shown.
        mc->placeChild(colourClip(s.w, s.h), f, f);
        const double pad = s.big ? 22 : 16;
        auto title = K::text("title", "", s.big ? 30 : 21, K::WHITE, true, "left", s.w - pad - 56);
        // Room for a name of two lines ("Jogos de tabuleiro" on a narrow tile).
        title->setHeight((s.big ? 30 : 21) * 2.6);
        K::place(*mc, title, pad + (s.big ? 56 : 44), s.big ? 22 : 18, f, f);
        auto online = K::text("onlineUsers", "", s.big ? 19 : 16, 0xF4F7FB, false, "left", s.w - 2 * pad);
        K::place(*mc, online, pad, s.h - (s.big ? 42 : 36), f, f);
    }
    // One icon spans the four frames, so its label is set once. It is placed after the faces to
    // lie above them, and the keyframes below move it and enlarge it by 1.4 on the large tiles.
    mc->placeChild(icon, 1, 4);
    for (int f = 1; f <= 4; ++f) {
        const bool big = sizes[f - 1].big;
        mc->setKeyframe(icon.get(), f,
                        {.x = big ? 22.0 : 14.0,
                         .y = big ? 20.0 : 16.0,
                         .scaleX = big ? 1.4 : 1.0,
                         .scaleY = big ? 1.4 : 1.0});
    }
    mc->gotoAndStop(1);
    mc->setButtonMode(true);
    // With its children out of mouse handling, the tile itself is the target wherever it is
    // pressed.
    mc->setMouseChildren(false);
    return mc;
}

/// The list filter pills: frame 1 plain, frame 2 chosen, a `title` on each.
MovieClipPtr pill(const std::string& name) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(2);
    mc->placeChild(K::roundRect(170, 46, 23, 0xFFFFFF, 0.2), 1, 1);
    mc->placeChild(K::roundRect(170, 46, 23, K::GOLD), 2, 2);
    // The two frames hold separate title fields of the same name, so the label has to be written
    // again whenever the pill changes frame.
    K::place(*mc, K::text("title", "", 19, 0xFFFFFF, true, "center", 170), 0, 11, 1, 1);
    // The chosen pill is gold: its label is dark there.
    K::place(*mc, K::text("title", "", 19, ClipArt::textColourOn(K::GOLD, K::INK), true, "center", 170), 0,
             11, 2, 2);
    mc->gotoAndStop(1);
    mc->setButtonMode(true);
    mc->setMouseChildren(false);
    return mc;
}

/// The text box: frame 1 portrait, frame 2 landscape, each with its `textToSearch`.
MovieClipPtr textBox() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("searchByText");
    mc->setTotalFrames(2);
    for (int f = 1; f <= 2; ++f) {
        const double w = (f == 1 ? PORT_W : LAND_W) - 2 * MARGIN;
        mc->placeChild(K::roundRect(w, 56, 28, 0xFFFFFF), f, f);
        // The search sign at the box's end, in the muted ink of a placeholder.
        auto sign = std::make_shared<Shape>();
        sign->graphics().lineStyle(3, K::MUTED, 1, false, "normal", "round");
        sign->graphics().drawCircle(w - 36, 26, 8);
        sign->graphics().moveTo(w - 30, 32);
        sign->graphics().lineTo(w - 23, 39);
        mc->placeChild(sign, f, f);
        // The input starts at 24 and ends at w - 72, clear of the search sign, whose circle begins
        // at w - 44.
        K::place(*mc, K::input("textToSearch", 22, w - 96, 44), 24, 7, f, f);
    }
    mc->gotoAndStop(1);
    return mc;
}

/// The filter bar: the text box on every frame, the three list filters on the results frames (2 in
/// portrait under the header, 4 in landscape beside it); frame 3 is the start page's.
MovieClipPtr filterBar() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("gameFilter");
    mc->setTotalFrames(4);
    mc->placeChild(textBox(), 1, 4);
    const char* names[] = {"allFilter", "doubleFilter", "singleFilter"};
    for (int i = 0; i < 3; ++i) {
        auto p = pill(names[i]);
        mc->placeChild(p, 2, 4);
        // A pill is 170 wide and the step of 186 leaves 16 between them: x is 0, 186 and 372. In
        // landscape they start at 536, which is the header's width of 520 and the same gap.
        mc->setKeyframe(p.get(), 2, {.x = i * 186.0, .y = 144.0, .visible = true});
        // The pills span frames 2 to 4, so the start page's frame in between has to hide them. The
        // frames on either side set visible again for that reason.
        mc->setKeyframe(p.get(), 3, {.visible = false});
        mc->setKeyframe(p.get(), 4, {.x = 536.0 + i * 186.0, .y = 72.0, .visible = true});
    }
    mc->gotoAndStop(3);
    return mc;
}

/// The results header: frame 1 portrait, frame 2 landscape; `icon`, `title` and `closeFilter`.
MovieClipPtr header() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("selectedFilter");
    mc->setTotalFrames(2);
    // The portrait header fills the row. The landscape one stops at 520 to leave room for the
    // three pills on the same line.
    const double widths[] = {PORT_W - 2 * MARGIN, 520};
    for (int f = 1; f <= 2; ++f) {
        const double w = widths[f - 1];
        mc->placeChild(K::roundRect(w, 56, 18, 0xFFFFFF, 0.16), f, f);
        K::place(*mc, K::iconButton("closeFilter", "close", 40, K::MUTED), w - 50, 8, f, f);
    }
    auto icon = iconClip();
    K::place(*mc, icon, 14, 12, 1, 2);
    K::place(*mc, K::text("title", "", 24, K::WHITE, true, "left", 400), 60, 12, 1, 2);
    mc->gotoAndStop(1);
    return mc;
}

// A rectangle with almost no opacity: it cannot be seen, yet it gives the sprite a width and
// height. The screen reads that width when it builds its scroll panel, and an empty sprite would
// measure zero.
SpritePtr area(const std::string& name, double w, double h) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    s->graphics().beginFill(0xFFFFFF, 0.001);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    return s;
}

/// The start page's parts of one orientation, on its frame: section titles, tiles and the scroll area.
void startPage(MovieClip& mc, bool land, int frame) {
    // Both orientations start at y 176, below the filter bar, whose text box ends at 152. The
    // positions are the screen clip's own; GameSearchScreen later turns them into positions inside
    // the scroll panel.
    const double W = land ? LAND_W : PORT_W, H = land ? LAND_H : PORT_H, top = 176;
    K::place(mc, area("scrollAreaSearch", W - 2 * MARGIN, H - top - 16), MARGIN, top, frame, frame);
    K::place(mc, K::text("categoryTitle", "", 22, 0xDCE8F8, true, "left"), MARGIN, top, frame, frame);
    const double tileY = top + 40;
    const double landW = (LAND_W - 2 * MARGIN - 3 * GAP) / 4, portW = (PORT_W - 2 * MARGIN - GAP) / 2;
    double familyTitleY;
    // The large tile fills columns 0 and 1, so the two small ones follow in columns 2 and 3.
    if (land) {
        K::place(mc, tile("mostPlayed"), MARGIN, tileY, frame, frame);
        K::place(mc, tile("cardGames"), MARGIN + 2 * (landW + GAP), tileY, frame, frame);
        K::place(mc, tile("boardGames"), MARGIN + 3 * (landW + GAP), tileY, frame, frame);
        familyTitleY = tileY + TILE_H + 26;
    } else {
        K::place(mc, tile("mostPlayed"), MARGIN, tileY, frame, frame);
        const double y = tileY + BIG_TILE_H_PORT + GAP;
        K::place(mc, tile("cardGames"), MARGIN, y, frame, frame);
        K::place(mc, tile("boardGames"), MARGIN + portW + GAP, y, frame, frame);
        familyTitleY = y + TILE_H + 26;
    }
    K::place(mc, K::text("familyTitle", "", 22, 0xDCE8F8, true, "left"), MARGIN, familyTitleY, frame, frame);
    const char* families[] = {"familyBuraco", "familyTruco", "familyDomino", "familyNews"};
    for (int i = 0; i < 4; ++i) {
        const int columns = land ? 4 : 2;
        const double w = land ? landW : portW;
        // The remainder gives the column and the quotient the row. For i = 3 in portrait that is
        // column 1, row 1, at (328, 704); in landscape it is column 3 of the only row, at (852.75,
        // 402).
        K::place(mc, tile(families[i]), MARGIN + (i % columns) * (w + GAP),
                 familyTitleY + 40 + (i / columns) * (TILE_H + GAP), frame, frame);
    }
}

/// The results page's parts of one orientation, on its frame: the header, the empty-list text and
/// the list's scroll area.
void resultsPage(MovieClip& mc, bool land, int frame) {
    const double W = land ? LAND_W : PORT_W, H = land ? LAND_H : PORT_H;
    // The list starts below whatever stands over it: pills ending at 286 in portrait, and header
    // and pills ending at 224 in landscape.
    const double listTop = land ? 240 : 310;
    K::place(mc, area("scrollArea", W - 2 * MARGIN, H - listTop - 20), MARGIN, listTop, frame, frame);
    K::place(mc, K::text("noResults", "", 22, 0xDCE8F8, true, "center", W - 2 * MARGIN), MARGIN, listTop + 50,
             frame, frame);
}

}  // namespace game_search_art

// The order is also the frame order of the colour clips. A new label needs its colour in colourOf
// as well.
const std::vector<std::string>& GameSearchClips::colourLabels() {
    static const std::vector<std::string> labels = {"purple", "darkGreen", "orange", "lightGreen",
                                                    "red",    "lightBlue", "yellow"};
    return labels;
}

// A label added here also needs its drawing in iconArt, or its frame stays empty.
const std::vector<std::string>& GameSearchClips::iconLabels() {
    static const std::vector<std::string> labels = {"search",       "mostPlayed",   "cardGames",
                                                    "boardGames",   "familyBuraco", "familyTruco",
                                                    "familyDomino", "all"};
    return labels;
}

MovieClipPtr GameSearchClips::screen() {
    using namespace game_search_art;
    auto mc = std::make_shared<MovieClip>();
    mc->setName("GameSearchScreenClip");
    mc->setTotalFrames(4);
    // The backdrops are placed first so that they lie behind the rest, one for the two portrait
    // frames and one for the two landscape frames.
    mc->placeChild(K::backdrop(PORT_W, PORT_H), 1, 2);
    mc->placeChild(K::backdrop(LAND_W, LAND_H), 3, 4);
    auto topo = std::make_shared<Sprite>();
    topo->setName("topo");
    K::place(*mc, topo, 0, 0, 1, 4);
    auto icon = iconClip();
    icon->setX(24);
    icon->setY(28);
    topo->addChild(icon);
    auto title = K::text("title", "", 30, K::WHITE, true, "left");
    title->setX(68);
    title->setY(24);
    topo->addChild(title);
    auto close = K::iconButton("closebtn", "close", 52, K::RED);
    auto back = K::iconButton("backbtn", "back", 52, K::BRAND);
    for (const auto& [button, offset] : {std::pair{close, 76.0}, std::pair{back, 140.0}}) {
        mc->placeChild(button, 1, 4);
        // A position set on frame 1 also serves frame 2, and the one on frame 3 serves frame 4,
        // because the orientation changes only between 2 and 3. The offsets count from the right
        // edge, so close stands at 564 in portrait and 1061 in landscape.
        mc->setKeyframe(button.get(), 1, {.x = PORT_W - offset, .y = 20});
        mc->setKeyframe(button.get(), 3, {.x = LAND_W - offset, .y = 20});
    }
    startPage(*mc, false, 1);
    startPage(*mc, true, 3);
    resultsPage(*mc, false, 2);
    resultsPage(*mc, true, 4);
    auto head = header();
    mc->placeChild(head, 2, 4);
    mc->setKeyframe(head.get(), 2, {.x = MARGIN, .y = 168, .visible = true});
    // The header spans frames 2 to 4 as one clip, and frame 3 is the landscape start page, where
    // it must not show.
    mc->setKeyframe(head.get(), 3, {.visible = false});
    mc->setKeyframe(head.get(), 4, {.x = MARGIN, .y = 168, .visible = true});
    K::place(*mc, filterBar(), MARGIN, 96, 1, 4);
    mc->gotoAndStop(1);
    return mc;
}

MovieClipPtr GameSearchClips::resultRow() {
    using namespace game_search_art;
    auto mc = std::make_shared<MovieClip>();
    mc->setName("ResultInfoGameSearchScreen");
    mc->setTotalFrames(3);
    // Frames 1 and 2 portrait, 3 landscape: as wide as the list of that orientation.
    const double widths[] = {PORT_W - 2 * MARGIN, PORT_W - 2 * MARGIN, LAND_W - 2 * MARGIN};
    for (int f = 1; f <= 3; ++f) {
        const double w = widths[f - 1];
        mc->placeChild(K::roundRect(w, ROW_H, 18, 0xFFFFFF, 0.95), f, f);
        // The text begins at 150, past the logo holder that ends at 130, and stops at w - 72,
        // before the download sign at w - 60. On a portrait row of 592 that leaves 370 for the
        // name.
        K::place(*mc, K::text("title", "", 22, K::INK, true, "left", w - 150 - 72), 150, 14, f, f);
        auto online = K::text("online", "", 16, K::MUTED, false, "left", w - 150 - 72);
        K::place(*mc, online, 150 + 22, 52, f, f);
        auto person = LobbyClips::personIcon(K::MUTED);
        person->setScaleX(0.8);
        person->setScaleY(0.8);
        K::place(*mc, person, 150, 54, f, f);
        // The download sign: an arrow into a tray on a green disc.
        auto download = std::make_shared<Sprite>();
        download->setName("downloadIcon");
        auto disc = std::make_shared<Shape>();
        disc->graphics().beginFill(K::GREEN);
        disc->graphics().drawCircle(20, 20, 20);
        disc->graphics().endFill();
        disc->graphics().lineStyle(3.5, 0xFFFFFF, 1, false, "normal", "round");
        disc->graphics().moveTo(20, 9);
        disc->graphics().lineTo(20, 24);
        disc->graphics().moveTo(13.5, 18);
        disc->graphics().lineTo(20, 24.5);
        disc->graphics().lineTo(26.5, 18);
        disc->graphics().moveTo(11, 26);
        disc->graphics().lineTo(11, 30);
        disc->graphics().lineTo(29, 30);
        disc->graphics().lineTo(29, 26);
        download->addChild(disc);
        download->setMouseEnabled(false);
        download->setMouseChildren(false);
        // The sign is 40 high and the row 88, so y = 24 centres it.
        K::place(*mc, download, w - 60, 24, f, f);
    }
    // The logo's holder: the same on every frame.
    auto holder = std::make_shared<Sprite>();
    holder->setName("gameLogo");
    holder->addChild(K::roundRect(120, 68, 12, 0xE9EEF5));
    K::place(*mc, holder, 10, 10, 1, 3);
    mc->gotoAndStop(1);
    return mc;
}

// The symbols are tied to functions, not to finished clips: a run of either one builds a fresh
// clip, which lets the result list hold many independent rows.
void GameSearchClips::registerAll() {
    ClipLibrary::registerSymbol("GameSearchScreenClip", [] { return screen(); });
    ClipLibrary::registerSymbol("ResultInfoGameSearchScreen", [] { return resultRow(); });
}

}  // namespace zt
