// The daily missions through the app: the game server hands out the missions service's address and
// token, a training win advances a mission (its popup, its card) and the collect asks the server for
// the prize; the closing daily bonus opens them; the service is asked where the server says.
#include <gtest/gtest.h>

#include <fstream>

#include "../menu/MenuFixture.h"
#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "extension/WatchVideoButton.h"
#include "graphics/rewards/DailyBonusPopUp.h"
#include "graphics/rewards/DailyMissionScreen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/table/GameScreen.h"
#include "platform/display/Keyboard.h"
#include "platform/native/AdsKit.h"
#include "platform/native/AnalyticsKit.h"
#include "platform/native/NativeSettings.h"
#include "platform/native/StageAdPresenter.h"
#include "support/FakeRemoteConfig.h"
#include "support/TempDir.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ZTStringUtils.h"

namespace zt::test {

namespace {

// Fixture with two services: server plays the game server, which hands out the address and the
// token, and site plays the missions service over HTTP. listJson works out the list from wins_ at
// each request, so raising wins_ is what moves a mission between two fetches. The helpers find the
// screen, its cards and its popups on the live stage, and give null or an empty list when they are
// not shown.
class MissionsRoadTest : public MenuTest {
  protected:
    MissionsRoadTest() {
        ml.clock->setWallStart(1798520000000);
        pf::AdsKit::instance().options.failRewarded = true;
        // These are statics of the screen and outlive a test; an address or a baseline left by the
        // one before would be taken for this one's.
        DailyMissionScreen::url.reset();
        DailyMissionScreen::token.reset();
        DailyMissionScreen::gameListParam.clear();
        DailyMissionScreen::myMissionsJson = pf::Value::null();
        // Keeps the header of the latest request and builds the list afresh, so the same address
        // gives 0/1 before the win and 1/1 after it.
        site.on("/missions/list", [this](const httplib::Request& req, httplib::Response& res) {
            authorization_ = req.get_header_value("Authorization");
            res.set_content(listJson(), "application/json");
        });
        // An empty object is answer enough: the list does not change after a swap, so the tests
        // look at the request's body and at the new screen.
        site.on("/missions/replace", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("{}", "application/json");
        });
    }
    ~MissionsRoadTest() override {
        // Stopped first, so the app is no longer at work when the kit and the statics it uses are
        // reset.
        stopApp();
        pf::AdsKit::reset();
        DailyMissionScreen::url.reset();
        DailyMissionScreen::token.reset();
        DailyMissionScreen::myMissionsJson = pf::Value::null();
    }
    // Called before the sign-in or the table, so the app has an address when it first asks. The
    // same token, tok-123, comes with whatever address.
    void serveAddress(const std::string& address) {
        server.answer("MobileLoginHandler.getDailyMissionsData",
                      pf::Value(pf::Map::make({{"url", address}, {"token", "tok-123"}})));
    }
    /// The missions service's list: a training win of Truco, and a second mission that never moves
    /// (or the list a test serves instead).
    std::string listJson() const {
        if (!served_.empty()) return served_;
        // One win fills the mission: step 1 of 1 and completed true. collected stays false
        // whatever happens, so the card keeps its prize waiting even after the collect.
        const bool done = wins_ >= 1;
        return std::string(R"({"can_replace": true, "missions": [)") +
               R"({"id": 11, "type": "win_training", "step": )" + (done ? "1" : "0") +
               R"(, "steps": 1, "prize": 300, "completed": )" + (done ? "true" : "false") +
               R"(, "collected": false, "vars": {"game": "truco"}, "meta": {"level": 2}},)" +
               R"({"id": 12, "type": "play_games_any", "step": 1, "steps": 5, "prize": 100, "completed": false,)" +
               R"( "collected": false, "vars": {}, "meta": {"level": 1}}]})";
    }
    std::string authorization() const {
        return authorization_;
    }
    // The static is a weak pointer, null once the screen is destroyed. A screen that is off the
    // stage or hidden counts as closed as well.
    std::shared_ptr<DailyMissionScreen> missions() {
        auto s = DailyMissionScreen::instance.lock();
        return s && s->stage() && s->visible() ? s : nullptr;
    }
    // Cards are counted from 1. Null while the missions are not on view.
    pf::MovieClipPtr card(int i) {
        auto s = missions();
        return s ? s->getChild<pf::MovieClip>("card" + std::to_string(i)) : nullptr;
    }
    // A card keeps its parts in a child named wrapper; when there is none, the name is looked up
    // in the card itself. A null card gives null, so card() can be passed in unchecked.
    static pf::DisplayObjectPtr part(const pf::MovieClipPtr& c, const std::string& name) {
        auto holder =
            c ? std::dynamic_pointer_cast<pf::DisplayObjectContainer>(c->getChildByName("wrapper")) : nullptr;
        if (!holder) holder = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(c);
        return holder ? holder->getChildByName(name) : nullptr;
    }
    /// The mission popups on the stage (the table's own achievements may show beside them).
    std::vector<pf::MovieClipPtr> popups() {
        std::vector<pf::MovieClipPtr> out;
        for (const auto& c : host.stage().children()) {
            auto clip = std::dynamic_pointer_cast<pf::MovieClip>(c);
            auto icon =
                clip && c->name() == "NotifyPopup" ? clip->getChild<pf::MovieClip>("notifyIcon") : nullptr;
            // The label desafio tells a mission's popup from others built on the same NotifyPopup
            // clip.
            if (icon && icon->currentFrameLabel() == "desafio") out.push_back(clip);
        }
        return out;
    }
    // Goes through the bar's profile menu, so the user must be signed in. It returns the outcome
    // for the caller to assert, as a fatal ASSERT cannot stand in a function that returns a value.
    bool openMissions() {
        EXPECT_TRUE(tapAt(bar()->top->getChildByName("perfil"), 500));
        EXPECT_TRUE(tapAt(bar()->profileMenu()->row("sideMenuDailyMissions"), 600));
        return runUntil([&] { return missions() != nullptr; }, 3000);
    }
    // Pairs posts with bodies by counting the posts: after a GET of the list, a POST elsewhere and
    // a POST to replace, the body wanted is bodies[1].
    std::vector<std::string> replaceBodies() const {
        std::vector<std::string> out;
        const auto paths = site.requests();
        const auto bodies = site.bodies();
        // Only posts keep a body.
        size_t post = 0;
        for (const auto& p : paths) {
            if (p.rfind("POST ", 0) != 0) continue;
            // A post listed without its body is passed over.
            if (p.find("/missions/replace") != std::string::npos && post < bodies.size())
                out.push_back(bodies[post]);
            // Counted for posts to other paths too, or the bodies after them would be taken one
            // place off.
            ++post;
        }
        return out;
    }
    int wins_ = 0;
    /// Set before the app first asks for the list.
    std::string served_;
    std::string authorization_;
};

// The road of one mission: the baseline of 0/1 at the table's start, the win reported, the list
// fetched again, the popup, the card and the collect. The popup stands for what grew between the
// two lists, so the baseline must be taken before the win.
TEST_F(MissionsRoadTest, ATrainingWinAdvancesAMissionWhosePrizeIsCollectedFromTheServer) {
    serveAddress(site.base() + "/missions");
    server.onCall("MobileLoginHandler.incrementMission", [this](const ReceivedCall& c) {
        // Other types the app may report are answered true without moving the list.
        if (c.args.at(0).toText() == "win_training") ++wins_;
        return std::optional<pf::Value>(pf::Value(true));
    });
    std::vector<pf::Value> collected;
    server.onCall("MobileLoginHandler.collectMission", [&](const ReceivedCall& c) {
        collected = c.args;
        return std::optional<pf::Value>(pf::Value(300));
    });
    GameScreen* table = nullptr;
    ASSERT_NO_FATAL_FAILURE(tapIntoTrainingTable("truco", "easy", table));
    // A map here tells that the baseline has arrived, since the constructor left null. Without
    // this wait the win could come first and the two lists would not differ.
    ASSERT_TRUE(runUntil([&] { return DailyMissionScreen::myMissionsJson.isMap(); }, 5000))
        << "the table's start takes the baseline";
    EXPECT_EQ(authorization(), "Bearer tok-123");
    // The match ends as the engine ends it: the user wins.
    table->methodTable().invoke(*table, "endGame", {pf::Value::null()});
    table->methodTable().invoke(*table, "iWon", {});
    ASSERT_TRUE(runUntil([&] { return wins_ == 1; }, 5000)) << "the win is reported";
    // Up to 200 rounds of 100 each. The end-of-match screen can stand between the win and the
    // popup, so its button is tapped whenever it is on view.
    for (int i = 0; i < 200 && popups().empty(); ++i) {
        run(100);
        if (auto end = table->matchEnd().finalScreen)
            if (auto footer =
                    std::dynamic_pointer_cast<pf::DisplayObjectContainer>(end->getChildByName("footer")))
                if (auto next = footer->getChildByName("button1"); shownOnStage(next)) host.tapObject(*next);
    }
    EXPECT_EQ(site.hits("/missions/list"), 2) << "the baseline at the start, the progress at the end";
    // Mission 11 went from 0 to 1; mission 12 stayed at 1 of 5 and gets no popup.
    ASSERT_EQ(popups().size(), 1u) << "one popup for the mission that grew";
    auto txt = popups()[0]->getChild<pf::MovieClip>("notifyTxt");
    ASSERT_TRUE(txt);

    EXPECT_EQ(textOf(txt, "title"), ResourceBundle::get("daily_challenges"));
    // The message takes the number of steps and the game's own translated name, and the popup adds
    // the progress behind it.
    const std::string described = ResourceBundle::get("win_training", "1", ResourceBundle::get("truco"));
    EXPECT_EQ(textOf(txt, "desc"), described + " 1/1");
    ASSERT_TRUE(tapAt(popups()[0], 300));
    ASSERT_TRUE(runUntil([&] { return missions() != nullptr; }, 3000)) << "the popup opens the missions";
    auto first = card(1);
    ASSERT_TRUE(first && card(2));
    EXPECT_EQ(first->currentFrame(), 2) << "goal reached, prize waiting";
    EXPECT_EQ(textOf(first->getChildByName("wrapper"), "steps"), "1/1");
    EXPECT_EQ(textOf(first->getChildByName("wrapper"), "description"), described);
    EXPECT_EQ(textOf(first->getChildByName("wrapper"), "value"), "300");
    EXPECT_EQ(card(2)->currentFrame(), 1);
    auto star2 = std::dynamic_pointer_cast<pf::MovieClip>(part(first, "star2"));
    auto star3 = std::dynamic_pointer_cast<pf::MovieClip>(part(first, "star3"));
    ASSERT_TRUE(star2 && star3);
    // A star's frame 1 is lit and 2 is dark, so level 2 lights star2 and leaves star3.
    EXPECT_EQ(star2->currentFrame(), 1) << "level two";
    EXPECT_EQ(star3->currentFrame(), 2);
    ASSERT_TRUE(tapAt(part(first, "btn_collect"), 300));
    ASSERT_TRUE(runUntil([&] { return !collected.empty(); }, 3000));
    // The amount is the server's to decide: the call carries the mission's type, and the 300 comes
    // back as its answer.
    EXPECT_EQ(collected.size(), 1u) << "the mission is named, never an amount";
    EXPECT_EQ(collected[0].toText(), "win_training");
    EXPECT_TRUE(part(first, "btn_collect")->visible()) << "the card's frame changes with the next list";
    EXPECT_TRUE(card(3)->visible()) << "a card without a mission stays as drawn";
}

TEST_F(MissionsRoadTest, TheClosingDailyBonusOpensTheMissionsUntilTheUserSwitchesThemOff) {
    serveAddress(site.base() + "/missions");
    server.onCall("MobileLoginHandler.checkDailyBonus", [this](const ReceivedCall&) {
        server.call("DIVULoginListener.showDailyBonus", {200, 2, pf::Value::list({100, 200, 300, 400, 500})});
        return std::optional<pf::Value>();
    });
    signInAs("ana", "segredo", "ana@mail.com");
    ASSERT_TRUE(runUntil([&] { return DailyBonusPopUp::dailyBonusMC != nullptr; }, 3000));
    ASSERT_TRUE(
        tapAt(DailyBonusPopUp::dailyBonusMC->getChild<pf::MovieClip>("btns")->getChildByName("ok"), 300));
    ASSERT_TRUE(runUntil([&] { return missions() != nullptr; }, 3000));
    auto s = missions();
    auto dont = s->getChild<pf::MovieClip>("dontShow");
    ASSERT_TRUE(tapAt(dont, 200));

    // The choice is stored at the tap, before the screen is closed.
    EXPECT_EQ(stored(DailyMissionScreen::DONT_SHOW_KEY), "off");
    ASSERT_TRUE(tapAt(s->getChildByName("closeBtn"), 200));
    EXPECT_FALSE(missions());
    server.call("DIVULoginListener.showDailyBonus", {200, 2, pf::Value::list({100, 200, 300, 400, 500})});
    ASSERT_TRUE(runUntil([&] { return DailyBonusPopUp::dailyBonusMC != nullptr; }, 3000));
    ASSERT_TRUE(
        tapAt(DailyBonusPopUp::dailyBonusMC->getChild<pf::MovieClip>("btns")->getChildByName("ok"), 300));
    // Long enough for the missions to have opened, as they did after the first bonus. There is
    // nothing to wait for when the check is that nothing comes.
    run(1500);
    EXPECT_FALSE(missions()) << "switched off: the bonus no longer opens them";
    // The profile menu's row still does.
    ASSERT_TRUE(tapAt(bar()->top->getChildByName("perfil"), 500));
    ASSERT_TRUE(tapAt(bar()->profileMenu()->row("sideMenuDailyMissions"), 600));
    ASSERT_TRUE(runUntil([&] { return missions() != nullptr; }, 3000));
}

// Checks which layer each way of closing takes: the back key one at a time, the screen's own
// button the missions alone, the bar's goBack both.
TEST_F(MissionsRoadTest, FromTheProfileMenuTheMissionsOpenOverTheMenuWhichStaysBeneathThem) {
    serveAddress(site.base() + "/missions");
    signInAs("ana", "segredo", "ana@mail.com");
    ASSERT_TRUE(tapAt(bar()->top->getChildByName("perfil"), 500));
    auto menu = bar()->profileMenu();
    ASSERT_TRUE(menu && menu->open);
    auto row = menu->row("sideMenuDailyMissions");
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->getChildByName("promo")->visible());
    EXPECT_EQ(row->getChild<pf::MovieClip>("promo")->currentLabel(), "novidade") << "marked new";
    EXPECT_EQ(textOf(row->getChildByName("promo"), "newText"), ResourceBundle::get("newFlag"));
    EXPECT_EQ(row->getChild<pf::MovieClip>("icon")->currentLabel(), "dailyMissions");
    EXPECT_EQ(menu->row("notifications")->getChild<pf::MovieClip>("icon")->currentLabel(), "notification");
    ASSERT_TRUE(tapAt(row, 600));
    ASSERT_TRUE(runUntil([&] { return missions() != nullptr; }, 3000));
    EXPECT_TRUE(menu->open && menu->stage()) << "the menu stays beneath";
    // The menu keeps hold of the screen it opened, the same one the static points to.
    EXPECT_EQ(menu->dailyMissionScreen, missions());
    // The back key takes the missions first, then the menu beneath.
    host.pressKey(pf::Keyboard::BACK);
    run(1000);
    EXPECT_FALSE(missions());
    EXPECT_TRUE(menu->open);
    host.pressKey(pf::Keyboard::BACK);
    run(1000);
    EXPECT_FALSE(menu->open || menu->stage());
    EXPECT_TRUE(active() && active()->is(ScreenKind::GameChoice));
    EXPECT_FALSE(topDialog()) << "no exit question yet";

