/*
 * Pins the Buraco bot's meld rules with hand-written cases, then compares them with the engine's
 * on seeded random groups and in their per-game-type switches. The bot's overloads in BuracoUtils
 * take a BuracoVariant and plain card codes, while the engine's take SysCard2 objects and no
 * variant. The engine side therefore depends on the game type last given to
 * ZeraruRirfile::setGameType, which has to be called before either comparison. sysCards and
 * codesOf convert between the two card forms so that results can be compared directly.
 */
#include <gtest/gtest.h>

#include "TreeTestSupport.h"
#include "buraco/tree/TreeRules.h"

namespace zt::test {
namespace {

// The expected ids give the exact order of the result, not only its members, so the place a
// wildcard takes in the run is checked too.
struct OrderCase {
    const char* gameType;
    std::vector<const char*> group;
    std::vector<const char*> expected;  // empty: no meld
};

// The shared cards() helper accepts an initializer list or strings, and a vector of C strings
// converts to neither.
Cards of(const std::vector<const char*>& ids) {
    Cards out;
    for (const char* s : ids) out.push_back(tc::fromId(s));
    return out;
}

TEST(TreeRules, SortGroupPlacesRunsAndRefusesWhatIsNoMeld) {
    // The ace can be low or high. With c12a, c13a and c01a it is high and e02a goes in front as
    // the 11; with c11a and c12a the wildcard fills the king's place. One wildcard fills one gap:
    // c01a, c10a, c11a lacks both 12 and 13, so it is refused. A 2 of the run's suit is natural in
    // c01a, c02a, c03a but stands for the 4 in front of c05a, c06a, c07a.
    const std::vector<OrderCase> cases = {
        {"BURACO", {"c05a", "c03a", "c04a"}, {"c03a", "c04a", "c05a"}},
        {"BURACO", {"c03a", "c05a", "e02a"}, {"c03a", "e02a", "c05a"}},
        {"BURACO", {"c03a", "c04a", "c05a", "e02a"}, {"e02a", "c03a", "c04a", "c05a"}},
        {"BURACO", {"c01a", "c03a", "c04a", "e02a"}, {"c01a", "e02a", "c03a", "c04a"}},
        {"BURACO", {"c12a", "c13a", "c01a", "e02a"}, {"e02a", "c12a", "c13a", "c01a"}},
        {"BURACO", {"c11a", "c12a", "c01a", "e02a"}, {"c11a", "c12a", "e02a", "c01a"}},
        {"BURACO", {"c01a", "c10a", "c11a", "e02a"}, {}},
        {"BURACO", {"c01a", "c02a", "c03a"}, {"c01a", "c02a", "c03a"}},
        {"BURACO", {"c05a", "c06a", "c07a", "c02a"}, {"c02a", "c05a", "c06a", "c07a"}},
        {"BURACO", {"c04a", "c06a", "c02a"}, {"c04a", "c02a", "c06a"}},
        {"BURACO", {"c03a", "c05a", "c07a", "e02a"}, {}},
        {"BURACO", {"c03a", "c04a", "e02a", "o02a"}, {}},
        {"BURACO", {"c05a", "c05b", "c06a"}, {}},
        {"BURACO", {"c05a", "o06a", "c07a"}, {}},
        {"BURACOFECHADO", {"c08a", "e08a", "o02a"}, {"c08a", "e08a", "o02a"}},
        {"BURACOFECHADO", {"c08a", "e08a", "o02a", "p02a"}, {}},
        {"TRANCA", {"c04a", "c05a", "c02a"}, {"c02a", "c04a", "c05a"}},
        {"TRANCA", {"c04a", "c05a", "e03a"}, {}},
        {"TRANCA", {"c01a", "c04a", "c05a", "o02a"}, {}},
    };
    for (const auto& c : cases) {
        const auto got = BuracoUtils::sortGroup(BuracoVariant::of(c.gameType), of(c.group));
        if (c.expected.empty()) {
            EXPECT_FALSE(got) << c.gameType << " " << tc::ids(of(c.group));
        } else {
            // Must be an ASSERT, because the next check dereferences the optional. A refusal here
            // ends the test, and the remaining cases do not run.
            ASSERT_TRUE(got) << c.gameType << " " << tc::ids(of(c.group));
            EXPECT_EQ(*got, of(c.expected)) << c.gameType << " " << tc::ids(*got);
        }
    }
}

TEST(TreeRules, MeldStatesAndPoints) {
    const auto buraco = BuracoVariant::of("BURACO");
    const auto fechado = BuracoVariant::of("BURACOFECHADO");
    EXPECT_EQ(BuracoUtils::getMeldStateFromASequence(buraco, cards({"c03a", "c04a", "c05a"})),
              BuracoUtils::CLEAN_MELD_ENUM);
    EXPECT_EQ(BuracoUtils::getMeldStateFromASequence(buraco, cards({"c03a", "c04a", "e02a"})),
              BuracoUtils::DIRTY_MELD_ENUM);
    // The 2 comes last in the input but belongs directly below c03a, so it counts as a natural
    // card and the run stays clean.
    EXPECT_EQ(BuracoUtils::getMeldStateFromASequence(buraco, cards({"c03a", "c04a", "c05a", "c02a"})),
              BuracoUtils::CLEAN_MELD_ENUM);
    // Here the 2 does not touch the 5, so it can only stand in for another rank, and the run is
    // dirty.
    EXPECT_EQ(BuracoUtils::getMeldStateFromASequence(buraco, cards({"c05a", "c06a", "c07a", "c02a"})),
              BuracoUtils::DIRTY_MELD_ENUM);
    EXPECT_EQ(BuracoUtils::getMeldStateFromASequence(
                  buraco, cards({"c03a", "c04a", "c05a", "c06a", "c07a", "c08a", "c09a"})),
              BuracoUtils::CLEAN_CANASTRA_ENUM);
    EXPECT_EQ(BuracoUtils::getMeldStateFromASequence(
                  buraco, cards({"c03a", "c04a", "c05a", "e02a", "c07a", "c08a", "c09a"})),
              BuracoUtils::DIRTY_CANASTRA_DIFFSUIT_ENUM);
    // The wildcard has the run's own suit, which gives a different dirty state from the e02a
    // canastra above.
    EXPECT_EQ(BuracoUtils::getMeldStateFromASequence(
                  buraco, cards({"c04a", "c05a", "c06a", "c07a", "c08a", "c09a", "c02a"})),
              BuracoUtils::DIRTY_CANASTRA_SAMESUIT_ENUM);
    EXPECT_EQ(BuracoUtils::getMeldStateFromASequence(
                  fechado, cards({"c08a", "e08a", "o08a", "p08a", "c08b", "e08b", "o08b"})),
              BuracoUtils::CLEAN_CANASTRA_ENUM);
    EXPECT_EQ(BuracoUtils::getMeldStateFromASequence(fechado, cards({"c01a", "e01a", "o01a"})),
              BuracoUtils::CLEAN_MELD_ENUM);
    // The same four cards score 80 here and 40 in TRANCA, so raw points depend on the variant as
    // well as on the cards.
    EXPECT_EQ(BuracoUtils::getRawPointsFromCards(buraco, cards({"c01a", "x02a", "c07a", "c08a"})), 80);
    EXPECT_EQ(BuracoUtils::getRawPointsFromCards(BuracoVariant::of("TRANCA"),
                                                 cards({"c01a", "x02a", "c07a", "c08a"})),
              40);
}

TEST(TreeRules, RunOfThreeNeedsThreeConsecutiveCardsOfOneSuit) {
    EXPECT_FALSE(TreeRules::hasRunOfThree(cards({"c03a", "c04a", "e08a", "e09a"})));
    // The ace follows the king, so 12, 13, 1 is a run even though the ace is listed first.
    EXPECT_TRUE(TreeRules::hasRunOfThree(cards({"c01a", "c12a", "c13a"})));
    // Neither order, a stray card in between nor a mix of deck copies breaks the run o05a, o06a,
    // o07b.
    EXPECT_TRUE(TreeRules::hasRunOfThree(cards({"o05a", "c09a", "o06a", "o07b"})));
    EXPECT_FALSE(TreeRules::hasRunOfThree(cards({"c05a", "o06a", "c07a"})));
}

}  // namespace
}  // namespace zt::test

