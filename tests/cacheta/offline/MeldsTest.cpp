// Hand-worked cases of the rummy meld scans and the on-good test.
#include <gtest/gtest.h>

#include "cacheta/system/CachetaFacts.h"
#include "cacheta/system/CachetaMelds.h"
#include "platform/value/Convert.h"

namespace zt {
namespace {

using Ids = CachetaMelds::Ids;
using Melds = CachetaMelds::Melds;

// Adds up the sizes of the melds, so a card that stood in two of them would count twice.
int cardsIn(const Melds& melds) {
    int n = 0;
    for (const auto& m : melds) n += static_cast<int>(m.size());
    return n;
}

// Joker number -1 with no suits stands for a hand without wild cards. Only the number of melded
// cards is compared, so it does not matter which of several equally large choices is found.
struct BestCase {
    const char* name;
    Ids hand;
    const char* gameType;
    int jokerNumber;
    std::vector<std::string> jokerSuits;
    int cardsInMelds;
};

TEST(CachetaMeldsTest, BestMeldsPerVariant) {
    // The last two digits of a code are the card's weight in a run. The ace "c01a13" follows the
    // king "c13a12", and in Chinchon 7, 11 and 12 weigh 7, 8 and 9 and so form a run. Weight alone
    // does not decide: the same queen, king and ace count 3 cards in CACHETA and 0 in GINRUMMY.
    const std::vector<BestCase> cases = {
        {"four suits are no Cacheta set: three of them are",
         {"c07a06", "o07a06", "p07a06", "e07a06"},
         "CACHETA",
         -1,
         {},
         3},
        {"three suits with a doubled one are",
         {"c07a06", "o07a06", "p07a06", "p07b06"},
         "CACHETA",
         -1,
         {},
         4},
        {"four suits make a Gin Rummy set", {"c07a06", "o07a06", "p07a06", "e07a06"}, "GINRUMMY", -1, {}, 4},
        {"queen king ace runs in Cacheta", {"c12a11", "c13a12", "c01a13"}, "CACHETA", -1, {}, 3},
        {"queen king ace is no Gin Rummy run", {"c12a11", "c13a12", "c01a13"}, "GINRUMMY", -1, {}, 0},
        {"7 sota caballo runs by weight in Chinchon",
         {"e07a07", "e11a08", "e12a09"},
         "CHINCHON",
         1,
         {"o"},
         3},
        {"a 3 of o is wild under a vira of 2 of c",
         {"p05a04", "p06a05", "o03a02"},
         "CACHETA",
         3,
         {"o", "c"},
         3},
        {"the same 3 without jokers is natural", {"p05a04", "p06a05", "o03a02"}, "CACHETA", -1, {}, 0},
        {"the joker of Chinchon fills a run", {"e04a04", "o01a01", "e06a06"}, "CHINCHON", 1, {"o"}, 3},
        {"Pife has no jokers", {"p05a04", "p06a05", "o03a02"}, "PIFPAF", -1, {}, 0},
    };
    for (const auto& c : cases) {
        // The three fixed arguments are the same for every case, so a difference comes from the
        // hand, the jokers or the game type alone.
        const Melds m =
            CachetaMelds::getBestMeldsStatic(c.hand, true, 3, false, c.jokerNumber, c.jokerSuits, c.gameType);
        EXPECT_EQ(cardsIn(m), c.cardsInMelds) << c.name;
    }
}

// These scans read the hand from left to right as it lies, without sorting it, so the order of the
// ids is part of each case.
TEST(CachetaMeldsTest, HandOrderScans) {
    // Sets of neighbouring cards: four suits are no Cacheta set, a doubled suit is.
    EXPECT_TRUE(CachetaMelds::getTokCardsInHand({"c07a06", "o07a06", "p07a06", "e07a06"}, {}).size() == 2);
    // The largest set is found last: all four cards, because the second p replaces the missing
    // fourth suit.
    EXPECT_EQ(CachetaMelds::getTokCardsInHand({"c07a06", "o07a06", "p07a06", "p07b06"}, {}).back(),
              (Ids{"c07a06", "o07a06", "p07a06", "p07b06"}));
    // A stretch of five stops at its first run; a stretch of six does not.
    EXPECT_EQ(CachetaMelds::getAllMeldsInHandOrder(
                  {"o05a04", "o06a05", "o07a06", "o08a07", "o09a08", "p01a13"}, {}),
              (Melds{{"o05a04", "o06a05", "o07a06", "o08a07", "o09a08"}}));
    // From six cards come the whole run, its first five, and then the tails of five, four and
    // three. The ace of p at the end fits nowhere and closes the stretch.
    EXPECT_EQ(CachetaMelds::getAllMeldsInHandOrder(
                  {"o05a04", "o06a05", "o07a06", "o08a07", "o09a08", "o10a09", "p01a13"}, {}),
              (Melds{{"o05a04", "o06a05", "o07a06", "o08a07", "o09a08", "o10a09"},
                     {"o05a04", "o06a05", "o07a06", "o08a07", "o09a08"},
                     {"o06a05", "o07a06", "o08a07", "o09a08", "o10a09"},
                     {"o07a06", "o08a07", "o09a08", "o10a09"},
                     {"o08a07", "o09a08", "o10a09"}}));
    // The run reaches the last card of the hand, so it has to be closed by the end of the scan and
    // not by a card that does not fit.
    const Ids run = {"c03a02", "c04a03", "c05a04", "c06a05"};
    EXPECT_EQ(CachetaMelds::getAllMeldsInHandOrder(run, {}), (Melds{run}));
    // Chinchon: 4, 5, 6, 7, sota, caballo, rey of one suit is one run of seven.
    const Ids seven = {"c04a04", "c05a05", "c06a06", "c07a07", "c11a08", "c12a09", "c13a10"};
    // The weights 4 to 10 have no gap although the printed numbers jump from 7 to 11. The joker is
    // named but not in the hand, so it fills nothing.
    EXPECT_EQ(CachetaMelds::getMelds(seven, {"o01a01"}, true, true, true), (Melds{seven}));
    // Only neighbouring cards are joined.
    const Melds apart = CachetaMelds::getMeldsInHandOrder({"c03a02", "p09a08", "c04a03", "c05a04"}, {});
    // The 9 of p cuts the 3 of c off from the 4 and 5, and two cards are too few for a run.
    EXPECT_TRUE(apart.empty());
}

TEST(CachetaMeldsTest, SinglePassOfTheScala40Table) {
    auto pass = [](const Ids& hand) {
        return CachetaMelds::getMeldsInHandOrder2(hand, {}, 3, 4, true, false);
    };
    // Melds of 4, 3 and 3 cards lie side by side and use up all ten, so a single pass must close
    // one meld and open the next at the right card.
    EXPECT_EQ(pass({"c03a02", "c04a03", "c05a04", "c06a05", "o07a06", "p07a06", "e07a06", "e09a08", "e10a09",
                    "e11a10"}),
              (Melds{{"c03a02", "c04a03", "c05a04", "c06a05"},
                     {"o07a06", "p07a06", "e07a06"},
                     {"e09a08", "e10a09", "e11a10"}}));
    // Order inside a run does not matter.
    EXPECT_EQ(pass({"c03a02", "c05a04", "c04a03", "c06a05"}),
              (Melds{{"c03a02", "c05a04", "c04a03", "c06a05"}}));
    // The set of aces shares the ace with the run and loses the tie.
    EXPECT_EQ(pass({"c12a11", "c13a12", "c01a13", "o01a13", "p01a13"}),
              (Melds{{"c12a11", "c13a12", "c01a13"}}));
}

// A hand is on good when one imaginary wild card would let it go out with at most one card left
// over.
struct OnGoodCase {
    const char* name;
    Ids hand;
    bool onGood;
};

// In the first case six cards are melded, and the two jacks with the imaginary card make three
// more, so only "e05a04" is left. In the tutorial's hand the sets take 4 and 3 cards, and the
// imaginary card fills the gap between jack and king, so nothing is left.
TEST(CachetaMeldsTest, OnGoodTest) {
    const std::vector<OnGoodCase> cases = {
        {"six in melds, a pair of jacks leaves one card",
         {"c07a06", "o07a06", "p07a06", "o08a07", "o09a08", "o10a09", "p11a10", "e11a10", "e05a04"},
         true},
        {"the imaginary wild card joins jack and queen",
         {"c07a06", "o07a06", "p07a06", "o08a07", "o09a08", "o10a09", "e12a11", "e11a10", "e05a04"},
         true},
        {"a free joker in a run of four",
         {"c07a06", "o07a06", "p07a06", "o08a07", "o09a08", "o10a09", "o03a02", "e11a10", "e05a04"},
         true},
        {"the dealt hand of the tutorial",
         {"c07a06", "o07a06", "p07a06", "p07b06", "o08a07", "o09a08", "o10a09", "e11a10", "e13a12"},
         true},
        {"three cards in melds are far from it",
         {"c07a06", "o07a06", "p07a06", "o02a01", "e09a08", "c11a10", "p13a12", "e05a04", "o05b04"},
         false},
    };
    // All cases share the joker number 3 in the suits o and c, which makes "o03a02" wild in the
    // third case while "o02a01" in the last one is a plain card.
    for (const auto& c : cases)
        EXPECT_EQ(CachetaMelds::isOnGood(c.hand, 3, {"o", "c"}, "CACHETA"), c.onGood) << c.name;
}

TEST(CachetaMeldsTest, RemoveMeldsCountsTheImaginaryWildCard) {
    Ids hand = {"e11a10", "e12a11", "c05a04"};
    // The result is the size of the meld, 3, although only two cards leave the hand: "x00x00" was
    // never in it. The hand itself is changed in place.
    EXPECT_EQ(CachetaMelds::removeMelds(hand, {{"e11a10", "e12a11", "x00x00"}}), 3);
    EXPECT_EQ(hand, (Ids{"c05a04"}));
}

struct PointsCase {
    const char* code;
    const char* gameType;
    int points;
};

// Points follow the printed number, capped at 10, and not the weight: "c09a08" costs 9 and
// "e11a08" costs 10. The ace costs 1, but the one that is Chinchon's joker costs 25.
TEST(CachetaMeldsTest, DeadwoodPoints) {
    const std::vector<PointsCase> cases = {
        {"c01a13", "GINRUMMY", 1},  {"c09a08", "GINRUMMY", 9},  {"c11a10", "GINRUMMY", 10},
        {"c13a12", "GINRUMMY", 10}, {"o01a01", "CHINCHON", 25}, {"e01a01", "CHINCHON", 1},
        {"e07a07", "CHINCHON", 7},  {"e11a08", "CHINCHON", 10}, {"e13a10", "CHINCHON", 10},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CachetaMelds::getCardPointsChinChon(c.code, c.gameType), c.points)
            << c.code << " " << c.gameType;
}

TEST(CachetaMeldsTest, SortMeldPutsTheWildCardInItsGap) {
    // The plain cards weigh 4, 5 and 7, so the joker goes where 6 is missing, in third place.
    EXPECT_EQ(CachetaMelds::sortMeld({"o01a01", "e07a07", "e04a04", "e05a05"}, {"o01a01"}, "CHINCHON"),
              (Ids{"e04a04", "e05a05", "o01a01", "e07a07"}));
    // Cards of equal rank have no run order; the set is put in order of the suit letter.
    EXPECT_EQ(CachetaMelds::sortMeld({"p05a04", "c05a04", "e05a04"}, {}, "GINRUMMY"),
              (Ids{"c05a04", "e05a04", "p05a04"}));
}

}  // namespace
}  // namespace zt