    // Closed by their own button, the missions leave the menu open, and it opens them again.
    ASSERT_TRUE(tapAt(bar()->top->getChildByName("perfil"), 500));
    // Asked for again, since the back key has taken the earlier menu off the stage.
    menu = bar()->profileMenu();
    ASSERT_TRUE(tapAt(menu->row("sideMenuDailyMissions"), 600));
    ASSERT_TRUE(runUntil([&] { return missions() != nullptr; }, 3000));
    ASSERT_TRUE(tapAt(missions()->getChildByName("closeBtn"), 300));
    EXPECT_FALSE(missions());
    EXPECT_TRUE(menu->open);
    // The result tells whether there was a screen to close.
    EXPECT_FALSE(menu->closeDailyMissions()) << "nothing on view to close";
    ASSERT_TRUE(tapAt(menu->row("sideMenuDailyMissions"), 600));
    ASSERT_TRUE(runUntil([&] { return missions() != nullptr; }, 3000));

    // The bar's own back step (its button lies under the menu's overlay) takes the missions and the
    // menu together, then asks whether to leave the app.
    bar()->goBack();
    run(1000);
    EXPECT_FALSE(missions());
    EXPECT_FALSE(menu->open || menu->stage());
    auto question = active() ? active()->optionDialogMc : nullptr;
    ASSERT_TRUE(question && question->stage());
    EXPECT_EQ(question->textField("desc")->text(), ResourceBundle::get("areYouSureExit"));
}

