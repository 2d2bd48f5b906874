#include <gtest/gtest.h>

#include <iostream>

#include "BotMatch.h"

namespace zt::test {
namespace {

struct Tally {
    int hands = 0;
    int strongerWins = 0;
    long long strongerPoints = 0;
    long long weakerPoints = 0;
};

// Team "SOUTH" at one level against team "NORTH" at another, over many deals;
// half the deals with the levels swapped, so that the seat order favours nobody.
Tally tally(const char* type, int strong, int weak, int hands) {
    Tally t;
    for (int i = 0; i < hands; ++i) {
        const bool swapped = i % 2 == 1;
        BotMatch match(type, 1000 + i / 2, swapped ? weak : strong, swapped ? strong : weak);
        if (!match.play()) continue;
        const int south = match.team1Total(), north = match.team2Total();
        const int s = swapped ? north : south, w = swapped ? south : north;
        ++t.hands;
        t.strongerPoints += s;
        t.weakerPoints += w;
        if (s > w) ++t.strongerWins;
    }
    return t;
}

// The levels differ in the search's time and the root's rules; every level plays its hands out.
TEST(BuracoBotLevels, TheHardAndTheEasyBotPlayTheirHandsOut) {
    for (const char* type : {"BURACO", "BURACOMANO", "TRANCA"}) {
        const Tally t = tally(type, 3, 1, 40);
        RecordProperty(std::string(type) + "_hard_vs_easy",
                       std::to_string(t.strongerPoints) + " to " + std::to_string(t.weakerPoints) + ", " +
                           std::to_string(t.strongerWins) + " of " + std::to_string(t.hands) + " hands");
        std::cerr << type << " hard " << t.strongerPoints << " easy " << t.weakerPoints << " wins "
                  << t.strongerWins << "/" << t.hands << "\n";
        EXPECT_EQ(t.hands, 40) << type;
    }
}

}  // namespace
}  // namespace zt::test
