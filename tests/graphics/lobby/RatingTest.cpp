// The rate-the-app prompt over the lobby, through the whole app against the fake server.
#include <vector>

#include <gtest/gtest.h>

#include "RoomsFixture.h"
#include "game/GameType.h"
#include "graphics/component/RatingOverlay.h"
#include "graphics/menu/TopMenu.h"
#include "graphics/screen/Dialog.h"
#include "graphics/shell/Entry.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/native/AccessibilityKit.h"
#include "platform/native/RatingKit.h"
#include "support/FakeRemoteConfig.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt::test {

namespace {

// Drives the prompt as a user would: a test seeds the match counters, starts the lobby, then taps
// the prompt's children by name and reads back the counters, analytics events, opened links and
// server calls. The kits, the sent flag and the app descriptor are static state that outlives a
// test, so they are put back around each one.
class RatingTest : public RoomsTest {
  protected:
    RatingTest() { resetKits(); }
    ~RatingTest() override {
        resetKits();
        // The parchís test swaps the descriptor; left in place, it would change the edition seen
        // by tests that run later in the same process.
        Entry::setDescriptor({});
    }
    static void resetKits() {
        pf::RatingKit::reset();
        pf::AccessibilityKit::reset();
        // A sent ticket keeps later forms in the run from sending, so a test that waits for its
        // own ticket needs this flag down.
        RatingOverlay::alreadySent = false;
    }
    static Register& store() { return Register::getInstance(); }
    // Overwrites both counters, whatever an earlier step left there. The prompt is decided when a
    // screen starts, so call this before startLobby() or backOnGameChoice(), not after.
    static void matches(int played, bool wonLast) {
        store().setValue(RatingOverlay::PLAYED_GAMES, played);
        store().setValue(RatingOverlay::WON_LAST, wonLast);
    }
    // The -1 tells a counter that was never stored from one that was set back to 0.
    static int played() { return static_cast<int>(store().getNumber(RatingOverlay::PLAYED_GAMES, -1)); }
    /// The game choice signed in, its tiles drawn.
    void startLobby() {
        // Answers feedback tickets with success by default; a test that needs another reply
        // registers its own handler after startLobby().
        server.answer("MobileLoginHandler.sendTicket", pf::Value(true));
        ASSERT_TRUE(startSignedIn());
        ASSERT_TRUE(runUntil([&] { return tile("truco") != nullptr; }, 5000));
    }
    // The screen goes on holding its prompt after it has left the stage, so a non-null result does
    // not mean that the user sees it. Null when no screen is active or none has been made.
    std::shared_ptr<RatingOverlay> prompt() const {
        Screen* a = active();
        return a ? std::dynamic_pointer_cast<RatingOverlay>(a->ratingOverlay) : nullptr;
    }
    bool promptShown() const {
        auto p = prompt();
        return p && p->stage();
    }
    /// The user comes back to the game choice: it starts again and may show the prompt.
    void backOnGameChoice() {
        // A restart adds a new prompt without taking the old one away. If the old one stayed on
        // the stage, promptShown() would be true even when the restart decided not to ask.
        if (auto p = prompt(); p && p->parent()) p->parent()->removeChild(p.get());
        lobby()->reinit();
        run(100);
    }
    void backKey() {
        pf::KeyboardEvent key(pf::KeyboardEvent::KEY_DOWN, true, false, 27, 27);
        host.stage().dispatchEvent(key);
    }
    pf::DisplayObjectPtr part(const std::string& name) const {
        auto p = prompt();
        return p ? p->getChildByName(name) : nullptr;
    }
    std::string text(const std::string& name) const {
        auto t = std::dynamic_pointer_cast<pf::TextField>(part(name));
        // A missing field gives a text that no resource is expected to match, so the comparison
        // fails with a readable message instead of a null access.
        return t ? t->text() : "<none>";
    }
    // A star is filled on frame 1, and a star that is missing counts as empty. After a tap on star
    // 2 the first two stand on frame 1 and the result is 2; the pulsing fifth star adds nothing
    // while it is on a later frame.
    int filledStars() const {
        int n = 0;
        for (int v = 1; v <= 5; ++v)
            if (auto s = std::dynamic_pointer_cast<pf::MovieClip>(part("star" + std::to_string(v))))
                n += s->currentFrame() == 1;
        return n;
    }
    void type(const std::string& s) {
        auto t = std::dynamic_pointer_cast<pf::TextField>(part("opinion"));
        ASSERT_TRUE(t);
        t->setText(s);
    }
    size_t events(const std::string& name) const { return pf::AnalyticsKit::instance().events(name).size(); }
    // The overlay has three portrait frames (stars, form, thanks) followed by the same three for
    // landscape, so the form is frame 2 or frame 2 + 3 = 5.
    int landscapeOffset() const { return Screen::isLandscape() ? 3 : 0; }
};

// Covers the default threshold of 3, the need for a won last match, and the restart of the count
// at ten.
TEST_F(RatingTest, TheGameChoiceAsksAfterEnoughWonMatchesOnly) {
    matches(3, true);
    startLobby();
    ASSERT_TRUE(promptShown());
    EXPECT_EQ(prompt()->parent(), lobby());
    EXPECT_EQ(text("title"), ResourceBundle::get("likeUs"));
    EXPECT_EQ(text("desc"), ResourceBundle::get("likeUsDesc"));
    EXPECT_EQ(filledStars(), 4);
    EXPECT_EQ(prompt()->currentFrame(), 1 + landscapeOffset());

    // Each row isolates one rule: 2 won is one short of the threshold, while 3 and 9 fail only
    // because the last match was lost. 5 won shows the prompt and still leaves 5 stored, so
    // showing it does not use up the count.
    struct Case {
        int played;
        bool won;
        bool shown;
        int playedAfter;
    };
    // A lobby test that meets ten or more matches starts the count again, prompt or not.
    for (const Case& c : {Case{2, true, false, 2}, Case{3, false, false, 3}, Case{9, false, false, 9},
                          Case{5, true, true, 5}, Case{10, true, true, 0}, Case{10, false, false, 0}}) {
        SCOPED_TRACE(testing::Message() << c.played << (c.won ? " won" : " lost"));
        matches(c.played, c.won);
        backOnGameChoice();
        EXPECT_EQ(promptShown(), c.shown);
        EXPECT_EQ(played(), c.playedAfter);
    }
    // Rebuilt while its prompt is up, the screen adds a new prompt over it and keeps the new one.
    matches(4, true);
    // Calls reinit() directly because backOnGameChoice() would first remove the prompt whose fate
    // is checked here.
    lobby()->reinit();
    auto first = prompt();
    lobby()->reinit();
    std::vector<std::shared_ptr<RatingOverlay>> prompts;
    for (const auto& ch : lobby()->children())
        if (auto r = std::dynamic_pointer_cast<RatingOverlay>(ch)) prompts.push_back(r);
    // The last row of the table showed nothing and its restart removed the prompt before it, so
    // exactly the two prompts made here are counted.
    ASSERT_EQ(prompts.size(), 2u);
    EXPECT_EQ(prompts.front(), first);
    EXPECT_EQ(prompts.back(), prompt());
}

TEST_F(RatingTest, TheLongMatchEditionsAskAfterTwoWonMatches) {
    answerRooms({pf::Value("TREINO"), pf::Value("GALERA")});
    startLobby();
    Register::getInstance().setValue("guided_tutorial", true);
    matches(2, true);
    backOnGameChoice();
    // Two won matches are not enough in the default edition, which shows that the prompt further
    // down comes from the changed descriptor and not from the counters.
    EXPECT_FALSE(promptShown());
    // The room choice reads the counters as the parchís edition's does.
    Entry::Descriptor parchis;
    parchis.id = "br.com.parchis.mobile";
    // Set once the lobby is up, so the room choice is the first screen to start under the new
    // edition.
    Entry::setDescriptor(parchis);
    EXPECT_TRUE(RatingOverlay::isLongDurationGameApp());
    ASSERT_TRUE(openRooms("truco"));
    EXPECT_TRUE(runUntil([&] { return promptShown(); }, 1000));
}

TEST_F(RatingTest, TheNewuserAccountIsAskedAtEachStartOfTheGameChoice) {
    server.answer("MobileLoginHandler.sendTicket", pf::Value(true));
    storeAccount("newuser", "segredo");
    acceptLogin("newuser", "segredo");
    // The app is marked as rated and no matches are stored, either of which keeps the prompt away
    // from other accounts; this account is asked all the same.
    store().setValue(RatingOverlay::RATED, true);
    start();
    ASSERT_TRUE(runUntil([&] { return DIVUUser::isLogged() && lobbyShown(); }, 40000));
    backOnGameChoice();
    EXPECT_TRUE(promptShown());
}

TEST_F(RatingTest, NoPromptOffline) {
    // The same counters bring up the prompt when online, so only the missing connection can hold
    // it back. The count must also survive untouched for a later start.
    matches(3, true);
    ASSERT_TRUE(startOffline());
    run(500);
    EXPECT_FALSE(promptShown());
    EXPECT_EQ(played(), 3);
}

TEST_F(RatingTest, NoPromptWhileTheConnectionComesBack) {
    startLobby();
    // Stored after the lobby has started, so that its first start does not ask and the prompt is
    // still due when the connection drops.
    matches(3, true);
    server.dropClient();
    ASSERT_TRUE(runUntil([] { return ScreenHooks::hooks().inReconnection(); }, 5000));
    // Does the work of backOnGameChoice() without its 100 ms run, in which the connection might
    // come back and let the prompt appear.
    if (auto p = prompt(); p && p->parent()) p->parent()->removeChild(p.get());
    lobby()->reinit();
    EXPECT_FALSE(promptShown());
    // Back online, the next start of the screen asks.
    ASSERT_TRUE(runUntil([] { return !ScreenHooks::hooks().inReconnection(); }, 10000));
    // The end of the reconnection alone is not enough: the lobby must be there and the user signed
    // in before the screen is started again.
    ASSERT_TRUE(runUntil([&] { return lobby() != nullptr && DIVUUser::isLogged(); }, 10000));
    backOnGameChoice();
    EXPECT_TRUE(promptShown());
}

// No native rating settings are written here, so the review dialog counts as unsupported and the
// tap goes straight to the store page, marking the app as rated at once.
TEST_F(RatingTest, FiveStarsOpenTheStoresRatingPageWhenNoReviewDialogCanShow) {
    matches(3, true);
    startLobby();
    ASSERT_TRUE(promptShown());
    tap(part("star5"));
    EXPECT_EQ(prompt()->chosenStars(), 5);
    const auto& kit = pf::RatingKit::instance();
    EXPECT_EQ(kit.packageName, AppShell::getAppId());
    EXPECT_FALSE(kit.autoPrompt);
    EXPECT_TRUE(kit.debugMode);
    EXPECT_EQ(kit.daysUntilPrompt, -1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://play.google.com/store/apps/details?id=" + AppShell::getAppId());
    EXPECT_FALSE(promptShown());
    EXPECT_TRUE(store().getBoolean(RatingOverlay::RATED));
    EXPECT_EQ(played(), 0);
    auto rated = pf::AnalyticsKit::instance().events("rate_app5");
    ASSERT_EQ(rated.size(), 1u);
    EXPECT_EQ(rated[0].params.at("score"), "5");
    EXPECT_EQ(events("5_star_clicked"), 1u);

    // A rated app is never asked again.
    matches(3, true);
    // The counters again meet the threshold, so the stored rating is what keeps the prompt away.
    backOnGameChoice();
    EXPECT_FALSE(promptShown());
}

TEST_F(RatingTest, FourStarsWithTheReviewDialogThankAndMarkTheAppRatedEightSecondsLater) {
    // Makes the platform offer its review dialog; without it a high rating opens the store page
    // instead.
    writeNative("rating", R"({"reviewSupported": true})");
    matches(3, true);
    startLobby();
    ASSERT_TRUE(promptShown());
    // Keeps hold of the prompt, since it leaves the stage on the tap but still owns the thanks
    // dialog that comes later.
    auto shown = prompt();
    tap(part("star4"));
    // A short step shows the state between tap and thanks: the review is requested and the loading
    // sign is up, but there is no dialog yet.
    run(33);
    EXPECT_EQ(pf::RatingKit::instance().reviewRequests, 1);
    EXPECT_FALSE(shown->stage());
    EXPECT_EQ(played(), 0);
    EXPECT_TRUE(Screen::hasSimpleLoading());
    EXPECT_FALSE(shown->thanksDialog());
    run(2000);
    auto dialog = shown->thanksDialog();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->stage());
    EXPECT_FALSE(Screen::hasSimpleLoading());
    EXPECT_EQ(dialog->textField("msg")->text(), ResourceBundle::get("thanksForYourReview"));
    EXPECT_EQ(dialog->textField("label")->text(), ResourceBundle::get("confirm"));
    EXPECT_FALSE(store().getBoolean(RatingOverlay::RATED));
    EXPECT_TRUE(opened.empty());
    // About 2 seconds after the tap the dialog was up and the app not yet rated; 33 + 2000 + 6000
    // = 8033 ms passes the eight-second mark, where the dialog closes and the rating is stored.
    run(6000);
    EXPECT_FALSE(dialog->stage());
    EXPECT_TRUE(store().getBoolean(RatingOverlay::RATED));
}

TEST_F(RatingTest, TheThanksDialogsButtonOpensTheRatingPage) {
    writeNative("rating", R"({"reviewSupported": true})");
    matches(3, true);
    startLobby();
    auto shown = prompt();
    tap(part("star5"));
    // Just past the two seconds the thanks dialog takes to appear, and well before it closes by
    // itself.
    run(2100);
    ASSERT_TRUE(shown->thanksDialog());
    tap(shown->thanksDialog()->element("ok"));
    // The page opens only through this button: left alone, the dialog closes without opening
    // anything.
    EXPECT_EQ(events("manual_rate"), 1u);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_FALSE(shown->thanksDialog()->stage());
}

TEST_F(RatingTest, AReviewDialogThePlatformRefusesOpensTheRatingPage) {
    // The dialog is reported as supported but the request itself fails, so the fallback has to run
    // after the request and not from the support check.
    writeNative("rating", R"({"reviewSupported": true, "reviewFails": true})");
    matches(3, true);
    startLobby();
    tap(part("star4"));
    run(100);
    EXPECT_EQ(opened.size(), 1u);
    // Already stored within 100 ms: the fallback does not wait the eight seconds of the thanks
    // path.
    EXPECT_TRUE(store().getBoolean(RatingOverlay::RATED));
    EXPECT_FALSE(promptShown());
}

TEST_F(RatingTest, TwoStarsSendTheFeedbackAsATicket) {
    matches(3, true);
    startLobby();
    tap(part("star2"));
    EXPECT_EQ(filledStars(), 2);
    // The fifth star goes on pulsing: a choice only fills and empties the stars.
    auto star5 = std::dynamic_pointer_cast<pf::MovieClip>(part("star5"));
    ASSERT_TRUE(star5);
    // The frame is compared with itself 50 ms later, because a fixed frame would depend on where
    // the pulse stands.
    const int pulseAt = star5->currentFrame();
    run(50);
    EXPECT_NE(star5->currentFrame(), pulseAt);
    EXPECT_EQ(events("rate_app2"), 1u);
    EXPECT_EQ(events("2_star_clicked"), 1u);
    run(50);
    EXPECT_EQ(prompt()->currentFrame(), 2 + landscapeOffset());
    EXPECT_EQ(text("title"), ResourceBundle::get("howWeCanImprove"));
    auto send = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(part("send"));
    ASSERT_TRUE(send);
    EXPECT_EQ(std::dynamic_pointer_cast<pf::TextField>(send->getChildByName("sendTxt"))->text(),
              ResourceBundle::get("send"));

    // Too short: the notice, and the form stays.
    type("ruim");
    tap(part("send"));
    run(100);
    // "ruim" has 4 characters against a minimum of 30; the opinion sent below has 43.
    EXPECT_TRUE(stageShows(ResourceBundle::get("minimumMsgSize", 30)));
    EXPECT_TRUE(server.callsOf("MobileLoginHandler.sendTicket").empty());

    const std::string opinion = "As mesas demoram muito para encher a noite.";
    type(opinion);
    tap(part("send"));
    // Checked before any time is run, so the title has to change within the tap itself and not
    // when the server answers.
    EXPECT_EQ(text("title"), ResourceBundle::get("sending"));
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.sendTicket"));
    const auto call = server.callsOf("MobileLoginHandler.sendTicket").front();
    ASSERT_EQ(call.args.size(), 6u);
    EXPECT_EQ(call.args[0].toText(), opinion);
    EXPECT_EQ(call.args[1].toText(), "USER_FEEDBACK");
    // The subject carries the number of stars chosen, here the 2 tapped above.
    EXPECT_EQ(call.args[2].toText(), "Rating - 2");
    EXPECT_EQ(call.args[3].toText(), DeviceID::getDeviceName());
    EXPECT_TRUE(call.args[5].isNull());
    ASSERT_TRUE(runUntil([&] { return prompt()->currentFrame() == 3 + landscapeOffset(); }, 3000));
    EXPECT_EQ(text("title"), ResourceBundle::get("messageSentWithSucess"));
    EXPECT_EQ(text("desc"), ResourceBundle::get("thankYouFeedback"));
    EXPECT_TRUE(store().getBoolean(RatingOverlay::RATED));
    // The thanks frame hangs on the stage and no longer on the lobby, so it does not depend on the
    // screen that asked.
    EXPECT_EQ(prompt()->parent(), &host.stage());

    // The thanks frame closes by its close control; a second form in this run sends nothing.
    tap(part("close"));
    EXPECT_FALSE(promptShown());
    // Made through the hook because the lobby no longer asks once the app is rated. It is a new
    // object, so what stops its ticket must be shared between prompts.
    auto second = std::dynamic_pointer_cast<RatingOverlay>(ScreenHooks::hooks().newRatingOverlay());
    host.stage().addChild(second);
    tap(second->getChildByName("star1"));
    run(100);
    std::dynamic_pointer_cast<pf::TextField>(second->getChildByName("opinion"))->setText(opinion);
    tap(second->getChildByName("send"));
    // Leaves time for a call to arrive, so that the unchanged count of 1 means something.
    run(500);
    EXPECT_EQ(server.callsOf("MobileLoginHandler.sendTicket").size(), 1u);
}

TEST_F(RatingTest, APromptClosedWhileTheTicketTravelsComesBackWithItsThanks) {
    matches(3, true);
    startLobby();
    std::vector<zt::test::ReceivedCall> held;
    // Returning no value leaves the call unanswered; the kept callback id lets the test send the
    // result after the prompt has been closed.
    server.onCall("MobileLoginHandler.sendTicket", [&](const zt::test::ReceivedCall& c) {
        held.push_back(c);
        return std::optional<pf::Value>();
    });
    tap(part("star2"));
    run(100);
    type("As mesas demoram muito para encher a noite.");
    tap(part("send"));
    ASSERT_TRUE(runUntil([&] { return !held.empty(); }, 3000));
    auto shown = prompt();
    ASSERT_TRUE(shown);
    tap(part("close"));
    ASSERT_FALSE(shown->stage());
    server.sendResult("MobileLoginHandler.sendTicket", pf::Value(true), held.back().callbackId);
    // The answer alone puts the closed prompt back on the stage, where it shows its thanks frame.
    ASSERT_TRUE(runUntil([&] { return shown->stage() != nullptr; }, 3000));
    EXPECT_EQ(shown->parent(), &host.stage());
    EXPECT_EQ(shown->currentFrame(), 3 + landscapeOffset());
}

TEST_F(RatingTest, DismissingRaisesTheThresholdEachTime) {
    matches(3, true);
    startLobby();
    ASSERT_TRUE(promptShown());
    tap(part("close"));
    EXPECT_FALSE(promptShown());
    // Each dismissal by the close control doubles the threshold, 3 to 6 to 12, and starts the
    // count again from 0.
    EXPECT_EQ(store().getNumber(RatingOverlay::THRESHOLD), 6);
    EXPECT_EQ(played(), 0);

    matches(5, true);
    // 5 would have been enough before the dismissal but is one short of the new 6.
    backOnGameChoice();
    EXPECT_FALSE(promptShown());
    matches(6, true);
    backOnGameChoice();
    ASSERT_TRUE(promptShown());
    tap(part("close"));
    EXPECT_EQ(store().getNumber(RatingOverlay::THRESHOLD), 12);

    // With the threshold at 12, ten or eleven matches only start the count again.
    for (int n : {10, 11}) {
        matches(n, true);
        backOnGameChoice();
        EXPECT_FALSE(promptShown()) << n;
        EXPECT_EQ(played(), 0) << n;
    }
}

TEST_F(RatingTest, TheBackKeyClosesThePromptFirstAndLeavesTheCounters) {
    matches(3, true);
    startLobby();
    ASSERT_TRUE(promptShown());
    backKey();
    EXPECT_FALSE(promptShown());
    EXPECT_EQ(active(), lobby());
    EXPECT_FALSE(lobby()->optionDialogMc && lobby()->optionDialogMc->stage());
    // Closing with the control would have stored a threshold of 6 and cleared the count. The back
    // key does neither, so the prompt is still due at the next start.
    EXPECT_FALSE(store().hasKey(RatingOverlay::THRESHOLD));
    EXPECT_EQ(played(), 3);
}

TEST_F(RatingTest, TheRoomChoiceAsksWhenItBuildsItsBackground) {
    answerRooms({pf::Value("TREINO"), pf::Value("GALERA")});
    startLobby();
    Register::getInstance().setValue("guided_tutorial", true);
    // Stored only after the lobby is up, otherwise the lobby would ask first.
    matches(3, true);
    ASSERT_TRUE(openRooms("truco"));
    ASSERT_TRUE(runUntil([&] { return promptShown(); }, 1000));
    EXPECT_EQ(prompt()->parent(), rooms());
    // Above the top bar, which stands on the background.
    ASSERT_TRUE(rooms()->topBar);
    EXPECT_EQ(rooms()->topBar->parent(), rooms()->background.get());
    // A higher child index is drawn later and so lies on top. The bar is a child of the
    // background, so being above the background puts the prompt above the bar too.
    EXPECT_GT(rooms()->getChildIndex(std::static_pointer_cast<pf::DisplayObject>(prompt())),
              rooms()->getChildIndex(rooms()->background));
}

TEST_F(RatingTest, TheStarsShownFollowTheRemoteSetting) {
    startLobby();
    auto remote = FakeRemoteConfig::start({});
    // Values are held between 0 and 5: "7" gives 5 and "-1" gives 0, and a text that is no number
    // also gives 0. The last row removes the key, which brings back the default of 4.
    for (auto [value, filled] :
         std::vector<std::pair<std::string, int>>{{"7", 5}, {"-1", 0}, {"three", 0}, {"2", 2}, {"", 4}}) {
        if (value.empty())
            remote->values.erase("RATING_STARS_TO_SHOW");
        else
            remote->values["RATING_STARS_TO_SHOW"] = value;
        // A new overlay for each value, since the setting is read when the prompt is made.
        auto overlay = std::dynamic_pointer_cast<RatingOverlay>(ScreenHooks::hooks().newRatingOverlay());
        ASSERT_TRUE(overlay);
        auto star = [&](int v) {
            return std::dynamic_pointer_cast<pf::MovieClip>(
                overlay->getChildByName("star" + std::to_string(v)));
        };
        int n = 0;
        for (int v = 1; v <= 4; ++v) n += star(v)->currentFrame() == 1;
        // Only the first four stars are counted, because the fifth pulses and its frame does not
        // tell whether it is filled. For "7" the expected 5 is therefore cut to 4.
        EXPECT_EQ(n, std::min(filled, 4)) << value;
        // The fifth star pulses from its empty frame on, however many stars are filled.
        EXPECT_GE(star(5)->currentFrame(), 2) << value;
    }
}

TEST_F(RatingTest, AScreenReaderHearsTheGameTilesByName) {
    startLobby();
    EXPECT_TRUE(tile("truco")->accessibilityProperties().name.empty());
    // Names are given when the screen starts with a reader active, so this must come before the
    // restart.
    pf::AccessibilityKit::instance().active = true;
    backOnGameChoice();
    // Looked up again after the restart, which may have replaced the tile checked above.
    auto truco = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(tile("truco"));
    ASSERT_TRUE(truco);
    EXPECT_EQ(truco->accessibilityProperties().name, ResourceBundle::get("truco"));
    EXPECT_EQ(truco->accessibilityProperties().description, ResourceBundle::get("truco"));
    EXPECT_EQ(truco->getChildByName("logo")->accessibilityProperties().name, ResourceBundle::get("truco"));
    EXPECT_GE(pf::AccessibilityKit::instance().refreshes, 1);
    // The advert tiles are heard by their games too.
    Entry::googlePlayPC = false;
    GameType::allGamesList = {"truco",  "bingo",  "buraco",  "pokertexas",
                              "tranca", "domino", "cacheta", "sueca"};
    // Rearranges the tiles without a restart of the screen, so the names must be given on this
    // path as well.
    lobby()->updateGameOrder();
    for (const char* game : {"bingo", "pokertexas"}) {
        auto advert = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(tile(game));
        ASSERT_TRUE(advert && advert->getChildByName("logo")) << game;
        EXPECT_EQ(advert->accessibilityProperties().name, ResourceBundle::get(game)) << game;
        EXPECT_EQ(advert->accessibilityProperties().description, ResourceBundle::get(game)) << game;
        EXPECT_EQ(advert->getChildByName("logo")->accessibilityProperties().name, ResourceBundle::get(game))
            << game;
    }
}

}  // namespace

}  // namespace zt::test