TEST_F(MissionsRoadTest, InLandscapeAReadyVideoMakesRoomAndClosingAsksForTheVersionsChangeLog) {
    serveAddress(site.base() + "/missions");
    const std::string changelog = "/filemanager/changelog-1.zmovie";
    // A 404 is enough, since only the asking is counted.
    site.serve(changelog, 404, "none");
    signInAs("ana", "segredo", "ana@mail.com");
    ASSERT_TRUE(Screen::isLandscape());
    // 3600000 ms is one hour, taken from the test's clock so that the age holds whatever the real
    // date is.
    DIVUUser::getInstance()->creationDate = static_cast<double>(ml.clock->wallMs()) - 3600000.0;
    ASSERT_TRUE(openMissions());
    // Measured while no video is ready, to compare with the smaller panel further down.
    const double scale = missions()->scaleX();
    const double wide = missions()->width(), high = missions()->height();
    // An account of the last hour sees no change log yet.
    ASSERT_TRUE(tapAt(missions()->getChildByName("closeBtn"), 300));
    EXPECT_EQ(site.hits(changelog), 0);

    // The hooks are copied, one is changed and the whole set is put back, so the others stay as
    // they were.
    auto hooks = ScreenHooks::hooks();
    hooks.isRewardedVideoReady = [] { return true; };
    ScreenHooks::set(hooks);
    ASSERT_TRUE(openMissions());
    EXPECT_LT(missions()->scaleX(), scale);
    EXPECT_LT(missions()->scaleY(), scale);
    EXPECT_NEAR(missions()->width(), wide - 300, 1) << "300 narrower";
    EXPECT_NEAR(missions()->height(), high - 340, 1) << "and 340 lower";
    // The panel's own video button is offered now, and it stands inside the stage.
    auto offer = missions()->getChildByName("rewardVideo");
    ASSERT_TRUE(offer && offer->visible() && offer->stage());
    // Bounds in the stage's coordinates, so the panel's position and its reduced scale are counted
    // in.
    const auto box = offer->getBounds(&host.stage());
    EXPECT_LE(box.y + box.height, host.stage().stageHeight());
    EXPECT_GE(box.y, 0);
    // An account older than a day: the close asks for this version's change log.
    DIVUUser::getInstance()->creationDate = static_cast<double>(ml.clock->wallMs()) - 2 * 86400000.0;
    ASSERT_TRUE(tapAt(missions()->getChildByName("closeBtn"), 300));
    EXPECT_FALSE(missions());
    EXPECT_TRUE(runUntil([&] { return site.hits(changelog) == 1; }, 3000));
}

