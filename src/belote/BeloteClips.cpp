/*
 * Draws the Belote table, the end-of-hand panel and the match-length chooser as trees of named
 * clips. Small builders make the parts (labels, word frames, suit clips, balloons, boxes), and the
 * three public builders place them. The table takes its positions from two layout lookups keyed by
 * orientation, while the two panels are laid out around their own middle. The code that uses a
 * clip finds the parts by child name and frame label, so those strings must stay in step with
 * their readers. Children added later lie in front of earlier ones, which makes the order of the
 * addChild calls part of the layout.
 */
#include "belote/BeloteClips.h"

#include <utility>

#include "avatar/Avatar.h"
#include "graphics/screen/Screen.h"
#include "graphics/table/TableClipAssembly.h"
#include "graphics/table/TableMarks.h"
#include "graphics/table/TableText.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/SymbolClip.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zt {

using namespace pf;

namespace {

// One seat's places in the table's design space. The layouts below fill it by position, so a
// change in the order of the fields would silently move the numbers to other fields.
struct BeloteSeat {
    Point hand, discard, avatar, balloon;
    double handScale, handRotation;
};

/// The user's hand along the bottom, the others' beside their pictures, the trick in the middle. Upright
/// the hands keep their steps (60 for the user, 20 for the others), so the side hands stand lower and
/// the top hand further right, clear of the pictures above them.
BeloteSeat beloteSeat(const std::string& seat, bool landscape) {
    // Hands grow from their marker: South's eight cards at 60 a step run from x 330 to 750,
    // North's at 20 a step from 640 back to 500, and West's from y 400 up to 260. A marker that
    // moves needs room for that whole run. A seat name that matches none of the three tests gets
    // East's places.
    if (landscape) {
        if (seat == "SOUTH") return {{330, 566}, {568, 400}, {180, 566}, {180, 470}, 0.55, 0};
        if (seat == "NORTH") return {{640, 74}, {568, 228}, {420, 74}, {420, 170}, 0.34, 180};
        if (seat == "WEST") return {{96, 400}, {466, 314}, {96, 120}, {210, 150}, 0.34, 90};
        return {{1041, 400}, {670, 314}, {1041, 120}, {920, 150}, 0.34, -90};
    }
    // The same runs upright: South's hand goes from x 110 to 530 on a table 640 wide, North's from
    // 400 back to 260, and West's from y 620 up to 480.
    if (seat == "SOUTH") return {{110, 960}, {320, 650}, {70, 850}, {190, 850}, 0.55, 0};
    if (seat == "NORTH") return {{400, 290}, {320, 462}, {110, 290}, {230, 300}, 0.32, 180};
    if (seat == "WEST") return {{56, 620}, {220, 556}, {56, 390}, {180, 430}, 0.32, 90};
    return {{584, 620}, {420, 556}, {584, 390}, {460, 430}, 0.32, -90};
}

/// Where the table's boxes and piles stand in each orientation.
struct BeloteBoxes {
    // `centre` and the two piles are points that card markers are placed on, while `trump` and
    // `contract` are the origins of boxes that extend right and down from there.
    Point centre, capturedSouth, capturedEast, trump, contract;
    double betTextY, buttonsY;
};

BeloteBoxes beloteBoxes(bool landscape) {
    if (landscape) return {{568, 312}, {890, 570}, {916, 190}, {925, 440}, {690, 12}, 372, 450};
    return {{320, 556}, {590, 830}, {560, 300}, {14, 146}, {406, 150}, 690, 770};
}

// The table's card markers are all made here with the same shape figures, so they differ only in
// name, place, scale and rotation.
std::shared_ptr<Sprite> cardMark(const std::string& name, Point p, double scale, double rotation = 0) {
    return TableMarks::card(name, p, scale, rotation, {120, 180, 10, 0.2});
}

// `x` and `y` are the top left corner, not the middle, so a caller that wants centred text passes
// half the width to the left. The field is 1.5 times as high as the text size: size 20 gives 30.
std::shared_ptr<TextField> label(const std::string& name, const std::string& content, double size, double x,
                                 double y, double w, uint32_t colour = 0xFFFFFF,
                                 const std::string& align = "center") {
    auto t = ClipArt::text(name, content, size, colour, true, align, w, size * 1.5);
    t->setX(x);
    t->setY(y);
    // A label takes no mouse events, so it can't catch a click meant for the clip it lies on.
    t->setMouseEnabled(false);
    return t;
}

/// A clip of labelled frames, each showing its own word.
MovieClipPtr wordFrames(const std::string& name,
                        const std::vector<std::pair<std::string, std::string>>& frames, double size, double w,
                        uint32_t colour) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(static_cast<int>(frames.size()));
    // Frames count from 1, and the order of the list decides which word is the first to show.
    int frame = 1;
    for (const auto& [frameLabel, word] : frames) {
        mc->addLabel(frameLabel, frame);
        // Each word lives on its own frame only, centred on the clip's origin: at size 24 the
        // field is 36 high and starts at -18. The field has no name, since the word is chosen by
        // frame and not by text.
        mc->placeChild(label("", word, size, -w / 2, -size * 0.75, w, colour), frame, frame);
        ++frame;
    }
    mc->gotoAndStop(1);
    return mc;
}

