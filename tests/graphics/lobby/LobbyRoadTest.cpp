#include <algorithm>
#include <gtest/gtest.h>

#include "RoomsFixture.h"
#include "game/GameFactory.h"
#include "game/GameType.h"
#include "graphics/account/LoginScreen.h"
#include "graphics/lobby/InvitedTable.h"
#include "graphics/lobby/LobbyText.h"
#include "graphics/lobby/MobileRoomScreen.h"
#include "graphics/lobby/RewardBtn.h"
#include "graphics/lobby/RoomScreen.h"
#include "graphics/lobby/SearchScreen.h"
#include "graphics/matchend/RankeadaProScreen.h"
#include "graphics/menu/TopMenu.h"
#include "graphics/news/NewsLoader.h"
#include "graphics/rules/RulesOverlay.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/Keyboard.h"
#include "platform/native/AnalyticsKit.h"
#include "savegame/SaveGame.h"
#include "support/TrainingSetup.h"
#include "utils/RateUtils.h"
#include "utils/SystemLinks.h"

namespace {

using pf::Value;
using zt::Entry;
using zt::GameChoiceScreen;
using zt::Register;
using zt::RoomChoiceScreen;

class LobbyRoadTest : public zt::test::RoomsTest {
  protected:
    /// The app runs as the Truco edition while one lives.
    struct TrucoEdition {
        TrucoEdition() {
            Entry::Descriptor d;
            d.id = "br.com.truco.mobile";
            Entry::setDescriptor(d);
        }
        ~TrucoEdition() { Entry::setDescriptor({}); }
    };
    /// Drags the room choice's list up until the object stands well on the screen, then taps it there.
    void dragIntoViewAndTap(const pf::DisplayObjectPtr& object) {
        for (int drag = 0; drag < 20 && pf::HeadlessHost::centerOf(*object).y > 560; ++drag) {
            // A slow drag of 150 units: the list follows the finger and stops with it.
            host.pointerDown(500, 560);
            for (int i = 1; i <= 15; ++i) {
                advance(100);
                host.pointerMove(500, 560 - 10 * i);
            }
            advance(200);
            host.pointerUp(500, 410);
            run(1500);
        }
        const double y = pf::HeadlessHost::centerOf(*object).y;
        ASSERT_TRUE(y > 80 && y < 600) << y;
        ASSERT_TRUE(host.tapObject(*object));
    }
    /// A user the server knows signs in: the edition opens its room choice.
    bool startSignedInAtTheEditionsRooms() {
        Register::getInstance().setValue(zt::GuidedTutorial::DONE_KEY, true);
        Register::getInstance().setValue("oldUser", true);
        answerRooms({Value("TREINO"), Value("GALERA")});
        storeAccount("ana", "segredo");
        acceptLogin("ana", "segredo");
        start();
        return runUntil([&] { return rooms() != nullptr && !Entry::splashOnScreen && !zt::Screen::hasSimpleLoading(); },
                        40000) &&
               zt::Screen::isSingle();
    }
    /// A first start without a server, where the edition shows the carousel.
    zt::FastGameConfigScreen* startOfflineAtTheCarousel(const std::string& moreRemote = "") {
        writeNative("remoteconfig", R"({"FAST_GAME_CONFIG_ZENTARO": "true")" + moreRemote + "}");
        runUntil([] { return true; });
        server.stop();
        start();
        auto carousel = [&] { return dynamic_cast<zt::FastGameConfigScreen*>(active()); };
        return runUntil([&] { return carousel() && !Entry::splashOnScreen; }, 40000) ? carousel() : nullptr;
    }
    /// A new account signs in, opens Truco's play-now screen and presses its play-online button.
    zt::PlayNowOverlay* pressPlayOnline() {
        answerRooms({Value("TREINO"), Value("RANKEADAPRO"), Value("GALERA")});
        if (!startSignedIn()) return nullptr;
        // A new account still sees the play-now screen.
        zt::DIVUUser::getInstance()->newUser = Value(true);
        Register::getInstance().deleteKey("oldUser");
        tap(tile("truco"));
        auto playNow = [&] { return dynamic_cast<zt::PlayNowOverlay*>(active()); };
        if (!runUntil([&] { return playNow() != nullptr; }, 3000)) return nullptr;
        auto* screen = playNow();
        tap(child(screen->clip, "playRankLandscape"));
        return screen;
    }
};

TEST_F(LobbyRoadTest, AGameLeadsToItsRoomsWithThePlayersOnlineAndTheCasualRoomToItsTableList) {
    answerRooms({Value("TREINO"), Value("RANKEADAPRO"), Value("TORNEIO"), Value("GALERA")});
    server.onCall("MobileLoginHandler.requestUsersOnline", [this](const zt::test::ReceivedCall& c) {
        if (!c.args.empty() && c.args[0].isList())
            server.call("GameChoiceScreen.setUsersOnline",
                        {Value(pf::Map::make({{"truco", 120}, {"buraco", 80}}))});
        else
            server.call("RoomChoiceScreen.setUsersOnline",
                        {Value(pf::Map::make(
                            {{"treino_truco", 7}, {"galera_truco", 33}, {"torneio_truco_Level1", 12}}))});
        return std::optional<Value>();
    });
    ASSERT_TRUE(startSignedIn());
    ASSERT_TRUE(runUntil([&] { return textOf(tile("truco"), "online") == "120"; }, 3000));
    EXPECT_EQ(textOf(tile("truco"), "gameNameTxt"), zt::ResourceBundle::get("truco"));
    EXPECT_EQ(zt::GameChoiceScreen::onlineMap->get("buraco", 0).toInt(), 80);

    ASSERT_TRUE(openRooms("truco"));
    EXPECT_EQ(rooms()->gameType, "truco");
    ASSERT_TRUE(runUntil([&] { return rooms()->drawnRooms.size() == 4; }, 3000));
    EXPECT_TRUE(roomButton("treinoButton")->visible());
    EXPECT_EQ(roomButton("galeraButton")->currentFrameLabel(), "galera");
    EXPECT_FALSE(roomButton("rankeadaButton")->visible());
    ASSERT_TRUE(runUntil(
        [&] { return textOf(child(roomButton("galeraButton"), "players_icon"), "players") == "33"; }, 3000));
    EXPECT_EQ(textOf(child(roomButton("torneioButton"), "players_icon"), "players"), "12");
    EXPECT_EQ(server.callsOf("MobileLoginHandler.getAvaibleRooms").at(0).args.at(0).text(), "truco");

    tap(roomButton("galeraButton"));
    EXPECT_EQ(zt::LobbySelection::selectedRoomType.value_or(""), "GALERA");
    EXPECT_FALSE(RoomChoiceScreen::roomAfterLogin);
    // The casual room's table list stands over the room choice.
    auto* list = dynamic_cast<zt::MobileRoomScreen*>(active());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->getRoomType(), "GALERA");
    EXPECT_EQ(list->getGameType(), "truco");
    EXPECT_TRUE(list->parentScreen()->is(zt::ScreenKind::RoomChoice));
}

class RoomButtonsTest : public LobbyRoadTest, public ::testing::WithParamInterface<bool> {};

// Signed in, every room button takes a tap at its own centre on screen, either way up: nothing of the
// screen's background lies over it.
TEST_P(RoomButtonsTest, ASignedInUsersRoomButtonsTakeTapsAtTheirCentres) {
    if (GetParam()) {
        Register::getInstance().setValue("preferredOrientation", "portrait");
        host.resize(640, 1137);
    }
    // The rooms' own tutorial, which stands over everything on a first visit, was seen; a player who
    // has finished a match sees the player panels as well.
    Register::getInstance().setValue(zt::GuidedTutorial::DONE_KEY, true);
    Register::getInstance().setValue("firstTimePlayedAGame", false);
    server.answer("MobileLoginHandler.getMyAchievements", Value(pf::List::make()));
    server.answer("MobileLoginHandler.getPlayerPerformance",
                  Value(pf::List::make({Value(1), Value(1), Value(0), Value(3), Value(1), Value("2h"),
                                        Value(26), Value(1500), Value(4)})));
    answerRooms({Value("TREINO"), Value("RANKEADAPRO"), Value("TORNEIO"), Value("GALERA")});
    ASSERT_TRUE(startSignedIn());
    ASSERT_TRUE(openRooms("truco"));
    ASSERT_EQ(zt::Screen::isLandscape(), !GetParam());
    ASSERT_TRUE(runUntil([&] { return rooms()->drawnRooms.size() == 4; }, 3000));
    ASSERT_TRUE(runUntil(
        [&] {
            auto stats = child(rooms()->content, "stats");
            return stats && stats->visible();
        },
        3000));
    auto* choice = rooms();
    // The full layouts take presses on their own parts: no hitbox stands over them.
    EXPECT_FALSE(choice->content->hitArea());
    EXPECT_FALSE(child(choice->content, "hitbox"));
    for (const char* name : {"treinoButton", "rankeadaProButton", "torneioButton", "galeraButton"}) {
        auto button = roomButton(name);
        ASSERT_TRUE(button && button->visible()) << name;
        const auto at = pf::HeadlessHost::centerOf(*button);
        bool onButton = false;
        for (auto* hit = host.stage().input().hitTarget(at.x, at.y); hit && !onButton; hit = hit->parent())
            onButton = hit == button.get();
        std::string chain;
        for (auto* hit = host.stage().input().hitTarget(at.x, at.y); hit; hit = hit->parent())
            chain += hit->name() + "<" + hit->typeName() + "> / ";
        EXPECT_TRUE(onButton) << name << " is covered at its centre by " << chain;
    }
    // The casual room, tapped where it shows, opens its table list.
    const auto at = pf::HeadlessHost::centerOf(*roomButton("galeraButton"));
    host.tap(at.x, at.y);
    ASSERT_TRUE(runUntil([&] { return dynamic_cast<zt::MobileRoomScreen*>(active()) != nullptr; }, 3000));
    EXPECT_EQ(active()->parentScreen(), choice);
}

INSTANTIATE_TEST_SUITE_P(BothWaysUp, RoomButtonsTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "upright" : "landscape"; });

