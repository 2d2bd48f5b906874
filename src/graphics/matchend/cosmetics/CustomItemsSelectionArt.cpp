/*
 * Builds the chooser's display clips from drawn shapes and hands them over unwired: no listener is
 * added here, so callers find each part by its instance name and pick its state by frame label,
 * which makes those strings a contract with the chooser's code. `contents` lays the root out
 * around the rectangle from `openPanel`, while `itemCard` makes the cards that the chooser later
 * puts on the root's `item_ref_` places. Both show looks through `lookTile`, whose felt frames
 * come from `felts` and follow the order of `feltNames`. Children set with `placeChild` belong to
 * a range of frames, and those set with `addChild` stay through all of them.
 */
#include "graphics/matchend/cosmetics/CustomItemsSelectionArt.h"

#include "domino/DominoPiece.h"
#include "graphics/cards/Card.h"
#include "graphics/cards/PieceDominoArt.h"
#include "graphics/matchend/cosmetics/CosmeticCatalogue.h"
#include "graphics/matchend/cosmetics/CustomGameOverlayArt.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/DropShadowFilter.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

#include "utils/ResourceBundle.h"

namespace zt {

using namespace pf;

namespace {

constexpr uint32_t SELECTION_INK = ClipArt::HEADER;
constexpr uint32_t LINE = 0xD5DBE5;

// The label ignores the mouse so that a tap on the words reaches the box or card beneath. Its text
// starts empty and is set later, and its height is 1.4 times the font size to leave room for the
// line.
std::shared_ptr<TextField> selectionLabel(const std::string& name, double size, uint32_t color, bool bold,
                                          double x, double y, double w, const std::string& align = "center") {
    auto t = ClipArt::text(name, "", size, color, bold, align, w, size * 1.4);
    t->setX(x);
    t->setY(y);
    t->setMouseEnabled(false);
    return t;
}

/// The closed box place of tile 1 or 2.
Rectangle tilePlace(int n) {
    // The two tiles share the width that is left after a gap of 12: (420 - 12) / 2 = 204, so tile
    // 1 starts at 0 and tile 2 at 216.
    const double w = (CustomItemsSelectionArt::BOX_W - 12) / 2;
    return Rectangle(n == 1 ? 0 : w + 12, 0, w, CustomItemsSelectionArt::BOX_H);
}

/// One box frame, opening from its tile's place to the open panel over OPEN_FRAMES frames; its four
/// edges are children of their own (the header band on top).
MovieClipPtr boxFrame(int n, const Rectangle& open) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("item_selection_" + std::to_string(n));
    const int frames = CustomItemsSelectionArt::OPEN_FRAMES;
    mc->setTotalFrames(frames);
    mc->addLabel("open_start", 1);
    mc->addLabel("open_end", frames);
    const Rectangle from = tilePlace(n);
    for (int f = 1; f <= frames; ++f) {
        // `t` runs from 0 on the first frame to 1 on the last. OPEN_FRAMES must stay above 1,
        // because a single frame would divide 0 by 0 and turn every position into NaN.
        const double t = static_cast<double>(f - 1) / (frames - 1);
        // Eases out, so the box grows fast and then settles. With 6 frames, frame 2 has t = 0.2
        // and e = 1 - 0.8 * 0.8 = 0.36; tile 1 in landscape is then already 204 + (540 - 204) *
        // 0.36, about 325 wide.
        const double e = 1 - (1 - t) * (1 - t);
        const double x = from.x + (open.x - from.x) * e, y = from.y + (open.y - from.y) * e;
        const double w = from.width + (open.width - from.width) * e,
                     h = from.height + (open.height - from.height) * e;
        auto body = ClipArt::roundRect(w, h, 22, 0xFFFFFF, 1, 2, LINE);
        body->setX(x);
        body->setY(y);
        // The shadow belongs to the closed box alone; the opening frames are drawn without it.
        if (f == 1) body->setFilters({std::make_shared<DropShadowFilter>(3, 90, 0x000000, 0.18, 8, 8, 1, 2)});
        mc->placeChild(body, f, f);
        struct Edge {
            const char* name;
            double ex, ey, ew, eh;
            uint32_t color;
            double alpha;
        };
        // The strips are inset by 18 at both ends to keep them off the body's rounded corners.
        // They are worked out from this frame's own x, y, w and h, so they follow the box as it
        // grows.
        const Edge edges[] = {
            {"top", x + 18, y, w - 36, 6, ClipArt::GOLD, 1},
            {"down", x + 18, y + h - 4, w - 36, 4, LINE, 1},
            {"left", x, y + 18, 3, h - 36, LINE, 0.6},
            {"right", x + w - 3, y + 18, 3, h - 36, LINE, 0.6},
        };
        for (const auto& edge : edges) {
            // Half the shorter side as the radius gives each strip fully rounded ends, whether it
            // lies flat or stands upright.
            auto s =
                ClipArt::roundRect(edge.ew, edge.eh, std::min(edge.ew, edge.eh) / 2, edge.color, edge.alpha);
            s->setName(edge.name);
            s->setX(edge.ex);
            s->setY(edge.ey);
            mc->placeChild(s, f, f);
        }
    }
    mc->gotoAndStop(1);
    // The frame lets taps through, so the look tile that `contents` places with it is what
    // answers.
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

// Drawn around its own origin, so the caller positions the centre of the disc. With the children
// closed to the mouse, the clip itself is the target of a click on the disc or the chevron.
MovieClipPtr pageArrow(const std::string& name, bool left) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    auto disc = std::make_shared<Shape>();
    disc->graphics().beginFill(ClipArt::INFO);
    disc->graphics().drawCircle(0, 0, 22);
    disc->graphics().endFill();
    mc->addChild(disc);
    mc->addChild(left ? ClipArt::chevron(4, 0xFFFFFF, 4, -9, -5, 0, 4, 9)
                      : ClipArt::chevron(4, 0xFFFFFF, -4, -9, 5, 0, -4, 9));
    mc->setButtonMode(true);
    mc->setMouseChildren(false);
    return mc;
}

/// The page dots: frame k (1 to MAX_PAGES - 1) holds dots "page0" to "pagek", each "white" or "off".
MovieClipPtr pageDots() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("pages");
    // One page needs no dots, so frame 1 already stands for two pages and the frame number equals
    // the zero-based index of the last page. `showPageDots` relies on that when it goes to frame
    // `lastPage`.
    const int frames = CustomItemsSelectionArt::MAX_PAGES - 1;
    mc->setTotalFrames(frames);
    for (int f = 1; f <= frames; ++f) {
        const int dots = f + 1;
        // Centres the row on the clip's origin: two dots sit at -10 and 10, and ten dots run from
        // -90 to 90.
        const double step = 20, start = -(dots - 1) * step / 2;
        for (int i = 0; i < dots; ++i) {
            auto dot = std::make_shared<MovieClip>();
            dot->setName("page" + std::to_string(i));
            dot->setTotalFrames(2);
            dot->addLabel("white", 1);
            dot->addLabel("off", 2);
            auto on = std::make_shared<Shape>();
            on->graphics().beginFill(ClipArt::INFO);
            on->graphics().drawCircle(0, 0, 6);
            on->graphics().endFill();
            dot->placeChild(on, 1, 1);
            auto off = std::make_shared<Shape>();
            off->graphics().beginFill(LINE);
            off->graphics().drawCircle(0, 0, 5);
            off->graphics().endFill();
            dot->placeChild(off, 2, 2);
            // Every dot starts as "off"; the chooser turns the current page's dot to "white" once
            // the page is known.
            dot->gotoAndStop(2);
            dot->setX(start + i * step);
            mc->placeChild(dot, f, f);
        }
    }
    mc->gotoAndStop(1);
    mc->setMouseChildren(false);
    return mc;
}

