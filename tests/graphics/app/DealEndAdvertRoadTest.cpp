// The end of a training deal in the app, offline, where the advert stand-in draws its adverts on the
// stage: the advert is asked a second after the deal's end, the hands already shown; offline it shows
// also when the advert rules refuse it, and the table then goes on beneath it. At the end of the
// whole match, the first tap on the end screen's button is taken and the advert's close leads back to
// the table.
#include <gtest/gtest.h>

#include "../../scala40/table/Scala40TapPlayer.h"
#include "AppServicesFixture.h"
#include "graphics/lobby/GameChoiceScreen.h"
#include "graphics/lobby/PlayNowOverlay.h"
#include "graphics/matchend/GameFinalScreen.h"
#include "platform/loop/EventLoop.h"
#include "platform/native/StageAdPresenter.h"
#include "scala40/Scala40GameScreen.h"
#include "scala40/system/Scala40System.h"
#include "support/NamedInside.h"
#include "support/TrainingSetup.h"
#include "system/SysContainer2.h"
#include "utils/Random.h"
#include "utils/ResourceBundle.h"

namespace {

using pf::StageAdPresenter;

/// Deals after which the user, playing by taps, is still in the match.
constexpr uint32_t DEALS_SEED = 1;

/// A seed whose first draws all let an advert show at a deal's end (7 chances in 11 each).
uint32_t advertSeed() {
    for (uint32_t seed = 1;; ++seed) {
        zt::Random r(seed);
        bool all = true;
        for (int i = 0; i < 4 && all; ++i) all = r.getNext() * 11 <= 7;
        if (all) return seed;
    }
}

class DealEndAdvertRoadTest : public zt::test::AppServicesTest {
  protected:
    DealEndAdvertRoadTest() {
        pf::AdsKit::instance().setPresenter(std::make_shared<StageAdPresenter>(host.stagePtr()));
    }
    pf::DisplayObjectPtr shownAdvert() const {
        for (const auto& c : const_cast<pf::HeadlessHost&>(host).stage().children())
            if (c->name() == StageAdPresenter::FULL_SCREEN) return c;
        return nullptr;
    }
    static pf::DisplayObjectPtr find(const pf::DisplayObjectPtr& in, const std::string& name) {
        auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(in);
        return c ? zt::test::namedInside(*c, name) : nullptr;
    }
    /// Offline, from the game choice by taps: the game's tile, play with bots, an advert on the way
    /// closed, the bots' level.
    zt::Scala40GameScreen* tapIntoOfflineTraining() {
        auto* lobby = dynamic_cast<zt::GameChoiceScreen*>(active());
        EXPECT_TRUE(lobby && lobby->panelContent());
        if (!lobby || !lobby->panelContent()) return nullptr;
        auto tile = lobby->panelContent()->getChildByName("scala40");
        EXPECT_TRUE(tile);
        if (!tile) return nullptr;
        scrollIntoView(*tile);
        EXPECT_TRUE(host.tapObject(*tile));
        auto playNow = [&] { return dynamic_cast<zt::PlayNowOverlay*>(active()); };
        EXPECT_TRUE(runUntil([&] { return playNow() != nullptr; }, 5000));
        if (!playNow()) return nullptr;
        run(1500);
        zt::test::showTrainingSetup("scala40");
        auto bots = find(playNow()->clip, "playBotLandscape");
        if (!bots) bots = find(playNow()->clip, "playBot");
        EXPECT_TRUE(bots && host.tapObject(*bots));
        auto* table = dynamic_cast<zt::Scala40GameScreen*>(active());
        for (int i = 0; i < 400 && !(table && table->guiLayer->getChildByName("BotDificultyDialog")); ++i) {
            if (shownAdvert()) closeAdvert();
            run(100);
            table = dynamic_cast<zt::Scala40GameScreen*>(active());
        }
        if (!table || !table->guiLayer->getChildByName("BotDificultyDialog")) {
            ADD_FAILURE() << "no level dialog";
            return nullptr;
        }
        zt::test::playTrainingLevel(table->guiLayer->getChildByName("BotDificultyDialog"), "medium");
        EXPECT_TRUE(runUntil([&] { return table->hasGameBegan(); }, 10000));
        return table;
    }
    void closeAdvert() {
        auto ad = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(shownAdvert());
        ASSERT_TRUE(ad);
        auto close = ad->getChildByName(StageAdPresenter::CLOSE);
        ASSERT_TRUE(close && host.tapObject(*close));
        run(100);
    }
};

TEST_F(DealEndAdvertRoadTest, AtScala40TheAdvertComesASecondAfterTheDealsEndAndOfflineARefusedOneLetsTheTableGoOn) {
    // The rules alone refuse adverts for the first hour; offline the service still shows one.
    writeNative("remoteconfig", R"({"INTERSTITIAL_FREQUENCY_CAP_AFTER_APP_OPEN": 3600})");
    zt::test::markTutorialSeen("scala40");
    zt::SysContainer2::rd() = zt::Random(DEALS_SEED);  // the same deals every run
    ASSERT_TRUE(startOffline());
    auto* table = tapIntoOfflineTraining();
    ASSERT_TRUE(table);
    // The table's draw of an advert at a deal's end says yes for the first deals.
    table->adChance = zt::Random(advertSeed());
    auto engine = table->engine;
    ASSERT_TRUE(engine);
    zt::test::Scala40TapPlayer user;
    // The engine's `matchEnded`: its deal ("match" in its calls) has ended and waits for "onEndMatch".
    auto dealEnded = [&] { return engine->matchEnded; };
    // The table's end of the deal runs when its animations reach it: it queues the turning up of the
    // other seats' hands at once.
    auto endRan = [&] { return table->showCardsTween != nullptr; };
    int dealEnds = 0;
    bool checked = false;
    for (int step = 0; step < 60000 && !checked && active() == table; ++step) {
        run(100);
        if (shownAdvert() && !dealEnded()) {
            // An advert on another moment of the road: the user closes it.
            ASSERT_NO_FATAL_FAILURE(closeAdvert());
            continue;
        }
        if (!dealEnded()) {
            if (user.act(*table, host)) run(300);
            continue;
        }
        ++dealEnds;
        // The deal has ended: the clock in small steps to the table's end of the deal, then to the advert.
        ASSERT_FALSE(shownAdvert());
        // Millisecond steps, so that the moment the end ran is known to the millisecond whatever
        // frame the bots' last moves fell on.
        auto tick = [&] {
            advance(1);
            ml.loop.pumpIo(0);
            awaitWorkerOrFail();
        };
        for (int i = 0; i < 20000 && !endRan(); ++i) tick();
        ASSERT_TRUE(endRan());
        const int64_t endAt = pf::EventLoop::current().now();
        for (int i = 0; i < 10000 && !shownAdvert() && dealEnded(); ++i) tick();
        if (!shownAdvert()) {  // none drawn at this end: on to the next deal
            ASSERT_TRUE(runUntil([&] { return !dealEnded() || active() != table; }, 20000));
            continue;
        }
        // Asked a second after the table's end of the deal, on the clock, whatever its animations hold; the
        // stand-in puts it on the stage within the next frames.
        const int64_t after = pf::EventLoop::current().now() - endAt;
        EXPECT_GE(after, 1000);
        EXPECT_LE(after, 1050);
        // The other hands still turn up under it, when the table's queue reaches them.
        const auto handsUp = [&] {
            for (const char* seat : {"WEST", "NORTH", "EAST"})
                for (const auto& c : table->getHandList(seat))
                    if (c->fliped()) return false;
            return true;
        };
        EXPECT_TRUE(runUntil([&] { return handsUp() || !dealEnded(); }, 5000) && handsUp());
        EXPECT_EQ(table->playersPoints.size(), 4u);
        // The rules refused it: the table does not wait for its close, the next deal comes beneath it.
        EXPECT_TRUE(runUntil([&] { return !dealEnded() || active() != table; }, 10000));
        EXPECT_TRUE(shownAdvert());
        ASSERT_NO_FATAL_FAILURE(closeAdvert());
        checked = true;
    }
    EXPECT_TRUE(checked) << "no advert came at a deal's end (" << dealEnds << " deals ended)";
}

TEST_F(DealEndAdvertRoadTest,
       AtTheMatchsEndTheFirstTapOnPlayAgainIsTakenAndTheTableComesBackThreeSecondsAfterTheAdvert) {
    zt::test::markTutorialSeen("scala40");
    zt::SysContainer2::rd() = zt::Random(DEALS_SEED);
    ASSERT_TRUE(startOffline());
    auto* table = tapIntoOfflineTraining();
    ASSERT_TRUE(table);
    // The whole match by taps, the user closing every advert on the way.
    zt::test::Scala40TapPlayer user;
    for (int step = 0; step < 80000 && !table->matchEnd().finalScreen; ++step) {
        run(100);
        if (shownAdvert())
            ASSERT_NO_FATAL_FAILURE(closeAdvert());
        else if (user.act(*table, host))
            run(300);
    }
    auto end = std::dynamic_pointer_cast<zt::GameFinalScreen>(table->matchEnd().finalScreen);
    ASSERT_TRUE(end) << "the match did not end";
    ASSERT_FALSE(shownAdvert());
    // The first moment the screen shows, its button reads play again and a tap where it shows takes.
    auto footer = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(end->getChildByName("footer"));
    ASSERT_TRUE(footer);
    auto label = std::dynamic_pointer_cast<pf::TextField>(footer->getChildByName("button1Label"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), zt::ResourceBundle::get("playAgainFooter"));
    ASSERT_TRUE(tapWhereHit(footer->getChildByName("button1")));
    EXPECT_FALSE(end->onGameFinalScreen) << "the tap was not taken";
    // The advert of a training match's end covers the screen. Offline it is put up before the advert
    // rules are asked, and their answer lets the close go on at once: closed by the user, the advert
    // leaves the table back under it.
    ASSERT_TRUE(runUntil([&] { return shownAdvert() != nullptr; }, 1000));
    run(500);
    ASSERT_NO_FATAL_FAILURE(closeAdvert());
    run(100);
    EXPECT_FALSE(end->parentScreen());
    EXPECT_FALSE(end->stage());
    EXPECT_FALSE(table->matchEnd().finalScreen);
    EXPECT_TRUE(table->visible());
    EXPECT_EQ(active(), static_cast<zt::Screen*>(table));
    for (const auto& line : errorLines()) ADD_FAILURE() << line;
}

}  // namespace
