// The pending punishment count the Mau-Mau table shows, by hand-worked sequences.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "maumau/MauMauPunishment.h"

namespace zt::test {
namespace {

// Replays short lists of table events on a new counter and compares the count left at the end.
// Discards, accusations and draws go in as named events, which the loop turns into calls on the
// counter. The later tests look at what a single draw reports and at which sound a stack of sevens
// gets.
struct Event {
    std::string what;  // "discard", "last" (a discard that empties the hand), "accuse", "draw"
    // Read for discards only; the default lets {"accuse"} and {"draw"} be written without a
    // number.
    int number = 0;
};

struct PunishmentCase {
    const char* name;
    std::vector<Event> events;
    int count;
};

// A nine sets the count where a seven adds to it: 7 then 9 goes 0, 2, 1. Two sevens and three
// draws go 2, 4, 3, 2, 1.
TEST(MauMauPunishment, CountsTheHandWorkedSequences) {
    const std::vector<PunishmentCase> cases = {
        {"a seven adds two", {{"discard", 7}}, 2},
        {"sevens stack", {{"discard", 7}, {"discard", 7}}, 4},
        {"a nine makes it one", {{"discard", 7}, {"discard", 9}}, 1},
        {"a seven that empties the hand adds nothing", {{"last", 7}}, 0},
        {"an accusation makes it five", {{"discard", 7}, {"accuse"}}, 5},
        {"each drawn card counts it down", {{"discard", 7}, {"discard", 7}, {"draw"}, {"draw"}, {"draw"}}, 1},
        {"it never goes below nothing", {{"discard", 9}, {"draw"}, {"draw"}}, 0},
        {"other cards change nothing", {{"discard", 7}, {"discard", 1}, {"discard", 12}, {"discard", 11}}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MauMauPunishment p;
        for (const auto& e : c.events) {
            // The flag says whether the hand still holds cards after the discard; with false a
            // seven adds nothing.
            if (e.what == "discard") p.onDiscard(e.number, true);
            if (e.what == "last") p.onDiscard(e.number, false);
            if (e.what == "accuse") p.onAccusation();
            if (e.what == "draw") p.onCardToPunishedHand();
        }
        EXPECT_EQ(p.count(), c.count);
        EXPECT_EQ(p.pending(), c.count > 0);
    }
}

// The draw reports true only on the step from one to zero. After a seven the count goes 2, 1, 0,
// so the second draw says true, and a third, with nothing left to pay, says false again.
TEST(MauMauPunishment, SaysWhenTheLastCardPaysItOff) {
    MauMauPunishment p;
    p.onDiscard(7, true);
    EXPECT_FALSE(p.onCardToPunishedHand());
    EXPECT_TRUE(p.onCardToPunishedHand());
    EXPECT_FALSE(p.onCardToPunishedHand());
}

TEST(MauMauPunishment, PicksTheSevensSoundByTheStack) {
    EXPECT_EQ(MauMauPunishment::sevenSound(1), "maumau_joga_7.mp3");
    EXPECT_EQ(MauMauPunishment::sevenSound(2), "maumau_joga_7_1.mp3");
    EXPECT_EQ(MauMauPunishment::sevenSound(3), "maumau_joga_7_2.mp3");
    // From the third seven on the sound stays the same.
    EXPECT_EQ(MauMauPunishment::sevenSound(7), "maumau_joga_7_2.mp3");
}

}  // namespace
}  // namespace zt::test