/// The in-game tab bar `customItem`: tab 1 (decks or domino sets) and tab 2 (felts), each a box
/// ("selected", "not"), an icon ("cards", "domino"; "table") and a caption.
MovieClipPtr tabBar(double w) {
    auto bar = std::make_shared<MovieClip>();
    bar->setName("customItem");
    bar->addLabel("close_start", 1);
    // Two equal tabs with a gap of 10. A landscape bar is 540 - 100 = 440 wide, which gives tabs
    // of 215 with the second one at x = 225.
    const double tw = (w - 10) / 2, th = 40;
    for (int n = 1; n <= 2; ++n) {
        const std::string k = "item" + std::to_string(n);
        const double x = (n - 1) * (tw + 10);
        auto box = std::make_shared<MovieClip>();
        box->setName(k + "Box");
        box->setTotalFrames(2);
        box->addLabel("selected", 1);
        box->addLabel("not", 2);
        box->placeChild(ClipArt::roundRect(tw, th, th / 2, ClipArt::GOLD, 1, 2, 0xFFFFFF), 1, 1);
        box->placeChild(ClipArt::roundRect(tw, th, th / 2, 0xEEF1F5, 1, 1, LINE), 2, 2);
        box->gotoAndStop("not");
        box->setX(x);
        box->setButtonMode(true);
        // The box is the part of a tab that takes the click. The icon and caption lie above it as
        // siblings, so both have to be closed to the mouse for a tap on them to land here.
        box->setMouseChildren(false);
        bar->addChild(box);
        auto icon = std::make_shared<MovieClip>();
        icon->setName(k + "Icon");
        icon->setTotalFrames(3);
        icon->addLabel("cards", 1);
        icon->addLabel("domino", 2);
        icon->addLabel("table", 3);
        auto card = std::make_shared<Shape>();
        card->graphics().lineStyle(2, SELECTION_INK);
        card->graphics().beginFill(0xFFFFFF);
        card->graphics().drawRoundRect(0, 0, 16, 22, 4, 4);
        card->graphics().drawRoundRect(7, 3, 16, 22, 4, 4);
        card->graphics().endFill();
        icon->placeChild(card, 1, 1);
        auto tile = std::make_shared<Shape>();
        tile->graphics().lineStyle(2, SELECTION_INK);
        tile->graphics().beginFill(0xFFFFFF);
        tile->graphics().drawRoundRect(0, 2, 26, 14, 4, 4);
        tile->graphics().endFill();
        tile->graphics().moveTo(13, 2);
        tile->graphics().lineTo(13, 16);
        icon->placeChild(tile, 2, 2);
        auto felt = std::make_shared<Shape>();
        felt->graphics().lineStyle(2, SELECTION_INK);
        felt->graphics().beginFill(0x2E8B57);
        felt->graphics().drawRoundRect(0, 4, 26, 18, 8, 8);
        felt->graphics().endFill();
        icon->placeChild(felt, 3, 3);
        // Tab 1 starts on the cards icon and tab 2 on the felt. `showTabs` changes tab 1 to
        // "domino" when the game is played with dominoes.
        icon->gotoAndStop(n == 1 ? 1 : 3);
        icon->setX(x + 16);
        icon->setY(8);
        icon->setMouseEnabled(false);
        icon->setMouseChildren(false);
        bar->addChild(icon);
        bar->addChild(selectionLabel(k + "Text", 17, SELECTION_INK, true, x + 44, 9, tw - 54, "left"));
    }
    return bar;
}

}  // namespace

