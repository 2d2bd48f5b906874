/*
 * Draws the Spades table and the end-of-hand panel from plates, panels and text fields, with
 * coordinates chosen by orientation. registerAll ties both clips to their symbol names, and the
 * factories read the orientation each time a clip is made. The small builders at the top each
 * return one named part, which spadesScreen and matchScreen place. Other code finds these parts by
 * child name, label or frame number, so a changed name or frame order has to be changed there too.
 * The order of addChild calls is the stacking order, later parts lying on top.
 */
#include "spades/SpadesClips.h"

#include "avatar/Avatar.h"
#include "graphics/screen/Screen.h"
#include "graphics/table/TableClipAssembly.h"
#include "graphics/table/TableText.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/SymbolClip.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/TextField.h"
#include "sueca/tricktable/TrickTableMarks.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace pf;

namespace {

// The marks are passed on to TrickTableMarks::addSeat; `bet` places the bid label, and the penalty
// text is set from it.
struct SpadesSeatArt {
    TrickTableMarks::Seat marks;
    Point bet;
};

/// Where each seat's parts stand: hands spread from their markers as the table's offsets spread
/// them, the bid label beside the picture and the penalty text under the label.
SpadesSeatArt spadesSeat(const std::string& seat, bool landscape) {
    if (landscape) {
        if (seat == "SOUTH") return {{{238, 566}, {568, 392}, {1010, 580}, {110, 566}, 0}, {110, 496}};
        if (seat == "NORTH") return {{{718, 74}, {568, 232}, {820, 74}, {320, 74}, 180}, {320, 138}};
        if (seat == "WEST") return {{{96, 318}, {470, 312}, {220, 470}, {200, 100}, 90}, {280, 100}};
        // Reached for EAST, and for any other name as well, since names are not checked; the
        // upright branch ends the same way.
        return {{{1041, 318}, {666, 312}, {916, 470}, {1041, 504}, -90}, {957, 504}};
    }
    if (seat == "SOUTH") return {{{65, 990}, {320, 660}, {560, 880}, {60, 870}, 0}, {150, 870}};
    if (seat == "NORTH") return {{{420, 290}, {320, 480}, {540, 290}, {110, 290}, 180}, {110, 350}};
    // Upright the side hands start below their pictures, the bids stand off the pictures' rings.
    if (seat == "WEST") return {{{70, 640}, {230, 590}, {190, 880}, {60, 430}, 90}, {170, 430}};
    return {{{570, 640}, {410, 590}, {450, 880}, {580, 430}, -90}, {470, 430}};
}

/// A clip whose frames are labelled in order, each with a rounded plate of its colour under the rest.
MovieClipPtr framed(const std::string& name, const std::vector<std::pair<std::string, uint32_t>>& frames,
                    double w, double h) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    // placeholder
    mc->setTotalFrames(static_cast<int>(frames.size()));
    for (size_t i = 0; i < frames.size(); ++i) {
        const int f = static_cast<int>(i) + 1;
        // A frame with an empty name gets no label and can be reached only by its number.
        if (!frames[i].first.empty()) mc->addLabel(frames[i].first, f);
        // The radius is half the height but at most 14: a 44 high button gets 14, an 8 high bar
        // gets 4.
        auto plate = ClipArt::roundRect(w, h, std::min(h / 2, 14.0), frames[i].second, 0.9);
        // Centres the plate on the clip's x, while y stays its top edge; callers place these clips
        // by the middle of the top edge.
        plate->setX(-w / 2);
        // Each plate lives on its own frame alone, so changing the frame changes the colour while
        // children added later stay.
        mc->placeChild(plate, f, f);
    }
    // A clip with several frames would otherwise play on and flicker through its colours.
    mc->gotoAndStop(1);
    return mc;
}

MovieClipPtr bidButton(const std::string& name, const std::string& caption, double x, double y, double w) {
    // Frame 1 is the usable blue state and has no label; "off" is the grey one.
    auto b = framed(name, {{"", 0x1565C0}, {"off", 0x8C96A8}}, w, 44);
    b->addChild(TrickTableMarks::text("value", caption, 20, 0, 8, w));
    b->setX(x);
    b->setY(y);
    b->setButtonMode(true);
    // Clicks then land on the button itself and not on its caption field.
    b->setMouseChildren(false);
    return b;
}

MovieClipPtr firstDialog(Point centre) {
    auto d = std::make_shared<MovieClip>();
    d->setName("bet_dialog_1");
    auto bg = ClipArt::panel(380, 150);
    bg->setX(-190);
    bg->setY(-75);
    d->addChild(bg);
    // The x is the button's middle: 160 wide at -90 and 90, they cover -170 to -10 and 10 to 170,
    // within the panel's 190 to either side.
    d->addChild(bidButton("double_nil", ResourceBundle::get("spadesBidDoubleNil"), -90, 0, 160));
    d->addChild(bidButton("see_cards", ResourceBundle::get("spadesBidCards"), 90, 0, 160));
    d->addChild(TrickTableMarks::text("title", ResourceBundle::get("spadesBidTitle"), 22, 0, -62, 300,
                                      ClipArt::HEADER));
    d->setX(centre.x);
    d->setY(centre.y);
    return d;
}

