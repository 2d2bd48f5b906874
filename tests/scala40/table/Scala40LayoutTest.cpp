// The Scala 40 table's hand-worked numbers: the points of a meld as the hints count them, the badge
// colours by points, the board's card scale for boards of several sizes in both orientations, and the
// own hand's anchor by hand size.
#include <gtest/gtest.h>

#include "../../graphics/table/TableFixture.h"
#include "Scala40SeatsInView.h"
#include "graphics/screen/Screen.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tween.h"
#include "scala40/Scala40Clips.h"
#include "scala40/Scala40GameScreen.h"
#include "utils/ResourceBundle.h"

using namespace zt;

namespace {

using Ids = Scala40GameScreen::Ids;

TEST(Scala40MeldPoints, TheHintsCountMeldsAsTheHandWorkedCasesSay) {
    struct Case {
        Ids meld;
        int points;
    };
    const std::vector<Case> cases = {
        {{"e11a00", "e12a00", "e13a00", "e01a00"}, 41},  // J, Q, K, A of one suit
        {{"c01a00", "c02a00", "c03a00"}, 6},             // A, 2, 3
        {{"o07a00", "x00a00", "o09a00"}, 24},            // 7, joker, 9
        {{"p13a00", "c13a00", "y00b00"}, 30},            // K, K, joker
        {{"p01a00", "c01a00", "o01a00"}, 33},            // A, A, A
        {{"c12a00", "c13a00", "x00b00"}, 31},            // Q, K, joker
        {{"o05a00", "c05a00", "p05a00", "e05a00"}, 20},  // a set of fives
        {{"p09a00", "p10a00", "p11a00"}, 29},            // 9, 10, J
    };
    for (const auto& c : cases) EXPECT_EQ(Scala40GameScreen::calcMeldPoints(c.meld), c.points) << c.meld[0];
}

TEST(Scala40Badges, TheColoursFollowThePointsAgainstTheLimit) {
    struct Case {
        int points;
        int frame;
        uint32_t font;
    };
    const std::vector<Case> cases = {
        {0, 1, 0x00DB00},  {60, 1, 0x00DB00},  {61, 2, 0x2AB6FF},  {80, 2, 0x2AB6FF},
        {81, 3, 0xFFAE00}, {100, 3, 0xFFAE00}, {101, 4, 0xF52514}, {130, 4, 0xF52514},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Scala40GameScreen::colorFrame(c.points, 101), c.frame) << c.points;
        EXPECT_EQ(Scala40GameScreen::colorFont(c.points, 101), c.font) << c.points;
    }
}

class Scala40LayoutTest : public zt::test::TableTest, public ::testing::WithParamInterface<bool> {
  protected:
    Scala40LayoutTest() {
        Scala40Clips::registerAll();
        ResourceBundle::portraitGames = "scala40";
        if (GetParam())
            useSize(1137, 640, true);
        else
            useSize(640, 1137, false);
    }
    ~Scala40LayoutTest() override {
        if (table && table->parentScreen()) table->close(false);
        ResourceBundle::portraitGames.clear();
    }
    std::shared_ptr<Scala40GameScreen> online() {
        table = GameScreen::make<Scala40GameScreen>("SCALA40", "GALERA", "p1", pf::Value::null(), false);
        root->addScreen(table);
        return table;
    }
    /// The board's cards as the table knows them from play (a board code it never showed stops the layout).
    static void known(Scala40GameScreen& t, const std::vector<Ids>& board) {
        for (const auto& meld : board)
            for (const auto& code : meld)
                if (!t.findCard(code)) t.createCard(code);
    }
    /// The four seats sit down and a deal opens: each avatar stands at its place for the game.
    void seatEveryone(Scala40GameScreen& t) {
        auto nicks = pf::Map::make();
        for (const auto& [seat, nick] :
             {std::pair{"SOUTH", "ana"}, {"WEST", "bia"}, {"NORTH", "caio"}, {"EAST", "duda"}}) {
            t.enterPlayer(seat, nick, "");
            nicks->put(seat, nick);
        }
        advance(2000);
        t.beginDistributionScala40({"SOUTH", "WEST", "NORTH", "EAST"}, nicks, false, 101);
        advance(2000);
    }
    std::shared_ptr<Scala40GameScreen> table;
};

