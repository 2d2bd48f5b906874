// The player card, the one-to-one message view and the friend list, drawn in
// code: white rounded panels on a dim backdrop, a dark header, round icons.
#include "graphics/chat/messaging/FriendsClips.h"

#include <algorithm>
#include <cmath>

#include "graphics/screen/Screen.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/SymbolClip.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"

namespace zt {

using namespace pf;

namespace {

// Frame 1 and frame 2 backgrounds of a stats box, so a filled box and an empty one differ by frame
// alone.
constexpr uint32_t BOX_BG = 0xF1F4F9;
constexpr uint32_t BOX_EMPTY = 0xE4E6EB;
// Disc colour behind each icon. The photo icon also paints its lens with it, so the lens looks
// like a hole; the two must stay the same colour.
constexpr uint32_t ICON_BG = 0xE8F1FD;
constexpr uint32_t ROW_LINE = 0xE3E7EE;

// Makes an empty named clip. The frame count only sets how many frames there are; callers fill
// them with placeChild over a range of frames, or with addChild when the clip has one look.
MovieClipPtr friendsClip(const std::string& name, int frames = 1) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(frames);
    return mc;
}

// An empty named sprite. Some callers draw in it at once, others leave it empty as a place to be
// filled later by name.
std::shared_ptr<Sprite> holder(const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    return s;
}

// Sets the position and hands back the same object with its own type, so a part can be built,
// placed and added in one expression. It dereferences the pointer unchecked, so the argument must
// not be null.
template <class T>
std::shared_ptr<T> at(std::shared_ptr<T> o, double x, double y) {
    o->setX(x);
    o->setY(y);
    return o;
}

/// A round picture place: a light disc with a person drawn in it and the holder `image` above.
std::shared_ptr<Sprite> friendsAvatar(double size) {
    // Origin is the top left corner and the disc fills a size by size square, so callers can
    // centre it by its size alone. The drawn person stays visible until a picture is put in the
    // image holder.
    auto a = holder("avatar");
    auto& g = a->graphics();
    g.beginFill(0xCFD8E6);
    g.drawCircle(size / 2, size / 2, size / 2);
    g.endFill();
    g.beginFill(0xA9B6CA);
    g.drawCircle(size / 2, size * 0.4, size * 0.19);
    g.drawEllipse(size * 0.22, size * 0.62, size * 0.56, size * 0.5);
    g.endFill();
    auto img = holder("image");
    a->addChild(img);
    // The mask has the disc's centre and radius, so a square picture loaded into the holder is cut
    // to the circle. It is a child of the avatar and therefore moves and scales with it.
    auto mask = std::make_shared<Shape>();
    mask->graphics().beginFill(0xFFFFFF);
    mask->graphics().drawCircle(size / 2, size / 2, size / 2);
    mask->graphics().endFill();
    a->addChild(mask);
    img->setMask(mask);
    return a;
}

/// A stats box: label on top, a big value, frame 2 the empty look.
MovieClipPtr statBox(const std::string& name, double w, double h, uint32_t accent) {
    // Each frame has its own background and bar, while the two texts span both frames. Switching
    // between the filled and the empty look therefore keeps whatever label and value were set.
    auto mc = friendsClip(name, 2);
    for (int f = 1; f <= 2; ++f) {
        auto bg = ClipArt::roundRect(w, h, 18, f == 1 ? BOX_BG : BOX_EMPTY);
        mc->placeChild(bg, f, f);
        // The bar is inset 18 at the top and bottom: for a height of 108 it is 72 high and runs
        // from 18 to 90.
        auto bar = ClipArt::roundRect(6, h - 36, 3, f == 1 ? accent : Palette::DISABLED);
        mc->placeChild(at(bar, 14, 18), f, f);
    }
    // The texts start at 30, clear of the bar, and end 10 short of the right edge: for a width of
    // 176 they are 136 wide and run from 30 to 166.
    mc->placeChild(at(ClipArt::text("label", "", 17, Palette::TEXT_MUTED, true, "left", w - 40, 26), 30, 14),
                   1, 2);
    mc->placeChild(at(ClipArt::text("value", "", 34, Palette::TEXT, true, "left", w - 40, 46), 30, 44), 1, 2);
    mc->setMouseChildren(false);
    mc->gotoAndStop(1);
    return mc;
}

/// A slot: a round icon over its label, with a hit box over both.
MovieClipPtr friendsSlot(const std::string& name, double w, double h) {
    // The icon holder is left empty here. The icons are 60 wide, so w / 2 - 30 centres one: in a
    // slot 200 wide it starts at 70. It ends at 68 vertically, 8 above the label, and the label's
    // 48 bring the slot to 124, the height the player card passes in.
    auto mc = friendsClip(name);
    auto icon = holder("icon");
    mc->addChild(at(icon, w / 2 - 30, 8));
    auto label = ClipArt::text("label", "", 17, Palette::TEXT, true, "center", w, 48, true);
    mc->addChild(at(label, 0, 76));
    auto hb = ClipArt::hitbox(w, h);
    // The hit box covers the gaps between icon and label too, and with mouse children off the slot
    // itself is the target of a click, not one of its parts.
    mc->addChild(hb);
    mc->setHitArea(hb);
    mc->setButtonMode(true);
    mc->setMouseChildren(false);
    return mc;
}

/// A pill button with a `label` text and a `hitbox`.
MovieClipPtr labelledButton(const std::string& name, double w, double h, uint32_t color) {
    // The label is 30 high and centred by its height: in a button 56 high it sits at 13. It is
    // found by the name "label", which the player card uses to move it aside for an icon.
    auto mc = ClipArt::button(name, w, h, color);
    auto label = ClipArt::text("label", "", 19, Palette::TEXT_ON_COLOR, true, "center", w - 20, 30);
    mc->addChild(at(label, 10, (h - 30) / 2));
    auto hb = ClipArt::hitbox(w, h);
    mc->addChild(hb);
    mc->setHitArea(hb);
    return mc;
}

std::shared_ptr<Shape> separator(const std::string& name, double length, bool vertical) {
    // The line is 2 thick and grows right or down from its origin, so the length counts along the
    // chosen direction only.
    auto s = std::make_shared<Shape>();
    s->setName(name);
    s->graphics().beginFill(ROW_LINE);
    if (vertical)
        s->graphics().drawRect(0, 0, 2, length);
    else
        s->graphics().drawRect(0, 0, length, 2);
    s->graphics().endFill();
    return s;
}

/// The VIP mark: a gold rounded tag with a crown.
std::shared_ptr<Sprite> vipMark() {
    // The tag is 78 wide; the player card subtracts half of that, 39, to centre it under the
    // picture, so a new width must be changed there as well.
    auto s = holder("vip");
    auto& g = s->graphics();
    g.beginFill(ClipArt::GOLD);
    g.drawRoundRect(0, 0, 78, 30, 30);
    g.endFill();
    auto t = ClipArt::text("txt", "VIP", 18, 0x5B3A00, true, "center", 78, 28);
    t->setY(2);
    s->addChild(t);
    return s;
}

std::shared_ptr<Shape> ring(const std::string& name, double size, uint32_t color) {
    auto s = std::make_shared<Shape>();
    s->setName(name);
    // The stroke is 6 wide and centred on a radius 3 larger than the picture's, so its inner edge
    // just meets the picture. For a size of 170 the path has radius 88 and the stroke covers 85 to
    // 91. Placed at the picture's own position, the ring surrounds it and reaches 6 beyond its
    // square on each side.
    s->graphics().lineStyle(6, color, 1);
    s->graphics().drawCircle(size / 2, size / 2, size / 2 + 3);
    return s;
}

MovieClipPtr iconButton(const std::string& name, FriendsClips::Icon icon, uint32_t color) {
    // The icon is drawn in a child named "icon", so it can be redrawn later with drawIcon without
    // touching the button around it.
    auto mc = friendsClip(name);
    auto ic = holder("icon");
    FriendsClips::drawIcon(*ic, icon, color);
    mc->addChild(ic);
    mc->setButtonMode(true);
    mc->setMouseChildren(false);
    return mc;
}

/// A two-frame presence dot: green online, grey offline.
MovieClipPtr presence(const std::string& name, double r) {
    // The origin is the top left of the dot, not its centre. The white outline sets it apart from
    // the picture it overlaps. It starts on frame 1, the online look, so a caller must pick the
    // frame for a user who is offline.
    auto mc = friendsClip(name, 2);
    for (int f = 1; f <= 2; ++f) {
        auto s = std::make_shared<Shape>();
        s->graphics().lineStyle(3, 0xFFFFFF, 1);
        s->graphics().beginFill(f == 1 ? Palette::SUCCESS : Palette::DISABLED);
        s->graphics().drawCircle(r, r, r);
        s->graphics().endFill();
        mc->placeChild(s, f, f);
    }
    mc->gotoAndStop(1);
    return mc;
}

}  // namespace