// The cards of a list: the prize's coin stack by the thresholds (a prize equal to one stays below),
// the stars of the level, the bar's share; a list that may not replace hides every replace button.
TEST_F(MissionsRoadTest, EachCardShowsItsPrizesStackItsLevelsStarsAndItsShareOfTheBar) {
    // The first and third missions carry no completed and none of them has vars, so the cards must
    // do without them.
    served_ =
        R"({"can_replace": false, "missions": [)"
        R"({"id": 1, "type": "win_training_any", "step": 0, "steps": 5, "prize": 200, "meta": {"level": 1}},)"
        R"({"id": 2, "type": "win_training_any", "step": 5, "steps": 5, "prize": 500, "completed": true,)"
        R"( "meta": {"level": 3}},)"
        R"({"id": 3, "type": "win_training_any", "step": 2, "steps": 4, "prize": 501, "meta": {"level": 2}}]})";
    serveAddress(site.base() + "/missions");
    signInAs("ana", "segredo", "ana@mail.com");
    ASSERT_TRUE(openMissions());
    struct Case {
        int card, tier, litStars;
        double share;
        const char* steps;
    };
    // 200 stays in tier 1 and 500 in tier 2, while 501 is the first past it. The share is step
    // over steps: 0/5 is 0, 5/5 is 1, 2/4 is 0.5.
    for (const Case c : {Case{1, 1, 1, 0.0, "5"}, Case{2, 2, 3, 1.0, "5"}, Case{3, 3, 2, 0.5, "4"}}) {
        SCOPED_TRACE(c.card);
        auto k = card(c.card);
        ASSERT_TRUE(k);
        auto icon = std::dynamic_pointer_cast<pf::MovieClip>(part(k, "icon"));
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->currentFrame(), c.tier);
        for (int s = 1; s <= 3; ++s) {
            auto star = std::dynamic_pointer_cast<pf::MovieClip>(part(k, "star" + std::to_string(s)));
            ASSERT_TRUE(star);
            EXPECT_EQ(star->currentFrame(), s <= c.litStars ? 1 : 2) << "star " << s;
        }
        auto bar = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(part(k, "bar"));
        ASSERT_TRUE(bar);
        EXPECT_DOUBLE_EQ(bar->getChildByName("filler")->scaleX(), c.share);
        // The replace button is looked for on cards in progress only; card 2 has reached its goal
        // and stands on another frame.
        if (k->currentFrame() == 1) {
            auto replace = part(k, "btn_close");
            ASSERT_TRUE(replace);
            EXPECT_FALSE(replace->visible()) << "the list may not replace";
        }
        EXPECT_EQ(textOf(k->getChildByName("wrapper"), "description"),
                  ResourceBundle::get("win_training_any", c.steps));
    }
    // The top tier's stack piles its coins once, then its glow and its flare go on turning.
    auto stack = std::dynamic_pointer_cast<pf::MovieClip>(
        std::dynamic_pointer_cast<pf::MovieClip>(part(card(3), "icon"))->getChildByName("stack"));
    ASSERT_TRUE(stack);
    run(1500);
    EXPECT_EQ(stack->currentFrame(), stack->totalFrames()) << "played once, resting at its end";
    auto flare = stack->getChild<pf::MovieClip>("flare");
    auto shine = stack->getChild<pf::MovieClip>("shine");
    ASSERT_TRUE(flare && shine);
    // Two looks 100 apart: a clip that had stopped would show the same frame both times.
    const int flareAt = flare->currentFrame(), shineAt = shine->currentFrame();
    run(100);
    EXPECT_NE(flare->currentFrame(), flareAt);
    EXPECT_NE(shine->currentFrame(), shineAt);
}

