// The drawing table against scripted sessions of the fake server, made as the app makes it: a
// round as the player who draws (word choice, strokes with each tool and colour going out) and a
// round as a player who guesses (strokes replayed, a guess typed on the keys, the results).
#include <algorithm>

#include "../graphics/table/TableFixture.h"
#include "app/AppGames.h"
#include "app/AppStart.h"
#include "app/MenuAppSeams.h"
#include "avatar/Avatar.h"
#include "extension/FacebookExtension.h"
#include "graphics/screen/BugReportPanel.h"
#include "graphics/screen/Dialog.h"
#include "platform/display/BitmapData.h"
#include "platform/display/TextField.h"
#include "sketch/SketchClips.h"
#include "sketch/SketchGameScreen.h"
#include "utils/AppShell.h"

using namespace zt;
using namespace zt::test::steps;

namespace {

// Runs the drawing table against a scripted server session. A test opens a table through the app's
// own game factory, seats players with server messages, and then alternates taps on the real clips
// with runs of script steps that state which calls must or must not go out. Steps and checks run
// in the order listed, so what a check sees depends on the messages sent and the time waited
// before it. The opened tables are held in a shared list until teardown closes those still on a
// screen.
class SketchTableTest : public test::TableTest {
  protected:
    // Fills the app's game list before a test opens a table, since openSketch goes through the
    // factory that list serves. Of the listed games, just the entries that play SKETCH and have a
    // registerClips function register their clips here.
    SketchTableTest() {
        AppStart::installGames();
        for (const auto& g : AppGames::all())
            if (g.plays("SKETCH") && g.registerClips) g.registerClips();
    }
    // A table without a parent screen is skipped, so one that has already left its screen is not
    // closed a second time.
    ~SketchTableTest() override {
        for (auto& t : sketchTables)
            if (t->parentScreen()) t->close(false);
    }

    /// A table as the app opens it when the server asks: through the game factory the app's
    /// game list fills.
    std::shared_ptr<SketchGameScreen> openSketch(const pf::Value& extraArg = pf::Value(4)) {
        // The extra argument carries the table size, either as a plain number (4 by default) or as
        // the first item of a list.
        root->showGameUserInterface("SKETCH", "p77", extraArg);
        auto t = std::dynamic_pointer_cast<SketchGameScreen>(GameFactory::currentGame);
        if (!t) return nullptr;
        // Kept so that the table lives until the destructor, even if the test drops its own
        // pointer.
        sketchTables.push_back(t);
        return t;
    }
    // Searches the table clip by name. Overlays such as overlayWord hang on guiLayer instead and
    // have to be looked up there.
    pf::DisplayObjectPtr part(SketchGameScreen& t, const std::string& name) {
        return t.gameScreen->getChildByName(name);
    }
    /// Taps the middle of a named part of the table clip (or of one inside it) where it shows.
    void tapPart(SketchGameScreen& t, const std::string& name, const std::string& inside = "") {
        // With `inside` empty the part is taken from the table clip itself; otherwise the
        // container is found first and the part within it. `inside` must name an existing
        // container, as the cast result is used before the assertion below.
        auto p = inside.empty() ? part(t, name)
                                : std::dynamic_pointer_cast<pf::DisplayObjectContainer>(part(t, inside))
                                      ->getChildByName(name);
        ASSERT_TRUE(p) << name;
        // A failed ASSERT leaves this helper but not the test that called it, so later steps still
        // run; the streamed name tells which tap failed.
        ASSERT_TRUE(host.tapObject(*p)) << name;
    }
    /// Taps a letter key of the on-screen keyboard.
    void tapKey(SketchGameScreen& t, char letter) {
        // The keys sit two levels down, in "letters" inside "keyboard", which is why tapPart with
        // its single level of nesting is not used for them.
        auto letters = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(
            std::dynamic_pointer_cast<pf::DisplayObjectContainer>(part(t, "keyboard"))
                ->getChildByName("letters"));
        // The key clips have lower-case names: for 'C' the sum is 67 - 65 + 97 = 99, which is 'c',
        // giving "key_c". The letter must therefore be an upper-case A to Z.
        auto key = letters->getChildByName(std::string("key_") + static_cast<char>(letter - 'A' + 'a'));
        ASSERT_TRUE(key && host.tapObject(*key)) << letter;
    }
    /// Stage point of a canvas point.
    pf::Point onCanvas(SketchGameScreen& t, double x, double y) { return t.board().localToGlobal({x, y}); }
    std::string textOf(const pf::DisplayObjectPtr& parent, const std::string& name) {
        auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(parent);
        auto f = c ? c->getChild<pf::TextField>(name) : nullptr;
        return f ? f->text() : "<none>";
    }
    // Matches a call whose one argument is a list holding exactly one paint event of the given
    // tool and colour. At least two points are required, and that holds for the dots made by a tap
    // as well as for drags.
    static test::ArgsMatcher stroke(int tool, int color) {
        // The tool and colour are captured by value because the matcher is called after this
        // function has returned.
        return [tool, color](const pf::List& a) {
            // The sizes and the list type are tested first, so that the indexing further on cannot
            // run past the arguments of a call shaped differently.
            if (a.size() != 1 || !a.at(0).isList() || a.at(0).list()->size() != 1) return false;
            auto e = a.at(0).list()->at(0).recordAs<DIVUPaintEvent>();
            return e && e->tool == tool && e->color == color && e->points.size() >= 2;
        };
    }
    // Turns each triple of seat letter, nick and avatar name into one enterPlayer message, in the
    // given order. It just builds the steps; nothing is sent until they are passed to run.
    static std::vector<test::SessionStep> seat(const std::vector<std::array<std::string, 3>>& players) {
        std::vector<test::SessionStep> s;
        for (const auto& p : players) s.push_back(send("enterPlayer", {p[0], p[1], p[2]}));
        return s;
    }

