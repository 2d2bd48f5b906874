/*
 * Draws the store's art in code and registers it with ClipLibrary as factories, so other code
 * creates the clips by symbol name. screen() nests a view for each orientation, and viewFrame()
 * fills that view once with and once without the pass banner; storeItem() stacks the parts of a
 * tile and of the rewarded-video card on one three-frame timeline. Texts are left empty here:
 * StoreListing finds the tile's parts by child name and picks their frames by label, so a renamed
 * child or label must change there too. Each factory call builds new objects, so filling one tile
 * leaves the others alone.
 */
#include "graphics/store/StoreClips.h"

#include "domino/DominoPiece.h"
#include "graphics/cards/Card.h"
#include "graphics/cards/PieceDominoArt.h"
#include "graphics/matchend/cosmetics/CustomGameOverlayArt.h"
#include "graphics/matchend/cosmetics/CustomItemsSelectionArt.h"
#include "graphics/shell/ShellClipKit.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace zt {

using namespace pf;
using K = ShellClipKit;

namespace {

constexpr uint32_t kStoreBackground = 0x273434;
// The inner parts of a tile derive from this width: the picture is 160 wide and the price plate
// 150. StoreListing measures the `bg` drawn at this size to space its rows.
constexpr double kTileW = 190, kTileH = 250;

MovieClipPtr namedClip(const std::string& name, int frames = 1) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(frames);
    return mc;
}

/// The shop's sign: an awning over a counter.
MovieClipPtr storeIcon() {
    auto icon = namedClip("icon", 2);
    // The one shape spans both frames, so going to "loja" changes the frame but not the picture.
    icon->addLabel("loja", 2);
    auto s = std::make_shared<Shape>();
    auto& g = s->graphics();
    g.beginFill(K::GOLD);
    g.drawRoundRect(0, 14, 48, 30, 8, 8);
    g.endFill();
    // Four stripes 12 wide, red first, cover the 48 of the counter. They are 16 high while the
    // counter starts at 14, so the awning overlaps it by 2.
    for (int i = 0; i < 4; ++i) {
        g.beginFill(i % 2 ? K::WHITE : K::RED);
        g.drawRect(i * 12.0, 0, 12, 16);
        g.endFill();
    }
    icon->placeChild(s, 1, 2);
    icon->gotoAndStop(1);
    return icon;
}

MovieClipPtr itemsTab(double w) {
    auto items = namedClip("items", 2);
    items->addLabel("selected", 1);
    items->addLabel("unselected", 2);
    items->placeChild(K::roundRect(w, 48, 24, K::GOLD), 1, 1);
    items->placeChild(K::roundRect(w, 48, 24, K::BRAND_DARK), 2, 2);
    // The title is added outside the two timeline placements: one field serves both frames, and
    // its text survives a change of the tab's state.
    auto title = K::text("title", "", 22, K::INK, true, "center", w);
    title->setY(10);
    title->setMouseEnabled(false);
    items->addChild(title);
    items->gotoAndStop(1);
    return items;
}

// The face alone changes between the frames: green when the button can be used, muted when not.
// StoreListing::initRefreshStoreButton() picks the frame and arms the tap only on frame 1.
MovieClipPtr refreshButton() {
    auto b = namedClip("btnRefreshItems", 2);
    b->placeChild(K::roundRect(230, 50, 25, K::GREEN), 1, 1);
    b->placeChild(K::roundRect(230, 50, 25, K::MUTED), 2, 2);
    auto play = ClipArt::playTriangle(16, 18);
    play->setX(18);
    play->setY(16);
    b->addChild(play);
    b->setButtonMode(true);
    b->gotoAndStop(1);
    return b;
}

MovieClipPtr vipBanner(double w) {
    auto banner = namedClip("bannerVip", 2);
    for (int f = 1; f <= 2; ++f) banner->placeChild(K::roundRect(w, 56, 18, 0x6C3FB5), f, f);
    auto desc = K::text("desc", "", 20, K::WHITE, true, "center", w - 40);
    desc->setX(20);
    desc->setY(14);
    banner->addChild(desc);
    banner->gotoAndStop(1);
    return banner;
}

