#include <gtest/gtest.h>

#include "BuracoTableFixture.h"
#include "buraco/system/BuracoSystem.h"
#include "graphics/screen/DialogKit.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/GameMenuModern.h"
#include "platform/display/InputManager.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/host/HeadlessHost.h"
#include "platform/loop/Trace.h"
#include "platform/value/Convert.h"
#include "savegame/SaveGame.h"
#include "support/ScrollIntoView.h"
#include "support/TapWhereHit.h"

namespace {

using BuracoSetUpTest = zt::test::BuracoTableTest;

std::string panelText(zt::BuracoGameScreen& t, const std::string& name) {
    auto placar = t.getObjAs<pf::MovieClip>("placar");
    auto text = placar ? placar->getChild<pf::TextField>(name) : nullptr;
    return text ? text->text() : "<none>";
}

TEST_F(BuracoSetUpTest, EveryBuracoGameTypeIsOneTableUnderOneName) {
    const struct {
        const char* type;
        bool two, tranca;
    } cases[] = {{"BURACO", false, false},
                 {"BURACOMANO", true, false},
                 {"BURACOJUSTIFICADOMANO", true, false},
                 {"BURACOFECHADOSEMTRINCA", false, false},
                 {"BURACOFECHADOSEMTRINCAMANO", true, false},
                 {"BURACOFECHADO", false, false},
                 {"BURACOFECHADOSUJO", false, false},
                 {"VEXABURACO", false, false},
                 {"VEXABURACOMANO", true, false},
                 {"TRANCA", false, true},
                 {"TRANCAMANO", true, true}};
    // No frame the table asks for is missing from its art (each miss is a console line).
    std::vector<std::string> traces;
    auto previous = pf::setTraceSink([&](const std::string& line) { traces.push_back(line); });
    for (const auto& c : cases) {
        auto t = openBuraco(c.type, "GALERA", false, false);
        EXPECT_EQ(t->getGameName(), "Buraco") << c.type;
        EXPECT_EQ(t->getRemoteClassName(), "BurracoController2") << c.type;
        EXPECT_TRUE(t->hasClassAvailableForInvocation("BuracoScreenUserInterface")) << c.type;
        EXPECT_EQ(t->isTwoPlayers(), c.two) << c.type;
        EXPECT_EQ(t->isTranca(), c.tranca) << c.type;
        EXPECT_EQ(t->getDirections().size(), c.two ? 2u : 4u) << c.type;
        EXPECT_TRUE(t->hasEndpoint()) << c.type;
        EXPECT_FALSE(t->engine()) << c.type;
        EXPECT_EQ(panelText(*t, "eles_txt"), zt::ResourceBundle::get(c.two ? "him" : "they")) << c.type;
        EXPECT_EQ(panelText(*t, "nos_txt"), zt::ResourceBundle::get(c.two ? "me" : "we")) << c.type;
        auto west = t->guiLayer->getChildByName("hand_west_event");
        ASSERT_TRUE(west) << c.type;
        EXPECT_EQ(west->visible(), !c.two) << c.type;
    }
    pf::setTraceSink(previous);
    for (const auto& line : traces) EXPECT_EQ(line.find("no frame labelled"), std::string::npos) << line;
}

TEST_F(BuracoSetUpTest, TheScorePanelStartsHiddenAtNoughtAndShowsTheTotals) {
    auto t = openBuraco("BURACO", "GALERA");
    auto placar = t->getObjAs<pf::MovieClip>("placar");
    ASSERT_TRUE(placar);
    for (const char* name : {"eles_txt", "nos_txt", "eles_pts", "nos_pts"})
        EXPECT_FALSE(placar->getChildByName(name)->visible()) << name;
    EXPECT_EQ(panelText(*t, "nos_pts"), "0");
    tell(*t, "setScores", {pf::Value(1250), pf::Value(-100)});
    tell(*t, "showPoints", {pf::Value(true)});
    EXPECT_EQ(panelText(*t, "nos_pts"), "1250");
    EXPECT_EQ(panelText(*t, "eles_pts"), "-100");
    EXPECT_TRUE(placar->getChildByName("nos_pts")->visible());
    // The Tranca lock lives above the table with the scoreboard's layer, under the message strip,
    // which lies under the scoreboard's holder.
    const auto& layer = *t->getScoreboardLayer();
    auto lock = layer.getChildByName("tranca_lock");
    ASSERT_TRUE(lock && t->errorMsg && t->scoreboard);
    ASSERT_EQ(t->errorMsg->parent(), &layer);
    auto* holder = t->scoreboard->parent();
    ASSERT_TRUE(holder && holder->parent() == &layer);
    EXPECT_LT(layer.getChildIndex(lock), layer.getChildIndex(t->errorMsg));
    EXPECT_LT(layer.getChildIndex(t->errorMsg), layer.getChildIndex(holder));
}

TEST_F(BuracoSetUpTest, TheVexaBuracoBoardStandsEightHigherThanEveryOtherType) {
    const auto holderY = [&](const char* type) {
        auto t = openBuraco(type, "GALERA");
        auto* holder = t->scoreboard ? t->scoreboard->parent() : nullptr;
        return holder ? holder->y() : 1e9;
    };
    const double others = holderY("BURACO");
    EXPECT_EQ(holderY("VEXABURACO"), others - 8);
    EXPECT_EQ(holderY("VEXABURACOMANO"), others);
    EXPECT_EQ(holderY("TRANCA"), others);
}

TEST_F(BuracoSetUpTest, TheHandOrderFollowsTheSortSwitch) {
    const struct {
        bool bySuit;
        const char* a;
        const char* b;
        int order;
    } cases[] = {
        {true, "c01a13", "c13a12", 1},    // by suit the ace ends its suit
        {false, "c01a13", "c02a01", -1},  // by number the ace comes before the two
        {false, "x00a00", "c01a13", -1},  // by number jokers come first
        {true, "x00a00", "p01a13", 1},    // by suit jokers follow the last suit
        {true, "c05a04", "c05b04", -1},   // the two decks' copies differ only by deck letter
        {false, "o07a06", "o07a06", 0},
    };
    const bool before = zt::BuracoHandView::sortBySuit;
    for (const auto& c : cases) {
        zt::BuracoHandView::sortBySuit = c.bySuit;
        EXPECT_EQ(zt::BuracoHandView::orderCard(c.a, c.b), c.order) << c.a << " " << c.b;
    }
    // A short id from bad input compares as it is and never throws.
    EXPECT_NO_THROW(zt::BuracoHandView::orderCard("c0", "c01a13"));
    EXPECT_EQ(zt::BuracoHandView::orderCard("", ""), 0);
    zt::BuracoHandView::sortBySuit = before;
}

TEST_F(BuracoSetUpTest, EveryConstructionSortsByNumber) {
    zt::BuracoHandView::sortBySuit = true;
    openBuraco("BURACO", "GALERA", false, false);
    EXPECT_FALSE(zt::BuracoHandView::sortBySuit);
}

TEST_F(BuracoSetUpTest, ATrainingTableMakesItsEngineAndNeverAnEndpoint) {
    zt::test::signIn();
    for (const char* type : {"BURACO", "TRANCA"}) {
        auto t = openBuraco(type, "TREINO");
        ASSERT_TRUE(t->engine()) << type;
        EXPECT_EQ(t->localSystem.get(), static_cast<pf::Invocable*>(t->engine().get())) << type;
        EXPECT_FALSE(t->hasEndpoint()) << type;
        t->close(false);
    }
    // A game type without offline play still gets no endpoint at a training table.
    zt::ResourceBundle::offlineGames = "truco";
    auto t = openBuraco("BURACOMANO", "TREINO");
    EXPECT_FALSE(t->hasEndpoint());
    EXPECT_TRUE(t->engine());
}

TEST_F(BuracoSetUpTest, ATableOpenedToContinueWithoutAPlayableSaveStaysEmptyAndIsLeftByTaps) {
    zt::test::signIn();
    std::vector<std::string> console;
    auto previous = pf::setTraceSink([&](const std::string& line) { console.push_back(line); });
    // A save whose seats are gone cannot be played on.
    auto played = openTrainingDealt("BURACO");
    ASSERT_TRUE(played->engine());
    played->engine()->players.clear();
    zt::SaveGame::saveSystem(played->savableSystem(), "BURACO");
    played->close(false);
    const struct {
        const char* what;
        bool damaged;
    } cases[] = {{"a save that cannot be played on", true}, {"no save at all", false}};
    for (const auto& c : cases) {
        auto t = openBuraco("BURACO", "TREINO", true);
        // From here on the empty table logs no error (beyond the calls an offline app skips).
        console.clear();
        advance(3000);
        // Neither engine nor endpoint, no level dialog, nothing dealt.
        EXPECT_FALSE(t->engine()) << c.what;
        EXPECT_FALSE(t->localSystem) << c.what;
        EXPECT_FALSE(t->hasEndpoint()) << c.what;
        EXPECT_FALSE(t->guiLayer->getChildByName("BotDificultyDialog")) << c.what;
        for (const char* seat : {"SOUTH", "WEST", "NORTH", "EAST"})
            EXPECT_EQ(t->handView().handCount(seat), 0) << c.what << " " << seat;
        EXPECT_FALSE(zt::SaveGame::hasGameSaved("BURACO")) << c.what;
        if (c.damaged) {
            // The damaged save is kept aside and the user told; the notice is closed by a tap.
            ASSERT_TRUE(zt::DialogKit::msgOverlay && zt::DialogKit::msgOverlay->stage()) << c.what;
            ASSERT_TRUE(zt::test::tapWhereHit(host, zt::DialogKit::msgOverlay->element("ok"))) << c.what;
            advance(500);
        }
        // The menu's close entry, then the question's exit, leave the table.
        ASSERT_TRUE(zt::test::tapWhereHit(host, t->menuIcon)) << c.what;
        advance(900);
        ASSERT_TRUE(t->menuModern);
        // The close entry is the list's last: the list is dragged up to it.
        auto close = t->menuModern->itemClip(zt::GameMenuModern::Item::CloseGame);
        ASSERT_TRUE(close) << c.what;
        const auto wait = [this](int64_t ms) { advance(ms); };
        zt::test::scrollIntoView(host.stage(), *close, wait, wait);
        ASSERT_TRUE(zt::test::tapWhereHit(host, close)) << c.what;
        advance(100);
        ASSERT_TRUE(zt::Screen::co) << c.what;
        ASSERT_TRUE(zt::test::tapWhereHit(host, zt::Screen::co->element("confirm"))) << c.what;
        advance(100);
        EXPECT_TRUE(t->isClosed()) << c.what;
        EXPECT_FALSE(t->parentScreen()) << c.what;
        for (const auto& line : console) {
            if (line.find(">> not connected! Skip send ") != std::string::npos) continue;
            EXPECT_EQ(line.find("[ERROR]"), std::string::npos) << c.what << ": " << line;
        }
    }
    pf::setTraceSink(previous);
}

TEST_F(BuracoSetUpTest, AResumedGameRunsItsMatchClockOnFromTheSavedTime) {
    zt::test::signIn();
    auto played = openTrainingDealt("BURACO");
    advance(5000);
    ASSERT_TRUE(played->engine());
    // Leaving saves the game with the match time of the last call the table sent the engine; a longer
    // time is then written into that save.
    played->close(false);
    const pf::Value saved = zt::SaveGame::getSaveSystem("BURACO");
    auto engine = std::dynamic_pointer_cast<zt::BuracoSystem>(saved.record());
    ASSERT_TRUE(engine);
    EXPECT_GT(engine->elapsedTime, 0);
    EXPECT_LE(engine->elapsedTime, 5000);
    engine->elapsedTime = 125000;
    zt::SaveGame::saveSystem(saved, "BURACO");
    auto resumed = openBuraco("BURACO", "TREINO", true);
    ASSERT_TRUE(resumed->scoreboard);
    EXPECT_NEAR(resumed->scoreboard->getCurrentMatchTime(), 125000, 1000);
    advance(3000);
    EXPECT_NEAR(resumed->scoreboard->getCurrentMatchTime(), 128000, 1000);
}

TEST_F(BuracoSetUpTest, TheDealFillsTheHandsAndTheStockCounter) {
    auto t = openBuraco("BURACO", "GALERA");
    tell(*t, "createDeck", {pf::Value(108)});
    EXPECT_EQ(t->pileView().getDeckSize(), 108);
    tell(*t, "beginDistribution2", {});
    const char* seats[] = {"SOUTH", "WEST", "NORTH", "EAST"};
    int left = 108;
    std::map<std::string, std::vector<std::string>> dealt;
    for (int i = 0; i < 8; ++i) {
        const std::string seat = seats[i % 4];
        // The hidden hands come as placeholders, all alike; each still gets a view of its own.
        dealt[seat].push_back(i % 4 == 0 ? "c0" + std::to_string(i / 4 + 1) + "a00" : "o01a");
        tell(*t, "distributeBuraco",
             {pf::Value(seat), pf::Value(dealt[seat].back()), pf::Value(--left),
              pf::ValueTraits<std::vector<std::string>>::toValue(dealt[seat]), pf::Value("a")});
    }
    EXPECT_EQ(t->handView().getSouthHand(), (std::vector<std::string>{"c01a00", "c02a00"}));
    EXPECT_NE(t->handView().handOf("EAST").at(0), t->handView().handOf("EAST").at(1));
    // The stock counter follows the flights, the last one leaving after 1.1 s.
    advance(1700);
    EXPECT_EQ(t->handView().handCount("EAST"), 2);
    EXPECT_EQ(t->pileView().getDeckSize(), 100);
    auto counter = t->getObjAs<pf::MovieClip>("count_back");
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->getChild<pf::TextField>("size")->text(), "100");
    // A card for a seat that does not exist is dropped with a log line.
    tell(*t, "distributeBuraco",
         {pf::Value("UP"), pf::Value("c03a02"), pf::Value(99), pf::Value::null(), pf::Value("a")});
    advance(1700);
    EXPECT_EQ(t->pileView().getDeckSize(), 100);
}