MovieClipPtr secondDialog(Point centre) {
    auto d = std::make_shared<MovieClip>();
    d->setName("bet_dialog_2");
    auto bg = ClipArt::panel(520, 230);
    bg->setX(-260);
    bg->setY(-115);
    d->addChild(bg);
    for (int i = 1; i <= 13; ++i) {
        // Seven buttons fill the upper row and six the lower. Button 9 gets row 1 and column 1, so
        // it stands at x -210 + 70 = -140 and y -70 + 60 = -10.
        const int row = i <= 7 ? 0 : 1;
        const int col = row == 0 ? i - 1 : i - 8;
        d->addChild(
            bidButton("button" + std::to_string(i), std::to_string(i), -210 + col * 70, -70 + row * 60, 60));
    }
    // The lower row ends at -10 + 44 = 34, so the wide button at 55 clears it and ends at 99,
    // above the panel's edge at 115.
    d->addChild(bidButton("buttonNil", "Nil", 0, 55, 160));
    d->setX(centre.x);
    d->setY(centre.y);
    return d;
}

MovieClipPtr contractPanel(Point at) {
    auto p = std::make_shared<MovieClip>();
    p->setName("contract_pts");
    for (int side = 0; side < 2; ++side) {
        // Plates 150 wide around -80 and 80 leave a gap of 10 between them.
        const double x = side == 0 ? -80 : 80;
        auto frame = framed(side == 0 ? "usContract" : "themContract",
                            {{"ataque", 0x2E7D32}, {"defesa", 0x8C2D2D}}, 150, 28);
        frame->setX(x);
        p->addChild(frame);
        p->addChild(TrickTableMarks::text(side == 0 ? "usTxt" : "themTxt", "", 15, x - 30, 4, 80));
        p->addChild(TrickTableMarks::text(side == 0 ? "usPts" : "themPts", "0/0", 15, x + 40, 4, 60));
    }
    p->setX(at.x);
    p->setY(at.y);
    // The panel only shows figures, so the mouse passes through it to what lies beneath.
    p->setMouseEnabled(false);
    p->setMouseChildren(false);
    return p;
}

}  // namespace

void SpadesClips::registerAll() {
    // The static's initialiser runs once, so calling registerAll again registers nothing twice.
    static const bool done = [] {
        ClipLibrary::registerSymbol("SpadesScreen", [] { return spadesScreen(Screen::isLandscape()); });
        ClipLibrary::registerSymbol("SpadesMatchScreen", [] { return matchScreen(Screen::isLandscape()); });
        return true;
    }();
    (void)done;
}

MovieClipPtr SpadesClips::spadesScreen(bool landscape) {
    const std::vector<std::string> seats = {"NORTH", "SOUTH", "WEST", "EAST"};
    auto mc = std::make_shared<SymbolClip>("SpadesScreen");
    mc->setName("SpadesScreen");
    mc->setTotalFrames(TableClipAssembly::FRAMES);
    // The standard table goes in first, so the Spades parts added below lie above it.
    TableClipAssembly::fill(*mc, seats, landscape);
    // No move of the Spades table scales a card: trick spots and piles take the deck's scale.
    const TrickTableMarks::Scales scales{0.5, 0.5, 0.5};
    const Point centre = landscape ? Point{568, 312} : Point{320, 570};
    TrickTableMarks::addMiddle(*mc, centre, scales);
    for (const auto& seat : seats) {
        const SpadesSeatArt art = spadesSeat(seat, landscape);
        TrickTableMarks::addSeat(*mc, seat, art.marks, scales);
        // The seat name goes in lower case into the child names, as in "bet_south";
        // SpadesGameScreen::hideGameClips builds the same names to find them.
        const std::string s = TableText::lowerKey(seat);
        auto label = framed("bet_" + s, {{"green", 0x2E7D32}, {"red", 0xC62828}}, 70, 28);
        label->addChild(TrickTableMarks::text("bet", "0/0", 17, 0, 2, 70));
        label->setX(art.bet.x);
        label->setY(art.bet.y);
        label->setMouseEnabled(false);
        label->setMouseChildren(false);
        mc->addChild(label);
        // The label is 28 high, so 30 below its top leaves a gap of 2: upright, South's label at y
        // 870 has its penalty text at 900.
        mc->addChild(
            TrickTableMarks::text("penalidade_" + s, "", 16, art.bet.x, art.bet.y + 30, 80, 0xFFCDD2));
    }
    mc->addChild(contractPanel(landscape ? Point{568, 136} : Point{320, 370}));
    mc->addChild(TrickTableMarks::text("betting_msg", "", 20, centre.x, centre.y - 150, 420));
    // The two dialogs share one centre and come last, above the cards; both are built visible, and
    // hideGameClips hides them.
    mc->addChild(firstDialog(centre));
    mc->addChild(secondDialog(centre));
    return mc;
}

