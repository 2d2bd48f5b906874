// The solitaire table's mode lobby: a signed-in player's picture in its header, its labels when the
// language changes, its mode carousel under the arrows, and its music when the app comes back to the front.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "SolitaireTableFixture.h"
#include "avatar/Avatar.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/table/GameMenu.h"
#include "graphics/table/GameMenuModern.h"
#include "graphics/table/TableText.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tween.h"
#include "support/FakeRemoteConfig.h"
#include "utils/RemoteConfigFirebase.h"

using namespace zt;
using zt::test::SolitaireTableTest;

namespace {

class SolitaireLobbyTest : public SolitaireTableTest {
  protected:
    ~SolitaireLobbyTest() override { ResourceBundle::setUserPreferredLocale("português"); }
    void openLobby() {
        table = GameScreen::make<SolitaireGameScreen>("SOLITAIRE", "TREINO", "p1", pf::Value::null(), true);
        root->addScreen(table);
        advance(100);
        ASSERT_TRUE(table->lobby().shown());
    }
    std::string text(const pf::DisplayObjectPtr& parent, const std::string& name) const {
        auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(parent);
        auto t = c ? std::dynamic_pointer_cast<pf::TextField>(c->getChildByName(name)) : nullptr;
        return t ? t->text() : "(none)";
    }
    std::string modeLabel(const std::string& card) const {
        return text(table->lobby().clip()->getChildByName(card), "modelabel");
    }
    std::string buttonText(const std::string& button) const {
        return text(std::dynamic_pointer_cast<pf::DisplayObjectContainer>(table->part(button))
                        ->getChildByName("content"),
                    "text");
    }
};

TEST_F(SolitaireLobbyTest, AChangedLanguageRedrawsTheLobbysModesPlayButtonAndTheTablesButtons) {
    openLobby();
    const struct {
        const char* language;
        const char* drawOne;
        const char* duel;
        const char* play;
        const char* undo;
    } cases[] = {
        {"english", "Draw 1", "Duel", "PLAY", "undo"},
        {"deutsch", "Ziehen 1", "Duell", "SPIELEN", "rückgängig"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        ResourceBundle::setUserPreferredLocale(c.language);
        // As the settings apply a chosen language: to the screen on top.
        Screen::activeScreen()->languageChanged();
        EXPECT_EQ(modeLabel("container1"), c.drawOne);
        EXPECT_EQ(modeLabel("container3"),
                  std::string(c.drawOne).substr(0, std::string(c.drawOne).size() - 1) + "3");
        EXPECT_EQ(modeLabel("containerduel"), c.drawOne) << "a duel is a draw-one deal";
        EXPECT_EQ(text(table->lobby().clip()->getChildByName("containerduel"), "classic"), c.duel);
        EXPECT_EQ(text(table->lobby().clip()->getChildByName("playButton"), "caption"), c.play);
        EXPECT_EQ(buttonText("undo"), c.undo);
        EXPECT_EQ(text(table->part("bar"), "time_txt"), TableText::lowerKey(GameScreen::getString("time")));
    }
}

TEST_F(SolitaireLobbyTest, AGuestsBannerShowsTheLastPointsOfTheCentreModeUnderItsTitleAndNeverOnTheDuel) {
    auto& store = Register::getInstance();
    store.setValue("localPointsSolitaire1", 1500);
    store.setValue("localPointsSolitaire3", -1);
    const struct {
        const char* language;
        std::string title;
    } cases[] = {{"english", "highscore"}, {"deutsch", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        ResourceBundle::setUserPreferredLocale(c.language);
        openLobby();
        auto banner = std::dynamic_pointer_cast<pf::MovieClip>(
            table->lobby().clip()->getChildByName("highscoreBanner"));
        ASSERT_TRUE(banner);
        advance(400);
        EXPECT_TRUE(banner->visible());
        EXPECT_EQ(text(banner, "points"), "1500");
        EXPECT_EQ(text(banner, "title"), c.title.empty() ? GameScreen::getString("record") : c.title);
        EXPECT_EQ(banner->currentLabel(), "1");
        // Offline: no top-ranking mark.
        EXPECT_FALSE(std::dynamic_pointer_cast<pf::DisplayObjectContainer>(banner)
                         ->getChildByName("topRanking")
                         ->visible());
        // The felt of the lobby is the solitaire green of its side.
        auto felt =
            std::dynamic_pointer_cast<pf::MovieClip>(table->lobby().clip()->getChildByName("table_big"));
        EXPECT_EQ(felt->currentLabel(),
                  std::string("solitaire_green") + (Screen::isLandscape() ? "_landscape" : "_portrait"));
        for (const char* arrow : {"rightarrow", "rightarrow"}) {
            const auto at = pf::HeadlessHost::centerOf(*table->lobby().clip()->getChildByName(arrow));
            host.pointerDown(at.x, at.y);
            host.pointerUp(at.x, at.y);
            advance(700);
        }
        // Draw three (stored -1), then the duel: no banner.
        EXPECT_EQ(table->lobby().getMode(), "duel");
        EXPECT_FALSE(banner->visible());
        table->close(false);
        advance(500);
    }
}

TEST_F(SolitaireLobbyTest, TheTopRankingMarkALostConnectionTookStaysOffWhenTheConnectionComesBack) {
    openLobby();
    auto banner = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(
        table->lobby().clip()->getChildByName("highscoreBanner"));
    ASSERT_TRUE(banner);
    auto top = banner->getChildByName("topRanking");
    auto ranking = table->lobby().clip()->getChildByName("rankingHitbox");
    ASSERT_TRUE(top && ranking);
    EXPECT_FALSE(top->visible());
    EXPECT_FALSE(ranking->visible());
    // The lobby refreshed in place once the connection is back: the ranking entry returns, the mark not.
    connect();
    table->reinit();
    advance(100);
    EXPECT_TRUE(ranking->visible());
    EXPECT_FALSE(top->visible());
}

TEST_F(SolitaireLobbyTest, ACarouselMoveWaitsForTheStepsTheTableQueuedBeforeIt) {
    openLobby();
    auto clip = table->lobby().clip();
    auto centre = clip->getChildByName("container1");
    const double before = centre->x();
    bool queuedDone = false;
    table->getAnimTimeline()->append(
        pf::Tween::delayedCall(1, [&] { queuedDone = true; }, {.owner = table->owner()}));
    ASSERT_TRUE(host.tapObject(*clip->getChildByName("rightarrow")));
    // The mode changes at once; the cards move only after the queued second.
    EXPECT_EQ(table->lobby().getMode(), "3");
    advance(700);
    EXPECT_FALSE(queuedDone);
    EXPECT_DOUBLE_EQ(centre->x(), before);
    advance(1200);
    EXPECT_TRUE(queuedDone);
    EXPECT_LT(centre->x(), before);
    // The move done, the next tap moves on at once.
    ASSERT_TRUE(host.tapObject(*clip->getChildByName("rightarrow")));
    EXPECT_EQ(table->lobby().getMode(), "duel");
}

// With the duel switched off remotely, playing it shows the closed-rooms notice, whose button is
// labelled and closes it.
TEST_F(SolitaireLobbyTest, TheClosedDuelsNoticeHasALabelledButtonThatClosesIt) {
    auto remote = zt::test::FakeRemoteConfig::start({{"solitaire_duel_enabled", "false"}});
    struct EndRemote {
        ~EndRemote() { RemoteConfigFirebase::reset(); }
    } endRemote;
    Register::getInstance().setValue("lastSelectedMode", 2);
    openLobby();
    ASSERT_EQ(table->lobby().getMode(), "duel");
    ASSERT_TRUE(host.tapObject(*table->lobby().clip()->getChildByName("playButton")));
    advance(600);
    std::shared_ptr<Dialog> notice;
    for (int i = 0; i < host.stage().numChildren(); ++i)
        if (auto d = std::dynamic_pointer_cast<Dialog>(host.stage().getChildAt(i))) notice = d;
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->currentFrameLabel(),
              Screen::isLandscape() ? "white_door_landscape" : "white_door_portrait");
    auto label = notice->element<pf::TextField>("label");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), GameScreen::getString("ok"));
    EXPECT_FALSE(label->text().empty());
    ASSERT_TRUE(host.tapObject(*notice->element("okButton")));
    EXPECT_FALSE(notice->parent());
    table->close(false);
    advance(500);
}