// The labels are locale keys, so a reader picks the word by going to the frame of the user's
// locale. The list is built once, and both the balloons and the pass button use it. Its first
// entry is what a new clip shows until a locale is chosen.
const std::vector<std::pair<std::string, std::string>>& passWords() {
    static const std::vector<std::pair<std::string, std::string>> words = {{"_pt_BR", "Passo"},
                                                                           {"_it_IT", "Passo"},
                                                                           {"_es_ES", "Paso"},
                                                                           {"_fr_FR", "Passe"},
                                                                           {"_en_US", "Pass"}};
    return words;
}

/// A round button with a clip of frames on it.
MovieClipPtr frameButton(const std::string& name, const MovieClipPtr& face, double w, double h) {
    // The origin is the middle of the button, so its background is shifted by half its size and
    // the face sits at 0, 0.
    auto b = std::make_shared<MovieClip>();
    b->setName(name);
    auto bg = ClipArt::roundRect(w, h, 14, 0xFFFFFF, 0.95);
    bg->setX(-w / 2);
    bg->setY(-h / 2);
    b->addChild(bg);
    b->addChild(face);
    // The button itself becomes the target of a click, never its face or background, so one
    // listener on the button is enough.
    b->setMouseChildren(false);
    return b;
}

/// A bid balloon: `balao` (one frame per seat) behind `icon` (suits, "pass", "belote", "rebelote"),
/// with the labels "in" and "out".
MovieClipPtr bidBalloon(const std::string& seat) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("choice_baloon_" + TableText::lowerKey(seat));
    mc->setTotalFrames(2);
    mc->addLabel("in", 1);
    mc->addLabel("out", 2);
    auto balao = std::make_shared<MovieClip>();
    balao->setName("balao");
    const std::vector<std::string> seats = {"south", "north", "west", "east"};
    balao->setTotalFrames(static_cast<int>(seats.size()));
    for (size_t i = 0; i < seats.size(); ++i) {
        // Seat i gets frame i + 1, from "south" on 1 to "east" on 4. Each frame needs a background
        // of its own because a child placed on a single frame is gone on the others.
        const int f = static_cast<int>(i) + 1;
        balao->addLabel(seats[i], f);
        auto bg = ClipArt::roundRect(120, 64, 20, 0xFFFFFF, 0.95);
        bg->setX(-60);
        bg->setY(-32);
        balao->placeChild(bg, f, f);
    }
    balao->gotoAndStop(1);
    mc->addChild(balao);
    // The four suits take frames 1 to 4, so "pass" is frame 5, "belote" 6 and "rebelote" 7.
    auto icon = BeloteClips::suitClip("icon", 34, {"pass", "belote", "rebelote"});
    // The pass frame carries the word of each locale in its own child.
    auto pass = wordFrames("pass", passWords(), 24, 110, 0x24344D);
    // The frame is looked up by its label, so the word stays on the pass frame even if suits or
    // extra frames are added before it.
    icon->placeChild(pass, icon->frameOfLabel("pass"), icon->frameOfLabel("pass"));
    mc->addChild(icon);
    mc->gotoAndStop(1);
    // Balloons lie in front of the table, so they must let clicks through to what is under them.
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