TEST_F(LobbyRoadTest, OnceTheListIsDrawnTheRoomsScrollOverTheHeightOfTheirLayout) {
    struct Case {
        int frame;
        bool landscape;
        double extent;
    };
    for (const auto& c : {Case{1, true, 1200}, Case{11, true, 1200}, Case{2, true, 2100}, Case{5, true, 2100},
                          Case{3, false, 1050}, Case{9, false, 1050}, Case{6, false, 3500},
                          Case{13, false, 3500}, Case{7, false, 1900}, Case{12, false, 1900}})
        EXPECT_EQ(RoomChoiceScreen::scrollExtentOf(c.frame, c.landscape), c.extent) << c.frame << c.landscape;
    answerRooms({Value("TREINO"), Value("RANKEADAPRO"), Value("TORNEIO"), Value("GALERA")});
    ASSERT_TRUE(startSignedIn());
    ASSERT_TRUE(openRooms("truco"));
    ASSERT_TRUE(runUntil([&] { return rooms()->drawnRooms.size() == 4; }, 3000));
    auto* r = rooms();
    ASSERT_TRUE(r->scrollExtent() && r->dragPanel());
    const double layout = RoomChoiceScreen::scrollExtentOf(r->content->currentFrame(), zt::Screen::isLandscape());
    const auto b = r->dragPanel()->_container->getBounds(r->dragPanel()->_container.get());
    EXPECT_EQ(*r->scrollExtent(), std::max({layout, b.height, b.y + b.height}));
    EXPECT_NE(*r->scrollExtent(), RoomChoiceScreen::INITIAL_SCROLL_EXTENT);
}

// Signed out, the short layout's scroll height still reaches the panels at the foot of the rooms.
TEST_F(LobbyRoadTest, SignedOutTheRoomsStillScrollToTheirLastPanel) {
    answerRooms({Value("TREINO"), Value("RANKEADAPRO"), Value("TORNEIO"), Value("GALERA")});
    server.onCall("MobileLoginHandler.registerGoogleGamesGuestUser",
                  [](const zt::test::ReceivedCall&) { return std::optional<Value>(); });
    Register::getInstance().setValue("oldUser", true);
    Register::getInstance().setValue("firstTimePlayedAGame", true);
    start();
    ASSERT_TRUE(runUntil([&] { return lobbyShown(); }, 40000));
    ASSERT_TRUE(openRooms("truco"));
    ASSERT_TRUE(runUntil([&] { return rooms()->drawnRooms.size() == 4; }, 3000));
    auto* r = rooms();
    ASSERT_EQ(r->layoutLabel().rfind("online_deslogado", 0), 0u);
    ASSERT_TRUE(r->scrollExtent() && r->dragPanel());
    auto ranking = child(r->content, "ranking");
    ASSERT_TRUE(ranking);
    const auto foot = ranking->getBounds(r->dragPanel()->_container.get()).bottom();
    EXPECT_GE(*r->scrollExtent(), foot);
}

TEST_F(LobbyRoadTest, TheRoomsAndTheTableListsTopBarShowTheirBackdropsInTheGamesColour) {
    answerRooms({Value("TREINO"), Value("RANKEADAPRO"), Value("TORNEIO"), Value("GALERA")});
    ASSERT_TRUE(startSignedIn());
    ASSERT_TRUE(openRooms("truco"));
    ASSERT_TRUE(runUntil([&] { return rooms()->drawnRooms.size() == 4; }, 3000));
    // The room choice's backdrop takes the game's colour itself.
    auto backdrop = child(child(rooms()->background, "bg"), "bg_color");
    ASSERT_TRUE(backdrop);
    EXPECT_EQ(backdrop->colorTransform().apply(0xFF000000) & 0xFFFFFF, zt::GameType::getIntGameColor("truco"));
    // The game's logo stands 170 high in its proportions, narrowed to 220 where it would be wider.
    auto logoBox = child<pf::DisplayObjectContainer>(rooms()->background, "logoBox");
    ASSERT_TRUE(logoBox && logoBox->numChildren() == 1);
    auto logo = logoBox->getChildAt(0);
    auto natural = zt::Screen::getGameLogoMovieClip("truco");
    ASSERT_TRUE(natural && natural->height() > 0);
    ASSERT_GT(170 * natural->width() / natural->height(), 220) << "the game's logo is a wide one";
    EXPECT_NEAR(logo->height(), 170, 0.5);
    EXPECT_NEAR(logo->width(), std::min(220.0, 170 * natural->width() / natural->height()), 0.5);
    tap(roomButton("galeraButton"));
    auto* list = dynamic_cast<zt::MobileRoomScreen*>(active());
    ASSERT_TRUE(list && list->background);
    auto top = child<pf::Sprite>(list->background, "top");
    ASSERT_TRUE(top);
    auto holder = child(top, "logoContainer");
    auto bg = child(holder, "bg");
    ASSERT_TRUE(bg);
    EXPECT_FALSE(top->getChildByName("bg")) << "the backdrop moved into the logo's holder";
    const uint32_t color = zt::GameType::getIntGameColor("truco");
    ASSERT_NE(color, 0u);
    EXPECT_EQ(bg->colorTransform().apply(0xFF000000) & 0xFFFFFF, color);
}

TEST_F(LobbyRoadTest, AnInvitedTableReplacesTheTableListTheRoomsOpenedEvenUnderAnotherScreen) {
    answerRooms({Value("TREINO"), Value("RANKEADAPRO"), Value("TORNEIO"), Value("GALERA")});
    ASSERT_TRUE(startSignedIn());
    ASSERT_TRUE(openRooms("truco"));
    auto* choice = rooms();
    ASSERT_TRUE(runUntil([&] { return choice->drawnRooms.size() == 4; }, 3000));
    tap(roomButton("galeraButton"));
    ASSERT_TRUE(runUntil([&] { return dynamic_cast<zt::MobileRoomScreen*>(active()) != nullptr; }, 3000))
        << active()->toString();
    auto first = std::dynamic_pointer_cast<zt::MobileRoomScreen>(active()->self());
    // Another screen stands over the list when the invitation is taken.
    auto over = std::make_shared<zt::Screen>();
    first->addScreen(over);
    ASSERT_EQ(active(), over.get());
    zt::InvitedTable::enterRoomAndTable(*choice, "GALERA", -1);
    EXPECT_FALSE(first->parentScreen());
    auto* list = dynamic_cast<zt::MobileRoomScreen*>(active());
    ASSERT_TRUE(list);
    EXPECT_NE(list, first.get());
    EXPECT_EQ(list->parentScreen(), choice);
}

TEST_F(LobbyRoadTest, TheStakeRoomOpensTheStakeLobbyWhichAsksTheServerForItsLevels) {
    answerRooms({Value("TREINO"), Value("RANKEADAPRO"), Value("GALERA")});
    ASSERT_TRUE(startSignedIn());
    ASSERT_TRUE(openRooms("truco"));
    ASSERT_TRUE(runUntil([&] { return rooms()->drawnRooms.size() == 3; }, 3000));
    rooms()->openRoom("rankeadapro");
    auto* stakes = dynamic_cast<zt::RankeadaProScreen*>(active());
    ASSERT_TRUE(stakes);
    EXPECT_EQ(stakes->roomType, "RANKEADAPRO");
    EXPECT_TRUE(stakes->parentScreen()->is(zt::ScreenKind::RoomChoice));
    ASSERT_TRUE(runUntil([&] { return !server.callsOf("MobileLoginHandler.initRoom").empty(); }, 3000));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.initRoom")[0].args.at(3).text(), "RANKEADAPRO");
}

TEST_F(LobbyRoadTest, WithTheLevelScreenSwitchedOffTheStakeRoomPlaysAtOnceAndForgetsTheLastTable) {
    writeNative("remoteconfig", R"({"SHOW_RANKPRO_LEVEL_SCREEN": "false"})");
    answerRooms({Value("TREINO"), Value("RANKEADAPRO"), Value("GALERA")});
    // A user who has seen the room tutorial: the room buttons are the top of the screen.
    Register::getInstance().setValue(zt::GuidedTutorial::DONE_KEY, true);
    ASSERT_TRUE(startSignedIn());
    ASSERT_TRUE(openRooms("truco"));
    ASSERT_TRUE(runUntil([&] { return rooms()->drawnRooms.size() == 3; }, 3000));
    auto* choice = rooms();
    zt::RoomScreen::lastSelectedTableNumber = 12;  // the table the user sat at before
    auto button = roomButton("rankeadaProButton");
    ASSERT_TRUE(button);
    ASSERT_TRUE(host.tapObject(*button));
    EXPECT_EQ(zt::RoomScreen::lastSelectedTableNumber, 0);
    // No level screen: the stake lobby joins the server unseen and half a second later asks for a seat.
    EXPECT_EQ(active(), static_cast<zt::Screen*>(choice));
    ASSERT_TRUE(runUntil([&] { return !server.callsOf("MobileLoginHandler.initRoom").empty(); }, 3000));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.initRoom")[0].args.at(3).text(), "RANKEADAPRO");
    ASSERT_TRUE(
        runUntil([&] { return !server.callsOf("MobileLoginHandler.enterRankeadaPro").empty(); }, 3000));
    EXPECT_EQ(active(), static_cast<zt::Screen*>(choice));
    EXPECT_FALSE(dynamic_cast<zt::RankeadaProScreen*>(active()));
    EXPECT_EQ(zt::RankeadaProScreen::lastRankeadaProLevel.rfind("RANKEADAPRO_", 0), 0u);
    // Another room leaves the unseen stake lobby first.
    zt::Screen::removeSimpleLoading();
    EXPECT_TRUE(server.callsOf("MobileLoginHandler.exitRoom").empty());
    // The third row, the casual room, stands in the third slot.
    ASSERT_TRUE(host.tapObject(*roomButton("torneioButton")));
    ASSERT_TRUE(runUntil([&] { return !server.callsOf("MobileLoginHandler.exitRoom").empty(); }, 3000));
    EXPECT_FALSE(choice->rankedScreen);
}

TEST_F(LobbyRoadTest, TheAchievementsPanelsLinkOpensTheGamesAchievements) {
    answerRooms({Value("TREINO"), Value("GALERA")});
    Register::getInstance().setValue(zt::GuidedTutorial::DONE_KEY, true);
    // A player who has finished a match sees the player panels.
    Register::getInstance().setValue("firstTimePlayedAGame", false);
    server.answer("MobileLoginHandler.getMyAchievements", Value(pf::List::make()));
    ASSERT_TRUE(startSignedIn());
    ASSERT_TRUE(openRooms("truco"));
    auto achievements = [&] { return child(rooms()->content, "achievs"); };
    ASSERT_TRUE(runUntil([&] { return achievements() && achievements()->visible(); }, 3000));
    // Every achievement of the game is had: no box shows.
    for (int i = 1; i <= 4; ++i)
        EXPECT_FALSE(child(achievements(), "achieve_box_" + std::to_string(i))->visible()) << i;
    auto link = child(achievements(), "seeAchievements");
    ASSERT_TRUE(link);
    // The list dragged up until the link stands well on the screen, then the link tapped where it shows.
    ASSERT_NO_FATAL_FAILURE(dragIntoViewAndTap(link));
    ASSERT_TRUE(runUntil([&] { return active() && active()->typeName() == "AchievementScreen"; }, 3000));
}

