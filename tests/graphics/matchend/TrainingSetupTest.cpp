/*
 * Drives the bot-level set-up that opens over a training table and checks which level, match
 * length and prompts come out of it. A test first writes stored values, remote switches and hooks,
 * then calls setup(), because the dialog reads them as it opens. Taps on its children lead to the
 * callback given to init(), which records the level in chosen; prompts are looked up on the same
 * guiLayer that holds the dialog. The store, the current level, the internet flag and the video
 * button are static state shared by the dialogs of a test, so the order of writes and openings
 * matters.
 */
#include <gtest/gtest.h>

#include "MatchEndFixture.h"
#include "extension/AdvertsExtension.h"
#include "extension/WatchVideoButton.h"
#include "graphics/account/LoginScreen.h"
#include "graphics/component/BotDificultyDialog.h"
#include "graphics/component/BotDificultyDialogArt.h"
#include "graphics/screen/Dialog.h"
#include "support/TrainingSetup.h"
#include "utils/InternetChecker.h"

namespace zt::test {
namespace {

// Keeps one table across several setup() calls, so a test can open one set-up after another as in
// a run of matches. A test that changes the game has to reset table first, because setup() opens a
// new one only when the pointer is null.
class TrainingSetupTest : public MatchEndTest {
  protected:
    TrainingSetupTest() { InternetChecker::reset(); }
    // The statics touched here outlive the fixture. The video slot is cleared only when it still
    // holds this fixture's button, so a button put there by someone else stays.
    ~TrainingSetupTest() override {
        if (AdvertsExtension::watchVideo == button) AdvertsExtension::watchVideo.reset();
        InternetChecker::reset();
        LoginScreen::loggedIn = false;
    }
    /// A training table of the game with the set-up over it, as the table opens it.
    std::shared_ptr<BotDificultyDialog> setup(const std::string& game) {
        // The game type is selected before the table and the dialog exist. The store keys the
        // tests read end in this lower-case name, while open() gets it in upper case.
        LobbySelection::selectedGameType = game;
        if (!table) table = open(upperOf(game), "TREINO");
        auto d = std::make_shared<BotDificultyDialog>();
        // The callback is handed to the dialog itself, so it captures a weak pointer: a shared one
        // held inside the dialog would keep it alive for good. If the dialog is gone when the
        // level arrives, lock() gives null and false is recorded.
        std::weak_ptr<BotDificultyDialog> weak = d;
        d->init([this, weak](int level) {
            chosen.push_back(level);
            auto shown = weak.lock();
            onTableAtChoice.push_back(shown && shown->parent());
        });
        table->guiLayer->addChild(d);
        return d;
    }
    static std::string upperOf(std::string s) {
        // The cast to unsigned char is needed because std::toupper is undefined for negative
        // values other than EOF, which a signed char can hold.
        for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return s;
    }
    static std::string frameOf(const BotDificultyDialog& d, const std::string& child) {
        auto c = std::dynamic_pointer_cast<pf::MovieClip>(d.getChildByName(child));
        return c ? c->currentLabel() : "<none>";
    }
    // Needs an open table. Gives null both when nothing of that name is on the layer and when the
    // child is not a Dialog, which lets tests use it to check that no prompt opened.
    std::shared_ptr<Dialog> prompt(const std::string& name) const {
        return std::dynamic_pointer_cast<Dialog>(table->guiLayer->getChildByName(name));
    }
    void videos(bool ready) {
        // Starts from the hooks already installed and replaces two of them, so the others set by
        // the base fixture stay in force.
        auto h = ScreenHooks::hooks();
        h.isRewardedVideoReady = [ready] { return ready; };
        h.showRewardedVideo = [this](const std::string& where) { shown.push_back(where); };
        ScreenHooks::set(h);
        AdvertsExtension::watchVideo = button;
    }
    /// The video button's purposes, as the asking dialog notes them; the app's button pays them.
    struct NotedPurposes : WatchVideoButton {
        void onAdPlayable() override {}
        void onVideoWatched(double, bool) override {}
    };
    Register& store() { return Register::getInstance(); }