TEST_P(Scala40LayoutTest, TheBoardShrinksItsCardsOnlyAsFarAsItMustAndCoversNoneOfTheUsersControls) {
    const bool landscape = GetParam();
    auto t = online();
    seatEveryone(*t);
    std::vector<Ids> board;
    EXPECT_DOUBLE_EQ(t->calcMeldsScale(board), landscape ? 1 : 0.8);
    board.push_back({"c01a00", "c02a00", "c03a00"});
    EXPECT_DOUBLE_EQ(t->calcMeldsScale(board), landscape ? 1 : 0.8);
    // A board too large for any scale gets the smallest one.
    for (int i = 0; i < 200; ++i) board.push_back({"o04a00", "o05a00", "o06a00", "o07a00", "o08a00"});
    EXPECT_NEAR(t->calcMeldsScale(board), landscape ? 0.5 : 0.3, 1e-9);
    // Boards of equal melds, every seat at its place: the scale the search finds, even where the board
    // laid at it runs past the area's bottom (lying, 10 of 5: above the user's hand and buttons) or its
    // first row passes under the bottom of the north seat's turn ring, which the art lays inside the
    // board's area (lying, 4 of 3); a smaller one where the board would lie over the user's buttons or
    // piles (upright, 11 of 3 and 16 of 4 at 0.8 and 0.6 run onto the open button and the draw pile),
    // which then stays inside the area. No seat's picture, turn ring or points is covered.
    struct Case {
        bool landscape;
        int melds, cards;
        double scale;
        bool insideArea;
    };
    const Case cases[] = {
        {true, 4, 3, 0.9, true},   {true, 5, 4, 0.9, true},   {true, 10, 4, 0.6, true},
        {true, 14, 3, 0.6, true},  {true, 10, 5, 0.6, false}, {false, 10, 3, 0.8, true},
        {false, 12, 4, 0.7, true}, {false, 11, 3, 0.7, true}, {false, 16, 4, 0.5, true},
    };
    const double screenW = landscape ? 1137 : 640, screenH = landscape ? 640 : 1137, shadow = 4;
    std::vector<std::pair<std::string, pf::Rectangle>> controls;
    for (const char* name :
         {"scala40_open", "deck", "trash_area", "count_back", "count_discard_back", "sort_button"}) {
        auto o = t->getObj(name);
        ASSERT_TRUE(o) << name;
        controls.emplace_back(name, o->getBounds(t->gameScreen.get()));
    }
    for (const auto& c : cases) {
        if (c.landscape != landscape) continue;
        SCOPED_TRACE(std::to_string(c.melds) + " melds of " + std::to_string(c.cards));
        board.assign(static_cast<size_t>(c.melds), Ids{});
        // Distinct codes: the two decks and the first twenty-odd values.
        for (size_t i = 0; i < board.size(); ++i)
            for (int k = 0; k < c.cards; ++k)
                board[i].push_back(std::string("p0") + static_cast<char>('1' + k) +
                                   static_cast<char>('a' + i % 2) + static_cast<char>('0' + i / 2 / 10) +
                                   static_cast<char>('0' + i / 2 % 10));
        EXPECT_NEAR(t->calcMeldsScale(board), c.scale, 1e-9);
        known(*t, board);
        t->moveMeldToBoard("WEST", board, static_cast<int>(board.size()) - 1);
        advance(3000);
        ASSERT_EQ(t->meldsLocal.size(), board.size());
        auto area = t->getObj("meldsArea");
        double bottom = 0;
        for (const auto& meld : t->meldsLocal)
            for (const auto& card : meld) {
                const pf::Rectangle r = card->getBounds(t->gameScreen.get());
                // On the screen, and inside the area on its left (but for the cards' shadows).
                EXPECT_GE(r.x, area->x() - shadow);
                EXPECT_LE(r.x + r.width, screenW);
                EXPECT_LE(r.y + r.height, screenH);
                bottom = std::max(bottom, r.y + r.height);
                for (const auto& [name, at] : controls)
                    EXPECT_FALSE(r.intersects(at)) << card->value() << " lies over " << name;
            }
        EXPECT_EQ(bottom <= area->y() + area->height() + shadow, c.insideArea) << bottom;
        EXPECT_EQ(zt::test::Scala40SeatsInView::faults(*t, host), "");
    }
}