TEST_F(LobbyRoadTest, ThePerformancePanelsLinkOpensThePlayersPerformance) {
    answerRooms({Value("TREINO"), Value("GALERA")});
    Register::getInstance().setValue(zt::GuidedTutorial::DONE_KEY, true);
    Register::getInstance().setValue("firstTimePlayedAGame", false);
    server.answer("MobileLoginHandler.getPlayerPerformance",
                  Value(pf::List::make({Value(1), Value(1), Value(0), Value(3), Value(1), Value("2h"),
                                        Value(26), Value(1500), Value(4)})));
    ASSERT_TRUE(startSignedIn());
    ASSERT_TRUE(openRooms("truco"));
    auto stats = [&] { return child(rooms()->content, "stats"); };
    ASSERT_TRUE(runUntil([&] { return stats() && stats()->visible(); }, 3000));
    auto link = child(stats(), "seePerformance");
    ASSERT_TRUE(link);
    // The list dragged up until the link stands well on the screen, then the link tapped where it shows.
    ASSERT_NO_FATAL_FAILURE(dragIntoViewAndTap(link));
    ASSERT_TRUE(runUntil([&] { return active() && active()->typeName() == "DesemprenhoScreen"; }, 3000));
}

TEST_F(LobbyRoadTest, TheTrainingRoomForgetsTheLastTableOfTheLists) {
    answerRooms({Value("TREINO"), Value("GALERA")});
    // A user who has seen the room tutorial: the room buttons are the top of the screen.
    Register::getInstance().setValue(zt::GuidedTutorial::DONE_KEY, true);
    ASSERT_TRUE(startSignedIn());
    ASSERT_TRUE(openRooms("truco"));
    ASSERT_TRUE(runUntil([&] { return rooms()->drawnRooms.size() == 2; }, 3000));
    zt::RoomScreen::lastSelectedTableNumber = 12;
    zt::test::showTrainingSetup("truco");
    auto button = roomButton("treinoButton");
    ASSERT_TRUE(button);
    ASSERT_TRUE(host.tapObject(*button));
    EXPECT_EQ(zt::RoomScreen::lastSelectedTableNumber, 0);
}

TEST_F(LobbyRoadTest, InAnEditionOfOneGameTheBackKeyOnItsRoomChoiceAsksWhetherToLeaveTheApp) {
    TrucoEdition edition;
    ASSERT_TRUE(startSignedInAtTheEditionsRooms());
    auto* choice = rooms();
    auto asked = [&] { return choice->optionDialogMc && choice->optionDialogMc->parent(); };
    // What the sign-in brings up over the rooms comes first.
    run(1000);
    host.pressKey(pf::Keyboard::BACK);
    run(100);
    EXPECT_EQ(active(), static_cast<zt::Screen*>(choice));
    ASSERT_TRUE(asked());
    EXPECT_TRUE(stageShows(zt::ResourceBundle::get("areYouSureExit")));
    // Back again takes the question away; the rooms stay.
    host.pressKey(pf::Keyboard::BACK);
    run(100);
    EXPECT_FALSE(asked());
    EXPECT_EQ(active(), static_cast<zt::Screen*>(choice));
}

/// The Truco edition started offline, as a user who has (or has not) played before.
class SingleEditionTopBarTest : public LobbyRoadTest {
  protected:
    SingleEditionTopBarTest() {
        Entry::Descriptor d;
        d.id = "br.com.truco.mobile";
        Entry::setDescriptor(d);
        Register::getInstance().setValue(zt::GuidedTutorial::DONE_KEY, true);
    }
    ~SingleEditionTopBarTest() override { Entry::setDescriptor({}); }
    zt::PlayNowOverlay* playNow() const { return dynamic_cast<zt::PlayNowOverlay*>(active()); }
    bool startAt(zt::ScreenKind first) {
        server.stop();
        start();
        return runUntil(
            [&] { return Entry::offlineMode && active() && active()->is(first) && !Entry::splashOnScreen; },
            40000);
    }
    pf::DisplayObjectPtr backButton() const {
        auto bar = active() ? std::dynamic_pointer_cast<zt::TopMenu>(active()->getTopMenu()) : nullptr;
        return bar && bar->top ? bar->top->getChildByName("back") : nullptr;
    }
    bool backShown() const {
        auto b = backButton();
        return b && b->visible() && b->stage();
    }
};

TEST_F(SingleEditionTopBarTest, WhenThePlayNowScreenComesFirstTheRoomsBehindItHaveTheBackButton) {
    ASSERT_TRUE(startAt(zt::ScreenKind::PlayNow));
    ASSERT_TRUE(zt::Screen::isSingle());
    auto* first = playNow();
    EXPECT_FALSE(backShown());
    // "See all rooms": the room choice over the play-now screen leads back to it.
    auto rooms = child(first->clip, "otherRoomLandscape");
    if (!rooms) rooms = child(first->clip, "otherRoom");
    ASSERT_TRUE(rooms && host.tapObject(*rooms));
    ASSERT_TRUE(runUntil([&] { return this->rooms() != nullptr; }, 3000));
    run(500);
    EXPECT_TRUE(backShown());
    ASSERT_TRUE(host.tapObject(*backButton()));
    EXPECT_TRUE(runUntil([&] { return active() == static_cast<zt::Screen*>(first); }, 3000));
    EXPECT_FALSE(backShown());
}

TEST_F(SingleEditionTopBarTest, WhenTheRoomsComeFirstTheyHaveNoBackButton) {
    // A user the server has seen before: the edition opens its rooms.
    Register::getInstance().setValue("oldUser", true);
    ASSERT_TRUE(startAt(zt::ScreenKind::RoomChoice));
    run(500);
    EXPECT_TRUE(backButton());
    EXPECT_FALSE(backShown());
}

// The edition's game choice never drew its games, so it had no top menu: when the rooms above it
// close, it makes one and puts it on top, on the stage.
TEST_F(SingleEditionTopBarTest, TheGameChoiceTheRoomsCloseBackToMakesItsTopMenu) {
    Register::getInstance().setValue("oldUser", true);
    ASSERT_TRUE(startAt(zt::ScreenKind::RoomChoice));
    auto* choice = dynamic_cast<GameChoiceScreen*>(active()->parentScreen());
    ASSERT_TRUE(choice);
    ASSERT_FALSE(choice->topBar);
    active()->close(true);
    ASSERT_TRUE(runUntil([&] { return active() == static_cast<zt::Screen*>(choice); }, 3000));
    run(100);
    ASSERT_TRUE(choice->topBar);
    EXPECT_TRUE(choice->topBar->stage());
    EXPECT_TRUE(choice->topBar->visible());
    EXPECT_EQ(choice->children().back(), choice->topBar);
    EXPECT_EQ(choice->getTopMenu(), choice->topBar);
    // Its sign-in button stands on the screen and takes its tap there.
    auto enter = choice->topBar->top ? choice->topBar->top->getChildByName("enter") : nullptr;
    ASSERT_TRUE(enter && enter->visible());
    const auto box = enter->getBounds(&host.stage());
    EXPECT_GE(box.x, 0);
    EXPECT_LE(box.right(), host.stage().stageWidth());
    EXPECT_GE(box.y, 0);
    bool onEnter = false;
    const auto at = pf::HeadlessHost::centerOf(*enter);
    for (auto* hit = host.stage().input().hitTarget(at.x, at.y); hit && !onEnter; hit = hit->parent())
        onEnter = hit == enter.get();
    EXPECT_TRUE(onEnter);
}

TEST_F(LobbyRoadTest, PlayOnlineOnThePlayNowScreenOpensTheStakeLobbyOnTheScreenStack) {
    auto* screen = pressPlayOnline();
    ASSERT_TRUE(screen);
    auto* stakes = dynamic_cast<zt::RankeadaProScreen*>(active());
    ASSERT_TRUE(stakes);
    // Over the play-now screen the user sees, not under the room choice it holds hidden; and it
    // offers the fee of the play-now level as soon as the counts come.
    EXPECT_EQ(stakes->parentScreen(), screen);
    EXPECT_TRUE(stakes->playClicked);
    EXPECT_EQ(stakes->roomType, "RANKEADAPRO");
    back();
    EXPECT_EQ(active(), screen);
}

// A game without stake rooms of its own plays online at its casual tables, until its room list,
// drawn once the user saw all rooms, holds a stake room: then play online leads to the stakes.
TEST_F(LobbyRoadTest, AStakeRoomInTheDrawnListMakesPlayOnlineLeadToTheStakes) {
    answerRooms({Value("TREINO"), Value("RANKEADAPRO"), Value("GALERA")});
    ASSERT_TRUE(startSignedIn());
    zt::DIVUUser::getInstance()->newUser = Value(true);
    Register::getInstance().deleteKey("oldUser");
    ASSERT_FALSE(zt::GameType::hasRankeadaPro("MAUMAU"));
    tap(tile("maumau"));
    auto playNow = [&] { return dynamic_cast<zt::PlayNowOverlay*>(active()); };
    ASSERT_TRUE(runUntil([&] { return playNow() != nullptr; }, 3000));
    auto* screen = playNow();
    const std::string o = zt::Screen::isLandscape() ? "Landscape" : "Portrait";
    auto control = [&](const std::string& name) {
        auto c = child(screen->clip, name + o);
        return c ? c : child(screen->clip, name);
    };
    // Held unseen, the rooms have drawn no list: play online would take the casual tables.
    EXPECT_FALSE(screen->getRoomChoiceScreen()->haveRankeadaPro);
    tap(control("otherRoom"));
    ASSERT_TRUE(runUntil([&] { return rooms() && rooms()->drawnRooms.size() == 3; }, 3000));
    EXPECT_TRUE(rooms()->haveRankeadaPro);
    back();
    ASSERT_EQ(active(), static_cast<zt::Screen*>(screen));
    tap(control("playRank"));
    EXPECT_TRUE(dynamic_cast<zt::RankeadaProScreen*>(active())) << "the stake levels";
}

TEST_F(LobbyRoadTest, WithTheLevelScreenSwitchedOffPlayOnlineEntersTheFirstStakeLevelUnseen) {
    writeNative("remoteconfig", R"({"SHOW_RANKPRO_LEVEL_SCREEN": "false"})");
    auto* screen = pressPlayOnline();
    ASSERT_TRUE(screen);
    EXPECT_EQ(active(), static_cast<zt::Screen*>(screen));
    ASSERT_TRUE(
        runUntil([&] { return !server.callsOf("MobileLoginHandler.enterRankeadaPro").empty(); }, 3000));
    EXPECT_EQ(active(), static_cast<zt::Screen*>(screen));
    EXPECT_EQ(zt::RankeadaProScreen::lastRankeadaProLevel, "RANKEADAPRO_1");
}