// The list is built on the first call and kept for the rest of the run, so what the catalogue
// offers at that moment is what stays. The free felt comes first, which makes it frame 1 of each
// clip from `felts`.
const std::vector<std::string>& CustomItemsSelectionArt::feltNames() {
    // The free green felt and every felt for sale.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all = {"classico-green"};
        const auto& sold = CosmeticCatalogue::getForSaleTable();
        all.insert(all.end(), sold.begin(), sold.end());
        return all;
    }();
    return names;
}

MovieClipPtr CustomItemsSelectionArt::felts(double w, double h) {
    auto table = std::make_shared<MovieClip>();
    table->setName("table");
    const auto& names = feltNames();
    table->setTotalFrames(static_cast<int>(names.size()));
    for (size_t i = 0; i < names.size(); ++i) {
        // Frames count from 1 and names from 0, so the felt at index i is on frame i + 1. Callers
        // should go by the label, since the number depends on the order of the catalogue.
        const int f = static_cast<int>(i) + 1;
        table->addLabel(names[i], f);
        table->placeChild(CustomGameOverlayArt::felt(names[i], w, h), f, f);
    }
    table->gotoAndStop(1);
    return table;
}

// Measured from the closed box's own origin, hence the negative corner: in landscape the panel
// spans x from -60 to 480 and y from -260 to 158, reaching past the 420 by 130 box on every side.
Rectangle CustomItemsSelectionArt::openPanel(bool land) {
    return land ? Rectangle(-60, -260, 540, 418) : Rectangle(-80, -290, 580, 450);
}