// Replacing a mission: a user without the pass and no video ready is asked plainly and the service
// swaps it at once; so is a pass holder while a video is ready, who never sees the video. Each swap
// brings a new screen with the list fetched again.
TEST_F(MissionsRoadTest, AConfirmedReplacementAsksTheServiceAndTheListComesBackOnANewScreen) {
    serveAddress(site.base() + "/missions");
    signInAs("ana", "segredo", "ana@mail.com");
    // The first round has no pass and no video, as the constructor lets rewarded videos fail. The
    // second holds the pass and reports a video ready. Both must be asked with the plain message.
    for (const bool vip : {false, true}) {
        SCOPED_TRACE(vip);
        if (vip) {
            DIVUUser::getInstance()->setPassportUser(true);
            auto hooks = ScreenHooks::hooks();
            hooks.isRewardedVideoReady = [] { return true; };
            ScreenHooks::set(hooks);
        }
        ASSERT_TRUE(openMissions());
        // Holding the old screen keeps its object alive, so the new one is sure to have another
        // address.
        auto before = missions();
        // Counts are taken before the swap because both rounds add to the same totals.
        const int lists = site.hits("/missions/list");
        const size_t replaced = replaceBodies().size();
        const size_t videos = pf::AnalyticsKit::instance().events("rewarded_ad").size();
        ASSERT_TRUE(tapAt(part(card(2), "btn_close"), 300));
        ASSERT_TRUE(topDialog());
        EXPECT_EQ(topDialog()->textField("desc")->text(), ResourceBundle::get("daily_challenge_replace_msg"));
        ASSERT_TRUE(tapAt(topDialog()->element("confirm"), 300));
        ASSERT_TRUE(runUntil([&] { return replaceBodies().size() == replaced + 1; }, 3000));
        // The service is told the mission's type, not its id 12.
        EXPECT_EQ(replaceBodies().back(), "mission_type=play_games_any");
        ASSERT_TRUE(runUntil([&] { return missions() != nullptr && missions() != before; }, 3000));
        EXPECT_FALSE(before->stage()) << "the old screen is gone";
        EXPECT_EQ(site.hits("/missions/list"), lists + 1);
        EXPECT_EQ(pf::AnalyticsKit::instance().events("rewarded_ad").size(), videos) << "no video";
        // Closed so that the next round opens the missions for itself.
        ASSERT_TRUE(tapAt(missions()->getChildByName("closeBtn"), 300));
    }
}