// A board a training deal reached: a run of eleven opens the fourth row. Upright, at the scale the search
// finds, that run ends on the east seat's picture, turn ring and points; the board takes the next
// smaller scale, which leaves every seat in view. Lying, nothing is covered and the searched scale holds.
TEST_P(Scala40LayoutTest, ALongRunShrinksTheBoardOnlyWhereItWouldLieOverASeat) {
    const bool landscape = GetParam();
    auto t = online();
    seatEveryone(*t);
    const std::vector<Ids> board = {
        {"p08a00", "p09a00", "p10a00", "p11a00", "y00a00", "p13a00", "p01b00"},
        {"c12b00", "e12b00", "o12a00", "p12b00"},
        {"p01a00", "p02b00", "p03b00", "p04b00", "p05b00", "p06a00", "x00a00"},
        {"e01b00", "e02a00", "e03b00", "e04a00", "e05b00", "e06a00", "e07a00", "e08a00", "e09a00", "e10b00",
         "x00b00"},
        {"o06b00", "o07b00", "o08a00", "o09b00", "o10b00", "o11a00"},
    };
    EXPECT_NEAR(t->calcMeldsScale(board), landscape ? 0.6 : 0.7, 1e-9);
    known(*t, board);
    t->setCurrentPlayer("EAST");
    t->moveMeldToBoard("EAST", board, 4);
    advance(3000);
    ASSERT_EQ(t->meldsLocal.size(), board.size());
    EXPECT_EQ(zt::test::Scala40SeatsInView::faults(*t, host), "");
}

// A board code the table never showed stops the layout with an error for the app's handler of uncaught
// errors: the melds before it are placed, their moves playing at once; it and the melds after it keep
// their clips and places; the table goes on.
TEST_P(Scala40LayoutTest, ABoardCardTheTableNeverShowedStopsTheLayoutWhereItStands) {
    std::vector<std::string> uncaught;
    ml.collectUncaught(uncaught);
    auto t = online();
    const std::vector<Ids> first = {{"c01a00", "c02a00", "c03a00"}, {"o04a00", "o05a00", "o06a00"}};
    known(*t, first);
    t->moveMeldToBoard("WEST", first, 1);
    advance(3000);
    ASSERT_EQ(t->meldsLocal.size(), 2u);
    const auto oldSecond = t->meldsLocal[1];
    const double secondX = oldSecond[0]->x();
    std::vector<Ids> next = {{"c01a00", "c02a00", "c03a00", "c04a00"},
                             {"o04a00", "o05a00", "o06a00", "e09b00"},
                             {"p07a00", "p08a00", "p09a00"}};
    known(*t, {next[0], next[2]});
    t->moveMeldToBoard("WEST", next, 2);
    advance(250);
    EXPECT_EQ(uncaught, (std::vector<std::string>{"Card not found: e09b00"}));
    ASSERT_EQ(t->meldsLocal.size(), 2u);
    ASSERT_EQ(t->meldsLocal[0].size(), 4u);
    EXPECT_TRUE(pf::Tween::isTweening(*t->meldsLocal[0][3])) << "the placed meld's new card moves";
    EXPECT_TRUE(t->animTimeline->empty()) << "nothing of the stopped layout waits on the table's queue";
    advance(3000);
    EXPECT_EQ(t->meldsLocal[1], oldSecond);
    EXPECT_DOUBLE_EQ(oldSecond[0]->x(), secondX);
    EXPECT_FALSE(t->findCard("e09b00"));
    // The next board is laid whole.
    next[1].back() = "o07a00";
    known(*t, next);
    t->moveMeldToBoard("WEST", next, 1);
    advance(3000);
    EXPECT_EQ(uncaught.size(), 1u);
    ASSERT_EQ(t->meldsLocal.size(), 3u);
    EXPECT_EQ(t->meldsLocal[1].back()->value(), "o07a00");
    ml.loop.setUncaughtHandler(nullptr);
}

// The board's first card stands on the template's own place.
TEST_P(Scala40LayoutTest, TheBoardsFirstCardStandsOnTheTemplate) {
    auto t = online();
    const std::vector<Ids> one = {{"c01a00", "c02a00", "c03a00"}};
    known(*t, one);
    t->moveMeldToBoard("WEST", one, 0);
    advance(3000);
    ASSERT_EQ(t->meldsLocal.size(), 1u);
    auto area = t->getObjAs<pf::DisplayObjectContainer>("meldsArea");
    ASSERT_TRUE(area);
    auto place = area->getChildByName("firstMeldCard");
    ASSERT_TRUE(place);
    EXPECT_DOUBLE_EQ(t->meldsLocal[0][0]->x(), area->x() + place->x());
    EXPECT_DOUBLE_EQ(t->meldsLocal[0][0]->y(), area->y() + place->y());
}

