#include <gtest/gtest.h>

#include "BuracoTableFixture.h"
#include "buraco/bot/BuracoBot.h"
#include "buraco/system/BuracoSystem.h"
#include "buraco/tree/BuracoState.h"
#include "buraco/tree/NodeCount.h"
#include "graphics/shell/Entry.h"
#include "platform/native/Clipboard.h"
#include "system/BuracoLogger.h"
#include "system/BuracoUtils.h"
#include "system/SysContainer2.h"

namespace {

/// Chat lines at a table with the staff check open (a development environment) unless a test closes it.
class BuracoChatTest : public zt::test::BuracoTableTest {
  protected:
    BuracoChatTest() {
        zt::Entry::FORCE_ENV = "dev";
        savedCheats = zt::BuracoGameScreen::cheats;
        zt::BuracoGameScreen::cheats.clear();
    }
    ~BuracoChatTest() override {
        zt::Entry::FORCE_ENV.reset();
        zt::BuracoGameScreen::cheats = savedCheats;
        zt::BuracoState::MULTIPLIER() = 1;
        zt::NodeCount::USE_TIME() = true;
        zt::BuracoLogger::DOLOG = false;
    }
    std::shared_ptr<zt::BuracoGameScreen> training(const std::string& type) {
        zt::test::signIn();
        return openTrainingDealt(type);
    }
    void say(zt::BuracoGameScreen& t, const std::string& line, const std::string& seat = "SOUTH") {
        tell(t, "userMessage", {pf::Value("me"), pf::Value(line), pf::Value(seat)});
    }
    std::vector<std::string> savedCheats;
};

TEST_F(BuracoChatTest, EngineSwitchesFollowTheirWordsFromTheOwnSeatOnly) {
    const struct {
        const char* line;
        bool zt::BuracoSystem::*flag;
    } cases[] = {
        {"fimdamao", &zt::BuracoSystem::setToEndMatchOnEndThisPlay},
        {"oi volmy8", &zt::BuracoSystem::premadeRedThreeDeal},
        {"brisqToldaZupernak", &zt::BuracoSystem::premadeRedThreeFoot},
        {"plunk7RaskiDobinzux!", &zt::BuracoSystem::premadeRedThreeFoot2},
        {"zafrelix", &zt::BuracoSystem::passiveBots},
        {"kil_drume_vak_tu", &zt::BuracoSystem::botPlaysForUserDebug},
    };
    for (const auto& c : cases) {
        auto t = training("TRANCA");
        auto& engine = *t->engine();
        engine.*c.flag = false;
        say(*t, c.line, "NORTH");
        EXPECT_FALSE(engine.*c.flag) << c.line << " from another seat";
        say(*t, c.line);
        EXPECT_TRUE(engine.*c.flag) << c.line;
        t->close(false);
    }
    // Whole-line words do not fire inside a longer line.
    auto t = training("BURACO");
    say(*t, "fimdamao agora");
    EXPECT_FALSE(t->engine()->setToEndMatchOnEndThisPlay);
}

TEST_F(BuracoChatTest, NothingFiresWhereTheStaffCheckIsClosed) {
    auto t = training("TRANCA");
    zt::Entry::FORCE_ENV = "prod";
    ASSERT_FALSE(zt::Entry::isCheatAllowed());
    say(*t, "zafrelix");
    say(*t, "wemb47");
    say(*t, "semente99");
    EXPECT_FALSE(t->engine()->passiveBots);
    EXPECT_TRUE(zt::BuracoGameScreen::cheats.empty());
    EXPECT_NE(zt::SysContainer2::rd().getSeed(), 99u);
}

TEST_F(BuracoChatTest, ARedThreeSetAsideGoesIntoTheFootTakenNext) {
    zt::SysContainer2::rd() = zt::Random(7);
    auto t = training("TRANCA");
    auto& engine = *t->engine();
    ASSERT_EQ(engine.mortoCounter, 2);
    ASSERT_EQ(engine.morto.size(), 2u);
    const int first = engine.morto[0]->getLenght(), next = engine.morto[1]->getLenght();
    say(*t, "5klintaborxudefig");  // nothing set aside yet: nothing
    EXPECT_EQ(engine.morto[1]->getLenght(), next);
    say(*t, "7quadrilobzet");
    ASSERT_TRUE(engine.redThree);
    const auto three = engine.redThree;
    say(*t, "5klintaborxudefig");
    EXPECT_FALSE(engine.redThree);
    EXPECT_EQ(engine.morto[1]->getLenght(), next + 1);
    EXPECT_EQ(engine.morto[0]->getLenght(), first);
    const auto cards = engine.morto[1]->getCards();
    EXPECT_NE(std::find(cards->begin(), cards->end(), three), cards->end());
}

TEST_F(BuracoChatTest, TheSeedWordSeedsTheNextDealAndCombinesWithOtherWords) {
    auto t = training("BURACO");
    say(*t, "semente12345");
    EXPECT_EQ(zt::SysContainer2::rd().getSeed(), 12345u);
    say(*t, "botsdificeis semente");
    EXPECT_EQ(zt::SysContainer2::rd().getSeed(), 0u);
    // The search settings are the run's, not this table's: a table opened afterwards searches
    // with the node factor raised and no time limit too.
    EXPECT_EQ(zt::BuracoState::MULTIPLIER(), 10000000);
    EXPECT_FALSE(zt::NodeCount::USE_TIME());
    for (const auto& p : t->engine()->players) {
        if (p->isIA) {
            EXPECT_EQ(p->botLevel, zt::BuracoSystem::BOT_HARD) << p->position;
        }
    }
    // The caps keep the value they took at start.
    EXPECT_EQ(zt::BuracoState::MAX_NODE_GEN_OTHER(), 10000);
    EXPECT_EQ(zt::BuracoState::MAX_TOTAL_NODE_GEN(), 1000);
    t->close(false);
    t = training("TRANCA");
    EXPECT_EQ(zt::BuracoState::MULTIPLIER(), 10000000);
    EXPECT_FALSE(zt::NodeCount::USE_TIME());
    say(*t, "wubix");
    EXPECT_TRUE(zt::BuracoLogger::DOLOG);
}

TEST_F(BuracoChatTest, DealWordsLeaveTheirMarkersForTheNextDeal) {
    auto t = training("BURACO");
    say(*t, "plimbRost");
    EXPECT_EQ(zt::BuracoGameScreen::cheats,
              (std::vector<std::string>{"plovoRunes", "frilpSadex", "worbyK6"}));
    say(*t, "7-53");
    say(*t, "7-53");
    EXPECT_EQ(std::count(zt::BuracoGameScreen::cheats.begin(), zt::BuracoGameScreen::cheats.end(), "7-53"),
              1);
    t->close(false);
    // The next training table deals the local seat twenty extra cards and lets seat 1 begin.
    auto next = training("BURACO");
    EXPECT_EQ(next->engine()->getHand("SOUTH")->getLenght(), 31);
    EXPECT_EQ(next->engine()->getHand("NORTH")->getLenght(), 11);
    EXPECT_EQ(next->engine()->currentPosition, 1);
}

TEST_F(BuracoChatTest, EveryoneGetsExtraCardsAndRedThreesGoWhereAsked) {
    zt::BuracoGameScreen::cheats = {"wemb47"};
    auto t = training("TRANCAMANO");
    auto& engine = *t->engine();
    for (const auto& seat : engine.positions()) EXPECT_EQ(engine.getHand(seat)->getLenght(), 31) << seat;
    zt::BuracoGameScreen::cheats.clear();
    say(*t, "volmy8 brisqToldaZupernak");
    // A shuffle that leaves red threes in the stock once the hands and the feet are dealt: about one
    // deal in thirty deals all four of them, and then there is none to hand out.
    zt::SysContainer2::rd() = zt::Random(11);
    engine.startMatch();
    auto threes = [](const zt::SysContainerPtr& c) {
        int n = 0;
        const auto cards = c->getCards();
        for (const auto& card : *cards) n += zt::BuracoUtils::is3Red(card) ? 1 : 0;
        return n;
    };
    // A red three to the user, those left in the pack into the first foot, which keeps its eleven cards.
    EXPECT_EQ(engine.getHand("SOUTH")->getLenght(), 12);
    EXPECT_GE(threes(engine.getHand("SOUTH")), 1);
    EXPECT_EQ(engine.morto[0]->getLenght(), 11);
    EXPECT_EQ(threes(engine.deck), 0);
    EXPECT_EQ(threes(engine.getHand("SOUTH")) + threes(engine.getHand("NORTH")) + threes(engine.morto[0]) +
                  threes(engine.morto[1]),
              4);
}

TEST_F(BuracoChatTest, TheFaceUpWordsAndTheLabelWordsChangeTheTable) {
    zt::ResourceBundle::getConfig()->mergeOverrides(pf::Map({{"staff_cheat_words", "olhar,espiar"}}));
    auto t = training("BURACO");
    say(*t, "olhar", "EAST");
    EXPECT_FALSE(t->handView().isFaceUp());
    say(*t, "olhar");
    EXPECT_TRUE(t->handView().isFaceUp());
    say(*t, "compactar");
    EXPECT_TRUE(t->melds().isForceCompactMode());
    say(*t, "compactar");
    EXPECT_FALSE(t->melds().isForceCompactMode());
}

// The label words act on the meld labels of both teams, not on the bars under them, and the label
// lists keep their labels.
TEST_F(BuracoChatTest, TheLabelWordsActOnTheMeldLabelsOfBothTeamsAlone) {
    auto t = openBuraco("BURACO", "GALERA");
    deal(*t, {{"SOUTH", {"c04a03", "c05a04", "c06a05", "e09b08"}}, {"NORTH", {"o01b00"}}});
    tell(*t, "meldPlayed",
         {pf::Value("SOUTH"), pf::Value(0), ids({"c04a03", "c05a04", "c06a05"}), ids({"e09b08"})});
    tell(*t, "meldPlayed",
         {pf::Value("EAST"), pf::Value(0), ids({"o07b06", "o08b07", "o09b08"}), pf::Value::null()});
    advance(3000);
    auto& melds = t->melds();
    const auto labels = melds.meldLabels();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0], melds.meldSide("SOUTH").labels.at(0));
    EXPECT_EQ(labels[1], melds.meldSide("EAST").labels.at(0));
    std::vector<pf::MovieClipPtr> bars;
    for (const char* seat : {"SOUTH", "EAST"})
        for (const auto& bar : melds.meldSide(seat).labelExtensions)
            if (bar && bar->parent()) bars.push_back(bar);
    ASSERT_FALSE(bars.empty());
    const auto barsAsTheyWere = [&] {
        for (const auto& bar : bars) {
            EXPECT_TRUE(bar->parent());
            EXPECT_NE(bar->alpha(), 0);
        }
    };
    say(*t, "rostiquex");
    for (const auto& l : labels) EXPECT_EQ(l->alpha(), 0);
    barsAsTheyWere();
    say(*t, "parwisk");
    for (const auto& l : labels) EXPECT_FALSE(l->visible());
    barsAsTheyWere();
    say(*t, "fugtosk");
    for (const auto& l : labels) EXPECT_FALSE(l->parent());
    barsAsTheyWere();
    EXPECT_EQ(melds.meldLabels(), labels) << "the lists keep their labels";
}

