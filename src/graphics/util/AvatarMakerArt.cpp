/*
 * Draws the avatar maker from vector shapes: the worn avatar, the item tiles, the colour palette
 * and the whole editor in two orientations. Its central idea is that frames carry state: a clip
 * from `layer` has a frame per item number, and its inner part a frame per colour number, and
 * moving either one redraws the shape through `draw` and `colourOf`. `preview` stacks such layers
 * into an avatar, while `tilePicture` scales one down for tiles and strip buttons. `placeEditor`
 * arranges all of this for one orientation, and `editor` calls it once for each frame of its
 * symbol. The counts, colours and palette labels of an item come from separate functions that have
 * to agree with one another.
 */
#include "graphics/util/AvatarMakerArt.h"

#include <algorithm>
#include <map>

#include "graphics/util/ClipArt.h"
#include "graphics/util/SymbolClip.h"
#include "platform/display/Palette.h"
#include "platform/display/Shape.h"

namespace zt {

using namespace pf;

namespace {

bool heldIn(const std::vector<int>& list, int n) {
    return std::find(list.begin(), list.end(), n) != list.end();
}

// The colour tables are indexed by `colourOf`, `drawBackground` and `drawCostume` with fixed
// moduli of 10, 15 and 16, so a table that changes length needs those numbers changed too.
const uint32_t kSkin[15] = {0xFFE0BD, 0xFFD1A4, 0xF1C27D, 0xE0AC69, 0xD29A5A, 0xC68642, 0xB07040, 0x8D5524,
                            0x7A4A22, 0x5C3A1E, 0xF5C6B0, 0xE8B49A, 0x3E2A1A, 0xC9E4CA, 0xB6D0F7};
const uint32_t kHair[15] = {0x2B1B12, 0x4E342E, 0x6D4C41, 0x8D6E63, 0xD7B56D, 0xF2D37A, 0xB5452E, 0xE07B39,
                            0x9E9E9E, 0xEDEDED, 0x1F2D5A, 0x2F80ED, 0xEB5757, 0xBB6BD9, 0x27AE60};
const uint32_t kVivid[15] = {0xEB5757, 0x2F80ED, 0x27AE60, 0xF2C94C, 0x9B51E0, 0xF2994A, 0x2D3142, 0xFFFFFF,
                             0x56CCF2, 0x6FCF97, 0xF78FB3, 0x8D6E63, 0x24344D, 0xBDBDBD, 0x0E7C7B};
const uint32_t kEyes[10] = {0x3E2723, 0x5D4037, 0x2F80ED, 0x27AE60, 0x607D8B,
                            0x8E24AA, 0x212121, 0x795548, 0x00897B, 0xF2994A};
const uint32_t kBackgrounds[16] = {0xCFE8FF, 0xFFE3C4, 0xD8F3DC, 0xFDE2E4, 0xE9D8FD, 0xFFF3B0,
                                   0xCDEAC0, 0xBDE0FE, 0xFFC8DD, 0xA2D2FF, 0xFFAFCC, 0xB9FBC0,
                                   0xF1FAEE, 0xE0E1DD, 0xFFD6A5, 0xCAFFBF};

SymbolClipPtr makerSymbol(const std::string& name, int frames = 1) {
    auto mc = std::make_shared<SymbolClip>(name);
    mc->setTotalFrames(frames);
    return mc;
}

MovieClipPtr makerClip(const std::string& name, int frames = 1) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(frames);
    return mc;
}

// `dir` is 1 for an arrow to the right and -1 for one to the left. At size 16 and `dir` 1 the
// corners are (-8.8, -16), (12, 0) and (-8.8, 16), on a faint disc of radius 27.2 that makes the
// button larger than its triangle.
MovieClipPtr makerArrow(const std::string& name, double dir, double size = 16) {
    auto mc = makerClip(name);
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(ClipArt::HEADER, 0.08);
    s->graphics().drawCircle(0, 0, size * 1.7);
    s->graphics().endFill();
    s->graphics().beginFill(ClipArt::INFO);
    s->graphics().moveTo(-size * 0.55 * dir, -size);
    s->graphics().lineTo(size * 0.75 * dir, 0);
    s->graphics().lineTo(-size * 0.55 * dir, size);
    s->graphics().endFill();
    mc->addChild(s);
    mc->setButtonMode(true);
    mc->setMouseChildren(false);
    return mc;
}

// ------------------------------------------------------------------ the parts of an avatar
// Each shape is a fill of its own: shapes that overlap inside one fill would cut holes.

void disc(Graphics& g, uint32_t c, double x, double y, double r, double alpha = 1) {
    g.beginFill(c, alpha);
    g.drawCircle(x, y, r);
    g.endFill();
}

void oval(Graphics& g, uint32_t c, double x, double y, double w, double h) {
    g.beginFill(c);
    g.drawEllipse(x, y, w, h);
    g.endFill();
}

void box(Graphics& g, uint32_t c, double x, double y, double w, double h, double r = 0) {
    g.beginFill(c);
    if (r > 0)
        g.drawRoundRect(x, y, w, h, r);
    else
        g.drawRect(x, y, w, h);
    g.endFill();
}

// The line style stays in force until `lineStyle()` is called without arguments, so a caller must
// reset it before the next fill or that fill gets an outline as well.
void stroke(Graphics& g, double t, uint32_t c) {
    g.lineStyle(t, c, 1, false, "normal", "round");
}

// The item number varies the proportions around a fixed centre of (123.5, 150), so that the face,
// hair and glasses fit every head. Item 5 has half-width 60 + 2 * 4 = 68 and half-height 72 - 4 =
// 68, a round head, and is the first with cheeks.
void drawHead(Graphics& g, int item, uint32_t c) {
    const double rx = 60 + (item % 3) * 4, ry = 72 - (item % 2) * 4;
    disc(g, c, 62, 160, 13);
    disc(g, c, 185, 160, 13);
    oval(g, c, 123.5 - rx, 150 - ry, rx * 2, ry * 2);
    if (item >= 5) {
        // The fancier heads: cheeks.
        disc(g, 0xF78FB3, 88, 182, 10, 0.35);
        disc(g, 0xF78FB3, 159, 182, 10, 0.35);
    }
}

// The item number is split into independent choices: `item % 5` picks the eyes, `(item / 5) % 4`
// the mouth and `item % 3` the tilt of the brows. Item 7 gets eyes 2, mouth 1 and brows whose
// outer ends are at 122 - 2 = 120, which is level. Eyes and mouth repeat after 20 items, and the
// chosen colour `c` goes to the eyes alone.
void drawAvatarFace(Graphics& g, int item, uint32_t c) {
    const int eyes = item % 5, mouth = (item / 5) % 4;
    stroke(g, 4, 0x3E2723);
    g.moveTo(88, 122 - (item % 3) * 2);
    g.lineTo(110, 120);
    g.moveTo(137, 120);
    g.lineTo(159, 122 - (item % 3) * 2);
    g.lineStyle();
    switch (eyes) {
        case 0:
            disc(g, c, 100, 145, 7);
            disc(g, c, 147, 145, 7);
            break;
        case 1:
        case 3:
            oval(g, 0xFFFFFF, 88, 134, 24, 22);
            oval(g, 0xFFFFFF, 135, 134, 24, 22);
            // Eyes 3 are eyes 1 with the pupils moved 3 to the right, a sideways glance.
            disc(g, c, 100 + (eyes == 3 ? 3 : 0), 146, 7);
            disc(g, c, 147 + (eyes == 3 ? 3 : 0), 146, 7);
            break;
        case 2:
            stroke(g, 4, c);
            g.moveTo(90, 148);
            g.curveTo(100, 138, 110, 148);
            g.moveTo(137, 148);
            g.curveTo(147, 138, 157, 148);
            g.lineStyle();
            break;
        default:
            oval(g, c, 92, 138, 16, 16);
            oval(g, c, 139, 138, 16, 16);
            disc(g, 0xFFFFFF, 97, 142, 3);
            disc(g, 0xFFFFFF, 144, 142, 3);
    }
    switch (mouth) {
        case 0:
            stroke(g, 4, 0x8B3A3A);
            g.moveTo(104, 190);
            g.curveTo(123.5, 206, 143, 190);
            g.lineStyle();
            break;
        case 1:
            g.beginFill(0x8B1E1E);
            g.moveTo(102, 188);
            g.curveTo(123.5, 218, 145, 188);
            g.lineTo(102, 188);
            g.endFill();
            break;
        case 2:
            oval(g, 0x8B1E1E, 115, 186, 17, 20);
            break;
        default:
            stroke(g, 4, 0x8B3A3A);
            g.moveTo(108, 196);
            g.lineTo(139, 194);
            g.lineStyle();
    }
}

// Called for two separate layers, one behind the body and one in front of the face. Styles 2 and 5
// have a part at the back, 170 and 120 high; for the others the back layer stays empty. Both
// layers need the same item number for the two halves to match.
void drawHair(Graphics& g, int item, uint32_t c, bool back) {
    const int style = item % 6;
    if (back) {
        // Long hair falls behind the shoulders.
        if (style == 2 || style == 5) box(g, c, 52, 110, 143, 170 - (style == 5 ? 50 : 0), 60);
        return;
    }
    switch (style) {
        case 0:
            oval(g, c, 58, 70, 131, 64);
            break;
        case 1:
            oval(g, c, 56, 64, 135, 58);
            box(g, c, 60, 90, 28, 60, 20);
            box(g, c, 159, 90, 28, 60, 20);
            break;
        case 2:
            oval(g, c, 54, 66, 139, 70);
            box(g, c, 54, 96, 26, 110, 20);
            box(g, c, 167, 96, 26, 110, 20);
            break;
        case 3:
            // Five curls, 23 apart from x 78 to 170, with every second one raised by 8.
            for (int k = 0; k < 5; ++k) disc(g, c, 78 + k * 23, 86 - (k % 2) * 8, 22);
            break;
        case 4:
            box(g, c, 98, 40, 52, 70, 30);
            oval(g, c, 66, 78, 115, 40);
            break;
        default:
            oval(g, c, 52, 62, 143, 76);
            disc(g, c, 123.5, 50, 24);
    }
}

void drawBeard(Graphics& g, int item, uint32_t c) {
    switch (item % 4) {
        case 0:
            oval(g, c, 76, 168, 95, 62);
            break;
        case 1:
            box(g, c, 100, 176, 47, 14, 12);
            break;
        case 2:
            oval(g, c, 108, 198, 31, 34);
            break;
        default:
            oval(g, c, 72, 160, 103, 76);
    }
    // The mouth stays visible through a full beard.
    if (item % 4 != 1) oval(g, 0x8B3A3A, 112, 190, 23, 8);
}

// Every garment shares one torso shape, and `item % 5` picks the detail on it, mostly in a trim
// derived from the garment's own colour so that it follows the colour chosen.
void drawClothes(Graphics& g, int item, uint32_t c) {
    box(g, c, 30, 262, 187, 110, 90);
    const uint32_t trim = ClipArt::shade(c, 0.7);
    switch (item % 5) {
        case 0:
            g.beginFill(trim);
            g.moveTo(100, 262);
            g.lineTo(123.5, 296);
            g.lineTo(147, 262);
            g.endFill();
            break;
        case 1:
            for (int k = 0; k < 3; ++k) box(g, trim, 38, 292 + k * 22, 171, 8);
            break;
        case 2:
            disc(g, 0xFFFFFF, 123.5, 320, 18, 0.85);
            break;
        case 3:
            box(g, trim, 96, 256, 55, 20, 16);
            break;
        default:
            box(g, trim, 119, 262, 9, 92);
    }
}

void drawAccess2(Graphics& g, int item, uint32_t c) {
    switch (item % 4) {
        case 0:
            box(g, c, 86, 236, 75, 22, 18);
            box(g, c, 136, 246, 22, 50, 12);
            break;
        case 1:
            // A string of seven beads that hangs lowest in the middle: the offsets run 0, 4, 8,
            // 12, 8, 4, 0 from left to right.
            for (int k = 0; k < 7; ++k) disc(g, c, 90 + k * 11, 250 + (k < 4 ? k : 6 - k) * 4, 5);
            break;
        case 2:
            g.beginFill(c);
            g.moveTo(123.5, 246);
            g.lineTo(112, 258);
            g.lineTo(123.5, 330);
            g.lineTo(135, 258);
            g.lineTo(123.5, 246);
            g.endFill();
            break;
        default:
            oval(g, c, 100, 240, 22, 18);
            oval(g, c, 125, 240, 22, 18);
    }
}

// The kind of accessory depends on which list holds the number, and the item number then varies
// the look within that kind. Hat 2, for example, is the rounded one with a bobble, since 2 % 3 is
// 2, and being even it also has a hood on the back layer.
void drawAccess1(Graphics& g, int item, uint32_t c, bool back) {
    if (back) {
        // Hats of even numbers have a hood behind the head.
        if (heldIn(AvatarMakerArt::hats(), item) && item % 2 == 0)
            oval(g, ClipArt::shade(c, 0.75), 48, 60, 151, 170);
        return;
    }
    if (heldIn(AvatarMakerArt::glasses(), item)) {
        // Glasses are drawn as outlines without a fill, so the eyes on the face layer show
        // through; odd numbers are round and even ones angular.
        stroke(g, 5, c);
        if (item % 2) {
            g.drawCircle(100, 145, 17);
            g.drawCircle(147, 145, 17);
        } else {
            g.drawRoundRect(80, 132, 38, 28, 10);
            g.drawRoundRect(129, 132, 38, 28, 10);
        }
        g.moveTo(117, 145);
        g.lineTo(130, 145);
        g.lineStyle();
        return;
    }
    if (heldIn(AvatarMakerArt::hats(), item)) {
        switch (item % 3) {
            case 0:
                oval(g, c, 56, 52, 135, 64);
                box(g, c, 110, 82, 110, 18, 12);
                break;
            case 1:
                box(g, c, 86, 6, 75, 84, 10);
                box(g, c, 56, 80, 135, 16, 12);
                break;
            default:
                oval(g, c, 58, 40, 131, 78);
                disc(g, c, 123.5, 38, 14);
        }
        return;
    }
    if (heldIn(AvatarMakerArt::earrings(), item)) {
        const double r = 5 + item % 3;
        disc(g, c, 60, 180, r);
        disc(g, c, 187, 180, r);
        return;
    }
    // Trinkets and the rest: a flower pin on the shirt.
    for (int k = 0; k < 5; ++k) disc(g, c, 178 + (k % 2) * 12 - 6, 296 + (k / 2) * 10 - 10, 8);
    disc(g, 0xFFFFFF, 178, 296, 5, 0.9);
}

void drawBackground(Graphics& g, int item) {
    // Item 1 takes entry 0 and item 17 would start again at entry 0; adding 16 keeps the index
    // from going negative for item 0.
    const uint32_t c = kBackgrounds[(item - 1 + 16) % 16];
    box(g, c, 0, 0, AvatarMakerArt::PHOTO_W, AvatarMakerArt::PHOTO_H);
    const uint32_t d = ClipArt::shade(c, 0.9);
    switch (item % 4) {
        case 0:
            for (int k = 0; k < 6; ++k) box(g, d, 0, k * 64, AvatarMakerArt::PHOTO_W, 24);
            break;
        case 1:
            for (int y = 0; y < 6; ++y)
                for (int x = 0; x < 5; ++x) disc(g, d, 22 + x * 50 + (y % 2) * 0, 24 + y * 62, 9);
            break;
        case 2:
            disc(g, d, 123.5, 160, 120);
            break;
        default:
            break;
    }
}

void drawCostume(Graphics& g, int item) {
    // The costume tiles: a dressed figure in the costume's colour.
    const uint32_t c = kVivid[(item * 7) % 15];
    box(g, 0xF4F6FA, 0, 0, AvatarMakerArt::PHOTO_W, AvatarMakerArt::PHOTO_H);
    oval(g, kSkin[item % 10], 63, 78, 121, 144);
    box(g, c, 30, 262, 187, 110, 90);
    oval(g, c, 56, 52, 135, 64);
    disc(g, ClipArt::shade(c, 0.7), 123.5, 312, 20);
}

/// The box of the preview a category's tile pictures show.
struct Focus {
    // Measured in the coordinates of the full-size photo that the draw functions share.
    double x, y, w, h;
};

// A category without a box of its own, such as "body", shows the whole photo.
Focus focusOf(const std::string& category) {
    static const std::map<std::string, Focus> boxes = {
        {"head", {40, 62, 167, 170}},     {"hair", {40, 16, 167, 190}},     {"face", {76, 104, 95, 110}},
        {"beard", {62, 150, 123, 96}},    {"clothes", {24, 244, 199, 120}}, {"access1", {30, 0, 187, 340}},
        {"access2", {70, 222, 107, 120}}, {"bgcolor", {0, 0, 247, 354}},    {"costume", {20, 30, 207, 324}}};
    auto it = boxes.find(category);
    return it == boxes.end() ? Focus{0, 0, AvatarMakerArt::PHOTO_W, AvatarMakerArt::PHOTO_H} : it->second;
}

/// An item picture fitted into a w × h box: the category's layer on a light card.
MovieClipPtr tilePicture(const std::string& name, const std::string& category, double w, double h,
                         bool back = false) {
    auto pic = AvatarMakerArt::layer(name, category, back);
    const Focus f = focusOf(category);
    // The smaller ratio makes the whole focus box fit, and the offsets centre it and cancel its
    // own position. The head's box (40, 62, 167, 170) in a 100 by 100 space gives a scale of about
    // 0.588 and places the layer at about (-22.65, -36.47). The layer itself is not cropped, so
    // parts outside the box can still reach beyond the space.
    const double s = std::min(w / f.w, h / f.h);
    pic->setScale(s);
    pic->setX((w - f.w * s) / 2 - f.x * s);
    pic->setY((h - f.h * s) / 2 - f.y * s);
    return pic;
}

/// One of the nine tiles of the item panel: picture, worn outline, new-item tag.
MovieClipPtr panelTile(int n, const std::string& category, double w, double h) {
    auto tile = makerClip("item" + std::to_string(n));
    tile->addChild(ClipArt::roundRect(w, h, 18, 0xFFFFFF, 1, 2, Palette::PANEL_EDGE));
    auto holder = std::make_shared<Sprite>();
    holder->setName("pictureBox");
    auto pic = tilePicture("item", category, w - 20, h - 20);
    holder->addChild(pic);
    holder->setX(10);
    holder->setY(10);
    // The picture stays inside its tile.
    auto mask = ClipArt::roundRect(w - 8, h - 8, 14, 0x000000);
    mask->setX(4);
    mask->setY(4);
    tile->addChild(mask);
    holder->setMask(mask);
    tile->addChild(holder);
    // A frame for each item of the category, with the same ring on all of them, so the outline can
    // be moved to any item number. It starts hidden.
    auto outline = makerClip("selection", AvatarMakerArt::itemCount(category));
    auto ring = std::make_shared<Shape>();
    ring->graphics().lineStyle(5, ClipArt::POSITIVE);
    ring->graphics().drawRoundRect(2, 2, w - 4, h - 4, 18);
    ring->graphics().lineStyle();
    // An almost invisible fill gives the outline clip a surface over the whole tile, not just
    // along the ring.
    ring->graphics().beginFill(0xFFFFFF, 0.01);
    ring->graphics().drawRect(0, 0, w, h);
    ring->graphics().endFill();
    outline->placeChild(ring, 1, -1);
    outline->gotoAndStop(1);
    outline->setVisible(false);
    tile->addChild(outline);
    // Frame 1 is left empty and means that there is no tag; the two labelled frames hold the word
    // in each language.
    auto tag = makerClip("newTag", 3);
    tag->addLabel("br", 2);
    tag->addLabel("us", 3);
    for (int f = 2; f <= 3; ++f) {
        auto t = std::make_shared<Sprite>();
        t->addChild(ClipArt::roundRect(54, 22, 8, Palette::DANGER));
        auto word = ClipArt::text("", f == 2 ? "NOVO" : "NEW", 13, 0xFFFFFF, true, "center");
        ClipArt::centerText(*word, 27, 2);
        t->addChild(word);
        tag->placeChild(t, f, f);
    }
    tag->gotoAndStop(1);
    tag->setX(6);
    tag->setY(6);
    tag->setMouseEnabled(false);
    tile->addChild(tag);
    tile->setMouseChildren(false);
    tile->setButtonMode(true);
    tile->gotoAndStop(1);
    return tile;
}

/// A tile's lock mark: `vip2` (1 VIP, 2 on sale for coins) on frames 1 to 6, the sign-in look on 7.
MovieClipPtr makerLockMark(int n) {
    auto mark = makerClip("vip" + std::to_string(n), 7);
    auto vip2 = makerClip("vip2", 2);
    auto crown = std::make_shared<Sprite>();
    crown->addChild(ClipArt::roundRect(46, 24, 12, ClipArt::GOLD));
    auto word = ClipArt::text("", "VIP", 14, ClipArt::HEADER, true, "center");
    ClipArt::centerText(*word, 23, 2);
    crown->addChild(word);
    vip2->placeChild(crown, 1, 1);
    auto coin = std::make_shared<Sprite>();
    coin->addChild(ClipArt::roundRect(46, 24, 12, ClipArt::SPECIAL));
    auto c = ClipArt::coin(8);
    c->setX(23);
    c->setY(12);
    coin->addChild(c);
    vip2->placeChild(coin, 2, 2);
    vip2->gotoAndStop(1);
    mark->placeChild(vip2, 1, 6);
    auto signIn = std::make_shared<Shape>();
    signIn->graphics().beginFill(ClipArt::HEADER, 0.85);
    signIn->graphics().drawRoundRect(0, 0, 46, 24, 12);
    signIn->graphics().endFill();
    signIn->graphics().beginFill(0xFFFFFF);
    signIn->graphics().drawCircle(23, 8, 4);
    signIn->graphics().drawRoundRect(16, 13, 14, 8, 6);
    signIn->graphics().endFill();
    mark->placeChild(signIn, 7, 7);
    mark->gotoAndStop(1);
    // The mark lies over a corner of the tile as its sibling, so it has to ignore the mouse for a
    // click there to reach the tile.
    mark->setMouseEnabled(false);
    mark->setMouseChildren(false);
    return mark;
}

/// A strip button: a frame "choice_" + category each, with the inner mark `choice`.
MovieClipPtr stripButton(int n, double w, double h) {
    const auto& cats = AvatarMakerArt::editorCategories();
    auto b = makerClip("choice" + std::to_string(n), static_cast<int>(cats.size()));
    auto mark = makerClip("choice", 2);
    mark->addLabel("selected", 1);
    mark->addLabel("notSelected", 2);
    mark->placeChild(ClipArt::roundRect(w, h, 16, ClipArt::INFO), 1, 1);
    mark->placeChild(ClipArt::roundRect(w, h, 16, 0xFFFFFF, 1, 2, Palette::PANEL_EDGE), 2, 2);
    mark->gotoAndStop(2);
    b->placeChild(mark, 1, -1);
    for (size_t i = 0; i < cats.size(); ++i) {
        const int f = static_cast<int>(i) + 1;
        b->addLabel("choice_" + cats[i], f);
        auto icon = tilePicture("icon", cats[i], w - 16, h - 16);
        auto holder = std::make_shared<Sprite>();
        holder->addChild(icon);
        holder->setX(8);
        holder->setY(8);
        b->placeChild(holder, f, f);
    }
    b->gotoAndStop(1);
    b->setMouseChildren(false);
    b->setButtonMode(true);
    return b;
}

// Positions and sizes for one orientation. The gaps are distances from one item's start to the
// next one's, not the space between them: tiles 182 wide with a gap of 195 stand 13 apart.
struct EditorLayout {
    double W, H;
    double previewX, previewY, previewScale;
    double paletteX, paletteY, paletteGap;
    double stripX, stripY, stripW, stripH, stripGap;
    double panelX, panelY, tileW, tileH, tileGapX, tileGapY;
    double rightX, labelY, storeY, saveY, cheatY;
};

// The values are matched to the fields by position and all are doubles, so a field added or moved
// in the struct shifts the meaning of the numbers after it without a compile error. Both lists
// have to be changed together.
EditorLayout layoutOf(bool land) {
    if (land)
        return {1137, 640, 40,  76,  1.0, 66,  470, 46,  382, 78,  92,  78,
                100,  370, 180, 182, 130, 195, 140, 980, 90,  560, 300, 150};
    return {640, 1137, 40,  96,  1.0, 200, 480, 56,  72,  540, 92,  80,
            100, 70,   650, 158, 138, 172, 150, 320, 110, 210, 370, 150};
}

/// The editor's parts for one orientation, placed on the symbol's frame f.
void placeEditor(MovieClip& mc, int f) {
    const bool land = f == 2;
    const EditorLayout L = layoutOf(land);
    // Puts a part on this orientation's frame alone. Each orientation builds its own set of parts
    // under the same names, so an item or text set on one frame's parts does not show on the
    // other's.
    auto place = [&](const DisplayObjectPtr& o) { mc.placeChild(o, f, f); };
    auto bg = std::make_shared<Shape>();
    bg->graphics().beginFill(0xEEF1F5);
    bg->graphics().drawRect(0, 0, L.W, L.H);
    bg->graphics().endFill();
    place(bg);
    auto frameBox = ClipArt::roundRect(AvatarMakerArt::PHOTO_W * L.previewScale + 16,
                                       AvatarMakerArt::PHOTO_H * L.previewScale + 16, 22, 0xFFFFFF, 1, 2,
                                       Palette::PANEL_EDGE);
    frameBox->setX(L.previewX - 8);
    frameBox->setY(L.previewY - 8);
    place(frameBox);
    auto preview = std::dynamic_pointer_cast<MovieClip>(AvatarMakerArt::preview());
    preview->setName("preview");
    preview->setX(L.previewX);
    preview->setY(L.previewY);
    preview->setScale(L.previewScale);
    place(preview);

    auto colors = AvatarMakerArt::palette(L.paletteGap);
    colors->setX(L.paletteX);
    colors->setY(L.paletteY);
    place(colors);
    // The arrows stand 40 outside the first and the fifth swatch: with x 66 and gap 46, at 26 and
    // 66 + 184 + 40 = 290.
    auto lc = makerArrow("btn_left_color", -1, 12);
    lc->setX(L.paletteX - 40);
    lc->setY(L.paletteY);
    place(lc);
    auto rc = makerArrow("btn_right_color", 1, 12);
    rc->setX(L.paletteX + 4 * L.paletteGap + 40);
    rc->setY(L.paletteY);
    place(rc);

    auto leftCat = makerArrow("btn_left_category", -1);
    leftCat->setX(L.stripX - 34);
    leftCat->setY(L.stripY + L.stripH / 2);
    place(leftCat);
    // There are five buttons for nine categories, and each button has a frame for every category,
    // so the strip can show any five by changing the buttons' frames.
    for (int n = 1; n <= 5; ++n) {
        auto b = stripButton(n, L.stripW, L.stripH);
        b->setX(L.stripX + (n - 1) * L.stripGap);
        b->setY(L.stripY);
        place(b);
    }
    auto rightCat = makerArrow("btn_right_category", 1);
    rightCat->setX(L.stripX + 4 * L.stripGap + L.stripW + 34);
    rightCat->setY(L.stripY + L.stripH / 2);
    place(rightCat);

    // The item panel: a frame per category, nine tiles and nine lock marks on each.
    const auto& cats = AvatarMakerArt::editorCategories();
    auto panel = makerClip("selection_panel", static_cast<int>(cats.size()));
    for (size_t i = 0; i < cats.size(); ++i) {
        const int pf = static_cast<int>(i) + 1;
        panel->addLabel(cats[i], pf);
        for (int n = 1; n <= 9; ++n) {
            // Tiles are numbered row by row, three to a row: tile 5 has column 4 % 3 = 1 and row 4
            // / 3 = 1, the centre of the grid.
            const double x = ((n - 1) % 3) * L.tileGapX, y = ((n - 1) / 3) * L.tileGapY;
            auto tile = panelTile(n, cats[i], L.tileW, L.tileH);
            tile->setX(x);
            tile->setY(y);
            panel->placeChild(tile, pf, pf);
            auto mark = makerLockMark(n);
            // The mark is 46 by 24, so these offsets leave a margin of 6 to the tile's right and
            // lower edges.
            mark->setX(x + L.tileW - 52);
            mark->setY(y + L.tileH - 30);
            panel->placeChild(mark, pf, pf);
        }
    }
    panel->gotoAndStop(1);
    panel->setX(L.panelX);
    panel->setY(L.panelY);
    place(panel);
    // The middle of the second row of tiles: 180 + 140 + 65 = 385 in landscape.
    const double panelMidY = L.panelY + L.tileGapY + L.tileH / 2;
    auto left = makerArrow("btn_left", -1);
    left->setX(L.panelX - 36);
    left->setY(panelMidY);
    place(left);
    auto right = makerArrow("btn_right", 1);
    right->setX(L.panelX + 2 * L.tileGapX + L.tileW + 36);
    right->setY(panelMidY);
    place(right);

    const double colW = land ? 140 : 280;
    auto label = ClipArt::text("label_type", "", land ? 24 : 30, ClipArt::HEADER, true, "center", colW, 40);
    label->setX(L.rightX);
    label->setY(L.labelY);
    place(label);

    // Two captions lie on the same spot in dark and white text, so the one that suits the button's
    // look can be shown; the white one starts hidden.
    auto store = ClipArt::button("goToStoreBtn", colW, 56, ClipArt::GOLD);
    auto black = ClipArt::text("btnTextBlack", "", 18, ClipArt::HEADER, true, "center", colW, 26);
    black->setY(15);
    store->addChild(black);
    auto white = ClipArt::text("btnTextWhite", "", 18, 0xFFFFFF, true, "center", colW, 26);
    white->setY(15);
    white->setVisible(false);
    store->addChild(white);
    store->setX(L.rightX);
    store->setY(L.storeY);
    place(store);

    auto save = ClipArt::button("btn_save_and_upload", colW, 64, ClipArt::POSITIVE);
    save->setX(L.rightX);
    save->setY(L.saveY);
    place(save);
    // This caption is a sibling of the save button, not a child as on the store button, so it has
    // to be looked up and moved on its own. The 17 centres a 30 high text on the 64 high button.
    auto saveLabel = ClipArt::text("btn_label", "", 22, 0xFFFFFF, true, "center", colW, 30);
    saveLabel->setX(L.rightX);
    saveLabel->setY(L.saveY + 17);
    place(saveLabel);
    // Frame 1 is empty and frame 2 shows a red dot on the button's upper right corner.
    auto check = makerClip("btn_save_check", 2);
    auto dot = std::make_shared<Shape>();
    dot->graphics().beginFill(Palette::DANGER);
    dot->graphics().drawCircle(0, 0, 11);
    dot->graphics().endFill();
    check->placeChild(dot, 2, 2);
    check->gotoAndStop(1);
    check->setX(L.rightX + colW - 6);
    check->setY(L.saveY + 6);
    check->setMouseEnabled(false);
    place(check);
    auto close = ClipArt::closeCross("btn_close");
    close->setX(L.W - 40);
    close->setY(L.labelY);
    place(close);

    // The staff's readout of the numbers worn.
    auto cheat = std::make_shared<Sprite>();
    cheat->setName("cheat_preview");
    // One line of text per category, named after it, plus one for the second accessory, which is
    // worn separately but has no category of its own.
    std::vector<std::string> fields = cats;
    fields.push_back("access1b");
    for (size_t i = 0; i < fields.size(); ++i) {
        auto t = ClipArt::text(fields[i], "", 12, Palette::TEXT_MUTED, false, "left", colW, 16);
        t->setY(static_cast<double>(i) * 15);
        t->setMouseEnabled(false);
        cheat->addChild(t);
    }
    cheat->setX(L.rightX);
    cheat->setY(L.cheatY);
    cheat->setMouseChildren(false);
    cheat->setMouseEnabled(false);
    place(cheat);
}

}  // namespace

