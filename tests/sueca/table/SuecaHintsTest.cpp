// The Sueca table's trump display and hints against a scripted server: on a first table the switch is
// stored on, the trump is revealed before the sorted hand is asked for and the chart stays; the user's
// hand points show as it is dealt; at the user's turn the playable cards wear their points (the trump
// mark, the crown on a card that beats the table), the others none, and a chosen playable card gets the
// selection frame; with the switch turned off through the in-game menu the icon stands on its plate,
// no badge shows, and the frame still does. A weak hand is shown, named and taken off before the new
// deal.
#include <gtest/gtest.h>

#include "SuecaTableFixture.h"
#include "graphics/screen/ToastPlayer.h"
#include "graphics/table/GameMenuModern.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/TextField.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

using namespace zt;
using namespace zt::test::steps;

namespace {

class SuecaHintsTest : public zt::test::SuecaTableTest {
  protected:
    SuecaHintsTest() {
        LobbySelection::selectedGameType = "sueca";
        Register::getInstance().deleteKey("sueca_hintsOn");
    }
    ~SuecaHintsTest() override { LobbySelection::selectedGameType.reset(); }
    bool shown(const std::string& name) {
        auto o = table->getObj(name);
        return o && o->visible();
    }
    std::string text(const std::string& name) { return table->getObjAs<pf::TextField>(name)->text(); }
    /// Whether a shown text field under `o` reads `text`.
    static bool showsText(const pf::DisplayObjectContainer& o, const std::string& text) {
        for (int i = 0; i < o.numChildren(); ++i) {
            auto child = o.getChildAt(i);
            if (!child->visible()) continue;
            if (auto field = std::dynamic_pointer_cast<pf::TextField>(child); field && field->text() == text)
                return true;
            if (auto inner = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(child);
                inner && showsText(*inner, text))
                return true;
        }
        return false;
    }
    /// West leads the ace of diamonds, North and East follow, and the turn comes to the user.
    std::vector<zt::test::SessionStep> diamondsLedToSouth() {
        return {send("updateFirstCardPlayed", {"o"}),   send("playPiece", {"WEST", "o01a13"}),
                send("setCurrentPlayer", {"NORTH"}),    send("updateFirstCardPlayed", {"o"}),
                send("playPiece", {"NORTH", "o03a04"}), send("setCurrentPlayer", {"EAST"}),
                send("updateFirstCardPlayed", {"o"}),   send("playPiece", {"EAST", "o02a03"}),
                send("setCurrentPlayer", {"SOUTH"}),    wait(3000)};
    }
    /// The badge a card wears: its points, the trump mark, the crown; "none" when it wears none.
    static std::string badge(const CardPtr& c) {
        if (!c->belotePts() || !c->belotePts()->visible()) return "none";
        return c->belotePts()->getChild<pf::TextField>("pts")->text() +
               (c->belotePts()->currentFrameLabel() == "green" ? " trump" : "") +
               (c->beloteWinning() && c->beloteWinning()->visible() ? " crown" : "");
    }
};

TEST_F(SuecaHintsTest, OnAFirstTableTheTrumpIsRevealedBeforeTheSortAndThePlayableCardsWearTheirPoints) {
    connect();
    auto t = open("GALERA");
    EXPECT_TRUE(Register::getInstance().getBoolean("sueca_hintsOn")) << "absent means on, and on is stored";
    auto s = session(*t, 7);
    std::vector<zt::test::SessionStep> steps = dealUntilTrump();
    steps.push_back(send("distributeTrunfo", {"EAST", "p03a04"}));
    for (auto step :
         {wait(1500),
          check("the user's hand points show while it is dealt",
                [&] {
                    return shown("hand_points") && !shown("hand_points_msg") &&
                           text("hand_points") == GameScreen::getString("pointsInHand", {"28"});
                }),
          wait(4000), check("and go after four seconds", [&] { return !shown("hand_points"); }), wait(2200),
          check("the reveal runs over the table while the chart already shows the trump",
                [&] {
                    auto chart = t->getObjAs<pf::MovieClip>("tabela");
                    return shown("trunfo_anim") && chart->visible() && chart->currentLabel() == "p" &&
                           !shown("trunfo_back");
                }),
          expectNo("onSortBySuit"), wait(1500)})
        steps.push_back(step);
    for (auto step : sortedAndReady()) steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
    EXPECT_FALSE(shown("trunfo_anim"));
    EXPECT_TRUE(shown("tabela"));
    EXPECT_FALSE(shown("trunfo_moving"));
    EXPECT_EQ(t->getObjAs<pf::MovieClip>("trunfo_anim")->currentFrame(), 1);
    ASSERT_TRUE(s.run(diamondsLedToSouth()));
    // Diamonds are led and the user holds some: only they are playable.
    EXPECT_EQ(badge(southCard("o07a12")), "10");
    EXPECT_EQ(badge(southCard("o12a09")), "2");
    EXPECT_EQ(badge(southCard("e07a12")), "none");
    EXPECT_EQ(badge(southCard("c11a10")), "none");
    // The ace on the table is the best card there, with its points.
    EXPECT_EQ(badge(t->getCardOnDiscard("WEST")), "11 crown");
    EXPECT_EQ(badge(t->getCardOnDiscard("NORTH")), "0");
    ASSERT_TRUE(host.tapObject(*southCard("o07a12")));
    advance(400);
    EXPECT_TRUE(shown("blue_card_frame")) << "a chosen playable card";
    ASSERT_TRUE(host.tapObject(*southCard("e07a12")));
    advance(400);
    EXPECT_FALSE(shown("blue_card_frame")) << "a chosen card that may not be played";
    ASSERT_TRUE(host.tapObject(*southCard("o07a12")));
    ASSERT_TRUE(host.tapObject(*t->getObj("clickArea")));
    ASSERT_TRUE(s.run({expect("onPlay", {"o07a12"}).thenSend("playPiece", {"SOUTH", "o07a12"}), wait(800)}));
    EXPECT_FALSE(shown("blue_card_frame"));
    EXPECT_EQ(badge(southCard("o12a09")), "none") << "the user's other cards lose their badges";
}

class SuecaBadgesInSightTest : public SuecaHintsTest, public ::testing::WithParamInterface<bool> {
  protected:
    ~SuecaBadgesInSightTest() override { ResourceBundle::portraitGames.clear(); }
};

TEST_P(SuecaBadgesInSightTest, ThePointsOfTheHandsPlayableCardsShowBesideTheCardsLaidOverThem) {
    orientTables(GetParam(), "sueca");
    connect();
    auto t = open("GALERA");
    ASSERT_EQ(Screen::isLandscape(), GetParam());
    auto s = session(*t, 7);
    std::vector<zt::test::SessionStep> steps = dealUntilTrump();
    steps.push_back(send("distributeTrunfo", {"EAST", "p03a04"}));
    steps.push_back(wait(9000));
    for (auto step : sortedAndReady()) steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
    ASSERT_TRUE(s.run(diamondsLedToSouth()));
    int badges = 0;
    for (const auto& card : t->southHandList) {
        if (badge(card) == "none") continue;
        ++badges;
        const pf::Rectangle mark = card->belotePts()->getBounds(&host.stage());
        auto* parent = card->parent();
        ASSERT_TRUE(parent);
        for (const auto& other : t->southHandList) {
            if (other == card || other->parent() != parent ||
                parent->getChildIndex(other.get()) < parent->getChildIndex(card.get()))
                continue;
            const auto over = mark.intersection(other->getBounds(&host.stage()));
            EXPECT_TRUE(over.isEmpty() || over.width < 2 || over.height < 2)
                << card->value() << "'s points lie under " << other->value();
        }
    }
    EXPECT_GE(badges, 2);
}

INSTANTIATE_TEST_SUITE_P(Orientations, SuecaBadgesInSightTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "landscape" : "portrait"); });

