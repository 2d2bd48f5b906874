// The Mau-Mau table's chairs, hand layouts, sorting, piles and standings, by hand-worked cases.

#include <gtest/gtest.h>

#include "maumau/MauMauEndScreen.h"
#include "maumau/MauMauHandLayout.h"
#include "maumau/MauMauPile.h"
#include "maumau/MauMauSeats.h"
#include "maumau/MauMauSort.h"

namespace zt::test {
namespace {

using Seats = std::vector<std::string>;
using Mark = MauMauHandLayout::Mark;

// In the rows for six, the shown chairs fit a count that starts at the own seat as "a" and leaves
// out server seats 4 and 8. For P2, "c" would be seat 4 and "g" seat 8, so both are hidden. P4
// sits on a left-out seat itself and gets all eight chairs, as does a size of five.
TEST(MauMauSeats, TheChairsFollowTheRoomTheSizeAndTheOwnServerSeat) {
    struct Case {
        std::string room;
        int size;
        std::string playerId;
        // Occupied seats come in upper case and shown chairs in lower case. The tournament row
        // shows just the occupied ones, whatever the size says.
        Seats occupied, shown;
    };
    const std::vector<Case> cases = {
        {"GALERA", 4, "P3", {}, {"a", "c", "e", "g"}},
        {"TREINO", 6, "P1", {}, {"a", "c", "d", "e", "f", "g"}},
        {"GALERA", 6, "P1", {}, {"a", "b", "c", "e", "f", "g"}},
        {"GALERA", 6, "P5", {}, {"a", "b", "c", "e", "f", "g"}},
        {"GALERA", 6, "P2", {}, {"a", "b", "d", "e", "f", "h"}},
        {"GALERA", 6, "P7", {}, {"a", "c", "d", "e", "g", "h"}},
        {"GALERA", 6, "P4", {}, {"a", "b", "c", "d", "e", "f", "g", "h"}},
        {"GALERA", 8, "P1", {}, {"a", "b", "c", "d", "e", "f", "g", "h"}},
        {"GALERA", 5, "P1", {}, {"a", "b", "c", "d", "e", "f", "g", "h"}},
        {"TORNEIO", 8, "P1", {"A", "D", "H"}, {"a", "d", "h"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MauMauSeats::tablePositions(c.room, c.size, c.playerId, c.occupied), c.shown)
            << c.room << " " << c.size << " " << c.playerId;
}

// A known bot level overrides the size passed in, while an unknown one keeps it: "other" with 6
// stays 6.
TEST(MauMauSeats, ATrainingTableSeatsAsManyAsTheBotLevelSays) {
    EXPECT_EQ(MauMauSeats::trainingSize("easy_bot", 8), 4);
    EXPECT_EQ(MauMauSeats::trainingSize("medium_bot", 4), 6);
    EXPECT_EQ(MauMauSeats::trainingSize("hard_bot", 4), 8);
    EXPECT_EQ(MauMauSeats::trainingSize("other", 6), 6);
    EXPECT_EQ(MauMauSeats::trainingDirections(4), (Seats{"A", "C", "E", "G"}));
    // The order counts here: F comes before E, unlike the alphabetical list of chairs shown for
    // the same table.
    EXPECT_EQ(MauMauSeats::trainingDirections(6), (Seats{"A", "C", "D", "F", "E", "G"}));
    EXPECT_EQ(MauMauSeats::trainingDirections(8).size(), 8u);
}

TEST(MauMauSeats, VipCornersAndButtonPanelColours) {
    const std::vector<std::pair<std::string, std::string>> corners = {
        {"A", "top_right"}, {"B", "bottom_left"},  {"C", "bottom_left"},  {"D", "bottom_left"},
        {"E", "right"},     {"F", "bottom_right"}, {"G", "bottom_right"}, {"H", "bottom_right"}};
    for (const auto& [seat, corner] : corners) EXPECT_EQ(MauMauSeats::vipCorner(seat), corner) << seat;
    // Names match whatever their case, and a theme may carry a suffix: "Carnaval2026" gives black.
    // The digit after christmas picks between green and red.
    const std::vector<std::pair<std::string, std::string>> colours = {
        {"halloween", "black"}, {"Carnaval2026", "black"}, {"christmas1", "green"},
        {"CHRISTMAS2", "red"},  {"Blue", "blue"},          {"green", "green"}};
    for (const auto& [colour, frame] : colours) EXPECT_EQ(MauMauSeats::menuFrame(colour), frame) << colour;
}

// Eleven cards have ten gaps of 77, a width of 770. A twelfth card shares that width among eleven
// gaps, so the step falls to 770 / 11 = 70.
TEST(MauMauHandLayout, TheOwnHandKeepsTheWidthOfElevenCards) {
    EXPECT_DOUBLE_EQ(MauMauHandLayout::handSpace(5), 77);
    EXPECT_DOUBLE_EQ(MauMauHandLayout::handSpace(10), 77);
    EXPECT_DOUBLE_EQ(MauMauHandLayout::handSpace(11), 77);
    EXPECT_DOUBLE_EQ(MauMauHandLayout::handSpace(12), 70);
    const Mark centre{500, 560, 0, 0.6};
    // Slots spread evenly about the centre: with five cards the first stands two steps left, at
    // 346, and the last two steps right, at 654.
    EXPECT_DOUBLE_EQ(MauMauHandLayout::ownSlot(centre, 0, 5, false).x, 500 - 2 * 77);
    EXPECT_DOUBLE_EQ(MauMauHandLayout::ownSlot(centre, 4, 5, false).x, 500 + 2 * 77);
    // The last flag lifts the card by 20, from 560 to 540.
    EXPECT_DOUBLE_EQ(MauMauHandLayout::ownSlot(centre, 2, 5, true).y, 540);
}

// Five cards keep the full step of 77 and six already share the span, so the constant has to lie
// between 4 * 77 = 308 and 5 * 77 = 385.
TEST(MauMauHandLayout, OnThePortraitTableALongHandSqueezesIntoItsRow) {
    const double span = MauMauHandLayout::PORTRAIT_SPAN;
    EXPECT_DOUBLE_EQ(MauMauHandLayout::handSpace(5, span), 77);
    EXPECT_DOUBLE_EQ(MauMauHandLayout::handSpace(6, span), span / 5);
    EXPECT_DOUBLE_EQ(MauMauHandLayout::handSpace(20, span), span / 19);
    // A single card has no gap to divide the span by, and still gets the normal step.
    EXPECT_DOUBLE_EQ(MauMauHandLayout::handSpace(1, span), 77);
    const Mark centre{360, 900, 0, 0.6};
    for (int n : {6, 9, 14, 25}) {
        // From six cards on the two end cards stand still at half the span on either side of the
        // centre, and only the step between cards shrinks.
        EXPECT_DOUBLE_EQ(MauMauHandLayout::ownSlot(centre, 0, n, false, span).x, 360 - span / 2) << n;
        EXPECT_DOUBLE_EQ(MauMauHandLayout::ownSlot(centre, n - 1, n, false, span).x, 360 + span / 2) << n;
    }
}

// Cards run from the first mark through the middle one to the last. Of four cards, the second is a
// third of the way along the whole path, so two thirds of the way to the middle: x = 100 + 100 * 2
// / 3. Two cards don't take the ends but stand at a quarter and three quarters, and one card takes
// the middle.
TEST(MauMauHandLayout, AnotherSeatsHandFansAlongItsThreeMarks) {
    const Mark first{100, 0, 0, 1}, middle{200, 100, 90, 0.3}, last{300, 0, 180, 1};
    struct Case {
        int index, n;
        double x, y, rotation;
    };
    const std::vector<Case> cases = {
        {0, 1, 200, 100, 90},
        {0, 2, 150, 50, 45},
        {1, 2, 250, 50, 135},
        {0, 5, 100, 0, 0},
        {1, 5, 150, 50, 45},
        {2, 5, 200, 100, 90},
        {3, 5, 250, 50, 135},
        {4, 5, 300, 0, 180},
        {1, 4, 100 + 200.0 / 3, 200.0 / 3, 60},
        {2, 4, 200 + 100.0 / 3, 100 - 100.0 / 3, 120},
    };
    for (const auto& c : cases) {
        const Mark m = MauMauHandLayout::otherSlot(first, middle, last, c.index, c.n);
        EXPECT_NEAR(m.x, c.x, 1e-9) << c.index << " of " << c.n;
        EXPECT_NEAR(m.y, c.y, 1e-9) << c.index << " of " << c.n;
        EXPECT_NEAR(m.rotation, c.rotation, 1e-9) << c.index << " of " << c.n;
        // The scale is the middle mark's for every card; the end marks have 1 here to show that
        // theirs is not used.
        EXPECT_DOUBLE_EQ(m.scale, 0.3);
    }
    // Towards a last mark turned -150 degrees the fan turns through 210.
    const Mark turned{300, 0, -150, 1};
    // -150 is taken as 210, and the fourth of five cards is halfway there from the middle: 90 +
    // (210 - 90) / 2 = 150.
    EXPECT_NEAR(MauMauHandLayout::otherSlot(first, middle, turned, 3, 5).rotation, 150, 1e-9);
    // -170 becomes 190, a turn of 20 degrees from 170 where the plain value would turn 340 the
    // other way.
    EXPECT_DOUBLE_EQ(MauMauHandLayout::shorterTurn(170, -170), 190);
    EXPECT_FALSE(MauMauHandLayout::turnsShorterWay(0, 3));
    EXPECT_TRUE(MauMauHandLayout::turnsShorterWay(0, 2));
}

// By suit, a jack follows its own king: c02a, c13a, c11b. By number, both jacks come after the
// kings of all suits.
TEST(MauMauSort, JacksCloseTheirSuitOrComeAfterTheKings) {
    std::vector<std::string> hand = {"p11a", "c13a", "o01b", "c11b", "e05a", "c02a", "p03a"};
    auto sorted = [&](bool bySuit) {
        auto h = hand;
        // A stable sort leaves cards that the comparison ranks equal in the order they had in the
        // hand.
        std::stable_sort(h.begin(), h.end(), [bySuit](const std::string& a, const std::string& b) {
            return MauMauSort::before(a, b, bySuit);
        });
        return h;
    };
    EXPECT_EQ(sorted(true), (Seats{"c02a", "c13a", "c11b", "e05a", "o01b", "p03a", "p11a"}));
    EXPECT_EQ(sorted(false), (Seats{"o01b", "c02a", "p03a", "e05a", "c13a", "p11a", "c11b"}));
}

// Of 25 cards the top nine are 16 to 24, and every tenth from the bottom adds 0 and 10.
TEST(MauMauPile, TheDiscardPileShowsItsTopNineAndEveryTenthAndTheDeckABackPerTen) {
    std::vector<int> shown;
    for (int i = 0; i < 25; ++i)
        if (MauMauPile::discardShows(i, 25)) shown.push_back(i);
    EXPECT_EQ(shown, (std::vector<int>{0, 10, 16, 17, 18, 19, 20, 21, 22, 23, 24}));
    // Counts the backs one stack shows: one for each full ten cards plus one, so 9 gives 1, 10
    // gives 2 and 95 gives 10. An empty deck shows none.
    auto backs = [](int deckSize, const std::string& top, const std::string& stack) {
        int n = 0;
        for (int i = 0; i < MauMauPile::BACKS; ++i) n += MauMauPile::backShows(i, deckSize, top, stack);
        return n;
    };
    EXPECT_EQ(backs(9, "a", "a"), 1);
    EXPECT_EQ(backs(10, "a", "a"), 2);
    EXPECT_EQ(backs(95, "b", "b"), 10);
    EXPECT_EQ(backs(95, "b", "a"), 0);
    EXPECT_EQ(backs(0, "a", "a"), 0);
    // A card code as the top matches neither stack, even though this one has the stack's letter in
    // it.
    EXPECT_EQ(backs(40, "p07a", "a"), 0);
    for (int n : {1, 7, 9, 12}) EXPECT_TRUE(MauMauPile::needsSpecialAnimation(n));
    for (int n : {2, 11, 13}) EXPECT_FALSE(MauMauPile::needsSpecialAnimation(n));
}

TEST(MauMauEndScreen, TheStandingsRankTheFewestPointsFirstAndNoPointsIsADraw) {
    // Starts as true so that the first call must write false; the all-zero match below must set it
    // back to true.
    bool draw = true;
    auto four = pf::Map::make({{"A", 12}, {"C", 0}, {"E", 7}, {"G", 30}});
    EXPECT_EQ(MauMauEndScreen::orderedPlayers(*four, draw), (Seats{"C", "E", "A", "G"}));
    EXPECT_FALSE(draw);
    auto none = pf::Map::make({{"A", 0}, {"C", 0}, {"E", 0}, {"G", 0}});
    // Among equal points the key listed last wins.
    EXPECT_EQ(MauMauEndScreen::orderedPlayers(*none, draw), (Seats{"G", "E", "C", "A"}));
    EXPECT_TRUE(draw);
    // The winner has a place apart, so the list is one shorter than the number of players: three
    // rows for four, seven for eight.
    EXPECT_EQ(MauMauEndScreen::rowsFor(4), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(MauMauEndScreen::rowsFor(6), (std::vector<int>{3, 4, 5, 6, 7}));
    EXPECT_EQ(MauMauEndScreen::rowsFor(8), (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(MauMauEndScreen::rowsFor(5), (std::vector<int>{2, 3, 4, 5}));
}

}  // namespace
}  // namespace zt::test
