#include <gtest/gtest.h>

#include "MatchEndFixture.h"
#include "graphics/matchend/GameFinalScreen.h"
#include "graphics/matchend/WinnerAvatarClip.h"
#include "platform/display/BitmapData.h"

namespace zt::test {
namespace {

class GameFinalScreenAvatarsTest : public MatchEndTest {
  protected:
    static std::shared_ptr<pf::MovieClip> playerPanel(GameFinalScreen& s, int i) {
        auto holder = findAs<pf::DisplayObjectContainer>(s, "players");
        return holder ? std::dynamic_pointer_cast<pf::MovieClip>(
                            holder->getChildByName("player_" + std::to_string(i)))
                      : nullptr;
    }
    static std::shared_ptr<Avatar> widgetOf(GameFinalScreen& s, int i) {
        auto p = playerPanel(s, i);
        return p ? std::dynamic_pointer_cast<Avatar>(p->getChildByName("avatar")) : nullptr;
    }
    static bool badgeShown(const Avatar& a) {
        auto b = a.getChildByName("top_right");
        return b && b->visible();
    }
    /// A seat widget that received its player's picture from the server.
    static std::shared_ptr<Avatar> withPhoto(const std::string& nick, const std::string& seat) {
        auto a = seatAvatar(nick, seat);
        a->loadAvatar(nick, pf::BitmapData::create(40, 40, false, 0xFF3366CC), seat);
        return a;
    }
};

TEST_F(GameFinalScreenAvatarsTest, ThePanelsCopyTheSeatsWidgetsAndTheirBadges) {
    signIn(true);
    LobbySelection::selectedRoomType = "GALERA";
    auto t = open("SUECA", "GALERA");
    t->setUserVip("WEST", true);
    auto s = std::make_shared<GameFinalScreen>(GameFinalScreen::Names{"ana", "bia"},
                                               GameFinalScreen::Names{"rui", "eva"}, 3, 1, t);
    t->matchEnd().finalScreen = s;
    // The table gives its widgets before the screen is set up; the set-up keeps them.
    s->setAvatars(withPhoto("ana", "SOUTH"), seatAvatar("bia", "NORTH"), seatAvatar("rui", "WEST"), nullptr);
    t->addScreen(s);
    struct Row {
        int panel;
        const char* nick;
        const char* seat;
        bool photo, badge;
    };
    // The own badge follows the pass, the others the table's VIP flags; an absent east keeps the
    // face the panel showed by its nick.
    for (const Row& r : {Row{0, "ana", "SOUTH", true, true}, Row{1, "bia", "NORTH", false, false},
                         Row{2, "rui", "WEST", false, true}, Row{3, "eva", "", false, false}}) {
        SCOPED_TRACE(r.nick);
        auto w = widgetOf(*s, r.panel);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->currentLabel(), "inGame");
        EXPECT_EQ(w->lastName, r.nick);
        EXPECT_EQ(w->position, r.seat);
        EXPECT_EQ(w->hasPicture(), r.photo);
        EXPECT_EQ(badgeShown(*w), r.badge);
        EXPECT_FALSE(w->mouseEnabled()) << "a panel's picture takes no taps";
        EXPECT_EQ(textOf(*playerPanel(*s, r.panel), "nick"), r.nick);
    }
    s->closeQuietly();

    // A game of two ignores west and east.
    auto two = std::make_shared<GameFinalScreen>(GameFinalScreen::Names{"ana"}, GameFinalScreen::Names{"rui"},
                                                 12, 4, t);
    t->matchEnd().finalScreen = two;
    t->addScreen(two);
    two->setAvatars(seatAvatar("ana", "SOUTH"), seatAvatar("rui", "NORTH"), seatAvatar("eva", "WEST"),
                    seatAvatar("bia", "EAST"));
    EXPECT_EQ(widgetOf(*two, 1)->lastName, "rui");
    EXPECT_TRUE(widgetOf(*two, 2)->lastName.empty());
    EXPECT_FALSE(playerPanel(*two, 2)->visible());
    two->closeQuietly();
}

TEST_F(GameFinalScreenAvatarsTest, ThreePlayersFrameTheWinnerWhoeverWon) {
    struct Case {
        const char* winner;
        const char* panels[3];
        bool framed;
    };
    const Case cases[] = {
        {"", {"ana", "conquian_bot-Lia", "rui"}, false},
        {"ana", {"ana", "conquian_bot-Lia", "rui"}, true},
        {"rui", {"rui", "ana", "conquian_bot-Lia"}, true},
        {"Lia", {"conquian_bot-Lia", "ana", "rui"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.winner);
        LobbySelection::selectedRoomType = "GALERA";
        auto t = open("CONQUIAN", "GALERA");
        t->setUserVip("EAST", true);
        auto names = pf::Map::make({{"SOUTH", pf::Value("ana")},
                                    {"NORTH", pf::Value("conquian_bot-Lia")},
                                    {"EAST", pf::Value("rui")}});
        auto points =
            pf::Map::make({{"SOUTH", pf::Value(6)}, {"NORTH", pf::Value(4)}, {"EAST", pf::Value(9)}});
        auto s = GameFinalScreen::threePlayerGameFinal(names, points, c.winner, t);
        t->matchEnd().finalScreen = s;
        t->addScreen(s);
        s->setAvatars(seatAvatar("ana", "SOUTH"), seatAvatar("conquian_bot-Lia", "NORTH"), nullptr,
                      seatAvatar("rui", "EAST"));
        auto winner =
            std::dynamic_pointer_cast<WinnerAvatarClip>(playerPanel(*s, 0)->getChildByName("avatarWinner"));
        ASSERT_TRUE(winner);
        EXPECT_EQ(winner->visible(), c.framed);
        EXPECT_EQ(widgetOf(*s, 0)->visible(), !c.framed);
        for (int i = 0; i < 3; ++i) {
            auto w = i == 0 && c.framed ? winner->avatar() : widgetOf(*s, i);
            EXPECT_EQ(w->lastName, c.panels[i]) << i;
            // A Conquián bot shows its name alone; each badge follows its own seat's flag.
            const std::string nick = c.panels[i];
            EXPECT_EQ(textOf(*playerPanel(*s, i), "nick"), nick == "conquian_bot-Lia" ? "Lia" : nick) << i;
            EXPECT_EQ(badgeShown(*w), nick == "rui") << i;
            // The points stay with the player shown.
            EXPECT_EQ(textOf(*playerPanel(*s, i), "points"), nick == "ana"   ? "6 pts"
                                                             : nick == "rui" ? "9 pts"
                                                                             : "4 pts")
                << i;
        }
        s->closeQuietly();
    }
}

TEST_F(GameFinalScreenAvatarsTest, TheWinnersRaysTurnFiveTimesAndRestOnTheLastFrame) {
    auto clip = std::make_shared<WinnerAvatarClip>();
    clip->start();
    // One step a stage frame: 90 frames a turn, four turns and a half, then all five.
    for (int i = 0; i < 90 * 4 + 45; ++i) clip->advanceFrame();
    EXPECT_EQ(clip->loops, 4);
    EXPECT_TRUE(clip->isPlaying());
    for (int i = 0; i < 90; ++i) clip->advanceFrame();
    EXPECT_EQ(clip->loops, WinnerAvatarClip::LOOPS);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(clip->currentFrame(), WinnerAvatarClip::FRAMES);
    for (int i = 0; i < 10; ++i) clip->advanceFrame();
    EXPECT_EQ(clip->currentFrame(), WinnerAvatarClip::FRAMES);
}

}  // namespace
}  // namespace zt::test