/// The trump box: frames "trunfo_undefined", "trunfo_defined" and "trunfo_no_help"; the four suits
/// `naipe1` to `naipe4` (each with an `icon` of two frames), the trump `trunfo_small` and the labels.
MovieClipPtr trumpBox() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("trunfo_back");
    mc->setTotalFrames(3);
    mc->addLabel("trunfo_undefined", 1);
    mc->addLabel("trunfo_defined", 2);
    mc->addLabel("trunfo_no_help", 3);
    mc->addChild(ClipArt::roundRect(200, 96, 16, 0x000000, 0.45));
    mc->addChild(label("trunfo_label", "", 16, 0, 4, 200));
    mc->addChild(label("cards_label", "", 13, 0, 72, 200, 0xDDE3EA));
    // The dimming `icon` is a clip inside the suit clip with frames of its own. The suit shown and
    // whether it is dimmed can therefore be set separately, and a change of suit leaves the
    // dimming as it was.
    auto withIcon = [](const std::string& name, double x, double y, double size) {
        auto suit = BeloteClips::suitClip(name, size);
        suit->setX(x);
        suit->setY(y);
        auto icon = std::make_shared<MovieClip>();
        icon->setName("icon");
        icon->setTotalFrames(2);
        // Frame 2 dims the suit: not the trump.
        auto dim = ClipArt::roundRect(size * 1.1, size * 1.1, 6, 0x000000, 0.35);
        dim->setX(-size * 0.55);
        dim->setY(-size * 0.55);
        // Frame 1 of `icon` is left empty, which is the undimmed state. The dim square has the
        // size of the suit's face: 28.6 a side at size 26.
        icon->placeChild(dim, 2, 2);
        icon->gotoAndStop(1);
        suit->addChild(icon);
        return suit;
    };
    auto small = withIcon("trunfo_small", 40, 48, 34);
    mc->placeChild(small, 2, 3);
    for (int i = 1; i <= 4; ++i) {
        auto n = withIcon("naipe" + std::to_string(i), i == 4 ? 170 : 80 + 45 * (i - 1), 48, 26);
        // The fourth suit shows on frame 1 only, the first three on frames 1 and 2, and
        // `trunfo_small` on frames 2 and 3. So "trunfo_no_help" shows the trump without the row of
        // suits.
        mc->placeChild(n, 1, i == 4 ? 1 : 2);
    }
    mc->gotoAndStop(1);
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

/// The contract box: each side's attack or defence mark, caption and points over its target.
MovieClipPtr contractBox() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("contract_pts");
    mc->addChild(ClipArt::roundRect(220, 84, 16, 0x000000, 0.45));
    // A mark is centred on its point while a label hangs from its top left corner, hence the
    // different heights in a row. A label of size 17 is 25.5 high, so the one at y 10 has its
    // middle at 22.75, next to the mark at 24.
    auto mark = [](const std::string& name, double y) {
        auto m = wordFrames(name, {{"ataque", "\u2694"}, {"defesa", "\u25CF"}}, 20, 30, 0xFFD54F);
        m->setX(24);
        m->setY(y);
        return m;
    };
    mc->addChild(mark("usContract", 24));
    mc->addChild(mark("themContract", 60));
    // The captions and figures start empty and are filled by field name. Left-aligned captions and
    // right-aligned points keep the two columns apart when the texts change length.
    mc->addChild(label("usTxt", "", 17, 44, 10, 80, 0xFFFFFF, "left"));
    mc->addChild(label("themTxt", "", 17, 44, 46, 80, 0xFFFFFF, "left"));
    mc->addChild(label("usPts", "", 17, 120, 10, 90, 0xFFFFFF, "right"));
    mc->addChild(label("themPts", "", 17, 120, 46, 90, 0xFFFFFF, "right"));
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

}  // namespace