    std::vector<std::shared_ptr<SketchGameScreen>> sketchTables;
};

// Plays one drawing turn from the seating to the result: the word choice, one stroke per tool, an
// undo, and the ten seconds the result stays up. The local player is ana in seat A, so naming A as
// the current player gives her the turn.
TEST_F(SketchTableTest, ARoundAsThePlayerWhoDraws) {
    connect();
    auto t = openSketch();
    ASSERT_TRUE(t) << "the app's game list makes the drawing table";
    auto s = session(*t);
    EXPECT_EQ(s.address().alias, "SketchScreenUserInterface");
    EXPECT_EQ(s.address().controller, "SketchController");
    // Both calls go out on opening, before anybody is seated. The canvas size of 766 by 394 bounds
    // the points used later, such as (700, 350).
    ASSERT_TRUE(s.run({expect("setMaxAutomaticPlays", {3}), expect("setMyPaintBoardDimension", {766, 394})}));
    // Seats A, B and E are taken with a gap between them, so caio's box has to follow his seat
    // letter and not his order of arrival.
    ASSERT_TRUE(s.run(seat({{"A", "ana", "av01"}, {"B", "bot-bia", "avBot4"}, {"E", "caio", "av03"}})));
    // A server bot wears the packaged picture the server named for it.
    {
        auto box = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(part(*t, "avatar_box_b"));
        auto bot = box ? box->getChild<Avatar>("avatar") : nullptr;
        auto want = pf::BitmapData::loadFile(AppShell::resourcePath("res/avBot4.png"));
        ASSERT_TRUE(bot && want);
        ASSERT_TRUE(bot->avatarImg);
        ASSERT_EQ(bot->avatarImg->width(), want->width());
        ASSERT_EQ(bot->avatarImg->height(), want->height());
        // Seven samples along the diagonal compare the pictures without reading every pixel. For a
        // picture 80 pixels wide and high they would be (10, 10), (20, 20) and so on to (70, 70).
        for (int i = 1; i < 8; ++i) {
            const int x = want->width() * i / 8, y = want->height() * i / 8;
            EXPECT_EQ(bot->avatarImg->getPixel32(x, y), want->getPixel32(x, y)) << x << "," << y;
        }
    }
    // The table answers the turn with onReadyToPlay before any word is offered. The 2600 ms after
    // beginMatch let the canvas finish growing, and the drawing below relies on that.
    ASSERT_TRUE(s.run({
        check("three boxes shown",
              [&] { return part(*t, "avatar_box_a")->visible() && part(*t, "avatar_box_e")->visible(); }),
        send("setCurrentPlayer", {"A"}),
        expect("onReadyToPlay", pf::List{}),
        expect("setUndoStepSize", {1}),
        send("showChooseWordDialog", {"CASA", "gato", "Bola"}),
        wait(600),
        check("the words offered, capitalised",
              [&] {
                  // The overlay is looked up when the check runs, not when the script is built,
                  // because the dialog message comes earlier in the same script.
                  auto overlay = t->guiLayer->getChildByName("overlayWord");
                  return overlay && overlay->visible() &&
                         textOf(
                             std::dynamic_pointer_cast<pf::DisplayObjectContainer>(overlay)->getChildByName(
                                 "word3"),
                             "word") == "Bola";
              }),
        act("the third word is chosen",
            [&] {
                auto overlay = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(
                    t->guiLayer->getChildByName("overlayWord"));
                // The choice goes back as the word in lower case and its index counted from zero,
                // so tapping the third word, shown as "Bola", must send "bola" and 2.
                host.tapObject(*overlay->getChildByName("word3"));
            }),
        expect("chooseWordMobile", {"bola", 2}),
        expectNo("endTimeOfCurrentPlayer"),
        send("beginMatch"),
        wait(2600),
        check("the canvas has grown and draws", [&] { return t->maximized && t->board().enabled(); }),
    }));
    // A red pen stroke drawn by a drag on the canvas.
    tapPart(*t, "color1", "colors");
    tapPart(*t, "penTool");
    // Stage points are worked out after the canvas has grown; taken earlier, they would belong to
    // its former place and scale.
    const pf::Point a = onCanvas(*t, 100, 100), b = onCanvas(*t, 300, 200), c = onCanvas(*t, 400, 120);
    // One press, two moves and a release make a single stroke, and the matcher accepts it as one
    // event in one call.
    host.pointerDown(a.x, a.y);
    host.pointerMove(b.x, b.y);
    host.pointerMove(c.x, c.y);
    host.pointerUp(c.x, c.y);
    ASSERT_TRUE(s.run({expect("onPaintEventsFromGUI", "a red pen stroke", stroke(1, 0xED1C24))}));
    // A blue brush (its swatch chosen by a press that slides off before release), the eraser and
    // the bucket.
    {
        // The swatch is pressed by hand because tapPart would also release on it. The brush dot
        // expected below in 0x4D6DF3 proves that the press alone picks the colour.
        auto blue = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(part(*t, "colors"))->getChildByName("color8");
        ASSERT_TRUE(blue);
        const pf::Point at = pf::HeadlessHost::centerOf(*blue);
        host.pointerDown(at.x, at.y);
        // Into the gap before the next swatch.
        host.pointerMove(at.x + 23, at.y);
        host.pointerUp(at.x + 23, at.y);
    }
    tapPart(*t, "brushTool");
    host.tap(b.x, b.y);
    // No colour is picked between the brush and the eraser, so the eraser's event still carries
    // the blue 0x4D6DF3; its tool number 0 is what tells it apart.
    tapPart(*t, "eraserTool");
    host.tap(c.x, c.y);
    tapPart(*t, "color6", "colors");
    tapPart(*t, "bucketTool");
    // This point lies well away from the strokes, which stay between x 100 and 400, so the fill
    // starts on bare background.
    const pf::Point d = onCanvas(*t, 700, 350);
    host.tap(d.x, d.y);
    // Read before the session runs again, so the fill has to appear on the canvas without waiting
    // for a server message.
    EXPECT_EQ(t->board().canvas()->getPixel(700, 350), 0x22B14Cu);
    tapPart(*t, "undo");
    // The outgoing calls are listed in the order the strokes were made. The canvas turns white
    // once the server replies to the undo with an empty list. At the end, 9800 ms plus 200 ms make
    // up the result's ten seconds: onEndMatch must be absent after the first wait and present
    // after the second.
    ASSERT_TRUE(s.run({
        expect("onPaintEventsFromGUI", "a blue brush dot", stroke(2, 0x4D6DF3)),
        expect("onPaintEventsFromGUI", "the eraser", stroke(0, 0x4D6DF3)),
        expect("onPaintEventsFromGUI", "a green fill", stroke(3, 0x22B14C)),
        expect("undo", pf::List{}),
        send("undo", {pf::Value::list({})}),
        check("undo with nothing left leaves a white canvas",
              [&] { return t->board().canvas()->getPixel(700, 350) == 0xFFFFFFu; }),
        send("showAsWinner", {"E"}),
        send("updateScore", {pf::Value::list({"ana", "caio"}), pf::Value::list({40, 80})}),
        check("points on the boxes", [&] { return textOf(part(*t, "avatar_box_e"), "pts") == "80"; }),
        send("endMatch", {pf::Value::list({"caio", "ana"}), pf::Value::list({80, 40}), "bola"}),
        check("back to guessing", [&] { return !t->isMyTurnSketch && !t->board().enabled(); }),
        // The result fades in after the table's queued moves; its ten seconds count from its arrival.
        wait(9800),
        check("the word's result",
              [&] {
                  // An alpha of 1 means that the fade has finished. The word arrives as "bola" and
                  // is shown in capitals, and the first box belongs to the first nick of the
                  // endMatch list.
                  auto r = t->round().resultClip();
                  return r && r->stage() && r->alpha() == 1 && textOf(r, "resultWord") == "BOLA" &&
                         textOf(r, "title") == "Resultado da palavra:" &&
                         textOf(r->getChildByName("avatar_box_0"), "pos") == "1º";
              }),
        expectNo("onEndMatch"),
        wait(200),
        expect("onEndMatch", pf::List{}),
    }));
}

// Plays a turn in which another seat draws: strokes come in from the server, the guess goes out
// from the on-screen keyboard, and the final result returns the table to free drawing.
TEST_F(SketchTableTest, ARoundAsAPlayerWhoGuesses) {
    connect();
    // The list form of the extra argument: its first item, 6, becomes the table size.
    auto t = openSketch(pf::Value::list({6, "FACEBOOK"}));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->tableSize, 6);
    auto s = session(*t);
    ASSERT_TRUE(s.run({expect("setMyPaintBoardDimension", {766, 394})}));
    // The friend a game request awaits is forgotten once seated.
    FacebookExtension::gameRequestFriendNick = "bot-bia";
    // The nick cleared here belongs to the second player seated; it is held in a static field, so
    // it would otherwise outlast this table.
    ASSERT_TRUE(s.run(seat({{"A", "ana", "av01"}, {"B", "bot-bia", "avBot4"}})));
    EXPECT_EQ(FacebookExtension::gameRequestFriendNick, "");
    // A horizontal brush line of nine points, from x 100 to 500 in steps of 50. Its fifth point,
    // (300, 200), is the pixel checked after the replay.
    auto drawn = std::make_shared<DIVUPaintEvent>(PaintToolType::BRUSH.getId(), 0xED1C24);
    for (int x = 100; x <= 500; x += 50) drawn->addPoint(x, 200);
    // A fill needs just one point. It starts at (700, 50), off the brush line, so the line must
    // keep its own red while the background turns yellow.
    auto fill = std::make_shared<DIVUPaintEvent>(PaintToolType::FILL.getId(), 0xFFF200);
    fill->addPoint(700, 50);
    // Seat B gets the turn, so onReadyToPlay must not go out from this table. The board dimension
    // sent equals the table's own, which lets the replayed points be checked at their original
    // coordinates. The replay brings in two other colours, yet the selected swatch has to stay at
    // 12.
    ASSERT_TRUE(s.run({
        send("setCurrentPlayer", {"B"}),
        check("bot-bia draws: the keyboard shows, the canvas is off",
              [&] {
                  return part(*t, "keyboard")->visible() && !part(*t, "colors")->visible() &&
                         !t->board().enabled() && !t->isMyTurnSketch;
              }),
        expectNo("onReadyToPlay"),
        send("setCurrentBoardDimension", {766, 394}),
        send("beginMatch"),
        check("no grow button for a guesser", [&] { return !part(*t, "maximize")->visible(); }),
        send("updatePaintBoard", {pf::Value::list({pf::Value(drawn), pf::Value(fill)}), pf::Value::list({})}),
        check("the strokes replayed on the canvas",
              [&] {
                  return t->board().canvas()->getPixel(300, 200) == 0xED1C24u &&
                         t->board().canvas()->getPixel(700, 50) == 0xFFF200u;
              }),
        check("the palette keeps the player's own choice", [&] { return t->tools().selectedSwatch() == 12; }),
    }));
    for (char c : std::string("CASA")) tapKey(*t, c);
    EXPECT_EQ(t->keyboard().line(), "CASA");
    // Enter is a direct child of the keyboard clip and not of its letters, so tapPart can reach
    // it.
    tapPart(*t, "enter", "keyboard");
    // Covers what follows a guess. A chat line is shown as nick, colon and text, a system line
    // loses its equals signs, and the spaces in "c a s a" separate letters without taking slots.
    ASSERT_TRUE(s.run({
        expect("onUserMessage", {"CASA"}),
        send("userMessage", {"bot-bia", "quase!", "B"}),
        check("the line in the table's chat box",
              [&] { return t->chatBox().text().find("bot-bia: quase!") != std::string::npos; }),
        send("anonymousMessage", {"=ana= acertou!"}),
        check("a system line without equals signs",
              [&] { return t->chatBox().text().find("ana acertou!") != std::string::npos; }),
        send("showTip", {"c a s a"}),
        check("a tip of four letters fills slots 3 to 6",
              [&] {
                  // Checking the neighbours, slots 2 and 7, as well as the ends 3 and 6 pins both
                  // where the tip starts and how long it is.
                  auto tip = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(part(*t, "tipBoard"));
                  return !tip->getChildByName("letter_2")->visible() &&
                         tip->getChildByName("letter_3")->visible() &&
                         tip->getChildByName("letter_6")->visible() &&
                         !tip->getChildByName("letter_7")->visible();
              }),
        send("showAsWinner", {"A"}),
        send("endGameSketch", {pf::Value::list({"bot-bia", "ana"}), pf::Value::list({120, 60})}),
        // It fades in after the table's queued moves; its ten seconds count from its arrival.
        wait(9800),
        check("the final result names the winner and the table draws freely again",
              [&] {
                  // The field that shows the word after a round holds the winner's nick in
                  // capitals here. Ana's box reads 0 although the message gave her 60, so the
                  // points on the boxes are cleared for the next game.
                  auto r = t->round().resultClip();
                  return r && r->alpha() == 1 && textOf(r, "resultWord") == "BOT-BIA" && t->isMyTurnSketch &&
                         t->board().enabled() && textOf(part(*t, "avatar_box_a"), "pts") == "0";
              }),
        expectNo("onEndGame"),
        wait(200),
        expect("onEndGame", pf::List{}),
    }));
}

