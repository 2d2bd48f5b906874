// Server calls the domino table must survive without showing anything untrue: totals and hand
// numbers it cannot hold or show, a full refresh of the other kind of table, and lists of a hand
// that no set can fill. Each is refused with a log line and leaves the table as it was.
#include <gtest/gtest.h>

#include "../../graphics/table/TableFixture.h"
#include "DominoDealSession.h"
#include "domino/DominoClips.h"
#include "domino/DominoGameMatchScreen.h"
#include "domino/DominoGameScreen.h"
#include "graphics/table/BuracoScoreboard.h"
#include "platform/display/TextField.h"
#include "platform/value/Convert.h"
#include "support/StderrFile.h"
#include "support/TrainingSetup.h"

using namespace zt;
using namespace zt::test::steps;

namespace {

using Codes = std::vector<std::string>;
using Deal = std::vector<std::pair<std::string, Codes>>;

// The Codes parameter lets a braced list be written in the call: oddTiles({}) gives an empty list
// of tiles.
pf::Value oddTiles(const Codes& c) {
    return pf::toValue(c);
}

// The full set of 28, seven tiles to a seat and none twice. The seats stand as South, East, North,
// West, so index 1 is East and index 2 is North; the server calls below take North before East.
const Deal kOddFourSeats = {
    {"SOUTH", {"66", "01", "02", "03", "04", "05", "06"}},
    {"EAST", {"56", "11", "12", "13", "14", "15", "16"}},
    {"NORTH", {"55", "22", "23", "24", "25", "26", "33"}},
    {"WEST", {"46", "34", "35", "36", "44", "45", "00"}},
};
// Five tiles to a seat in the same seat order, 20 in all. With the boneyard's eight they make up
// the full set of 28, so putting another tile in any of these lists names one twice.
const Deal kOddDrawSeats = {
    {"SOUTH", {"66", "01", "02", "03", "04"}},
    {"EAST", {"56", "11", "12", "13", "14"}},
    {"NORTH", {"55", "22", "23", "24", "25"}},
    {"WEST", {"46", "34", "35", "36", "44"}},
};
// The tests change the last tile, 00, to build lists that are wrong in one way only.
const Codes kOddDrawBoneyard = {"05", "06", "15", "16", "26", "33", "45", "00"};

// Each test opens a table, plays server calls through a session and then looks at what the table
// shows and what went to the error output. The table is held here so that the destructor can close
// it even when an assertion has ended the test early.
class DominoOddCallsTest : public zt::test::TableTest {
  protected:
    DominoOddCallsTest() {
        DominoClips::registerAll();
        for (const char* game : {"domino", "dominomano", "dominodraw"}) zt::test::markTutorialSeen(game);
    }
    ~DominoOddCallsTest() override {
        // A test may have closed its table already; then it has no parent screen and is left
        // alone.
        if (table && table->parentScreen()) table->close(false);
    }
    void open(const std::string& gameType) {
        // A test can open several tables one after another, and the connection of the first is
        // used again.
        if (!controller->isConnected()) connect();
        table = GameScreen::make<DominoGameScreen>(gameType, "GALERA", "p1", pf::Value::null(), false);
        root->addScreen(table);
    }
    std::string board(const char* name) const {
        // A missing scoreboard or field gives a question mark, so the comparison fails with a
        // readable text instead of a crash on a null pointer.
        auto t = table->scoreboard ? table->scoreboard->bottomText(name) : nullptr;
        return t ? t->text() : "?";
    }
    /// What the table shows of its tiles: every hand's codes in order, with its tiles' places.
    std::string tilesShown() const {
        // A visible tile reads like 66@100,200 and a hidden one gets an h after its place. Places
        // are cut to whole units, so a shift within one unit does not count as a change. Since the
        // order in the hand is part of the text, a reshuffle shows up too.
        std::string out;
        for (const auto& [seat, hand] : table->hands) {
            out += seat + ":";
            for (const auto& t : hand)
                out += t->getID() + "@" + std::to_string(static_cast<int>(t->x())) + "," +
                       std::to_string(static_cast<int>(t->y())) + (t->visible() ? "" : "h") + " ";
        }
        return out;
    }
    std::shared_ptr<DominoGameScreen> table;
};

TEST_F(DominoOddCallsTest, TotalsTheTableCannotHoldOrShowAreRefusedAndTheBoardKeepsItsNumbers) {
    open("DOMINO");
    auto s = session(*table, 9);
    // Known totals have to be on the board first: a refused call is recognised by 12 and 30 still
    // being there.
    ASSERT_TRUE(s.run({send("refreshScoreboard", {12, 30}), wait(100)}));
    ASSERT_EQ(board("team1_points"), "12");
    zt::test::StderrFile console;
    struct Case {
        pf::List args;
        const char* line;  // the log line's part; "" where the call is taken
        const char* team1;
        const char* team2;
    };
    // The refused calls come first because each expects the totals set before the loop; after that
    // each accepted call sets new ones. A call is taken whole or not at all: {0, -1000000} leaves
    // 12 on the board although 0 alone could be shown. 3e9 does not fit a 32-bit integer, while
    // 1000000 does and is stopped by the range of the board. 9007199254740993 has no exact double
    // and becomes 9007199254740992, hence the number in the log line.
    const std::vector<Case> cases = {
        {{3e9, -5}, "Argument 1 of refreshScoreboard refused: Number 3000000000", "12", "30"},
        {{9007199254740993.0, 1.5},
         "Argument 1 of refreshScoreboard refused: Number 9007199254740992",
         "12",
         "30"},
        {{12, 1.5}, "Argument 2 of refreshScoreboard refused: Number 1.5", "12", "30"},
        {{"A", 3}, "Argument 1 of refreshScoreboard refused: String \"A\"", "12", "30"},
        {{pf::Value::list({4}), 3}, "Argument 1 of refreshScoreboard refused: Array 4", "12", "30"},
        {{1000000, 0}, "refreshScoreboard: the total 1000000 is not one of -999999 to 999999", "12", "30"},
        {{0, -1000000}, "refreshScoreboard: the total -1000000 is not one of -999999 to 999999", "12", "30"},
        {{12, -5}, "", "12", "-5"},              // totals are shown as they come, below zero too
        {{pf::Value::null(), 3}, "", "0", "3"},  // null reads as 0, as it always has
        {{40.0, 7}, "", "40", "7"},              // a whole number the codec sends as a float
        {{999999, 0}, "", "999999", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(pf::Value(std::make_shared<pf::List>(c.args)).toText());
        // The console collects the output of all the cases, so the length before the call marks
        // where this case's own text begins.
        const size_t before = console.written().size();
        ASSERT_TRUE(s.run({send("refreshScoreboard", c.args), wait(100)}));
        EXPECT_EQ(board("team1_points"), c.team1);
        EXPECT_EQ(board("team2_points"), c.team2);
        const std::string said = console.written().substr(before);
        // An empty line stands for an accepted call, which must not log a refusal.
        if (*c.line)
            EXPECT_NE(said.find(c.line), std::string::npos) << said;
        else
            EXPECT_EQ(said.find("refus"), std::string::npos) << said;
    }
    // The largest total shows whole in the board's column.
    auto points = table->scoreboard->bottomText("team1_points");
    EXPECT_LE(points->textWidth(), points->width() - 4);
    EXPECT_EQ(points->numLines(), 1);
    // The end-of-hand panel counts from the last totals taken.
    EXPECT_EQ(table->matchScreen->t1Points, 999999);
}

TEST_F(DominoOddCallsTest, AHandsEndWithTotalsTheTableCannotShowShowsNothingAndSendsNothing) {
    open("DOMINO");
    auto s = session(*table, 9);
    zt::test::StderrFile console;
    // The deal comes first and the end of the hand is appended to it, so one run plays both in
    // order.
    std::vector<zt::test::SessionStep> steps = zt::test::seatAndDeal(kOddFourSeats);
    const std::vector<zt::test::SessionStep> end = {
        send("refreshScoreboard", {20, 10}),
        send("updateScore", {3e9, -7}),
        send("endMatch"),
        wait(9000),
        expectNo("onEndMatch"),
        check("no panel, and the board keeps its totals",
              [&] {
                  // -7 could be shown by itself, but it came in the same call as 3e9, so neither
                  // total is taken and the 20 and 10 from refreshScoreboard remain.
                  return !table->matchScreen->clip()->visible() && board("team1_points") == "20" &&
                         board("team2_points") == "10";
              }),
        send("updateScore", {20, 7000000}),
        send("endMatch"),
        wait(9000),
        expectNo("onEndMatch"),
        send("updateScore", {45, 10}),
        send("endMatch"),
        wait(2600),
        check("a good end of hand still shows its points",
              [&] {
                  // The two refused calls have not moved the base: the hand's points are 45 - 20 =
                  // 25, counted from the last totals the table took.
                  auto panel = table->matchScreen->clip();
                  auto t1 = panel->getChild<pf::TextField>("t1Total");
                  auto hand1 = panel->getChild<pf::TextField>("t1Current");
                  return panel->visible() && t1 && t1->text() == "45" && hand1 && hand1->text() == "25";
              }),
        wait(7000),
        expect("onEndMatch"),
    };
    steps.insert(steps.end(), end.begin(), end.end());
    ASSERT_TRUE(s.run(steps));
    // The two lines come from different checks. 3e9 fails as an argument, before the call looks at
    // its totals, while 7000000 is a valid integer that falls outside the range the table can
    // show.
    const std::string log = console.written();
    for (const char* line : {"Argument 1 of updateScore refused: Number 3000000000",
                             "updateScore: the total 7000000 is not one of -999999 to 999999"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
}

// A total below zero is shown as it comes: the hand's points are the difference from the last totals,
// and the hand ends as any other, with its request for the next one.
TEST_F(DominoOddCallsTest, ATotalBelowZeroIsShownAndTheHandEndsAsAnyOther) {
    open("DOMINO");
    auto s = session(*table, 9);
    // The same deal as for a normal hand, so only the total below zero sets this end of hand
    // apart.
    std::vector<zt::test::SessionStep> steps = zt::test::seatAndDeal(kOddFourSeats);
    const std::vector<zt::test::SessionStep> end = {
        send("refreshScoreboard", {20, 10}),
        send("updateScore", {-5, 10}),
        send("endMatch"),
        wait(2600),
        check("the panel shows the total and the hand's points below zero",
              [&] {
                  // The points of the hand are the new total less the last one, -5 - 20 = -25, so
                  // they may be lower than the total itself.
                  auto panel = table->matchScreen->clip();
                  auto t1 = panel->getChild<pf::TextField>("t1Total");
                  auto hand1 = panel->getChild<pf::TextField>("t1Current");
                  return panel->visible() && t1 && t1->text() == "-5" && hand1 && hand1->text() == "-25";
              }),
        check("the board shows it too", [&] { return board("team1_points") == "-5"; }),
        wait(7000),
        expect("onEndMatch"),
    };
    steps.insert(steps.end(), end.begin(), end.end());
    ASSERT_TRUE(s.run(steps));
}

TEST_F(DominoOddCallsTest, HandNumbersOutsideAGamesAreRefused) {
    open("DOMINO");
    auto s = session(*table, 9);
    // The hand number is set to 3 first, a value that none of the cases below sends, so any of
    // them being taken would show.
    ASSERT_TRUE(s.run({send("updateMatchCount", {3})}));
    zt::test::StderrFile console;
    // The count is a pf::Value so that whole numbers and fractions reach the call as they are
    // written in the table.
    struct Case {
        pf::Value count;
        const char* line;
    };
    // 3e9 and 2.5 are no 32-bit integers and fail as arguments. -1 and 2147483647 are, the latter
    // being the largest there is, so they get as far as the range of 0 to 99999 and are refused
    // there.
    for (const Case& c :
         {Case{3e9, "Argument 1 of updateMatchCount refused"},
          Case{2.5, "Argument 1 of updateMatchCount refused"},
          Case{-1, "updateMatchCount: the hand -1 is not one of 0 to 99999"},
          Case{2147483647, "updateMatchCount: the hand 2147483647 is not one of 0 to 99999"}}) {
        SCOPED_TRACE(c.count.toText());
        ASSERT_TRUE(s.run({send("updateMatchCount", {c.count}), wait(100)}));
        EXPECT_EQ(table->matchCount, 3);
        EXPECT_NE(console.written().find(c.line), std::string::npos);
    }
}

TEST_F(DominoOddCallsTest, AFullRefreshOfTheOtherKindOfTableIsLoggedAndIgnored) {
    struct Case {
        const char* gameType;
        const char* call;
        const char* line;
    };
    // Each kind of table gets the full refresh that belongs to the other kind, so both directions
    // of the mix-up are covered.
    for (const Case& c :
         {Case{"DOMINO", "refreshFullDrawDominoes",
               "refreshFullDrawDominoes: a call of the games with a boneyard at a DOMINO table"},
          Case{"DOMINODRAW", "refreshFull",
               "refreshFull: a call of the classic game at a DOMINODRAW table"}}) {
        SCOPED_TRACE(c.gameType);
        open(c.gameType);
        auto s = session(*table, 9);
        // Tells which deal this table gets and, further down, which list of arguments the foreign
        // call needs.
        const bool draw = std::string(c.gameType) == "DOMINODRAW";
        ASSERT_TRUE(s.run(zt::test::seatAndDeal(draw ? kOddDrawSeats : kOddFourSeats)));
        // Taken after the deal and before the call, so any tile that moves, appears or is hidden
        // changes the text.
        const std::string before = tilesShown();
        zt::test::StderrFile console;
        // Forty tiles for the boneyard, North's among them.
        Codes forty;
        // North's seven codes are repeated until there are forty, far more than the box of eight
        // holds, with tiles that are in a hand already.
        for (int i = 0; i < 40; ++i) forty.push_back(kOddFourSeats[2].second[static_cast<size_t>(i % 7)]);
        // The order is the line, then South, North, East and West, hence the indices 0, 2, 1, 3.
        // At the draw table these hands of seven differ from the five tiles dealt, so taking them
        // would be seen at once.
        pf::List args = {oddTiles({}), oddTiles(kOddFourSeats[0].second), oddTiles(kOddFourSeats[2].second),
                         oddTiles(kOddFourSeats[1].second), oddTiles(kOddFourSeats[3].second)};
        // Only refreshFullDrawDominoes has a boneyard in its arguments, and that is the call sent
        // to the table that is not a draw table.
        if (!draw) args.push_back(oddTiles(forty));
        args.push_back(pf::Value());
        ASSERT_TRUE(s.run({send(c.call, args), wait(3000)}));
        EXPECT_EQ(tilesShown(), before) << "the hands moved";
        // The box belongs to the draw game alone: it has to stay visible there and must not appear
        // at the classic table.
        EXPECT_EQ(table->buyBox.holder()->visible(), draw) << "the boneyard box";
        EXPECT_NE(console.written().find(c.line), std::string::npos) << console.written();
        // The next round opens another table in the same variable, so this one is closed first and
        // given time to go.
        table->close(false);
        advance(500);
    }
}

TEST_F(DominoOddCallsTest, ListsOfAHandThatNoSetCanFillAreNotTaken) {
    open("DOMINODRAW");
    auto s = session(*table, 9);
    ASSERT_TRUE(s.run(zt::test::seatAndDeal(kOddDrawSeats)));
    // Takes the index of a seat in the deal, so 2 is North and 1 is East.
    const auto hand = [](size_t seat) { return oddTiles(kOddDrawSeats[seat].second); };
    // Replacing the last tile instead of adding one keeps the boneyard at eight, which its box can
    // hold. The count therefore passes, and only the repeated 05 is left to be refused.
    Codes twice = kOddDrawBoneyard;
    twice.back() = "05";
    // Here the repeat is spread over two lists: 55 is in North's hand and in the boneyard, while
    // neither list holds it twice.
    Codes withNorths = kOddDrawBoneyard;
    withNorths.back() = "55";
    struct Case {
        const char* what;
        Codes boneyard;
        const char* line;
    };
    // The first boneyard has nine tiles and also repeats South's 01; the log line expected for it
    // is the one about the size.
    const std::vector<Case> cases = {
        {"a boneyard larger than its box",
         {"05", "06", "15", "16", "26", "33", "45", "00", "01"},
         "refreshFullDrawDominoes: a boneyard of 9 tiles, more than its box holds (8)"},
        {"a boneyard tile twice", twice, "refreshFullDrawDominoes: the lists name the tile 05 twice"},
        {"a tile of North's in the boneyard", withNorths,
         "refreshFullDrawDominoes: the lists name the tile 55 twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = tilesShown();
        // A new capture for each case, so a line logged for an earlier one cannot satisfy this
        // check.
        zt::test::StderrFile console;
        ASSERT_TRUE(s.run({send("refreshFullDrawDominoes", {oddTiles({}), hand(0), hand(2), hand(1), hand(3),
                                                            oddTiles(c.boneyard), pf::Value()}),
                           wait(3000)}));
        EXPECT_EQ(tilesShown(), before);
        // TRASH is the hand that holds the boneyard, still with the eight tiles of the deal.
        EXPECT_EQ(table->hands["TRASH"].size(), 8u);
        EXPECT_NE(console.written().find(c.line), std::string::npos) << console.written();
    }
    // A play whose lists name a tile twice is drawn, but the lists are no state to rebuild from.
    zt::test::StderrFile console;
    // South's list begins with 66, the tile about to be played, so four of the five remain.
    Codes south = kOddDrawSeats[0].second;
    south.erase(south.begin());
    ASSERT_TRUE(s.run({
        send("setCurrentPlayer", {"SOUTH"}),
        wait(1500),
        send("playPiece", {"66", 0, oddTiles({"66"}), oddTiles(south), hand(2), hand(1), hand(3),
                           oddTiles(withNorths), "66"}),
        wait(3000),
        check("the 6-6 on the line, North's hand and the boneyard as they were",
              [&] {
                  // The play itself goes through, but the boneyard sent with it is not copied:
                  // North keeps its 55 and the boneyard its eight tiles.
                  return table->line.chain().getLength() == 1 && table->hands["NORTH"].size() == 5 &&
                         table->getHandPiece("NORTH", "55") && table->hands["TRASH"].size() == 8;
              }),
    }));
    EXPECT_NE(console.written().find("playPiece: the lists name the tile 55 twice"), std::string::npos);
    // The doubled tile is the only complaint: the lists must not also be held against the table
    // and reported as a state that does not match.
    EXPECT_EQ(console.written().find("Game state not ok"), std::string::npos);
    // Lists that fit are taken: the table is built from them.
    ASSERT_TRUE(s.run({send("refreshFullDrawDominoes", {oddTiles({"66"}), oddTiles(south), hand(2), hand(1),
                                                        hand(3), oddTiles(kOddDrawBoneyard), "66"}),
                       wait(3000), check("rebuilt from the lists", [&] {
                           // One tile on the line, four with South, fifteen with the other seats
                           // and eight in the boneyard make 28 again, with none named twice, so
                           // this refresh is taken.
                           return table->hands["TRASH"].size() == 8 && table->hands["SOUTH"].size() == 4 &&
                                  table->line.chain().getLength() == 1;
                       })}));
}

}  // namespace