// Without a user the lobby makes the placeholder user, who is named "player" in the user's language.
TEST_F(SolitaireLobbyTest, WithoutAUserTheLobbyMakesThePlaceholderNamedAsAPlayer) {
    DIVUUser::setInstance(nullptr);
    openLobby();
    auto user = DIVUUser::getInstance();
    ASSERT_TRUE(user);
    EXPECT_EQ(user->id, "-1");
    EXPECT_EQ(user->alias, GameScreen::getString("player"));
    EXPECT_FALSE(user->alias.empty());
}

// The game logo shows the frame of the mode on show and the player's language (German shows the
// English one), and follows the carousel.
TEST_F(SolitaireLobbyTest, TheGameLogoShowsTheFrameOfTheModeAndTheLanguage) {
    const struct {
        const char* language;
        const char* locale;
    } cases[] = {{"português", "_pt_BR"}, {"english", "_en_US"}, {"deutsch", "_en_US"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        ResourceBundle::setUserPreferredLocale(c.language);
        Register::getInstance().setValue("lastSelectedMode", 2);
        openLobby();
        auto logo = std::dynamic_pointer_cast<pf::MovieClip>(table->lobby().clip()->getChildByName("lobbylogo"));
        ASSERT_TRUE(logo);
        EXPECT_EQ(logo->currentFrameLabel(), std::string("duel") + c.locale);
        ASSERT_TRUE(host.tapObject(*table->lobby().clip()->getChildByName("rightarrow")));
        advance(1000);
        ASSERT_NE(table->lobby().getMode(), "duel");
        EXPECT_EQ(logo->currentFrameLabel(), table->lobby().getMode() + c.locale);
        table->close(false);
        advance(100);
    }
}

TEST_F(SolitaireLobbyTest, BackInFrontOnTheLobbyItsMusicStartsAgainButNotOverADeal) {
    std::vector<std::string> loops;
    auto hooks = ScreenHooks::hooks();
    // The hook below sees this test's list only: the app's hooks come back when it ends.
    struct Restore {
        ScreenHooks::Hooks saved;
        ~Restore() { ScreenHooks::set(saved); }
    } restore{hooks};
    hooks.playFadeLoop = [&](const std::string& sound, double, double, double, double) {
        loops.push_back(sound);
    };
    ScreenHooks::set(hooks);
    openLobby();
    // The lobby starts its music when it is built.
    ASSERT_EQ(loops.size(), 1u);
    // As the app shell passes the device's events on to the screen on top.
    Screen::activeScreen()->onHandleDeactivate();
    advance(100);
    Screen::activeScreen()->onHandleActivate();
    advance(100);
    ASSERT_EQ(loops.size(), 2u);
    EXPECT_EQ(loops[1], loops[0]);
    // In a deal, coming back plays no lobby music.
    ASSERT_TRUE(host.tapObject(*table->lobby().clip()->getChildByName("playButton")));
    advance(4000);
    ASSERT_FALSE(table->lobby().shown());
    const size_t before = loops.size();
    // As the app shell passes the device's events on to the screen on top.
    Screen::activeScreen()->onHandleDeactivate();
    advance(100);
    Screen::activeScreen()->onHandleActivate();
    advance(100);
    EXPECT_EQ(loops.size(), before);
}

TEST_F(SolitaireLobbyTest, ASignedInPlayersHeaderShowsTheirPictureAndATapOnItChangesThePicture) {
    zt::test::signIn(true);
    connect();
    openLobby();
    auto header = std::dynamic_pointer_cast<pf::MovieClip>(table->lobby().clip()->getChildByName("header"));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->currentFrame(), 2);
    auto avatar = std::dynamic_pointer_cast<Avatar>(header->getChildByName("avatar"));
    ASSERT_TRUE(avatar);
    EXPECT_EQ(avatar->playerName, "ana");
    // The pass's mark for a pass holder.
    ASSERT_TRUE(avatar->getChildByName("bottom_left"));
    EXPECT_TRUE(avatar->getChildByName("bottom_left")->visible());
    ASSERT_FALSE(GameMenu::choice && GameMenu::choice->stage());
    ASSERT_TRUE(host.tapObject(*header));
    advance(100);
    EXPECT_TRUE(GameMenu::choice && GameMenu::choice->stage());
    if (GameMenu::choice && GameMenu::choice->parent())
        GameMenu::choice->parent()->removeChild(GameMenu::choice.get());
    GameMenu::choice.reset();
}

