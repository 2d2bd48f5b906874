#include <gtest/gtest.h>

#include "MatchEndFixture.h"
#include "game/DIVUUser.h"
#include "graphics/matchend/GameFinalScreen.h"
#include "graphics/matchend/WinnerAvatarClip.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MouseEvent.h"
#include "support/AvatarPictures.h"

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
    KnownPictures pictures;
    for (const char* nick : {"bia", "rui", "eva"}) pictures.of(nick);
    auto s = std::make_shared<GameFinalScreen>(GameFinalScreen::Names{"ana", "bia"},
                                               GameFinalScreen::Names{"rui", "eva"}, 3, 1, t);
    t->matchEnd().finalScreen = s;
    // The table gives its widgets before the screen is set up; the set-up keeps them.
    auto south = withPhoto("ana", "SOUTH");
    s->setAvatars(south, seatAvatar("bia", "NORTH"), seatAvatar("rui", "WEST"), nullptr);
    t->addScreen(s);
    struct Row {
        int panel;
        const char* nick;
        const char* seat;
        bool photo, badge;
    };
    // The own badge follows the pass, the others the table's VIP flags; a seat without picture bytes
    // is copied by the name the table wrote on it; an absent east keeps the face the panel showed by
    // its nick.
    for (const Row& r : {Row{0, "ana", "SOUTH", true, true}, Row{1, "bia", "NORTH", false, false},
                         Row{2, "rui", "WEST", false, true}, Row{3, "eva", "", false, false}}) {
        SCOPED_TRACE(r.nick);
        auto w = widgetOf(*s, r.panel);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->currentLabel(), "inGame");
        EXPECT_EQ(shownPicture(*w), r.photo ? south->avatarImg : pictures.of(r.nick));
        EXPECT_EQ(w->position, r.seat);
        EXPECT_EQ(badgeShown(*w), r.badge);
        EXPECT_FALSE(w->hasEventListener(pf::MouseEvent::CLICK)) << "a panel's picture answers no taps";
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
    EXPECT_EQ(shownPicture(*widgetOf(*two, 1)), pictures.of("rui"));
    EXPECT_FALSE(shownPicture(*widgetOf(*two, 2)));
    EXPECT_FALSE(playerPanel(*two, 2)->visible());
    two->closeQuietly();
}

// Picture bytes that are no image, or hold nothing: the seat keeps the picture it showed and signals
// nothing, and keeps the name, seat and bytes; the end screen's copy gets those bytes, so it draws
// nothing and fetches nothing by name, not the picture of the seat's earlier player.
TEST_F(GameFinalScreenAvatarsTest, BytesThatAreNoImageStayWithTheSeatAndTheEndScreenCopiesThem) {
    signIn(false);
    LobbySelection::selectedRoomType = "GALERA";
    auto t = open("SUECA", "GALERA");
    const std::string junk = "not a picture";
    for (const auto& bytes :
         {std::make_shared<pf::ByteArray>(reinterpret_cast<const uint8_t*>(junk.data()), junk.size()),
          std::make_shared<pf::ByteArray>()}) {
        SCOPED_TRACE(bytes->length());
        auto seat = withPhoto("rui", "EAST");
        int completions = 0;
        seat->addEventListener(pf::Event::COMPLETE, [&](pf::Event&) { ++completions; });
        // Eva takes the seat rui left, and the server sends her picture.
        seat->playerName = seat->lastName = "eva";
        seat->loadAvatar("eva", pf::Value(bytes), "EAST");
        EXPECT_TRUE(seat->hasPicture()) << "the picture shown stays";
        EXPECT_EQ(completions, 0);
        EXPECT_EQ(seat->playerName, "eva");
        EXPECT_EQ(seat->position, "EAST");
        EXPECT_EQ(seat->avatarImg, Avatar::undecodedPicture());
        auto s = std::make_shared<GameFinalScreen>(GameFinalScreen::Names{"ana", "bia"},
                                                   GameFinalScreen::Names{"rui", "eva"}, 3, 1, t);
        t->matchEnd().finalScreen = s;
        s->setAvatars(seatAvatar("ana", "SOUTH"), seatAvatar("bia", "NORTH"), seatAvatar("rui", "WEST"),
                      seat);
        t->addScreen(s);
        auto w = widgetOf(*s, 3);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->playerName, "eva") << "given bytes, not loaded by name";
        EXPECT_EQ(w->position, "EAST");
        EXPECT_EQ(w->avatarImg, Avatar::undecodedPicture());
        EXPECT_FALSE(w->hasPicture());
        s->closeQuietly();
    }
}

TEST_F(GameFinalScreenAvatarsTest, AGuestsPictureFillsItsDiscOnTheEndScreenAsAtTheTable) {
    // A guest's picture is made on the device and comes back at every load of a widget.
    DIVUUser::setInstance(DIVUUser::makePlaceholder());
    const std::string guest = DIVUUser::getInstance()->alias;
    DIVUUser::hooks().createRandomNotLoggedAvatar = [] {
        auto b = pf::BitmapData::create(256, 256, false, 0xFFFFDDBB);
        auto bytes = b->encode(b->rect(), "png");
        return std::make_shared<pf::ByteArray>(bytes.data(), bytes.length());
    };
    LobbySelection::selectedRoomType = "TREINO";
    auto t = open("TRUCO", "TREINO");
    auto seat = seatAvatar(guest, "SOUTH");
    seat->loadAvatar(guest, pf::Value::null(), "SOUTH");
    auto s = std::make_shared<GameFinalScreen>(GameFinalScreen::Names{guest, "bot-Clean"},
                                               GameFinalScreen::Names{"bot-Antenna", "bot-Blocks"}, 12, 10, t);
    t->matchEnd().finalScreen = s;
    // Given before the set-up and filled again by it: the panel's widget loads the picture twice.
    s->setAvatars(seat, seatAvatar("bot-Clean", "NORTH"), seatAvatar("bot-Antenna", "WEST"),
                  seatAvatar("bot-Blocks", "EAST"));
    t->addScreen(s);
    advance(500);
    for (const auto& w : {seat, widgetOf(*s, 0)}) {
        ASSERT_TRUE(w);
        auto holder = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(w->getChildByName("avatarImage"));
        ASSERT_TRUE(holder);
        std::shared_ptr<pf::Bitmap> picture;
        for (const auto& c : holder->children())
            if (auto b = std::dynamic_pointer_cast<pf::Bitmap>(c)) picture = b;
        ASSERT_TRUE(picture) << "no picture on " << (w == seat ? "the seat" : "the panel");
        // The picture spans the disc, centred on the widget, not its own size from the middle.
        const auto box = picture->getBounds(holder.get());
        auto white = w->getChildByName("avatarWhite");
        ASSERT_TRUE(white);
        const auto disc = white->getBounds(holder.get());
        EXPECT_NEAR(box.x, -box.width / 2, 0.5);
        EXPECT_NEAR(box.y, -box.height / 2, 0.5);
        EXPECT_LT(box.width, 200) << "drawn at the file's own size";
        EXPECT_NEAR(box.width, disc.width, disc.width * 0.1);
    }
    s->closeQuietly();
    DIVUUser::hooks().createRandomNotLoggedAvatar = nullptr;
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
    KnownPictures pictures;
    for (const char* nick : {"ana", "conquian_bot-Lia", "rui"}) pictures.of(nick);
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
            EXPECT_EQ(shownPicture(*w), pictures.of(c.panels[i])) << i;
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
