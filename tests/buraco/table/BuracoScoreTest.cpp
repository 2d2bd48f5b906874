/*
 * Checks how a Buraco table counts points and shows them, then how it restores its state and seats
 * its players. The tests play the referee: tell() sends the table a named call with its arguments,
 * and the result is read from the table's methods, the score panel ("placar") or the points dialog
 * that a click on the panel opens. Card values feed the meld points, these feed a side's totals,
 * and the match score comes separately through updateScore. Where a test opens several tables in a
 * loop, the cases differ in game type, discard pile or screen size.
 */
#include <gtest/gtest.h>

#include "BuracoTableFixture.h"
#include "buraco/BuracoMeldSide.h"
#include "graphics/table/BuracoScoreboard.h"
#include "platform/display/TextField.h"

namespace {

using zt::test::click;

using BuracoScoreTest = zt::test::BuracoTableTest;
using zt::BuracoGameScreen;

// Builds the list of lists that refreshMelds takes, once for the own side and once for the other.
// An empty argument gives an empty list, not a null value.
pf::Value melds(const std::vector<std::vector<std::string>>& ms) {
    auto out = std::make_shared<pf::List>();
    for (const auto& m : ms) {
        auto ids = std::make_shared<pf::List>();
        for (const auto& id : m) ids->push_back(pf::Value(id));
        out->push_back(pf::Value(ids));
    }
    return pf::Value(out);
}

/// A run of one suit from a value on, n cards (values past the king wrap to the ace).
std::vector<std::string> scoreRun(char suit, int from, int n, char deck = 'a') {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) {
        int v = from + i;
        // One wrap only, so a run may reach value 26 at most. From 1 with 14 cards the last value
        // is 14 - 13 = 1, and the ace's id appears twice.
        if (v > 13) v -= 13;
        // Six characters and the terminator, as in "c03a00": suit, two-digit value, deck letter
        // and "00".
        char id[7];
        std::snprintf(id, sizeof id, "%c%02d%c00", suit, v, deck);
        out.push_back(id);
    }
    return out;
}

// Takes out the first colon only; text without one comes back unchanged.
std::string withoutColon(std::string s) {
    if (auto p = s.find(':'); p != std::string::npos) s.erase(p, 1);
    return s;
}

