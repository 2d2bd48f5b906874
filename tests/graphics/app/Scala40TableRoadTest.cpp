// The Scala 40 training table in the app, offline, with the advert stand-in drawing its adverts on the
// stage as the window does: upright (the user's table orientation setting) the user's cards, picture,
// points and buttons stand above the banner and take taps where they show, no corner button lies over
// a seat and the board leaves every seat in view at a deal's end; lying and upright the user's chat
// balloon stands whole on the screen beside the user's picture.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../../scala40/table/Scala40SeatsInView.h"
#include "../../scala40/table/Scala40TapPlayer.h"
#include "AdvertRoad.h"
#include "graphics/chat/Chat.h"
#include "scala40/Scala40GameScreen.h"
#include "support/ShownBounds.h"
#include "system/SysContainer2.h"
#include "utils/Random.h"

namespace {

using pf::StageAdPresenter;
using zt::Register;
using zt::Scala40GameScreen;
using zt::test::Scala40TapPlayer;

class Scala40TableRoadTest : public zt::test::AdvertRoadTest {
  protected:
    ~Scala40TableRoadTest() override {
        // The edition's list as it was, for the tests that follow in this program.
        if (portraitGames_)
            zt::ResourceBundle::getConfig()->mergeOverrides(pf::Map({{"portrait_games", *portraitGames_}}));
    }
    /// The user's setting turns the table upright; the edition's list lets Scala 40 turn.
    void upright() {
        portraitGames_ = zt::ResourceBundle::getConf("portrait_games");
        zt::ResourceBundle::getConfig()->mergeOverrides(
            pf::Map({{"portrait_games", "scala40," + *portraitGames_}}));
        Register::getInstance().setValue("preferredOrientation", "portrait");
        Register::getInstance().setValue("preferredOrientationInGame", "portrait");
        host.resize(640, 1137);
    }
    /// Offline, from the game choice by taps to the bots' level and the user's first turn; a full-screen
    /// advert on the way is closed by its button.
    Scala40GameScreen* openTable() {
        zt::SysContainer2::rd() = zt::Random(1);  // the same deals every run
        zt::test::markTutorialSeen("scala40");
        EXPECT_TRUE(startOffline());
        run(1500);
        openPlayNow("scala40");
        if (!playNow()) return nullptr;
        zt::test::showTrainingSetup("scala40");
        tapPlayWithBots();
        Scala40GameScreen* t = nullptr;
        pf::DisplayObjectPtr level;
        EXPECT_TRUE(runUntil(
            [&] {
                closeFullScreenAdvert();
                t = dynamic_cast<Scala40GameScreen*>(active());
                return t && (level = t->guiLayer->getChildByName("BotDificultyDialog")) != nullptr;
            },
            40000));
        if (!t || !level) return nullptr;
        zt::test::playTrainingLevel(level, "easy");
        EXPECT_TRUE(runUntil([&] { return Scala40TapPlayer::ready(*t); }, 30000));
        run(1000);
        return t;
    }
    void closeFullScreenAdvert() {
        auto ad =
            std::dynamic_pointer_cast<pf::DisplayObjectContainer>(shownAdvert(StageAdPresenter::FULL_SCREEN));
        if (auto close = ad ? ad->getChildByName(StageAdPresenter::CLOSE) : nullptr) host.tapObject(*close);
    }
    pf::Rectangle onStage(const pf::DisplayObject& o) { return o.getBounds(&host.stage()); }
    bool takesTapAt(const pf::DisplayObject& o, double x, double y) {
        for (auto* p = host.stage().input().hitTarget(x, y); p; p = p->parent())
            if (p == &o) return true;
        return false;
    }