TEST_P(Scala40LayoutTest, BoardCardsStepByFortyEightAndMeldsByTwentyThreeMoreAtTheBoardsScale) {
    auto t = online();
    const std::vector<Ids> board = {{"c01a00", "c02a00", "c03a00"}, {"o04a00", "o05a00", "o06a00", "o07a00"}};
    const double s = t->calcMeldsScale(board);
    known(*t, board);
    t->moveMeldToBoard("WEST", board, 1);
    advance(3000);
    ASSERT_EQ(t->meldsLocal.size(), 2u);
    const auto& first = t->meldsLocal[0];
    const auto& second = t->meldsLocal[1];
    EXPECT_NEAR(first[1]->x() - first[0]->x(), 48 * s, 1e-6);
    EXPECT_NEAR(second[0]->y(), first[0]->y(), 1e-6);
    // The next meld starts one card step and the gap between melds after the last card, uncut at a
    // scale that makes them fractions.
    EXPECT_NEAR(second[0]->x() - first[2]->x(), (48 + 23) * s, 1e-6);
}

TEST_P(Scala40LayoutTest, BoardRowsStandWholeUnderEachOtherAndStayClearOfTheSeatsAndTheUsersPoints) {
    auto t = online();
    auto boundsOf = [&](const std::string& name) {
        auto o = t->getObj(name);
        EXPECT_TRUE(o) << name;
        return o ? o->getBounds(t->gameScreen.get()) : pf::Rectangle{};
    };
    // The seats' avatars with their turn rings, and their points.
    auto avatarAt = [&](const std::string& seat) { return boundsOf("current_player_" + seat); };
    const std::vector<pf::Rectangle> seats = {avatarAt("east"), boundsOf("east_points"), avatarAt("west"),
                                              boundsOf("west_points"), avatarAt("north")};
    // Long melds, so that rows run as far right as the layout lets them; the larger boards (runs of
    // both decks' cards, each card once) lower the cards' scale, where a row reaches further.
    for (const int melds : {12, 18, 24}) {
        SCOPED_TRACE(std::to_string(melds) + " melds");
        std::vector<Ids> board;
        for (int i = 0, card = 0; i < melds; ++i) {
            Ids meld;
            for (int k = 0; k < 3 + i % 2; ++k, ++card) {
                const int v = 1 + card % 13;
                meld.push_back(std::string(1, "ceop"[card / 13 % 4]) + (v < 10 ? "0" : "") +
                               std::to_string(v) + static_cast<char>('a' + card / 52) + "00");
            }
            board.push_back(meld);
        }
        known(*t, board);
        t->moveMeldToBoard("WEST", board, melds - 1);
        advance(3000);
        ASSERT_EQ(t->meldsLocal.size(), board.size());
        double rowTop = -1, rowStep = 0, cardH = 0;
        for (const auto& meld : t->meldsLocal)
            for (const auto& card : meld) {
                const pf::Rectangle r = card->getBounds(t->gameScreen.get());
                for (const auto& seat : seats) EXPECT_FALSE(r.intersects(seat)) << card->value();
                cardH = r.height;
                if (rowTop >= 0 && r.y > rowTop + 1 && rowStep == 0) rowStep = r.y - rowTop;
                if (rowTop < 0) rowTop = r.y;
            }
        // A lower row stands whole under the one above: it hides none of its cards.
        ASSERT_GT(rowStep, 0);
        EXPECT_GE(rowStep, cardH);
    }
    // The user's points stand clear of the avatar's turn ring and of the piles and their counts.
    const pf::Rectangle mine = boundsOf("south_points");
    for (const auto& other : {avatarAt("south"), boundsOf("trash_area"), boundsOf("count_discard_back"),
                              boundsOf("count_back"), boundsOf("deck")})
        EXPECT_FALSE(mine.intersects(other));
}

TEST_P(Scala40LayoutTest, TheOwnHandAnchorFollowsTheHandSize) {
    const bool landscape = GetParam();
    auto t = online();
    EXPECT_DOUBLE_EQ(t->handAnchorX(1), landscape ? 572.45 : 322.65);
    EXPECT_DOUBLE_EQ(t->handAnchorX(7), landscape ? 408.45 : 190.6);
    EXPECT_DOUBLE_EQ(t->handAnchorX(10), landscape ? 305.45 : 115.8);
    EXPECT_DOUBLE_EQ(t->handAnchorX(13), t->handCardsPositionInitialX);
    EXPECT_DOUBLE_EQ(t->handAnchorX(0), t->handCardsPositionInitialX);
    EXPECT_EQ(t->southHandCardSpacing, landscape ? 61 : 44);
    EXPECT_EQ(t->cardSpaceVertical, landscape ? 10 : 12);
}