#include "system/BuracoUtils.h"
#include "system/SysCard2.h"
#include "system/ZeraruRirfile.h"
#include "utils/Random.h"

namespace zt::test {
namespace {

SysCardList sysCards(const Cards& codes) {
    SysCardList out;
    for (int c : codes) out.push_back(SysCard2::createSysCard2(c));
    return out;
}

Cards codesOf(const SysCardList& cards) {
    Cards out;
    for (const auto& c : cards) out.push_back(c->getCardAsInt());
    return out;
}

// The bot's rules and the engine's must agree, or the bot would plan plays the engine refuses.
TEST(TreeRules, AgreeWithTheEnginesMeldRulesOnRandomGroups) {
    const auto& keys = ZeraruRirfile::gameTypes();
    for (size_t k = 0; k < keys.size(); ++k) {
        ZeraruRirfile::setGameType(keys[k]);
        const BuracoVariant v = BuracoVariant::of(keys[k]);
        // The seed depends only on the position of the game type, so a failing group comes up
        // again on the next run.
        Random rng(1234 + static_cast<uint32_t>(k));
        int disagreements = 0;
        for (int round = 0; round < 3000; ++round) {
            // Mostly one suit, a few wildcards and strays, so that many groups are melds.
            const int suit = rng.nextIndex(4);
            const int size = 3 + rng.nextIndex(6);
            Cards group;
            while (static_cast<int>(group.size()) < size) {
                const double r = rng.getNext();
                int c;
                // The thresholds are tried in order, so a closed branch passes its share on. At r
                // = 0.15 a game with jokers draws one, while a game without them draws a stray
                // card. At r = 0.30 a game with trincas draws an 8, so that sets come up, while
                // the others draw from the main suit.
                if (r < 0.12)
                    c = tc::code(rng.nextIndex(4), 2, rng.nextIndex(2));
                else if (r < 0.17 && v.joker)
                    c = tc::code(4 + rng.nextIndex(2), 2, rng.nextIndex(2));
                else if (r < 0.25)
                    c = tc::code(rng.nextIndex(4), 1 + rng.nextIndex(13), rng.nextIndex(2));
                else if (v.trincaAllowed && r < 0.45)
                    c = tc::code(rng.nextIndex(4), 8, rng.nextIndex(2));
                else
                    c = tc::code(suit, 1 + rng.nextIndex(13), rng.nextIndex(2));
                // A group never holds the same physical card twice. A repeat is dropped and the
                // loop draws again until the size is reached.
                if (!tc::has(group, c)) group.push_back(c);
            }
            const auto mine = BuracoUtils::sortGroup(v, group);
            const auto theirs = BuracoUtils::sortGroup(sysCards(group));
            // Two refusals agree, and two melds agree only if the order matches as well. The !mine
            // test keeps the empty optionals from being dereferenced.
            const bool same = mine.has_value() == theirs.has_value() && (!mine || *mine == codesOf(*theirs));
            if (!same) {
                // Only the first three mismatches per game type are printed, but all are counted
                // for the check after the loop. The state comparison is skipped for them, since
                // one side may have no meld.
                if (++disagreements <= 3)
                    ADD_FAILURE() << keys[k] << " " << tc::ids(group)
                                  << " bot: " << (mine ? tc::ids(*mine) : "none")
                                  << " engine: " << (theirs ? tc::ids(codesOf(*theirs)) : "none");
                continue;
            }
            // Past the agreement check, a meld on the bot's side means the engine has one too, so
            // both can be dereferenced.
            if (mine) {
                EXPECT_EQ(BuracoUtils::getMeldStateFromASequence(v, *mine),
                          BuracoUtils::getMeldStateFromASequence(*theirs))
                    << keys[k] << " " << tc::ids(*mine);
            }
        }
        EXPECT_EQ(disagreements, 0) << keys[k];
    }
    // The game type outlives this test, and without this call the last key of the loop would stay
    // in force for whatever runs next.
    ZeraruRirfile::setGameType("");
}

}  // namespace
}  // namespace zt::test