// ---------------------------------------------------------------- icons

void FriendsClips::drawIcon(Sprite& h, Icon icon, uint32_t color) {
    while (h.numChildren() > 0) h.removeChildAt(0);
    // Children and earlier drawing both go first, so the same holder can be drawn again with
    // another icon, for example when a slot changes from adding to removing a friend. Anything
    // else kept in the holder is lost too.
    h.graphics().clear();
    auto& g = h.graphics();
    // The glyphs below are laid out in a 60 by 60 square around the centre (30, 30), the area of
    // this disc. Callers that centre or scale icons count on that size.
    g.beginFill(ICON_BG);
    g.drawCircle(30, 30, 30);
    g.endFill();
    // One head and shoulders centred on cx: the head spans 14 to 30 vertically, the body 33 to 49
    // and 13 to either side of cx.
    auto person = [&](double cx) {
        g.beginFill(color);
        g.drawCircle(cx, 22, 8);
        g.drawRoundRect(cx - 13, 33, 26, 16, 14);
        g.endFill();
    };
    switch (icon) {
        case Icon::AddFriend:
        case Icon::RemoveFriend:
            // Shifted left of the centre to leave room for the sign: the body ends at 39, where
            // the horizontal stroke begins. That stroke alone is the minus; adding a friend gets
            // the vertical one across its middle at 44, which makes a plus.
            person(26);
            g.lineStyle(4, color, 1, false, "normal", "round");
            g.moveTo(39, 30);
            g.lineTo(49, 30);
            if (icon == Icon::AddFriend) {
                g.moveTo(44, 25);
                g.lineTo(44, 35);
            }
            g.lineStyle();
            break;
        case Icon::Friends:
            // The two figures overlap in the middle: their bodies span 9 to 35 and 25 to 51.
            person(22);
            person(38);
            break;
        case Icon::Message:
            g.beginFill(color);
            g.drawRoundRect(15, 17, 30, 21, 12);
            g.moveTo(22, 36);
            g.lineTo(19, 45);
            g.lineTo(30, 37);
            g.endFill();
            break;
        case Icon::Block:
        case Icon::Unblock:
            g.lineStyle(4, color, 1);
            // Unblock shows the bare ring; Block adds a slash whose ends lie about 14.1 from the
            // centre, so they meet the ring of radius 14.
            g.drawCircle(30, 30, 14);
            if (icon == Icon::Block) {
                g.moveTo(20, 40);
                g.lineTo(40, 20);
            }
            g.lineStyle();
            break;
        case Icon::Photo:
            g.beginFill(color);
            g.drawRoundRect(15, 22, 30, 21, 8);
            g.drawRect(24, 18, 12, 6);
            g.endFill();
            g.beginFill(ICON_BG);
            g.drawCircle(30, 32, 6);
            g.endFill();
            break;
        case Icon::Coins:
            // Coins keep their own gold colours and ignore the colour passed in.
            g.beginFill(ClipArt::GOLD);
            g.drawCircle(30, 30, 14);
            g.endFill();
            g.lineStyle(3, 0xC99A1E, 1);
            g.drawCircle(30, 30, 9);
            g.lineStyle();
            break;
        case Icon::Trophy:
            g.beginFill(color);
            g.drawRoundRect(20, 16, 20, 18, 10);
            // The stem starts at 33, one unit inside the cup that ends at 34, so no gap shows
            // between them; it ends at 40, where the base begins.
            g.drawRect(28, 33, 4, 7);
            g.drawRoundRect(22, 40, 16, 5, 3);
            g.endFill();
            break;
        case Icon::Bin:
            g.beginFill(color);
            g.drawRoundRect(20, 24, 20, 20, 5);
            g.drawRect(17, 19, 26, 3);
            g.drawRect(26, 15, 8, 4);
            g.endFill();
            break;
        case Icon::Flag:
            g.lineStyle(3, color, 1, false, "normal", "round");
            g.moveTo(21, 44);
            g.lineTo(21, 16);
            // The stroke is switched off before the cloth is filled, otherwise the triangle would
            // be outlined as thickly as the pole.
            g.lineStyle();
            g.beginFill(color);
            g.moveTo(22, 16);
            g.lineTo(41, 22);
            g.lineTo(22, 29);
            g.endFill();
            break;
    }
}

