// The estimated pot and the prize of each place.
#include <gtest/gtest.h>

#include "tournament/TournamentProUtils.h"

namespace zt::test {
namespace {

using P = TournamentProUtils;

// The expected pots come to 500 per player, and a field below the minimum counts as the minimum:
// truco with 3 gives 8 * 500 = 4000, with 9 it gives 4500.
TEST(TournamentProUtils, MinimumPlayersAndPot) {
    EXPECT_EQ(P::minimumPlayersToBegin("truco"), 8);
    EXPECT_EQ(P::minimumPlayersToBegin("POKERTEXAS"), 4);
    EXPECT_EQ(P::minimumPlayersToBegin("cacheta"), 4);
    EXPECT_EQ(P::getMinPot("truco", 3), 4000);
    EXPECT_EQ(P::getMinPot("truco", 9), 4500);
    EXPECT_EQ(P::getMinPot("cacheta", 0), 2000);
}

TEST(TournamentProUtils, PrizesOfPlacesOneToSixteen) {
    struct Case {
        const char* game;
        int subscribed;
        std::vector<int> places;  // 1 to 16
    };
    // Half, 30, 15 and 5 percent of a pot of 2000. Eight truco players make a pot of 4000, but
    // each prize is split between two partners, so the figures match.
    const std::vector<int> small = {1000, 600, 300, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const std::vector<int> big = {4000, 2000, 1000, 700, 300, 200, 200, 200,
                                  200,  200,  200,  200, 200, 200, 200, 0};
    // Poker pays the winner alone: 6 * 500 = 3000.
    std::vector<int> poker(16, 0);
    poker[0] = 3000;
    const Case cases[] = {
        {"cacheta", 0, small}, {"cacheta", 4, small}, {"truco", 0, small}, {"truco", 8, small},
        {"cacheta", 20, big},  {"truco", 40, big},    {"POKER", 6, poker},
    };
    for (const auto& c : cases)
        for (int place = 1; place <= 16; ++place)
            EXPECT_EQ(P::getMinAward(c.game, place, c.subscribed), c.places[static_cast<size_t>(place - 1)])
                << c.game << " " << c.subscribed << " place " << place;
}

TEST(TournamentProUtils, TheTableFollowsTheNumberOfTeams) {
    // Fifteen teams still take the four-place table; sixteen the fifteen-place one.
    EXPECT_EQ(P::getMinAward("cacheta", 5, 15), 0);
    // Sixteen players make a pot of 8000, and fifth place takes 3 percent of it.
    EXPECT_EQ(P::getMinAward("cacheta", 5, 16), 240);
    EXPECT_EQ(P::getAward(1000, 2, 1, 1), 700);
    EXPECT_EQ(P::getAward(1000, 2, 3, 1), 0);
    // Second of six teams earns 30 percent, 300, shared by two players. Places below 1 pay
    // nothing.
    EXPECT_EQ(P::getAward(1000, 6, 2, 2), 150);
    EXPECT_EQ(P::getAward(1000, 6, 0, 2), 0);
    EXPECT_EQ(P::getAward(1000, 6, -1, 2), 0);
}

}  // namespace
}  // namespace zt::test