// The order here decides the frame numbers in the strip buttons and the item panel, the order of
// the palette's pages and that of the readout. The frames are labelled as well, so a lookup by
// label survives a change of order while one by number does not. "body" is absent because it is
// drawn but not chosen.
const std::vector<std::string>& AvatarMakerArt::editorCategories() {
    static const std::vector<std::string> cats = {"costume", "head",    "hair",    "face",   "beard",
                                                  "clothes", "access2", "access1", "bgcolor"};
    return cats;
}

// The count becomes the number of frames of the category's layers and outlines, so it limits which
// items can be reached. An unknown category counts as having one item.
int AvatarMakerArt::itemCount(const std::string& category) {
    static const std::map<std::string, int> counts = {
        {"costume", 30}, {"head", 8},     {"hair", 90},    {"face", 40},    {"beard", 28},
        {"clothes", 82}, {"access2", 75}, {"access1", 85}, {"bgcolor", 16}, {"body", 1}};
    auto it = counts.find(category);
    return it == counts.end() ? 1 : it->second;
}

// How many colour numbers an item offers; `layer` uses it as the frame count of the colour part
// and `palette` to decide how many swatches to make. The items singled out here must stay in step
// with `ownPaletteLabel`, `colourOf` and the list in `palette`.
int AvatarMakerArt::colourCount(const std::string& category, int item) {
    if (category == "head" || category == "beard" || category == "body") return 15;
    if (category == "hair") return item == 12 ? 10 : 15;
    if (category == "face" || category == "access2") return 10;
    if (category == "clothes") return item == 12 || item == 13 ? 10 : 5;
    if (category == "access1") return item == 74 || item == 75 ? 10 : 5;
    return 1;
}