  private:
    std::optional<std::string> portraitGames_;
};

// Upright with the banner at the foot, at the user's first turn: every card of the user's hand shows
// whole above the banner and takes a tap over the strip of it that shows; the user's picture, points,
// the piles and the user's buttons stand above the banner too.
TEST_F(Scala40TableRoadTest, UprightTheUsersCardsPictureAndButtonsStandAboveTheBannerAndTakeTaps) {
    upright();
    auto* t = openTable();
    ASSERT_TRUE(t);
    ASSERT_FALSE(zt::Screen::isLandscape());
    auto banner = shownAdvert(StageAdPresenter::BANNER);
    ASSERT_TRUE(banner);
    const double bannerTop = onStage(*banner).y;
    const auto& hand = t->southHandList;
    ASSERT_GE(hand.size(), 13u);
    for (size_t i = 0; i < hand.size(); ++i) {
        const auto face = zt::test::shownBounds(*hand[i]->card());
        EXPECT_LE(face.y + face.height, bannerTop + 0.5) << hand[i]->value() << " runs under the banner";
        // The strip that shows: up to where the next card begins.
        const double right =
            i + 1 < hand.size() ? zt::test::shownBounds(*hand[i + 1]->card()).x : face.x + face.width;
        for (const double fy : {0.15, 0.5, 0.85}) {
            const double x = (face.x + right) / 2, y = face.y + face.height * fy;
            EXPECT_TRUE(takesTapAt(*hand[i], x, y))
                << hand[i]->value() << " takes no tap at " << x << "," << y;
        }
    }
    for (const char* name : {"south_points", "deck", "discard", "count_back", "count_discard_back",
                             "scala40_open", "sort_button", "current_player_south"}) {
        auto o = t->getObj(name);
        ASSERT_TRUE(o) << name;
        const auto r = zt::test::shownBounds(*o);
        EXPECT_LE(r.y + r.height, bannerTop + 0.5) << name << " runs under the banner";
    }
    const auto picture = zt::test::shownBounds(*t->getSeatAvatar("SOUTH"));
    ASSERT_FALSE(picture.isEmpty());
    EXPECT_LE(picture.y + picture.height, bannerTop + 0.5) << "the user's picture runs under the banner";
}

// Upright: at the user's first turn no corner button lies over a seat's picture, turn ring or points;
// the deal played on by taps to its end, the board's melds leave every seat in view as well.
TEST_F(Scala40TableRoadTest, UprightTheCornerButtonsAndTheBoardLeaveEverySeatInView) {
    upright();
    auto* t = openTable();
    ASSERT_TRUE(t);
    ASSERT_FALSE(zt::Screen::isLandscape());
    ASSERT_TRUE(t->chat().emojiIcon && t->chat().emojiIcon->visible());
    ASSERT_TRUE(t->itemSelectionIcon && t->itemSelectionIcon->stage());
    EXPECT_EQ(zt::test::Scala40SeatsInView::faults(*t, host), "");
    Scala40TapPlayer user;
    auto knock = t->getObj("batidaAnim");
    ASSERT_TRUE(knock);
    for (int step = 0; step < 80000 && !knock->visible(); ++step) {
        run(100);
        closeFullScreenAdvert();
        if (user.act(*t, host)) run(300);
    }
    ASSERT_TRUE(knock->visible()) << "the first deal never ended";
    ASSERT_FALSE(t->meldsLocal.empty());
    EXPECT_EQ(zt::test::Scala40SeatsInView::faults(*t, host), "");
}

class Scala40BalloonRoadTest : public Scala40TableRoadTest, public ::testing::WithParamInterface<bool> {};

// A line the user types in the table's chat shows in the user's balloon, whole on the screen (and
// above the banner upright), standing over the user's picture.
TEST_P(Scala40BalloonRoadTest, TheUsersChatBalloonStandsWholeOnTheScreenOverTheirPicture) {
    if (GetParam()) upright();
    auto* t = openTable();
    ASSERT_TRUE(t);
    ASSERT_EQ(zt::Screen::isLandscape(), !GetParam());
    ASSERT_TRUE(tapWhereHit(t->chat().chatIcon));
    run(500);
    auto chat = std::dynamic_pointer_cast<zt::Chat>(t->chat().getChatPanel());
    ASSERT_TRUE(chat && chat->isOpen());
    ASSERT_TRUE(tapWhereHit(find(chat->clip(), "chatImputHitBox")));
    host.typeText("Boa sorte");
    ASSERT_TRUE(tapWhereHit(find(chat->clip(), "sendButton")));
    run(500);
    auto balloon = t->getObj("msg_south");
    ASSERT_TRUE(balloon && balloon->visible());
    const auto r = zt::test::shownBounds(*balloon);
    const double w = host.stage().stageWidth();
    double bottom = host.stage().stageHeight();
    if (auto banner = shownAdvert(StageAdPresenter::BANNER)) bottom = onStage(*banner).y;
    EXPECT_GE(r.x, 0);
    EXPECT_LE(r.x + r.width, w);
    EXPECT_GE(r.y, 0);
    EXPECT_LE(r.y + r.height, bottom + 0.5);
    const auto picture = zt::test::shownBounds(*t->getSeatAvatar("SOUTH"));
    const double middle = picture.x + picture.width / 2;
    EXPECT_TRUE(r.x < middle && middle < r.x + r.width) << "the balloon stands away from the user's picture";
    EXPECT_LT(r.y + r.height, picture.y + picture.height / 2)
        << "the balloon stands below the user's picture";
}

INSTANTIATE_TEST_SUITE_P(Orientations, Scala40BalloonRoadTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return i.param ? "Upright" : "Lying";
                         });

}  // namespace
