// The domino edition's game choice layouts behind their remote switches, through the whole app.
#include <gtest/gtest.h>

#include "RoomsFixture.h"
#include "game/GameType.h"
#include "graphics/lobby/LobbyText.h"
#include "graphics/component/DragableObject.h"
#include "platform/host/HeadlessHost.h"
#include "graphics/shell/Entry.h"
#include "graphics/util/LobbySelection.h"
#include "platform/native/AccessibilityKit.h"
#include "utils/AppShell.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt::test {

namespace {

class DominoEditionTest : public RoomsTest {
  protected:
    ~DominoEditionTest() override {
        Entry::setDescriptor({});
        pf::AccessibilityKit::reset();
    }
    /// The app of an edition, with these remote values, signed in on its game choice.
    void startEdition(const std::string& appId, const std::string& remote) {
        Entry::Descriptor d;
        d.id = appId;
        Entry::setDescriptor(d);
        writeNative("remoteconfig", remote);
        ASSERT_TRUE(startSignedIn());
        ASSERT_TRUE(runUntil([&] { return tile("domino") != nullptr; }, 5000));
    }
    pf::MovieClipPtr tileClip(const std::string& game) const {
        return std::dynamic_pointer_cast<pf::MovieClip>(tile(game));
    }
    pf::MovieClipPtr background() const { return lobby()->background; }
};

constexpr const char* BACKGROUNDS = R"({"DOMINO_SINGLE_APP_GAME_BACKGROUD_ENABLED": "true"})";
constexpr const char* NEW_CHOICE = R"({"DOMINO_SINGLE_APP_NEW_GAME_CHOICE_ENABLED": "true"})";
constexpr const char* BOTH =
    R"({"DOMINO_SINGLE_APP_GAME_BACKGROUD_ENABLED": "true", "DOMINO_SINGLE_APP_NEW_GAME_CHOICE_ENABLED": "true"})";

TEST_F(DominoEditionTest, InProductionTheEditionKeepsTheStandardLayout) {
    startEdition("br.com.domino.mobile", "{}");
    EXPECT_EQ(AppShell::getAppGameType(), "tessaly");
    EXPECT_EQ(lobby()->gameTypes, (std::vector<std::string>{"domino", "dominomano", "dominodraw"}));
    EXPECT_FALSE(GameChoiceScreen::dominoGameBackgroundOn());
    EXPECT_FALSE(GameChoiceScreen::dominoNewGameChoiceOn());
    EXPECT_EQ(tileClip("domino")->currentFrame(), 5);
    EXPECT_EQ(background()->currentLabel(), "landscape");
}

TEST_F(DominoEditionTest, TilesOnTheirOwnBackgrounds) {
    startEdition("br.com.domino.mobile", BACKGROUNDS);
    ASSERT_TRUE(GameChoiceScreen::dominoGameBackgroundOn());
    const char* games[] = {"domino", "dominomano", "dominodraw"};
    for (int i = 0; i < 3; ++i) {
        auto t = tileClip(games[i]);
        ASSERT_TRUE(t) << games[i];
        EXPECT_EQ(t->currentFrame(), 12);
        auto grid = child<pf::MovieClip>(t, "bgGrid");
        EXPECT_EQ(grid->currentLabel(), LobbyText::upper(games[i]) + "_LAND");
        // Drawn when the tile first went to it: the scattered tiles, the game's own tile and the mask.
        EXPECT_EQ(grid->numChildren(), 3);
        EXPECT_EQ(child<pf::MovieClip>(t, "nameBar")->currentFrame(), 2);
        // A row of three from y 185, never the enlarged column.
        EXPECT_DOUBLE_EQ(t->x(), 32 + i * 363.0);
        EXPECT_DOUBLE_EQ(t->y(), 185);
        EXPECT_DOUBLE_EQ(t->scaleX(), 1);
    }
}

TEST_F(DominoEditionTest, TheFeltGameChoiceWithItsGameCards) {
    startEdition("br.com.domino.mobile", BOTH);
    ASSERT_TRUE(GameChoiceScreen::dominoNewGameChoiceOn());
    EXPECT_EQ(background()->currentFrame(), 8);
    // The card's heading shows in the colour its clip gives it.
    auto heading = child<pf::TextField>(lobby()->continuePlayingCard, "texto");
    ASSERT_TRUE(heading);
    EXPECT_TRUE(heading->visible());
    EXPECT_NE(heading->textColor(), 0xFFFFFFu);
    const char* games[] = {"domino", "dominomano", "dominodraw"};
    for (int i = 0; i < 3; ++i) {
        auto t = tileClip(games[i]);
        ASSERT_TRUE(t) << games[i];
        EXPECT_EQ(child<pf::MovieClip>(t, "logo")->currentLabel(), std::string(games[i]) + "_pt_BR");
        EXPECT_EQ(textOf(child(t, "playButton"), "buttonText"), "jogar");
        EXPECT_DOUBLE_EQ(t->scaleX(), 0.75);
        EXPECT_DOUBLE_EQ(t->x(), 153 + i * 295.0);
        EXPECT_DOUBLE_EQ(t->y(), 225);
    }
    // The cards count their players online once the server says.
    const auto counts = pf::Map::make({{"domino", 980}, {"dominomano", 12}, {"dominodraw", 40}});
    lobby()->setUsersOnline(counts);
    EXPECT_EQ(textOf(child(tileClip("domino"), "onlineInfo"), "online"), "980");
    // A card drawn again shows its count without the number (and without the icon), which comes with
    // the next count.
    GameType::allGamesList = {"dominomano", "domino", "dominodraw"};
    lobby()->updateGameOrder();
    auto info = child(tileClip("domino"), "onlineInfo");
    EXPECT_EQ(textOf(info, "online"), "");
    EXPECT_TRUE(child(info, "online")->visible());
    EXPECT_FALSE(child(info, "onlinePerson")->visible());
    lobby()->setUsersOnline(counts);
    EXPECT_EQ(textOf(child(tileClip("domino"), "onlineInfo"), "online"), "980");
    // With a screen reader on, a card and its picture are heard by their game.
    pf::AccessibilityKit::instance().active = true;
    GameType::allGamesList = {"domino", "dominomano", "dominodraw"};
    lobby()->updateGameOrder();
    for (const char* game : games) {
        auto t = tileClip(game);
        ASSERT_TRUE(t) << game;
        EXPECT_EQ(t->accessibilityProperties().name, ResourceBundle::get(game)) << game;
        EXPECT_EQ(t->accessibilityProperties().description, ResourceBundle::get(game)) << game;
        EXPECT_EQ(child(t, "logo")->accessibilityProperties().name, ResourceBundle::get(game)) << game;
    }
    // The felt shows through a holder with no fill: a press on empty felt does not reach the drag
    // panel; one on a card does.
    auto holder = lobby()->dragPanel()->_container->parent();
    ASSERT_TRUE(holder);
    auto inPanel = [&](double x, double y) {
        for (auto* o = host.stage().input().hitTarget(x, y); o; o = o->parent())
            if (o == holder) return true;
        return false;
    };
    const auto bounds = tile("dominodraw")->getBounds(&host.stage());
    const auto middle = pf::HeadlessHost::centerOf(*tile("dominodraw"));
    EXPECT_TRUE(inPanel(middle.x, middle.y));
    EXPECT_FALSE(inPanel(middle.x, bounds.bottom() + 60)) << "the felt under the cards";
    // A card opens its game.
    tap(tile("dominomano"));
    ASSERT_TRUE(runUntil([&] { return !lobby(); }, 3000));
    EXPECT_EQ(LobbySelection::selectedGameType.value_or(""), "dominomano");
}

// Three games give the continue-playing card nothing to offer; somebody who played here still never
// sees the first-access tutorial.
TEST_F(DominoEditionTest, WhoeverPlayedHereSeesNoFirstAccessTutorialThoughTheCardOffersNoGames) {
    Entry::Descriptor d;
    d.id = "br.com.domino.mobile";
    Entry::setDescriptor(d);
    writeNative("remoteconfig", R"({"SHOW_TUTORIAL_FIRST_ACCESS": "true"})");
    Register::getInstance().setValue("LastPlayedGames", "domino");
    // Past the first start's carousel.
    Register::getInstance().setValue("first_access_fast_game_config_enable", false);
    ASSERT_TRUE(startOffline()) << (active() ? active()->typeName() : "nothing");
    run(1000);
    ASSERT_TRUE(lobby()->continuePlayingCard);
    EXPECT_EQ(lobby()->continuePlayingCard->currentFrame(), 10);
    EXPECT_FALSE(lobby()->tutorial);
}

TEST_F(DominoEditionTest, OtherEditionsIgnoreTheSwitches) {
    startEdition("br.com.zentaro.mobile", BOTH);
    EXPECT_FALSE(GameChoiceScreen::dominoGameBackgroundOn());
    EXPECT_FALSE(GameChoiceScreen::dominoNewGameChoiceOn());
    EXPECT_EQ(tileClip("domino")->currentFrame(), 5);
    EXPECT_EQ(background()->currentLabel(), "landscape");
}

}  // namespace

}  // namespace zt::test