// Names the palette page of an item whose colours differ from the rest of its category, such as
// "hair-12", and is empty for the others. `palette` builds the same text for its labels, so the
// two have to use one format.
std::string AvatarMakerArt::ownPaletteLabel(const std::string& category, int item) {
    const bool own =
        (category == "hair" && item == 12) || (category == "clothes" && (item == 12 || item == 13)) ||
        (category == "access1" && (item == 74 || item == 75)) || (category == "bgcolor" && item == 1);
    return own ? category + "-" + std::to_string(item) : std::string();
}

uint32_t AvatarMakerArt::colourOf(const std::string& category, int item, int n) {
    // Colour numbers count from 1 and out-of-range ones are pulled to the nearest end, so 0 gives
    // the first colour and 20 the fifteenth.
    const int i = std::clamp(n, 1, 15) - 1;
    if (category == "head" || category == "body") return kSkin[i];
    // Clothes 12 and 13 are skin suits: they take the skin tones.
    if (category == "clothes" && (item == 12 || item == 13)) return kSkin[i];
    if (category == "hair" && item != 12) return kHair[i];
    // Beards share the hair table, so the same colour number gives a beard that matches the hair,
    // except for hair 12.
    if (category == "beard") return kHair[i];
    if (category == "face") return kEyes[i % 10];
    // Shifted by the item number so that neighbouring items differ under the same colour number:
    // item 7 with colour 3 takes entry (2 + 7) % 15 = 9. Hair 12 ends up here too, with colour 1
    // at entry 12.
    return kVivid[(i + item) % 15];
}

