/*
 * Draws the clips of the Scopa table in code: the table itself, the match score panel, the card
 * shadow, the choice panel, the tutorial and the points guide. Each builder returns a new clip
 * whose children are found by name, so the names, frame numbers and frame labels given here are
 * what other code depends on. The order in which children are added is also their stacking order,
 * later ones above. registerAll puts three of the builders into the clip library, where they run
 * when a symbol is made.
 */
#include "scopa/ScopaClips.h"

#include <cmath>

#include "avatar/Avatar.h"
#include "graphics/screen/Screen.h"
#include "graphics/table/TableClipAssembly.h"
#include "graphics/table/TableClipParts.h"
#include "graphics/table/TableText.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/SymbolClip.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "scopa/ScopaChoiceLayout.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace pf;

namespace {

// The same list drives the shared seat parts and the hand and pile spots, so a seat gets both or
// neither.
const std::vector<std::string>& allSeats() {
    static const std::vector<std::string> seats = {"NORTH", "SOUTH", "WEST", "EAST"};
    return seats;
}

/// Where a seat's parts stand: its picture, the first card of its hand, its pile.
struct SeatSpots {
    Point avatar, hand, pile;
    double handScale, rotation;
};

// Landscape coordinates are for a stage of 1137 by 640, portrait ones for 640 by 1137. WEST and
// EAST mirror each other: their x values add up to the stage width, as 66 + 1071 = 1137 or 52 +
// 588 = 640. A name that matches no other seat gets EAST's spots.
SeatSpots seatSpots(const std::string& seat, bool landscape) {
    if (landscape) {
        if (seat == "SOUTH") return {{120, 560}, {450, 566}, {1010, 560}, 0.55, 0};
        if (seat == "NORTH") return {{398, 74}, {760, 74}, {540, 74}, 0.4, 180};
        if (seat == "WEST") return {{66, 420}, {66, 150}, {190, 470}, 0.34, 90};
        return {{1071, 420}, {1071, 150}, {947, 470}, 0.34, -90};
    }
    if (seat == "SOUTH") return {{74, 1040}, {212, 1030}, {570, 1030}, 0.6, 0};
    // Clear of the side menu's tab above it.
    if (seat == "NORTH") return {{74, 172}, {428, 150}, {570, 150}, 0.42, 180};
    if (seat == "WEST") return {{52, 560}, {52, 290}, {60, 780}, 0.34, 90};
    return {{588, 560}, {588, 290}, {580, 780}, 0.34, -90};
}

/// A pile's frame: frame 1 another seat's, frame 2 the user's.
MovieClipPtr pileFrame(const std::string& name, Point p, double scale) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(2);
    for (int f = 1; f <= 2; ++f) {
        auto r =
            ClipArt::roundRect(176, 244, 14, 0xFFFFFF, f == 2 ? 0.22 : 0.12, 3, f == 2 ? 0xF2C94C : 0xFFFFFF);
        // Half the width and height to the left and up puts the frame's centre on the clip's
        // origin, so that scaling shrinks it around the pile's spot and not towards a corner.
        r->setX(-88);
        r->setY(-122);
        mc->placeChild(r, f, f);
    }
    mc->gotoAndStop(1);
    mc->setScale(scale);

    TableClipParts::placeStill(*mc, p);
    return mc;
}

MovieClipPtr marker(const std::string& name, uint32_t color) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    auto bg = ClipArt::roundRect(70, 30, 15, color, 0.9);
    bg->setX(-35);
    bg->setY(-15);
    mc->addChild(bg);
    // "+0" is only the first text; the field keeps the name marker_text so that it can be found
    // and changed.
    mc->addChild(TableClipParts::text("marker_text", "+0", 18, -35, -13, 70));
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

