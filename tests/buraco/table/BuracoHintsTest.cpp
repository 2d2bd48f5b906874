// The hints switch with the new-meld marker, the meld look-up of a card view and the
// balloon's quick fade.
#include <gtest/gtest.h>

#include "BuracoTableFixture.h"

namespace {

using zt::BuracoGameScreen;

class BuracoHintsTest : public zt::test::BuracoTableTest {};

TEST_F(BuracoHintsTest, TurningHintsOnShowsTheNewMeldMarkerForASelectionThatMakesAMeld) {
    auto t = openBuraco("BURACO", "GALERA");
    deal(*t, {{"SOUTH", {"c04a03", "c05a04", "c06a05", "e09b08", "p12a11"}}, {"NORTH", {"o01b00"}}});
    tell(*t, "setCurrentPlayer", {pf::Value("SOUTH")});
    tell(*t, "setBoughtThisTurn", {pf::Value(true)});
    advance(300);
    t->toggleHints(false);
    for (const char* id : {"c04a03", "c05a04", "c06a05"}) tapCard(t->handView().getCard(id));
    auto help = t->getObj("new_meld_help");
    ASSERT_TRUE(help);
    help->setVisible(false);
    t->toggleHints(true);
    EXPECT_TRUE(help->visible());
    // Off again: every balloon and board marker goes, and the play-area marker with them.
    if (auto area = t->getObj("your_area")) area->setVisible(true);
    t->toggleHints(false);
    EXPECT_FALSE(help->visible());
    EXPECT_FALSE(t->getObj("your_area")->visible());
    // A selection that makes no meld shows no marker.
    tapCard(t->handView().getCard("c06a05"));
    tapCard(t->handView().getCard("p12a11"));
    t->toggleHints(true);
    EXPECT_FALSE(help->visible());
}

// After the take the helps follow each change of the selection: the new-meld marker for a selection
// that is a meld of its own, the help marks on the own melds the selection would extend.
TEST_F(BuracoHintsTest, TheMeldHelpsFollowTheSelectionAfterTheTake) {
    auto t = openBuraco("BURACO", "GALERA");
    deal(*t, {{"SOUTH", {"c04a03", "c05a04", "c06a05", "c07a06", "e09b08", "e10b09", "e11b10"}},
              {"NORTH", {"o01b00"}}});
    tell(*t, "meldPlayed",
         {pf::Value("SOUTH"), pf::Value(0), ids({"c04a03", "c05a04", "c06a05"}),
          ids({"c07a06", "e09b08", "e10b09", "e11b10"})});
    tell(*t, "setCurrentPlayer", {pf::Value("SOUTH")});
    tell(*t, "setBoughtThisTurn", {pf::Value(true)});
    advance(3000);
    t->toggleHints(true);
    const auto meldMarks = [&] {
        int shown = 0;
        for (const auto& c : *t->melds().getMeld("SOUTH", 0))
            if (c->help() && c->help()->visible()) ++shown;
        return shown;
    };
    auto help = t->getObj("new_meld_help");
    ASSERT_TRUE(help);
    tapHandCard(*t, "c07a06");
    advance(100);
    EXPECT_EQ(meldMarks(), 3) << "the seven extends the meld";
    EXPECT_FALSE(help->visible());
    // Another suit clears the selection: the marks go.
    tapHandCard(*t, "e09b08");
    advance(100);
    EXPECT_EQ(meldMarks(), 0);
    tapHandCard(*t, "e10b09");
    tapHandCard(*t, "e11b10");
    advance(100);
    EXPECT_TRUE(help->visible()) << "nine, ten and jack of spades are a meld of their own";
    tapHandCard(*t, "e11b10");
    advance(100);
    EXPECT_FALSE(help->visible());
}

// A discard ends the turn's helps: the marks on the own melds go with the card.
TEST_F(BuracoHintsTest, ADiscardHidesTheMeldHelps) {
    auto t = openBuraco("BURACO", "GALERA");
    deal(*t, {{"SOUTH", {"c04a03", "c05a04", "c06a05", "c07a06", "e09b08"}}, {"NORTH", {"o01b00"}}});
    tell(*t, "meldPlayed",
         {pf::Value("SOUTH"), pf::Value(0), ids({"c04a03", "c05a04", "c06a05"}), ids({"c07a06", "e09b08"})});
    tell(*t, "setCurrentPlayer", {pf::Value("SOUTH")});
    tell(*t, "setBoughtThisTurn", {pf::Value(true)});
    advance(3000);
    t->toggleHints(true);
    const auto meldMarks = [&] {
        int shown = 0;
        for (const auto& c : *t->melds().getMeld("SOUTH", 0))
            if (c->help() && c->help()->visible()) ++shown;
        return shown;
    };
    tapHandCard(*t, "c07a06");
    advance(100);
    ASSERT_EQ(meldMarks(), 3);
    tell(*t, "discardCard", {pf::Value("SOUTH"), pf::Value("e09b08"), ids({"c07a06"}), pf::Value(1)});
    EXPECT_EQ(meldMarks(), 0);
}

TEST_F(BuracoHintsTest, ACardViewIsOnTheMeldsOnlyWhileInAMeldOfEitherSide) {
    auto t = openBuraco("BURACO", "GALERA");
    deal(*t, {{"SOUTH", {"c04a03", "c05a04", "c06a05", "e09b08"}}, {"NORTH", {"o01b00"}}});
    auto inHand = t->handView().getCard("e09b08");
    EXPECT_FALSE(t->melds().cardIsOnMelds(inHand));
    tell(*t, "meldPlayed",
         {pf::Value("SOUTH"), pf::Value(0), ids({"c04a03", "c05a04", "c06a05"}), ids({"e09b08"})});
    tell(*t, "meldPlayed",
         {pf::Value("EAST"), pf::Value(0), ids({"o07b06", "o08b07", "o09b08"}), pf::Value::null()});
    advance(3000);
    EXPECT_TRUE(t->melds().cardIsOnMelds(t->handView().getCard("c05a04")));
    EXPECT_TRUE(t->melds().cardIsOnMelds(t->melds().getMeld("EAST", 0)->front()));
    EXPECT_FALSE(t->melds().cardIsOnMelds(inHand));
    EXPECT_FALSE(t->melds().cardIsOnMelds(nullptr));
}

TEST_F(BuracoHintsTest, ABalloonFadedAtOnceIsHiddenAndItsPendingFadeGoes) {
    auto t = openBuraco("BURACO", "GALERA");
    tell(*t, "enterPlayer", {pf::Value("NORTH"), pf::Value("bia"), pf::Value("")});
    auto ballon = t->chat().getBallon("NORTH");
    ASSERT_TRUE(ballon);
    t->chat().showBallon(ballon, "NORTH", "oi");
    advance(3500);
    ASSERT_LT(ballon->alpha(), 1);
    t->ballonFade(ballon, "NORTH");
    EXPECT_FALSE(ballon->visible());
    EXPECT_DOUBLE_EQ(ballon->alpha(), 1);
    advance(2000);
    EXPECT_DOUBLE_EQ(ballon->alpha(), 1);
}

}  // namespace