TEST_F(SolitaireLobbyTest, TheLobbysMenuButtonOpensTheInGameMenuOverTheLobby) {
    openLobby();
    ASSERT_TRUE(table->menuModern);
    ASSERT_FALSE(table->menuModern->open);
    ASSERT_TRUE(host.tapObject(*table->lobby().clip()->getChildByName("menu")));
    advance(1000);
    EXPECT_TRUE(table->menuModern->open);
    // Its entries are in reach, not under the lobby.
    auto entry = table->menuModern->itemClip(GameMenuModern::Item::Config);
    ASSERT_TRUE(entry);
    const pf::Point at = pf::HeadlessHost::centerOf(*entry);
    const pf::DisplayObject* hit = host.stage().input().hitTarget(at.x, at.y);
    for (; hit && hit != table->menuModern.get(); hit = hit->parent()) {
    }
    EXPECT_TRUE(hit);
    // Tapped again, it closes.
    ASSERT_TRUE(host.tapObject(*table->lobby().clip()->getChildByName("menu")));
    advance(1000);
    EXPECT_FALSE(table->menuModern->open);
}

TEST_F(SolitaireLobbyTest, EachLobbyDrawsTheMenuAnewWithItsChatButtonsHiddenAndTheMenuStillOpens) {
    openLobby();
    const auto count = [&](const std::string& name, bool visibleOnly) {
        int n = 0;
        for (int i = 0; i < table->guiLayer->numChildren(); ++i) {
            auto o = table->guiLayer->getChildAt(i);
            if (o->name() == name && (!visibleOnly || o->visible())) ++n;
        }
        return n;
    };
    const auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        ASSERT_TRUE(table->chat().chatIcon);
        EXPECT_FALSE(table->chat().chatIcon->visible());
        if (table->chat().emojiIcon) {
            EXPECT_FALSE(table->chat().emojiIcon->visible());
        }
        // One chat button, none shown, and the menu icon the table works with is the one on the screen.
        EXPECT_EQ(count("chatIcon", false), 1);
        EXPECT_EQ(count("chatIcon", true), 0);
        ASSERT_TRUE(table->menuIcon);
        EXPECT_TRUE(table->menuIcon->stage());
    };
    check("a new table's lobby");
    auto firstChat = table->chat().chatIcon;
    // A sign-in while the lobby shows builds it anew on the same table.
    zt::test::signIn();
    table->afterLogin();
    advance(100);
    check("the lobby built again");
    EXPECT_NE(table->chat().chatIcon, firstChat);
    // Refreshed in place (the connection came back), the menu stays as it was and chat buttons
    // shown meanwhile are hidden again.
    auto chat = table->chat().chatIcon;
    for (const auto& icon : {table->chat().chatIcon, table->chat().emojiIcon})
        if (icon) icon->setVisible(true);
    table->reinit();
    advance(100);
    check("the lobby refreshed");
    EXPECT_EQ(table->chat().chatIcon, chat);
    ASSERT_TRUE(host.tapObject(*table->menuIcon));
    advance(600);
    EXPECT_TRUE(table->menuModern);
}

}  // namespace