namespace zt::test {
namespace {

// The search carries its game type's switches as a value; they are the rule profile's.
TEST(BuracoVariant, AgreesWithTheRuleProfileForEveryGameType) {
    for (const auto& type : ZeraruRirfile::gameTypes()) {
        // Has to come before the checks, because the profile's getters take no game type and
        // answer for the current one.
        ZeraruRirfile::setGameType(type);
        const auto v = BuracoVariant::of(type);
        EXPECT_EQ(v.trincaAllowed, ZeraruRirfile::isTrincaAllowed()) << type;
        EXPECT_EQ(v.goOutWithDirty, ZeraruRirfile::canGoOutWithDirty()) << type;
        EXPECT_EQ(v.trashOpen, ZeraruRirfile::isTrashOpen()) << type;
        EXPECT_EQ(v.footToDeck, ZeraruRirfile::footToDeck()) << type;
        EXPECT_EQ(v.joker, ZeraruRirfile::hasJoker()) << type;
        EXPECT_EQ(v.tranca, ZeraruRirfile::isTranca()) << type;
        EXPECT_EQ(v.mano, ZeraruRirfile::isMano()) << type;
        // One flag in the variant covers two game types that the profile tells apart.
        EXPECT_EQ(v.vexa, ZeraruRirfile::isVexaBuraco() || ZeraruRirfile::isVexaBuracoMano()) << type;
    }
    ZeraruRirfile::setGameType("");
}

}  // namespace
}  // namespace zt::test