TEST_P(Scala40LayoutTest, TheUsersTurnTimeBarShowsWholeOnTheScreen) {
    const bool landscape = GetParam();
    auto t = online();
    const double screenW = landscape ? 1137 : 640, screenH = landscape ? 640 : 1137;
    for (const char* seat : {"south", "north", "west", "east"}) {
        SCOPED_TRACE(seat);
        auto light = t->getObjAs<pf::DisplayObjectContainer>(std::string("current_player_") + seat);
        if (!light) continue;
        // The bar under the avatar counts the seat's time down: all of it stands on the screen (the
        // other seats' lights are rings round their avatars, without a bar).
        auto bar = light->getChildByName("bar");
        if (!bar) continue;
        const pf::Rectangle r = bar->getBounds(t->gameScreen.get());
        EXPECT_GE(r.x, 0);
        EXPECT_GE(r.y, 0);
        EXPECT_LE(r.x + r.width, screenW);
        EXPECT_LE(r.y + r.height, screenH);
    }
}

INSTANTIATE_TEST_SUITE_P(BothOrientations, Scala40LayoutTest, ::testing::Values(true, false));

}  // namespace

namespace {

class Scala40TallScreenTest : public zt::test::TableTest {
  protected:
    Scala40TallScreenTest() {
        Scala40Clips::registerAll();
        ResourceBundle::portraitGames = "scala40";
    }
    ~Scala40TallScreenTest() override {
        for (auto& t : made)
            if (t->parentScreen()) t->close(false);
        ResourceBundle::portraitGames.clear();
    }
    std::shared_ptr<Scala40GameScreen> open() {
        auto t = GameScreen::make<Scala40GameScreen>("SCALA40", "GALERA", "p1", pf::Value::null(), false);
        root->addScreen(t);
        made.push_back(t);
        return t;
    }
    std::vector<std::shared_ptr<Scala40GameScreen>> made;
};

TEST_F(Scala40TallScreenTest, ATallPortraitScreenWithoutAdvertsMovesEachSeatWithItsHand) {
    zt::test::signIn(true);  // no adverts: the screen's whole height is the table's
    useSize(640, 1137, false);
    auto base = open();
    useSize(640, 1600, false);
    ASSERT_EQ(Screen::getMaxH(), 1600);
    auto tall = open();
    const double f = 1600.0 / 1386.0;
    auto y = [](const std::shared_ptr<Scala40GameScreen>& t, const std::string& name) {
        return t->getObj(name)->y();
    };
    const double south = y(base, "hand_south") * f - y(base, "hand_south");
    EXPECT_NEAR(y(tall, "hand_south") - y(base, "hand_south"), south, 1e-6);
    // The piles and the user's buttons move with the user's hand, the board by the factor.
    for (const char* name : {"deck", "discard", "count_back", "scala40_open", "sort_button"})
        EXPECT_NEAR(y(tall, name) - y(base, name), south, 1e-6) << name;
    EXPECT_NEAR(y(tall, "hand_north") - y(base, "hand_north"), y(base, "hand_north") * (f - 1), 1e-6);
    EXPECT_NEAR(y(tall, "meldsArea"), y(base, "meldsArea") * f, 1e-6);
}

TEST_F(Scala40TallScreenTest, WithAdvertsTheTallScreenKeepsTheLayout) {
    zt::test::signIn(false);
    useSize(640, 1137, false);
    auto base = open();
    useSize(640, 1600, false);
    auto tall = open();
    for (const char* name : {"hand_south", "deck", "meldsArea", "hand_north"})
        EXPECT_DOUBLE_EQ(tall->getObj(name)->y(), base->getObj(name)->y()) << name;
}

}  // namespace

namespace {

TEST_F(Scala40TallScreenTest, TensCloseTheirDigitsUpAndJokersShowNoSuitUntilTheyStandForOne) {
    auto t = open();
    const struct {
        const char* code;
        bool narrow;
        bool joker;
    } cases[] = {{"p10a00", true, false}, {"o09b00", false, false}, {"x00a00", false, true}};
    for (const auto& c : cases) {
        auto card = t->createCard(c.code);
        t->adjustCard(card);
        ASSERT_TRUE(card->valueTxt()) << c.code;
        const auto spacing = card->valueTxt()->getTextFormat().letterSpacing;
        EXPECT_EQ(spacing.value_or(0) < 0, c.narrow) << c.code;
        if (c.joker) {
            ASSERT_TRUE(card->joker());
            EXPECT_EQ(card->joker()->currentFrame(), 2);
            auto suit = std::dynamic_pointer_cast<pf::MovieClip>(card->joker()->getChildByName("suit"));
            ASSERT_TRUE(suit);
            EXPECT_EQ(suit->currentFrame(), 13);
        }
    }
}

}  // namespace