// The letters stand for diamonds (o), hearts (c), clubs (p) and spades (e). Any other text gives
// an empty string, not an error.
std::string BeloteClips::suitSymbol(const std::string& suit) {
    if (suit == "o") return "\u2666";
    if (suit == "c") return "\u2665";
    if (suit == "p") return "\u2663";
    if (suit == "e") return "\u2660";
    return "";
}

MovieClipPtr BeloteClips::suitClip(const std::string& name, double size,
                                   const std::vector<std::string>& extraFrames) {
    std::vector<std::pair<std::string, std::string>> frames;
    // This order fixes the frame numbers: c is 1, o 2, e 3 and p 4. Going to a frame by its label
    // keeps callers independent of the order.
    for (const char* s : {"c", "o", "e", "p"}) frames.emplace_back(s, suitSymbol(s));
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(static_cast<int>(frames.size() + extraFrames.size()));
    int frame = 1;
    for (const auto& [suit, symbol] : frames) {
        mc->addLabel(suit, frame);
        // Hearts and diamonds are red, the other two suits nearly black.
        const uint32_t colour = suit == "c" || suit == "o" ? 0xD32F2F : 0x1B1B1B;
        auto face = ClipArt::roundRect(size * 1.1, size * 1.1, 6, 0xFFFFFF, 0.9);
        face->setX(-size * 0.55);
        face->setY(-size * 0.55);
        mc->placeChild(face, frame, frame);
        // The field is twice as wide as `size` and 1.2 times as high, centred on the origin. At
        // size 40 the symbol is 32, in a field 48 high that starts at -24.
        mc->placeChild(label("", symbol, size * 0.8, -size, -size * 0.6, size * 2, colour), frame, frame);
        ++frame;
    }
    // Extra frames follow the suits, so the first one is frame 5. Only "pass" and "belote" are
    // told apart by name here; an extra frame with a new label would need its own word added.
    for (const auto& extra : extraFrames) {
        mc->addLabel(extra, frame);
        // "pass" shows its locale's word from the child the balloon places; the others their name.
        if (extra != "pass")
            mc->placeChild(label("", extra == "belote" ? "Belote" : "Rebelote", 22, -60, -16, 120, 0x24344D),
                           frame, frame);
        ++frame;
    }
    mc->gotoAndStop(1);
    return mc;
}

void BeloteClips::registerAll() {
    // The static's initialiser runs once, at the first call, so later calls register nothing
    // again.
    static const bool done = [] {
        // The orientation is read when the factory runs, not when it is registered, so a table
        // made after a rotation gets the layout of that moment.
        ClipLibrary::registerSymbol("BeloteScreen", [] { return beloteScreen(Screen::isLandscape()); });
        ClipLibrary::registerSymbol("BeloteMatchScreen", [] { return matchScreen(); });
        ClipLibrary::registerSymbol("BeloteGameDurationSelect", [] { return durationSelect(); });
        return true;
    }();
    (void)done;
}

