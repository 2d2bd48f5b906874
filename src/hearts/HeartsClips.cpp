/*
 * Builds the Hearts table, the match score panel and the logo in code and registers them as
 * library symbols. heartsScreen takes the positions of each seat from heartsSeat and adds hands,
 * change spots and badges to a common table base, then the pass button and the legend. Other code
 * can find the parts by their child names, so those names and the frame counts are part of the
 * contract. Landscape and portrait are separate builds: a finished clip does not move its parts
 * when the orientation changes.
 */
#include "hearts/HeartsClips.h"

#include "avatar/Avatar.h"
#include "graphics/screen/Screen.h"
#include "graphics/table/TableClipAssembly.h"
#include "graphics/table/TableText.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/SymbolClip.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/TextField.h"
#include "sueca/tricktable/TrickTableMarks.h"

namespace zt {

using namespace pf;

namespace {

struct HeartsSeatArt {
    TrickTableMarks::Seat marks;
    Point change;  // the middle one of the three change spots
    // The offset from one change spot to the next: sideways for North and South, downwards for
    // West and East.
    Point changeStep;
    Point points, counter;
};

/// Where each seat's parts stand: the hands spread as the table's offsets spread them from their
/// markers, the change spots between each hand and the middle, the piles by the pictures.
HeartsSeatArt heartsSeat(const std::string& seat, bool landscape) {
    if (landscape) {
        if (seat == "SOUTH")
            return {{{238, 566}, {568, 392}, {1010, 580}, {110, 566}, 0},
                    {568, 468},
                    {100, 0},
                    {110, 500},
                    {1010, 522}};
        if (seat == "NORTH")
            return {{{634, 74}, {568, 232}, {800, 74}, {380, 74}, 180},
                    {568, 160},
                    {100, 0},
                    {380, 134},
                    {800, 128}};
        if (seat == "WEST")
            return {{{96, 318}, {470, 312}, {220, 470}, {200, 100}, 90},
                    {300, 312},
                    {0, 100},
                    {280, 100},
                    {220, 416}};
        // Reached by any name other than the three tested above, so EAST is the fallback here and
        // in the portrait part.
        return {{{1041, 318}, {666, 312}, {916, 470}, {1041, 504}, -90},
                {837, 312},
                {0, 100},
                {950, 504},
                {916, 416}};
    }
    // Upright the side hands start below their pictures and the change spots stand off the hands, in
    // two columns between them, the rows of North's and South's change above and below.
    if (seat == "SOUTH")
        return {
            {{65, 990}, {320, 660}, {560, 880}, {60, 870}, 0}, {320, 785}, {80, 0}, {60, 810}, {560, 826}};
    if (seat == "NORTH")
        return {{{386, 290}, {320, 500}, {540, 290}, {110, 290}, 180},
                {320, 405},
                {80, 0},
                {110, 350},
                {540, 236}};
    if (seat == "WEST")
        return {
            {{70, 640}, {230, 590}, {190, 880}, {60, 430}, 90}, {200, 600}, {0, 92}, {160, 430}, {175, 826}};
    return {
        {{570, 640}, {410, 590}, {450, 880}, {580, 430}, -90}, {440, 600}, {0, 92}, {480, 430}, {465, 826}};
}

/// A small dark badge with one text child, centred on its place.
MovieClipPtr badge(const std::string& name, const std::string& textName, Point at, double w) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    auto bg = ClipArt::roundRect(w, 28, 14, 0x000000, 0.5);
    // Moves the background left by half its width so that the badge is centred on its own origin.
    bg->setX(-w / 2);
    mc->addChild(bg);
    mc->addChild(TrickTableMarks::text(textName, "0", 17, 0, 2, w));
    mc->setX(at.x);
    mc->setY(at.y);
    // Keeps the badge from taking clicks meant for what lies beneath it.
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

MovieClipPtr passDialog(bool landscape) {
    auto dialog = std::make_shared<MovieClip>();
    dialog->setName("change_dialog");
    auto button = std::make_shared<MovieClip>();
    button->setName("pass_cards");
    button->setTotalFrames(2);
    auto face = ClipArt::button("face", 200, 52, 0x2E7D32);
    // Half of the face's width of 200, which centres the button on the dialog's origin.
    face->setX(-100);
    button->addChild(face);
    auto content = std::make_shared<MovieClip>();
    content->setName("content");
    content->addChild(TrickTableMarks::text("text", "", 22, 0, 10, 200));
    content->setMouseEnabled(false);
    content->setMouseChildren(false);
    button->addChild(content);
    button->setButtonMode(true);
    // The button itself receives the click, not its face or its text.
    button->setMouseChildren(false);
    // Holds the two-frame button on its current frame; otherwise it would play through both.
    button->stop();
    dialog->addChild(button);
    // Both values lie at the middle of the stage's width, about 1137 in landscape and 640 in
    // portrait.
    dialog->setX(landscape ? 568 : 320);
    dialog->setY(landscape ? 386 : 840);
    return dialog;
}

/// The panel's colour marks, one frame per seat colour in the order South, West, North, East.
MovieClipPtr seatColour(const std::string& name) {
    static const uint32_t colours[] = {0x43A047, 0x1E88E5, 0xFDD835, 0xE53935};
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(4);
    for (int f = 1; f <= 4; ++f) {
        auto dot = ClipArt::roundRect(16, 16, 8, colours[f - 1]);
        dot->setX(-8);
        dot->setY(-8);
        // Each dot exists on its own frame only, so going to frame 3 shows North's colour alone.
        mc->placeChild(dot, f, f);
    }
    mc->gotoAndStop(1);
    return mc;
}

}  // namespace

void HeartsClips::registerAll() {
    // The static's initialiser runs once, so repeated calls register nothing again.
    static const bool done = [] {
        // The orientation is read when a clip is created, not at registration, so a screen made
        // after a turn gets the new layout.
        ClipLibrary::registerSymbol("HeartsScreen", [] { return heartsScreen(Screen::isLandscape()); });
        ClipLibrary::registerSymbol("HeartsMatchScreen", [] { return matchScreen(Screen::isLandscape()); });
        ClipLibrary::registerSymbol("logo_hearts_pt_BR", [] { return logo(); });
        return true;
    }();
    (void)done;
}

MovieClipPtr HeartsClips::heartsScreen(bool landscape) {
    const std::vector<std::string> seats = {"NORTH", "SOUTH", "WEST", "EAST"};
    auto mc = std::make_shared<SymbolClip>("HeartsScreen");
    mc->setName("HeartsScreen");
    mc->setTotalFrames(TableClipAssembly::FRAMES);
    // The base is filled first, so that the parts added below are stacked above it.
    TableClipAssembly::fill(*mc, seats, landscape);
    // One set of default scales serves the middle, the seats and the change spots, which keeps
    // their sizes in agreement.
    const TrickTableMarks::Scales scales;
    TrickTableMarks::addMiddle(*mc, landscape ? Point{568, 312} : Point{320, 570}, scales);
    for (const auto& seat : seats) {
        const HeartsSeatArt art = heartsSeat(seat, landscape);
        TrickTableMarks::addSeat(*mc, seat, art.marks, scales);
        const std::string s = TableText::lowerKey(seat);
        for (int i = 1; i <= 3; ++i) {
            // Spot 2 stands on the given point and the others one step to each side. South in
            // landscape gets x 468, 568 and 668 at y 468; West gets y 212, 312 and 412 at x 300.
            const Point at = {art.change.x + (i - 2) * art.changeStep.x,
                              art.change.y + (i - 2) * art.changeStep.y};
            // The seat's first letter is enough because n, s, w and e differ: South's first spot
            // is "change_card_s1".
            TrickTableMarks::addSpot(*mc, "change_card_" + s.substr(0, 1) + std::to_string(i), at,
                                     art.marks.rotation, scales);
        }
        auto points = badge(s + "_points", "points", art.points, 70);
        // This badge gets a second frame with a label to jump to, while the counter badge below
        // keeps the frames it was made with.
        points->setTotalFrames(2);
        points->addLabel("last_frame", 2);
        mc->addChild(points);
        mc->addChild(badge(s + "_count_points", "pts", art.counter, 52));
    }
    mc->addChild(passDialog(landscape));
    auto legend = std::make_shared<MovieClip>();
    legend->setName("table_points");
    legend->addChild(TrickTableMarks::text("cards_label", "", 16, 0, 0, 220));
    legend->setX(landscape ? 1000 : 520);
    legend->setY(landscape ? 95 : 110);
    legend->setMouseEnabled(false);
    legend->setMouseChildren(false);
    mc->addChild(legend);
    // Only the portrait layout gets the ad, placed with the upright stage's size of 640 by 1137.
    if (!landscape) TrickTableMarks::addDefaultAd(*mc, 640, 80, 1137);
    return mc;
}

MovieClipPtr HeartsClips::matchScreen(bool landscape) {
    auto mc = std::make_shared<SymbolClip>("HeartsMatchScreen");
    mc->setName("HeartsMatchScreen");
    // The frames carry the orientation's label, but the children are the same on both; only the
    // width chosen below differs.
    mc->setTotalFrames(2);
    mc->addLabel("landscape", 1);
    mc->addLabel("portrait", 2);
    const double w = landscape ? 600 : 560, h = 400;
    auto bg = ClipArt::panel(w, h);
    bg->setX(-w / 2);
    bg->setY(-h / 2);
    mc->addChild(bg);
    // Columns are measured from the panel's centre: at a width of 600 the name is at -110, the
    // current points at 130 and the total at 230.
    const double nameX = -w / 2 + 190, currentX = w / 2 - 170, totalX = w / 2 - 70;
    mc->addChild(TrickTableMarks::text("matchPtsText", "", 18, currentX, -h / 2 + 70, 120, ClipArt::HEADER));
    mc->addChild(TrickTableMarks::text("totalText", "", 18, totalX, -h / 2 + 70, 120, ClipArt::HEADER));
    const char* slotNames[] = {"firstPlayer", "secondPlayer", "thirdPlayer", "fourthPlayer"};
    for (int i = 0; i < 4; ++i) {
        const std::string slot = slotNames[i];
        // Rows are 64 apart, at y -70, -6, 58 and 122, which keeps them within the panel's half
        // height of 200.
        const double y = -h / 2 + 130 + i * 64;
        // The slot name is the prefix of each child in the row, such as "firstPlayerLabel" and
        // "firstPlayerTotal". The colour mark starts on South's frame in all four rows.
        auto colour = seatColour(slot + "Label");
        colour->setX(-w / 2 + 30);
        colour->setY(y);
        mc->addChild(colour);
        auto avatar = std::make_shared<Avatar>();
        avatar->setName(slot + "Avatar");
        avatar->setScale(0.55);
        avatar->setX(-w / 2 + 80);
        avatar->setY(y);
        mc->addChild(avatar);
        mc->addChild(TrickTableMarks::text(slot + "Name", "", 20, nameX, y - 14, 180, ClipArt::HEADER));
        mc->addChild(
            TrickTableMarks::text(slot + "Current", "0", 22, currentX, y - 15, 100, ClipArt::HEADER));
        mc->addChild(TrickTableMarks::text(slot + "Total", "0", 22, totalX, y - 15, 100, ClipArt::HEADER));
        // Each row gets a star, and nothing here hides it.
        mc->addChild(
            TrickTableMarks::text(slot + "Winner", "\u2605", 26, -w / 2 + 120, y - 36, 40, ClipArt::GOLD));
    }
    mc->gotoAndStop(landscape ? "landscape" : "portrait");
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

MovieClipPtr HeartsClips::logo() {
    auto mc = std::make_shared<SymbolClip>("logo_hearts_pt_BR");
    // The instance name leaves out the language suffix, while typeName() still answers the full
    // symbol.
    mc->setName("logo_hearts");
    mc->addChild(TrickTableMarks::text("title", "\u2665 Hearts \u2665", 30, 0, 0, 300, 0xC62828));
    return mc;
}

}  // namespace zt