// Adds shapes without clearing, so the caller clears first. Only "hair" and "access1" have
// something to draw on a back layer; for other categories `back` leaves the layer empty, as do an
// item below 1 and an unknown category.
void AvatarMakerArt::draw(Graphics& g, const std::string& category, int item, uint32_t c, bool back) {
    if (item < 1) return;
    if (category == "head" || category == "body") {
        if (back) return;
        if (category == "body") {
            g.beginFill(c);
            g.drawRoundRect(104, 200, 39, 70, 16);
            g.endFill();
            // Neck and shoulders overlap, so each has a fill of its own to avoid a hole where they
            // cross.
            g.beginFill(c);
            g.drawRoundRect(34, 258, 179, 120, 100);
            g.endFill();
            return;
        }
        drawHead(g, item, c);
    } else if (category == "hair") {
        drawHair(g, item, c, back);
    } else if (back) {
        if (category == "access1") drawAccess1(g, item, c, true);
    } else if (category == "face") {
        drawAvatarFace(g, item, c);
    } else if (category == "beard") {
        drawBeard(g, item, c);
    } else if (category == "clothes") {
        drawClothes(g, item, c);
    } else if (category == "access2") {
        drawAccess2(g, item, c);
    } else if (category == "access1") {
        drawAccess1(g, item, c, false);
    } else if (category == "bgcolor") {
        drawBackground(g, item);
    } else if (category == "costume") {
        drawCostume(g, item);
    }
}