// A replacement asked before the service's address is known fails as a request does: the loading
// goes and the screen comes off, and nothing else happens (the banner stays as it was).
TEST_F(MissionsRoadTest, AReplacementWithoutTheServicesAddressOnlyTakesTheScreenOff) {
    serveAddress(site.base() + "/missions");
    signInAs("ana", "segredo", "ana@mail.com");
    ASSERT_TRUE(openMissions());
    auto shown = missions();
    // Cleared only after the list was shown, so that its card can still be tapped and the swap is
    // the first to find no address.
    DailyMissionScreen::url.reset();
    auto& ads = ExtensionManager::getAds();
    // Off beforehand, because only then does a failure that switches the banner on leave a trace.
    ads.setGlobalBannerEnabled(false);
    ASSERT_TRUE(tapAt(part(card(2), "btn_close"), 300));
    ASSERT_TRUE(topDialog());
    ASSERT_TRUE(tapAt(topDialog()->element("confirm"), 300));
    run(500);
    EXPECT_FALSE(shown->stage());
    EXPECT_TRUE(replaceBodies().empty());
    EXPECT_FALSE(ads.isGlobalBannerEnabled()) << "not the list's failure, which switches the banner on";
}

// A user without the pass, with a video ready, is asked to watch one; the video plays through the
// advert stand-in and its reward swaps the mission chosen before it, paying no coins.
TEST_F(MissionsRoadTest, WithAVideoReadyTheReplacementIsPaidByAVideoAndSwapsTheChosenMission) {
    // A folder of the test's own for the device's settings; the last line of the test sets the
    // folder back to none before this one goes.
    TempDir native;
    pf::NativeSettings::setFolder(native.path());
    // The user's consent to adverts, as a device that answered the consent form holds it.
    std::ofstream(pf::NativeSettings::pathOf("preferences"))
        << R"({"IABTCF_PurposeConsents": "11111111111", "IABTCF_gdprApplies": "1"})";
    // Overrides the constructor's setting before the sign-in, so that a video can load.
    pf::AdsKit::instance().options.failRewarded = false;
    pf::AdsKit::instance().setPresenter(std::make_shared<pf::StageAdPresenter>(host.stagePtr()));
    server.answer("MobileLoginHandler.getTodayAdGain", pf::Value(500));
    serveAddress(site.base() + "/missions");
    signInAs("ana", "segredo", "ana@mail.com");
    ASSERT_TRUE(runUntil([&] { return ExtensionManager::getAds().isRewardedVideoReady(); }, 15000));
    ASSERT_TRUE(openMissions());
    auto before = missions();
    ASSERT_TRUE(tapAt(part(card(2), "btn_close"), 300));
    ASSERT_TRUE(topDialog());
    EXPECT_EQ(topDialog()->textField("desc")->text(),
              ResourceBundle::get("freeCoinsVideoRewatdDailyMission"));
    ASSERT_TRUE(tapAt(topDialog()->element("confirm"), 300));
    ASSERT_TRUE(runUntil([&] { return advertPart(pf::StageAdPresenter::FULL_SCREEN) != nullptr; }, 3000));
    EXPECT_TRUE(replaceBodies().empty()) << "nothing is swapped before the video is watched";
    // Time for the video to run before it is closed; the swap is the reward for having watched it.
    run(6000);
    ASSERT_TRUE(tapAt(advertPart(pf::StageAdPresenter::CLOSE), 300));
    ASSERT_TRUE(runUntil([&] { return replaceBodies().size() == 1; }, 3000));
    EXPECT_EQ(replaceBodies()[0], "mission_type=play_games_any");
    ASSERT_TRUE(runUntil([&] { return missions() != nullptr && missions() != before; }, 3000));
    auto rewarded = pf::AnalyticsKit::instance().events("rewarded_ad");
    ASSERT_FALSE(rewarded.empty());
    EXPECT_EQ(rewarded.back().params.at("location"), "daily_mission_replace");
    EXPECT_TRUE(server.callsOf("MobileLoginHandler.onAdViwed").empty()) << "a swap pays no coins";
    // The swap's video joins the day's videos all the same.
    double gain = -1;
    // The server goes on answering 500, so a sum of 500 and the video's value can only come from
    // what the app itself has kept. gain starts at -1 to show a callback that did not run.
    DIVUSharedController::getInstance()->get(
        AdvertsExtension::TODAY_AD_GAIN, [&](const pf::Value& v) { gain = v.toNumber(); },
        AdvertsExtension::GAIN_CACHE_MS, nullptr, true);
    EXPECT_EQ(gain, 500 + active()->rewardVideoValue());
    // Down again after the swap, so the mark does not stay on for a later video.
    EXPECT_FALSE(AdvertsExtension::watchVideo->isMissionReplace);
    pf::NativeSettings::setFolder({});
}