TEST_F(LobbyRoadTest, OfflineTheTrainingRoomOpensATrucoTableAgainstBots) {
    // A user the server has seen before goes from the game straight to its rooms.
    Register::getInstance().setValue("oldUser", true);
    ASSERT_TRUE(startOffline());
    ASSERT_TRUE(tile("truco"));
    ASSERT_TRUE(openRooms("truco"));
    EXPECT_EQ(rooms()->layoutLabel(), "offline_without_rankeada");
    ASSERT_EQ(rooms()->drawnRooms.size(), 4u);
    EXPECT_EQ(roomButton("rankeadaProButton")->currentFrameLabel(), "rankeada_offline");
    // Only the remote switch hides the counters: offline they stand, at 0.
    EXPECT_TRUE(child(roomButton("treinoButton"), "players_icon")->visible());
    // The offline list is kept for the screen's life.
    EXPECT_TRUE(rooms()->roomListCache);
    tap(roomButton("galeraButton"));
    EXPECT_TRUE(rooms());  // an online room answers with the not-available message
    tap(roomButton("treinoButton"));
    ASSERT_TRUE(runUntil([&] { return table() != nullptr; }, 10000));
    EXPECT_EQ(table()->typeName(), "TrucoGameScreen");
    EXPECT_EQ(table()->getRoomType(), "TREINO");
    EXPECT_TRUE(table()->localSystem);
    ASSERT_TRUE(runUntil([&] { return !table()->getNick("SOUTH").empty(); }, 5000));
    EXPECT_TRUE(server.callsOf("MobileLoginHandler.getAvaibleRooms").empty());
}

// Offline, the short layout takes presses over its whole column of rooms through its hitbox: a press in
// the gap between two rooms lands on the rooms' clip and drags the list, below the last room it lands on
// the panel behind, and each room still takes a tap where it shows.
TEST_F(LobbyRoadTest, OfflineTheRoomsHitboxTakesPressesBetweenTheRoomsWhichStillTakeTheirTaps) {
    Register::getInstance().setValue("oldUser", true);
    Register::getInstance().setValue("firstTimePlayedAGame", true);
    Register::getInstance().setValue(zt::GuidedTutorial::DONE_KEY, true);
    ASSERT_TRUE(startOffline());
    ASSERT_TRUE(openRooms("truco"));
    auto* r = rooms();
    ASSERT_EQ(r->layoutLabel(), "offline_without_rankeada");
    ASSERT_EQ(r->content->currentFrame(), 9);
    auto hitbox = child<pf::Sprite>(r->content, "hitbox");
    ASSERT_TRUE(hitbox);
    EXPECT_EQ(r->content->hitArea(), hitbox);
    EXPECT_FALSE(hitbox->visible());
    auto hitAt = [&](const pf::Point& at) { return host.stage().input().hitTarget(at.x, at.y); };
    auto treino = roomButton("treinoButton"), pro = roomButton("rankeadaProButton");
    const auto treinoBox = treino->getBounds(&host.stage()), proBox = pro->getBounds(&host.stage());
    const pf::Point gap{treinoBox.x + treinoBox.width / 2, (treinoBox.bottom() + proBox.y) / 2};
    ASSERT_LT(treinoBox.bottom(), gap.y);
    EXPECT_EQ(hitAt(gap), r->content.get());
    // A slow drag from a gap moves the list with the finger and stops with it.
    auto list = r->dragPanel()->_container;
    auto dragFrom = [&](const pf::Point& at, double dy) {
        const double before = list->y();
        host.pointerDown(at.x, at.y);
        for (int i = 1; i <= 20; ++i) {
            advance(50);
            host.pointerMove(at.x, at.y + dy * i / 20);
        }
        advance(200);
        host.pointerUp(at.x, at.y + dy);
        run(1500);
        EXPECT_NEAR(list->y(), before + dy, 20);
        EXPECT_TRUE(r->clickEnabled);
    };
    dragFrom(gap, -240);
    // Below the last room the press is the panel's.
    const auto last = roomButton("galeraButton")->getBounds(&host.stage());
    const pf::Point below{gap.x, hitbox->getBounds(&host.stage()).bottom() + 20};
    ASSERT_GT(below.y, last.bottom());
    ASSERT_LT(below.y, host.stage().stageHeight());
    EXPECT_NE(hitAt(below), r->content.get());
    EXPECT_NE(hitAt(below), &host.stage());
    // The gap above the last room brings the list back.
    const auto torneio = roomButton("torneioButton")->getBounds(&host.stage());
    const pf::Point lowerGap{gap.x, (torneio.bottom() + last.y) / 2};
    EXPECT_EQ(hitAt(lowerGap), r->content.get());
    dragFrom(lowerGap, 240);
    // The rooms take their taps where they show: an online room says it needs the internet.
    for (const char* name : {"treinoButton", "rankeadaProButton", "torneioButton", "galeraButton"}) {
        auto b = roomButton(name);
        ASSERT_TRUE(b && b->visible()) << name;
        bool onButton = false;
        for (auto* hit = hitAt(pf::HeadlessHost::centerOf(*b)); hit && !onButton; hit = hit->parent())
            onButton = hit == b.get();
        EXPECT_TRUE(onButton) << name;
    }
    const auto casual = pf::HeadlessHost::centerOf(*roomButton("galeraButton"));
    host.tap(casual.x, casual.y);
    run(500);
    EXPECT_TRUE(stageShows(zt::ResourceBundle::get("youNeedInternetToPlayWithOtherPpl")));
    EXPECT_TRUE(rooms());
}