// ---------------------------------------------------------------- the player card

double FriendsClips::portraitHeight() {
    // Portrait layouts are at least 1137 high and grow with a taller screen: a maximum of 1000
    // gives 1137, one of 1300 gives 1300. FriendListScreen takes the visible height of its rows
    // from the same value, so the page and the scrolled area end together.
    return std::max(1137, Screen::getMaxH());
}

// Builds the whole card with its texts empty and its slots without icons; the caller finds the
// parts by name and fills them. Parts are added from back to front. Positions are worked out from
// the panel's corner and then from one another, so moving the picture in portrait also moves the
// balance, boxes, buttons and slots below it.
MovieClipPtr FriendsClips::playerCard(bool overTable, bool landscape) {
    auto mc = std::make_shared<SymbolClip>(landscape ? "UserInteractionHoriz" : "UserInteraction");
    const double sw = landscape ? 1137 : 640, sh = landscape ? 640 : portraitHeight();
    // The panel is centred on the screen: in landscape its corner is at (138.5, 85), in portrait
    // at a height of 1137 it is at (20, 143.5).
    const double W = landscape ? 860 : 600, H = landscape ? 470 : 850;
    const double x0 = (sw - W) / 2, y0 = (sh - H) / 2;
    // Over a table the backdrop is nearly clear, so the table stays visible while the backdrop
    // still spans the screen. Its name changes along with it, so code looking it up must know
    // which form was built.
    auto back = ClipArt::backdrop(sw, sh, overTable ? 0.01 : 0.6);
    back->setName(overTable ? "catcher" : "overlay");
    mc->addChild(back);
    mc->addChild(at(ClipArt::panel(W, H), x0, y0));

    const double av = landscape ? 136 : 170;
    const double avX = landscape ? x0 + 44 : x0 + (W - av) / 2, avY = landscape ? y0 + 92 : y0 + 92;
    auto nick = ClipArt::text("nick", "", 30, Palette::TEXT, true, landscape ? "left" : "center",
                              landscape ? W - 130 : W - 120, 42);
    mc->addChild(at(nick, landscape ? x0 + 44 : x0 + 60, y0 + 30));
    mc->addChild(at(friendsAvatar(av), avX, avY));
    auto frame = ring("avatarFrame", av, ClipArt::GOLD);
    mc->addChild(at(frame, avX, avY));
    // Added after the ring so that it covers the ring's lower edge: the tag starts 18 above the
    // picture's bottom and hangs 12 below it.
    mc->addChild(at(vipMark(), avX + av / 2 - 39, avY + av - 18));

    // Balance: a coin and the formatted coins, under the picture.
    const double balY = avY + av + 26;
    // The coin and the amount share balX, so the pair moves together. The amount reads "..." until
    // a balance is set.
    auto coin = ClipArt::coin(13);
    const double balX = landscape ? avX + 8 : x0 + W / 2 - 80;
    mc->addChild(at(coin, balX + 13, balY + 16));
    mc->addChild(
        at(ClipArt::text("balance", "...", 24, Palette::TEXT, true, "left", 150, 34), balX + 34, balY));

    // Stats: level, trophies, achievements.
    const double boxW = landscape ? 196 : 176, boxH = 108;
    // In landscape the boxes stand to the right of the picture, level with its top; in portrait
    // they go below the balance. Three boxes of 196 with gaps of 10 make 608, which takes them
    // from 234 to 842 in a panel 860 wide; in portrait three of 176 with gaps of 11 make 550.
    const double boxX = landscape ? x0 + 234 : x0 + 18, boxY = landscape ? y0 + 92 : balY + 56;
    const double gap = landscape ? 10 : 11;
    auto level = statBox("levelBox", boxW, boxH, Palette::PRIMARY);
    auto emblem = holder("emblem");
    // Placed on both frames like the texts, so the emblem stays when the box changes its look.
    // Only the level box has one.
    level->placeChild(at(emblem, boxW - 74, 26), 1, 2);
    mc->addChild(at(level, boxX, boxY));
    mc->addChild(at(statBox("trophyBox", boxW, boxH, ClipArt::GOLD), boxX + boxW + gap, boxY));
    mc->addChild(at(statBox("achievementsBox", boxW, boxH, Palette::ACCENT), boxX + 2 * (boxW + gap), boxY));

    // Profile and performance.
    const double btnY = boxY + boxH + 22;
    // In landscape the two buttons and the 14 between them make 608, the exact width of the row of
    // boxes above. In portrait the second button is set from the panel's right edge instead, 18
    // in, like the first from the left.
    const double btnW = landscape ? 297 : 270;
    auto profile = labelledButton("profileButton", btnW, 56, Palette::PRIMARY);
    // The label stands clear of the icon at the button's left.
    if (auto l = profile->getChildByName("label")) {
        l->setX(56);
        // The width shrinks along with the move, so the label still ends 10 short of the button's
        // right edge: 56 + 231 = 287 of 297.
        l->setWidth(btnW - 66);
    }
    mc->addChild(at(profile, boxX, btnY));
    auto profileIcon = holder("profileIcon");
    drawIcon(*profileIcon, Icon::Friends, Palette::PRIMARY);
    // The 60 wide icon becomes 42, which the offset of 7 centres in the button's height of 56; it
    // ends at 50, 6 before the label. It is a child of the card, not of the button, so moving or
    // hiding the button does not take it along.
    profileIcon->setScaleX(0.7);
    profileIcon->setScaleY(0.7);
    mc->addChild(at(profileIcon, boxX + 8, btnY + 7));
    auto perf = labelledButton("performanceButton", btnW, 56, ClipArt::HEADER);
    mc->addChild(at(perf, landscape ? boxX + btnW + 14 : x0 + W - 18 - btnW, btnY));

    // The four slots along the bottom (a row in landscape, two rows in portrait).
    const double slotsY = landscape ? y0 + H - 150 : btnY + 96;
    // Landscape slots are (860 - 60) / 4 = 200 wide, portrait ones (600 - 40) / 2 = 280. In
    // portrait the two rows start 570 below the panel's top and end at 834, inside its height of
    // 850.
    const double slotW = landscape ? (W - 60) / 4 : (W - 40) / 2, slotH = 124;
    mc->addChild(at(separator("line", W - 60, false), x0 + 30, slotsY - 14));
    const char* names[] = {"friendSlot", "messageSlot", "blockSlot", "photoSlot"};
    for (int i = 0; i < 4; ++i) {
        // In portrait the index gives the column as i % 2 and the row as i / 2, so slot 2 starts
        // the second row, 140 below the first.
        const double sx = landscape ? x0 + 30 + i * slotW : x0 + 20 + (i % 2) * slotW;
        const double sy = landscape ? slotsY : slotsY + (i / 2) * (slotH + 16);
        mc->addChild(at(friendsSlot(names[i], slotW, slotH), sx, sy));
        // Landscape draws an upright line at the left edge of slots 1 to 3. Portrait draws one
        // between the columns in each row, for slots 1 and 3, and slot 2 adds a level line in the
        // middle of the 16 between the rows. The names "sep1" to "sep3" therefore exist in both
        // layouts, but "sep2" has a different direction.
        if (i > 0 && (landscape || i % 2 == 1)) {
            const double lx = landscape ? sx : x0 + 20 + slotW;
            mc->addChild(at(separator("sep" + std::to_string(i), slotH - 24, true), lx, sy + 12));
        } else if (i == 2) {
            mc->addChild(at(separator("sep2", W - 80, false), x0 + 40, sy - 8));
        }
    }
    auto close = ClipArt::closeCross("close", 24);
    mc->addChild(at(close, x0 + W - 40, y0 + 40));
    mc->gotoAndStop(1);
    return mc;
}