// The same clip serves the closed box and the item cards. It is sized once for w and h, and its
// frame decides which kind of look is on show.
MovieClipPtr CustomItemsSelectionArt::lookTile(const std::string& name, double w, double h) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(3);
    mc->addLabel("cards", 1);
    mc->addLabel("domino", 2);
    mc->addLabel("table", 3);
    // The tile's own extent, whatever it shows.
    auto area = ClipArt::roundRect(w, h, 14, 0xFFFFFF, 0.001);
    area->setName("area");
    mc->addChild(area);
    auto back = std::make_shared<Card>();
    back->setName("back");
    auto card = std::make_shared<Card>();
    card->setName("card");
    mc->placeChild(back, 1, 1);
    mc->placeChild(card, 1, 1);
    // A tile of the set on the card's centre; the chooser gives it its code and set.
    auto peca = std::make_shared<DominoPiece>();
    peca->setName("peca");
    // Makes the domino 86% as high as the tile, so a tile 84 high gets a piece of about 72.
    peca->setScale(h * 0.86 / PieceDominoArt::HEIGHT);
    peca->setX(w / 2);
    peca->setY(h / 2);
    peca->setMouseEnabled(false);
    mc->placeChild(peca, 2, 2);
    mc->placeChild(felts(w, h), 3, 3);
    mc->gotoAndStop(1);
    mc->setMouseChildren(false);
    return mc;
}

MovieClipPtr CustomItemsSelectionArt::itemCard(double w, double h) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("ItemSelectionCard");
    auto box = std::make_shared<MovieClip>();
    box->setName("box");
    box->setTotalFrames(2);
    box->addLabel("selected", 1);
    box->addLabel("not", 2);
    box->placeChild(ClipArt::roundRect(w, h, 16, 0xFFF8E1, 1, 4, ClipArt::GOLD), 1, 1);
    box->placeChild(ClipArt::roundRect(w, h, 16, 0xF4F6FA, 1, 2, LINE), 2, 2);
    box->gotoAndStop(2);
    mc->addChild(box);
    const double strip = 30;
    // The 22 is 8 above the look, 6 between look and strip, and 8 below the strip. On a card 140
    // high the look is 88 high and ends at 96, and the strip runs from 102 to 132.
    auto item = lookTile("item", w - 16, h - strip - 22);
    item->setX(8);
    item->setY(8);
    mc->addChild(item);
    auto desc = std::make_shared<MovieClip>();
    desc->setName("desc");
    desc->setTotalFrames(4);
    const char* frames[] = {"bought", "free", "vip", "price"};
    // In step with `frames`: entry f - 1 of both arrays belongs to frame f, so a new state has to
    // be added at the same place in each.
    const uint32_t colours[] = {pf::Palette::SUCCESS, ClipArt::INFO, 0x6C3FB5, SELECTION_INK};
    const double sw = w - 16;
    for (int f = 1; f <= 4; ++f) {
        desc->addLabel(frames[f - 1], f);
        desc->placeChild(ClipArt::roundRect(sw, strip, strip / 2, colours[f - 1]), f, f);
        if (f == 3) {
            // The crown of the pass holders.
            auto crown = std::make_shared<Shape>();
            auto& g = crown->graphics();
            g.beginFill(ClipArt::GOLD);
            g.moveTo(0, 14);
            g.lineTo(0, 2);
            g.lineTo(6, 8);
            g.lineTo(11, 0);
            g.lineTo(16, 8);
            g.lineTo(22, 2);
            g.lineTo(22, 14);
            g.endFill();
            crown->setX(sw / 2 - 38);
            crown->setY(8);
            desc->placeChild(crown, 3, 3);
        }
        if (f == 4) {
            auto coin = ClipArt::coin(10);
            coin->setX(sw / 2 - 42);
            coin->setY(strip / 2);
            desc->placeChild(coin, 4, 4);
        }
    }
    auto descText = selectionLabel("descText", 15, 0xFFFFFF, true, 0, 5, sw);
    // One text field serves both "bought" and "free", and `fillCard` sets its words. The "price"
    // frame has no `descText` but a field named `price`.
    desc->placeChild(descText, 1, 2);
    // The pass holders' strip names the pass itself.
    auto vipText = selectionLabel("descText", 15, 0xFFFFFF, true, 0, 5, sw);
    vipText->setText("VIP");
    desc->placeChild(vipText, 3, 3);
    // Shifted 12 to the right of the strip's centre to make room for the coin on its left.
    auto price = selectionLabel("price", 16, ClipArt::GOLD, true, 12, 4, sw);
    desc->placeChild(price, 4, 4);
    desc->gotoAndStop(2);
    desc->setX(8);
    desc->setY(h - strip - 8);
    desc->setMouseEnabled(false);
    desc->setMouseChildren(false);
    mc->addChild(desc);
    mc->setButtonMode(true);
    // The whole card acts as one button, so the chooser needs a single click listener per card.
    mc->setMouseChildren(false);
    return mc;
}