// Offline, each lobby screen answers a tap on what needs the internet with a message. The back key
// then takes its own way as without the message: the game choice asks whether to leave, the rooms
// and the play-now screen close.
TEST_F(LobbyRoadTest, TheBackKeyTakesItsWayWithAMessageUpOnTheGamesTheRoomsAndThePlayNowScreen) {
    Register::getInstance().setValue(zt::GuidedTutorial::DONE_KEY, true);
    ASSERT_TRUE(startOffline());
    auto tapAt = [&](const pf::DisplayObjectPtr& o) {
        ASSERT_TRUE(o);
        scrollIntoView(*o);
        ASSERT_TRUE(host.tapObject(*o)) << o->name();
        run(500);
    };
    auto shownMessage = [&] {
        std::function<std::shared_ptr<zt::Dialog>(const pf::DisplayObjectContainer&)> walk =
            [&](const pf::DisplayObjectContainer& c) -> std::shared_ptr<zt::Dialog> {
            for (const auto& ch : c.children()) {
                if (!ch->visible()) continue;
                if (auto d = std::dynamic_pointer_cast<zt::Dialog>(ch);
                    d && d->currentFrameLabel().starts_with("confirm_"))
                    return d;
                if (auto cc = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(ch))
                    if (auto d = walk(*cc)) return d;
            }
            return nullptr;
        };
        return walk(host.stage());
    };
    auto messageShown = [&] { return shownMessage() != nullptr; };
    auto exitAsked = [&] { return stageShows(zt::ResourceBundle::get("areYouSureExit")); };
    auto playNow = [&] { return dynamic_cast<zt::PlayNowOverlay*>(active()); };
    struct Case {
        const char* what;
        std::function<void()> open;                      // from the game choice to the screen
        std::function<pf::DisplayObjectPtr()> needsNet;  // what answers with the message
        std::function<bool()> back;                      // what the back key does
    };
    const std::vector<Case> cases = {
        {"the game choice", [] {}, [&] { return tile("maumau"); }, exitAsked},
        {"the rooms",
         [&] {
             Register::getInstance().setValue("oldUser", true);
             tapAt(tile("truco"));
         },
         [&] { return std::static_pointer_cast<pf::DisplayObject>(roomButton("galeraButton")); },
         [&] { return lobby() != nullptr; }},
        {"the play-now screen",
         [&] {
             Register::getInstance().deleteKey("oldUser");
             tapAt(tile("truco"));
         },
         [&] { return playNow() ? child(playNow()->clip, "playRankLandscape") : nullptr; },
         [&] { return lobby() != nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(lobby());
        c.open();
        zt::Screen* screen = active();
        ASSERT_NO_FATAL_FAILURE(tapAt(c.needsNet()));
        ASSERT_TRUE(messageShown());
        ASSERT_TRUE(screen);
        host.pressKey(pf::Keyboard::BACK);
        run(500);
        EXPECT_TRUE(c.back());
        // The exit question asked on the game choice is answered no, by the back key too.
        if (exitAsked()) {
            host.pressKey(pf::Keyboard::BACK);
            run(500);
        }
        EXPECT_FALSE(exitAsked());
        // A message left over the closed screen stays under the screen shown now; it goes.
        while (auto message = shownMessage()) message->parent()->removeChild(message.get());
    }
}

// Over the rooms, with the profile menu open under a player search: the back key takes the search
// first, then the menu, then the rooms.
TEST_F(LobbyRoadTest, OnTheRoomsTheBackKeyRemovesAPlayerSearchBeforeTheProfileMenu) {
    Register::getInstance().setValue(zt::GuidedTutorial::DONE_KEY, true);
    Register::getInstance().setValue("oldUser", true);
    answerRooms({Value("TREINO"), Value("GALERA")});
    ASSERT_TRUE(startSignedIn());
    ASSERT_TRUE(openRooms("truco"));
    auto* screen = rooms();
    ASSERT_TRUE(screen->topBar);
    ASSERT_TRUE(host.tapObject(*screen->topBar->top->getChildByName("perfil")));
    run(500);
    ASSERT_TRUE(screen->topBar->profileMenu());
    auto search = std::make_shared<zt::SearchScreen>();
    host.stage().addChild(search);
    host.pressKey(pf::Keyboard::BACK);
    run(500);
    EXPECT_FALSE(search->parent());
    EXPECT_TRUE(screen->topBar->profileMenu());
    EXPECT_EQ(rooms(), screen);
    host.pressKey(pf::Keyboard::BACK);
    run(500);
    EXPECT_FALSE(screen->topBar->profileMenu());
    EXPECT_EQ(rooms(), screen);
    host.pressKey(pf::Keyboard::BACK);
    run(500);
    EXPECT_TRUE(lobby());
}

// In a single-game edition, going to a found player of a game the edition lacks asks whether to leave
// for the store, and opens no room.
TEST_F(LobbyRoadTest, InASingleGameEditionGoingToAnotherGamesPlayerAsksForTheStore) {
    TrucoEdition edition;
    ASSERT_TRUE(startSignedInAtTheEditionsRooms());
    auto* choice = rooms();
    zt::SearchScreen::goToUser("buraco", "GALERA", 5);
    run(600);
    EXPECT_TRUE(stageShows(zt::ResourceBundle::get("external_link")));
    EXPECT_EQ(active(), static_cast<zt::Screen*>(choice));
    EXPECT_TRUE(server.callsOf("MobileLoginHandler.enterTable").empty());
}

// The other-games prompt, confirmed, opens the game's store page, or without a game the store's page
// of all the maker's apps, which counts as a tap on the other games.
TEST_F(LobbyRoadTest, TheOtherGamesPromptOpensTheGamesStorePageOrTheMakersApps) {
    ASSERT_TRUE(startSignedIn());
    std::vector<std::string> links;
    zt::SystemLinks::setOpener([&](const std::string& url) {
        links.push_back(url);
        return true;
    });
    struct Opener {
        ~Opener() { zt::SystemLinks::setOpener({}); }
    } opener;
    const struct {
        std::string game, link;
        size_t events;
    } cases[] = {{"buraco", zt::RateUtils::storeLink("buraco"), 0},
                 {"", "market://search?q=pub:" + zt::RateUtils::settings().publisherName, 1}};
    for (const auto& c : cases) {
        links.clear();
        const size_t before = pf::AnalyticsKit::instance().events("click_other_games").size();
        RoomChoiceScreen::openOtherGamesStore(c.game);
        run(300);
        ASSERT_TRUE(stageShows(zt::ResourceBundle::get("external_link"))) << c.game;
        auto dialog = active()->optionDialogMc;
        ASSERT_TRUE(dialog && dialog->element("confirm")) << c.game;
        ASSERT_TRUE(tapWhereHit(dialog->element("confirm"))) << c.game;
        run(300);
        EXPECT_EQ(links, std::vector<std::string>{c.link}) << c.game;
        EXPECT_EQ(pf::AnalyticsKit::instance().events("click_other_games").size(), before + c.events)
            << c.game;
        if (dialog->parent()) dialog->parent()->removeChild(dialog.get());
    }
}

// The first-access tutorial is checked whichever screen the game choice lands on: behind the carousel
// it opens on the game choice, and in a single-game edition behind the screen the edition opens.
TEST_F(LobbyRoadTest, TheFirstAccessTutorialIsCheckedBehindTheCarouselAndInASingleGameEdition) {
    auto* c = startOfflineAtTheCarousel(R"(, "SHOW_TUTORIAL_FIRST_ACCESS": "true")");
    ASSERT_TRUE(c);
    auto* choice = dynamic_cast<GameChoiceScreen*>(c->parentScreen());
    ASSERT_TRUE(choice);
    EXPECT_TRUE(choice->tutorial);
    EXPECT_EQ(pf::AnalyticsKit::instance().events("tutorial_app_begin").size(), 1u);
}

TEST_F(LobbyRoadTest, ASingleGameEditionChecksTheFirstAccessTutorialBehindItsGamesScreen) {
    TrucoEdition edition;
    Register::getInstance().setValue(zt::GuidedTutorial::DONE_KEY, true);
    writeNative("remoteconfig", R"({"SHOW_TUTORIAL_FIRST_ACCESS": "true"})");
    server.stop();
    start();
    ASSERT_TRUE(runUntil([&] { return Entry::offlineMode && active() && !active()->is(zt::ScreenKind::GameChoice) &&
                                      !Entry::splashOnScreen; },
                         40000));
    ASSERT_TRUE(zt::Screen::isSingle());
    GameChoiceScreen* choice = nullptr;
    for (auto* s = active(); s && !choice; s = s->parentScreen()) choice = dynamic_cast<GameChoiceScreen*>(s);
    ASSERT_TRUE(choice);
    EXPECT_TRUE(choice->tutorial);
    EXPECT_EQ(pf::AnalyticsKit::instance().events("tutorial_app_begin").size(), 1u);
}

TEST_F(LobbyRoadTest, ANewUsersFirstStartShowsTheCarouselAndItsPlayButtonStartsABotGame) {
    auto* c = startOfflineAtTheCarousel();
    ASSERT_TRUE(c);
    const auto games = c->gameTypes;
    ASSERT_GE(games.size(), 2u);
    EXPECT_EQ(c->gameType, games.front());
    EXPECT_EQ(c->gamePages.at(0)->currentFrame(), 2);
    tap(child(c->clip, "previous"));
    EXPECT_EQ(c->gameType, games.back());
    EXPECT_EQ(c->gamePages.back()->currentFrame(), 2);
    EXPECT_EQ(c->gamePages.at(0)->currentFrame(), 1);
    tap(child(c->clip, "next"));
    EXPECT_EQ(c->gameType, games.front());
    ASSERT_EQ(games.front(), "truco");
    EXPECT_EQ(child<pf::MovieClip>(c->clip, "rule1")->currentFrameLabel(), "couple");
    EXPECT_EQ(child<pf::MovieClip>(c->clip, "rule2")->currentFrameLabel(), "truco_paulista");
    EXPECT_EQ(child<pf::MovieClip>(c->clip, "rule3")->currentFrameLabel(), "variable_trump");
    tap(child(c->clip, "playGame"));
    ASSERT_TRUE(runUntil([&] { return table() != nullptr; }, 10000));
    EXPECT_EQ(table()->typeName(), "TrucoGameScreen");
    EXPECT_EQ(table()->getRoomType(), "TREINO");
    EXPECT_TRUE(table()->localSystem);
    EXPECT_TRUE(active()->parentScreen()->is(zt::ScreenKind::FastGameConfig));
}

// The carousel's more-rules button, tapped where it shows, lays the family's rules over it, 50 units
// down; a card of the family starts that game's training at once, over the carousel.
TEST_F(LobbyRoadTest, TheCarouselsMoreRulesOpenTheFamilysRulesAndACardPlaysItsGame) {
    auto* c = startOfflineAtTheCarousel();
    ASSERT_TRUE(c);
    ASSERT_EQ(c->gameType, "truco");
    auto more = child(c->clip, "moreRules");
    ASSERT_TRUE(more && more->visible());
    ASSERT_TRUE(host.tapObject(*more));
    run(100);
    std::shared_ptr<zt::RulesOverlay> overlay;
    for (const auto& o : c->children())
        if (auto r = std::dynamic_pointer_cast<zt::RulesOverlay>(o)) overlay = r;
    ASSERT_TRUE(overlay);
    EXPECT_EQ(zt::GameType::getCurrentGame().value_or(""), "TRUCO");
    EXPECT_NEAR(overlay->y(), 50, 0.5);
    auto card = overlay->part("gameRules1");
    ASSERT_TRUE(card && card->visible());
    tap(child(card, "goToGameButton"));
    ASSERT_TRUE(runUntil([&] { return table() != nullptr; }, 10000));
    EXPECT_EQ(table()->getRoomType(), "TREINO");
    EXPECT_TRUE(active()->parentScreen()->is(zt::ScreenKind::FastGameConfig));
}

TEST_F(LobbyRoadTest, OnlineANewGuestsFirstStartShowsTheCarouselAndPlaysAgainstBots) {
    writeNative("remoteconfig", R"({"FAST_GAME_CONFIG_ZENTARO": "true"})");
    server.onCall("MobileLoginHandler.registerGoogleGamesGuestUser", [](const zt::test::ReceivedCall&) {
        auto u = record("501", "guest501", "g-secret", "x501@guest.example.com");
        u->newUser = true;
        return std::optional<Value>(Value(u));
    });
    acceptLogin("guest501", "g-secret", "x501@guest.example.com");
    start();
    auto carousel = [&] { return dynamic_cast<zt::FastGameConfigScreen*>(active()); };
    ASSERT_TRUE(runUntil([&] { return carousel() && !Entry::splashOnScreen; }, 40000));
    ASSERT_TRUE(runUntil([&] { return zt::DIVUUser::isLogged(); }, 40000));
    // The guest's sign-in ends the carousel for the next starts; this one stays.
    EXPECT_FALSE(Register::getInstance().get("first_access_fast_game_config_enable", true).toBoolean());
    ASSERT_TRUE(carousel());
    tap(child(carousel()->clip, "playGame"));
    ASSERT_TRUE(runUntil([&] { return table() != nullptr; }, 10000));
    EXPECT_EQ(table()->getRoomType(), "TREINO");
    EXPECT_TRUE(table()->localSystem);
    ASSERT_TRUE(runUntil(
        [&] { return !server.callsOf("MobileLoginHandler.registerUserPlayingOffline").empty(); }, 3000));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.registerUserPlayingOffline")[0].args.at(0).text(), "TRUCO");
}

TEST_F(LobbyRoadTest, TheSpinnerStandsOverTheRoomsUntilTheirListIsDrawn) {
    ASSERT_TRUE(startSignedIn());
    // The server answers the room list when the test says.
    std::optional<int32_t> asked;
    server.onCall("MobileLoginHandler.getAvaibleRooms", [&](const zt::test::ReceivedCall& c) {
        asked = c.callbackId;
        return std::optional<Value>();
    });
    tap(tile("truco"));
    ASSERT_TRUE(runUntil([&] { return rooms() != nullptr && asked.has_value(); }, 3000));
    // The full-screen spinner over the room choice, which stays the screen on top.
    EXPECT_TRUE(zt::Screen::hasSimpleLoading());
    EXPECT_TRUE(active()->is(zt::ScreenKind::RoomChoice));
    server.sendResult("MobileLoginHandler.getAvaibleRooms",
                      Value(pf::List::make({Value("TREINO"), Value("GALERA")})), *asked);
    ASSERT_TRUE(runUntil([&] { return rooms()->drawnRooms.size() == 2; }, 3000));
    EXPECT_FALSE(zt::Screen::hasSimpleLoading());
}

TEST_F(LobbyRoadTest, ANullRoomListIsNotKeptButTheConnectionAnswersItUntilItsCacheGoes) {
    ASSERT_TRUE(startSignedIn());
    server.answer("MobileLoginHandler.getAvaibleRooms", Value::null());
    ASSERT_TRUE(openRooms("truco"));
    ASSERT_TRUE(runUntil([&] { return !rooms()->drawnRooms.empty(); }, 3000));
    // No answer draws the defaults.
    EXPECT_EQ(rooms()->drawnRooms,
              (std::vector<std::string>{"TREINO", "RANKEADAPRO", "TORNEIO", "GALERA", "RANKEADA"}));
    EXPECT_FALSE(rooms()->roomListCache);
    back();
    answerRooms({Value("TREINO"), Value("GALERA")});
    // The connection keeps the null answer (for its hour, or until a sign-in empties its cache): the next
    // visit asks through it and gets the defaults again; then the server's list comes.
    ASSERT_TRUE(openRooms("truco"));
    run(500);
    EXPECT_EQ(rooms()->drawnRooms.size(), 5u);
    EXPECT_EQ(server.callsOf("MobileLoginHandler.getAvaibleRooms").size(), 1u);
    back();
    zt::DIVUSharedController::getInstance()->cleanCache();
    ASSERT_TRUE(openRooms("truco"));
    ASSERT_TRUE(runUntil([&] { return rooms()->drawnRooms.size() == 2; }, 3000));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.getAvaibleRooms").size(), 2u);
    back();
    ASSERT_TRUE(openRooms("truco"));
    // The real list is kept for the hour.
    EXPECT_EQ(rooms()->drawnRooms.size(), 2u);
    EXPECT_EQ(server.callsOf("MobileLoginHandler.getAvaibleRooms").size(), 2u);
}

// Rooms drawn from a null answer keep no list of their own. Coming back in offline mode they ask the
// connection's cache again, which hands back the null answer it kept: the default rooms are drawn as
// offline rooms, greyed, and a tap on one says that it needs the internet. The online counts and the
// player panels are asked for on the way back as at every return.
TEST_F(LobbyRoadTest, RoomsComingBackOfflineAfterANullListDrawTheDefaultsAsOfflineRooms) {
    Register::getInstance().setValue(zt::GuidedTutorial::DONE_KEY, true);
    ASSERT_TRUE(startSignedIn());
    server.answer("MobileLoginHandler.getAvaibleRooms", Value::null());
    ASSERT_TRUE(openRooms("truco"));
    ASSERT_TRUE(runUntil([&] { return !rooms()->drawnRooms.empty(); }, 3000));
    ASSERT_FALSE(rooms()->roomListCache);
    ASSERT_TRUE(
        runUntil([&] { return server.callsOf("MobileLoginHandler.getLastWinners").size() == 1; }, 3000));
    auto* choice = rooms();
    dragIntoViewAndTap(roomButton("galeraButton"));
    ASSERT_TRUE(runUntil([&] { return dynamic_cast<zt::MobileRoomScreen*>(active()) != nullptr; }, 3000))
        << active()->typeName();
    // The app is offline when the table list closes (as an edition that keeps its screens offline is).
    const auto counts = server.callsOf("MobileLoginHandler.requestUsersOnline").size();
    const auto winners = server.callsOf("MobileLoginHandler.getLastWinners").size();
    Entry::offlineMode = true;
    active()->goBack();
    ASSERT_TRUE(runUntil([&] { return rooms() == choice && !zt::Screen::hasSimpleLoading(); }, 3000));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.getAvaibleRooms").size(), 1u);
    // The counts and the panels are asked for again all the same: the connection carries them.
    EXPECT_TRUE(runUntil(
        [&] {
            return server.callsOf("MobileLoginHandler.requestUsersOnline").size() == counts + 1 &&
                   server.callsOf("MobileLoginHandler.getLastWinners").size() == winners + 1;
        },
        3000));
    for (const char* name : {"treinoButton", "rankeadaProButton", "torneioButton", "galeraButton"})
        EXPECT_TRUE(roomButton(name)->visible()) << name;
    EXPECT_EQ(roomButton("galeraButton")->currentLabel(), "galera_offline");
    auto msg = child(roomButton("galeraButton"), "msg");
    ASSERT_TRUE(msg);
    EXPECT_EQ(msg->colorTransform().apply(0xFF000000) & 0xFFFFFF, 0x818181u);
    dragIntoViewAndTap(roomButton("galeraButton"));
    run(500);
    EXPECT_TRUE(stageShows(zt::ResourceBundle::get("youNeedInternetToPlayWithOtherPpl")));
    EXPECT_EQ(rooms(), choice);
    Entry::offlineMode = false;
}

TEST_F(LobbyRoadTest, ABadRoomRowIsSkippedAndTheRestIsDrawn) {
    ASSERT_TRUE(startSignedIn());
    answerRooms({Value("TREINO"), Value("LEVEL_x"), Value("GALERA")});
    ASSERT_TRUE(openRooms("truco"));
    ASSERT_TRUE(runUntil([&] { return rooms()->drawnRooms.size() == 3; }, 3000));
    run(300);
    EXPECT_TRUE(consoleHas("LEVEL_x"));
    // The row after the bad one is drawn in its slot and takes its tap.
    auto galera = roomButton("torneioButton");
    ASSERT_TRUE(galera);
    EXPECT_TRUE(galera->visible());
    EXPECT_EQ(galera->currentLabel(), "galera");
    EXPECT_FALSE(roomButton("rankeadaProButton")->visible());
}

TEST_F(LobbyRoadTest, AnOnlineRoomChosenSignedOutWaitsForTheSignIn) {
    answerRooms({Value("TREINO"), Value("RANKEADAPRO"), Value("TORNEIO"), Value("GALERA")});
    server.onCall("MobileLoginHandler.registerGoogleGamesGuestUser",
                  [](const zt::test::ReceivedCall&) { return std::optional<Value>(); });
    Register::getInstance().setValue("oldUser", true);
    Register::getInstance().setValue("firstTimePlayedAGame", true);
    start();
    ASSERT_TRUE(runUntil([&] { return lobbyShown(); }, 40000));
    ASSERT_FALSE(zt::DIVUUser::isLogged());
    ASSERT_TRUE(openRooms("truco"));
    ASSERT_TRUE(runUntil([&] { return rooms()->drawnRooms.size() == 4; }, 3000));
    EXPECT_EQ(rooms()->layoutLabel(), "online_deslogado_without_rankeada");
    tap(roomButton("galeraButton"));
    EXPECT_EQ(RoomChoiceScreen::roomAfterLogin.value_or(""), "GALERA");
    EXPECT_FALSE(rooms());  // the sign-in stands over the room choice
}

// The Buraco family keeps its old ranked room for a pass holder. The rule is worked out again whenever
// the rooms are drawn: a pass holder who signs in on them sees the room, and once the pass is gone the
// rooms that come back hide it again.
TEST_F(LobbyRoadTest, TheOldRankedRoomFollowsThePassOfTheUserSignedInWhenTheRoomsAreDrawn) {
    answerRooms({Value("TREINO"), Value("RANKEADAPRO"), Value("TORNEIO"), Value("GALERA"), Value("RANKEADA")});
    Register::getInstance().setValue(zt::GuidedTutorial::DONE_KEY, true);
    Register::getInstance().setValue("oldUser", true);
    Register::getInstance().setValue("firstTimePlayedAGame", true);
    start();
    ASSERT_TRUE(runUntil([&] { return lobbyShown(); }, 40000));
    ASSERT_FALSE(zt::DIVUUser::isLogged());
    ASSERT_TRUE(openRooms("buraco"));
    ASSERT_TRUE(runUntil([&] { return rooms()->drawnRooms.size() == 5; }, 3000));
    zt::Screen* screen = active();
    const std::string hidden = "_without_rankeada";
    auto oldRoomShown = [&] {
        auto old = roomButton("rankeadaButton");
        return old && old->visible();
    };
    auto endsHidden = [&](const std::string& label) {
        return label.size() > hidden.size() && label.compare(label.size() - hidden.size(), hidden.size(), hidden) == 0;
    };
    EXPECT_EQ(rooms()->content->currentLabel(), "online_deslogado" + hidden);
    EXPECT_FALSE(oldRoomShown());
    EXPECT_EQ(roomButton("rankeadaProButton")->currentFrameLabel(), "rankeada");

    // A pass holder signs in through the platform's sign-in while the rooms are on screen.
    server.onCall("MobileLoginHandler.login", [this](const zt::test::ReceivedCall&) {
        auto u = record("78", "bia", "outra", "b@b.com");
        u->setPassportUser(true);
        server.call("DIVULoginListener.onLoginOk", {Value(u)});
        return std::optional<Value>();
    });
    entry()->onGoogleResponse(record("78", "bia", "outra", "b@b.com"));
    ASSERT_TRUE(runUntil(
        [&] {
            return zt::DIVUUser::isLogged() && rooms() == screen &&
                   rooms()->content->currentLabel().rfind("online_logado", 0) == 0 && oldRoomShown();
        },
        5000));
    EXPECT_FALSE(endsHidden(rooms()->content->currentLabel())) << rooms()->content->currentLabel();
    EXPECT_EQ(roomButton("rankeadaButton")->currentFrameLabel(), "rankeada");
    EXPECT_EQ(roomButton("rankeadaProButton")->currentFrameLabel(), "rankeadapro");

    // The pass goes; back from the casual room's table list, the old room is hidden again.
    tap(roomButton("galeraButton"));
    ASSERT_TRUE(runUntil([&] { return dynamic_cast<zt::MobileRoomScreen*>(active()) != nullptr; }, 3000));
    zt::DIVUUser::getInstance()->setPassportUser(false);
    back();
    ASSERT_TRUE(runUntil([&] { return rooms() == screen && !zt::Screen::hasSimpleLoading(); }, 3000));
    EXPECT_TRUE(endsHidden(rooms()->content->currentLabel())) << rooms()->content->currentLabel();
    EXPECT_FALSE(oldRoomShown());
    EXPECT_EQ(roomButton("rankeadaProButton")->currentFrameLabel(), "rankeada");
}

// The rooms stand alone on the stage: a message left up from before goes, a sign-in screen left over
// the lobby is hidden.
TEST_F(LobbyRoadTest, TheRoomsTakeAwayAnOverlayAndHideASignInLeftOnTheStage) {
    answerRooms({Value("TREINO"), Value("GALERA")});
    ASSERT_TRUE(startSignedIn());
    auto overlay = zt::Screen::showOverlay("left from before");
    ASSERT_TRUE(overlay && overlay->stage());
    auto login = zt::LoginScreen::getInstance();
    host.stage().addChild(login);
    ASSERT_TRUE(login->visible());
    ASSERT_TRUE(openRooms("truco"));
    EXPECT_FALSE(overlay->stage());
    EXPECT_FALSE(login->visible());
}

// Bingo's halls take their titles and descriptions from their rows' own keys, the card price of each
// hall by its place in the list.
TEST_F(LobbyRoadTest, BingoHallsAreNamedByTheirRowsKeysWithTheirCardPrices) {
    answerRooms({Value("LEVEL_1"), Value("LEVEL_2"), Value("LEVEL_3")});
    ASSERT_TRUE(startSignedIn());
    zt::LobbySelection::selectedGameType = "bingo";
    auto bingo = std::make_shared<RoomChoiceScreen>("bingo");
    active()->addScreen(bingo);
    ASSERT_TRUE(runUntil([&] { return bingo->drawnRooms.size() == 3; }, 3000));
    const char* slots[] = {"treinoButton", "rankeadaProButton", "torneioButton"};
    const char* prices[] = {"10", "500", "2000"};
    for (int i = 0; i < 3; ++i) {
        const std::string row = "LEVEL_" + std::to_string(i + 1);
        SCOPED_TRACE(row);
        auto b = child(bingo->content, slots[i]);
        ASSERT_TRUE(b && b->visible());
        EXPECT_EQ(textOf(b, "msg"), zt::LobbyText::lower(zt::ResourceBundle::get(row)));
        EXPECT_EQ(textOf(b, "desc"), zt::ResourceBundle::get(row + "Desc", prices[i]));
        EXPECT_NE(textOf(b, "desc").find(prices[i]), std::string::npos);
    }
    // The bingo layout has three halls: no casual or old ranked room slot, and the panels come up
    // under the third hall.
    EXPECT_FALSE(child(bingo->content, "galeraButton"));
    EXPECT_FALSE(child(bingo->content, "rankeadaButton"));
    auto third = child(bingo->content, "torneioButton");
    auto stats = child(bingo->content, "stats");
    ASSERT_TRUE(third && stats);
    EXPECT_LT(stats->y(), third->y() + 2 * third->height());
    // Its hitbox is where the clip takes presses: the gaps between the halls are the clip's, the halls
    // keep their own presses.
    auto hitbox = child<pf::Sprite>(bingo->content, "hitbox");
    ASSERT_TRUE(hitbox);
    EXPECT_EQ(bingo->content->hitArea(), hitbox);
    auto hitAt = [&](const pf::Point& at) { return host.stage().input().hitTarget(at.x, at.y); };
    for (int i = 0; i < 3; ++i) {
        auto hall = child(bingo->content, slots[i]);
        bool onHall = false;
        for (auto* hit = hitAt(pf::HeadlessHost::centerOf(*hall)); hit && !onHall; hit = hit->parent())
            onHall = hit == hall.get();
        EXPECT_TRUE(onHall) << slots[i];
        if (i == 2) break;
        const auto box = hall->getBounds(&host.stage());
        const auto next = child(bingo->content, slots[i + 1])->getBounds(&host.stage());
        EXPECT_EQ(hitAt({box.x + box.width / 2, (box.bottom() + next.y) / 2}), bingo->content.get()) << slots[i];
    }
}

// An edition of one game builds its rooms behind the splash, which they take away as they come.
TEST_F(LobbyRoadTest, InAnEditionOfOneGameTheRoomsTakeTheSplashAway) {
    TrucoEdition edition;
    Register::getInstance().setValue(zt::GuidedTutorial::DONE_KEY, true);
    Register::getInstance().setValue("oldUser", true);
    answerRooms({Value("TREINO"), Value("GALERA")});
    start();
    ASSERT_TRUE(runUntil([&] { return rooms() != nullptr; }, 40000));
    EXPECT_FALSE(Entry::splashOnScreen);
}

TEST_F(LobbyRoadTest, ASavedTrainingMatchIsOfferedAndANewGameDeletesIt) {
    answerRooms({Value("TREINO"), Value("GALERA")});
    ASSERT_TRUE(startSignedIn());
    ASSERT_TRUE(openRooms("truco"));
    ASSERT_TRUE(runUntil([&] { return rooms()->drawnRooms.size() == 2; }, 3000));
    zt::test::showTrainingSetup("truco");
    tap(roomButton("treinoButton"));
    ASSERT_TRUE(runUntil([&] { return table() != nullptr; }, 10000));
    auto* t = table();
    std::shared_ptr<pf::DisplayObject> dialog;
    ASSERT_TRUE(runUntil(
        [&] { return (dialog = t->guiLayer->getChildByName("BotDificultyDialog")) != nullptr; }, 5000));
    zt::test::playTrainingLevel(dialog, "easy");
    ASSERT_TRUE(runUntil([&] { return t->isBoardFull() && t->hasGameBegan(); }, 10000));
    run(3000);
    t->onExit();
    ASSERT_TRUE(runUntil([&] { return rooms() != nullptr; }, 10000))
        << (active() ? active()->typeName() : "none");
    ASSERT_TRUE(zt::SaveGame::hasGameSaved("TRUCO"));
    tap(roomButton("treinoButton"));
    auto* r = rooms();
    ASSERT_TRUE(r && r->saveDialog);
    EXPECT_TRUE(r->saveDialog->stage());
    EXPECT_EQ(r->saveDialog->currentFrameLabel(), "load_savegame_landscape");
    // A screen opened over the rooms meanwhile (here by a news link) and closed again brings the rooms
    // back; the dialog stays until its buttons or the back key close it.
    ASSERT_TRUE(zt::NewsLoader::handleInternalUrl("premium/avatarmaker"));
    run(300);
    zt::Screen* editor = active();
    ASSERT_TRUE(editor && editor != r);
    editor->close();
    run(300);
    ASSERT_EQ(rooms(), r);
    ASSERT_TRUE(r->saveDialog);
    EXPECT_TRUE(r->saveDialog->stage());
    // Closing keeps the save; a new game deletes it first.
    ASSERT_TRUE(tapWhereHit(r->saveDialog->element("close")));
    EXPECT_FALSE(r->saveDialog);
    EXPECT_TRUE(zt::SaveGame::hasGameSaved("TRUCO"));
    // With a video ready the video button, with its caption, takes the load button's place.
    const auto hooks = zt::ScreenHooks::hooks();
    auto withVideo = hooks;
    withVideo.isRewardedVideoReady = [] { return true; };
    zt::ScreenHooks::set(withVideo);
    tap(roomButton("treinoButton"));
    ASSERT_TRUE(r->saveDialog);
    auto video = r->saveDialog->element("rewardVideo");
    auto load = r->saveDialog->element("loadButton");
    ASSERT_TRUE(video && load);
    EXPECT_TRUE(video->visible());
    EXPECT_FALSE(load->visible());
    EXPECT_EQ(video->x(), load->x());
    EXPECT_EQ(video->y(), load->y());
    EXPECT_EQ(textOf(child(video, "loadText"), "txt1"), zt::ResourceBundle::get("watchToLoadGame"));
    tap(r->saveDialog->element("close"));
    zt::ScreenHooks::set(hooks);
    tap(roomButton("treinoButton"));
    tap(r->saveDialog->element("newGameButton"));
    EXPECT_FALSE(zt::SaveGame::hasGameSaved("TRUCO"));
    ASSERT_TRUE(runUntil([&] { return table() != nullptr; }, 10000));
}

struct PlayNowLayout {
    const char* game;
    bool upright;
};
void PrintTo(const PlayNowLayout& l, std::ostream* os) {
    *os << l.game << (l.upright ? " upright" : " lying");
}

class PlayOnlineButtonTest : public LobbyRoadTest, public ::testing::WithParamInterface<PlayNowLayout> {};

// Offline there is no count map: the looks chooser's layout (Truco) reads "players online" without a
// number under the play-online title, the old-style button (chess) keeps the line its clip has;
// either way up.
TEST_P(PlayOnlineButtonTest, OfflineThePlayOnlineButtonKeepsItsCountLine) {
    if (GetParam().upright) {
        Register::getInstance().setValue("preferredOrientation", "portrait");
        host.resize(640, 1137);
    }
    ASSERT_TRUE(startOffline());
    auto t = tile(GetParam().game);
    ASSERT_TRUE(t);
    scrollIntoView(*t);
    ASSERT_TRUE(tapWhereHit(t));
    auto* playNow = dynamic_cast<zt::PlayNowOverlay*>(active());
    ASSERT_TRUE(
        runUntil([&] { return (playNow = dynamic_cast<zt::PlayNowOverlay*>(active())) != nullptr; }, 3000));
    run(1000);
    const std::string o = GetParam().upright ? "Portrait" : "Landscape";
    auto button = child(playNow->clip, "playRank" + o);
    std::shared_ptr<pf::TextField> title;
    if (button) {
        title = child<pf::TextField>(button, "msg");
    } else {
        button = child(playNow->clip, "playRank");
        title = child<pf::TextField>(child(button, "online"), "onlineTxt");
    }
    ASSERT_TRUE(button && title);
    EXPECT_EQ(title->text(), zt::LobbyText::upper(zt::ResourceBundle::get("playOnline")));
    auto count = child<pf::TextField>(child(button, "online"), "txt");
    ASSERT_TRUE(count);
    EXPECT_TRUE(count->visible());
    EXPECT_EQ(count->text(), playNow->isScreenWithStoreEnabled
                                 ? zt::LobbyText::lower(zt::ResourceBundle::get("onlinePlayers", ""))
                                 : std::string());
    // The title keeps its place over the line.
    const auto words = title->getBounds(&host.stage()), line = count->getBounds(&host.stage());
    EXPECT_LT(words.y + words.height / 2, line.y);
}

INSTANTIATE_TEST_SUITE_P(Layouts, PlayOnlineButtonTest,
                         ::testing::Values(PlayNowLayout{"truco", false}, PlayNowLayout{"truco", true},
                                           PlayNowLayout{"chess", false}, PlayNowLayout{"chess", true}),
                         [](const ::testing::TestParamInfo<PlayNowLayout>& i) {
                             return std::string(i.param.game) + (i.param.upright ? "Upright" : "Lying");
                         });

TEST_F(LobbyRoadTest, ANewUserSeesThePlayNowScreenAndItsBotButtonStartsTraining) {
    ASSERT_TRUE(startOffline());
    tap(tile("truco"));
    auto playNow = [&] { return dynamic_cast<zt::PlayNowOverlay*>(active()); };
    ASSERT_TRUE(playNow());
    EXPECT_TRUE(playNow()->isScreenWithStoreEnabled);
    EXPECT_EQ(playNow()->layoutLabel(), "customItemsLandscape");
    // The cosmetics layout has a ground of its own, with no game-coloured layer.
    EXPECT_FALSE(child(playNow()->clip, "transColor"));
    // Offline there is no count: the line reads without a number.
    auto onlineLine =
        child<pf::TextField>(child(child(playNow()->clip, "playRankLandscape"), "online"), "txt");
    ASSERT_TRUE(onlineLine);
    EXPECT_TRUE(onlineLine->visible());
    EXPECT_EQ(onlineLine->text(), zt::LobbyText::lower(zt::ResourceBundle::get("onlinePlayers", "")));
    ASSERT_TRUE(playNow()->getRoomChoiceScreen());
    EXPECT_EQ(playNow()->getRoomChoiceScreen()->gameType, "truco");
    tap(child(playNow()->clip, "playRankLandscape"));
    EXPECT_TRUE(playNow());  // offline: the no-internet notice, nothing sent
    ASSERT_TRUE(zt::Screen::co);
    tap(zt::Screen::co->element("close"));
    ASSERT_TRUE(playNow());
    // All rooms: the held room choice over the play-now screen, and back, twice.
    auto* held = playNow()->getRoomChoiceScreen();
    for (int i = 0; i < 2; ++i) {
        tap(child(playNow()->clip, "otherRoomLandscape"));
        ASSERT_EQ(active(), held);
        EXPECT_EQ(rooms()->drawnRooms.size(), 4u);
        EXPECT_TRUE(held->seeAllRoom);
        back();
        ASSERT_TRUE(playNow());
    }
    EXPECT_FALSE(Register::getInstance().get("firstTimePlayed", true).toBoolean());
    tap(child(playNow()->clip, "playBotLandscape"));
    ASSERT_TRUE(runUntil([&] { return table() != nullptr; }, 10000));
    EXPECT_EQ(table()->getRoomType(), "TREINO");
}

// The play-now screen's rooms, drawn online from the server's list, are shown again after the app went
// offline: they show the offline defaults, greyed, not the online list.
TEST_F(LobbyRoadTest, ThePlayNowScreensRoomsShownAgainOfflineDrawTheOfflineDefaults) {
    answerRooms({Value("TREINO"), Value("GALERA")});
    ASSERT_TRUE(startSignedIn());
    zt::DIVUUser::getInstance()->newUser = Value(true);
    Register::getInstance().deleteKey("oldUser");
    tap(tile("truco"));
    auto playNow = [&] { return dynamic_cast<zt::PlayNowOverlay*>(active()); };
    ASSERT_TRUE(runUntil([&] { return playNow() != nullptr; }, 3000));
    auto* held = playNow()->getRoomChoiceScreen();
    ASSERT_TRUE(tapWhereHit(child(playNow()->clip, "otherRoomLandscape")));
    ASSERT_EQ(active(), held);
    ASSERT_TRUE(runUntil([&] { return rooms()->drawnRooms.size() == 2; }, 3000));
    EXPECT_EQ(roomButton("rankeadaProButton")->currentLabel(), "galera");
    EXPECT_FALSE(roomButton("galeraButton")->visible());
    back();
    ASSERT_TRUE(playNow());
    Entry::offlineMode = true;
    struct Online {
        ~Online() { Entry::offlineMode = false; }
    } online;
    ASSERT_TRUE(tapWhereHit(child(playNow()->clip, "otherRoomLandscape")));
    ASSERT_EQ(active(), held);
    run(300);
    EXPECT_EQ(rooms()->drawnRooms.size(), 4u);
    for (const char* name : {"treinoButton", "rankeadaProButton", "torneioButton", "galeraButton"})
        EXPECT_TRUE(roomButton(name)->visible()) << name;
    EXPECT_EQ(roomButton("galeraButton")->currentLabel(), "galera_offline");
    EXPECT_EQ(server.callsOf("MobileLoginHandler.getAvaibleRooms").size(), 1u);
}

TEST_F(LobbyRoadTest, TheLocalPlayerOfAnEarlierTrainingMatchOpensTheRoomsAndTheirTrainingStillPlays) {
    Register::getInstance().setValue(zt::GuidedTutorial::DONE_KEY, true);
    ASSERT_TRUE(startOffline());
    // Not signed in, with the local player a training match makes.
    zt::DIVUUser::setInstance(std::make_shared<zt::DIVUUser>("-1", zt::ResourceBundle::get("player")));
    ASSERT_FALSE(zt::DIVUUser::isLogged());
    ASSERT_TRUE(tapWhereHit(tile("truco")));
    ASSERT_TRUE(runUntil([&] { return rooms() != nullptr; }, 3000));
    EXPECT_FALSE(dynamic_cast<zt::PlayNowOverlay*>(active()));
    ASSERT_TRUE(runUntil([&] { return !zt::Screen::hasSimpleLoading(); }, 3000));
    ASSERT_TRUE(tapWhereHit(roomButton("treinoButton")));
    ASSERT_TRUE(runUntil([&] { return table() != nullptr; }, 10000));
    EXPECT_EQ(table()->getRoomType(), "TREINO");
}

}  // namespace

namespace {

class RoomRewardsTest : public zt::test::RoomsTest {
  protected:
    std::vector<std::string> videos;
    void videoReady(bool ready) {
        auto h = zt::ScreenHooks::hooks();
        h.isRewardedVideoReady = [ready] { return ready; };
        h.showRewardedVideo = [this](const std::string& where) { videos.push_back(where); };
        zt::ScreenHooks::set(h);
    }
};

TEST_F(RoomRewardsTest, ASignedInUserWithAVideoReadySeesTheRewardButtonAndItsTapStartsTheVideo) {
    answerRooms({Value("TREINO"), Value("RANKEADAPRO"), Value("GALERA")});
    ASSERT_TRUE(startSignedIn());
    videoReady(true);
    ASSERT_TRUE(openRooms("truco"));
    ASSERT_TRUE(runUntil([&] { return rooms()->drawnRooms.size() == 3; }, 3000));
    auto reward = child<pf::MovieClip>(rooms()->content, "rewardVideo");
    ASSERT_TRUE(reward);
    EXPECT_TRUE(reward->visible());
    EXPECT_EQ(reward->currentFrame(), zt::RewardBtn::LANDSCAPE_FRAME);
    EXPECT_EQ(textOf(reward, "viewCoins"),
              ResourceBundle::get("freeCoinsVideoRewardButtonValue",
                                  static_cast<int>(rooms()->rewardVideoValue())));
    tap(reward);
    ASSERT_EQ(videos.size(), 1u);
    EXPECT_EQ(videos[0], "room_choice");
    // No video ready: the button stays hidden.
    videoReady(false);
    rooms()->reinit();
    ASSERT_TRUE(runUntil([&] { return rooms()->drawnRooms.size() == 3; }, 3000));
    EXPECT_FALSE(child(rooms()->content, "rewardVideo")->visible());
}

TEST_F(RoomRewardsTest, ADailyBonusCheckHeldBackByTheSignInGoesOutWhenTheRoomsAreShownAgain) {
    answerRooms({Value("TREINO"), Value("GALERA")});
    ASSERT_TRUE(startSignedIn());
    ASSERT_TRUE(openRooms("truco"));
    const size_t before = server.callsOf("MobileLoginHandler.checkDailyBonus").size();
    zt::LoginScreen::showAfterBonus = true;
    rooms()->reinit();
    ASSERT_TRUE(runUntil(
        [&] { return server.callsOf("MobileLoginHandler.checkDailyBonus").size() == before + 1; }, 3000));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.checkDailyBonus").back().args.at(0).text(),
              zt::LoginScreen::dailyBonusValues());
    EXPECT_FALSE(zt::LoginScreen::showAfterBonus);
    // Once only.
    rooms()->reinit();
    run(500);
    EXPECT_EQ(server.callsOf("MobileLoginHandler.checkDailyBonus").size(), before + 1);
}

}  // namespace