// The former layout: the title art of the user's language (German by the English art) and a close
// word whose frame fits its length in that language.
TEST_F(MissionsRoadTest, TheFormerLayoutsCloseWordTakesTheFrameOfItsLanguagesLength) {
    auto remote = FakeRemoteConfig::start({{"NEW_DAILYSCREEN", "false"}});
    const auto locale = ResourceBundle::userPreferredLocale;
    serveAddress(site.base() + "/missions");
    signInAs("ana", "segredo", "ana@mail.com");
    struct Case {
        const char* locale;
        const char* title;
        const char* size;
    };
    // The art and the word go separate ways: German has no title art of its own here, yet its
    // close word still goes by its own length and takes large.
    for (const Case c : {Case{"_de_DE", "en_US", "large"}, Case{"_fr_FR", "fr_FR", "medium"},
                         Case{"_pt_BR", "pt_BR", "small"}}) {
        SCOPED_TRACE(c.locale);
        ResourceBundle::userPreferredLocale = c.locale;
        ASSERT_TRUE(openMissions());
        auto s = missions();
        // With the flag off the screen stands on frame 3, its former layout.
        EXPECT_EQ(s->currentFrame(), 3);
        EXPECT_EQ(s->getChild<pf::MovieClip>("title")->currentLabel(), c.title);
        auto close = s->getChild<pf::MovieClip>("closeBtn");
        ASSERT_TRUE(close);
        EXPECT_EQ(close->currentLabel(), c.size);
        // Each size has its own field, so the name is built from the label: close_text_large for
        // German.
        EXPECT_EQ(textOf(close, std::string("close_text_") + c.size),
                  ZTStringUtils::toLowerCase(ResourceBundle::get("close")));
        ASSERT_TRUE(tapAt(close, 300)) << "the word closes the screen";
        EXPECT_FALSE(missions());
    }
    // Both the locale and the configuration are shared by the process, so they are put back for
    // the tests after this one.
    ResourceBundle::userPreferredLocale = locale;
    RemoteConfigFirebase::reset();
}