namespace zt {
namespace {

TEST(CachetaMeldsTest, TheAppsSearchesGoThroughTheWorkerBridge) {
    // The worker must be installed before the first search is sent.
    CachetaFacts::installWorker();
    const CachetaFacts facts = CachetaFacts::fromApp();
    pf::Value answer;
    std::string error;
    facts.runSearch(
        "isOnGood",
        {pf::toValue(
             Ids{"c07a06", "o07a06", "p07a06", "p07b06", "o08a07", "o09a08", "o10a09", "e11a10", "e13a12"}),
         3, pf::toValue(std::vector<std::string>{"o", "c"}), "CACHETA"},
        [&](const pf::Value& v) { answer = v; }, [&](const std::string& e) { error = e; });
    // The answer is read right after the call, so here the search has to reply before runSearch
    // returns. The error text is shown if it failed.
    EXPECT_TRUE(answer.toBoolean()) << error;
    // A name the worker does not know must end in the error callback, so that a caller is not left
    // waiting.
    facts.runSearch(
        "noSuchSearch", {}, [&](const pf::Value& v) { answer = v; },
        [&](const std::string& e) { error = e; });
    EXPECT_FALSE(error.empty()) << "an unknown search answers with an error";
}

}  // namespace
}  // namespace zt

namespace zt {
namespace {

TEST(CachetaMeldsTest, SeveralBestMeldsStandInRunOrderAndAWildCardJoinsTwoStretches) {
    // Of several melds, a wild three (vira 2 of o) stands in its gap and a run up to the high ace
    // ends on the ace; a single meld keeps the order of the search.
    EXPECT_EQ(CachetaMelds::getBestMeldsStatic({"c05a04", "o03a02", "c07a06", "e12a11", "e01a13", "e13a12"},
                                               true, 3, false, 3, {"o", "c"}, "CACHETA"),
              (Melds{{"e12a11", "e13a12", "e01a13"}, {"c05a04", "o03a02", "c07a06"}}));
    // The same three cards as a single meld come back as ace, queen, king, without the move of the
    // ace to the end seen above.
    EXPECT_EQ(CachetaMelds::getBestMeldsStatic({"e12a11", "e01a13", "e13a12"}, true, 3, false, 3, {"o", "c"},
                                               "CACHETA"),
              (Melds{{"e01a13", "e12a11", "e13a12"}}));
    // A wild card followed by another suit closes its stretch and opens the next one.
    EXPECT_EQ(
        CachetaMelds::getSequenceCardsInHand({"c05a04", "c06a05", "o03a02", "p08a07", "p09a08"}, {"o03a02"}),
        (Melds{{"c05a04", "c06a05", "o03a02"}, {"o03a02", "p08a07", "p09a08"}}));
}

}  // namespace
}  // namespace zt