TEST_F(SuecaHintsTest, WithHintsTurnedOffInTheMenuTheIconStandsOnItsPlateAndNoBadgeShows) {
    Register::getInstance().setValue("sueca_hintsOn", false);
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    auto icon = t->getObjAs<pf::MovieClip>("trunfo_moving");
    auto place = t->getObj("trunfo_match");
    EXPECT_TRUE(icon->visible());
    EXPECT_EQ(icon->currentLabel(), "p");
    EXPECT_EQ(icon->x(), place->x());
    EXPECT_EQ(icon->y(), place->y());
    EXPECT_TRUE(shown("trunfo_back"));
    EXPECT_FALSE(shown("tabela"));
    EXPECT_FALSE(shown("trunfo_anim"));
    ASSERT_TRUE(s.run(diamondsLedToSouth()));
    for (const auto& c : t->southHandList) EXPECT_EQ(badge(c), "none") << c->value();
    EXPECT_EQ(badge(t->getCardOnDiscard("WEST")), "none");
    ASSERT_TRUE(host.tapObject(*southCard("o07a12")));
    advance(400);
    EXPECT_TRUE(shown("blue_card_frame")) << "the frame shows whatever the switch";
    // The switch back on, from the in-game menu: the chart comes back and the table wears its badges.
    t->showMenu();
    advance(600);
    auto item = t->menuModern->itemClip(GameMenuModern::Item::Hints);
    ASSERT_TRUE(item);
    ASSERT_TRUE(host.tapObject(*item));
    advance(300);
    EXPECT_TRUE(Register::getInstance().getBoolean("sueca_hintsOn"));
    EXPECT_TRUE(shown("tabela"));
    EXPECT_FALSE(shown("trunfo_back"));
    EXPECT_FALSE(icon->visible());
    EXPECT_EQ(badge(t->getCardOnDiscard("WEST")), "11 crown");
}