namespace {

using zt::GuidedTutorial;

class GuidedTutorialTest : public zt::test::RoomsTest {
  protected:
    pf::MovieClipPtr slides() const {
        auto* r = rooms();
        return r && r->guidedTutorial ? r->guidedTutorial->tuto() : nullptr;
    }
    void ok() {
        auto s = slides();
        ASSERT_TRUE(s);
        tap(s->getChildByName("ok"));
    }
};

TEST(GuidedTutorialStart, TheSequenceFollowsTheRoomsTheHiddenRankedRoomAndOfflineLandscape) {
    struct Case {
        std::vector<std::string> rooms;
        bool hide, offlineLand;
        int start;
    };
    const Case cases[] = {
        {{"TREINO", "RANKEADAPRO", "TORNEIO", "GALERA"}, false, false, 2},
        {{"TREINO", "RANKEADAPRO", "TORNEIO", "GALERA"}, true, false, 39},
        {{"TREINO", "RANKEADAPRO", "GALERA"}, false, false, 12},
        {{"TREINO", "RANKEADAPRO", "GALERA"}, true, false, 48},
        {{"TREINO", "RANKEADAPRO", "TORNEIO", "RALE"}, true, false, 21},
        {{"TREINO", "TORNEIO", "GALERA"}, false, false, 30},
        {{"TREINO", "TORNEIO", "GALERA"}, true, false, 56},
        {{}, false, false, 2},
        {{}, true, false, 39},
        {{"TREINO", "TORNEIO"}, false, true, 64},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GuidedTutorial::startSlide(c.rooms, c.hide, c.offlineLand), c.start) << c.rooms.size();
}

TEST_F(GuidedTutorialTest, ANewPlayerIsInvitedToTheRoomTutorialWhichRunsToItsLastSlideAndIsThenDone) {
    answerRooms({Value("TREINO"), Value("RANKEADAPRO"), Value("TORNEIO"), Value("GALERA")});
    ASSERT_TRUE(startSignedIn());
    ASSERT_TRUE(openRooms("truco"));
    ASSERT_TRUE(runUntil([&] { return rooms()->guidedTutorial != nullptr; }, 3000));
    auto tutorial = rooms()->guidedTutorial;
    EXPECT_TRUE(tutorial->stage());
    ASSERT_TRUE(slides());
    EXPECT_EQ(slides()->currentFrame(), 1);  // the invitation
    EXPECT_EQ(tutorial->kind, zt::GameType::getGuidedTutorialGameType());
    ok();
    // Truco hides the old ranked room: the sequence of all rooms without it.
    ASSERT_TRUE(slides());
    EXPECT_EQ(slides()->currentFrame(), 39);
    EXPECT_EQ(Register::getInstance().getNumber(std::string(GuidedTutorial::RESUME_KEY) + tutorial->kind),
              38);
    auto know = std::dynamic_pointer_cast<pf::InteractiveObject>(slides()->getChildByName("knowRooms"));
    ASSERT_TRUE(know);
    EXPECT_FALSE(know->mouseEnabled());
    for (int slide = 39; slide < 46; ++slide) ok();
    EXPECT_EQ(slides()->currentFrame(), 46);
    // The next-to-last slide already marked it done.
    EXPECT_TRUE(Register::getInstance().getBoolean(GuidedTutorial::DONE_KEY));
    ok();
    EXPECT_FALSE(tutorial->parent());
    EXPECT_FALSE(rooms()->guidedTutorial);
    // Done for every game: the next room choice shows none.
    back();
    ASSERT_TRUE(openRooms("truco"));
    run(500);
    EXPECT_FALSE(rooms()->guidedTutorial);
}

TEST_F(GuidedTutorialTest, ALeftTutorialResumesAfterItsLastSlideAndTheBackKeyEndsItForGood) {
    answerRooms({Value("TREINO"), Value("RANKEADAPRO"), Value("GALERA")});
    ASSERT_TRUE(startSignedIn());
    ASSERT_TRUE(openRooms("truco"));
    ASSERT_TRUE(runUntil([&] { return rooms()->guidedTutorial != nullptr; }, 3000));
    ok();
    EXPECT_EQ(slides()->currentFrame(), 48);
    ok();
    ok();
    EXPECT_EQ(slides()->currentFrame(), 50);
    // Leaving the screen keeps the place; coming back resumes after the last slide passed.
    rooms()->guidedTutorial->onClose();
    rooms()->reinit();
    ASSERT_TRUE(runUntil([&] { return rooms()->guidedTutorial != nullptr; }, 3000));
    EXPECT_EQ(slides()->currentFrame(), 50);
    rooms()->goBack();
    EXPECT_FALSE(rooms()->guidedTutorial);
    EXPECT_TRUE(Register::getInstance().getBoolean(GuidedTutorial::DONE_KEY));
    ASSERT_TRUE(rooms());  // the back key closed the tutorial, not the screen
}

TEST_F(GuidedTutorialTest, BingoNeverShowsTheTutorial) {
    answerRooms({Value("LEVEL_1"), Value("LEVEL_2"), Value("LEVEL_3")});
    ASSERT_TRUE(startSignedIn());
    zt::LobbySelection::selectedGameType = "bingo";
    auto bingo = std::make_shared<RoomChoiceScreen>("bingo");
    active()->addScreen(bingo);
    ASSERT_TRUE(runUntil([&] { return !bingo->drawnRooms.empty(); }, 3000));
    EXPECT_FALSE(bingo->guidedTutorial);
}

}  // namespace