    std::shared_ptr<StandInTable> table;
    // One entry for each call of the callback, in order, so its size also tells how many matches
    // were started.
    std::vector<int> chosen;
    /// Whether the set-up was still on the table when the level reached the table.
    std::vector<bool> onTableAtChoice;
    std::vector<std::string> shown;
    std::shared_ptr<NotedPurposes> button = std::make_shared<NotedPurposes>();
};

// The level here goes from 1 to 2, and the prize for it from 30 to 40, then to 80 once
// signIn(true) has been called.
TEST_F(TrainingSetupTest, ThePrizesFollowTheLevelAndThePass) {
    // Before any set-up of the run the level reads easy, whatever is stored.
    Register::getInstance().setValue(BotDificultyDialog::STORE_KEY, 3);
    EXPECT_EQ(BotDificultyDialog::currentDificulty(), 1);
    EXPECT_EQ(BotDificultyDialog::getCurrentPrize(), 30);
    // Sets the level of the run and the stored one together, which is why the 3 written above is
    // replaced by 2.
    BotDificultyDialog::setCurrentDificulty(2);
    EXPECT_EQ(Register::getInstance().getNumber(BotDificultyDialog::STORE_KEY), 2);
    EXPECT_EQ(BotDificultyDialog::getRakeInfo(), (std::pair<int, int>{40, 80}));
    EXPECT_EQ(BotDificultyDialog::getCurrentPrize(), 40);
    signIn(true);
    EXPECT_EQ(BotDificultyDialog::getCurrentPrize(), 80);
    // The pair holds both prizes of the level, plain first, and does not change with the pass;
    // getCurrentPrize() picks one of the two.
    EXPECT_EQ(BotDificultyDialog::getRakeInfo(), (std::pair<int, int>{40, 80}));
    // Makes the set-up show. Without it the first set-up of a game is skipped and plays easy by
    // itself.
    showTrainingSetup("truco");
    auto d = setup("truco");
    auto easy = findAs<pf::DisplayObjectContainer>(*d, "easy");
    ASSERT_TRUE(easy);
    // The two prizes as they are.
    EXPECT_EQ(textOf(*easy, "coins"), "30");
    EXPECT_EQ(textOf(*easy, "vipCoins"), "60");
}

TEST_F(TrainingSetupTest, ALevelTapOnlySelectsAndPlayStartsTheMatch) {
    showTrainingSetup("truco");
    auto d = setup("truco");
    EXPECT_TRUE(d->visible());
    EXPECT_EQ(d->currentLabel(), "landscape_noads");
    EXPECT_EQ(frameOf(*d, "easy"), "selected");  // nothing stored: easy
    click(d->getChildByName("hard"));
    EXPECT_EQ(frameOf(*d, "hard"), "selected");
    EXPECT_EQ(frameOf(*d, "easy"), "unselected");
    EXPECT_TRUE(d->parent());
    EXPECT_TRUE(chosen.empty());
    click(d->getChildByName("medium"));
    click(d->getChildByName("playButton"));
    // The last level tapped counts: hard (3) was selected first, then medium, so play hands over a
    // single 2.
    EXPECT_EQ(chosen, std::vector<int>{2});
    EXPECT_FALSE(d->parent());
    EXPECT_EQ(store().getNumber(BotDificultyDialog::STORE_KEY), 2);
    // The level reaches the table first; the set-up leaves after it.
    EXPECT_EQ(onTableAtChoice, std::vector<bool>{true});
    EXPECT_TRUE(store().getBoolean("skipBotSelectiontruco"));
    EXPECT_TRUE(table->gameBegan);
    // A second tap on play starts nothing more.
    click(d->getChildByName("playButton"));
    EXPECT_EQ(chosen.size(), 1u);
}

TEST_F(TrainingSetupTest, TheFirstMatchOfAGameIsPlayedAtEasyWithoutTheSetUp) {
    // A stored hard level must not leak into the skipped first match: the callback gets 1 and the
    // current level reads 1 too.
    store().setValue(BotDificultyDialog::STORE_KEY, 3);
    auto d = setup("truco");
    EXPECT_FALSE(d->visible());
    EXPECT_TRUE(d->ignoredDialog);
    // The two steps bracket the delay of the automatic start: nothing has come at 1900, and the
    // level has come by 2100.
    advance(1900);
    EXPECT_TRUE(chosen.empty());
    advance(200);
    EXPECT_EQ(chosen, std::vector<int>{1});
    EXPECT_EQ(BotDificultyDialog::currentDificulty(), 1);
    EXPECT_TRUE(store().getBoolean("skipBotSelectiontruco"));
    EXPECT_FALSE(d->parent());
    // The next set-up of the game shows.
    auto next = setup("truco");
    EXPECT_TRUE(next->visible());
    // Longer than the automatic start's delay, so a timer running behind a visible set-up would
    // add a second entry to chosen.
    advance(2500);
    EXPECT_EQ(chosen.size(), 1u);
}

TEST_F(TrainingSetupTest, InTheBuracoFamilyTheFirstTwoSetUpsAreSkipped) {
    for (int i = 0; i < 2; ++i) {
        auto d = setup("buraco");
        EXPECT_TRUE(d->ignoredDialog) << i;
        // Runs past the automatic start, so each skipped set-up adds its easy level before the
        // next one opens.
        advance(2100);
    }
    EXPECT_EQ(chosen, (std::vector<int>{1, 1}));
    auto third = setup("buraco");
    EXPECT_FALSE(third->ignoredDialog);
    click(third->getChildByName("playButton"));
    EXPECT_EQ(chosen.size(), 3u);
    // Playing from the set-up leaves the flag alone: the next one shows too.
    EXPECT_FALSE(store().getBoolean("skipBotSelectionburaco"));
    EXPECT_FALSE(setup("buraco")->ignoredDialog);
}

TEST_F(TrainingSetupTest, TheMatchLengthsOfEachGame) {
    // The expected frame, length buttons, preselected length and store key of one game. The
    // buttons are numbered from duration1 without gaps, which the loop relies on to name the last
    // one and the one after it.
    struct Case {
        const char* game;
        const char* label;
        std::vector<const char*> buttons;
        int preselected;
        const char* key;
    };
    const std::vector<Case> cases = {
        {"buraco",
         "landscape_noads_buraco",
         {"duration1", "duration2", "duration3"},
         1,
         "currentDuration_buraco"},
        {"domino", "landscape_noads_domino", {"duration1", "duration2"}, 50, "currentDuration_domino"},
        {"ginrummy", "landscape_noads_domino", {"duration1", "duration2"}, 50, "currentDuration_ginrummy"},
        {"chinchon", "landscape_noads_domino", {"duration1", "duration2"}, 100, "currentDuration_chinchon"},
        {"truco", "landscape_noads", {}, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        // Drops the previous game's table; otherwise setup() would put the new game's dialog on
        // it.
        table.reset();
        showTrainingSetup(c.game);
        auto d = setup(c.game);
        EXPECT_EQ(d->currentLabel(), c.label);
        EXPECT_EQ(d->currentDuration, c.preselected);
        EXPECT_EQ(BotDificultyDialog::getDurationKey(c.game),
                  std::string(c.key).empty() ? "currentDuration" : c.key);
        for (const char* b : c.buttons) EXPECT_TRUE(d->getChildByName(b)) << b;
        // Looks for the number after the last expected one: duration4 for buraco, duration3 for
        // domino, duration1 for truco.
        EXPECT_FALSE(d->getChildByName("duration" + std::to_string(c.buttons.size() + 1)));
        if (c.buttons.empty()) continue;
        // The last length is chosen and stored on play, under the game's key.
        const std::string last = "duration" + std::to_string(c.buttons.size());
        click(d->getChildByName(last));
        EXPECT_EQ(frameOf(*d, last), "selected");
        EXPECT_EQ(frameOf(*d, "duration1"), "unselected");
        click(d->getChildByName("playButton"));
        EXPECT_EQ(store().getNumber(c.key), d->currentDuration);
        // The last of three buttons stands for 3000, the last of two for 100. For domino the tap
        // moves the length from 50 to 100; chinchon already starts at 100 and stays there.
        EXPECT_EQ(d->currentDuration, c.buttons.size() == 3 ? 3000 : 100);
    }
}

// Play on hard without internet opens a prompt and hands over no level. Closing the prompt starts
// nothing either: the player has to press play again once the connection is marked usable.
TEST_F(TrainingSetupTest, OfflineTheHarderLevelsWaitForTheInternetWhichMarksTheConnectionForTheRun) {
    showTrainingSetup("truco");
    auto d = setup("truco");
    click(d->getChildByName("hard"));
    click(d->getChildByName("playButton"));
    auto wifi = prompt("needWifiDialog");
    ASSERT_TRUE(wifi);
    EXPECT_EQ(std::dynamic_pointer_cast<pf::MovieClip>(wifi->element("wifiDificult"))->currentLabel(),
              "hard");
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(d->parent());
    // The press on play marks the match as begun, also when it waits for the internet.
    EXPECT_TRUE(table->gameBegan);
    click(wifi->element("ok"));
    EXPECT_FALSE(wifi->parent());
    // No internet yet: the connection stays marked unusable.
    advance(1000);
    EXPECT_FALSE(controller->isConnected());
    // The reachability check finds the internet: the connection is marked usable and hard starts.
    InternetChecker::internetOk = true;
    advance(1000);
    EXPECT_TRUE(controller->isConnected());
    // Marked usable without a server socket, the silence watch has nothing to watch: no connection
    // error comes however long the match runs.
    int errors = 0;
    const auto listening = controller->addEventListener(zt::DIVUSharedController::ERROR_EVENT,
                                                        [&](pf::Event&) { ++errors; });
    // Goes 5000 past the network timeout, so a running silence watch would have had time to raise
    // its error.
    advance(zt::DIVUSharedController::DEFAULT_NETWORK_TIMEOUT + 5000);
    // The listener refers to the local errors, so it must be gone before that variable is; the
    // controller belongs to the fixture and lives longer.
    controller->removeEventListener(listening);
    EXPECT_EQ(errors, 0);
    EXPECT_TRUE(controller->isConnected());
    // The earlier press that ended in the prompt did not use up the button, unlike a press that
    // starts the match.
    click(d->getChildByName("playButton"));
    EXPECT_EQ(chosen, std::vector<int>{3});
    // The next set-up of the run takes hard at once.
    chosen.clear();
    auto next = setup("truco");
    click(next->getChildByName("hard"));
    click(next->getChildByName("playButton"));
    EXPECT_FALSE(prompt("needWifiDialog"));
    EXPECT_EQ(chosen, std::vector<int>{3});
}

TEST_F(TrainingSetupTest, OfflineMediumStartsUnlessTheRemoteSwitchAsksForTheConnection) {
    for (bool needed : {false, true}) {
        SCOPED_TRACE(needed);
        remote({{"NEED_WIFI_DIFICULT_MEDIUM", needed ? "true" : "false"}});
        chosen.clear();
        showTrainingSetup("truco");
        auto d = setup("truco");
        click(d->getChildByName("medium"));
        click(d->getChildByName("playButton"));
        // With the switch off, medium is handed over and chosen holds one entry; with it on,
        // chosen stays empty and the prompt stands in its place.
        EXPECT_EQ(chosen.empty(), needed);
        auto wifi = prompt("needWifiDialog");
        EXPECT_EQ(wifi != nullptr, needed);
        if (wifi) {
            EXPECT_EQ(std::dynamic_pointer_cast<pf::MovieClip>(wifi->element("wifiDificult"))->currentLabel(),
                      "medium");
            // A set-up that is still waiting does not leave by itself, so the prompt and then the
            // dialog are taken down by hand.
            d->closeOverlay();
            d->parent()->removeChild(d.get());
        }
        RemoteConfigFirebase::reset();
    }
}

TEST_F(TrainingSetupTest, LockedLevelsOpenWithWinsWhenTheRemoteSwitchLocksThem) {
    // The value "false" turns the locks on: levels above easy then depend on wins stored for each
    // game.
    remote({{"ALL_DIFICULT_UNCLOCKED", "false"}});
    store().setValue(BotDificultyDialog::STORE_KEY, 3);
    showTrainingSetup("truco");
    auto d = setup("truco");
    EXPECT_EQ(frameOf(*d, "medium"), "disabled");
    EXPECT_FALSE(findAs<pf::InteractiveObject>(*d, "medium")->mouseEnabled());
    // A stored level that is locked is still preselected and can be played; it is the level now.
    EXPECT_EQ(frameOf(*d, "hard"), "selected");
    // Opening the set-up is what brings the stored 3 into the current level, which reads 1 before
    // any set-up of the run.
    EXPECT_EQ(BotDificultyDialog::currentDificulty(), 3);
    EXPECT_EQ(textOf(*d, "desc"), ResourceBundle::get("chooseBotDifDesc"));
    click(d->getChildByName("medium"));
    // The tap on the locked medium leaves the pick where it was, at hard.
    EXPECT_EQ(d->pickedLevel(), 3);
    // A win at easy in this game opens medium. The set-up already on the table is not looked at
    // again; a new one is opened to read the flag.
    store().setValue("bot_easy_truco", true);
    auto next = setup("truco");
    EXPECT_EQ(frameOf(*next, "medium"), "unselected");
    EXPECT_TRUE(findAs<pf::InteractiveObject>(*next, "medium")->mouseEnabled());
}

// The offer needs the remote switch, a ready video and a logged-in user together; the last step
// takes away only the login and the frame goes back to the one without ads.
TEST_F(TrainingSetupTest, ARewardedVideoMakesTheComingMatchPayItsBonus) {
    remote({{"REWARD_TRAINING_BTN", "true"}});
    videos(true);
    signIn();
    LoginScreen::loggedIn = true;
    showTrainingSetup("truco");
    auto d = setup("truco");
    EXPECT_EQ(d->currentLabel(), "landscape_ads");
    ASSERT_TRUE(d->treinoPremiado);
    EXPECT_EQ(d->treinoPremiado->currentFrame(), 1);
    EXPECT_NE(textOf(*d->treinoPremiado, "msg").find("100"), std::string::npos);
    click(d->treinoPremiado);
    EXPECT_EQ(shown, std::vector<std::string>{"reward_training"});
    EXPECT_TRUE(button->isTreinoPremiado) << "the video button pays the bonus";
    EXPECT_FALSE(store().getBoolean("treinoPremiado_truco")) << "nothing is won before the video";
    // Won: the set-up shows it when it next opens.
    store().setValue("treinoPremiado_truco", true);
    d->parent()->removeChild(d.get());
    shown.clear();
    d = setup("truco");
    ASSERT_TRUE(d->treinoPremiado);
    EXPECT_EQ(d->treinoPremiado->currentFrame(), 2);
    EXPECT_EQ(textOf(*d->treinoPremiado, "msg"), ResourceBundle::get("videoBotDificultWatched"));
    click(d->treinoPremiado);
    EXPECT_TRUE(shown.empty());
    // Without a signed-in user there is no offer.
    LoginScreen::loggedIn = false;
    EXPECT_EQ(setup("truco")->currentLabel(), "landscape_noads");
}

// The offer is a sentence: in every language, lying and upright, it stays inside its button.
TEST_F(TrainingSetupTest, TheRewardedTrainingOfferReadsWholeInEveryLanguage) {
    remote({{"REWARD_TRAINING_BTN", "true"}});
    videos(true);
    LoginScreen::loggedIn = true;
    for (const bool landscape : {true, false}) {
        if (landscape)
            useSize(1137, 640, true);
        else
            useSize(640, 1137, false);
        auto d = setup("truco");
        EXPECT_EQ(d->currentLabel(), landscape ? "landscape_ads" : "portrait");
        ASSERT_TRUE(d->treinoPremiado);
        auto& offer = *d->treinoPremiado;
        auto msg = std::dynamic_pointer_cast<pf::TextField>(offer.getChildByName("msg"));
        ASSERT_TRUE(msg);
        // Measured once, before the texts are swapped, and in the offer's own coordinates, the
        // same space as the x and y of its child msg. This local hides the fixture's member of the
        // same name.
        const auto button = offer.getBounds(&offer);
        for (const auto& locale : ResourceBundle::availableLangs()) {
            // Each language is read into a bundle of its own, so the language the app runs in does
            // not change between passes.
            ResourceBundle bundle(ResourceBundle::messagesFile(locale), locale);
            for (const std::string& text : {bundle.getString("watchVideoBotDificult", {pf::Value(100)}),
                                           bundle.getString("videoBotDificultWatched")}) {
                SCOPED_TRACE(locale + (landscape ? " landscape: " : " portrait: ") + text);
                // The text goes in through the dialog's own layout code, so the limits below check
                // the size and position that code chooses for each sentence.
                BotDificultyDialogArt::setOfferText(offer, text);
                EXPECT_LE(msg->numLines(), 2);
                EXPECT_LE(msg->textWidth(), msg->width());
                EXPECT_LE(msg->textHeight(), msg->height());
                EXPECT_GE(msg->x(), button.x);
                EXPECT_LE(msg->x() + msg->width(), button.x + button.width);
                EXPECT_GE(msg->y(), button.y);
                EXPECT_LE(msg->y() + msg->height(), button.y + button.height);
            }
        }
        d->parent()->removeChild(d.get());
    }
}

TEST_F(TrainingSetupTest, PlayersWhoAreNotSignedInWatchAVideoEveryFewMatches) {
    videos(true);
    remote({{"NEED_LOGIN_TO_PLAY", "4"}});
    // With the switch at 4 and the count at 0 the prompt is due. The count is put back to 0 before
    // each later opening, so what differs there is the skipped set-up and then the game.
    store().setValue("notLoggedBotPlayCount", 0);
    showTrainingSetup("truco");
    auto d = setup("truco");
    auto gate = prompt("loginToPlayDialog");
    ASSERT_TRUE(gate);
    // The video button's caption is its four watch labels.
    auto video = gate->element<pf::MovieClip>("rewardVideo");
    ASSERT_TRUE(video);
    auto labels = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(video->getChildByName("watchText"));
    ASSERT_TRUE(labels);
    for (const char* name : {"txt1", "txt2", "txt3", "txt4"}) {
        auto tf = std::dynamic_pointer_cast<pf::TextField>(labels->getChildByName(name));
        ASSERT_TRUE(tf) << name;
        EXPECT_EQ(tf->text(), zt::ResourceBundle::get("watch")) << name;
    }
    EXPECT_FALSE(video->getChildByName("label"));
    click(gate->element("rewardVideo"));
    EXPECT_EQ(shown, std::vector<std::string>{""}) << "the video names no placement";
    EXPECT_TRUE(button->isNeedLoginToPlay) << "the video button grants the matches";
    // Paid, the button's dispatch closes the prompt (the app's own road tells it).
    d->closeOverlay();
    EXPECT_FALSE(gate->parent());
    click(d->getChildByName("playButton"));
    EXPECT_EQ(chosen, std::vector<int>{1});
    // A skipped set-up (the first match of a game) asks all the same.
    store().setValue("notLoggedBotPlayCount", 0);
    // Without this flag truco counts as never played, so the next set-up is a skipped one.
    store().deleteKey("skipBotSelectiontruco");
    // Clears the old dialogs off the layer, so a prompt found afterwards belongs to the new
    // set-up.
    table->guiLayer->removeChildren();
    auto skipped = setup("truco");
    EXPECT_TRUE(skipped->ignoredDialog);
    EXPECT_TRUE(prompt("loginToPlayDialog"));
    // Conquián never asks.
    store().setValue("notLoggedBotPlayCount", 0);
    table.reset();
    showTrainingSetup("conquian");
    setup("conquian");
    EXPECT_FALSE(prompt("loginToPlayDialog"));
}

TEST_F(TrainingSetupTest, ARunOfTrainingWinsInvitesToRankedPlay) {
    // The invitation opens when the count of bot matches reaches the threshold, here 3 against 3,
    // and the last match was won.
    store().setValue("timePlayWithBot", 3);
    store().setValue("timeToShowOverlay", 3);
    store().setValue("i_won_last_match", true);
    showTrainingSetup("truco");
    auto d = setup("truco");
    auto invitation = prompt("rankedInvitation");
    ASSERT_TRUE(invitation);
    click(invitation->element("check"));
    EXPECT_EQ(invitation->element<pf::MovieClip>("check")->currentFrame(), 2);
    // The second tap takes the tick away again, so cancelling stores no notShowAgain. Cancelling
    // still raises the threshold from 3 to 4 and sets the count to 0.
    click(invitation->element("check"));
    click(invitation->element("cancel"));
    EXPECT_FALSE(invitation->parent());
    EXPECT_EQ(store().getNumber("timeToShowOverlay"), 4);
    EXPECT_EQ(store().getNumber("timePlayWithBot"), 0);
    EXPECT_FALSE(store().hasKey("notShowAgain"));
    EXPECT_TRUE(d->parent());
    // After a lost match the threshold goes back to 3 and nothing opens.
    store().setValue("timePlayWithBot", 5);
    store().setValue("i_won_last_match", false);
    d->parent()->removeChild(d.get());
    setup("truco");
    EXPECT_FALSE(prompt("rankedInvitation"));
    EXPECT_EQ(store().getNumber("timeToShowOverlay"), 3);
}

TEST_F(TrainingSetupTest, TheInvitationsTickedBoxIsKeptAndItsYesLeavesTheTable) {
    store().setValue("timePlayWithBot", 3);
    store().setValue("timeToShowOverlay", 3);
    store().setValue("i_won_last_match", true);
    showTrainingSetup("truco");
    setup("truco");
    auto invitation = prompt("rankedInvitation");
    ASSERT_TRUE(invitation);
    // A tap on the text ticks the box just as a tap on the box does, and closing with the tick on
    // stores 1.
    click(invitation->element("checkText"));
    click(invitation->element("close"));
    EXPECT_EQ(store().getNumber("notShowAgain"), 1);
    table->guiLayer->removeChildren();
    setup("truco");
    EXPECT_FALSE(prompt("rankedInvitation"));

    store().deleteKey("notShowAgain");
    // An answered invitation moves the threshold from 3 to 4, so the count has to be 4 for the
    // next one to open.
    store().setValue("timePlayWithBot", 4);
    int ranked = 0;
    auto h = ScreenHooks::hooks();
    h.startRankedPlay = [&](Screen&) { ++ranked; };
    ScreenHooks::set(h);
    table->guiLayer->removeChildren();
    setup("truco");
    invitation = prompt("rankedInvitation");
    ASSERT_TRUE(invitation);
    click(invitation->element("confirm"));
    // Either flag shows that the table was left; no bot level may have been handed over on the
    // way.
    EXPECT_TRUE(table->closed || table->deleted);
    EXPECT_TRUE(chosen.empty());
}

}  // namespace
}  // namespace zt::test