// Builds a clip whose frame is the item number, around a part named after the category whose frame
// is the colour number. Whoever dresses the avatar moves these two frames, and the scripts on them
// do the drawing.
MovieClipPtr AvatarMakerArt::layer(const std::string& name, const std::string& category, bool back) {
    const int items = itemCount(category);
    auto mc = makerClip(name, items);
    MovieClip* raw = mc.get();
    // The costume layer only records the costume last put on: no colour part, nothing drawn.
    if (category == "costume" && name.rfind("preview_", 0) == 0) return mc;
    const std::string partName = category == "body" ? "body" : category;
    auto part = makerClip(partName, 15);
    MovieClip* paint = part.get();
    auto art = std::make_shared<Shape>();
    Shape* shape = art.get();
    part->placeChild(art, 1, -1);
    // The scripts are stored in the clips they refer to, so they capture plain pointers; shared
    // ones would form a cycle and the clips would not be freed. Item and colour are read from the
    // current frames at each call. Hair on item 12 and colour 4 is drawn with entry (3 + 12) % 15
    // = 0 of the vivid table.
    auto redraw = [raw, paint, shape, category, back] {
        const int item = raw->currentFrame();
        auto& g = shape->graphics();
        g.clear();
        draw(g, category, item, colourOf(category, item, paint->currentFrame()), back);
    };
    // Scripts go on all 15 colour frames, even if the first item has fewer colours, because the
    // part's frame count changes with the item.
    for (int c = 1; c <= 15; ++c) part->addFrameScript(c, redraw);
    part->gotoAndStop(1);
    for (int f = 1; f <= items; ++f)
        mc->addFrameScript(f, [raw, paint, category, redraw] {
            // The colour range is set before drawing, because `redraw` reads the part's current
            // frame.
            paint->setTotalFrames(colourCount(category, raw->currentFrame()));
            redraw();
        });
    mc->placeChild(part, 1, -1);
    mc->gotoAndStop(1);
    // Repeats what the script of frame 1 does, so the first picture does not depend on
    // `gotoAndStop` running a script on a clip that already stands on frame 1.
    part->setTotalFrames(colourCount(category, 1));
    redraw();
    return mc;
}