// ---------------------------------------------------------------- the one-to-one view

MovieClipPtr FriendsClips::messageView(bool landscape) {
    auto mc = std::make_shared<SymbolClip>(landscape ? "MessageScreenHoriz" : "MessageScreenMc");
    // Landscape: the pane right of the friend list; portrait: the whole screen.
    const double x0 = landscape ? listWidth(true) : 0;
    // In landscape the clip itself stays at the screen's origin and each part is shifted by x0,
    // which leaves the list's side uncovered so both can show together.
    const double W = landscape ? 1137 - x0 : 640, H = landscape ? 640 : portraitHeight();
    auto bg = holder("bg");
    bg->graphics().beginFill(0xEEF2F7);
    bg->graphics().drawRect(0, 0, W, H);
    bg->graphics().endFill();
    mc->addChild(at(bg, x0, 0));
    // The bubbles scroll from the view's top, under the contact bar.
    auto area = holder("chatArea");
    // Added before the contact bar and the message bar, so bubbles that scroll past either end are
    // hidden behind them.
    mc->addChild(at(area, x0, 0));

    auto bar = holder("contactBar");
    const double barH = landscape ? 78 : 150;
    bar->graphics().beginFill(landscape ? 0xFFFFFF : ClipArt::HEADER);
    bar->graphics().drawRect(0, 0, W, barH);
    bar->graphics().endFill();
    if (landscape) {
        bar->graphics().beginFill(ROW_LINE);
        bar->graphics().drawRect(0, barH - 2, W, 2);
        bar->graphics().endFill();
    }
    const uint32_t onBar = landscape ? Palette::TEXT : 0xFFFFFF;
    // The picture, presence dot and alias exist only in portrait, so a lookup of these names in
    // the landscape clip finds nothing in the bar.
    if (!landscape) {
        bar->addChild(at(friendsAvatar(84), 24, 52));
        // The dot is 22 wide and ends at (108, 136), the lower right corner of the 84 wide
        // picture's square.
        bar->addChild(at(presence("presence", 11), 86, 114));
        bar->addChild(at(ClipArt::text("nick", "", 30, onBar, true, "left", 300, 42), 124, 72));
    }
    const double btnY = landscape ? 10 : 60;
    double bx = W - 20;
    // Lays buttons from right to left: it moves bx by the button's width, places it, then leaves a
    // gap of 10. With W = 640 the report button lands at 560, the clear button at 490 and the
    // unblock button at 330. The order of the calls is thus the order on screen, and the width
    // passed must match the button's.
    auto place = [&](const MovieClipPtr& b, double w) {
        bx -= w;
        bar->addChild(at(b, bx, btnY));
        bx -= 10;
    };
    place(iconButton("reportButton", Icon::Flag, Palette::DANGER), 60);
    place(iconButton("clearButton", Icon::Bin, Palette::TEXT_MUTED), 60);
    auto labelled = [&](const std::string& name, uint32_t color) {
        auto b = ClipArt::button(name, 150, 52, color);
        b->addChild(
            at(ClipArt::text("label", "", 18, Palette::TEXT_ON_COLOR, true, "center", 140, 28), 5, 12));
        return b;
    };
    auto unblock = labelled("unblockButton", Palette::SUCCESS);
    auto block = labelled("blockButton", Palette::DANGER);
    place(unblock, 150);
    // The 160 takes back one width of 150 and one gap of 10, so block lands exactly on unblock; it
    // must change whenever either number does. Both are left visible here, so the caller has to
    // hide one.
    bx += 160;  // block and unblock share a place: one shows at a time
    place(block, 150);
    place(labelled("addButton", Palette::PRIMARY), 150);
    mc->addChild(at(bar, x0, 0));

    // The message bar at the bottom.
    const double inH = landscape ? 84 : 110;
    // The bar is drawn from its own origin and then set at H - inH, so it stays at the bottom
    // whatever the portrait height.
    auto bottom = holder("textArea");
    bottom->graphics().beginFill(0xFFFFFF);
    bottom->graphics().drawRect(0, 0, W, inH);
    bottom->graphics().endFill();
    bottom->graphics().beginFill(ROW_LINE);
    bottom->graphics().drawRect(0, 0, W, 2);
    bottom->graphics().endFill();
    mc->addChild(at(bottom, x0, H - inH));
    auto input = ClipArt::input("input", W - 130, landscape ? 56 : 70, landscape ? 22 : 26);
    input->setMaxChars(250);
    // Centred by the field's real height. It ends 110 before the right edge, which leaves 20
    // between it and the send button at W - 90.
    mc->addChild(at(input, x0 + 20, H - inH + (inH - input->height()) / 2));
    auto send = friendsClip("sendButton");
    auto& g = send->graphics();
    g.beginFill(Palette::PRIMARY);
    g.drawCircle(36, 36, 34);
    g.endFill();
    g.beginFill(0xFFFFFF);
    // The fourth point, at 26, lies inside the left edge at 21 and gives the arrow its notch.
    g.moveTo(21, 22);
    g.lineTo(54, 36);
    g.lineTo(21, 50);
    g.lineTo(26, 36);
    g.endFill();
    send->setButtonMode(true);
    send->setMouseChildren(false);
    // The button counts as 72 high when centred: it sits 6 below the bar's top in landscape and 19
    // in portrait.
    mc->addChild(at(send, x0 + W - 90, H - inH + (inH - 72) / 2));
    return mc;
}

