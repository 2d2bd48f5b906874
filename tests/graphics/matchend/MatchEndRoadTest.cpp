// A Truco training match in the whole app, from the game choice to its end-of-match screen: the
// table steps back while the screen stands and is shown again whichever road leaves the screen.
#include <gtest/gtest.h>

#include "../AppFixture.h"
#include "FindChild.h"
#include "avatar/Avatar.h"
#include "graphics/cards/Card.h"
#include "graphics/lobby/RoomChoiceScreen.h"
#include "graphics/matchend/GameFinalScreen.h"
#include "graphics/screen/Dialog.h"
#include "platform/display/Keyboard.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "support/AvatarPictures.h"
#include "support/TrainingSetup.h"
#include "truco/TrucoGameScreen.h"
#include "truco/offline/TrucoGame.h"

namespace zt::test {
namespace {

class MatchEndRoadTest : public AppTest {
  protected:
    /// Signs in, opens the Truco training table from the game choice and starts a match at easy
    /// (after the user has looked at the set-up for `lookMs`).
    TrucoGameScreen* openTrainingTable(int64_t lookMs = 0) {
        acceptLogin("ana", "segredo");
        storeAccount("ana", "segredo");
        server.answer("MobileLoginHandler.getAvaibleRooms",
                      pf::Value(pf::List::make({pf::Value("TREINO"), pf::Value("GALERA")})));
        start();
        if (!runUntil([&] { return DIVUUser::isLogged() && lobbyShown(); }, 40000)) return nullptr;
        auto* lobby = dynamic_cast<GameChoiceScreen*>(active());
        if (!lobby || !lobby->panelContent()) return nullptr;
        dispatch(lobby->panelContent()->getChildByName("truco"), pf::MouseEvent::CLICK);
        if (!runUntil([&] { return active() && active()->is(ScreenKind::RoomChoice); }, 3000)) return nullptr;
        auto* rooms = dynamic_cast<RoomChoiceScreen*>(active());
        if (!runUntil([&] { return !rooms->drawnRooms.empty(); }, 3000)) return nullptr;
        showTrainingSetup("truco");
        dispatch(rooms->content->getChildByName("treinoButton"), pf::MouseEvent::CLICK);
        if (!runUntil([&] { return active() && active()->isGameTable(); }, 10000)) return nullptr;
        auto* table = dynamic_cast<TrucoGameScreen*>(active());
        if (!table) return nullptr;
        pf::DisplayObjectPtr dialog;
        if (!runUntil(
                [&] { return (dialog = table->guiLayer->getChildByName("BotDificultyDialog")) != nullptr; },
                5000))
            return nullptr;
        if (lookMs > 0) run(lookMs);
        playTrainingLevel(dialog, "easy");
        playTapped = pf::EventLoop::current().now();
        if (!runUntil([&] { return table->hasGameBegan(); }, 10000)) return nullptr;
        return table;
    }

