#include "scala40/Scala40Clips.h"

#include "graphics/table/TableClipAssembly.h"
#include "scala40/Scala40TurnRing.h"

#include <vector>

#include "cacheta/RummyTableClips.h"
#include "graphics/cards/CardArt.h"
#include "graphics/cards/CardSuitArt.h"
#include "graphics/screen/Screen.h"
#include "graphics/table/TableMarks.h"
#include "graphics/table/TableText.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/SymbolClip.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "scala40/Scala40GameScreen.h"

namespace zt {

using namespace pf;

namespace {

const std::vector<std::string> SCALA40_SEATS = {"NORTH", "SOUTH", "WEST", "EAST"};

using Art = RummyTableClips;

/// Where each seat's parts stand: the user's hand along the bottom, the north hand across the top,
/// the side hands standing up at the edges, each avatar beside its hand.
RummySeatLayout scala40Seat(const std::string& seat, bool landscape) {
    if (landscape) {
        // The user's turn-time bar hangs 58 under the avatar: at 568 it ends above the screen's edge. The
        // user's points stand above the avatar's turn ring, under the piles. The west hand stands between
        // its avatar and the board, beside the avatar and well above the piles, so that its backs never
        // read as a second draw pile; it has room to spread face up above the user's hand. The east one
        // stands under the looks button.
        if (seat == "SOUTH") return {{78, 568}, {206, 568}, {78, 482}, 0.5, 0};
        if (seat == "NORTH") return {{780, 62}, {640, 62}, {880, 62}, 0.34, 0};
        if (seat == "WEST") return {{160, 190}, {270, 150}, {160, 252}, 0.34, 90};
        return {{975, 160}, {1080, 312}, {975, 222}, 0.34, -90};
    }
    // Upright the user's hand, avatar and turn light stand on the felt above the advert strip, the points
    // above the ring. The north avatar stands left of its hand, right of the scoreboard's tab, with its
    // points under the ring: the corner buttons take the top right corner, the north hand passes under
    // the emoji button.
    if (seat == "SOUTH") return {{570, 875}, {40, 1000}, {570, 785}, 0.4, 0};
    if (seat == "NORTH") return {{168, 130}, {259, 148}, {168, 218}, 0.3, 0};
    if (seat == "WEST") return {{50, 280}, {50, 470}, {50, 345}, 0.3, 90};
    return {{590, 640}, {590, 430}, {590, 705}, 0.3, -90};
}

/// A seat's points badge: frames 1 to 4 the current seat graded by its points, 5 any other seat.
MovieClipPtr pointsBadge(const std::string& name) {
    auto b = std::make_shared<MovieClip>();
    b->setName(name);
    b->setTotalFrames(5);
    const std::vector<uint32_t> looks = {0x00A843, 0x1C8FD6, 0xE58E00, 0xD42A1C, 0x1E2A38};
    for (int f = 1; f <= 5; ++f) {
        auto back = ClipArt::roundRect(64, 30, 15, looks[static_cast<size_t>(f - 1)], f == 5 ? 0.8 : 1);
        back->setX(-32);
        back->setY(-15);
        b->placeChild(back, f, f);
    }
    auto shadow = std::make_shared<MovieClip>();
    shadow->setName("shadow");
    shadow->setTotalFrames(2);
    shadow->placeChild(ClipArt::roundRect(64, 4, 2, 0x000000, 0.3), 1, 2);
    shadow->setX(-32);
    shadow->setY(15);
    shadow->gotoAndStop(1);
    b->addChild(shadow);
    b->addChild(Art::label("points", "", 18, 0xFFFFFF, -32, -13, 64));
    b->addChild(Art::label("pointsLeft", "", 18, 0xFFFFFF, -32, -13, 64));
    b->gotoAndStop(5);
    b->setMouseEnabled(false);
    b->setMouseChildren(false);
    return b;
}

MovieClipPtr countBadge(const std::string& name) {
    auto b = std::make_shared<MovieClip>();
    b->setName(name);
    auto back = ClipArt::roundRect(44, 26, 13, 0xFFFFFF);
    back->setX(-22);
    back->setY(-13);
    b->addChild(back);
    b->setMouseEnabled(false);
    b->setMouseChildren(false);
    return b;
}

/// The joker suit dialog: a title and two choices, each showing a suit.
MovieClipPtr suitDialog() {
    auto d = std::make_shared<SymbolClip>("Scala40SuitChoice");
    d->setName("suitChoiceAnime");
    d->setTotalFrames(10);
    auto back = ClipArt::roundRect(180, 104, 18, 0x1E2A38, 0.92);
    d->addChild(back);
    d->addChild(Art::label("title", "?", 18, 0xFFFFFF, 0, 2, 180));
    for (int i = 1; i <= 2; ++i) {
        auto choice = std::make_shared<MovieClip>();
        choice->setName("suit" + std::to_string(i));
        auto face = ClipArt::roundRect(64, 64, 12, 0xFFFFFF);
        face->setX(-32);
        face->setY(-32);
        choice->addChild(face);
        choice->addChild(Scala40Clips::suitClip("suit", 40));
        choice->setX(i == 1 ? 50 : 130);
        choice->setY(64);
        choice->setButtonMode(true);
        choice->setMouseChildren(false);
        d->addChild(choice);
    }
    d->gotoAndStop(1);
    return d;
}

MovieClipPtr openButton() {
    auto b = std::make_shared<SymbolClip>("Scala40OpenButton");
    b->setName("scala40_open");
    b->setTotalFrames(2);
    auto bg = ClipArt::roundRect(150, 64, 30, 0xF2A93B);
    bg->setName("bg");
    bg->setX(-75);
    bg->setY(-32);
    b->addChild(bg);
    b->addChild(Art::label("txt", "", 20, 0x2D3142, -75, -15.35, 150));
    b->addChild(Art::label("pts", "", 16, 0x2D3142, -75, 4, 150));
    b->gotoAndStop(1);
    b->setMouseChildren(false);
    return b;
}

MovieClipPtr helpButton() {
    auto b = std::make_shared<MovieClip>();
    b->setName("help_btn");
    b->setTotalFrames(2);
    for (int f = 1; f <= 2; ++f) {
        auto bg = ClipArt::roundRect(56, 56, 28, f == 1 ? 0xF2C94C : 0x8C96A8);
        bg->setX(-28);
        bg->setY(-28);
        b->placeChild(bg, f, f);
        b->placeChild(Art::label("t", "?", 28, 0x2D3142, -28, -21, 56), f, f);
    }
    b->gotoAndStop(1);
    b->setButtonMode(true);
    b->setMouseChildren(false);
    return b;
}

/// The sort button: a pill whose arrows make half a turn on each press, which leaves them as they were.
MovieClipPtr sortButton() {
    constexpr double W = 84, H = 44;
    constexpr uint32_t COLOR = 0x3F6FD8;
    constexpr int FRAMES = 10;
    auto b = std::make_shared<MovieClip>();
    b->setName("sort_button");
    auto shadow = ClipArt::roundRect(W, H, H / 2, ClipArt::shade(COLOR, 0.72));
    shadow->setY(4);
    b->placeChild(shadow, 1, FRAMES);
    auto face = ClipArt::roundRect(W, H, H / 2, COLOR);
    face->setName("face");
    b->placeChild(face, 1, FRAMES);
    auto arrows = std::make_shared<Sprite>();
    arrows->setName("arrows");
    arrows->setX(W / 2);
    arrows->setY(H / 2);
    auto sign = ClipArt::text("caption", "\u21C5", 22, Palette::TEXT_ON_COLOR, true, "center");
    sign->setX(-sign->width() / 2);
    sign->setY(-sign->height() / 2);
    arrows->addChild(sign);
    b->placeChild(arrows, 1, FRAMES);
    for (int f = 1; f <= FRAMES; ++f)
        b->setKeyframe(arrows.get(), f, {.rotation = 180.0 * (f - 1) / (FRAMES - 1)});
    b->addFrameScript(FRAMES, [clip = b.get()] { clip->stop(); });
    b->gotoAndStop(1);
    b->setButtonMode(true);
    b->setMouseChildren(false);
    return b;
}

MovieClipPtr knockAnimation(double w, double y) {
    auto k = std::make_shared<MovieClip>();
    k->setName("batidaAnim");
    k->setTotalFrames(60);
    auto text = Art::label("t", "Scala!", 64, 0xFFD54F, -300, -48, 600);
    k->placeChild(text, 1, 60);
    for (int f = 1; f <= 60; ++f) k->setKeyframe(text.get(), f, {.alpha = f < 50 ? 1.0 : (60.0 - f) / 10});
    // Two plays of one clip: frames 2 to 40, or 41 to the end after a whole hand laid in one turn.
    k->addFrameScript(40, [clip = k.get()] { clip->stop(); });
    k->addFrameScript(60, [clip = k.get()] { clip->stop(); });
    k->setX(w / 2);
    k->setY(y);
    k->gotoAndStop(1);
    k->setMouseEnabled(false);
    k->setMouseChildren(false);
    return k;
}

void addScala40Seat(MovieClip& mc, const std::string& seat, bool landscape) {
    const std::string s = TableText::lowerKey(seat);
    const RummySeatLayout l = scala40Seat(seat, landscape);
    mc.addChild(Art::cardPlace("hand_" + s, l.hand, l.handScale, l.handRotation, 0));
    auto points = pointsBadge(s + "_points");
    points->setX(l.points.x);
    points->setY(l.points.y);
    mc.addChild(points);
    if (seat != "SOUTH") {
        auto hit = ClipArt::hitbox(10, 10, s + "_hitbox");
        hit->setX(l.hand.x);
        hit->setY(l.hand.y);
        hit->setMouseEnabled(false);
        mc.addChild(hit);
    }
    for (const std::string& name : {s + "NameTxt", "fundo_nome_" + s}) {
        auto plate = Art::label(name, "", 14, 0xFFFFFF, l.avatar.x - 50, l.avatar.y + 44, 100);
        plate->setVisible(false);
        mc.addChild(plate);
    }
    // Drawn hidden and still, as the upright layout keeps it until the server raises it.
    auto balloon = Art::balloon(s, "!", {l.avatar.x, l.avatar.y - 70});
    balloon->setVisible(false);
    balloon->stop();
    mc.addChild(balloon);
}

/// The board's template: a card at the board's scale, standing for the first card of the first row, and
/// below it the band that the next row takes back (the rows start the template's height less 40 lower), so
/// that each row of melds stands whole under the one above, its cards a small gap apart.
std::shared_ptr<Sprite> meldTemplate(double scale) {
    constexpr double ROW_GAP = 12;
    auto t = std::make_shared<Sprite>();
    t->setName("firstMeldCard");
    auto& g = t->graphics();
    g.beginFill(0xFFFFFF, 0);
    g.drawRect(-CardArt::W / 2, -CardArt::H / 2, CardArt::W,
               CardArt::H + (Scala40GameScreen::MELD_VERTICAL_MARGIN_DISCOUNT + ROW_GAP) / scale);
    g.endFill();
    t->setX(40);
    t->setY(55);
    t->setScale(scale);
    t->setMouseEnabled(false);
    return t;
}

}  // namespace

void Scala40Clips::registerAll() {
    static const bool done = [] {
        ClipLibrary::registerSymbol("Scala40Screen", [] { return scala40Screen(Screen::isLandscape()); });
        return true;
    }();
    (void)done;
}

MovieClipPtr Scala40Clips::suitClip(const std::string& name, double size) {
    auto s = std::make_shared<MovieClip>();
    s->setName(name);
    s->setTotalFrames(4);
    for (int f = 1; f <= 4; ++f) {
        auto sign = std::make_shared<Shape>();
        CardSuitArt::draw(sign->graphics(), CardSuitArt::Set::French, CardSuitArt::letterAt(f - 1), 0, 0,
                          size);
        s->placeChild(sign, f, f);
    }
    s->gotoAndStop(1);
    s->setMouseEnabled(false);
    return s;
}

Scala40FaceUp Scala40Clips::faceUp(const std::string& seat, bool landscape) {
    // A spread hand leaves in view the right strip of each card (on the side hands, whose cards lie
    // turned, the strip toward the next card): about 73 units wide on the lying north row, 49 on the
    // lying side columns and 66 on the upright side columns; the value ends inside it. The upright north
    // row runs the other way and leaves the left strip in view (about 66 units), where the value already
    // stands.
    //
    // Kept from this art, each failing
    // Scala40OnlineTest.EveryCardOfTheHandsShownAtADealsEndShowsItsCornerAndCoversNoPartOfTheTable
    // otherwise:
    // - the value sizes 40, 34, 50 and 42 in place of 60 and 72: in this card's 66-unit value box a "10"
    //   that large runs under the next card (lying) or past its box, which cuts it off (upright), and a
    //   lying side column's strip has no room for a "Q" of 60;
    // - on the side hands the suit x that puts the large sign just inside the strip, in place of 28 and
    //   13: those leave both signs under the next card, the sign being centred in this art;
    // - the joker's emblem at 38 in place of 12 and of the lying north row's -75, where its middle lies
    //   under the next card, and at -38 upright north in place of -75, which puts it past the card's
    //   left edge, over the card beneath.
    const bool north = seat == "NORTH";
    Scala40FaceUp f;
    f.jokerX = 38;
    if (landscape) {
        f.valueSize = north ? 40 : 34;
        f.valueRight = north ? 74 : 77;
        f.suitWidth = 50;
        f.suitHeight = 60;
        if (north)
            f.suitX = 28;
        else
            f.stripLeft = 32;
        return f;
    }
    f.suitWidth = 60;
    f.suitHeight = 70;
    if (north) {
        f.valueSize = 50;
        f.suitX = -36;
        f.suitXFromRemembered = true;
        f.jokerX = -38;
    } else {
        f.valueSize = 42;
        f.valueRight = 76;
        f.stripLeft = 15;
    }
    return f;
}

MovieClipPtr Scala40Clips::scala40Screen(bool landscape) {
    auto mc = Art::table("Scala40Screen", SCALA40_SEATS, landscape,
                         [landscape](const std::string& seat) { return scala40Seat(seat, landscape); });
    // Tall portrait screens without adverts show the table's own frame, which the tutorial's layout
    // choice reads.
    mc->setTotalFrames(TableClipAssembly::FRAMES + 1);
    mc->addLabel("ultrawide", TableClipAssembly::FRAMES + 1);
    // The other seats' turn lights are rings around their avatars.
    for (const auto& seat : SCALA40_SEATS) {
        if (seat == "SOUTH") continue;
        const std::string name = "current_player_" + TableText::lowerKey(seat);
        if (auto old = mc->getChildByName(name)) mc->removeChild(old);
        const Point at = scala40Seat(seat, landscape).avatar;
        auto ring = std::make_shared<Scala40TurnRing>(name, Scala40Clips::TURN_RING_WIDTH);
        ring->setX(at.x - Scala40Clips::TURN_RING_WIDTH / 2);
        ring->setY(at.y - Scala40Clips::TURN_RING_WIDTH / 2);
        ring->setVisible(false);
        mc->addChild(ring);
    }
    const double w = landscape ? 1137 : 640;
    const Point deck = landscape ? Point{190, 407} : Point{260, 880};
    const Point discard = landscape ? Point{80, 407} : Point{370, 880};
    const double pileScale = landscape ? 0.45 : 0.4;
    mc->addChild(TableMarks::zone("deck_area", deck.x - 40, deck.y - 54, 80, 108, 0, 12));
    mc->addChild(TableMarks::zone("trash_area", discard.x - 44, discard.y - 58, 88, 116, 0.1, 16));
    auto tap = ClipArt::hitbox(88, 116, "discard_area");
    tap->setX(discard.x - 44);
    tap->setY(discard.y - 58);
    mc->addChild(tap);
    mc->addChild(Art::cardPlace("discard", discard, pileScale));
    mc->addChild(Art::cardPlace("deck", deck, pileScale, 0, 0));
    mc->addChild(Art::cardPlace("deck2", {deck.x + 2, deck.y - 2}, pileScale, 0, 0));
    for (const auto& [badge, text, at] : {std::tuple{"count_back", "deck_size_text", deck},
                                          std::tuple{"count_discard_back", "discard_size_text", discard}}) {
        auto b = countBadge(badge);
        // The counts stand above the piles, clear of the user's hand.
        b->setX(at.x);
        b->setY(at.y - 66);
        mc->addChild(b);
        mc->addChild(Art::label(text, "", 16, 0x1E2A38, at.x - 22, at.y - 78, 44));
    }
    auto mine = TableMarks::zone("myPlayerArea", landscape ? 150 : 0, landscape ? 510 : 945,
                                 landscape ? 987 : 640, landscape ? 130 : 112, 0, 24);
    mine->setMouseEnabled(false);
    mc->addChild(mine);
    // The board: melds are laid from the template card's place, row under row. A row may run past the
    // area's right edge by the row overrun: the area ends where that still stays clear of the east seat's
    // avatar and points. Upright the first column stands right of the west avatar's turn ring.
    const double areaX = landscape ? 318 : 115, areaY = landscape ? 112 : 240;
    const double areaW = landscape ? 554 : 310, areaH = landscape ? 340 : 560;
    auto area = std::make_shared<MovieClip>();
    area->setName("meldsArea");
    area->addChild(TableMarks::zone("bg", 0, 0, areaW, areaH, 0.06, 18));
    area->addChild(meldTemplate(landscape ? 0.45 : 0.5));
    area->setX(areaX);
    area->setY(areaY);
    area->setMouseEnabled(false);
    area->setMouseChildren(false);
    mc->addChild(area);
    for (const auto& seat : SCALA40_SEATS) addScala40Seat(*mc, seat, landscape);
    // The open button pulses to 1.4 times its size: at its peak it still stands on the screen, clear of a
    // hand of 14 cards and of the hint switch. In landscape the hint switch stands above the sort button,
    // right of the hand, clear of the east hand shown face up at the end of a deal.
    auto open = openButton();
    open->setX(landscape ? 1027 : 110);
    open->setY(landscape ? 462 : 880);
    mc->addChild(open);
    auto sort = sortButton();
    sort->setX(landscape ? 1044 : 420);
    sort->setY(landscape ? 582 : 858);
    mc->addChild(sort);
    auto help = helpButton();
    help->setX(landscape ? 1086 : 60);
    help->setY(landscape ? 546 : 870);
    mc->addChild(help);
    auto dialog = suitDialog();
    dialog->setX(landscape ? 480 : 230);
    dialog->setY(landscape ? 380 : 830);
    mc->addChild(dialog);
    mc->addChild(knockAnimation(w, landscape ? 300 : 540));
    return mc;
}

}  // namespace zt