// ---------------------------------------------------------------- the friend list

MovieClipPtr FriendsClips::friendListBackground(bool landscape) {
    // Unlike the card and the message view, one clip holds both orientations: frame 1 is portrait,
    // frame 2 landscape. It can change over by switching frames, and parts placed on both keep
    // their text. The symbol name is the same for either.
    auto mc = std::make_shared<SymbolClip>("FriendListScreenHoriz");
    mc->setTotalFrames(2);
    for (int f = 1; f <= 2; ++f) {
        const bool land = f == 2;
        const double W = land ? listWidth(true) : 640, H = land ? 640 : portraitHeight();
        auto page = std::make_shared<Shape>();
        page->graphics().beginFill(0xFFFFFF);
        page->graphics().drawRect(0, 0, W, H);
        page->graphics().endFill();
        page->graphics().beginFill(ClipArt::HEADER);
        // The header heights, 129 and 90, are the values FriendListScreen::rowsTop returns. They
        // must change together, or the rows would start under the header or leave a gap below it.
        page->graphics().drawRect(0, 0, W, land ? 129 : 90);
        page->graphics().endFill();
        if (land) {
            page->graphics().beginFill(ROW_LINE);
            page->graphics().drawRect(W - 2, 0, 2, H);
            page->graphics().endFill();
        }
        mc->placeChild(page, f, f);
    }
    auto bg = holder("bg");
    mc->placeChild(bg, 1, 2);
    auto title = ClipArt::text("title", "", 28, 0xFFFFFF, true, "left", 400, 40);
    mc->placeChild(at(title, 32, 22), 1, 2);
    // The search box exists on frame 2 only. Its pill runs from 72 to 120, between the title and
    // the header's end at 129, and the field is inset 20 at each side and 4 at the top and bottom.
    auto search = friendsClip("search");
    search->addChild(ClipArt::roundRect(listWidth(true) - 40, 48, 24, 0xFFFFFF, 1, 0, 0));
    auto field = ClipArt::input("nick", listWidth(true) - 80, 40, 20);
    // The pill is the box: the field draws no square of its own inside it.
    field->setBorder(false);
    field->setBackground(false);
    search->addChild(at(field, 20, 4));
    mc->placeChild(at(search, 20, 72), 2, 2);
    auto none = ClipArt::text("noFriends", "", 24, Palette::TEXT_MUTED, false, "center", 420, 110, true);
    // The same text object is placed twice, so its wording is set once for both layouts. Each call
    // moves it first, so the two positions rely on placeChild keeping the place the object has at
    // that moment; the invite button below is handled the same way.
    mc->placeChild(at(none, 110, 330), 1, 1);
    mc->placeChild(at(none, 25, 260), 2, 2);
    // Landscape: until a friend is chosen the conversation's side says what to do.
    auto pick = friendsClip("pickFriend");
    // The hint is drawn in the coordinates of the area beside the list, with its middle at paneW /
    // 2, and only the finished clip is shifted by the list's width.
    const double paneW = 1137 - listWidth(true);
    auto bubble = std::make_shared<Shape>();
    bubble->graphics().beginFill(0x2A3B55);
    bubble->graphics().drawRoundRect(paneW / 2 - 60, 0, 120, 84, 36);
    bubble->graphics().moveTo(paneW / 2 - 30, 80);
    bubble->graphics().lineTo(paneW / 2 - 44, 108);
    bubble->graphics().lineTo(paneW / 2 - 8, 82);
    bubble->graphics().endFill();
    for (int i = -1; i <= 1; ++i) {
        bubble->graphics().beginFill(0x8FA3C4);
        bubble->graphics().drawCircle(paneW / 2 + i * 28, 42, 8);
        bubble->graphics().endFill();
    }
    pick->addChild(bubble);
    pick->addChild(
        at(ClipArt::text("txt", "", 22, 0xC9D3E3, false, "center", paneW - 80, 70, true), 40, 130));
    pick->setMouseChildren(false);
    // The hint is only for reading, so it takes no mouse events from what lies beneath it.
    pick->setMouseEnabled(false);
    mc->placeChild(at(pick, listWidth(true), 230), 2, 2);
    auto invite = ClipArt::button("invite", 300, 64, Palette::PRIMARY);
    auto inviteText = ClipArt::text("txt", "", 22, 0xFFFFFF, true, "center", 280, 32);
    // Keeps the text from becoming the click's target, so the press reaches the button.
    inviteText->setMouseEnabled(false);
    invite->addChild(at(inviteText, 10, 15));
    mc->placeChild(at(invite, 170, 470), 1, 1);
    mc->placeChild(at(invite, 85, 400), 2, 2);
    // Chosen last, once both frames have their parts.
    mc->gotoAndStop(landscape ? 2 : 1);
    return mc;
}