// Follows the guess line through its length limit, both ways of deleting and the device's keys,
// then sends the drawing through the report's confirmation.
TEST_F(SketchTableTest, TheGuessLineKeysAndTheReport) {
    connect();
    auto t = openSketch(pf::Value(8));
    ASSERT_TRUE(t);
    auto s = session(*t);
    ASSERT_TRUE(s.run(seat({{"A", "ana", "av01"}, {"C", "rui", "av02"}})));
    // With rui drawing, ana is a guesser; her table then offers both the letter keys and the
    // report button.
    ASSERT_TRUE(s.run({send("setCurrentPlayer", {"C"})}));
    // Eleven letters are typed so that the last one, K, has to be dropped.
    for (char c : std::string("ABCDEFGHIJK")) tapKey(*t, c);
    EXPECT_EQ(t->keyboard().line(), "ABCDEFGHIJ") << "ten characters at most";
    {
        // The caret stands 2 past the end of the line's text.
        auto box = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(part(*t, "chatText"));
        auto line = box->getChild<pf::TextField>("inputText");
        EXPECT_DOUBLE_EQ(box->getChildByName("carret")->x(), 2 + line->getLineMetrics(0).width);
    }
    // Backspace takes one letter at the press and clears the line when held for a second.
    auto back = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(part(*t, "keyboard"))
                    ->getChildByName("backspace");
    const pf::Point p = pf::HeadlessHost::centerOf(*back);
    // The pointer stays down across the next checks: J goes at the press itself, and the rest goes
    // after 1000 ms of holding. Releasing earlier would end the hold before it could clear the
    // line.
    host.pointerDown(p.x, p.y);
    EXPECT_EQ(t->keyboard().line(), "ABCDEFGHI");
    advance(1000);
    EXPECT_EQ(t->keyboard().line(), "");
    host.pointerUp(p.x, p.y);
    // The device's letter keys type too; Enter on blanks sends nothing.
    host.pressKey('O');
    host.pressKey('I');
    EXPECT_EQ(t->keyboard().line(), "OI");
    // Key code 13 is Enter. Sending also empties the line, which is why the second press below has
    // nothing to send.
    host.pressKey(13);
    ASSERT_TRUE(s.run({expect("onUserMessage", {"OI"})}));
    host.pressKey(13);
    ASSERT_TRUE(s.run({expectNo("onUserMessage")}));
    // The report asks first; yes sends the drawing as a picture.
    ASSERT_TRUE(part(*t, "report")->visible());
    tapPart(*t, "report");
    // The confirmation is reached through the static Screen::co and must be on the stage before
    // its buttons can be tapped.
    ASSERT_TRUE(Screen::co && Screen::co->stage());
    auto overlay = Screen::co->getChild<pf::MovieClip>("ConfirmOverlay");
    ASSERT_TRUE(overlay);
    ASSERT_TRUE(host.tapObject(*overlay->getChildByName("option2")));
    // Accepts a single byte array longer than 100 bytes. This shows that a picture of some size
    // was sent, but does not check its format or its pixels.
    ASSERT_TRUE(s.run({expect("denounceClicked", "the canvas as a JPEG", [](const pf::List& a) {
        return a.size() == 1 && a.at(0).isBytes() && a.at(0).bytes()->length() > 100;
    })}));
}