// Leaving mid-deal ends the table's own animations and its felt taps.
TEST_F(BuracoSetUpTest, LeavingTheTableEndsItsAnimationsAndFeltTaps) {
    auto t = openBuraco("BURACO", "GALERA");
    tell(*t, "createDeck", {pf::Value(108)});
    tell(*t, "beginDistribution2", {});
    tell(*t, "distributeBuraco",
         {pf::Value("SOUTH"), pf::Value("c01a00"), pf::Value(107), ids({"c01a00"}), pf::Value("a")});
    auto felt = t->getObj("table");
    ASSERT_TRUE(felt);
    ASSERT_TRUE(felt->hasEventListener(pf::MouseEvent::CLICK));
    auto timeline = t->getAnimTimeline();
    ASSERT_FALSE(timeline->empty());
    t->close(false);
    advance(100);
    EXPECT_FALSE(felt->hasEventListener(pf::MouseEvent::CLICK));
    EXPECT_TRUE(timeline->empty());
    EXPECT_TRUE(timeline->killed());
    EXPECT_TRUE(timeline->paused());
}

}  // namespace

namespace {

/// Whether the stage's hit test finds the object (or a part of it) at every inner point of its
/// bounds: nothing laid over it takes its taps.
bool takesItsTaps(pf::HeadlessHost& host, const pf::DisplayObjectPtr& o) {
    if (!o || !o->stage()) return false;
    const pf::Rectangle b = o->getBounds(o->root());
    for (int row = 1; row < 5; ++row)
        for (int col = 1; col < 5; ++col) {
            bool found = false;
            for (auto* hit =
                     host.stage().input().hitTarget(b.x + b.width * col / 5, b.y + b.height * row / 5);
                 hit && !found; hit = hit->parent())
                found = hit == o.get();
            if (!found) return false;
        }
    return true;
}

// The table as built: the game's logo on the scoreboard, 5 below its place in the art; every
// empty seat's avatar on its place-holder frame; the touch strips over the other hands as wide
// (north) or as high (west, east) as the orientation gives, clear of the score panel and its button.
TEST_F(BuracoSetUpTest, TheBuiltTableHasItsLogoSeatsAndHandStripsInPlace) {
    for (const char* type : {"BURACO", "TRANCAMANO"})
        for (const bool landscape : {true, false}) {
            SCOPED_TRACE(std::string(type) + (landscape ? " landscape" : " portrait"));
            orientation(landscape);
            auto t = openBuraco(type, "GALERA");
            const bool two = t->isTwoPlayers();
            ASSERT_TRUE(t->scoreboard);
            ASSERT_TRUE(t->scoreboard->gameLogo());
            EXPECT_EQ(t->scoreboard->gameLogo()->parent(), t->scoreboard.get());
            const auto art = zt::BuracoClips::buracoScreen(landscape)->getChildByName("scoreboard");
            ASSERT_TRUE(art);
            EXPECT_DOUBLE_EQ(t->scoreboard->y(), art->y() + 5);
            for (const char* s : {"south", "north", "east", "west"}) {
                auto avatar = t->getObjAs<pf::MovieClip>(std::string("avatar_hide_") + s);
                ASSERT_TRUE(avatar) << s;
                EXPECT_EQ(avatar->currentFrameLabel(), "placeHolder") << s;
                const bool side = std::string(s) == "east" || std::string(s) == "west";
                if (two && side) {
                    EXPECT_FALSE(avatar->visible()) << s;
                }
                for (const std::string& form :
                     {std::string("avatar_show_") + s, std::string("avatar_hide_") + s + "2"})
                    if (auto o = t->getObj(form)) {
                        EXPECT_FALSE(o->visible()) << form;
                    }
            }
            const double reach = landscape ? 180 : 230;
            auto north = t->guiLayer->getChildByName("hand_north_event");
            ASSERT_TRUE(north);
            EXPECT_NEAR(north->width(), reach, 1e-6);
            for (const char* s : {"hand_west_event", "hand_east_event"}) {
                auto strip = t->guiLayer->getChildByName(s);
                ASSERT_TRUE(strip) << s;
                EXPECT_EQ(strip->visible(), !two) << s;
                if (!two) {
                    EXPECT_NEAR(strip->height(), reach, 1e-6) << s;
                }
            }
            // In play (the scoreboard closed aside), the panel, its button and the strip take their taps.
            tell(*t, "beginDistribution");
            deal(*t, {{"SOUTH", {"c05a04", "c06a05", "e09a08"}}});
            EXPECT_TRUE(takesItsTaps(host, t->getObj("placar")));
            EXPECT_TRUE(takesItsTaps(host, t->getObj("showPointsBtn")));
            EXPECT_TRUE(takesItsTaps(host, north));
            t->close(false);
        }
}

}  // namespace