MovieClipPtr BeloteClips::beloteScreen(bool landscape) {
    const std::vector<std::string> seats = {"NORTH", "SOUTH", "WEST", "EAST"};
    auto mc = std::make_shared<SymbolClip>("BeloteScreen");
    mc->setName("BeloteScreen");
    mc->setTotalFrames(TableClipAssembly::FRAMES);
    // The standard table has to be filled in first: the seat loop below looks up its small
    // avatars, and Belote's own parts must lie in front of it.
    TableClipAssembly::fill(*mc, seats, landscape);
    const BeloteBoxes boxes = beloteBoxes(landscape);
    const Point centre = boxes.centre;
    // A zone 340 by 280 around the middle: in landscape it runs from 398, 172 to 738, 452. It
    // takes no mouse events, so it only marks the area.
    auto play = TableMarks::zone("playArea", centre.x - 170, centre.y - 140, 340, 280, 0, 40);
    play->setMouseEnabled(false);
    mc->addChild(play);
    mc->addChild(cardMark("deck", centre, 0.45));
    for (const auto& seat : seats) {
        const std::string lower = TableText::lowerKey(seat);
        const BeloteSeat l = beloteSeat(seat, landscape);
        mc->addChild(cardMark("hand_" + lower, l.hand, l.handScale, l.handRotation));
        mc->addChild(cardMark("discard_" + lower, l.discard, 0.5));
        auto spot = cardMark("avatar_game_" + lower, l.avatar, 1);
        // The avatar's marker takes the scale of the standard table's small picture for that seat,
        // and stays at scale 1 if there is none.
        if (auto mini = mc->getChildByName("avatar_mini_" + lower)) spot->setScale(mini->scaleX());
        mc->addChild(spot);
    }
    // There are two piles for four seats because partners share one: BeloteGameScreen sends team
    // 1's tricks to the south pile and the others to the east pile.
    mc->addChild(cardMark("captured_south", boxes.capturedSouth, 0.3));
    mc->addChild(cardMark("captured_east", boxes.capturedEast, 0.3));
    // Beside North's trick card, above West's: a landed card never covers the led suit.
    auto first = suitClip("first_suit", 26);
    first->setX(centre.x - 100);
    first->setY(centre.y - 130);
    first->setMouseEnabled(false);
    mc->addChild(first);
    auto trump = trumpBox();
    trump->setX(boxes.trump.x);
    trump->setY(boxes.trump.y);
    mc->addChild(trump);
    auto contract = contractBox();
    contract->setX(boxes.contract.x);
    contract->setY(boxes.contract.y);
    mc->addChild(contract);
    // The old points fields stay hidden at this table; the contract box shows the points.
    for (const char* name : {"nos_txt", "nos_pts", "eles_txt", "eles_pts", "valendo_txt"})
        mc->addChild(label(name, "", 16, boxes.contract.x + 210, boxes.contract.y + 98, 120));
    // The bid: the prompt's texts and buttons above the user's hand.
    mc->addChild(label("bet_text", "", 20, centre.x - 250, boxes.betTextY, 500));
    for (int i = 1; i <= 3; ++i) {
        // The suit clip on the button has no name, so it has to be reached through the button.
        auto button = frameButton("naipe_button" + std::to_string(i), suitClip("", 40), 74, 74);
        // The steps of 95 leave 21 between buttons 74 wide. In landscape they stand at 398, 493
        // and 588, so the third ends at 625 and the pass button, 130 wide around 738, starts at
        // 673.
        button->setX(centre.x - 170 + 95 * (i - 1));
        button->setY(boxes.buttonsY);
        mc->addChild(button);
    }
    auto pass = frameButton("pass_button", wordFrames("", passWords(), 22, 110, 0x24344D), 130, 60);
    pass->setX(centre.x + 170);
    pass->setY(boxes.buttonsY);
    mc->addChild(pass);
    // Starting at +105 with a width of 130 puts the text's middle at +170, under the pass button,
    // whose lower edge is 30 below `buttonsY`.
    mc->addChild(label("pass_text", "", 14, centre.x + 105, boxes.buttonsY + 34, 130));
    // The balloons get a loop of their own at the end so that they lie in front of the hands,
    // boxes and buttons.
    for (const auto& seat : seats) {
        auto balloon = bidBalloon(seat);
        const BeloteSeat l = beloteSeat(seat, landscape);
        balloon->setX(l.balloon.x);
        balloon->setY(l.balloon.y);
        mc->addChild(balloon);
    }
    return mc;
}