TEST_F(SketchTableTest, TheProblemReportOpensAgainstTheTableClip) {
    // The problem report as the app wires it.
    MenuAppSeams::install();
    // The seams are already installed at this point, so the table opened next finds the problem
    // report wired as in the app.
    connect();
    auto t = openSketch();
    ASSERT_TRUE(t && t->gameScreen);
    // A table clip set lower than the layer's top: the panel follows the clip, not the stage's corner.
    t->gameScreen->setY(24);
    t->openBugReport();
    ASSERT_TRUE(t->bugReport && t->bugReport->display());
    auto report = t->bugReport->display();
    // The panel is a child of guiLayer, so the coordinates checked next are in that layer's space.
    // With the clip at y 24, the panel is expected at x -24 and y 0.
    EXPECT_EQ(report->parent(), t->guiLayer.get());
    EXPECT_DOUBLE_EQ(report->x(), -24);
    EXPECT_DOUBLE_EQ(report->y(), 0);
}

// Lets the word choice run out. At 29.5 s the turn must still be held, at 30.1 s it must have been
// passed, and a further 5 s must not pass it again.
TEST_F(SketchTableTest, NoChoiceWithinThirtySecondsPassesTheTurnOnce) {
    connect();
    auto t = openSketch();
    ASSERT_TRUE(t);
    auto s = session(*t);
    // Looked up afresh on each call, as the dialog is not requested until the script below is
    // running.
    auto overlay = [&] { return t->guiLayer->getChildByName("overlayWord"); };
    ASSERT_TRUE(s.run({
        send("enterPlayer", {"A", "ana", "av01"}),
        send("setCurrentPlayer", {"A"}),
        send("showChooseWordDialog", {"casa", "gato", "bola"}),
        wait(29500),
        check("the countdown says one second left",
              [&] {
                  return textOf(overlay(), "automaticPlay") ==
                         GameScreen::getString("thisWindowWillClose", {"1"});
              }),
        expectNo("endTimeOfCurrentPlayer"),
        wait(600),
        expect("endTimeOfCurrentPlayer", pf::List{}),
        check("the choice is gone", [&] { return !overlay()->visible(); }),
        wait(5000),
        expectNo("endTimeOfCurrentPlayer"),
    }));
}

// Compares tables of six and eight with the untouched layout: at six, boxes E and H trade heights
// and the message clip of E moves with its box, while at eight box E stays where the layout has
// it.
TEST_F(SketchTableTest, ATableOfSixSwapsTheLastBoxesOfTheRightColumn) {
    // A separate clip that no table rearranges, used as the source of the original positions.
    auto layout = SketchClips::sketchScreen();
    auto six = openSketch(pf::Value::list({6}));
    ASSERT_TRUE(six);
    EXPECT_EQ(part(*six, "avatar_box_e")->y(), layout->getChildByName("avatar_box_h")->y());
    EXPECT_EQ(part(*six, "avatar_box_h")->y(), layout->getChildByName("avatar_box_e")->y());
    EXPECT_EQ(part(*six, "msg_e")->y(), layout->getChildByName("msg_h")->y());
    auto eight = openSketch(pf::Value(8));
    ASSERT_TRUE(eight);
    EXPECT_EQ(part(*eight, "avatar_box_e")->y(), layout->getChildByName("avatar_box_e")->y());
    // An argument that gives no size falls back to a table of four.
    EXPECT_EQ(SketchGameScreen::tableSizeOf(pf::Value("junk")), 4);
}

}  // namespace