std::string scoreCapitalised(std::string s) {
    if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

std::string dialogText(BuracoGameScreen& t, const std::string& name) {
    auto d = t.getDialogPts();
    auto f = d ? d->getChild<pf::TextField>(name) : nullptr;
    return f ? f->text() : "<none>";
}

TEST_F(BuracoScoreTest, CardPointsFollowTheVariant) {
    // Vexa: joker 50 and two 20; Tranca: every card 10; elsewhere a joker and a two 10.
    const struct {
        const char* type;
        int joker, ace, two, five, king;
    } cases[] = {{"TRANCA", 10, 10, 10, 10, 10},    {"TRANCAMANO", 10, 10, 10, 10, 10},
                 {"VEXABURACO", 50, 15, 20, 5, 10}, {"VEXABURACOMANO", 50, 15, 20, 5, 10},
                 {"BURACO", 10, 15, 10, 5, 10},     {"BURACOFECHADOSEMTRINCA", 10, 15, 10, 5, 10}};
    for (const auto& c : cases) {
        // Value 0 stands for the joker, 1 for the ace and 13 for the king.
        EXPECT_EQ(BuracoGameScreen::getCardPoints(c.type, 0), c.joker) << c.type;
        EXPECT_EQ(BuracoGameScreen::getCardPoints(c.type, 1), c.ace) << c.type;
        EXPECT_EQ(BuracoGameScreen::getCardPoints(c.type, 2), c.two) << c.type;
        EXPECT_EQ(BuracoGameScreen::getCardPoints(c.type, 5), c.five) << c.type;
        EXPECT_EQ(BuracoGameScreen::getCardPoints(c.type, 13), c.king) << c.type;
        // A value past the king is worth nothing, even in Tranca, where every real card is worth
        // 10.
        EXPECT_EQ(BuracoGameScreen::getCardPoints(c.type, 14), 0) << c.type;
    }
}

TEST_F(BuracoScoreTest, ABuracoSideCountsItsCleanAndDirtyCanastasAndEveryCard) {
    auto t = openBuraco("BURACO", "GALERA");
    handBegun(*t);
    // Seven clean hearts 3..9, eight spades 4..10 with a wild two of clubs in the place of the 7, three
    // diamonds.
    auto clean = scoreRun('c', 3, 7);
    // Eight cards, yet the bonus is the same 100 as for a dirty canasta of seven.
    std::vector<std::string> dirty = {"e04a00", "e05a00", "e06a00", "p02a00",
                                      "e08a00", "e09a00", "e10a00", "e11a00"};
    auto small = scoreRun('o', 11, 3);
    tell(*t, "refreshMelds", {melds({clean, dirty, small}), melds({})});
    const auto own = t->calculateMesaPoints("south");
    // The sum is taken from the ids, whose value is at characters 1 and 2. It comes to 45 for the
    // clean run, 65 for the dirty one and 30 for the diamonds, 140 in all.
    int cards = 0;
    for (const auto* m : {&clean, &dirty, &small})
        for (const auto& id : *m)
            cards += BuracoGameScreen::getCardPoints("BURACO", std::stoi(id.substr(1, 2)));
    // The order is card points, clean canasta bonus, dirty canasta bonus, then red threes. Bonuses
    // stay out of the first entry.
    EXPECT_EQ(own, (std::vector<int>{cards, 200, 100, 0, 0}));
    EXPECT_EQ(t->calculateMesaPoints("other"), (std::vector<int>{0, 0, 0, 0, 0}));
    // Asked by seat but answered for the partnership: the melds were sent for the own side, and
    // NORTH is SOUTH's partner.
    EXPECT_TRUE(t->teamHasCanasta("NORTH"));
    EXPECT_FALSE(t->teamHasCanasta("EAST"));
}

TEST_F(BuracoScoreTest, TrancaRedThreesTurnNegativeWithoutACanasta) {
    auto t = openBuraco("TRANCA", "GALERA");
    handBegun(*t);
    const std::vector<std::string> threes = {"c03a00", "o03b00"};
    tell(*t, "refreshMelds", {melds({threes}), melds({threes, scoreRun('e', 4, 7)})});
    // Two cards at 10 give 20, and the two threes count -200 because the side has no canasta.
    EXPECT_EQ(t->calculateMesaPoints("south"), (std::vector<int>{20, 0, 0, -200, 0}));
    // Nine cards at 10 give 90. The run of seven is a clean canasta worth 200, and it turns the
    // same two threes to +200.
    EXPECT_EQ(t->calculateMesaPoints("other"), (std::vector<int>{90, 200, 0, 200, 0}));
    // A meld's own points count 100 for each three, whatever the side's canastas.
    EXPECT_EQ(t->calculateMeldPoints(threes, false), 20 + 200);
    EXPECT_EQ(t->calculateMeldPoints(scoreRun('e', 4, 7), false), 200 + 70);
}

TEST_F(BuracoScoreTest, MeldPointsCountTheCanastaBonusByLength) {
    auto t = openBuraco("BURACO", "GALERA");
    // Three cards at 5 and no bonus, the meld being shorter than seven.
    EXPECT_EQ(t->calculateMeldPoints(scoreRun('c', 3, 3), false), 15);
    auto dirty = scoreRun('c', 3, 7);
    // The two of spades takes the place of the 6 of hearts, which makes the canasta dirty.
    dirty[3] = "e02a00";
    // 100 for the dirty canasta, 20 for the 3, 4, 5 and 7, 10 for the two, 20 for the 8 and 9. The
    // flag is true for this dirty meld and false for the clean ones.
    EXPECT_EQ(t->calculateMeldPoints(dirty, true), 100 + 20 + 10 + 20);
    EXPECT_TRUE(t->isDirtyCanastra(dirty));
    EXPECT_FALSE(t->isDirtyCanastra(scoreRun('c', 3, 7)));
    EXPECT_FALSE(t->isDirtyCanastra({"e04a00", "e05a00", "p02a00", "e07a00"}));  // no canastra
    // Thirteen cards earn 500 in place of 200, and the cards add 15 for the ace, 10 for the two,
    // 25 for 3 to 7 and 60 for 8 to king.
    EXPECT_EQ(t->calculateMeldPoints(scoreRun('c', 1, 13), false), 500 + 15 + 10 + 25 + 60);
    // The fourteenth card is a second ace: the bonus rises to 1000 and the aces count 30.
    EXPECT_EQ(t->calculateMeldPoints(scoreRun('c', 1, 14), false), 1000 + 30 + 10 + 25 + 60);
}

TEST_F(BuracoScoreTest, TheLabelsAndTheDialogCountTheTablesCardValues) {
    // A Vexa two counts 20, a joker 10 outside Vexa, each Tranca three 100 on its meld's label
    // while the dialog takes the threes off a side without a canasta.
    const struct {
        const char* type;
        std::vector<std::string> meld;
        int label, cards, fourth;
    } cases[] = {{"VEXABURACO", {"c01a00", "c02a00", "c03a00"}, 40, 40, 0},
                 {"BURACO", {"x00a00", "c04a00", "c05a00"}, 20, 20, 0},
                 {"TRANCA", {"c03a00", "o03b00", "p03a00"}, 330, 30, -300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto t = openBuraco(c.type, "GALERA");
        handBegun(*t);
        tell(*t, "refreshMelds", {melds({c.meld}), melds({})});
        advance(3000);
        const auto& side = t->melds().meldSide("SOUTH");
        ASSERT_EQ(side.labelExtensions.size(), 1u);
        auto text = side.labelExtensions[0]->getChild<pf::TextField>("ptsTxt");
        ASSERT_TRUE(text);
        EXPECT_EQ(text->text(), std::to_string(c.label) + " pts");
        // The dialog opens from the score panel, and its figures are those of the melds now on the
        // table.
        click(t->getObj("placar"));
        EXPECT_EQ(dialogText(*t, "mesa1"), std::to_string(c.cards));
        // The red three line is read only for Tranca.
        if (t->isTranca()) {
            EXPECT_EQ(dialogText(*t, "red31"), std::to_string(c.fourth));
        }
        t->close(false);
    }
}

TEST_F(BuracoScoreTest, TheRefereesPointsShowOnlyWhenAsked) {
    auto t = openBuraco("BURACO", "GALERA");
    tell(*t, "updateScore", {pf::Value(320), pf::Value(150)});
    auto placar = t->getObjAs<pf::MovieClip>("placar");
    // updateScore stores the totals without touching the panel, which keeps its "0" until
    // showScore arrives.
    EXPECT_EQ(placar->getChild<pf::TextField>("nos_pts")->text(), "0");
    tell(*t, "showScore");
    EXPECT_EQ(placar->getChild<pf::TextField>("nos_pts")->text(), "320");
    EXPECT_EQ(placar->getChild<pf::TextField>("eles_pts")->text(), "150");
    EXPECT_TRUE(placar->getChildByName("nos_pts")->visible());
}

TEST_F(BuracoScoreTest, ThePointsDialogPicksItsFrameAndHeadingsAndMarksTheLeader) {
    // The name's stem follows the variant, and VEXABURACOMANO uses the plain buraco one. The digit
    // is 1 when there are earlier points to show and 2 when there are none.
    const struct {
        const char* type;
        bool earlier;
        const char* frame;
        bool four;
    } cases[] = {{"BURACO", false, "buracos2", true},
                 {"VEXABURACOMANO", true, "buracos1", false},
                 {"TRANCA", true, "tranca1", true},
                 {"TRANCAMANO", false, "tranca2", false},
                 {"VEXABURACO", false, "vexaburaco2", true}};
    for (const auto& c : cases) {
        auto t = openBuraco(c.type, "GALERA");
        tell(*t, "updateScore", {pf::Value(300), pf::Value(120)});
        // One side at 0 still counts as having earlier points, since the other has 450.
        if (c.earlier) tell(*t, "updatePreviousPoints", {pf::Value(0), pf::Value(450)});
        click(t->getObj("placar"));
        auto d = t->getDialogPts();
        ASSERT_TRUE(d) << c.type;
        EXPECT_TRUE(d->visible()) << c.type;
        EXPECT_EQ(d->parent(), t->getScoreboardLayer().get()) << c.type;
        EXPECT_EQ(d->currentLabel(), c.frame) << c.type;
        // Four seats are headed by the "us" text without its colon, two seats by "me" with a
        // capital.
        EXPECT_EQ(dialogText(*t, "us"), c.four ? withoutColon(zt::ResourceBundle::get("us"))
                                               : scoreCapitalised(zt::ResourceBundle::get("me")))
            << c.type;
        EXPECT_EQ(dialogText(*t, "partida1"), "300") << c.type;
        // The trophy follows the match points, 300 against 120, even in the cases where the second
        // side brings 450 from before.
        EXPECT_TRUE(d->getChildByName("trofeu1")->visible()) << c.type;
        EXPECT_FALSE(d->getChildByName("trofeu2")->visible()) << c.type;
        EXPECT_EQ(d->getChild<pf::TextField>("partida1")->textColor(), 0xFFD652u) << c.type;
        if (c.earlier) {
            EXPECT_EQ(dialogText(*t, "anteriores2"), "450") << c.type;
        }
        // A tap on the overlay hides the dialog but doesn't discard it; the same object is checked
        // afterwards.
        click(d->getChildByName("overlay"));
        EXPECT_FALSE(d->visible()) << c.type;
    }
}

TEST_F(BuracoScoreTest, EqualMatchPointsShowNoTrophyAndWhiteTexts) {
    auto t = openBuraco("BURACO", "GALERA");
    tell(*t, "updateScore", {pf::Value(200), pf::Value(200)});
    // Opened by a direct call here, with no click on the panel. On a tie neither side gets the
    // leader's colour that the test above expects.
    t->showDialogPoints();
    auto d = t->getDialogPts();
    EXPECT_FALSE(d->getChildByName("trofeu1")->visible());
    EXPECT_FALSE(d->getChildByName("trofeu2")->visible());
    EXPECT_EQ(d->getChild<pf::TextField>("partida1")->textColor(), 0xFFFFFFu);
    EXPECT_EQ(d->getChild<pf::TextField>("partida2")->textColor(), 0xFFFFFFu);
}

}  // namespace

namespace {

using BuracoRefreshTest = zt::test::BuracoTableTest;

TEST_F(BuracoRefreshTest, FinishingARestoreShowsTheStocksBackAndTheScore) {
    auto t = openBuraco("BURACO", "GALERA");
    tell(*t, "createDeck", {pf::Value(60)});
    tell(*t, "updateScore", {pf::Value(90), pf::Value(40)});
    // A lone letter and a full card id both work: "b" shows deck1, and the "a" inside "c05a00"
    // shows deck2.
    tell(*t, "finishLoading", {pf::Value("b")});
    advance(500);
    EXPECT_TRUE(t->getObj("deck1")->visible());
    EXPECT_FALSE(t->getObj("deck2")->visible());
    // Finishing the load puts the score on the panel by itself, with no showScore sent.
    EXPECT_EQ(t->getObjAs<pf::MovieClip>("placar")->getChild<pf::TextField>("nos_pts")->text(), "90");
    tell(*t, "finishLoading", {pf::Value("c05a00")});
    advance(500);
    EXPECT_TRUE(t->getObj("deck2")->visible());
    EXPECT_FALSE(t->getObj("deck1")->visible());
    // An empty stock leaves the back as it is.
    tell(*t, "finishLoading", {pf::Value("")});
    advance(500);
    EXPECT_TRUE(t->getObj("deck2")->visible());
}

TEST_F(BuracoRefreshTest, TheStocksBackFollowsTheLetterItIsSentWhateverTheCount) {
    auto t = openBuraco("BURACO", "GALERA");
    // The stock is empty by count, yet the back must still follow the deck letter, here the "b" in
    // "c05b05".
    tell(*t, "createDeck", {pf::Value(0)});
    tell(*t, "updateTopCard", {pf::Value("c05b05")});
    EXPECT_TRUE(t->getObj("deck1")->visible());
    EXPECT_FALSE(t->getObj("deck2")->visible());
    tell(*t, "updateTopCard", {pf::Value("")});
    EXPECT_TRUE(t->getObj("deck1")->visible()) << "an empty letter changes nothing";
}

TEST_F(BuracoRefreshTest, EmptyMeldListsRebuildNothing) {
    auto t = openBuraco("BURACO", "GALERA");
    handBegun(*t);
    // Both lists are present but hold no meld, so the sides stay empty and their totals are five
    // noughts.
    tell(*t, "refreshMelds", {melds({}), melds({})});
    EXPECT_TRUE(t->melds().meldIdsOf("south").empty());
    EXPECT_TRUE(t->melds().meldIdsOf("other").empty());
    EXPECT_EQ(t->calculateMesaPoints("south"), (std::vector<int>{0, 0, 0, 0, 0}));
}

TEST_F(BuracoRefreshTest, TheTrancaLockFollowsTheTopCardOnly) {
    // The last card of a pile is its top. A three locks a Tranca table when on top, black or red,
    // but not when covered by the 7 of hearts; in Buraco the same three locks nothing.
    const struct {
        const char* type;
        std::vector<const char*> pile;
        bool locked;
    } cases[] = {{"TRANCA", {"c07a00", "e03b00"}, true},
                 {"TRANCA", {"e03b00", "c07a00"}, false},
                 {"TRANCAMANO", {"o03a00"}, true},
                 {"BURACO", {"e03b00"}, false}};
    for (const auto& c : cases) {
        auto t = openBuraco(c.type, "GALERA");
        // The cards go in from the bottom up, numbered from 1, so the order of the list decides
        // the top card.
        for (size_t i = 0; i < c.pile.size(); ++i)
            tell(*t, "createCardOnDiscard", {pf::Value(c.pile[i]), pf::Value(static_cast<int>(i + 1))});
        advance(2000);
        t->checkTrancaLockRefresh();
        advance(1500);
        auto lock = t->getScoreboardLayer()->getChildByName("tranca_lock");
        // The lock clip exists on Buraco tables too and is merely hidden there, so a missing clip
        // fails the test for every type.
        ASSERT_TRUE(lock) << c.type;
        EXPECT_EQ(lock->visible(), c.locked) << c.type << " " << c.pile.back();
    }
}

TEST_F(BuracoRefreshTest, TheSmallRatioIsBelowTwoToOne) {
    // 1280 / 720 is about 1.78, below two and so small; 2400 / 1080 is about 2.22 and isn't.
    for (const auto& [w, h, small] :
         std::vector<std::tuple<int, int, bool>>{{720, 1280, true}, {1080, 2400, false}}) {
        // The size is set before the table opens, so that the table is built for it.
        useSize(w, h, false);
        auto t = openBuraco("BURACO", "GALERA");
        EXPECT_EQ(t->isSmallRatio(), small) << w << "x" << h;
        t->close(false);
    }
}

}  // namespace

namespace {

using BuracoSeatTest = zt::test::BuracoTableTest;

TEST_F(BuracoSeatTest, OnTwoSeatsTheNorthPlayerShowsAsTheSecondSideAndVipsGetTheirBadge) {
    auto t = openBuraco("BURACOMANO", "GALERA");
    tell(*t, "enterPlayer", {pf::Value("SOUTH"), pf::Value("ana"), pf::Value("")});
    tell(*t, "enterPlayer", {pf::Value("NORTH"), pf::Value("maria"), pf::Value("")});
    const auto names = t->getScoreboard()->getTeamNames();
    // Guards the index on the next line, which would be undefined on an empty list.
    ASSERT_FALSE(names[1].empty());
    EXPECT_EQ(names[1][0], "maria");
    // The partner's place stays empty: with two seats NORTH is the opponent, so the name goes to
    // the second side instead.
    EXPECT_EQ(t->getScoreboard()->northPlayer, "");
    tell(*t, "setUserVip", {pf::Value("NORTH"), pf::Value(true)});
    auto avatar = t->getObjAs<pf::MovieClip>("avatar_hide_north");
    ASSERT_TRUE(avatar);
    EXPECT_TRUE(avatar->getChildByName("bottom_right")->visible());
    // The badge follows the flag both ways, so a false sent later hides it again.
    tell(*t, "setUserVip", {pf::Value("NORTH"), pf::Value(false)});
    EXPECT_FALSE(avatar->getChildByName("bottom_right")->visible());
}

}  // namespace