// The staff show-hands word lays every other hand face up with its points badge, as at the hand's
// end, without turning the table's hands face up for the rest of its life.
TEST_F(BuracoChatTest, TheShowHandsWordRevealsTheHandsWithTheirBadges) {
    auto t = training("BURACO");
    ASSERT_FALSE(t->handView().handOf("NORTH").empty());
    say(*t, "vermaos");
    advance(100);
    auto badge = t->getObjAs<pf::MovieClip>("pontuacao_final_north");
    ASSERT_TRUE(badge);
    EXPECT_TRUE(badge->visible());
    EXPECT_FALSE(t->handView().isFaceUp());
    const auto& north = t->handView().handOf("NORTH");
    ASSERT_TRUE(north.front());
    EXPECT_FALSE(north.front()->fliped()) << "shown face up";
}

TEST_F(BuracoChatTest, TheReplayIsCopiedAndABadOneIsRefusedInTheChat) {
    auto t = training("BURACO");
    say(*t, "quintobrad");
    const std::string copied = pf::Clipboard::text();
    EXPECT_EQ(copied.rfind("BEGIN_BURACOREPLAY\n", 0), 0u);
    EXPECT_NE(copied.find("END_BURACOREPLAY"), std::string::npos);
    // The copied text loads again; nonsense is refused and changes nothing.
    say(*t, "carregarlog");
    pf::Clipboard::setText("nonsense");
    EXPECT_NO_THROW(say(*t, "carregarlog"));
    pf::Clipboard::clear();
    EXPECT_NO_THROW(say(*t, "carregarlog"));
    EXPECT_NO_THROW(say(*t, "comandos"));
}

}  // namespace