/// The live score block: a row per point with both sides' values, the row icons and the labels.
MovieClipPtr scores(bool landscape) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("scores");
    mc->setTotalFrames(2);
    const double w = 230, h = 172;
    mc->addChild(ClipArt::roundRect(w, h, 14, 0x000000, 0.45));
    mc->addChild(TableClipParts::text("us", "", 15, 110, 4, 60));
    mc->addChild(TableClipParts::text("them", "", 15, 168, 4, 60));
    const char* rows[] = {"settebello", "primiera", "scopa", "diamonds", "cards", "total"};
    const char* names[] = {"Sette Bello", "Primiera", "Scopa", "Denari", "Carte", "Total"};
    // Row i starts at 24 + 24i, so the total, row 5, lies at 144 within the height of 172. The
    // field names are built from the row key, as in our_primiera and their_primiera, and the two
    // arrays must stay in the same order.
    for (int i = 0; i < 6; ++i) {
        const double y = 24 + i * 24;
        // The total row has no icon, so a lookup of total_icon finds nothing.
        if (i < 5) {
            auto icon = std::make_shared<MovieClip>();
            icon->setName(std::string(rows[i]) + "_icon");
            icon->setTotalFrames(2);
            // Frame 1 is the grey dot and frame 2 the gold one; the icon starts on grey.
            for (int f = 1; f <= 2; ++f) {
                auto dot = ClipArt::roundRect(12, 12, 6, f == 2 ? 0xF2C94C : 0x8C96A8);
                icon->placeChild(dot, f, f);
            }
            icon->gotoAndStop(1);
            icon->setX(8);
            icon->setY(y + 5);
            mc->addChild(icon);
        }
        mc->addChild(
            TableClipParts::text(std::string(rows[i]) + "_name", names[i], 14, 24, y, 90, 0xFFFFFF, "left"));
        mc->addChild(TableClipParts::text(std::string("our_") + rows[i], "0", 15, 110, y, 60));
        mc->addChild(TableClipParts::text(std::string("their_") + rows[i], "0", 15, 168, y, 60));
    }
    // A gap from the side menu's tab on its left.
    mc->setX(landscape ? 118 : 150);
    mc->setY(landscape ? 6 : 196);
    return mc;
}

MovieClipPtr carpet(bool landscape) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("carpet");
    mc->setTotalFrames(4);
    const uint32_t colours[] = {0x1E6B3A, 0x1F4E8C, 0x8C1F2A, 0x20242C};
    const double w = landscape ? 700 : 470, h = landscape ? 300 : 380;
    // Each colour is on one frame only, so choosing a frame chooses the carpet. The colour array
    // needs an entry for each frame.
    for (int f = 1; f <= 4; ++f) {
        auto r = ClipArt::roundRect(w, h, 30, colours[f - 1], 0.55);
        r->setX(-w / 2);
        r->setY(-h / 2);
        mc->placeChild(r, f, f);
    }
    // The brand's place on the carpet, with the frame of each language the table asks for.
    auto logo = std::make_shared<MovieClip>();
    logo->setName("logo");
    const auto& locales = ResourceBundle::availableLangs();
    logo->setTotalFrames(static_cast<int>(locales.size()));
    // Frames count from 1 and the list from 0, hence the + 1. The labels are the language codes
    // themselves, so a language added to the list gets its frame without a change here.
    for (size_t i = 0; i < locales.size(); ++i) logo->addLabel(locales[i], static_cast<int>(i) + 1);
    logo->gotoAndStop(1);
    logo->setY(h / 2 - 24);
    mc->addChild(logo);
    mc->gotoAndStop(1);
    // This is the same point as the centre in scopaScreen, where the tap zone and the banner
    // stand; move one and the other has to follow.
    mc->setX(landscape ? 568 : 320);
    mc->setY(landscape ? 290 : 545);
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

MovieClipPtr pillButton(const std::string& name, const std::string& caption, double w, double h,
                        uint32_t color) {
    auto b = ClipArt::button(name, w, h, color);
    // The caption is set from the button's middle: at a height of 56 it starts 14 below the top
    // edge.
    auto t = TableClipParts::text("label", caption, 20, 0, h / 2 - 14, w);
    t->setName(name == "gameStart" ? "buttonText" : "label");
    b->addChild(t);
    return b;
}

}  // namespace