// One row, with its texts empty. Size and fonts are fixed when it is built, so a change of
// orientation needs new rows, not a change of frame.
MovieClipPtr FriendsClips::friendListEntry(bool landscape) {
    auto mc = std::make_shared<SymbolClip>("FriendListEntry");
    const double W = listWidth(landscape), H = rowHeight(landscape);
    // The highlight of the chosen row. It lies below the other parts and starts hidden; selecting
    // a row means showing the child named "bg".
    auto sel = ClipArt::roundRect(W, H, 0, 0xDCEBFF);
    sel->setName("bg");
    sel->setVisible(false);
    mc->addChild(sel);
    mc->addChild(at(separator("line", W - 40, false), 20, H - 2));
    const double av = landscape ? 68 : 84;
    mc->addChild(at(friendsAvatar(av), 18, (H - av) / 2));
    // Puts the 20 wide dot in the picture's lower right corner: with a picture of 84 it runs from
    // 82 to 102, where the picture ends.
    mc->addChild(at(presence("status", 10), 18 + av - 20, (H - av) / 2 + av - 20));
    // The texts start 16 after the picture and stop 100 before the right edge, where the time
    // begins, so a long alias or message does not run into it. In portrait tx is 18 + 84 + 16 =
    // 118.
    const double tx = 18 + av + 16, tw = W - tx - 100;
    mc->addChild(at(ClipArt::text("userName", "", landscape ? 22 : 26, Palette::TEXT, true, "left", tw, 34),
                    tx, landscape ? 10 : 14));
    mc->addChild(
        at(ClipArt::text("lastMsg", "", landscape ? 17 : 20, Palette::TEXT_MUTED, false, "left", tw, 28), tx,
           landscape ? 42 : 52));
    mc->addChild(
        at(ClipArt::text("location", "", landscape ? 14 : 16, Palette::PRIMARY, false, "left", tw, 24), tx,
           landscape ? 66 : 82));
    mc->addChild(at(ClipArt::text("time", "", 16, Palette::TEXT_MUTED, false, "right", 84, 24), W - 100, 16));
    // Spans the whole row, so a tap between the texts counts as well.
    auto hb = ClipArt::hitbox(W, H);
    mc->addChild(hb);
    mc->setHitArea(hb);
    mc->setButtonMode(true);
    // In landscape the picture answers taps of its own (the player card).
    mc->setMouseChildren(landscape);
    return mc;
}

// Registers builders, not finished clips: each runs anew for every clip asked of it. The list and
// its rows are registered in their portrait form; for landscape the background can be moved to
// frame 2, but a row has to be built with friendListEntry(true). This must run before these
// symbols are requested by name.
void FriendsClips::registerAll() {
    ClipLibrary::registerSymbol("FriendListScreenHoriz", [] { return friendListBackground(false); });
    ClipLibrary::registerSymbol("FriendListEntry", [] { return friendListEntry(false); });
    // The lambda copies the pointer, which stays valid after the loop because it refers to a
    // string literal. Capturing the loop variable by reference would leave it dangling.
    for (const char* name : {"CallFriendsButton", "InviteMultipleFriends"})
        ClipLibrary::registerSymbol(name, [name] {
            auto b = ClipArt::button(name, 300, 64, Palette::PRIMARY);
            auto txt = ClipArt::text("txt", "", 22, 0xFFFFFF, true, "center", 280, 32);
            txt->setMouseEnabled(false);
            b->addChild(at(txt, 10, 15));
            return b;
        });
}

}  // namespace zt