MovieClipPtr SpadesClips::matchScreen(bool landscape) {
    auto mc = std::make_shared<SymbolClip>("SpadesMatchScreen");
    mc->setName("SpadesMatchScreen");
    // The frames serve only as names for the orientation: the coordinates below are already worked
    // out for the one asked for.
    mc->setTotalFrames(2);
    mc->addLabel("land", 1);
    mc->addLabel("port", 2);
    const Point c = landscape ? Point{568, 300} : Point{320, 540};
    const double w = landscape ? 660 : 600, h = 430;
    auto bg = ClipArt::panel(w, h);
    bg->setX(c.x - w / 2);
    bg->setY(c.y - h / 2);
    mc->addChild(bg);
    // Landscape gives columns at 608 and 768 and row labels at 398; upright gives 360, 520 and
    // 150.
    const double col1 = c.x + 40, col2 = c.x + 200, labelX = c.x - 170;
    // Partners stand side by side in this order, and the index goes into "player_name_" + i, so it
    // must match PANEL_SEATS in SpadesGameMatchScreen.cpp.
    const char* seats[] = {"south", "north", "west", "east"};
    for (int i = 0; i < 4; ++i) {
        // The first two seats go to column 1 and the others to column 2, each 40 to one side: in
        // landscape 568, 648, 728 and 808.
        const double x = (i < 2 ? col1 : col2) + (i % 2 == 0 ? -40 : 40);
        auto avatar = std::make_shared<Avatar>();
        avatar->setName(std::string(seats[i]) + "Player");
        avatar->setScale(0.5);
        avatar->setX(x);
        avatar->setY(c.y - h / 2 + 50);
        mc->addChild(avatar);
        mc->addChild(TrickTableMarks::text("player_name_" + std::to_string(i), "", 13, x, c.y - h / 2 + 80,
                                           80, ClipArt::HEADER));
    }
    // Each row's field prefix and the key of its label in the user's language.
    const std::vector<std::pair<std::string, std::string>> rows = {{"vazas", "spadesPanelTricks"},
                                                                   {"ptosVazas", "spadesPanelContract"},
                                                                   {"sobrev", "spadesPanelBags"},
                                                                   {"penalidade", "spadesPanelPenalty"},
                                                                   {"nula", "nil"},
                                                                   {"totalMatch", "spadesPanelHand"},
                                                                   {"total", "total"},
                                                                   {"totalSV", "spadesPanelBagCount"}};
    for (size_t r = 0; r < rows.size(); ++r) {
        // In landscape the panel's top is 300 - 215 = 85, so the rows run from 195 to 195 + 7 * 30
        // = 405, above the countdown at 471.
        const double y = c.y - h / 2 + 110 + static_cast<double>(r) * 30;
        mc->addChild(TrickTableMarks::text(rows[r].first + "Label", ResourceBundle::get(rows[r].second), 16,
                                           labelX, y, 200, ClipArt::HEADER));
        // The suffix is the partnership, 1 or 2; SpadesGameMatchScreen::updateScore writes to
        // names such as "vazas1", so a renamed prefix would leave its figure at "0".
        mc->addChild(TrickTableMarks::text(rows[r].first + "1", "0", 18, col1, y, 120, ClipArt::HEADER));
        mc->addChild(TrickTableMarks::text(rows[r].first + "2", "0", 18, col2, y, 120, ClipArt::HEADER));
    }
    for (int team = 1; team <= 2; ++team) {
        // The frames have no labels and are chosen by number: 1 and 2 are the same gold, 3 is the
        // grey of a tie.
        auto mark = framed("winners" + std::to_string(team), {{"", 0xF2C94C}, {"", 0xF2C94C}, {"", 0xB0BEC5}},
                           120, 8);
        mark->setX(team == 1 ? col1 : col2);
        mark->setY(c.y - h / 2 + 96);
        mc->addChild(mark);
    }
    auto footer = std::make_shared<MovieClip>();
    footer->setName("footer");
    footer->setTotalFrames(3);
    // Nearly transparent, it marks the place and width that SpadesGameMatchScreen::setLogo fits
    // the real logo to.
    auto logo = ClipArt::roundRect(160, 40, 8, 0xFFFFFF, 0.01);
    logo->setName("logo");
    logo->setX(c.x - 80);
    logo->setY(c.y + h / 2 + 10);
    footer->addChild(logo);
    footer->addChild(TrickTableMarks::text("nextTimer", "", 15, c.x, c.y + h / 2 - 44, 300, ClipArt::HEADER));
    for (const char* name : {"button1", "button1Label", "button2", "button2Label"}) {
        // Fully transparent pieces that carry the names updateScore looks up in the footer and
        // hides.
        auto hidden = ClipArt::roundRect(10, 10, 4, 0xFFFFFF, 0);
        hidden->setName(name);
        footer->addChild(hidden);
    }
    mc->addChild(footer);
    mc->gotoAndStop(landscape ? "land" : "port");
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

}  // namespace zt
