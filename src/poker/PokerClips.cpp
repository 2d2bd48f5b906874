/*
 * Builds the poker table's display tree in code, from frame-labelled clips, and registers it so
 * that the clip library can create it by symbol name. The screen builder first has the shared
 * table parts filled in, restyles the ones it finds by name, then adds the board, the seats, the
 * bar and the dialogs on top. Draw order comes from the order of those insertions, so moving a
 * call changes what covers what. The parts are tied together by names, a prefix followed by the
 * seat's key, and the positions come from one table per orientation. Orientation is fixed when a
 * screen is built: its sizes and places are worked out once, not per frame.
 */
#include "poker/PokerClips.h"

#include <cmath>
#include <map>

#include "graphics/screen/Screen.h"
#include "graphics/table/TableClipAssembly.h"
#include "graphics/table/TableClipParts.h"
#include "graphics/table/TableClips.h"
#include "graphics/table/TableText.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/SymbolClip.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "poker/PokerBarClips.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace pf;

namespace {

constexpr uint32_t kPokerInk = 0x1D2433;
constexpr uint32_t kPokerGold = 0xFCF064;

/// Where a seat's parts stand, around its avatar.
struct PokerSeatPlaces {
    // The avatar's centre, in the screen's coordinates like the other points here except `pill`,
    // which is an offset from this one. Moving a seat therefore means changing its points
    // together, while the pill follows by itself.
    Point avatar;
    /// The centres of the two hold'em cards and of the five draw cards.
    Point cards;
    Point drawCards;
    /// The seat's bet chip (its text starts just right of it).
    Point bet;
    Point dealer;
    /// The action label's centre, from the avatar's.
    Point pill;
};

/// The sizes of a seat's parts in one orientation.
struct PokerSeatSizes {
    // `boxY` runs from the avatar's centre down to the box's top edge. `font` is for the name and
    // the stack; the pill's texts are one size smaller.
    double avatarScale, boxW, boxH, boxY, font, pillW, pillH;
};

PokerSeatSizes seatSizes(bool landscape) {
    if (landscape) return {1, 150, 46, 50, 15, 132, 30};
    return {0.75, 120, 40, 38, 13, 116, 26};
}

// The returned reference points at a map built on the first call and kept until the program ends,
// so callers may hold it. Both maps need an entry for each seat in `PokerClips::seats()`, because
// `addSeat` looks seats up with `at()`, which throws on a missing key.
const std::map<std::string, PokerSeatPlaces>& pokerPlaces(bool landscape) {
    // The six points of a row go by position, in the order of the struct's fields: avatar, cards,
    // drawCards, bet, dealer, pill. A new field has to go into each row at the same position.
    static const std::map<std::string, PokerSeatPlaces> land = {
        {"A", {{470, 450}, {590, 444}, {658, 444}, {470, 364}, {400, 420}, {0, -80}}},
        {"B", {{190, 432}, {290, 396}, {316, 396}, {350, 338}, {252, 468}, {0, -80}}},
        {"C", {{92, 240}, {190, 252}, {218, 252}, {300, 262}, {152, 196}, {0, -72}}},
        // D's label stands under the closed scoreboard's tab, in the top left corner.
        {"D", {{232, 92}, {330, 124}, {358, 124}, {362, 196}, {292, 56}, {-142, 42}}},
        {"E", {{568, 66}, {662, 74}, {694, 74}, {568, 190}, {660, 130}, {-130, 0}}},
        {"F", {{905, 92}, {807, 124}, {779, 124}, {775, 196}, {845, 56}, {130, 10}}},
        {"G", {{1045, 240}, {947, 252}, {919, 252}, {837, 262}, {985, 196}, {0, -80}}},
        {"H", {{948, 432}, {848, 396}, {822, 396}, {788, 338}, {886, 468}, {0, -80}}},
    };
    // The side seats' cards stand clear of the avatar's ring, for they grow at an all-in or a draw
    // showdown; B and H keep
    // their bet under the cards, since the pot's piles stand between them.
    static const std::map<std::string, PokerSeatPlaces> port = {
        {"A", {{110, 860}, {250, 860}, {300, 860}, {300, 780}, {40, 840}, {0, -52}}},
        {"B", {{70, 690}, {165, 690}, {186, 690}, {215, 748}, {20, 690}, {0, -52}}},
        {"C", {{70, 470}, {160, 470}, {184, 470}, {200, 545}, {20, 470}, {0, -52}}},
        {"D", {{80, 300}, {170, 300}, {194, 300}, {210, 380}, {20, 300}, {0, -52}}},
        {"E", {{320, 150}, {410, 150}, {436, 150}, {330, 262}, {265, 150}, {0, -52}}},
        {"F", {{560, 300}, {470, 300}, {446, 300}, {420, 380}, {620, 300}, {0, -52}}},
        {"G", {{570, 470}, {480, 470}, {456, 470}, {420, 548}, {620, 470}, {0, -52}}},
        {"H", {{570, 690}, {475, 690}, {454, 690}, {451, 748}, {620, 690}, {0, -52}}},
    };
    return landscape ? land : port;
}

std::shared_ptr<TextField> pokerText(const std::string& name, Point centre, double w, double size,
                                     uint32_t colour = 0xFFFFFF, bool bold = true) {
    // The centre is turned into a left edge and a top edge. For size 16 and width 200 at (210,
    // 24), the text starts at x 110 and y 12.
    return TableClipParts::text(name, "", size, centre.x - w / 2, centre.y - size * 0.75, w, colour, "center",
                                bold);
}

/// A frame-labelled clip stopped on its first frame.
std::shared_ptr<SymbolClip> labelled(const std::string& symbol, const std::vector<std::string>& labels) {
    auto mc = std::make_shared<SymbolClip>(symbol);
    mc->setTotalFrames(static_cast<int>(labels.size()));
    // Frames count from 1, so `labels[0]` names frame 1. Callers place art by frame number, so the
    // order of the labels has to match the order in which they place it.
    for (size_t i = 0; i < labels.size(); ++i) mc->addLabel(labels[i], static_cast<int>(i) + 1);
    mc->gotoAndStop(1);
    return mc;
}

/// A message's text in the base language, as the art carries it.
std::string baseText(const std::string& key) {
    return ResourceBundle::getMessages(true)->getString(key);
}

/// Draws a piece of art on one frame of a clip.
void onFrame(MovieClip& mc, int frame, DisplayObjectPtr art) {
    // First and last frame are the same, so the art shows on that one frame. Parts that must stay
    // through the clip's states are added with `addChild` instead.
    mc.placeChild(std::move(art), frame, frame);
}

/// A seat's box: name and stack over its background, and the action label with its amount.
MovieClipPtr seatBox(const std::string& s, const PokerSeatPlaces& places, bool textsOnRight, bool landscape) {
    const PokerSeatSizes z = seatSizes(landscape);
    const double W = z.boxW, H = z.boxH;
    // The boxes whose texts sit on the right have their origin 30 units into the box, their texts at -25.
    const double inset = textsOnRight ? 30 : 0;
    // Frames 3 and 4 repeat the on and off states of frames 1 and 2 for boxes with their texts on
    // the right; the dimming below goes on the two off frames.
    auto box = labelled("PokerHand", {"on", "off", "right_on", "right_off"});
    box->setName("hand_" + s);
    // The inset moves the box's origin but not its picture, since the background, dim and texts
    // are shifted back by the same amount. Seat A in landscape has its origin at 470 - 75 + 30 =
    // 425 and its background at -30, so the box spans 395 to 545, centred on the avatar's 470.
    box->setX(places.avatar.x - W / 2 + inset);
    box->setY(places.avatar.y + z.boxY);
    auto bg = labelled("PokerHandBackground", {"on", "off", "showdown"});
    bg->setName("background");
    bg->setX(-inset);
    onFrame(*bg, 1, ClipArt::roundRect(W, H, 12, 0x0F1A2A, 0.92, 2, 0xF2C94C));
    onFrame(*bg, 2, ClipArt::roundRect(W, H, 12, 0x0F1A2A, 0.8, 1, 0x55607A));
    onFrame(*bg, 3, ClipArt::roundRect(W, H, 12, 0x3D2E05, 0.95, 3, kPokerGold));
    box->addChild(bg);
    // A player out of the hand is dimmed.
    for (int frame : {2, 4}) {
        auto dim = ClipArt::roundRect(W, H, 12, 0x000000, 0.35);
        dim->setX(-inset);
        onFrame(*box, frame, dim);
    }
    // The name takes the upper half of the box and the stack the lower one. With a height of 46
    // both fields are 23 high, at y 1 and y 22.
    auto nick = ClipArt::text("nick", "", z.font, 0xFFFFFF, true, "center", W - 10, H / 2);
    nick->setX(5 - inset);
    nick->setY(1);
    box->addChild(nick);
    auto value = ClipArt::text("value", "", z.font, kPokerGold, true, "center", W - 10, H / 2);
    value->setX(5 - inset);
    value->setY(H / 2 - 1);
    box->addChild(value);
    auto label = labelled("PokerActionLabel", {"cobriu", "aumentou", "all_in_raise", "all_in_call", "small",
                                               "big", "ante", "trocou", "correu", "mesa"});
    label->setName("label");
    label->setX(W / 2 - inset);
    label->setY(93);
    // The label's origin rests at y 93 in the box; its pill stands where the seat's places put it.
    const double labelX = W / 2 - inset;
    // Both values turn a place on the screen into the label's own coordinates by taking off the
    // box's and the label's positions. For seat A in landscape the label's origin is at (470,
    // 593), so pillX is 0 and pillY is 450 - 80 - 15 - 593 = -238: the pill's top lies at 355 and
    // its centre at 370, which is 80 above the avatar's centre.
    const double pillX = places.avatar.x + places.pill.x - (box->x() + labelX);
    const double pillY = places.avatar.y + places.pill.y - z.pillH / 2 - (box->y() + 93);
    // Ten colours, in the order of the label's ten frames, as are the words below. A new action
    // needs an entry at the same position in the label list and in both arrays, and a higher bound
    // in both loops.
    const uint32_t colours[] = {0x2F80ED, 0xE07B1F, 0xD93B3B, 0xD93B3B, 0x6B7A99,
                                0x6B7A99, 0x6B7A99, 0x8B5CF6, 0x55607A, 0x27AE60};
    for (int frame = 1; frame <= 10; ++frame) {
        auto pill = ClipArt::roundRect(z.pillW, z.pillH, z.pillH / 2, colours[frame - 1], 0.95, 2, 0xFFFFFF);
        pill->setX(pillX - z.pillW / 2);
        pill->setY(pillY);
        onFrame(*label, frame, pill);
    }
    // Each frame carries its word in the base language, translated when the label shows; the blinds and
    // the ante read the same in every language, and the change frame's text is written by the table.
    const std::string words[] = {baseText("call"), baseText("raise"), baseText("allIn"), baseText("allIn"),
                                 "SB", "BB", "Ante", "", baseText("run"), baseText("check")};
    for (int frame = 1; frame <= 10; ++frame) {
        // The word takes 56 per cent of the pill from its left end, and the amount 42 per cent
        // from there on. In a pill 132 wide centred on 0, the word starts at -64 and the amount at
        // about 7.9.
        auto texto = ClipArt::text("texto", words[frame - 1], z.font - 1, 0xFFFFFF, true, "center",
                                   z.pillW * 0.56, z.pillH - 6);
        texto->setX(pillX - z.pillW / 2 + 2);
        texto->setY(pillY + 3);
        onFrame(*label, frame, texto);
    }
    auto amount =
        ClipArt::text("betValue", "", z.font - 1, kPokerGold, true, "center", z.pillW * 0.42, z.pillH - 6);
    amount->setX(pillX + z.pillW * 0.06);
    amount->setY(pillY + 3);
    // The amount is tied to no frame, so one field serves the ten actions and its text outlives a
    // change of frame.
    label->addChild(amount);
    label->setMouseEnabled(false);
    label->setMouseChildren(false);
    label->setVisible(false);
    box->addChild(label);
    // With its children shut off, a press anywhere on the box reports the box itself as the target
    // and not one of its texts.
    box->setMouseChildren(false);
    return box;
}

// Serves both the seats' buttons and the three that `addBoard` places at the deck. It comes back
// on frame 1, the "D" face, so a blind's button has to be sent to `small` or `big` by whoever
// shows it. The faces follow the order of the labels.
MovieClipPtr dealerButton(const std::string& name) {
    auto b = labelled("PokerDealerButton", {"dealer", "small", "big"});
    b->setName(name);
    const struct {
        uint32_t fill;
        const char* text;
    } looks[] = {{0xFFFFFF, "D"}, {0x2F80ED, "SB"}, {0xF2C94C, "BB"}};
    for (int frame = 1; frame <= 3; ++frame) {
        auto face = std::make_shared<Sprite>();
        face->graphics().lineStyle(2, 0x1D2433);
        face->graphics().beginFill(looks[frame - 1].fill);
        face->graphics().drawCircle(0, 0, 14);
        face->graphics().endFill();
        auto t = ClipArt::text("t", looks[frame - 1].text, 11, frame == 2 ? 0xFFFFFF : kPokerInk, true,
                               "center", 28, 18);
        t->setX(-14);
        t->setY(-8);
        face->addChild(t);
        onFrame(*b, frame, face);
    }
    b->setMouseEnabled(false);
    b->setMouseChildren(false);
    return b;
}

/// A one-shot effect: frame 1 empty, then the badge pops up, stays a while and fades, and the clip
/// ends back on its empty first frame, hidden.
MovieClipPtr effect(const std::string& name, const std::string& text, uint32_t colour, Point p) {
    // The timeline: frame 1 is empty, frames 2 to 6 grow the badge, 7 to 49 hold it, 50 to 59 fade
    // it and frame 60 is empty again.
    constexpr int kFrames = 60, kPopFrames = 5, kFadeFrames = 10;
    auto mc = std::make_shared<SymbolClip>("PokerEffect");
    mc->setName(name);
    mc->setTotalFrames(kFrames);
    auto badge = ClipArt::roundRect(110, 34, 17, colour, 0.95, 2, 0xFFFFFF);
    // Badge and text are shifted by half their width, and the badge by half its height too, so
    // that scaling the holder makes them grow from the middle and not from a corner.
    badge->setX(-55);
    badge->setY(-17);
    auto holder = std::make_shared<Sprite>();
    holder->addChild(badge);
    auto t = ClipArt::text("t", text, 16, 0xFFFFFF, true, "center", 110, 24);
    t->setX(-55);
    t->setY(-11);
    holder->addChild(t);
    mc->placeChild(holder, 2, kFrames - 1);
    for (int f = 0; f < kPopFrames; ++f) {
        // The scale goes 0.6, 0.7, 0.8, 0.9, 1.0 over the five pop frames. It reaches full size on
        // the last of them, so nothing jumps when the hold begins.
        const double scale = 0.5 + 0.5 * (f + 1) / kPopFrames;
        mc->setKeyframe(holder.get(), 2 + f, {.scaleX = scale, .scaleY = scale, .alpha = 1});
    }
    for (int f = 0; f < kFadeFrames; ++f)
        mc->setKeyframe(holder.get(), kFrames - kFadeFrames + f,
                        {.alpha = 1 - (f + 1.0) / (kFadeFrames + 1)});
    // The clip owns this script, so capturing a shared pointer to itself would form a cycle and
    // the clip would never be freed. Going back to frame 1 leaves it ready to be played again;
    // whoever plays it has to make it visible first.
    mc->addFrameScript(kFrames, [weak = std::weak_ptr<MovieClip>(mc)] {
        if (auto m = weak.lock()) {
            m->gotoAndStop(1);
            m->setVisible(false);
        }
    });
    mc->gotoAndStop(1);
    TableClipParts::placeStill(*mc, p);
    return mc;
}

/// The stars of a won pot: `anim` plays once from frame 2.
MovieClipPtr potStars(const std::string& name, Point p) {
    // The holder carries the name and the place while `anim` inside has the timeline. The script
    // on frame 10 rewinds `anim` alone, so the holder's visibility is left as it was.
    auto holder = std::make_shared<MovieClip>();
    holder->setName(name);
    auto anim = std::make_shared<SymbolClip>("PokerStars");
    anim->setName("anim");
    anim->setTotalFrames(10);
    auto stars = std::make_shared<Shape>();
    auto& g = stars->graphics();
    for (int i = 0; i < 6; ++i) {
        // Six dots at steps of 60 degrees on a circle of radius 34: the first at (34, 0), the
        // second at about (17, 29.4).
        const double a = i * 3.14159265 / 3;
        g.beginFill(kPokerGold);
        g.drawCircle(std::cos(a) * 34, std::sin(a) * 34, 5);
        g.endFill();
    }
    // The stars are absent from frame 1, which is where the clip rests before and after a run, so
    // at rest it draws nothing.
    anim->placeChild(stars, 2, 10);
    anim->addFrameScript(10, [weak = std::weak_ptr<MovieClip>(anim)] {
        if (auto m = weak.lock()) m->gotoAndStop(1);
    });
    anim->gotoAndStop(1);
    holder->addChild(anim);
    TableClipParts::placeStill(*holder, p);
    return holder;
}

/// A seat's turn timer: a bar of width 100 that the table shrinks.
MovieClipPtr turnTimer(const std::string& name, Point p) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    // The track is 2 units larger than the 100 by 6 bar on each side, so it frames the bar and
    // stays visible as the background while the bar shrinks.
    auto track = ClipArt::roundRect(104, 10, 5, 0x000000, 0.6);
    track->setX(-2);
    track->setY(-2);
    mc->addChild(track);
    auto bar = std::make_shared<Shape>();
    bar->setName("bar");
    bar->graphics().beginFill(0x27AE60);
    // The bar is drawn from x 0, so reducing its width or scale keeps the left end in place and
    // empties it from the right.
    bar->graphics().drawRect(0, 0, 100, 6);
    bar->graphics().endFill();
    mc->addChild(bar);
    // The point given is the middle of the bar's top edge, hence the shift by half of its 100
    // units.
    mc->setX(p.x - 50);
    mc->setY(p.y);
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

/// Turn highlight behind the avatar: frame 1 the turn, frame 2 the winner.
MovieClipPtr avatarBack(const std::string& name, Point p) {
    auto mc = labelled("PokerAvatarBack", {"turn", "winner"});
    mc->setName(name);
    for (int frame = 1; frame <= 2; ++frame) {
        auto ring = std::make_shared<Shape>();
        ring->graphics().beginFill(frame == 1 ? 0x27AE60 : kPokerGold, 0.85);
        // The radius before scaling. `pokerScreen` applies the avatar's scale to the ring, so in
        // portrait it becomes 56 * 0.75 = 42.
        ring->graphics().drawCircle(0, 0, 56);
        ring->graphics().endFill();
        onFrame(*mc, frame, ring);
    }
    mc->setX(p.x);
    mc->setY(p.y);
    mc->setMouseEnabled(false);
    return mc;
}

/// The five slots of a hand around its centre, and their scale.
Point slot(Point centre, int i, int count, double spacing) {
    // The hand is spread evenly on both sides of its centre: two cards with spacing 62 stand at
    // -31 and +31, five with spacing 50 at -100, -50, 0, 50 and 100. Dividing by 2.0 matters,
    // since integer division would give 0 for two cards and push the pair to the right.
    return {centre.x + (i - (count - 1) / 2.0) * spacing, centre.y};
}

void addSeat(MovieClip& table, const std::string& seat, bool landscape) {
    const std::string s = TableText::lowerKey(seat);
    // Throws `std::out_of_range` for a seat without a row, unlike `seatPoint`, which falls back to
    // the origin.
    const PokerSeatPlaces& p = pokerPlaces(landscape).at(seat);
    const bool user = seat == "A";
    // The user's cards are larger; every other seat holds small cards that grow at the showdown.
    const double holdScale = user ? 0.5 : 0.3, drawScale = user ? 0.44 : 0.28;
    const double holdGap = user ? 62 : 30, drawGap = user ? 50 : 20;
    // For the user the shown cards take the scale and spacing of the held ones, so they stay as
    // they are at the showdown. Another seat's hold'em cards go from scale 0.3 and spacing 30 to
    // 0.36 and 40 around the same centre.
    const double showScale = user ? holdScale : 0.36, showDrawScale = user ? drawScale : 0.32;
    const double showHoldGap = user ? holdGap : 40, showDrawGap = user ? drawGap : 24;
    for (int i = 0; i < 2; ++i) {
        // The `t` in the names marks the two hold'em cards; the five draw cards below go without
        // it. Both sets are made for each seat whichever game is played, so one screen serves
        // both.
        table.addChild(TableClipParts::spot("cardt" + std::to_string(i + 1) + s, slot(p.cards, i, 2, holdGap),
                                            holdScale));
        table.addChild(TableClipParts::spot("showt" + std::to_string(i + 1) + s,
                                            slot(p.cards, i, 2, showHoldGap), showScale));
    }
    for (int i = 0; i < 5; ++i) {
        table.addChild(TableClipParts::spot("card" + std::to_string(i + 1) + s,
                                            slot(p.drawCards, i, 5, drawGap), drawScale));
        table.addChild(TableClipParts::spot("show" + std::to_string(i + 1) + s,
                                            slot(p.drawCards, i, 5, showDrawGap), showDrawScale));
    }
    for (const char* prefix : {"show_gamet_", "show_game_", "win_gamet_", "win_game_"}) {
        const std::string name = prefix;
        // The tests run on the prefix before the seat's key is appended, so the key cannot
        // influence them.
        const bool win = name.rfind("win", 0) == 0, texas = name.find("gamet") != std::string::npos;
        // The user's hand name stands beside the hold'em cards and under the draw cards, clear of the box.
        // In portrait the seats stand close: the name lies over the lower edge of the shown cards.
        Point at{p.cards.x, p.cards.y + (landscape ? 48 : 28)};
        // It also leans away from the avatar, so that a long name clears the avatar's ring.
        at.x += (p.cards.x > p.avatar.x ? 1 : -1) * (landscape ? 14 : 10);
        // Both lines replace the general position worked out above. In landscape the user's name
        // goes to (735, 464) for hold'em and to (658, 518) for the draw game.
        if (user && texas) at = {p.cards.x + (landscape ? 145 : 140), p.cards.y + 20};
        if (user && !texas) at = {p.drawCards.x, p.cards.y + (landscape ? 74 : 74)};
        auto t = pokerText(name + s, at, user ? 150 : 120, 14, win ? kPokerGold : 0xFFFFFF);
        t->setBackground(true);
        t->setBackgroundColor(win ? 0x3D2E05 : 0x0F1A2A);
        t->setVisible(false);
        table.addChild(t);
    }
    table.addChild(dealerButton("dealer_button_" + s));
    auto dealer = table.getChildByName("dealer_button_" + s);
    dealer->setX(p.dealer.x);
    dealer->setY(p.dealer.y);
    auto chip = PokerBarClips::chip(1);
    chip->setName("coin_bet_" + s);
    chip->setX(p.bet.x - 26);
    chip->setY(p.bet.y);
    chip->setScale(0.8);
    table.addChild(chip);
    auto betText = ClipArt::text("bet_value_" + s, "0", 15, 0xFFFFFF, true, "left", 80, 22);
    betText->setX(p.bet.x - 12);
    // The field is 22 high, so raising it by 11 centres it on the chip's line.
    betText->setY(p.bet.y - 11);
    betText->setMouseEnabled(false);
    table.addChild(betText);
    const PokerSeatSizes z = seatSizes(landscape);
    // The timer hangs 3 units under the box: 50 + 46 + 3 = 99 below the avatar's centre in
    // landscape, 38 + 40 + 3 = 81 in portrait.
    table.addChild(turnTimer("current_" + s, {p.avatar.x, p.avatar.y + z.boxY + z.boxH + 3}));
    table.addChild(effect("anim_allin_" + s, "ALL IN", 0xD93B3B, {p.avatar.x, p.avatar.y - 20}));
    table.addChild(effect("anim_allincall_" + s, "ALL IN", 0xE07B1F, {p.avatar.x, p.avatar.y - 20}));
    table.addChild(potStars("anim_pot_ganho_" + s, p.avatar));
    // Added last, so the box with its action pill lies over the seat's own cards, timer and
    // effects.
    table.addChild(seatBox(s, p, PokerClips::textsOnRight(seat), landscape));
}

// The frames stand for game and orientation, but the font size follows the orientation the clip
// was built for. The clip comes back on frame 1, so the table has to choose the frame that fits
// its game.
MovieClipPtr decoration(const std::string& name, bool landscape, double alpha) {
    auto mc = labelled("PokerDecoration", {"poker_land", "poker_port", "texas_land", "texas_port"});
    mc->setName(name);
    const char* texts[] = {"POKER", "POKER", "TEXAS HOLD'EM", "TEXAS HOLD'EM"};
    for (int frame = 1; frame <= 4; ++frame) {
        auto t = ClipArt::text("t", texts[frame - 1], landscape ? 30 : 24, 0xFFFFFF, true, "center", 400, 40);
        t->setX(-200);
        t->setY(-20);
        t->setAlpha(alpha);
        onFrame(*mc, frame, t);
    }
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

/// The backdrop behind the felt, by colour.
MovieClipPtr tableBig(bool landscape) {
    auto mc =
        labelled("PokerTableBig", {"green_landscape", "blue_landscape", "red_landscape", "black_landscape"});
    mc->setName("table_big");
    const uint32_t fills[] = {0x123B26, 0x12284A, 0x4A1414, 0x151515};
    for (int frame = 1; frame <= 4; ++frame) {
        auto bg = std::make_shared<Shape>();
        bg->graphics().beginFill(fills[frame - 1]);
        // The labels say landscape in both orientations; the rectangle's sides are what is
        // swapped, 1137 by 640 against 640 by 1137. Code that picks a colour can thus use the same
        // label either way.
        bg->graphics().drawRect(0, 0, landscape ? 1137 : 640, landscape ? 640 : 1137);
        bg->graphics().endFill();
        onFrame(*mc, frame, bg);
    }
    mc->setMouseEnabled(false);
    return mc;
}

/// The risk meter: `smile`, `escala` and `dialog` (with its own `smile`), one frame per level, and the
/// touch area `hit`.
MovieClipPtr riskMeter(bool landscape) {
    auto mc = std::make_shared<SymbolClip>("PokerRisk");
    mc->setName("risco");
    // One colour per level, from lowest to highest. The loops below read entries up to
    // `RISK_LEVELS` - 1, so raising that constant needs more colours here.
    const uint32_t levels[] = {0x27AE60, 0x9BCB3B, 0xF2C94C, 0xE07B1F, 0xD93B3B};
    // Called twice, for the meter and for its dialog. Both faces are named `smile`, so the second
    // one has to be looked up inside `dialog`, and a change of level has to set the frame of each.
    auto faces = [&](const std::string& name, double r) {
        auto f = std::make_shared<SymbolClip>("PokerRiskFace");
        f->setName(name);
        f->setTotalFrames(PokerClips::RISK_LEVELS);
        for (int i = 1; i <= PokerClips::RISK_LEVELS; ++i) {
            auto c = std::make_shared<Shape>();
            c->graphics().lineStyle(2, 0xFFFFFF);
            c->graphics().beginFill(levels[i - 1]);
            c->graphics().drawCircle(0, 0, r);
            c->graphics().endFill();
            f->placeChild(c, i, i);
        }
        f->gotoAndStop(1);
        return f;
    };
    mc->addChild(faces("smile", 16));
    auto scale = std::make_shared<SymbolClip>("PokerRiskScale");
    scale->setName("escala");
    scale->setTotalFrames(PokerClips::RISK_LEVELS);
    for (int i = 1; i <= PokerClips::RISK_LEVELS; ++i) {
        auto s = std::make_shared<Shape>();
        // Frame i shows the first i bars, so the scale fills up: level 3 draws bars at x 22, 31
        // and 40 in the first three colours.
        for (int j = 0; j < i; ++j) {
            s->graphics().beginFill(levels[j]);
            s->graphics().drawRect(22 + j * 9, -6, 7, 12);
            s->graphics().endFill();
        }
        scale->placeChild(s, i, i);
    }
    scale->gotoAndStop(1);
    mc->addChild(scale);
    auto dialog = std::make_shared<MovieClip>();
    dialog->setName("dialog");
    dialog->addChild(ClipArt::roundRect(220, 70, 14, 0x0F1A2A, 0.95, 2, 0xFFFFFF));
    auto face = faces("smile", 14);
    face->setX(26);
    face->setY(35);
    dialog->addChild(face);
    auto t = ClipArt::text("text", "risk", 14, 0xFFFFFF, true, "left", 170, 60, true);
    t->setX(46);
    t->setY(8);
    dialog->addChild(t);
    dialog->setY(24);
    dialog->setX(landscape ? -200 : -110);
    mc->addChild(dialog);
    auto hit = ClipArt::hitbox(80, 40, "hit");
    hit->setX(-20);
    hit->setY(-20);
    mc->addChild(hit);
    // The touch area reaches from -20 to 60 across and from -20 to 20 down. The dialog starts at y
    // 24 and so lies outside it.
    mc->setHitArea(hit);
    mc->setButtonMode(true);
    mc->setX(landscape ? 1080 : 540);
    mc->setY(landscape ? 536 : 890);
    return mc;
}

/// The hand-ranking help: `background` on an orientation label, `components` on the orientation label
/// followed by the order of flush, full house and four of a kind.
MovieClipPtr handTypesDialog(bool landscape) {
    // Each orientation opens with a short grow-in from its label and stops at its end.
    constexpr int OPENING = 8;
    auto mc = std::make_shared<SymbolClip>("PokerHandTypes");
    // Landscape opens on frames 1 to 8 and portrait on frames 9 to 16, with the end labels on 8
    // and 16.
    mc->setTotalFrames(2 * OPENING);
    mc->addLabel("landscape", 1);
    mc->addLabel("landscape_end", OPENING);
    mc->addLabel("portrait", OPENING + 1);
    mc->addLabel("portrait_end", 2 * OPENING);
    mc->setName("hand_types_dialog");
    const double w = 420, h = 400;
    auto bg = labelled("PokerHandTypesBackground", {"landscape", "portrait"});
    bg->setName("background");
    for (int frame = 1; frame <= 2; ++frame)
        onFrame(*bg, frame, ClipArt::roundRect(w, h, 22, 0x0F1A2A, 0.96, 3, 0xF2C94C));
    mc->placeChild(bg, 1, 2 * OPENING);
    // The codes in a suffix go from the lowest hand to the highest, and the suffix is also the
    // tail of the frame's label, as in `landscape_fh_q_fl`. Changing the spelling here changes the
    // labels that the table has to ask for.
    const std::vector<std::string> orders = {"_fl_fh_q", "_fh_fl_q", "_fh_q_fl"};
    std::vector<std::string> labels;
    for (const char* o : {"landscape", "portrait"})
        for (const auto& order : orders) labels.push_back(o + order);
    auto components = labelled("PokerHandTypesList", labels);
    components->setName("components");
    const std::map<std::string, std::string> names = {
        {"fl", "FLUSH"}, {"fh", "FULL HOUSE"}, {"q", "FOUR OF A KIND"}};
    for (size_t f = 0; f < labels.size(); ++f) {
        // The labels hold the three orders for landscape and then the same three for portrait, so
        // the remainder finds the order again: index 4, `portrait_fh_fl_q`, gives order 1.
        const std::string& order = orders[f % orders.size()];
        std::vector<std::string> low;
        // Starts at 1 to skip the leading underscore, and the body itself moves `i` on. `_fh_q_fl`
        // is cut at 3 and 5 into fh, q and fl; after the last code `i` is set to the string's
        // size, which ends the loop.
        for (size_t i = 1; i < order.size();) {
            const size_t next = order.find('_', i);
            low.push_back(order.substr(i, next == std::string::npos ? std::string::npos : next - i));
            i = next == std::string::npos ? order.size() : next + 1;
        }
        // Strongest first: royal and straight flushes, then the three that vary, highest first.
        std::vector<std::string> rows = {"ROYAL FLUSH", "STRAIGHT FLUSH"};
        // Read backwards because the codes go upwards while the list goes downwards. `_fh_q_fl`
        // gives flush, four of a kind, full house as rows 3 to 5. A code missing from `names`
        // would throw here.
        for (auto it = low.rbegin(); it != low.rend(); ++it) rows.push_back(names.at(*it));
        for (const char* r : {"STRAIGHT", "THREE OF A KIND", "TWO PAIR", "ONE PAIR", "HIGH CARD"})
            rows.push_back(r);
        auto list = std::make_shared<Sprite>();
        for (size_t i = 0; i < rows.size(); ++i) {
            // Indexes 2 to 4 are the three hands whose rank varies, and the condition sets them
            // apart from the fixed rows. The ten rows end at 24 + 9 * 36 + 28 = 376, inside the
            // panel's height of 400.
            auto t = ClipArt::text("row" + std::to_string(i), std::to_string(i + 1) + ". " + rows[i], 18,
                                   0xFFFFFF, i >= 2 && i <= 4, "left", w - 60, 28);
            t->setX(30);
            t->setY(24 + i * 36.0);
            list->addChild(t);
        }
        onFrame(*components, static_cast<int>(f) + 1, list);
    }
    mc->placeChild(components, 1, 2 * OPENING);
    for (int f = 1; f <= 2 * OPENING; ++f) {
        // `k` climbs from 1/8 to 1 within each opening and starts over at frame 9. Frame 1 has
        // scale 0.9125 and opacity 0.475; frames 8 and 16 have full size and opacity.
        const double k = static_cast<double>((f - 1) % OPENING + 1) / OPENING;
        const double scale = 0.9 + 0.1 * k;
        MovieClip::KeyProps props;
        props.scaleX = props.scaleY = scale;
        props.alpha = 0.4 + 0.6 * k;
        for (const auto& part : std::vector<DisplayObjectPtr>{bg, components}) {
            // The parts scale from their top left corner, so they are moved by half of the missing
            // size to keep the panel centred. At scale 0.9125 that is 18.375 across and 17.5 down.
            props.x = w * (1 - scale) / 2;
            props.y = h * (1 - scale) / 2;
            mc->setKeyframe(part.get(), f, props);
        }
    }
    // Rests on the last landscape frame, where the panel has its full size, and not on the small
    // and faint first one.
    mc->gotoAndStop(OPENING);
    mc->setX(landscape ? (1137 - w) / 2 : (640 - w) / 2);
    mc->setY(landscape ? 100 : 320);
    mc->setMouseChildren(false);
    return mc;
}

/// The order labels of the cards in play: one text in landscape, two in portrait.
MovieClipPtr orderLabels() {
    // The frames carry no art of their own. Both texts are there in each state, and the labels
    // merely give the table named states to switch to.
    auto mc = labelled("PokerOrderLabels", {"landscape", "portrait", "portrait_ads", "ultrawide"});
    mc->setName("order_labels");
    for (const char* name : {"cards", "hands"}) {
        auto t = ClipArt::text(name, "", 14, 0xFFFFFF, true, "center", 400, 22);
        t->setX(-200);
        t->setY(std::string(name) == "cards" ? -22 : 0);
        mc->addChild(t);
    }
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

void addBoard(MovieClip& table, bool landscape) {
    // The board's centre, which `pokerScreen` repeats for the table decoration; the two have to
    // change together.
    const double y = landscape ? 262 : 600, gap = landscape ? 80 : 66, cx = landscape ? 568 : 320;
    const double scale = landscape ? 0.42 : 0.36;
    // In board order, with the turn fourth. The middle card stands on the centre, so in landscape
    // the five run from x 408 to 728 in steps of 80.
    const char* places[] = {"flop1", "flop2", "flop3", "turn", "river"};
    for (int i = 0; i < 5; ++i)
        table.addChild(TableClipParts::spot(places[i], {cx + (i - 2) * gap, y}, scale));
    table.addChild(TableClipParts::spot("deck", {cx, landscape ? 178.0 : 400.0}, 0.3, -12));
    auto pot = PokerBarClips::pile("pot");
    pot->setX(cx);
    pot->setY(landscape ? 342 : 690);
    table.addChild(pot);
    // The amount stands 26 units under the pile's origin in both orientations.
    auto potValue = pokerText("pot_value", {cx, landscape ? 368.0 : 716.0}, 116, 16, kPokerGold);
    table.addChild(potValue);
    // Right of the closed scoreboard's tab, which hangs in the top left corner.
    table.addChild(pokerText("total_pot", {210, 24}, 200, 16));
    table.addChild(TableClipParts::spot("dummy", {0, 0}));
    for (const char* name : {"button_dealer_anim", "button_sb_anim", "button_bb_anim"}) {
        auto b = dealerButton(name);
        // The same point as the deck's above, so the buttons start out from the deck; if the deck
        // moves, these coordinates have to follow.
        b->setX(cx);
        b->setY(landscape ? 178 : 400);
        table.addChild(b);
    }
}

}  // namespace

// Highest first, and each value divides the one before it. Taking as many as fit while walking
// down the list therefore splits a whole amount exactly and with the fewest chips: 1630 becomes
// three 500, one 100, one 25 and one 5.
const std::vector<int>& PokerClips::chipValues() {
    static const std::vector<int> v = {25000000, 5000000, 1000000, 250000, 50000, 10000,
                                       2000,     500,     100,     25,     5,     1};
    return v;
}

// The letters are the keys of the place tables, and their order is the order in which the seats
// are built, so where two seats overlap the later one lies on top.
const std::vector<std::string>& PokerClips::seats() {
    static const std::vector<std::string> s = {"A", "B", "C", "D", "E", "F", "G", "H"};
    return s;
}

// Decides where a seat box has its origin; a seat that is not listed here counts as having its
// texts on the left.
bool PokerClips::textsOnRight(const std::string& seat) {
    return seat == "A" || seat == "F" || seat == "G" || seat == "H";
}

// An unknown seat gives the point (0, 0), the screen's corner, instead of throwing.
Point PokerClips::seatPoint(const std::string& seat, bool landscape) {
    const auto& places = pokerPlaces(landscape);
    auto it = places.find(seat);
    return it == places.end() ? Point{0, 0} : it->second.avatar;
}

void PokerClips::registerAll() {
    // The static is initialised once, so further calls do nothing and the symbols are not
    // registered again.
    static const bool done = [] {
        // The orientation is read when a screen is created and not at registration, so a screen
        // made after a rotation gets the new layout.
        ClipLibrary::registerSymbol("PokerScreen", [] { return pokerScreen(Screen::isLandscape()); });
        ClipLibrary::registerSymbol("PokerCoin", [] { return pokerCoin(); });
        ClipLibrary::registerSymbol("PokerPilha", [] { return pokerPilha(); });
        return true;
    }();
    (void)done;
}

MovieClipPtr PokerClips::pokerCoin() {
    auto c = PokerBarClips::chip(100);
    c->setName("PokerCoin");
    return c;
}

MovieClipPtr PokerClips::pokerPilha() {
    return PokerBarClips::pile("PokerPilha");
}

MovieClipPtr PokerClips::pokerScreen(bool landscape) {
    auto mc = std::make_shared<SymbolClip>("PokerScreen");
    mc->setName("PokerScreen");
    // Has to run first, since the lookups below for the avatars, the felt, the message strip and
    // the chat expect their clips to be there. A clip that is not found is skipped without an
    // error.
    TableClipAssembly::fill(*mc, seats(), landscape,
                            [landscape](const std::string& seat) { return seatPoint(seat, landscape); });
    // The count has to reach 8 for the labels that follow. A `nobar` state stands four frames
    // after its counterpart: ultrawide is 4 and 8, and the starting frames 1 and 2 pair with 5 and
    // 6.
    mc->setTotalFrames(8);
    mc->addLabel("ultrawide", 4);
    mc->addLabel("landscape_nobar", 5);
    mc->addLabel("portrait_nobar", 6);
    mc->addLabel("portrait_ads_nobar", 7);
    mc->addLabel("ultrawide_nobar", 8);
    mc->gotoAndStop(landscape ? 1 : 2);
    const double avatarScale = seatSizes(landscape).avatarScale;
    for (const auto& seat : seats()) {
        const std::string s = TableText::lowerKey(seat);
        for (const std::string& name : {"avatar_show_" + s, "avatar_hide_" + s, "avatar_hide_" + s + "2"})
            if (auto o = mc->getChildByName(name)) o->setScale(avatarScale);
        // The small avatar follows the same factor, 0.9 in landscape and 0.675 in portrait.
        if (auto o = mc->getChildByName("avatar_mini_" + s)) o->setScale(0.9 * avatarScale);
    }
    // The standard felt becomes the poker felt, over its own backdrop; in portrait it stands upright.
    if (auto felt = mc->getChildByName("table")) {
        // From here on a lookup of `table` no longer finds this clip; later code has to ask for
        // `poker_table`.
        felt->setName("poker_table");
        felt->setCacheAsBitmap(true);
        if (auto clip = std::dynamic_pointer_cast<MovieClip>(felt)) clip->gotoAndStop("green");
        if (landscape) {
            felt->setScaleY(0.9);
        } else {
            // A quarter turn swings the drawing to the left of its origin, so the origin is moved
            // to the right edge at 640 to bring it back into view. The scale on x acts along the
            // felt's own length, which now runs down the screen.
            felt->setRotation(90);
            felt->setX(640);
            felt->setScaleX(0.86);
        }
        auto big = tableBig(landscape);
        // Inserting at 0 puts the backdrop under everything and moves the rest up by one. The
        // fixed indexes 2, 3 and 4 used below count on that, so a layer added down here means
        // adjusting them.
        mc->addChildAt(big, 0);
    }
    const double cx = landscape ? 568 : 320, cy = landscape ? 262 : 600;
    auto deco = decoration("table_decoration", landscape, 0.18);
    deco->setX(cx);
    deco->setY(cy);
    mc->addChildAt(deco, 2);
    auto old = decoration("table_decoration_old", landscape, 0.3);
    old->setX(deco->x());
    old->setY(deco->y());
    mc->addChildAt(old, 3);
    addBoard(*mc, landscape);
    for (const auto& seat : seats()) addSeat(*mc, seat, landscape);
    for (const auto& seat : seats()) {
        const std::string s = TableText::lowerKey(seat);
        auto back = avatarBack("avatar_back_" + s, seatPoint(seat, landscape));
        back->setScale(avatarScale);
        // Each ring goes in at 4 and pushes the earlier ones up. The eight end up on indexes 4 to
        // 11, with H lowest, beneath whatever stood from 4 upwards before.
        mc->addChildAt(back, 4);
    }
    auto order = pokerText("order_label", {landscape ? 200.0 : cx, landscape ? 546.0 : 940.0}, 380, 13);
    mc->addChild(order);
    auto orders = orderLabels();
    orders->setX(landscape ? cx : 370);
    orders->setY(landscape ? 540 : 942);
    mc->addChild(orders);
    PokerBarClips::addBar(*mc, landscape);
    mc->addChild(effect("anim_raise", "RAISE!", 0xE07B1F, {cx, landscape ? 420.0 : 800.0}));
    mc->addChild(riskMeter(landscape));
    auto help = ClipArt::button("hand_types_button", 44, 44, 0x2F80ED, "?", 22);
    help->setX(landscape ? 1080 : 578);
    help->setY(landscape ? 470 : 818);
    mc->addChild(help);
    // Added after the seats and the bar so that the open panel covers them. The loop that follows
    // adds two clips that are already children, which moves them to the top, so it has to stay
    // after the last new part.
    mc->addChild(handTypesDialog(landscape));
    // The message strip and the chat stay above the table's parts.
    for (const char* name : {"errorMessage", "chat"})
        if (auto o = mc->getChildByName(name)) mc->addChild(o);
    return mc;
}

}  // namespace zt