MovieClipPtr AvatarMakerArt::fitted(const std::string& name, const std::string& category, double w, double h,
                                    bool back) {
    return tilePicture(name, category, w, h, back);
}

// Makes a clip with a labelled frame per page of up to five swatches: three pages for each of
// eight categories, two for each of five special items and one for background 1, 35 in all. The
// suffixes "_b" and "_c" mark the second and third page.
MovieClipPtr AvatarMakerArt::palette(double gap) {
    struct Page {
        std::string label, category;
        int item, page;
    };
    std::vector<Page> pages;
    for (const auto& cat : editorCategories()) {
        if (cat == "costume") continue;
        // Each category gets three pages whether it needs them or not. Clothes have five colours,
        // so their "_b" and "_c" pages exist but hold no swatches.
        pages.push_back({cat, cat, 1, 0});
        pages.push_back({cat + "_b", cat, 1, 1});
        pages.push_back({cat + "_c", cat, 1, 2});
    }
    for (const auto& [cat, item] : std::vector<std::pair<std::string, int>>{
             {"hair", 12}, {"clothes", 12}, {"clothes", 13}, {"access1", 74}, {"access1", 75}}) {
        const std::string own = cat + "-" + std::to_string(item);
        pages.push_back({own, cat, item, 0});
        pages.push_back({own + "_b", cat, item, 1});
    }
    pages.push_back({"bgcolor-1", "bgcolor", 1, 0});
    auto colors = makerClip("colors", static_cast<int>(pages.size()));
    for (size_t i = 0; i < pages.size(); ++i) {
        const int f = static_cast<int>(i) + 1;
        const Page& p = pages[i];
        colors->addLabel(p.label, f);
        const int count = colourCount(p.category, p.item);
        for (int k = 1; k <= 5; ++k) {
            // Numbers run on across the pages: on a "_c" page, the third, they are 11 to 15. The
            // swatch's name carries this number, not its place on the page, so it can be used
            // directly as a colour frame.
            const int n = p.page * 5 + k;
            if (n > count) break;
            auto swatch = makerClip("color" + std::to_string(n), 2);
            const uint32_t c = colourOf(p.category, p.item, n);
            // Frame 1 has an extra ring of radius 21 behind the white one and frame 2 does not;
            // swatches start on frame 2, without the ring.
            for (int look = 1; look <= 2; ++look) {
                auto d = std::make_shared<Shape>();
                if (look == 1) {
                    d->graphics().beginFill(ClipArt::INFO);
                    d->graphics().drawCircle(0, 0, 21);
                    d->graphics().endFill();
                }
                d->graphics().beginFill(0xFFFFFF);
                d->graphics().drawCircle(0, 0, 17);
                d->graphics().endFill();
                d->graphics().beginFill(c);
                d->graphics().drawCircle(0, 0, 14);
                d->graphics().endFill();
                swatch->placeChild(d, look, look);
            }
            swatch->gotoAndStop(2);
            swatch->setX((k - 1) * gap);
            colors->placeChild(swatch, f, f);
        }
    }
    colors->gotoAndStop(1);
    return colors;
}

