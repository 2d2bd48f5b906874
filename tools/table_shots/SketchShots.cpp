// The drawing table's states, driven as the server drives it: the players seated, the word
// choice, a drawing on the grown canvas, a guesser's view with strokes replayed, the results.
#include "TableShots.h"
#include "graphics/screen/Dialog.h"
#include "sketch/DIVUPaintEvent.h"
#include "sketch/PaintToolType.h"
#include "sketch/SketchClips.h"
#include "sketch/SketchGameScreen.h"

namespace zt::tools {

namespace {

// The columns are id, nick and avatar. Later calls use the ids for turns and winners but the nicks
// for messages and results, so the two must stay paired. The pictures of the drawing side give the
// turn to A, those of the guesser to B.
void seatSix(ShotContext& c) {
    const char* players[][3] = {{"A", "ana", "av01"},  {"B", "bot-bia", "avBot4"},
                                {"C", "caio", "av03"}, {"E", "bot-duda", "avBot6"},
                                {"F", "edu", "av05"},  {"G", "fabi", "av06"}};
    for (const auto& p : players) c.call("enterPlayer", {p[0], p[1], p[2]});
    // The boxes slide in one after another on the table's queue.
    c.advance(5000);
}

/// A house with a sun: strokes of several tools and colours.
pf::Value drawing() {
    // The strokes are replayed in list order and the order matters: an outline has to be there
    // before the fill that it bounds.
    auto list = pf::List::make();
    // `points` is a flat list of x, y pairs with y growing downwards. The first stroke's ten
    // numbers are five points, the last equal to the first, which closes the square.
    const auto stroke = [&](const PaintToolType& tool, int colour, std::vector<double> points) {
        auto e = std::make_shared<DIVUPaintEvent>(tool.getId(), colour);
        e->points = std::move(points);
        list->push_back(pf::Value(e));
    };
    stroke(PaintToolType::BRUSH, 0x6F3198, {250, 330, 250, 200, 400, 200, 400, 330, 250, 330});
    stroke(PaintToolType::BRUSH, 0xED1C24, {230, 205, 325, 120, 420, 205, 230, 205});
    // A fill has a single point, the place where it starts. 325, 170 lies inside the roof drawn
    // just before, whose corners are 230, 205 and 325, 120 and 420, 205; moving the roof means
    // moving this point.
    stroke(PaintToolType::FILL, 0xFFC20E, {325, 170});
    stroke(PaintToolType::PINCEL, 0x1A1A1A, {300, 330, 300, 270, 340, 270, 340, 330});
    stroke(PaintToolType::BRUSH, 0xFF7E00,
           {620, 90, 660, 70, 690, 100, 670, 140, 625, 135, 610, 110, 620, 90});
    // Starts inside the closed ring drawn by the previous stroke, and so must stay after it.
    stroke(PaintToolType::FILL, 0xFFF200, {650, 105});
    stroke(PaintToolType::BRUSH, 0x22B14C, {40, 345, 780, 345});
    stroke(PaintToolType::PINCEL, 0x00B7EF, {480, 60, 520, 40, 560, 60});
    return pf::Value(list);
}

// Common start of the guesser's pictures. The turn goes to B and the canvas size is sent before
// the match begins, then the drawing and the tip arrive.
void guessing(ShotContext& c) {
    seatSix(c);
    c.call("setCurrentPlayer", {"B"});
    c.call("setCurrentBoardDimension", {766, 394});
    c.advance(3000);
    c.call("beginMatch");
    c.call("updatePaintBoard", {drawing(), pf::Value::list({})});
    // The tip shows the first and last letters of "casa", the word that the word_result picture
    // later gives as the answer.
    c.call("showTip", {"c _ _ a"});
    c.advance(30000);
}

}  // namespace

// Unlike the helpers above, this function is outside the unnamed namespace, so it can be called
// from other source files that declare it.
TableShots sketchTableShots() {
    TableShots s;
    s.table = "sketch";
    s.open = [](TableStage& stage) {
        // The drawing table is laid out for landscape only: started in portrait, the app turns
        // the stage to landscape for it, and so does its portrait picture.
        if (!stage.landscape()) stage.orientation(true);
        // The turn to landscape has to come before the screen is opened, because the table is laid
        // out on the stage as it then stands.
        SketchClips::registerAll();
        DIVUPaintEvent::registerRecord();
        return stage.open<SketchGameScreen>("SKETCH", "LIVRE");
    };
    s.shots = {
        {"seated", "six players in the two columns, the canvas free to draw with the palette and tools",
         seatSix},
        {"choose_word",
         "the word choice over the table: three words with 40, 60, 80 points, pass, the countdown",
         [](ShotContext& c) {
             seatSix(c);
             c.call("setCurrentPlayer", {"A"});
             // Only the words are sent, in the order of the choice; the points seen beside them
             // are not part of the call.
             c.call("showChooseWordDialog", {"casa", "gato", "bicicleta"});
             c.advance(3000);
         }},
        {"drawing", "the grown canvas with a drawing, the tools in the right column, the palette below",
         [](ShotContext& c) {
             seatSix(c);
             c.call("setCurrentPlayer", {"A"});
             c.call("updateCurrentWord", {"casa"});
             c.advance(200);
             if (auto* o = Screen::co.get()) o->setVisible(false);
             c.advance(2500);
             // The match begins 2700 ms after the word is sent, and the drawing follows 4500 ms
             // later, once the canvas has had time to grow.
             c.call("beginMatch");
             c.advance(4500);
             c.call("updatePaintBoard", {drawing(), pf::Value::list({})});
             c.advance(500);
         }},
        {"guessing",
         "a guesser: the drawing replayed, the tip slots, the keyboard and the guess line, the time bar",
         [](ShotContext& c) {
             guessing(c);
             // Nick and id must belong to the same player: caio was seated as C.
             c.call("userMessage", {"caio", "casa?", "C"});
             c.call("anonymousMessage", {"ana acertou a palavra!"});
             // A is ana, the player whom the message just above says has guessed the word.
             c.call("showAsWinner", {"A"});
             c.advance(500);
         }},
        {"hurry", "the last 15 s of a turn: the time bar nearly full and red",
         [](ShotContext& c) {
             guessing(c);
             // guessing has already let 30 s pass since the match began, so the picture is taken
             // 110 s into it. A change to the wait in guessing shifts this one too.
             c.advance(80000);
         }},
        {"word_result", "the result of a word: the word, the players in order with their points and places",
         [](ShotContext& c) {
             guessing(c);
             // Names and points are parallel lists matched by position and sorted from the highest
             // down: ana 120, bot-bia 95, caio 60, edu 0. Two of the six seated players are left
             // out.
             c.call("endMatch", {pf::Value::list({"ana", "bot-bia", "caio", "edu"}),
                                 pf::Value::list({120, 95, 60, 0}), "casa"});
             c.advance(5000);
         }},
    };
    return s;
}

namespace {
// The list is built inside the registered function, so no drawing or table is made during static
// initialisation.
const TableShotsRegistrar sketchPictures(TableShotsRegistrar::GAME,
                                         [] { return std::vector<TableShots>{sketchTableShots()}; });
}  // namespace

}  // namespace zt::tools