/// One frame of the items view, for an orientation and the pass status.
void viewFrame(MovieClip& view, int frame, bool land, bool vip) {
    const double w = land ? K::LAND_W : K::LAND_H, h = land ? K::LAND_H : 1386;
    // Every part goes on this frame alone, so the two frames of a view hold separate objects with
    // the same names. A text set on one frame does not carry over to the other.
    auto place = [&](const DisplayObjectPtr& o, double x, double y) {
        K::place(view, o, x, y, frame, frame);
    };
    place(K::rect(w, h, kStoreBackground), 0, 0);
    const double bar = land ? 84 : 110;
    place(K::rect(w, bar, K::BRAND_DARK), 0, 0);
    place(K::iconButton("back", "back", 60, K::BRAND), 16, (bar - 60) / 2);
    auto topo = namedClip("topo");
    auto icon = storeIcon();
    topo->addChild(icon);
    auto title = K::text("title", "", 30, K::WHITE, true, "left", 300);
    title->setX(62);
    title->setY(6);
    topo->addChild(title);
    place(topo, 96, (bar - 44) / 2);
    // The profile corner and the balance at the right of the header.
    auto perfil = namedClip("perfil");
    auto avatar = K::avatarBox("avatar", 60);
    auto picture = std::make_shared<Sprite>();
    picture->setName("avatarImage");
    // A nearly transparent square gives the empty picture holder a 60 by 60 extent before any
    // image is put in it.
    picture->addChild(K::rect(60, 60, K::WHITE, 0.001));
    avatar->addChild(picture);
    perfil->addChild(avatar);
    auto notification = K::roundRect(18, 18, 9, K::RED);
    notification->setName("notification");
    notification->setX(46);
    perfil->addChild(notification);
    place(perfil, w - 86, (bar - 60) / 2);
    auto credits = namedClip("credits");
    credits->addChild(K::roundRect(190, 46, 23, K::BRAND));
    auto coin = ClipArt::coin(15);
    coin->setX(26);
    coin->setY(23);
    credits->addChild(coin);
    auto coins = K::text("coins", "", 22, K::WHITE, true, "right", 130);
    coins->setX(48);
    coins->setY(9);
    credits->addChild(coins);
    // The plate is 190 wide, so it ends at w - 106, 20 short of the profile corner at w - 86.
    place(credits, w - 296, (bar - 46) / 2);
    // The tab of the items view and the listing's head: its title, the countdown, the refresh button.
    auto buttons = namedClip("buttons");
    buttons->addChild(itemsTab(200));
    place(buttons, land ? (w - 200) / 2 : 24, land ? bar + 10 : bar + 14);
    // In landscape the head shares the tab's row, at 94. In portrait it goes under the tab: the
    // tab covers 124 to 172 and the head starts at 186.
    const double head = land ? bar + 10 : bar + 76;
    auto listTitle = K::text("title", "", 24, K::WHITE, true, "left", 360);
    place(listTitle, 24, head + 4);
    auto count = K::text("timeCount", "", 22, K::GOLD, true, "left", 160);
    place(count, 24, head + 36);
    place(refreshButton(), w - 254, head + 6);
    // The caption is a sibling lying over the button, so it must ignore the mouse for taps to
    // reach the button. It starts 40 into the button, clear of the play sign that ends at 34.
    auto caption = K::text("btnRefreshItemsTitle", "", 18, K::WHITE, true, "center", 180);
    caption->setMouseEnabled(false);
    place(caption, w - 214, head + 20);
    // The banner is 56 high and moves the listing down by 64, which leaves 8 between them: the
    // area starts at 234 instead of 170 in landscape, and at 328 instead of 264 in portrait.
    double top = StoreClips::listTop(land);
    if (vip) {
        auto banner = vipBanner(w - 48);
        place(banner, 24, top);
        top += 64;
    }
    // This area is almost transparent but has a real size: StoreListing::showStoreTitle() takes
    // the width of the section titles from it.
    auto sc = K::rect(w - 16, h - top - 8, K::WHITE, 0.001);
    sc->setName("sc");
    place(sc, 8, top);
    // The purchase note over the listing; its text is set when an item is bought.
    auto bought = namedClip("boughtAnimation");
    auto anim = namedClip("anim");
    auto note = K::text("title", "", 22, K::GOLD, true, "center", 400);
    anim->addChild(note);
    bought->addChild(anim);
    // The note lies over the top of the listing, so it must let taps through to what is under it.
    bought->setMouseEnabled(false);
    bought->setMouseChildren(false);
    place(bought, (w - 400) / 2, top - 40);
}

/// The picture of a look on a tile: frames "card" (`back`, `card` over `area`), "dominoPiece" (`peca`)
/// and "table" (the felt clip `table`, a frame per felt name, with its colour `title`).
MovieClipPtr storeSelection(double w, double h) {
    auto mc = namedClip("itemSelection", 3);
    // These labels equal the category strings of the looks. StoreListing goes to the frame by
    // category and skips a look whose category has no label here.
    mc->addLabel("card", 1);
    mc->addLabel("dominoPiece", 2);
    mc->addLabel("table", 3);
    auto area = K::rect(w, h, K::WHITE, 0.001);
    area->setName("area");
    mc->addChild(area);
    auto back = std::make_shared<Card>();
    back->setName("back");
    auto card = std::make_shared<Card>();
    card->setName("card");
    mc->placeChild(back, 1, 1);
    mc->placeChild(card, 1, 1);
    // A 6-5 tile of the set, on the tile's centre; it takes no touches.
    auto peca = std::make_shared<DominoPiece>();
    peca->setName("peca");
    // The set piece takes nine tenths of the picture's height: 117 for the 130 that storeItem()
    // passes.
    peca->setScale(h * 0.9 / PieceDominoArt::HEIGHT);
    peca->setX(w / 2);
    peca->setY(h / 2);
    peca->setMouseEnabled(false);
    mc->placeChild(peca, 2, 2);
    auto table = CustomItemsSelectionArt::felts(w, h * 0.8);
    auto colour = K::text("title", "", 16, K::WHITE, true, "center", w);
    colour->setY(h * 0.8 + 2);
    table->addChild(colour);
    table->gotoAndStop(1);
    mc->placeChild(table, 3, 3);
    mc->gotoAndStop(1);
    return mc;
}