// The geometry follows `land` and not the frame, so both orientation labels of one clip share a
// single layout. A change of orientation needs a new clip. It stops on a closed-box frame, and
// `initInGame` moves it on to one of the "-game" frames.
MovieClipPtr CustomItemsSelectionArt::contents(bool land) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("customItemsSelection");
    mc->setTotalFrames(4);
    mc->addLabel("landscape", 1);
    mc->addLabel("portrait", 2);
    mc->addLabel("landscape-game", 3);
    mc->addLabel("portrait-game", 4);
    const Rectangle open = openPanel(land);
    // At a table: a plain sheet with the two tabs in its header, in place of the closed box.
    auto sheet = ClipArt::roundRect(open.width, open.height, 22, 0xFFFFFF, 1, 2, LINE);
    sheet->setName("gameSheet");
    sheet->setX(open.x);
    sheet->setY(open.y);
    sheet->setFilters({std::make_shared<DropShadowFilter>(3, 90, 0x000000, 0.25, 10, 10, 1, 2)});
    mc->placeChild(sheet, 3, 4);
    auto tabs = tabBar(open.width - 100);
    tabs->setX(open.x + 20);
    tabs->setY(open.y + 10);
    mc->placeChild(tabs, 3, 4);
    for (int n = 1; n <= 2; ++n) {
        const Rectangle place = tilePlace(n);
        mc->placeChild(boxFrame(n, open), 1, 2);
        // The tile is 180 by 84 inside a box of 204 by 130, with 12 free above it and at its sides
        // and 34 below.
        auto tile = lookTile("item" + std::to_string(n), place.width - 24, place.height - 46);
        tile->setX(place.x + 12);
        tile->setY(place.y + 12);
        tile->setButtonMode(true);
        mc->placeChild(tile, 1, 2);
    }
    // The six places of the item cards: three by two in the open panel.
    const double gap = 14, cw = land ? 160 : 172, ch = land ? 140 : 160;
    // Centres the grid across the panel. In landscape three cards and two gaps take 3 * 160 + 28 =
    // 508 of 540, leaving 16 on each side, so gx = -60 + 16 = -44.
    const double gx = open.x + (open.width - (3 * cw + 2 * gap)) / 2, gy = open.y + 58;
    for (int i = 0; i < 6; ++i) {
        // A nearly clear shape that only carries a position and size: `showCards` reads x, y,
        // width and height from it. Slots fill row by row, so in landscape slot 4 is the middle of
        // the lower row at x = 130, y = -48.
        auto ref = ClipArt::roundRect(cw, ch, 16, 0xFFFFFF, 0.001);
        ref->setName("item_ref_" + std::to_string(i));
        ref->setX(gx + (i % 3) * (cw + gap));
        ref->setY(gy + (i / 3) * (ch + gap));
        ref->setVisible(false);
        mc->addChild(ref);
    }
    // The buttons and dots share one layer, so the chooser can show, hide or fade them together.
    // It is added last and so lies above the boxes and the sheet.
    auto contents = std::make_shared<Sprite>();
    contents->setName("contents");
    const double storeW = 190;
    auto close = ClipArt::closeCross("close_btn", 20);
    close->setX(open.x + open.width - 32);
    close->setY(open.y + 32);
    contents->addChild(close);
    // The way into the store, beside the close button; its caption is the art's own (translated).
    auto base = ResourceBundle::getMessages(true);
    auto store = ClipArt::button("store_btn", storeW, 40, ClipArt::INFO,
                                 base ? base->getString("openStoreBtn") : std::string(), 17);
    // Leaves 64 at the right for the close button. The button is 40 high and starts 12 below the
    // panel's top, so its middle is level with the cross at 32.
    store->setX(open.x + open.width - 64 - storeW);
    store->setY(open.y + 12);
    contents->addChild(store);
    const double by = open.y + open.height - 30;
    auto prev = pageArrow("previous_page", true);
    prev->setX(open.x + 44);
    prev->setY(by);
    contents->addChild(prev);
    auto next = pageArrow("next_page", false);
    next->setX(open.x + open.width - 44);
    next->setY(by);
    contents->addChild(next);
    auto dots = pageDots();
    dots->setX(open.x + open.width / 2);
    dots->setY(by);
    contents->addChild(dots);
    mc->addChild(contents);
    mc->gotoAndStop(land ? "landscape" : "portrait");
    return mc;
}

}  // namespace zt