MovieClipPtr BeloteClips::matchScreen() {
    auto mc = std::make_shared<SymbolClip>("BeloteMatchScreen");
    mc->setName("BeloteMatchScreen");
    // Both frames show the same content, since no child is tied to a frame. The labels are there
    // so that the panel can be sent to the current orientation by name.
    mc->setTotalFrames(2);
    mc->addLabel("landscape", 1);
    mc->addLabel("portrait", 2);
    const double w = 620, h = 470;
    auto bg = ClipArt::panel(w, h);
    // The panel's origin is its middle, so x runs from -310 to 310 and y from -235 to 235, and the
    // owner places the clip by its centre.
    bg->setX(-w / 2);
    bg->setY(-h / 2);
    mc->addChild(bg);
    const uint32_t ink = 0x24344D;
    // Here `x` is the middle of the field, unlike in label(): "us" at -180 with width 200 covers
    // -280 to -80. The fields start empty and are filled by name.
    auto put = [&](const std::string& name, double x, double y, double size, double width,
                   const std::string& align = "center") {
        mc->addChild(label(name, "", size, x - width / 2, y, width, ink, align));
    };
    put("winText", 0, -h / 2 + 14, 24, w - 40);
    put("goalText", 0, -h / 2 + 50, 15, w - 40);
    // Seats: each team's two pictures and names over its column.
    const std::vector<std::pair<std::string, double>> seats = {
        {"south", -230}, {"north", -130}, {"west", 130}, {"east", 230}};
    for (const auto& [seat, x] : seats) {
        auto avatar = std::make_shared<Avatar>();
        // The lower-case seat plus "Player" or "PlayerName" is the key by which
        // BeloteGameMatchScreen finds these again.
        avatar->setName(seat + "Player");
        avatar->setScale(0.55);
        avatar->setX(x);
        avatar->setY(-120);
        mc->addChild(avatar);
        put(seat + "PlayerName", x, -80, 13, 100);
    }
    put("us", -180, -52, 18, 200);
    put("them", 180, -52, 18, 200);
    // Rows: a caption on the left of the middle, team 1's figure on the left, team 2's on the right.
    const std::vector<std::vector<std::string>> rows = {
        {"cardPtsText", "t1Cards", "t2Cards"},      {"dddCapotText", "t1Last", "t2Last"},
        {"beloteText", "t1Belote", "t2Belote"},     {"contractTotal", "t1ContractPts", "t2ContractPts"},
        {"matchPtsText", "t1Current", "t2Current"}, {"totalText", "t1Total", "t2Total"}};
    double y = -20;
    // Six rows, 36 apart, run from y -20 to 160, and the last ends above the `score` line at 205.
    // The columns meet without overlapping: team 1 covers -260 to -100, the caption -100 to 100
    // and team 2 100 to 260.
    for (const auto& row : rows) {
        put(row[0], 0, y, 15, 200);
        put(row[1], -180, y, 17, 160);
        put(row[2], 180, y, 17, 160);
        y += 36;
    }
    put("score", 0, h / 2 - 30, 13, w - 40);
    mc->gotoAndStop(1);
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

MovieClipPtr BeloteClips::durationSelect() {
    auto mc = std::make_shared<SymbolClip>("BeloteGameDurationSelect");
    mc->setName("BeloteGameDurationSelect");
    // The three labels name the layouts a caller may ask for; the content is the same on each.
    mc->setTotalFrames(3);
    mc->addLabel("landscape", 1);
    mc->addLabel("portrait_ads", 2);
    mc->addLabel("portrait", 3);
    const double w = 460, h = 250;
    auto bg = ClipArt::panel(w, h);
    bg->setX(-w / 2);
    bg->setY(-h / 2);
    mc->addChild(bg);
    mc->addChild(label("title", ClipArt::artText("matchPts"), 22, -w / 2 + 20, -h / 2 + 18, w - 40, 0x24344D));
    for (int i = 1; i <= 2; ++i) {
        // `option1` is the shorter match of 500 points and `option2` the longer one of 1000.
        const int points = i == 1 ? 500 : 1000;
        auto option = ClipArt::button("option" + std::to_string(i), 170, 80, i == 1 ? 0x2E7D32 : 0x1565C0,
                                      std::to_string(points));
        // At 170 wide, the buttons cover -190 to -20 and 20 to 190, evenly on both sides of the
        // middle.
        option->setX(i == 1 ? -190 : 20);
        option->setY(-40);
        option->setMouseChildren(false);
        mc->addChild(option);
    }
    // Starts blank for the countdown. Unlike the score panel, this clip keeps its mouse events,
    // because its options must be clickable.
    mc->addChild(label("secondsLeft", "", 16, -w / 2 + 20, h / 2 - 60, w - 40, 0x24344D));
    mc->gotoAndStop(1);
    return mc;
}

}  // namespace zt