// A mission reads as the message of its type, whatever its number of steps, in every language.
TEST_F(MissionsRoadTest, AMissionReadsAsTheMessageOfItsTypeInEveryLanguage) {
    served_ =
        R"({"can_replace": true, "missions": [)"
        R"({"id": 1, "type": "win_training", "step": 0, "steps": 1, "prize": 100, "vars": {"game": "truco"},)"
        R"( "meta": {"level": 1}},)"
        R"({"id": 2, "type": "win_training_any", "step": 1, "steps": 3, "prize": 200, "meta": {"level": 2}},)"
        R"({"id": 3, "type": "play_games", "step": 0, "steps": 1, "prize": 300, "vars": {"game": "truco"},)"
        R"( "meta": {"level": 1}}]})";
    serveAddress(site.base() + "/missions");
    signInAs("ana", "segredo", "ana@mail.com");
    struct Case {
        const char* language;
        const char* winOne;
        const char* winThree;
        const char* playOne;
    };
    // The number goes in as it is: one step still reads "Win 1 matches", since a type has one
    // message in each language, not one for each count.
    const Case cases[] = {
        {"english", "Win 1 matches of Truco Paulista against bots", "Win 3 matches against bots",
         "Play 1 matches of Truco Paulista"},
        {"português", "Vença 1 partidas de Truco Paulista contra bots", "Vença 3 partidas contra bots",
         "Jogue 1 partidas de Truco Paulista"},
    };
    struct BackToPortuguese {
        // Runs when the test's scope ends, even when an ASSERT leaves it early, so later tests
        // find Portuguese again.
        ~BackToPortuguese() { ResourceBundle::setUserPreferredLocale("português"); }
    } restore;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // Set while the screen is closed, so the next opening writes its cards in this language.
        ResourceBundle::setUserPreferredLocale(c.language);
        ASSERT_TRUE(openMissions());
        EXPECT_EQ(textOf(card(1)->getChildByName("wrapper"), "description"), c.winOne);
        EXPECT_EQ(textOf(card(2)->getChildByName("wrapper"), "description"), c.winThree);
        EXPECT_EQ(textOf(card(3)->getChildByName("wrapper"), "description"), c.playOne);
        ASSERT_TRUE(tapAt(missions()->getChildByName("closeBtn"), 300));
        ASSERT_FALSE(missions());
    }
}

// The service lives where the game server says, on a host of its own.
TEST_F(MissionsRoadTest, TheServiceIsAskedAtTheAddressTheServerGaveWhateverItsHost) {
    const std::string base = site.base();
    // Takes the text from the last colon on, which is the port, say ":8080", and puts it behind
    // another host name. The same stub answers, but under a host that differs from the one in
    // site.base().
    const std::string ownHost = "http://localhost" + base.substr(base.rfind(':')) + "/missions";
    serveAddress(ownHost);
    signInAs("ana", "segredo", "ana@mail.com");
    ASSERT_TRUE(openMissions()) << "the list of " << ownHost << " is shown";
    EXPECT_EQ(site.hits("/missions/list"), 1);
    // The token goes along to that host too.
    EXPECT_EQ(authorization(), "Bearer tok-123");
    ASSERT_TRUE(tapAt(part(card(2), "btn_close"), 300));
    ASSERT_TRUE(topDialog());
    ASSERT_TRUE(tapAt(topDialog()->element("confirm"), 300));
    ASSERT_TRUE(runUntil([&] { return replaceBodies().size() == 1; }, 3000)) << "the swap goes there too";
    EXPECT_EQ(replaceBodies()[0], "mission_type=play_games_any");
}

}  // namespace

}  // namespace zt::test
