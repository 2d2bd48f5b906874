/*
 * Exercises the decorations of the end-of-match screen against simulated time: the emoji strip,
 * emojis that arrive, the training like panel, the reward video, the advert before the screen, the
 * logo and the layout's entrance. A test opens a table through the base fixture, hangs a
 * GameFinalScreen on it, then clicks or advances the clock and reads frames, positions and
 * visibility from named children of the display tree. The selected room type, the ScreenHooks and
 * the WatchVideoButton value are static state that outlives a table. Tests therefore set what they
 * need before they build the screen, and several put it back afterwards.
 */
#include <gtest/gtest.h>

#include <optional>

#include "MatchEndFixture.h"
#include "extension/WatchVideoButton.h"
#include "graphics/matchend/GameFinalScreen.h"
#include "graphics/matchend/GameFinalScreenArt.h"
#include "graphics/matchend/MatchEndSeams.h"
#include "graphics/util/ExternalMovieClipsLoader.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tween.h"
#include "utils/Register.h"

namespace zt::test {
namespace {

class GameFinalScreenDecorTest : public MatchEndTest {
  protected:
    // The user's side is fixed as "ana" with p1 points, so p2 belongs to the names in t2. The
    // table gets the screen in matchEnd().finalScreen before addScreen, so whatever looks for the
    // end screen through the table finds it from the start.
    std::shared_ptr<GameFinalScreen> endScreen(const std::shared_ptr<GameScreen>& t,
                                               GameFinalScreen::Names t2, int p1, int p2) {
        auto s = std::make_shared<GameFinalScreen>(GameFinalScreen::Names{"ana"}, t2, p1, p2, t);
        t->matchEnd().finalScreen = s;
        t->addScreen(s);
        return s;
    }
    // Loading is finished by simulated time, three steps of 600 ms. Call it before endScreen,
    // because the screen decides whether it has an emojisPanel when it is made.
    void loadEmojis() {
        ExternalMovieClipsLoader::loadNextMovieClips();
        for (int i = 0; i < 3; ++i) advance(600);
    }
    // Returns a bare pointer into the display tree: it is null when the child is no container, and
    // it is valid while the panel keeps that child.
    static pf::DisplayObjectContainer* strip(GameFinalScreen& s) {
        return dynamic_cast<pf::DisplayObjectContainer*>(s.panel->getChildByName("emojiPanel").get());
    }
    // Slots are numbered from 1, so slot(s, 1) is "emoji1". The screen must have its emojisPanel,
    // which the tests assert first.
    static std::shared_ptr<pf::MovieClip> slot(GameFinalScreen& s, int i) {
        return std::dynamic_pointer_cast<pf::MovieClip>(
            s.emojisPanel->getChildByName("emoji" + std::to_string(i)));
    }
};

TEST_F(GameFinalScreenDecorTest, TheEmojiStripOpensAndSendsAnEmojiToTheTable) {
    loadEmojis();
    LobbySelection::selectedRoomType = "GALERA";
    auto t = open("SUECA", "GALERA");
    auto system = std::make_shared<RecordingSystem>();
    t->setLocalSystem(system);
    auto s = endScreen(t, {"rui", "eva"}, 3, 1);
    ASSERT_TRUE(s->emojisPanel);
    // Closed, the strip stands at -529.5, and open at -2.5, a travel of 527. Both values are exact
    // in binary, so plain equality holds once the movement has ended.
    EXPECT_EQ(strip(*s)->x(), -529.5);
    EXPECT_FALSE(s->emojiListOpen);
    EXPECT_FALSE(slot(*s, 1)->mouseEnabled());
    // The flag turns with the click itself, while the position and the slots' mouse state are read
    // after 400 ms, when the strip has arrived.
    click(s->panel->getChildByName("emojiPanel"));
    EXPECT_TRUE(s->emojiListOpen);
    advance(400);
    EXPECT_EQ(strip(*s)->x(), -2.5);
    ASSERT_TRUE(slot(*s, 1)->mouseEnabled());
    // The recent list is read from the store; without one the defaults show, first 10.
    EXPECT_EQ(slot(*s, 1)->currentFrame(), 10);
    click(slot(*s, 1));
    advance(20);
    // One click must send one message. The assertion stops the test here otherwise, since the next
    // line reads the first call.
    ASSERT_EQ(system->calls.size(), 1u);
    // Searching backwards from position 0 can match at the very start and nowhere else, so a
    // result of 0 means that the recorded call begins with this name.
    EXPECT_EQ(system->calls[0].rfind("onUserMessage ", 0), 0u);
    // The handle closes it again and the slots stop answering.
    click(s->emojisPanel->getChildByName("backEmoji"));
    advance(400);
    EXPECT_EQ(strip(*s)->x(), -529.5);
    EXPECT_FALSE(slot(*s, 1)->mouseEnabled());
}

TEST_F(GameFinalScreenDecorTest, LockedRecentEmojisGiveWayAndAShortListIsFilledUp) {
    loadEmojis();
    auto recent = pf::List::make();
    for (int n : {40, 10, 9, 5, 6, 4, 3}) recent->push(pf::Value(n));
    // Stored before the screen is built, because the slots already show the list right after
    // endScreen, with no later refresh in between.
    Register::getInstance().setValue("recentEmojiUsed", pf::Value(recent));
    auto t = open("TRUCO", "GALERA");
    auto s = endScreen(t, {"rui"}, 3, 1);
    ASSERT_TRUE(s->emojisPanel);
    // The list of seven is completed with the smallest number missing (1); 40 is neither free nor
    // bought, so the first default not in the list (2) takes its place.
    std::vector<int> shown;
    for (int i = 1; i <= 8; ++i) shown.push_back(slot(*s, i)->currentFrame());
    EXPECT_EQ(shown, (std::vector<int>{2, 10, 9, 5, 6, 4, 3, 1}));
}

TEST_F(GameFinalScreenDecorTest, WithoutTheEmojiMovieTheStripIsHidden) {
    auto t = open("TRUCO", "GALERA");
    auto s = endScreen(t, {"rui"}, 3, 1);
    // A movie once loaded stays for later tests in the same process, so this state can be reached
    // only while no earlier test has loaded it. The case is then skipped instead of failing by
    // test order.
    if (s->emojisPanel) GTEST_SKIP() << "the emojis movie was loaded by an earlier test";
    EXPECT_FALSE(s->panel->getChildByName("emojiPanel")->visible());
}

TEST_F(GameFinalScreenDecorTest, AReceivedEmojiRisesOverItsSendersPanel) {
    loadEmojis();
    struct Case {
        GameFinalScreen::Names opponents;
        const char* seat;
        const char* ref;
    };
    // The place depends on the number of opponents as well as on the seat: "NORTH" alone is
    // emojiRef4, but with a second opponent it is emojiRef2 and "WEST" is emojiRef3. The
    // lower-case seats check that the letters' case does not matter.
    const Case cases[] = {{{"rui"}, "NORTH", "emojiRef4"},
                          {{"rui", "eva"}, "north", "emojiRef2"},
                          {{"rui", "eva"}, "WEST", "emojiRef3"},
                          {{"rui"}, "south", "emojiRef1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seat);
        auto t = open("TRUCO", "GALERA");
        auto s = endScreen(t, c.opponents, 3, 1);
        // A new emoji is appended to the screen's children, so the old count is also its index.
        const size_t before = s->numChildren();
        s->showEmojiFinalScreen("^^", c.seat);
        ASSERT_EQ(s->numChildren(), before + 1);
        auto emoji = s->getChildAt(static_cast<int>(before));
        auto ref = s->panel->getChildByName(c.ref);
        // The emoji is a child of the screen and its reference a child of the panel, so both are
        // taken to global coordinates before comparing. The start is random, so a window is
        // checked: from 90 left of the reference to 201 right of it.
        const auto at = ref->localToGlobal({0, 0});
        const auto shown = emoji->localToGlobal({0, 0});
        // It rises from a random point along its place, never over another panel.
        EXPECT_GE(shown.x, at.x - 90);
        EXPECT_LE(shown.x, at.x + 111 + 90);
        t->close(false);
    }
}

// Takes the whole way from the table's userMessage to the end screen, where the test above calls
// showEmojiFinalScreen directly. The seams are installed before the table opens.
TEST_F(GameFinalScreenDecorTest, AnEmojiLineTheTableReceivesRisesOnItsEndScreen) {
    loadEmojis();
    MatchEndSeams::install();
    auto t = open("TRUCO", "GALERA");
    auto s = endScreen(t, {"rui"}, 3, 1);
    const size_t before = s->numChildren();
    t->userMessage("rui", "^^", "NORTH");
    EXPECT_EQ(s->numChildren(), before + 1);
}

TEST_F(GameFinalScreenDecorTest, TheTrainingLikePanelTakesOneVote) {
    LobbySelection::selectedRoomType = "TREINO";
    auto t = open("TRUCO", "TREINO");
    auto s = endScreen(t, {"bot-rui"}, 12, 3);
    auto like = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(s->panel->getChildByName("likePanel"));
    ASSERT_TRUE(like && like->visible());
    auto up = std::dynamic_pointer_cast<pf::MovieClip>(like->getChildByName("likeButton"));
    auto down = std::dynamic_pointer_cast<pf::MovieClip>(like->getChildByName("deslikeButton"));
    // The first vote moves both buttons, the chosen one to frame 2 and the other to 18. The later
    // click on the other button must leave the first at 2, which shows that the vote is not
    // changed.
    click(up);
    EXPECT_EQ(up->currentFrame(), 2);
    EXPECT_EQ(down->currentFrame(), 18);
    click(down);
    EXPECT_EQ(up->currentFrame(), 2);
    // Elsewhere there is no panel.
    LobbySelection::selectedRoomType = "GALERA";
    auto other = open("TRUCO", "GALERA");
    auto s2 = endScreen(other, {"rui"}, 12, 3);
    EXPECT_FALSE(s2->panel->getChildByName("likePanel")->visible());
}

TEST_F(GameFinalScreenDecorTest, TheTrainingLikePanelAsksItsOneQuestionInPairsAndOneAgainstOne) {
    LobbySelection::selectedRoomType = "TREINO";
    const struct {
        const char* type;
        std::vector<std::string> opponents;
        const char* question;
    } cases[] = {{"TRUCO", {"bot-rui", "bot-ana"}, "feedbackPanelText"},
                 {"TRUCOMANO", {"bot-rui"}, "feedbackPanelText"}};
    for (const auto& c : cases) {
        auto t = open(c.type, "TREINO");
        auto s = endScreen(t, c.opponents, 12, 3);
        auto like =
            std::dynamic_pointer_cast<pf::DisplayObjectContainer>(s->panel->getChildByName("likePanel"));
        ASSERT_TRUE(like && like->visible()) << c.type;
        // The expected text comes from the same resource key rather than a literal, so the check
        // does not depend on the wording of the loaded language.
        EXPECT_EQ(std::dynamic_pointer_cast<pf::TextField>(like->getChildByName("text"))->text(),
                  ResourceBundle::get(c.question))
            << c.type;
    }
    // The room type is static and would otherwise stay at training for whatever runs next.
    LobbySelection::selectedRoomType = "GALERA";
}

TEST_F(GameFinalScreenDecorTest, AtTheFirstStakeLevelsTheCoinsPanelOffersARewardVideo) {
    std::vector<std::string> shown;
    bool ready = true;
    // A copy of the current hooks is changed and set back, so hooks that this test does not touch
    // keep working. The lambda reads ready by reference, which lets each case below switch the
    // answer without setting the hooks again.
    auto h = ScreenHooks::hooks();
    h.isRewardedVideoReady = [&ready] { return ready; };
    h.showRewardedVideo = [&shown](const std::string& where) { shown.push_back(where); };
    ScreenHooks::set(h);
    struct Case {
        const char* level;
        bool ready, offered;
    };
    // An offer needs both a low level and a video that is ready: level 2 with a video gets one,
    // level 5 with a video does not, and level 1 without a video does not either.
    for (const Case& c : {Case{"RANKEADAPRO_2", true, true}, Case{"RANKEADAPRO_5", true, false},
                          Case{"RANKEADAPRO_1", false, false}}) {
        SCOPED_TRACE(c.level);
        ready = c.ready;
        shown.clear();
        // Cleared in each round, so the value checked after the click can come only from this
        // round's click.
        WatchVideoButton::forceNextRewardValue = 0;
        LobbySelection::selectedRoomType = "RANKEADAPRO";
        signIn();
        auto t = open("TRUCO", "RANKEADAPRO");
        // The level is put on the table before the screen is made, and the ranking data before
        // showRake opens the coins panel that uses it.
        t->looks().tableTypeRankeada = c.level;
        auto s = endScreen(t, {"rui"}, 12, 3);
        s->setRankingData(pf::Map::make({{"ana", pf::Value("1/1/200/20/1000/180")},
                                         {"rui", pf::Value("2/2/-200/0/-1000/0")}}),
                          "20/200");
        s->showRake();
        auto credits = findAs<pf::MovieClip>(*s, "credits_panel");
        auto video = findAs<pf::MovieClip>(*s, "rewardVideo");
        ASSERT_TRUE(credits && video);
        EXPECT_EQ(video->visible(), c.offered);
        // The panel has a layout of its own for the case without a video, so the label must change
        // together with the button's visibility.
        EXPECT_EQ(credits->currentLabel(), c.offered ? "gain_coins" : "gain_coins_novideo");
        if (c.offered) {
            EXPECT_EQ(video->currentFrame(), 11);
            // The amount is read from the screen, not written here as a number. The same
            // rewardVideoCoins must appear on the button and, after the click, in
            // forceNextRewardValue.
            EXPECT_EQ(textOf(*video, "value0"), "+" + std::to_string(s->rewardVideoCoins));
            // A table the user leaves shows no advert after the video.
            t->matchEnd().playAgain = false;
            click(video);
            EXPECT_EQ(shown, std::vector<std::string>{"game_final"});
            EXPECT_EQ(WatchVideoButton::forceNextRewardValue, s->rewardVideoCoins);
            EXPECT_FALSE(t->canShowAd);
        }
        s->closeQuietly();
        t->close(false);
    }
    WatchVideoButton::forceNextRewardValue = 0;
}

TEST_F(GameFinalScreenDecorTest, AnInterstitialCanComeBeforeTheScreen) {
    remote({{"SHOW_INTERSTITIAL_BEFORE_FINAL_SCREEN", "true"}});
    std::function<void()> onClose;
    int adverts = 0;
    auto h = ScreenHooks::hooks();
    // The callback is kept instead of run, so the test decides when the advert closes. The other
    // hook counts the requests and, as the count is above 0 after the increment, answers that an
    // advert is showing.
    h.interestialOnCloseCallBack = [&](std::function<void()> f) { onClose = std::move(f); };
    h.showAdInterestitial = [&](bool) { return ++adverts > 0; };
    ScreenHooks::set(h);
    for (const char* room : {"TREINO", "GALERA"}) {
        SCOPED_TRACE(room);
        // Emptied per room, so the later assertion proves that this round's screen registered its
        // own callback.
        onClose = nullptr;
        LobbySelection::selectedRoomType = room;
        auto t = open("TRUCO", room);
        if (std::string(room) == "GALERA") t->enterPlayer("NORTH", "rui", "");
        advance(31000);  // the match lasted more than 30 s
        // A notification waiting to pop up holds still while the advert shows.
        Screen::notifyTimeLine = pf::Timeline::create();
        auto s = endScreen(t, {"rui"}, 12, 3);
        // While the advert shows, the screen exists but is held back: it is unseen, not yet marked
        // as the final screen, and the notification timeline is paused.
        EXPECT_FALSE(s->visible());
        EXPECT_FALSE(s->onGameFinalScreen);
        EXPECT_TRUE(Screen::notifyTimeLine->paused());
        ASSERT_TRUE(onClose);
        // 15100 ms passes the limit with the advert still open, so the screen appears without the
        // callback. In the training room nothing is advanced here, and the callback alone brings
        // the screen.
        if (std::string(room) == "GALERA") {
            // Against people the screen waits 15 s at most.
            advance(15100);
            EXPECT_TRUE(s->visible());
        }
        // For "GALERA" this callback comes late, when the screen is already up. It must leave the
        // screen visible and let the notification timeline run again.
        onClose();
        EXPECT_TRUE(s->visible());
        EXPECT_TRUE(s->onGameFinalScreen);
        EXPECT_FALSE(Screen::notifyTimeLine->paused());
        Screen::notifyTimeLine.reset();
        s->closeQuietly();
        t->close(false);
    }
    // One request per room, so neither the time limit nor the late callback may ask for a second
    // advert.
    EXPECT_EQ(adverts, 2);
}

TEST_F(GameFinalScreenDecorTest, TheGameLogoStandsOnItsPlace) {
    auto t = open("TRUCO", "GALERA");
    auto s = endScreen(t, {"rui"}, 12, 3);
    ASSERT_TRUE(s->myLogo);
    EXPECT_TRUE(s->myLogo->visible());
    auto footer = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(s->getChildByName("footer"));
    ASSERT_TRUE(footer);
    // The placeholder gives position and size but is itself hidden, so that only the logo is seen.
    // Sharing the footer as parent makes the two bounds directly comparable.
    auto place = footer->getChildByName("logo");
    EXPECT_FALSE(place->visible());
    EXPECT_EQ(s->myLogo->parent(), footer.get());
    // Height is the side that fills the place, to within 1. Width is only bounded below, because
    // it follows from the logo's own proportions.
    EXPECT_NEAR(s->myLogo->height(), place->height(), 1);
    // Fitted into the place, in its own proportions, and centred on it.
    const auto box = place->getBounds(footer.get()), drawn = s->myLogo->getBounds(footer.get());
    EXPECT_LE(drawn.width, box.width + 0.5);
    EXPECT_NEAR(drawn.x + drawn.width / 2, box.x + box.width / 2, 0.5);
    EXPECT_NEAR(drawn.y + drawn.height / 2, box.y + box.height / 2, 0.5);
}

}  // namespace
}  // namespace zt::test

namespace zt::test {
namespace {

TEST_F(GameFinalScreenDecorTest, TheLayoutPlaysItsEntranceOnlyWhereTheDeviceKeepsUp) {
    struct Case {
        double fps;
        const char* game;
        bool kickedOut;
        bool plays;
    };
    // Under 60 frames a second and in Solitaire the layout shows settled; an eliminated player's
    // layout plays in on every device.
    for (const Case& c : {Case{60, "SUECA", false, true}, Case{30, "SUECA", false, false},
                          Case{60, "SOLITAIRE", false, false}, Case{30, "SCALA40", true, true}}) {
        SCOPED_TRACE(std::string(c.game) + " at " + std::to_string(static_cast<int>(c.fps)));
        auto h = ScreenHooks::hooks();
        // The frame rate is copied into the hook, so the hook does not depend on the loop variable
        // after the round ends.
        h.fps = [fps = c.fps] { return fps; };
        ScreenHooks::set(h);
        LobbySelection::selectedRoomType = "GALERA";
        auto t = open(c.game, "GALERA");
        std::shared_ptr<GameFinalScreen> s;
        if (c.kickedOut) {
            s = GameFinalScreen::lostGameScreenPlayerKickedOut(pf::Map::make({{"SOUTH", pf::Value("ana")}}),
                                                               pf::Map::make({{"SOUTH", pf::Value(20)}}), t);
            t->matchEnd().finalScreen = s;
            t->addScreen(s);
        } else {
            s = endScreen(t, {"rui"}, 3, 1);
        }
        auto first = find(*s->panel, "player_0");
        ASSERT_TRUE(first);
        // Where the layout places the panel when it is not played in.
        auto settled = GameFinalScreenArt::resultPanel(s->currentLabel(), c.kickedOut ? 1 : 2);
        // The resting height comes from a second panel built for the same label and player count,
        // so the expected value is untouched by any animation on the screen under test.
        const double restY = find(*settled, "player_0")->y();
        if (c.plays) {
            // Waiting on the first frame: the panels are not in yet.
            EXPECT_EQ(s->panel->currentFrame(), 1);
            EXPECT_EQ(first->alpha(), 0);
            // The eliminated player's layout begins sooner. With the 150 ms that follow, it is
            // looked at after 300 ms and the others after 700 ms, both between the first and the
            // last frame.
            advance(c.kickedOut ? 150 : 550);
            advance(150);
            EXPECT_GT(s->panel->currentFrame(), 1);
            EXPECT_LT(s->panel->currentFrame(), s->panel->totalFrames());
        }
        advance(1500);
        // Played in or not, every case must end in the same state. Stopping one frame short of the
        // last is accepted.
        EXPECT_GE(s->panel->currentFrame(), s->panel->totalFrames() - 1);
        EXPECT_EQ(first->alpha(), 1);
        EXPECT_EQ(first->y(), restY);
        s->closeQuietly();
    }
}

}  // namespace
}  // namespace zt::test

namespace zt::test {
namespace {

// In portrait the game's logo stands in the panel: on every layout, the eliminated player's too, it
// lies the same step under the match time, clear of the title, the players' panels and the score.
TEST_F(GameFinalScreenDecorTest, InPortraitTheGameLogoStandsUnderTheMatchTimeOnEveryLayout) {
    LobbySelection::selectedRoomType = "GALERA";
    // Holds the distance between match time and logo place measured on the first layout. The later
    // layouts are compared with it to within 1, so no fixed distance is written down.
    std::optional<double> step;
    for (const char* layout : {"solo", "couples", "kickedout"}) {
        SCOPED_TRACE(layout);
        // Set in every round, since closing the previous table may have turned the stage.
        useSize(640, 1137, false);
        const std::string kind = layout;
        auto t = open(kind == "kickedout" ? "SCALA40" : "TRUCO", "GALERA");
        std::shared_ptr<GameFinalScreen> s;
        if (kind == "kickedout") {
            s = GameFinalScreen::lostGameScreenPlayerKickedOut(pf::Map::make({{"SOUTH", pf::Value("ana")}}),
                                                               pf::Map::make({{"SOUTH", pf::Value(20)}}), t);
            t->matchEnd().finalScreen = s;
            t->addScreen(s);
            s->initKickOutScreen();
        } else {
            s = endScreen(
                t, kind == "solo" ? GameFinalScreen::Names{"rui"} : GameFinalScreen::Names{"rui", "eva"}, 12,
                3);
            s->init();
        }
        advance(1000);
        ASSERT_NE(s->currentLabel().find("portrait"), std::string::npos) << s->currentLabel();
        ASSERT_TRUE(s->myLogo && s->panel);
        // Upright, the logo is a child of the panel and not of the footer, so the bounds below are
        // all taken in the panel's coordinates.
        EXPECT_EQ(s->myLogo->parent(), s->panel.get());
        auto* panel = s->panel.get();
        const auto logo = s->myLogo->getBounds(panel);
        const auto time = panel->getChildByName("timer")->getBounds(panel);
        // The logo's place (each logo fits it in its own proportions).
        const auto place = panel->getChildByName("logo")->getBounds(panel);
        if (!step) step = place.top() - time.bottom();
        EXPECT_NEAR(place.top() - time.bottom(), *step, 1);
        EXPECT_GT(logo.top(), time.bottom());
        // Not every layout has all of these children, so entries may be null. Null and hidden ones
        // are passed over below, since they cover nothing on the stage.
        std::vector<pf::DisplayObjectPtr> parts = {panel->getChildByName("you_lose"),
                                                   panel->getChildByName("you_win"),
                                                   panel->getChildByName("score")};
        if (auto players =
                std::dynamic_pointer_cast<pf::DisplayObjectContainer>(panel->getChildByName("players")))
            for (int i = 0; i < players->numChildren(); ++i) parts.push_back(players->getChildAt(i));
        for (const auto& p : parts) {
            if (!p || !p->visible()) continue;
            const auto b = p->getBounds(panel);
            const auto i = b.intersection(logo);
            // Only an overlap of more than 1 in both directions counts. An intersection 40 wide
            // and 0.5 high is two edges touching and passes.
            EXPECT_FALSE(i.width > 1 && i.height > 1) << "the logo over " << p->name();
        }
        s->closeQuietly();
        t->close(false);
    }
}

}  // namespace
}  // namespace zt::test