// Hair and the two accessories each have a front and a back clip with frames of their own, so a
// change of item or colour must be made on both. "access1" and "access1b" are two places for the
// same category, which lets two accessories be worn together. The costume layer draws nothing and
// starts hidden; its frame keeps the costume's number.
DisplayObjectPtr AvatarMakerArt::preview() {
    auto mc = makerSymbol("ExternalAvatarMakerPreview");
    // Bottom to top; the back layers lie behind the body.
    mc->addChild(layer("preview_bgcolor", "bgcolor"));
    mc->addChild(layer("preview_hairback", "hair", true));
    mc->addChild(layer("preview_access1back", "access1", true));
    mc->addChild(layer("preview_access1bback", "access1", true));
    mc->addChild(layer("preview_body", "body"));
    for (const char* cat : {"clothes", "head", "face", "beard", "hair", "access2"})
        mc->addChild(layer(std::string("preview_") + cat, cat));
    mc->addChild(layer("preview_access1", "access1"));
    mc->addChild(layer("preview_access1b", "access1"));
    auto costume = layer("preview_costume", "costume");
    costume->setVisible(false);
    mc->addChild(costume);
    return mc;
}

// Frame 1 is portrait and frame 2 landscape, as `placeEditor` expects. Both are built in full
// here, so going from one to the other builds nothing new.
DisplayObjectPtr AvatarMakerArt::editor() {
    auto mc = makerSymbol("ExternalAvatarMaker", 2);
    placeEditor(*mc, 1);
    placeEditor(*mc, 2);
    mc->gotoAndStop(1);
    return mc;
}

// `drawAccess1` consults this list after those of glasses and hats, so a number added here that is
// already in one of them would still be drawn as the other kind.
const std::vector<int>& AvatarMakerArt::earrings() {
    static const std::vector<int> list = {8,  16, 34, 35, 36, 37, 38, 46, 48, 50, 51,
                                          52, 53, 54, 55, 56, 57, 58, 59, 62, 72};
    return list;
}
const std::vector<int>& AvatarMakerArt::glasses() {
    static const std::vector<int> list = {1, 4, 11, 12, 18, 19, 20, 49, 63, 64, 68, 69, 73, 81};
    return list;
}
const std::vector<int>& AvatarMakerArt::hats() {
    static const std::vector<int> list = {2,  3,  6,  7,  10, 13, 14, 17, 21, 22, 23, 24, 25,
                                          40, 41, 44, 47, 65, 66, 67, 70, 76, 82, 83, 84, 85};
    return list;
}
// Drawing does not depend on this list: number 5, which is in it, and number 15, which is in none
// of the four, both get the flower pin.
const std::vector<int>& AvatarMakerArt::trinkets() {
    static const std::vector<int> list = {5, 9, 26, 27, 28, 29, 30, 31, 32, 33, 45};
    return list;
}

}  // namespace zt