// Frame 1 carries the price, "bought" the acquired text and frame 4 the unlocked text, as
// StoreListing::setState() fills them; frame 3 has a face but no text field.
MovieClipPtr pricePlate(double w) {
    auto plate = namedClip("priceButton", 4);
    plate->addLabel("bought", 2);
    const uint32_t faces[4] = {ClipArt::SPECIAL, ClipArt::POSITIVE, ClipArt::INFO, 0x6C3FB5};
    for (int f = 1; f <= 4; ++f) plate->placeChild(K::roundRect(w, 46, 23, faces[f - 1]), f, f);
    // Frames 1 and 4 each get their own field called `price`, so the plate must be on its frame
    // before the text is set.
    for (int f : {1, 4}) {
        auto price = K::text("price", "", 20, K::WHITE, true, "center", w);
        price->setY(10);
        price->setMouseEnabled(false);
        plate->placeChild(price, f, f);
    }
    auto acquired = K::text("acquired", "", 18, K::WHITE, true, "center", w);
    acquired->setY(11);
    plate->placeChild(acquired, 2, 2);
    plate->gotoAndStop(1);
    return plate;
}

}  // namespace

MovieClipPtr StoreClips::screen() {
    auto mc = K::labelled({"land", "port"});
    mc->setName("StoreScreen");
    // The order of the labels fixes the numbers used here: frame 1 is "land" and 2 "port", and
    // inside each view frame 1 has the pass banner and 2 does not.
    for (int f = 1; f <= 2; ++f) {
        const bool land = f == 1;
        auto view = std::static_pointer_cast<MovieClip>(K::labelled({"items_vip", "items_no_vip"}));
        view->setName("storeScreen");
        viewFrame(*view, 1, land, true);
        viewFrame(*view, 2, land, false);
        view->gotoAndStop(1);
        K::place(*mc, view, 0, 0, f, f);
    }
    mc->gotoAndStop(1);
    return mc;
}

MovieClipPtr StoreClips::storeItem() {
    auto mc = namedClip("StoreItem", 3);
    // Every part on the timeline, in depth order: the back first.
    auto bg = K::roundRect(kTileW, kTileH, 22, K::WHITE, 1, 2, K::LINE);
    bg->setName("bg");
    mc->placeChild(bg, 1, 3);
    auto sel = storeSelection(kTileW - 30, 130);
    sel->setX(15);
    sel->setY(14);
    mc->placeChild(sel, 1, 1);
    auto title = K::text("title", "", 17, K::INK, true, "center", kTileW - 16);
    title->setX(8);
    title->setY(152);
    mc->placeChild(title, 1, 3);
    auto plate = pricePlate(kTileW - 40);
    plate->setX(20);
    plate->setY(192);
    mc->placeChild(plate, 1, 1);
    // The rewarded-video card: a play sign, the coins it gives and its call.
    for (int f = 2; f <= 3; ++f) {
        // Frames 2 and 3 differ only in the colour of this face; `bg`, `title` and `titleBtn` are
        // shared between them.
        auto face = K::roundRect(kTileW - 30, 120, 20, f == 2 ? K::GREEN : K::MUTED);
        face->setX(15);
        face->setY(16);
        mc->placeChild(face, f, f);
        auto play = ClipArt::playTriangle(34, 38);
        play->setX(80);
        play->setY(56);
        mc->placeChild(play, f, f);
        auto coin = ClipArt::coin(14);
        coin->setX(40);
        coin->setY(214);
        mc->placeChild(coin, f, f);
    }
    auto call = K::text("titleBtn", "", 18, K::GREEN, true, "center", kTileW - 70);
    call->setX(56);
    call->setY(202);
    call->setMouseEnabled(false);
    mc->placeChild(call, 2, 3);
    mc->gotoAndStop(1);
    return mc;
}

void StoreClips::registerAll() {
    ClipLibrary::registerSymbol("StoreScreen", [] { return screen(); });
    ClipLibrary::registerSymbol("StoreItem", [] { return storeItem(); });
    ClipLibrary::registerSymbol("Hitbox", [] {
        auto mc = namedClip("hitbox");
        // The size of 10 by 10 is only a start: StoreListing::addTile() stretches the clip to the
        // extent of its tile.
        mc->addChild(ClipArt::hitbox(10, 10, "area"));
        return mc;
    });
}

}  // namespace zt
