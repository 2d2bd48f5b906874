// Taps on the Buraco table at screen positions, as a mouse or a finger gives them, through the
// stage's hit test: the hand's cards, every card of a long meld (in rows and in the Vexa columns,
// in both orientations), the felt beside the melds, the stock and the pile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuracoTableFixture.h"
#include "graphics/cards/CardArt.h"
#include "support/TapWhereHit.h"

namespace {

using Ids = std::vector<std::string>;

class BuracoTapsTest : public zt::test::BuracoTableTest {
  protected:
    /// The calls of the play method so far, as text.
    std::vector<std::string> plays() {
        std::vector<std::string> out;
        for (const auto& c : server.callsOf("BurracoController2.selectCardsAndPlay"))
            out.push_back(c.args.join(","));
        return out;
    }
    /// Taps the hand's card at index i; its id.
    std::string tapHandCardAt(zt::BuracoGameScreen& t, size_t i) {
        const auto& hand = t.handView().handOf("SOUTH");
        if (i >= hand.size()) return "";
        const std::string id = hand[i]->value();
        tapHandCard(t, id);
        return id;
    }
};

const Ids kSouthHand = {"e03a02", "e09a08", "o05a04", "o12a11", "p06a05", "p10a09", "p13a12"};

TEST_F(BuracoTapsTest, EveryCardOfALongMeldTakesTheTapAndTheFeltBesideItLaysANewMeld) {
    connect();
    struct Case {
        const char* type;
        bool landscape;
    };
    for (const Case& c :
         {Case{"BURACO", true}, Case{"BURACO", false}, Case{"VEXABURACO", true}, Case{"VEXABURACO", false}}) {
        SCOPED_TRACE(std::string(c.type) + (c.landscape ? " landscape" : " portrait"));
        server.clearCalls();
        orientation(c.landscape);
        auto t = openBuraco(c.type, "GALERA");
        tell(*t, "beginDistribution");
        deal(*t, {{"SOUTH", kSouthHand}});
        // A long meld of the user's team, and a short one of the other team.
        tell(*t, "meldPlayed", {pf::Value("SOUTH"), pf::Value(0), ids(suitRun('c', 3, 11)), ids(kSouthHand)});
        tell(*t, "meldPlayed", {pf::Value("EAST"), pf::Value(0), ids(suitRun('o', 6, 3)), ids({"x00a00"})});
        advance(8000);
        const auto& melds = t->melds();
        const bool columns = melds.isMeldsInColumns();
        ASSERT_EQ(columns, c.landscape && std::string(c.type) == "VEXABURACO");
        const auto* meld = melds.getMeld("SOUTH", 0);
        ASSERT_TRUE(meld);
        const int n = static_cast<int>(meld->size());
        const double half = zt::CardArt::W / 2 * std::abs((*meld)[0]->scaleX());
        const double halfH = zt::CardArt::H / 2 * std::abs((*meld)[0]->scaleY());

        // A tap on a hand card selects it.
        const std::string chosen = tapHandCardAt(*t, 1);
        ASSERT_EQ(t->handView().getSelectedPieces(), Ids{chosen});
        // Each meld card where it shows: the strip the next card leaves open; the last one whole,
        // out to its far edge.
        for (int j = 0; j < n; ++j) {
            const double x = melds.getCardPositionX("SOUTH", 0, j), y = melds.getCardPositionY("SOUTH", 0, j);
            const bool last = j == n - 1;
            const double tx = columns ? x : last ? x + half - 4 : x - half + 5;
            const double ty = !columns ? y : last ? y + halfH - 4 : y - halfH + 5;
            tapOnTable(*t, tx, ty);
            // The spinner turns where the tap was.
            auto spinner = t->tools().loadingIcon;
            ASSERT_TRUE(spinner && t->tools().isLoadingIconVisible()) << "card " << j;
            const pf::Point at = spinner->localToGlobal({0, 0}), tapped = t->gameScreen->localToGlobal({tx, ty});
            EXPECT_NEAR(at.x, tapped.x, 0.01) << "card " << j;
            EXPECT_NEAR(at.y, tapped.y, 0.01) << "card " << j;
            // The server's answer takes it away; until then it lies over the next card's strip.
            t->tools().hideLoadingIcon();
        }
        // The other team's meld takes no play.
        tapOnTable(*t, melds.getCardPositionX("EAST", 0, 1), melds.getCardPositionY("EAST", 0, 1));
        // The felt clear of every meld (where the next meld goes, or beside the last column) lays a
        // new meld.
        if (columns)
            tapOnTable(*t, melds.getCardPositionX("SOUTH", 0, 0) + 2 * half + 40,
                       melds.getCardPositionY("SOUTH", 0, 0));
        else
            tapOnTable(*t, melds.getGhostCard()->x(), melds.getGhostCard()->y());
        const size_t all = static_cast<size_t>(n) + 1;
        ASSERT_TRUE(waitForCalls("BurracoController2.selectCardsAndPlay", all))
            << ::testing::PrintToString(plays());
        const auto sent = plays();
        ASSERT_EQ(sent.size(), all);
        for (int j = 0; j < n; ++j)
            EXPECT_EQ(sent[static_cast<size_t>(j)], "INSERT_MELD,0," + chosen) << "card " << j;
        EXPECT_EQ(sent.back(), "PLAY_MELD,," + chosen);
        t->close(false);
    }
}

TEST_F(BuracoTapsTest, TheStockAndThePileTakeTheirTapsAtTheirScreenPlaces) {
    connect();
    for (bool landscape : {true, false}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        server.clearCalls();
        orientation(landscape);
        auto t = openBuraco("BURACO", "GALERA");
        tell(*t, "beginDistribution");
        deal(*t, {{"SOUTH", kSouthHand}, {"WEST", {"o09a08", "c11a10"}}});
        tell(*t, "discardCard", {pf::Value("WEST"), pf::Value("o09a08"), ids({"c11a10"}), pf::Value(1)});
        tell(*t, "setCurrentPlayer", {pf::Value("SOUTH")});
        advance(3000);
        ASSERT_TRUE(t->isMyTurn());
        // The stock: a card from it.
        auto stock = t->getObj("deck1");
        ASSERT_TRUE(stock);
        tapOnTable(*t, stock->x(), stock->y());
        ASSERT_TRUE(waitForCalls("BurracoController2.onPlay"));
        EXPECT_EQ(server.callsOf("BurracoController2.onPlay").back().args.join(","), "BUY");
        Ids hand = kSouthHand;
        hand.push_back("p08a07");
        tell(*t, "boughtFromDrawDeck",
             {pf::Value("SOUTH"), pf::Value("p08a07"), ids(hand), pf::Value("a"), pf::Value(40)});
        advance(1500);
        // The pile: the selected card goes onto it.
        const std::string chosen = tapHandCardAt(*t, 2);
        ASSERT_EQ(t->handView().getSelectedPieces(), Ids{chosen});
        auto pile = t->getObj("discard");
        ASSERT_TRUE(pile);
        tapOnTable(*t, pile->x(), pile->y());
        ASSERT_TRUE(waitForCalls("BurracoController2.selectCardsAndPlay"));
        EXPECT_EQ(plays().back(), "DISCARD,," + chosen);
        t->close(false);
    }
}

TEST_F(BuracoTapsTest, ASelectionOfOneValueTappedOnTheFeltJoinsTheOwnSetOfThatValue) {
    connect();
    struct Case {
        const char* type;
        Ids set;
        const char* sent;
    };
    // Two sevens and a two join a set of sevens, a set holding a wild only in Vexa.
    for (const Case& c : {Case{"BURACOFECHADO", {"c07a06", "e07a06", "o07a06"}, "INSERT_MELD,1,"},
                          Case{"BURACOFECHADO", {"c07a06", "o02a01", "o07a06"}, "PLAY_MELD,,"},
                          Case{"VEXABURACO", {"c07a06", "o02a01", "o07a06"}, "INSERT_MELD,1,"}}) {
        SCOPED_TRACE(std::string(c.type) + " " + c.set[1]);
        server.clearCalls();
        auto t = openBuraco(c.type, "GALERA");
        tell(*t, "beginDistribution");
        const Ids hand = {"p07a06", "o07b06", "e02a01", "p08a07", "c11a10"};
        deal(*t, {{"SOUTH", hand}});
        tell(*t, "meldPlayed", {pf::Value("SOUTH"), pf::Value(0), ids(suitRun('c', 3, 4)), ids(hand)});
        tell(*t, "meldPlayed", {pf::Value("SOUTH"), pf::Value(1), ids(c.set), ids(hand)});
        advance(8000);
        for (const char* id : {"p07a06", "o07b06", "e02a01"}) tapHandCard(*t, id);
        const Ids selected = t->handView().getSelectedPieces();
        ASSERT_EQ(selected.size(), 3u);
        tapOnTable(*t, t->melds().getGhostCard()->x(), t->melds().getGhostCard()->y());
        ASSERT_TRUE(waitForCalls("BurracoController2.selectCardsAndPlay"));
        std::string sent = c.sent;
        for (size_t k = 0; k < selected.size(); ++k) sent += (k ? "," : "") + selected[k];
        EXPECT_EQ(plays(), std::vector<std::string>{sent});
        t->close(false);
    }
}

}  // namespace