    /// Plays the user's cards by taps and accepts every call until the table opens its end screen.
    static std::shared_ptr<GameFinalScreen> endScreenOf(TrucoGameScreen& table) {
        return std::dynamic_pointer_cast<GameFinalScreen>(table.matchEnd().finalScreen);
    }
    std::shared_ptr<GameFinalScreen> playToTheEnd(TrucoGameScreen& table) {
        auto engine = table.engine;
        for (int step = 0; step < 36000 && engine; ++step) {
            if (auto end = endScreenOf(table)) {
                // The screen settles before the user acts on it.
                run(600);
                return end;
            }
            advance(100);
            if (engine->doIHaveToAnswer(engine->slots[0])) {
                if (auto accept = table.getObj("real_accept_button", table.playerHand.get()))
                    dispatch(accept, pf::MouseEvent::CLICK);
                continue;
            }
            auto& mine = table.hands["SOUTH"];
            if (table.isMyturn && table.canPlayCard && !table.distributing && !mine.empty() &&
                engine->doIHaveToPlay(engine->slots[0])) {
                tapCard(mine.front());
                dispatch(table.getObj("playArea"), pf::MouseEvent::CLICK);
            }
        }
        return nullptr;
    }
    int64_t playTapped = 0;
    void tapFooter(GameFinalScreen& end, const char* button = "button1") {
        auto footer = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(end.getChildByName("footer"));
        ASSERT_TRUE(footer);
        dispatch(footer->getChildByName(button), pf::MouseEvent::CLICK);
    }
    /// The screen is gone, the table is back on show and ready for its next match.
    void expectTableBack(TrucoGameScreen& table, const GameFinalScreen& end) {
        EXPECT_FALSE(end.parentScreen());
        EXPECT_FALSE(end.onGameFinalScreen);
        EXPECT_FALSE(table.matchEnd().finalScreen);
        EXPECT_TRUE(table.visible());
        EXPECT_TRUE(table.stage());
        EXPECT_EQ(active(), static_cast<Screen*>(&table));
    }
};

TEST_F(MatchEndRoadTest, TheEndScreenShowsTheMatchsTimeAndItsGameLogoIsNoButton) {
    // The user looks at the set-up for a minute first: that minute is no part of the match.
    auto* table = openTrainingTable(60000);
    ASSERT_TRUE(table);
    table->canShowAd = false;
    auto end = playToTheEnd(*table);
    ASSERT_TRUE(end);
    const int64_t played = pf::EventLoop::current().now() - playTapped;
    auto timer = std::dynamic_pointer_cast<pf::TextField>(findChild(*end, "timer"));
    ASSERT_TRUE(timer);
    const std::string shown = timer->text();
    ASSERT_EQ(shown.size(), 5u) << shown;
    const int seconds = std::stoi(shown.substr(0, 2)) * 60 + std::stoi(shown.substr(3, 2));
    // From the deal to the last card: the match's time, less the moments before its deal.
    EXPECT_LE(seconds, played / 1000) << shown;
    EXPECT_GE(seconds, played / 1000 - 15) << shown;
    // The logo stands in its place as high as it, its top at the place's top, centred across it;
    // a tap on it reaches nothing of it.
    auto logo = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(end->myLogo);
    ASSERT_TRUE(logo && logo->parent());
    EXPECT_TRUE(shownOnStage(logo));
    auto place = logo->parent()->getChildByName("logo");
    ASSERT_TRUE(place);
    EXPECT_FALSE(place->visible());
    const auto box = logo->getBounds(logo->parent());
    EXPECT_NEAR(box.y, place->y(), 0.5);
    EXPECT_NEAR(box.height, place->height(), 0.5);
    EXPECT_NEAR(box.x + box.width / 2, place->x() + place->width() / 2, 0.5);
    EXPECT_FALSE(tapWhereHit(logo));
}

enum class Road { Next, BackKey, AdvertAfterTraining, TableStartsAgain, TableClosesIt };

class MatchEndCloseRoadTest : public MatchEndRoadTest, public ::testing::WithParamInterface<Road> {};

TEST_P(MatchEndCloseRoadTest, TheTableHidesBehindTheEndScreenAndShowsAgainWhenItCloses) {
    // The user's own picture, which the bot across the table does not share.
    KnownPictures pictures;
    pictures.of("ana");
    auto* table = openTrainingTable();
    ASSERT_TRUE(table);
    int adverts = 0;
    if (GetParam() == Road::AdvertAfterTraining) {
        // The advert service shows an interstitial after the training match.
        auto h = ScreenHooks::hooks();
        h.showAdInterestitial = [&adverts](bool inGame) {
            if (!inGame) ++adverts;
            return !inGame;
        };
        ScreenHooks::set(h);
        table->canShowAd = true;
    } else {
        table->canShowAd = false;
    }
    auto end = playToTheEnd(*table);
    ASSERT_TRUE(end);
    EXPECT_TRUE(end->visible());
    EXPECT_TRUE(end->onGameFinalScreen);
    EXPECT_FALSE(table->visible()) << "the table stands behind the end screen";
    EXPECT_FALSE(ExtensionManager::getAds().isGlobalBannerEnabled()) << "no banner beside the end screen";
    // The panels show the players as the seats did: the user, then the bot across the table.
    auto holder = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(findChild(*end, "players"));
    ASSERT_TRUE(holder);
    for (int i = 0; i < 2; ++i) {
        const std::string seat = i == 0 ? "SOUTH" : "NORTH";
        auto seatWidget = table->getSeatAvatar(seat);
        auto player = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(
            holder->getChildByName("player_" + std::to_string(i)));
        ASSERT_TRUE(seatWidget && player) << seat;
        auto shown = std::dynamic_pointer_cast<Avatar>(player->getChildByName("avatar"));
        ASSERT_TRUE(shown) << seat;
        EXPECT_TRUE(showSamePicture(*shown, *seatWidget)) << seat;
        EXPECT_EQ(shown->position, seat);
    }
    switch (GetParam()) {
        case Road::Next:
            tapFooter(*end);
            run(600);
            // A win shows the coins panel first, whose next button leaves the screen.
            if (end->parentScreen()) {
                EXPECT_EQ(end->currentLabel(), "rake_bar");
                EXPECT_FALSE(table->visible());
                run(4000);
                tapFooter(*end);
                run(600);
            }
            break;
        case Road::BackKey: {
            // The table takes the back key: its question whether to leave stands over the end
            // screen; the next back key takes the question away, and the end screen leads on.
            host.pressKey(pf::Keyboard::BACK);
            run(600);
            auto question = Screen::co;
            ASSERT_TRUE(question);
            EXPECT_TRUE(shownOnStage(question));
            EXPECT_TRUE(end->parentScreen());
            host.pressKey(pf::Keyboard::BACK);
            run(600);
            EXPECT_FALSE(question->stage());
            ASSERT_TRUE(end->parentScreen());
            tapFooter(*end);
            run(600);
            if (end->parentScreen()) {
                run(4000);
                tapFooter(*end);
                run(600);
            }
            break;
        }
        case Road::AdvertAfterTraining:
            end->onGameEnded();
            run(1000);
            // The advert shows over the screen, which leaves 3 s after it.
            EXPECT_EQ(adverts, 1);
            EXPECT_TRUE(end->parentScreen());
            run(2500);
            break;
        case Road::TableStartsAgain:
            // A table that must start the next match while the screen stands closes it first.
            end->onCloseFinalScreen();
            // The banner may come back (the table decides when its next match starts).
            EXPECT_TRUE(ExtensionManager::getAds().isGlobalBannerEnabled());
            run(600);
            break;
        case Road::TableClosesIt:
            // The table's own close of the screen, which does not hand the match back.
            table->closeFinalScreen();
            EXPECT_TRUE(ExtensionManager::getAds().isGlobalBannerEnabled());
            run(600);
            break;
    }
    expectTableBack(*table, *end);
}

INSTANTIATE_TEST_SUITE_P(EveryRoad, MatchEndCloseRoadTest,
                         ::testing::Values(Road::Next, Road::BackKey, Road::AdvertAfterTraining,
                                           Road::TableStartsAgain, Road::TableClosesIt),
                         [](const ::testing::TestParamInfo<Road>& info) {
                             switch (info.param) {
                                 case Road::Next:
                                     return std::string("Next");
                                 case Road::BackKey:
                                     return std::string("BackKey");
                                 case Road::AdvertAfterTraining:
                                     return std::string("AdvertAfterTraining");
                                 case Road::TableStartsAgain:
                                     return std::string("TableStartsAgain");
                                 case Road::TableClosesIt:
                                     return std::string("TableClosesIt");
                             }
                             return std::string("Unknown");
                         });

}  // namespace
}  // namespace zt::test