void ScopaClips::registerAll() {
    // The initialiser of a function's static runs once, so further calls register nothing again.
    static const bool done = [] {
        // The orientation is read inside the factory, when the clip is made; reading it here would
        // freeze it at the value it had at registration.
        ClipLibrary::registerSymbol("ScopaScreen", [] { return scopaScreen(Screen::isLandscape()); });
        ClipLibrary::registerSymbol("ScopaMatchScreen", [] { return matchScreen(); });
        ClipLibrary::registerSymbol("ScopaCardShadow", [] { return cardShadow("landscape"); });
        return true;
    }();
    (void)done;
}

MovieClipPtr ScopaClips::scopaScreen(bool landscape) {
    auto mc = std::make_shared<SymbolClip>("ScopaScreen");
    mc->setName("ScopaScreen");
    // This has to come before the seat loop below, which looks up the avatar_mini_ and
    // current_player_ clips among the children. Were it to run later, those lookups would find
    // nothing and the matching _scopone spots would be left out without any sign.
    TableClipAssembly::fill(*mc, allSeats(), landscape, [landscape](const std::string& seat) {
        return seatSpots(seat, landscape).avatar;
    });
    const Point centre = landscape ? Point{568, 290} : Point{320, 545};
    mc->addChild(carpet(landscape));
    auto tips = std::make_shared<MovieClip>();
    tips->setName("tips");
    tips->setTotalFrames(3);
    // Frame 1 names the ten R, and frames 2 and 3 both name it K.
    for (int f = 1; f <= 3; ++f)
        tips->placeChild(TableClipParts::text("tip", f == 1 ? "A=1 ... R=10" : "A=1 ... K=10", 14, 0, 0, 160),
                         f, f);
    tips->gotoAndStop(1);
    // On the felt: under the deck's counter lying, beside the opponent upright.
    tips->setX(landscape ? 120 : 8);
    tips->setY(landscape ? 338 : 246);
    mc->addChild(tips);
    // The zone the table is tapped on (and cards dropped on): the middle of the felt.
    auto zone = std::make_shared<Sprite>();
    zone->setName("community_cards_position");
    const double zw = landscape ? 700 : 470, zh = landscape ? 260 : 330;
    // The fill is almost clear, so the sprite has an area while the felt still shows through. The
    // rectangle is drawn around the origin and the sprite is then moved to the centre.
    zone->graphics().beginFill(0xFFFFFF, 0.02);
    zone->graphics().drawRoundRect(-zw / 2, -zh / 2, zw, zh, 30);
    zone->graphics().endFill();
    zone->setX(centre.x);
    zone->setY(centre.y);
    mc->addChild(zone);
    if (landscape) {
        // The spots at 300 and 836 are equally far from the centre at 568, so cards laid between
        // them stay centred on the felt. A shift of one needs the opposite shift of the other.
        mc->addChild(TableClipParts::spot("community_card", {300, 290}, 0.5));
        mc->addChild(TableClipParts::spot("community_card_lower", {836, 290}, 0.5));
        mc->addChild(TableClipParts::spot("community_card_compact", {388, 214}, 0.5));
        mc->addChild(TableClipParts::spot("community_card_compact_lower", {388, 336}, 0.5));
        mc->addChild(TableClipParts::spot("hand_to_capture", {860, 430}, 0.55));
        mc->addChild(TableClipParts::spot("deck", {200, 240}, 0.45));
        mc->addChild(TableClipParts::counter("deck_quantity", {200, 312}));
        mc->addChild(TableClipParts::spot("deck_scopone", {200, 240}, 0.45));
        mc->addChild(TableClipParts::spot("left_placeholder", {250, 396}));
        mc->addChild(TableClipParts::spot("right_placeholder", {800, 396}));
        // The three lines share one height because landscape keeps all choice panels in a single
        // row. Their x is 0 since the layout takes only a height from a line.
        mc->addChild(TableClipParts::spot("line_0_placeholder", {0, 396}));
        mc->addChild(TableClipParts::spot("line_1_placeholder", {0, 396}));
        mc->addChild(TableClipParts::spot("line_2_placeholder", {0, 396}));
    } else {
        mc->addChild(TableClipParts::spot("community_card", {212, 470}, 0.5));
        mc->addChild(TableClipParts::spot("community_card_lower", {428, 610}, 0.5));
        mc->addChild(TableClipParts::spot("community_card_compact", {212, 470}, 0.5));
        mc->addChild(TableClipParts::spot("community_card_compact_lower", {428, 610}, 0.5));
        mc->addChild(TableClipParts::spot("hand_to_capture", {560, 880}, 0.55));
        mc->addChild(TableClipParts::spot("deck", {500, 300}, 0.45));
        mc->addChild(TableClipParts::counter("deck_quantity", {500, 372}));
        mc->addChild(TableClipParts::spot("deck_scopone", {500, 300}, 0.45));
        // Two rows stand between the lines around line 0, so line 2 is the top one.
        mc->addChild(TableClipParts::spot("left_placeholder", {30, 780}));
        // With the left placeholder at 30, the rows are 580 wide and centred on 320, the middle of
        // the portrait stage.
        mc->addChild(TableClipParts::spot("right_placeholder", {610, 780}));
        mc->addChild(TableClipParts::spot("line_0_placeholder", {0, 780}));
        mc->addChild(TableClipParts::spot("line_1_placeholder", {0, 890}));
        mc->addChild(TableClipParts::spot("line_2_placeholder", {0, 670}));
    }
    for (const auto& seat : allSeats()) {
        const std::string s = TableText::lowerKey(seat);
        const SeatSpots at = seatSpots(seat, landscape);
        mc->addChild(TableClipParts::spot("hand_" + s, at.hand, at.handScale, at.rotation));
        const double pileScale = 0.36;
        // Nine cards a hand in Scopone: the user's hand starts further left and the pile stands above it.
        const bool wide = seat == "SOUTH" && !landscape;
        // Each pile is built twice, with and without the suffix, giving names such as
        // capture_south_frame and capture_south_frame_scopone. Apart from the user's pile in
        // portrait, both sets lie on the same point, so showing both at once would stack them.
        for (const std::string& suffix : {std::string(), std::string("_scopone")}) {
            const Point pile = wide && !suffix.empty() ? Point{330, 885} : at.pile;
            // The frame goes in before the spot and the counter, so it stays behind them. The
            // counter is 58 below the centre, clear of the frame, whose half height is 122 × 0.36,
            // about 44.
            mc->addChild(pileFrame("capture_" + s + "_frame" + suffix, pile, pileScale));
            mc->addChild(TableClipParts::spot("capture_" + s + suffix, pile, pileScale));
            mc->addChild(
                TableClipParts::counter("capture_" + s + "_quantity" + suffix, {pile.x, pile.y + 58}));
        }
        // Only these two seats get _scopone hand spots; WEST and EAST have just the plain one.
        if (seat == "SOUTH" || seat == "NORTH") {
            const Point hand = wide ? Point{90, at.hand.y} : at.hand;
            // The longer hand is also drawn a tenth smaller: in portrait the user's scale goes
            // from 0.6 to 0.54.
            mc->addChild(
                TableClipParts::spot("hand_" + s + "_scopone", hand, at.handScale * 0.9, at.rotation));
            // The second spot takes its scale, and outside the user's portrait seat also its
            // place, from the plain one, so a change to the shared seat parts carries over.
            if (auto mini = mc->getChildByName("avatar_mini_" + s))
                mc->addChild(TableClipParts::spot("avatar_mini_" + s + "_scopone",
                                                  wide ? Point{50, 890} : Point{mini->x(), mini->y()},
                                                  mini->scaleX()));
            if (auto light = mc->getChildByName("current_player_" + s))
                mc->addChild(
                    TableClipParts::spot("current_player_" + s + "_scopone", {light->x(), light->y()}));
        }
    }
    // The markers get no position here and lie at the clip's origin until they are moved. Added
    // after the hands and piles, they stand above them.
    mc->addChild(marker("cards_marker", 0x2D6CDF));
    mc->addChild(marker("diamonds_marker", 0xD9822B));
    mc->addChild(marker("settebello_marker", 0xC0392B));
    auto banner = std::make_shared<MovieClip>();
    banner->setName("scopa_animation");
    // The clip is 30 frames long, though the plate and title are the same on each; the length
    // gives the banner a playing time.
    banner->setTotalFrames(30);
    auto bg = ClipArt::roundRect(360, 110, 30, 0xF2C94C, 0.95, 4, 0xFFFFFF);
    bg->setX(-180);
    bg->setY(-55);
    banner->addChild(bg);
    banner->addChild(TableClipParts::text("title", "SCOPA!", 54, -180, -40, 360, 0x24344D));
    TableClipParts::placeStill(*banner, centre);
    mc->addChild(banner);
    mc->addChild(scores(landscape));
    auto sort = ClipArt::button("sort_button", 90, 40, 0x2D6CDF);
    sort->addChild(TableClipParts::text("label", "A-Z", 18, 0, 7, 90));
    sort->setX(landscape ? 320 : 110);
    sort->setY(landscape ? 470 : 860);
    mc->addChild(sort);
    // The message spots lie on the seats' pictures and exist for the user and the opposite seat
    // only.
    mc->addChild(TableClipParts::spot("msg_south", seatSpots("SOUTH", landscape).avatar));
    mc->addChild(TableClipParts::spot("msg_north", seatSpots("NORTH", landscape).avatar));
    return mc;
}