namespace {

class SolitaireCarouselTest : public SolitaireLobbyTest, public ::testing::WithParamInterface<bool> {
  protected:
    SolitaireCarouselTest() {
        ResourceBundle::portraitGames = "solitaire";
        if (GetParam())
            useSize(1137, 640, true);
        else
            useSize(640, 1137, false);
    }
    ~SolitaireCarouselTest() override { ResourceBundle::portraitGames.clear(); }
};

TEST_P(SolitaireCarouselTest, EachArrowTapLeavesTheChosenModeInTheMiddleAndTheOthersOnEitherSide) {
    openLobby();
    auto clip = table->lobby().clip();
    ASSERT_TRUE(clip);
    const auto x = [&](const char* card) { return clip->getChildByName(card)->x(); };
    // The slots as the lobby first lays the cards out: duel, draw one, draw three.
    const double middle = x("container1"), step = x("container3") - middle;
    ASSERT_GT(step, 0);
    // The side cards' stops, where a card that wraps round ends.
    const bool landscape = GetParam();
    const double leftStop = landscape ? 109.85 : -245.55, rightStop = landscape ? 740.85 : 533.55;
    EXPECT_NEAR(x("containerduel"), leftStop, 0.5);
    // The chosen card stands in the screen's middle.
    const auto shown = clip->getChildByName("container1")->getBounds(&host.stage());
    EXPECT_NEAR(shown.x + shown.width / 2, host.stage().stageWidth() / 2.0, 2);
    const std::map<std::string, const char*> cardOf = {
        {"1", "container1"}, {"3", "container3"}, {"duel", "containerduel"}};
    // Round and round both ways, by taps on the arrows as a user makes them.
    for (const char* arrow : {"rightarrow", "rightarrow", "rightarrow", "rightarrow", "leftarrow",
                              "leftarrow", "leftarrow", "rightarrow", "leftarrow"}) {
        auto a = clip->getChildByName(arrow);
        ASSERT_TRUE(a);
        ASSERT_TRUE(host.tapObject(*a)) << arrow;
        advance(1200);
        const std::string mode = table->lobby().getMode();
        SCOPED_TRACE(std::string(arrow) + " to " + mode);
        const char* chosen = cardOf.at(mode);
        EXPECT_NEAR(x(chosen), middle, 0.5);
        EXPECT_NEAR(clip->getChildByName(chosen)->alpha(), 1, 1e-6);
        std::vector<double> sides;
        for (const auto& [m, card] : cardOf)
            if (m != mode) sides.push_back(x(card));
        std::sort(sides.begin(), sides.end());
        EXPECT_NEAR(sides[0], middle - step, 0.5);
        EXPECT_NEAR(sides[1], middle + step, 0.5);
        // The card that wrapped round stands exactly at its stop.
        if (std::string(arrow) == "leftarrow") {
            EXPECT_DOUBLE_EQ(sides[0], leftStop);
        } else {
            EXPECT_DOUBLE_EQ(sides[1], rightStop);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Orientations, SolitaireCarouselTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return i.param ? "Landscape" : "Portrait";
                         });

}  // namespace