TEST_F(SuecaHintsTest, ATrickSentAtOnceWearsItsBadgesAsItsCardsLandThoughTheNextTrickHasBegun) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    // The whole trick, its end and the next lead arrive before the first card has moved.
    const std::vector<std::pair<const char*, const char*>> cards = {
        {"WEST", "o01a13"}, {"NORTH", "o03a04"}, {"EAST", "o02a03"}, {"SOUTH", "o07a12"}};
    std::vector<zt::test::SessionStep> burst;
    for (const auto& [seat, code] : cards) {
        burst.push_back(send("updateFirstCardPlayed", {"o"}));
        burst.push_back(send("playPiece", {seat, code}));
    }
    for (auto step :
         {send("endTurn", {"WEST", 0, 23}), send("setCurrentPlayer", {"WEST"}),
          send("updateFirstCardPlayed", {"c"}), send("playPiece", {"WEST", "c01a13"}), wait(1500)})
        burst.push_back(step);
    const CardPtr westAce = t->getCard("o01a13");
    const CardPtr northThree = t->getCard("o03a04");
    ASSERT_TRUE(westAce && northThree);
    ASSERT_TRUE(s.run(burst));
    EXPECT_EQ(badge(westAce), "11 crown") << "landed and the best so far";
    EXPECT_EQ(badge(northThree), "0");
}

TEST_F(SuecaHintsTest, TurningHintsOnAndOffWhileTheIconFliesStillAsksForTheSortedHand) {
    Register::getInstance().setValue("sueca_hintsOn", false);
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    std::vector<zt::test::SessionStep> steps = dealUntilTrump();
    steps.push_back(wait(6000));
    steps.push_back(act("the menu opens", [&] { t->showMenu(); }));
    steps.push_back(send("distributeTrunfo", {"EAST", "p03a04"}));
    // The trump lies face up for 1.5 s; then the icon sets off on its 1.5 s flight.
    steps.push_back(wait(2000));
    steps.push_back(act("hints on and off again in the menu", [&] {
        auto item = t->menuModern->itemClip(GameMenuModern::Item::Hints);
        ASSERT_TRUE(item);
        ASSERT_TRUE(host.tapObject(*item));
        advance(100);
        ASSERT_TRUE(host.tapObject(*item));
        advance(100);
    }));
    steps.push_back(check("the icon still flies", [&] {
        auto icon = t->getObj("trunfo_moving");
        return icon->visible() && icon->x() != t->getObj("trunfo_match")->x();
    }));
    steps.push_back(wait(1500));
    for (auto step : sortedAndReady()) steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
    EXPECT_FALSE(Register::getInstance().getBoolean("sueca_hintsOn"));
    EXPECT_TRUE(shown("trunfo_back"));
    EXPECT_EQ(t->getObj("trunfo_moving")->x(), t->getObj("trunfo_match")->x());
}

TEST_F(SuecaHintsTest, ARestoreEndingOnTheUsersTurnShowsTheTricksBadgesAtOnce) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    ASSERT_TRUE(s.run(diamondsLedToSouth()));
    // The server rebuilds the table while the user's turn shows; the trick comes back as new cards.
    ASSERT_TRUE(s.run({send("beginRefresh"), send("refreshMeld", {"WEST", "o01a13"}),
                       send("refreshMeld", {"NORTH", "o03a04"}), send("refreshTrunfo", {"p"}),
                       send("endRefresh"), wait(100)}));
    EXPECT_EQ(badge(t->getCardOnDiscard("WEST")), "11 crown");
    EXPECT_EQ(badge(t->getCardOnDiscard("NORTH")), "0");
}