MovieClipPtr ScopaClips::choicePanel(int cards) {
    auto mc = std::make_shared<SymbolClip>("ScopaChoicePanel");
    // The width comes from the same function the layout places panels with, so drawn and reserved
    // widths agree; three cards give 188 in both.
    const double w = ScopaChoiceLayout::frameWidth(cards);
    mc->addChild(ClipArt::roundRect(w, 104, 14, 0x000000, 0.55, 3, 0xF2C94C));
    auto hit = ClipArt::hitbox(w, 104);
    mc->addChild(hit);
    // Where the first small card of the option lies, at the size the small cards take.
    ScopaChoiceLayout::Panel at;
    // The panel is left at x 0 and y 0, so the small-card methods return offsets inside this clip.
    // The frame must be set first, because a one-card panel moves its card 3 further right.
    at.frame = cards;
    mc->addChild(TableClipParts::spot("choice_card", {ScopaChoiceLayout::smallCardX(at, 0),
                                                      ScopaChoiceLayout::smallCardY(at)},
                                      SMALL_CARD_SCALE));
    // With its children out of play, a touch anywhere on the panel is reported for the panel
    // itself and not for the drawing under the finger.
    mc->setMouseChildren(false);
    return mc;
}

MovieClipPtr ScopaClips::cardShadow(const std::string& orientation) {
    auto mc = std::make_shared<SymbolClip>("ScopaCardShadow");
    mc->setTotalFrames(3);
    // The labels have to match the orientation strings passed in, as gotoAndStop looks the frame
    // up by them. The outline itself is on the clip for all three frames.
    mc->addLabel("landscape", 1);
    mc->addLabel("portrait", 2);
    mc->addLabel("portrait_ads", 3);
    auto r = ClipArt::roundRect(80, 114, 8, 0x000000, 0.3, 2, 0xFFFFFF);
    r->setX(-40);
    r->setY(-57);
    mc->addChild(r);
    mc->gotoAndStop(orientation);
    return mc;
}

