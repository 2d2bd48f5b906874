// The year recap through the app: opened from the profile menu, the story moved by its bars and by
// taps, a long press that only pauses, the summary with its share button, and the way back.
#include <gtest/gtest.h>
#include "graphics/news/NewsLoader.h"

#include "../menu/MenuFixture.h"
#include "avatar/Avatar.h"
#include "graphics/menu/MenuNotifications.h"
#include "graphics/menu/MenuSeams.h"
#include "graphics/recap/YearRecapScreen.h"
#include "graphics/table/TableText.h"
#include "platform/display/Keyboard.h"
#include "utils/TimeConstants.h"
#include "utils/ZTStringUtils.h"

namespace zt::test {

namespace {

// Fixture for the recap driven as a player would: the helpers sign in an account that qualifies,
// script the server's figures, open the screen from the profile menu and tap the halves of the
// stage. Figures have to be scripted before the story reaches its second step, because that step
// sends the request.
class RecapRoadTest : public MenuTest {
  protected:
    void SetUp() override {
        server.answer("MobileLoginHandler.getNotifications", pf::Value(pf::List::make()));
    }
    /// Signs in with an account old enough and a match played on the device.
    void signInEligible() {
        // Signing in comes first, since the creation date is written onto the DIVUUser instance of
        // the signed-in player. Forty days clears the thirty-day minimum that
        // RecapAvailability::decide applies, and the register key supplies the match played.
        signInAs("ana", "segredo", "ana@mail.com");
        Register::getInstance().setValue("firstTimePlayedAGame", pf::Value(true));
        if (auto u = DIVUUser::getInstance())
            u->creationDate = static_cast<double>(ml.loop.wallNow()) - 40.0 * TimeConstants::DAY_MILLISECONDS;
    }
    // Scripts one full set of figures. Months count from zero, so bestMonth 11 is December, and
    // the single best game is chosen so that the story has to place it in the middle frame.
    void answerRecap() {
        server.answer("MobileLoginHandler.getYearRecap",
                      pf::Value(pf::Map::make({{"matches", pf::Value(321)},
                                               {"minutes", pf::Value(12345)},
                                               {"bestGames", pf::Value(pf::List::make({pf::Value("TRUCO")}))},
                                               {"victories", pf::Value(1500)},
                                               {"draws", pf::Value(2)},
                                               {"defeats", pf::Value(40)},
                                               {"bestMonth", pf::Value(11)},
                                               {"bestMonthTimePlayed", pf::Value("12:30")},
                                               {"userCreationYear", pf::Value(2019)},
                                               {"yearsAsUser", pf::Value(6)}})));
    }
    // Returns null when a link of the chain fails: no bar, a tap that misses, no recap row, or
    // another screen in front at the end. Callers assert on the result before using it.
    YearRecapScreen* openFromMenu() {
        auto top = bar();
        if (!top || !tapAt(top->top->getChildByName("perfil"), 500)) return nullptr;
        auto menu = top->profileMenu();
        if (!menu || !tapAt(menu->row("recap"), 400)) return nullptr;
        return dynamic_cast<YearRecapScreen*>(active());
    }
    // The size is read from the stage at each call and not kept, because a test here turns the
    // screen.
    double stageW() { return host.stage().stageWidth(); }
    double stageH() { return host.stage().stageHeight(); }
    // A tap at 80% of the width falls in the half that moves the story on. The 100 ms that follow
    // are short against a bar's eight seconds, so a step change seen after it comes from the tap
    // and not from the bar.
    void tapRight() {
        host.tap(stageW() * 0.8, stageH() * 0.5);
        run(100);
    }
    void tapLeft() {
        host.tap(stageW() * 0.2, stageH() * 0.5);
        run(100);
    }
    // The step must have a bar of its own on the panel, since the child is used without a null
    // check.
    double barWidth(YearRecapScreen* s, int step) {
        return s->panel()->getChildByName("progress" + std::to_string(step))->width();
    }
};

TEST_F(RecapRoadTest, TheStoryRunsByItsBarsAndByTapsAndClosesAtItsEnd) {
    signInEligible();
    // Scripted before the screen opens, so that the answer is ready when the greeting asks.
    answerRecap();
    auto* s = openFromMenu();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->step(), 1);
    // The key is written by opening alone, before a single step has been passed.
    EXPECT_TRUE(Register::getInstance().hasKey("recapShown"));
    EXPECT_EQ(textOf(s->panel(), "nick"), "ana");
    // The title button starts the story; the greeting asks for the figures.
    ASSERT_TRUE(tapAt(s->panel()->getChildByName("titleBtn"), 300));
    EXPECT_EQ(s->step(), 2);
    // The nickCenter field serves two steps: the greeting adds an exclamation mark, and the
    // summary at step 10 shows the bare name.
    EXPECT_EQ(textOf(s->panel(), "nickCenter"), "ana!");
    // The player's picture holder is on show in the greeting's avatar.
    auto center = std::dynamic_pointer_cast<Avatar>(s->panel()->getChildByName("avatarCenter"));
    ASSERT_TRUE(center);
    EXPECT_TRUE(center->pictureHolder() && center->pictureHolder()->stage());
    EXPECT_TRUE(center->mouseEnabled()) << "the avatar keeps its hand and its press effect";
    // Waiting for the data matters before the next tap: step 3 without figures would stop behind
    // the spinner. The 3000 ms limit also stays under the bar's eight seconds, so the story is
    // still at the greeting.
    ASSERT_TRUE(runUntil([&] { return s->data().has_value(); }, 3000));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.getYearRecap").size(), 1u);
    tapRight();
    EXPECT_EQ(s->step(), 3);
    EXPECT_EQ(textOf(s->panel(), "matches"), "321");
    EXPECT_EQ(textOf(s->panel(), "minutes"), ZTStringUtils::formatInt(12345));
    // The width of bar4 serves as the measure of a full bar.
    EXPECT_DOUBLE_EQ(barWidth(s, 2), s->panel()->getChildByName("bar4")->width()) << "the step left is full";
    // The bar moves the story on by itself after eight seconds.
    run(8200);
    EXPECT_EQ(s->step(), 4);
    // These are the slots RecapData::gameSlots gives for one game: empty, TRUCO, empty.
    EXPECT_FALSE(s->panel()->getChildByName("game1")->visible());
    EXPECT_TRUE(s->panel()->getChildByName("game2")->visible()) << "one game, in the middle frame";
    EXPECT_FALSE(s->panel()->getChildByName("game3")->visible());
    // A long press pauses and moves nowhere.
    const double before = barWidth(s, 4);
    host.pointerDown(stageW() * 0.8, stageH() * 0.5);
    run(1500);
    EXPECT_TRUE(s->paused());
    EXPECT_NEAR(barWidth(s, 4), before, 0.5);
    host.pointerUp(stageW() * 0.8, stageH() * 0.5);
    run(100);
    // The release happens in the right half, where a short tap would have led to step 5; after a
    // long press it just resumes the story.
    EXPECT_EQ(s->step(), 4);
    EXPECT_FALSE(s->paused());
    // Back and forth.
    tapLeft();
    EXPECT_EQ(s->step(), 3);
    // Going back empties the bar of the step that was left, so step 4 will start over when it is
    // reached again.
    EXPECT_EQ(barWidth(s, 4), 0);
    // The first tap returns to step 4, the second reaches step 5.
    tapRight();
    tapRight();
    EXPECT_EQ(s->step(), 5);
    EXPECT_EQ(textOf(s->panel(), "victories"), ZTStringUtils::formatInt(1500));
    tapRight();
    tapRight();
    EXPECT_EQ(s->step(), 7);
    // Month 11 counted from zero is December.
    EXPECT_EQ(textOf(s->panel(), "bestMonth"), ResourceBundle::get("December"));
    EXPECT_EQ(textOf(s->panel(), "bestMonthTimePlayed"), "12:30");
    tapRight();
    EXPECT_EQ(textOf(s->panel(), "userCreationYear"), "2019");
    tapRight();
    tapRight();
    // From step 7 the three taps above lead through 8 and 9 to the summary. This is an assertion
    // because the checks that follow read fields of that step.
    ASSERT_EQ(s->step(), 10);
    EXPECT_EQ(textOf(s->panel(), "nickCenter"), "ana");
    EXPECT_EQ(textOf(s->panel(), "month"), ResourceBundle::get("December"));
    EXPECT_EQ(textOf(s->panel(), "defeats"), "40");
    // Sharing hides the buttons for half a second.
    auto shareButton = s->panel()->getChildByName("share");
    // Only 100 ms pass here, so the check falls inside the half second of hiding; the 600 ms below
    // carry it past the end.
    ASSERT_TRUE(tapAt(shareButton, 100));
    EXPECT_FALSE(shareButton->visible());
    run(600);
    EXPECT_TRUE(shareButton->visible());
    // The tap on the button is not also taken as a tap on the story.
    EXPECT_EQ(s->step(), 10);
    // The last step waits for a tap, and the tap closes the story.
    // The share sheet's success message stands over the story until it is dismissed.
    ASSERT_TRUE(stageShows(ResourceBundle::get("facebookInviteSuccess")));
    ASSERT_TRUE(closeDialog());
    run(300);
    // Dismissing the message must leave the story open, otherwise the closing below would prove
    // nothing about the tap.
    ASSERT_EQ(active(), s);
    tapRight();
    run(200);
    EXPECT_FALSE(dynamic_cast<YearRecapScreen*>(active()));
}

TEST_F(RecapRoadTest, ATapAtTheFirstStepsLeftHalfStaysAndTheFiguresWaitWithTheSpinner) {
    signInEligible();
    // The request is answered with an exception, so the figures never arrive and the story has to
    // cope without them.
    server.onCall("MobileLoginHandler.getYearRecap", [this](const ReceivedCall& c) {
        server.sendException(c.method, pf::Value("error"), c.callbackId);
        return std::optional<pf::Value>();
    });
    auto* s = openFromMenu();
    ASSERT_TRUE(s);
    tapLeft();
    // There is no step before the first, so a tap back is ignored.
    EXPECT_EQ(s->step(), 1);
    // This tap reaches the greeting, which sends the request; the 500 ms give the exception time
    // to come back before the next step.
    tapRight();
    run(500);
    tapRight();
    EXPECT_EQ(s->step(), 3);
    EXPECT_TRUE(Screen::hasSimpleLoading());
    // Longer than the eight seconds of a bar, so a running one would have moved the story to step
    // 4.
    run(9000);
    EXPECT_EQ(s->step(), 3) << "without the figures the third step's bar stays stopped";
    // Back at the greeting without figures, once the spinner has gone by its own time: they are asked
    // for again.
    EXPECT_EQ(server.callsOf("MobileLoginHandler.getYearRecap").size(), 1u);
    ASSERT_TRUE(runUntil([] { return !Screen::hasSimpleLoading(); }, 40000));
    tapLeft();
    EXPECT_EQ(s->step(), 2);
    // The count goes from one to two: reaching step 3 did not repeat the request, coming back to
    // the greeting did.
    ASSERT_TRUE(
        runUntil([&] { return server.callsOf("MobileLoginHandler.getYearRecap").size() == 2; }, 3000));
    // The back key closes the story while it waits.
    host.pressKey(pf::Keyboard::BACK);
    run(200);
    EXPECT_FALSE(dynamic_cast<YearRecapScreen*>(active()));
}

TEST_F(RecapRoadTest, OpenedFromLandscapeItShowsInPortraitAndTurnsBackOnClosing) {
    // Turned before the recap opens, so that the screen has a landscape state to restore when it
    // closes.
    orientation(true);
    signInEligible();
    answerRecap();
    ASSERT_TRUE(Screen::isLandscape());
    // The hook opens the screen directly, without the taps through the profile menu.
    MenuSeams::hooks().openYearRecap();
    run(200);
    auto* s = dynamic_cast<YearRecapScreen*>(active());
    ASSERT_TRUE(s);
    EXPECT_FALSE(Screen::isLandscape());
    ASSERT_TRUE(tapAt(s->panel()->getChildByName("close"), 300));
    EXPECT_FALSE(dynamic_cast<YearRecapScreen*>(active()));
    EXPECT_TRUE(Screen::isLandscape());
}

TEST_F(RecapRoadTest, TheNotificationListsOfferTheRecapAndItsLinkOpensIt) {
    signInEligible();
    // The server's list is empty, so the recap entry found below is added by the app itself. It is
    // asked for before the screen opens, since opening writes the recapShown key.
    const auto entries = MenuNotifications::forProfileMenu(pf::Value(pf::List::make()));
    const bool listed = std::any_of(entries.begin(), entries.end(), [](const std::string& e) {
        // An entry is one text with its fields parted by semicolons; matching the link with a
        // semicolon on both sides finds it as a whole field.
        return e.find(";app//recap;") != std::string::npos;
    });
    EXPECT_TRUE(listed);
    MenuSeams::hooks().openYearRecap();
    run(200);
    EXPECT_TRUE(dynamic_cast<YearRecapScreen*>(active()));
}

TEST_F(RecapRoadTest, EachLanguageOfTheArtReadsTheStoryInItsOwnWords) {
    signInEligible();
    // German has no pair here: RecapAvailability::decide refuses that locale even with the remote
    // flag set.
    const std::pair<const char*, const char*> cases[] = {{"_pt_BR", "Seu ano no Zentaro"},
                                                         {"_en_US", "Your year at Zentaro"},
                                                         {"_it_IT", "Il tuo anno su Zentaro"},
                                                         {"_es_ES", "Tu año en Zentaro"},
                                                         {"_fr_FR", "Ton année sur Zentaro"}};
    for (const auto& [locale, heading] : cases) {
        // The locale is set before the screen opens, so that the heading is built in it. No
        // figures are scripted, because the heading stands on the first step and they are asked
        // for at the second.
        ResourceBundle::userPreferredLocale = locale;
        MenuSeams::hooks().openYearRecap();
        run(200);
        auto* s = dynamic_cast<YearRecapScreen*>(active());
        ASSERT_TRUE(s) << locale;
        EXPECT_EQ(textOf(s->panel(), "heading"), heading) << locale;
        // Each pass closes its screen, so that the next one cannot find the previous language's
        // screen still active.
        s->close();
        run(200);
    }
}

TEST_F(RecapRoadTest, TheNewsLinkToTheRecapOpensIt) {
    signInEligible();
    // True means the link was taken as one of the app's own; the screen needs the run below to
    // appear.
    EXPECT_TRUE(NewsLoader::handleInternalUrl("premium/recap"));
    run(200);
    EXPECT_TRUE(dynamic_cast<YearRecapScreen*>(active()));
}

TEST_F(RecapRoadTest, TheMenuRowNamesTheYearTheRecapTellsOf) {
    // The recap tells of 2025, whenever it is offered.
    const int64_t cases[] = {1767268800000,   // 2026-01-01 12:00 UTC
                             1797336000000};  // 2026-12-15 12:00 UTC
    signInEligible();
    for (const auto wall : cases) {
        SCOPED_TRACE(wall);
        // Wall time is the start plus the time already elapsed, so the elapsed part is taken off:
        // with 5000 ms gone, a start of wall - 5000 makes the clock read exactly wall.
        ml.clock->setWallStart(wall - ml.now());
        auto top = bar();
        ASSERT_TRUE(top && tapAt(top->top->getChildByName("perfil"), 500));
        ASSERT_TRUE(top->profileMenu() && top->profileMenu()->row("recap"));
        EXPECT_EQ(textOf(top->profileMenu()->row("recap"), "itemText"),
                  TableText::upperLabel(ResourceBundle::get("recap", "2025")));
        // Closed and left to finish, so that the next pass opens the menu anew under the other
        // date.
        top->closeAllMenus();
        run(600);
    }
}

TEST_F(RecapRoadTest, ANewAccountHasNoRecapEntryInTheMenu) {
    signInAs("ana", "segredo", "ana@mail.com");
    // The match played is in place, which leaves the age of 29 days, one short of the minimum, as
    // the reason for refusal.
    Register::getInstance().setValue("firstTimePlayedAGame", pf::Value(true));
    if (auto u = DIVUUser::getInstance())
        u->creationDate = static_cast<double>(ml.loop.wallNow()) - 29.0 * TimeConstants::DAY_MILLISECONDS;
    auto top = bar();
    ASSERT_TRUE(top && tapAt(top->top->getChildByName("perfil"), 500));
    // Asserting the menu itself first keeps a menu that failed to open from passing as a missing
    // row.
    ASSERT_TRUE(top->profileMenu());
    EXPECT_FALSE(top->profileMenu()->row("recap"));
}

}  // namespace

}  // namespace zt::test