TEST_F(SuecaHintsTest, AWeakHandIsShownFaceUpWithItsPointsNamedAndTakenOffBeforeTheNewDeal) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    // West, who leads here, holds too little: the hand is dealt again before any trump.
    std::vector<zt::test::SessionStep> steps = dealUntilTrump();
    steps.push_back(wait(6000));
    ASSERT_TRUE(s.run(steps));
    const std::vector<CardPtr> west = t->westHandList;
    ASSERT_EQ(west.size(), 10u);
    ASSERT_TRUE(s.run({send("onLessThanTenPoints", {"WEST"}), wait(1500)}));
    EXPECT_EQ(t->toast().text(), GameScreen::getString("lessThan10Points", {"bia"}));
    // West's cards lie face up in a row with their points; none is a trump, none has been shown yet.
    for (const auto& c : west) {
        EXPECT_FALSE(c->fliped()) << c->value();
        EXPECT_EQ(badge(c), std::to_string(SuecaRules::cardPoints(c->value()))) << c->value();
    }
    // A side seat's row runs down the table beside its hand, a card every 30 units.
    EXPECT_EQ(west[1]->x(), west[0]->x());
    EXPECT_EQ(west[1]->y() - west[0]->y(), 30);
    ASSERT_TRUE(s.run({wait(2000)}));
    EXPECT_TRUE(t->westHandList.empty());
    EXPECT_TRUE(t->southHandList.empty());
    EXPECT_TRUE(t->deckList.empty());
    for (const char* name : {"o01a13", "c01a13", "e01a13", "p03a04"}) EXPECT_FALSE(t->getCard(name)) << name;
    ASSERT_TRUE(s.run({send("setMatchPointsValue", {0}), send("createDeck", {40}),
                       send("distributeSueca", {"SOUTH", pf::toValue(hands[0])}), wait(3000)}));
    EXPECT_EQ(t->southHandList.size(), 10u);
}

TEST_F(SuecaHintsTest, TheChartNamesItsCardsAsTheCardsOfTheTableShowThem) {
    struct Restore {
        ~Restore() { ResourceBundle::setUserPreferredLocale("português"); }
    } restore;
    struct Case {
        const char* language;
        const char* faces;
    };
    connect();
    for (const Case& c :
         {Case{"english", "A 7 K J Q"}, Case{"português", "A 7 K J Q"}, Case{"français", "A 7 R V D"}}) {
        SCOPED_TRACE(c.language);
        ResourceBundle::setUserPreferredLocale(c.language);
        auto t = open("GALERA");
        auto s = session(*t, 7);
        std::vector<zt::test::SessionStep> steps = dealUntilTrump();
        steps.push_back(send("distributeTrunfo", {"EAST", "p03a04"}));
        steps.push_back(wait(9000));
        for (auto step : sortedAndReady()) steps.push_back(step);
        ASSERT_TRUE(s.run(steps));
        auto chart = t->getObjAs<pf::MovieClip>("tabela");
        ASSERT_TRUE(chart && chart->visible());
        auto faces = chart->getChild<pf::DisplayObjectContainer>("faces");
        ASSERT_TRUE(faces);
        std::string read;
        for (int i = 1; i <= 5; ++i)
            read += (i > 1 ? " " : "") + faces->getChild<pf::TextField>("face" + std::to_string(i))->text();
        EXPECT_EQ(read, c.faces);
        // The jack in the user's hand shows the letter the chart gives the jack.
        const std::string jack(1, c.faces[6]);
        EXPECT_TRUE(showsText(*southCard("c11a10"), jack)) << jack;
        t->close(false);
        table.reset();
        advance(1000);
    }
}

TEST_F(SuecaHintsTest, TheRevealSpeaksTheUsersLanguageAndSpanishTakesTheBrazilianWord) {
    struct Restore {
        ~Restore() { ResourceBundle::setUserPreferredLocale("português"); }
    } restore;
    auto reveal = [&](const char* language) {
        ResourceBundle::setUserPreferredLocale(language);
        auto t = open("GALERA");
        auto s = session(*t, 7);
        std::vector<zt::test::SessionStep> steps = dealUntilTrump();
        steps.push_back(send("distributeTrunfo", {"EAST", "p03a04"}));
        steps.push_back(wait(8000));
        std::string word;
        steps.push_back(check("the reveal runs", [&] {
            word = t->getObjAs<pf::MovieClip>("trunfo_anim")->getChild<pf::MovieClip>("text")->currentLabel();
            return shown("trunfo_anim");
        }));
        EXPECT_TRUE(s.run(steps)) << language;
        t->close(false);
        table.reset();
        advance(1000);
        return word;
    };
    connect();
    EXPECT_EQ(reveal("english"), "_en_US");
    EXPECT_EQ(reveal("français"), "_fr_FR");
    EXPECT_EQ(reveal("español"), "_pt_BR");
}

}  // namespace