MovieClipPtr ScopaClips::matchScreen() {
    auto mc = std::make_shared<SymbolClip>("ScopaMatchScreen");
    mc->setName("ScopaMatchScreen");
    mc->setTotalFrames(4);
    const double w = 560, h = 420;
    auto bg = ClipArt::panel(w, h);
    bg->setX(-w / 2);
    bg->setY(-h / 2);
    // On the timeline, so that the seats placed on it later stand above it.
    mc->placeChild(bg);
    // The game logo's box in the panel's top left corner.
    auto logo = ClipArt::hitbox(100, 56, "logo");
    logo->setX(-w / 2 + 10);
    logo->setY(-h / 2 + 12);
    logo->setMouseEnabled(false);
    mc->addChild(logo);
    const uint32_t ink = ClipArt::HEADER;
    // Heights count from the panel's centre: top is -210 + 110 = -100, and the seventh row lies at
    // -100 + 6 × 36 = 116, inside the lower edge at 210.
    const double top = -h / 2 + 110;
    // The three arrays are read with one index, so a new row needs an entry at the same place in
    // each, and the loop's 7 raised.
    const char* rows[] = {"scopaText",    "diamondsText", "settebelloText", "cardsText",
                          "primieraText", "rodadaText",   "totalText"};
    const char* t1[] = {"t1Scopa",    "t1Diamonds", "t1Settebello", "t1Cards",
                        "t1Primiera", "t1Rodada",   "t1Total"};
    const char* t2[] = {"t2Scopa",    "t2Diamonds", "t2Settebello", "t2Cards",
                        "t2Primiera", "t2Rodada",   "t2Total"};
    for (int i = 0; i < 7; ++i) {
        const double y = top + i * 36;
        mc->addChild(TableClipParts::text(rows[i], "", 18, -w / 2 + 24, y, 240, ink, "left"));
        mc->addChild(TableClipParts::text(t1[i], "0", 20, 20, y, 110, ink));
        mc->addChild(TableClipParts::text(t2[i], "0", 20, 140, y, 110, ink));
    }
    mc->addChild(TableClipParts::text("winText", "", 22, -w / 2, -h / 2 + 18, w, ink));
    // Each side's nicks head its column: frames 1 and 2 seat two a side, frames 3 and 4 one a
    // side, with no west or east seat.
    for (const char* seat : {"southPlayer", "northPlayer", "westPlayer", "eastPlayer"}) {
        auto p = std::make_shared<MovieClip>();
        p->setName(seat);
        const bool north = std::string(seat) == "northPlayer";
        const bool ours = std::string(seat) == "southPlayer" || north;
        const bool second = north || std::string(seat) == "eastPlayer";
        p->addChild(TableClipParts::text("playerName", "", 14, -55, 0, 110, ink));
        // The seat's small picture, left of its name.
        auto avatar = std::make_shared<Avatar>();
        avatar->setName("avatar");
        avatar->setScale(0.2);
        avatar->setX(-64);
        avatar->setY(9);
        p->addChild(avatar);
        // The x values are the middles of the value columns: 20 + 55 = 75 and 140 + 55 = 195. The
        // second nick of a side is 16 lower, at -124 instead of -140.
        const double x = ours ? 75 : 195, y = top - 40 + (second ? 16 : 0);
        p->setX(x);
        p->setY(y);
        if (ours) {
            mc->placeChild(p, 1, 4);
            mc->setKeyframe(p.get(), 1, {.x = x, .y = y});
            // From frame 3 on, the north player is the opponent and moves to the head of the other
            // column, at the first nick's height. The keyframe on frame 1 gives its place beside
            // the user for frames 1 and 2.
            if (north) mc->setKeyframe(p.get(), 3, {.x = 195.0, .y = top - 40});
        } else {
            mc->placeChild(p, 1, 2);
        }
    }
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

namespace {

/// A small card face for the tutorial's pictures, centred on (x, y).
void tutorialCard(Graphics& g, double x, double y, uint32_t suit, bool marked) {
    // A marked card differs only in its gold outline. The rectangle is 36 by 52, so half of each
    // is taken off to centre it.
    g.lineStyle(2, marked ? 0xF2C94C : 0x8C96A8);
    g.beginFill(0xFBF7EE);
    g.drawRoundRect(x - 18, y - 26, 36, 52, 8);
    g.endFill();
    // Calling lineStyle without arguments ends the outline, which would otherwise also be drawn
    // round the suit dot.
    g.lineStyle();
    g.beginFill(suit);
    g.drawCircle(x, y, 7);
    g.endFill();
}

/// The looping picture of a tutorial step: cards that move as the step explains.
MovieClipPtr stepPicture(const std::string& name) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    constexpr int frames = 30;
    mc->setTotalFrames(frames);
    for (int f = 1; f <= frames; ++f) {
        // Each frame has its own drawing, so the movement needs no code while it plays. A name
        // that matches none of the cases gives 30 empty frames.
        auto s = std::make_shared<Shape>();
        auto& g = s->graphics();
        // Time runs from 0 to 29/30 and never reaches 1, so frame 30 leads into frame 1 without
        // showing the same position twice.
        const double t = (f - 1) / static_cast<double>(frames), wave = std::sin(t * 2 * M_PI);
        if (name == "char" || name == "goodgame") {
            g.beginFill(0xF2C94C);
            g.drawCircle(0, wave * 4, 26);
            g.endFill();
            g.beginFill(0x24344D);
            g.drawCircle(-9, wave * 4 - 6, 3.5);
            g.drawCircle(9, wave * 4 - 6, 3.5);
            g.endFill();
        } else if (name == "deck") {
            // The factor (i - 1.5) is negative for the left two cards and positive for the right
            // two, so the fan opens and closes around its middle. At the peak the outer cards go
            // from -30 and 30 to -34.5 and 34.5.
            for (int i = 0; i < 4; ++i)
                tutorialCard(g, -30 + i * 20 + wave * (i - 1.5) * 3, 0, 0x2D6CDF, false);
        } else if (name == "trinca" || name == "same") {
            // The absolute value makes the middle card rise twice in a loop, by up to 10, and
            // never sink below its neighbours.
            for (int i = 0; i < 3; ++i)
                tutorialCard(g, -44 + i * 44, -std::abs(wave) * (i == 1 ? 10 : 0), 0xE04848, i == 1);
        } else if (name == "possib") {
            // The two conditions are opposites, so exactly one of the green cards is marked at a
            // time, each for about half the loop, while the third card stays marked.
            tutorialCard(g, -40, 0, 0x27AE60, wave > 0);
            tutorialCard(g, 0, 0, 0x27AE60, wave <= 0);
            tutorialCard(g, 40, -8, 0x2D6CDF, true);
        } else if (name == "interroga") {
            tutorialCard(g, 0, wave * 5, 0x7A3E9D, true);
        }
        mc->placeChild(s, f, f);
    }
    mc->gotoAndStop(1);
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

}  // namespace

MovieClipPtr ScopaClips::tutorialScopa(bool landscape) {
    auto mc = std::make_shared<SymbolClip>("TutorialScopa");
    mc->setName("TutorialScopa");
    // The 39 frames are three blocks of 13 steps, and each label sits on the last frame of its
    // block. Step s of block b is frame s + 13b, so step 4 of the last block is frame 30.
    mc->setTotalFrames(39);
    mc->addLabel("land13", 13);
    mc->addLabel("port13", 26);
    mc->addLabel("port13-ultra", 39);
    const double W = landscape ? 1137 : 640, H = landscape ? 640 : 1137;
    auto back = std::make_shared<MovieClip>();
    back->setName("background");
    back->addChild(ClipArt::backdrop(W, H, 0.35));
    // The backdrop and the box lie on the timeline, so that each step's picture stands above them.
    mc->placeChild(back, 1, 39);
    // The step's box stands in the lower part of the table, clear of the user's cards' row of play.
    const double w = 560, h = 124, x0 = (W - w) / 2, y0 = landscape ? 370 : 700;
    auto box = ClipArt::panel(w, h);
    box->setName("box");  // the button's marker is `bg`
    box->setX(x0);
    box->setY(y0);
    mc->placeChild(box, 1, 39);
    auto msg = ClipArt::text("msg", "", 18, ClipArt::HEADER, false, "center", w - 170, h - 56, true);
    // The text starts 120 in, which leaves the left side to the picture, and is 390 wide, so it
    // ends 50 before the right edge and clears the closing cross.
    msg->setX(x0 + 120);
    msg->setY(y0 + 10);
    msg->setMouseEnabled(false);
    mc->addChild(msg);
    // The button itself gets no position here. With its top left corner on this spot it is centred
    // in the box and ends 8 above the lower edge, 72 + 44 = 116 of 124.
    auto marker = TableClipParts::spot("bg", {x0 + w / 2 - 80, y0 + h - 52});
    mc->addChild(marker);
    auto next = ClipArt::button("realButton", 160, 44, 0x27AE60);
    auto caption = TableClipParts::text("btnText", "", 18, 0, 9, 160);
    next->addChild(caption);
    mc->addChild(next);
    auto exit = ClipArt::closeCross("exit");
    exit->setX(x0 + w - 24);
    exit->setY(y0 + 24);
    mc->addChild(exit);
    // The steps' pictures stand at the box's left, one a step in each of the three blocks.
    const std::pair<int, const char*> pictures[] = {{1, "char"},     {2, "deck"}, {4, "trinca"},
                                                    {5, "possib"},   {6, "same"}, {11, "interroga"},
                                                    {13, "goodgame"}};
    // Steps not in the list, such as 3 or 7, show the box without a picture.
    for (const auto& [step, name] : pictures)
        for (int block = 0; block < 3; ++block) {
            // A new clip is made for each block, as each placement stands on a single frame of its
            // own; seven pictures in three blocks make 21 clips.
            auto p = stepPicture(name);
            p->setX(x0 + 62);
            p->setY(y0 + h / 2 - 6);
            p->setScale(0.8);
            mc->placeChild(p, step + block * 13, step + block * 13);
        }
    mc->gotoAndStop(1);
    return mc;
}

MovieClipPtr ScopaClips::pointsGuide() {
    auto mc = std::make_shared<SymbolClip>("ScopaPointsGuide");
    mc->setName("ScopaPointsGuide");
    mc->setTotalFrames(3);
    // The order differs from the card shadow's, where "portrait" is frame 2 and "portrait_ads"
    // frame 3, so frames should be chosen by label and not by number.
    mc->addLabel("landscape", 1);
    mc->addLabel("portrait_ads", 2);
    mc->addLabel("portrait", 3);
    const double w = 520, h = 400;
    auto bg = ClipArt::panel(w, h);
    bg->setX(-w / 2);
    bg->setY(-h / 2);
    mc->addChild(bg);
    auto text =
        TableClipParts::text("label", "Scopa +1 | Sette Bello +1 | Primiera +1 | Denari +1 | Carte +1", 18,
                             -w / 2 + 20, -h / 2 + 24, w - 40, ClipArt::HEADER);
    mc->addChild(text);
    auto table = std::make_shared<MovieClip>();
    table->setName("primieraTable");
    table->setTotalFrames(2);
    const char* rows[2] = {"7=21  6=18  A=16  5=15  4=14  3=13  2=12  J Q K=10",
                           "7=21  6=18  A=16  5=15  4=14  3=13  2=12  F C R=10"};
    // Frame 1 has the J Q K letters and frame 2 the F C R ones. In the table's tips it is frame 1
    // that has the R, so a frame number cannot be carried from one clip to the other.
    for (int f = 1; f <= 2; ++f)
        table->placeChild(
            TableClipParts::text("row", rows[f - 1], 18, -w / 2 + 20, -40, w - 40, ClipArt::HEADER), f, f);
    table->gotoAndStop(1);
    mc->addChild(table);
    auto ok = pillButton("okBtn", "OK", 160, 56, 0x27AE60);
    // Half the width of 160 to the left centres the button, and its lower edge lies 28 above the
    // panel's.
    ok->setX(-80);
    ok->setY(h / 2 - 84);
    mc->addChild(ok);
    auto close = ClipArt::closeCross("closeBtn");
    close->setX(w / 2 - 30);
    close->setY(-h / 2 + 30);
    mc->addChild(close);
    return mc;
}

}  // namespace zt