namespace {

using BuracoFeltTapTest = zt::test::BuracoTableTest;

// At a training table, after the draw, a tap on the felt with no card picked asks for a new meld of
// nothing: the engine refuses it, so the spinner the tap put up goes and nothing changes.
TEST_F(BuracoFeltTapTest, AFeltTapWithNothingPickedIsRefusedAndTheSpinnerGoes) {
    auto t = openTrainingDealt("BURACO");
    const auto settled = [&] {
        return t->getAnimTimeline()->empty() && t->handView().getSouthHandLocks() == 0 &&
               !t->tools().isLoadingIconVisible();
    };
    for (int i = 0; i < 3000 && !(t->isMyTurn() && settled()); ++i) advance(100);
    ASSERT_TRUE(t->isMyTurn());
    const size_t held = t->handView().getSouthHand().size();
    auto stock = t->getObj("deck_area");
    ASSERT_TRUE(stock);
    ASSERT_TRUE(host.tapObject(*stock));
    for (int i = 0; i < 100 && !(t->handView().getSouthHand().size() > held && settled()); ++i) advance(100);
    ASSERT_EQ(t->handView().getSouthHand().size(), held + 1);
    ASSERT_TRUE(t->handView().getSelectedPieces().empty());
    ASSERT_TRUE(zt::test::tapWhereHit(host, t->getObj("table")));
    ASSERT_TRUE(t->tools().isLoadingIconVisible());
    for (int i = 0; i < 50 && t->tools().isLoadingIconVisible(); ++i) advance(100);
    EXPECT_FALSE(t->tools().isLoadingIconVisible());
    EXPECT_EQ(t->handView().getSouthHand().size(), held + 1);
    EXPECT_EQ(t->melds().getMeld("SOUTH", 0), nullptr);
    EXPECT_TRUE(t->isMyTurn());
    t->close(false);
}

}  // namespace
