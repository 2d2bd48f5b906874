/*
 * Walks a truco table through its guided lesson and checks which overlay page shows, when it hides
 * and how the lesson ends. The helpers arm a table, open the overlay with tutorialOnUserTurn and
 * step through it by calling the table's tutorial hooks by hand; the training test near the end
 * lets the table's own engine bring the turns instead. Page numbers are worked out from the clip's
 * current frame, so the helpers speak of pages and not of layout frames. Time passes when a test
 * calls advance. Analytics events, the register's tutorial flags and GameFactory's current game
 * tell how a lesson was left.
 */
#include "TrucoPlayFixture.h"
#include "game/GameType.h"
#include "platform/native/AnalyticsKit.h"
#include "truco/offline/TrucoGame.h"
#include "utils/Register.h"

using namespace zt;
using zt::test::click;

namespace {

/// A table that keeps the chat lines its bots post.
class ChatTable : public TrucoGameScreen {
  public:
    using TrucoGameScreen::TrucoGameScreen;
    // Takes the place of the base method without calling it, so a posted line is recorded and
    // nothing else happens. The seat comes first, then one space, then the message: a line from
    // NORTH starts with the six characters "NORTH ", and the reaction test cuts there.
    void userMessage(const std::string& userName, const std::string& msg, const std::string& pos) override {
        lines.push_back(pos + " " + msg);
    }
    std::vector<std::string> lines;
};

class TrucoTutorialTest : public zt::test::TrucoPlayTest {
  protected:
    // The event counts are taken before the test body runs, because the analytics instance is
    // shared and may already hold events from earlier tests.
    TrucoTutorialTest() {
        GameType::setCurrentGame("truco");
        before = eventCounts();
    }
    ~TrucoTutorialTest() override { GameType::setCurrentGame(""); }

    /// A table of the game type whose tutorial switch is on, as the engine sets it at every deal.
    std::shared_ptr<TrucoGameScreen> armed(const std::string& gameType = "TRUCO") {
        // The switch is sent after the table is equipped. It opens nothing by itself: the overlay
        // appears at the first tutorialOnUserTurn after it.
        auto t = openTruco(gameType, "GALERA");
        equip(*t);
        tell(*t, "setShowTutorial", {pf::Value(true)});
        return t;
    }
    // Needs an open overlay, since it reads the clip without a null check; the same holds for
    // on().
    static int page(const TrucoGameScreen& t) {
        return TrucoGameScreen::tutorialPage(t.tutorial.clip()->currentFrame());
    }
    static pf::DisplayObjectPtr on(const TrucoGameScreen& t, const std::string& name) {
        return t.tutorial.clip()->getChildByName(name);
    }
    /// Taps the next control until the overlay shows the page.
    static void nextUntil(TrucoGameScreen& t, int target) {
        // The guard stops the loop after 30 taps if the page stays where it is. It suits stretches
        // where a plain tap is enough, such as pages 3 to 7; pages that wait for an event are the
        // work of goOn. A failed ASSERT returns from this helper but does not end the calling
        // test.
        for (int guard = 0; guard < 30 && page(t) < target; ++guard) {
            auto next = on(t, "buttonNext");
            ASSERT_TRUE(next) << "page " << page(t);
            click(next);
        }
        ASSERT_EQ(page(t), target);
    }
    /// One page on, the lesson's own way: the face choice, yes, a card played, the truco button,
    /// the event a hidden page waits for, then the next control where the page has one.
    void goOn(TrucoGameScreen& t) {
        // The page is read once, before anything is done. Cases that return have moved the page
        // through the event itself, while cases that break have only brought a hidden page back
        // and still need the tap below the switch. Pages without a case need the tap alone.
        switch (page(t)) {
            case 1:
                click(on(t, "spanishCardSelected"));
                return;
            case 2:
                click(on(t, "buttonYes"));
                return;
            case 7:
            case 13:
                // Playing the card hides the overlay and marks it to continue; the user's turn
                // then does the step. Swapping the two calls would leave the page waiting.
                t.tutorialOnCardPlayed();
                t.tutorialOnUserTurn();
                return;
            case 12:
                // On page 12 the press alone does not step on: the page moves when the accepted
                // banner ends. clearAcceptAnim brings that end about at once, without waiting on
                // the clock. On page 16 the press is enough.
                t.tutorialTrucoButtonPressed();
                t.clearAcceptAnim();
                return;
            case 16:
                t.tutorialTrucoButtonPressed();
                return;
            case 9:
            case 17:
                // Both pages hide on arrival, and a turn shows them again without changing the
                // page.
                t.tutorialOnUserTurn();
                break;
            case 14:
                // Four is the lowest score that passes the "more than three points" condition of
                // page 14. The score has to be in place before the turn, because it is the turn
                // that checks it.
                tell(t, "updateScore", {pf::Value(4), pf::Value(0), pf::Value(1)});
                t.tutorialOnUserTurn();
                break;
            case 15:
                t.tutorialOnCallTimer();
                break;
            case 19:
                // Calls the set-up of the hand of eleven directly, where the last-stage test sends
                // the elevenHand message and lets time run.
                t.elevenHandSetup();
                break;
            default:
                break;
        }
        click(on(t, "buttonNext"));
    }
    /// From the first turn to the page.
    void openAt(TrucoGameScreen& t, int target) {
        // The first turn creates the overlay; then goOn repeats until the target is reached or 30
        // steps are spent. Page 20 cannot be a target: the step from page 19 lands on 21, so the
        // closing check would fail.
        t.tutorialOnUserTurn();
        ASSERT_TRUE(t.tutorial.clip());
        for (int guard = 0; guard < 30 && page(t) < target; ++guard) goOn(t);
        ASSERT_EQ(page(t), target);
    }
    static std::map<std::string, size_t> eventCounts() {
        std::map<std::string, size_t> m;
        for (const char* n : {"tutorial_begin", "tutorial_skip", "tutorial_complete"})
            m[n] = pf::AnalyticsKit::instance().events(n).size();
        return m;
    }
    // The difference from the snapshot gives the events of this test alone. The name should be one
    // of the three that eventCounts lists, as an unknown name counts from zero.
    size_t eventsOf(const std::string& name) {
        return pf::AnalyticsKit::instance().events(name).size() - before[name];
    }
    /// The table the tutorial left for: the current game, on the stack.
    std::shared_ptr<TrucoGameScreen> freshTable() {
        // The cast gives null when the current game is missing or is not a truco table, and then
        // nothing is kept. A table that is found joins trucoTables, like the one the reaction test
        // makes by hand.
        auto fresh = std::dynamic_pointer_cast<TrucoGameScreen>(GameFactory::currentGame);
        if (fresh) trucoTables.push_back(fresh);
        return fresh;
    }

    std::map<std::string, size_t> before;
};

TEST_F(TrucoTutorialTest, TheOverlayOpensOnThePageCopyOfTheLayout) {
    // Truco tables follow the screen's orientation where portrait tables are enabled.
    ResourceBundle::portraitGames = "truco";
    // The expected frames 1, 23, 45, 67 and 89 lie 22 apart, so each layout has its own run of 22
    // pages and the frame is the first of its run. At width 640 the height picks between two pairs
    // of runs, 1400 or 1137, and the passport sign-in picks within the pair: at 1400 it moves the
    // start from 1 to 45.
    struct Case {
        int w, h;
        bool landscape, passport;
        int frame;
    } cases[] = {{1137, 640, true, false, 23},
                 {640, 1400, false, true, 45},
                 {640, 1400, false, false, 1},
                 {640, 1137, false, true, 89},
                 {640, 1137, false, false, 67}};
    for (const auto& c : cases) {
        useSize(c.w, c.h, c.landscape);
        zt::test::signIn(c.passport);
        auto t = armed();
        t->tutorialOnUserTurn();
        ASSERT_TRUE(t->tutorial.clip());
        EXPECT_EQ(t->tutorial.clip()->currentFrame(), c.frame)
            << c.w << "x" << c.h << " passport " << c.passport;
        EXPECT_EQ(t->tutorial.clip()->parent(), t->guiLayer.get());
        EXPECT_TRUE(t->isTrucoButtonBlockedForTutorial);
        // Each round closes its table before the next size is set. The five openings together
        // account for the five begin events checked after the loop.
        t->close(false);
    }
    EXPECT_EQ(eventsOf("tutorial_begin"), 5u);
    // The setting is static and would otherwise carry over to later tests.
    ResourceBundle::portraitGames.clear();
}

TEST_F(TrucoTutorialTest, NothingOpensWithTheSwitchOffAndATableNeverHoldsTwoOverlays) {
    auto t = openTruco("TRUCO", "GALERA");
    equip(*t);
    t->tutorialOnUserTurn();
    EXPECT_FALSE(t->tutorial.clip());
    tell(*t, "setShowTutorial", {pf::Value(true)});
    t->tutorialOnUserTurn();
    auto first = t->tutorial.clip();
    // A second turn with the overlay open has to keep the same clip, and the single begin event
    // confirms that the lesson was not started again.
    t->tutorialOnUserTurn();
    EXPECT_EQ(t->tutorial.clip(), first);
    EXPECT_EQ(eventsOf("tutorial_begin"), 1u);
    // Steps and shows without an overlay do nothing.
    auto bare = openTruco("TRUCOMANO", "GALERA");
    bare->nextTutorialFrame();
    bare->continueTutorial();
    bare->tutorialOnCallTimer();
    EXPECT_FALSE(bare->tutorialRefusesRun());
    EXPECT_FALSE(bare->tutorialRefusesHiddenPlay());
    EXPECT_FALSE(bare->tutorial.clip());
}

TEST_F(TrucoTutorialTest, EachGameTypeHasItsOverlay) {
    EXPECT_EQ(TrucoGameScreen::tutorialSymbol("TRUCO"), "TutorialTrucoPaulista");
    EXPECT_EQ(TrucoGameScreen::tutorialSymbol("TRUCOMANO"), "TutorialTrucoPaulistaMano");
    EXPECT_EQ(TrucoGameScreen::tutorialSymbol("TRUCOMINEIRO"), "TutorialTrucoMineiro");
    EXPECT_EQ(TrucoGameScreen::tutorialSymbol("TRUCOMINEIROMANO"), "TutorialTrucoMineiroMano");
    // The Spanish game shares the symbol of TRUCO. It has no symbol of its own, though its table
    // opens on another frame, as a later test shows.
    EXPECT_EQ(TrucoGameScreen::tutorialSymbol("TRUCOESPANHOL"), "TutorialTrucoPaulista");
}

TEST_F(TrucoTutorialTest, TheFirstPageTakesOnlyTheFaceChoiceAndTheSecondAsksToGoOn) {
    auto t = armed();
    t->tutorialOnUserTurn();
    // The tap on a face does two things: it stores the choice in isFrechCardSelected and steps to
    // page 2. The choice matters again on page 5, where the order of the cards is drawn with the
    // chosen faces.
    click(on(*t, "frenchCardSelected"));
    EXPECT_TRUE(t->isFrechCardSelected);
    EXPECT_EQ(page(*t), 2);
    // The label does not take the mouse, so it cannot catch a tap meant for buttonYes.
    EXPECT_FALSE(std::dynamic_pointer_cast<pf::InteractiveObject>(on(*t, "labelYes"))->mouseEnabled());
    click(on(*t, "buttonYes"));
    EXPECT_EQ(page(*t), 3);
    nextUntil(*t, 5);
    auto order = std::dynamic_pointer_cast<pf::MovieClip>(on(*t, "cardsPowerOrder"));
    ASSERT_TRUE(order);
    EXPECT_EQ(order->currentFrame(), 1) << "the order with French faces";
}

TEST_F(TrucoTutorialTest, NoOnTheSecondPageLeavesForAFreshTableAsSkipped) {
    auto t = armed();
    t->tutorialOnUserTurn();
    click(on(*t, "spanishCardSelected"));
    EXPECT_FALSE(t->isFrechCardSelected);
    ASSERT_EQ(page(*t), 2);
    click(on(*t, "buttonNo"));
    EXPECT_FALSE(t->parentScreen()) << "the tutorial's table closed";
    EXPECT_EQ(eventsOf("tutorial_skip"), 1u);
    EXPECT_EQ(eventsOf("tutorial_complete"), 0u);
    // Skipping sets the same register flag as completing, so the analytics event is what tells the
    // two endings apart.
    EXPECT_TRUE(Register::getInstance().getBoolean("tutorialTRUCO"));
    auto fresh = freshTable();
    ASSERT_TRUE(fresh);
    // The new table must be another object with the same game type and room, placed under the same
    // root, and with the tutorial switch off so that the lesson does not start over.
    EXPECT_NE(fresh, t);
    EXPECT_EQ(fresh->parentScreen(), root.get());
    EXPECT_EQ(fresh->gameType, "TRUCO");
    EXPECT_EQ(fresh->getRoomType(), "GALERA");
    EXPECT_FALSE(fresh->tutorialEnabled);
    EXPECT_FALSE(fresh->tutorial.clip());
}

TEST_F(TrucoTutorialTest, PlayingACardOnItsPagesHidesTheOverlayUntilTheNextTurn) {
    auto t = armed();
    openAt(*t, 7);
    // A turn acts in two ways here. After a card, needContinueTutorial is set, so the turn steps
    // from 7 to 8 and clears the flag. On page 9 the flag is clear, so the turn shows the hidden
    // page and stays on 9.
    t->tutorialOnCardPlayed();
    EXPECT_FALSE(t->tutorial.clip()->visible());
    EXPECT_TRUE(t->needContinueTutorial);
    t->tutorialOnUserTurn();
    EXPECT_EQ(page(*t), 8);
    EXPECT_TRUE(t->tutorial.clip()->visible());
    EXPECT_FALSE(t->needContinueTutorial);

    // Page 9 hides on arrival and shows again at the user's next turn.
    click(on(*t, "buttonNext"));
    EXPECT_EQ(page(*t), 9);
    EXPECT_FALSE(t->tutorial.clip()->visible());
    t->tutorialOnUserTurn();
    EXPECT_TRUE(t->tutorial.clip()->visible());
    EXPECT_EQ(page(*t), 9);
}

TEST_F(TrucoTutorialTest, TheTrucoLessonsUnblockTheButtonAndStepOnByTheCall) {
    auto t = armed();
    openAt(*t, 12);
    // The button is blocked when the overlay opens and has to be free by page 12, or the user
    // could not make the call the lesson asks for.
    EXPECT_FALSE(t->isTrucoButtonBlockedForTutorial);
    t->tutorialTrucoButtonPressed();
    EXPECT_FALSE(t->tutorial.clip()->visible());
    EXPECT_TRUE(t->needContinueTutorial);
    // The accepted banner's end steps the tutorial on.
    tell(*t, "trucoAcceptAnim", {pf::Value(false)});
    // Two seconds are enough for the banner to run out. The page must not be expected to change
    // before that, since the press only hid the overlay.
    advance(2000);
    EXPECT_EQ(page(*t), 13);
    EXPECT_TRUE(t->tutorial.clip()->visible());
    EXPECT_TRUE(t->canSave);
}

TEST_F(TrucoTutorialTest, PageFourteenWaitsForMoreThanThreePoints) {
    auto t = armed();
    openAt(*t, 14);
    EXPECT_FALSE(t->tutorial.clip()->visible());
    // Three is the edge value: the turn comes but the page stays hidden. With four the same call
    // shows it, still on page 14, because showing and stepping are separate.
    tell(*t, "updateScore", {pf::Value(3), pf::Value(0), pf::Value(1)});
    t->tutorialOnUserTurn();
    EXPECT_FALSE(t->tutorial.clip()->visible());
    tell(*t, "updateScore", {pf::Value(4), pf::Value(0), pf::Value(1)});
    t->tutorialOnUserTurn();
    EXPECT_TRUE(t->tutorial.clip()->visible());
    EXPECT_EQ(page(*t), 14);
}

TEST_F(TrucoTutorialTest, PageFifteenWaitsForTheBotsTrucoAndSixteenStepsOnByTheRaise) {
    auto t = armed();
    openAt(*t, 15);
    EXPECT_FALSE(t->tutorial.clip()->visible());
    EXPECT_TRUE(t->waintingBotAskTrucoTutorial);
    EXPECT_TRUE(t->isTrucoButtonBlockedForTutorial);
    t->tutorialOnUserTurn();
    EXPECT_TRUE(t->tutorial.clip()->visible()) << "a turn shows it again too";
    // The turn above has already shown the overlay. It is hidden again so that the next check
    // proves the call timer shows it without help.
    t->tutorial.clip()->setVisible(false);
    t->tutorialOnCallTimer();
    EXPECT_TRUE(t->tutorial.clip()->visible());
    EXPECT_FALSE(t->waintingBotAskTrucoTutorial);
    EXPECT_EQ(page(*t), 15);

    click(on(*t, "buttonNext"));
    EXPECT_EQ(page(*t), 16);
    EXPECT_FALSE(t->isTrucoButtonBlockedForTutorial);
    // Unlike page 12, the raise moves the page at once, with no banner to wait for.
    t->tutorialTrucoButtonPressed();
    EXPECT_EQ(page(*t), 17);
    EXPECT_FALSE(t->tutorial.clip()->visible()) << "page 17 hides until the next turn";
}

TEST_F(TrucoTutorialTest, TheLastStageWaitsForTheElevenHandThenTheEndOfTheGame) {
    auto t = armed();
    openAt(*t, 19);
    EXPECT_FALSE(t->tutorial.clip()->visible());
    EXPECT_TRUE(t->waitingIronHandHappenTutorial);
    t->tutorialOnUserTurn();
    EXPECT_FALSE(t->tutorial.clip()->visible()) << "it waits for the hand of eleven, not a turn";
    // The hand of eleven is announced by message and takes effect after a short delay, which is
    // why 300 ms pass before the page is expected.
    tell(*t, "elevenHand", {pf::Value(false)});
    advance(300);
    EXPECT_TRUE(t->tutorial.clip()->visible());
    EXPECT_FALSE(t->waitingIronHandHappenTutorial);

    click(on(*t, "buttonNext"));
    EXPECT_EQ(page(*t), 21) << "page 20 goes straight on to the end page";
    EXPECT_FALSE(t->tutorial.clip()->visible());
    EXPECT_TRUE(t->waintingPlayerWinTutorial);
    // A turn must not reveal the end page: it would announce the end while the game is still
    // running.
    t->tutorialOnUserTurn();
    EXPECT_FALSE(t->tutorial.clip()->visible());
    EXPECT_TRUE(t->tutorialRefusesRun()) << "no running away in the last stage";

    // The end of the game shows the end page; its next control closes the tutorial as completed.
    EXPECT_TRUE(t->tutorialHoldsEndGame());
    EXPECT_TRUE(t->tutorial.clip()->visible());
    click(on(*t, "buttonNext"));
    EXPECT_FALSE(t->parentScreen());
    EXPECT_EQ(eventsOf("tutorial_complete"), 1u);
    EXPECT_EQ(eventsOf("tutorial_skip"), 0u);
    EXPECT_TRUE(Register::getInstance().getBoolean("tutorialTRUCO"));
    auto fresh = freshTable();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->parentScreen(), root.get());
}

TEST_F(TrucoTutorialTest, AGameEndedBeforeTheLastStageEndsLikeAnyOther) {
    auto t = armed();
    openAt(*t, 10);
    // On page 10 the lesson is not yet waiting for the win, so the end of the game is not held
    // back and running stays allowed. Hidden play is refused on a wider condition, the overlay
    // being there at all. No flag is written, as the lesson was neither finished nor skipped.
    EXPECT_FALSE(t->tutorialHoldsEndGame());
    EXPECT_FALSE(t->tutorialRefusesRun());
    EXPECT_TRUE(t->tutorialRefusesHiddenPlay()) << "while an overlay exists no card is hidden";
    EXPECT_FALSE(Register::getInstance().getBoolean("tutorialTRUCO"));
}

TEST_F(TrucoTutorialTest, TheLastPageEndsTheTutorialInPlace) {
    auto t = armed();
    openAt(*t, 21);
    // The end of the game has not been held here, so the same control leads on to page 22 instead
    // of closing the table as it does in the last-stage test.
    click(on(*t, "buttonNext"));
    ASSERT_EQ(page(*t), 22);
    click(on(*t, "buttonNext"));
    EXPECT_FALSE(t->tutorial.clip()->parent()) << "off the display, kept";
    EXPECT_FALSE(t->tutorialEnabled);
    EXPECT_TRUE(Register::getInstance().getBoolean("tutorialTRUCO"));
    EXPECT_TRUE(t->parentScreen()) << "the table plays on";
    tell(*t, "setShowTutorial", {pf::Value(true)});
    // The clip is kept as a mark that this table has had its lesson. Even with the switch on
    // again, a turn finds the old clip and opens nothing.
    auto kept = t->tutorial.clip();
    t->tutorialOnUserTurn();
    EXPECT_EQ(t->tutorial.clip(), kept);
    EXPECT_FALSE(kept->parent()) << "no other tutorial opens at this table";
}

TEST_F(TrucoTutorialTest, TheIronHandPageShowsOnceAtTheFirstIronHand) {
    auto t = armed();
    // With the switch off the ordinary lesson cannot open, so an overlay that appears must come
    // from needShowIronHandTutorial.
    tell(*t, "setShowTutorial", {pf::Value(false)});
    t->needShowIronHandTutorial = true;
    // Both sides need eleven: 10 to 11 opens nothing, 11 to 11 does.
    tell(*t, "updateScore", {pf::Value(10), pf::Value(11), pf::Value(1)});
    t->tutorialOnUserTurn();
    EXPECT_FALSE(t->tutorial.clip()) << "not yet the iron hand";
    tell(*t, "updateScore", {pf::Value(11), pf::Value(11), pf::Value(1)});
    t->tutorialOnUserTurn();
    ASSERT_TRUE(t->tutorial.clip());
    // The landscape run starts at frame 23, so frame 42 is its page 20 (42 - 23 + 1), the page the
    // full lesson passes over.
    EXPECT_EQ(t->tutorial.clip()->currentFrame(), 42);
    EXPECT_TRUE(t->tutorialEnabled);
    click(on(*t, "buttonNext"));
    EXPECT_FALSE(t->tutorial.clip()->parent());
    EXPECT_FALSE(t->needShowIronHandTutorial);
    // The iron hand page has its own flag, the lesson's key with "ironHand" added, so seeing one
    // does not mark the other as seen.
    EXPECT_TRUE(Register::getInstance().getBoolean("tutorialTRUCOironHand"));
    EXPECT_TRUE(t->tutorialEnabled) << "the switch and the block stay until the next game";
    EXPECT_TRUE(t->isTrucoButtonBlockedForTutorial);
    EXPECT_TRUE(t->parentScreen());
}

TEST_F(TrucoTutorialTest, LeavingTheIronHandPageReplacesTheTableAndThePageStaysDue) {
    auto t = armed();
    tell(*t, "setShowTutorial", {pf::Value(false)});
    t->needShowIronHandTutorial = true;
    tell(*t, "updateScore", {pf::Value(11), pf::Value(11), pf::Value(1)});
    t->tutorialOnUserTurn();
    ASSERT_TRUE(t->tutorial.clip());
    // Leaving by exit writes no flag, in contrast to the next control, so the page is still owed
    // at a later table.
    click(on(*t, "exit"));
    EXPECT_FALSE(t->parentScreen());
    EXPECT_FALSE(Register::getInstance().getBoolean("tutorialTRUCOironHand"));
    EXPECT_TRUE(freshTable());
}

TEST_F(TrucoTutorialTest, TheSpanishTableOpensNoOverlayOfItsOwn) {
    auto t = openTruco("TRUCOESPANHOL", "GALERA");
    equip(*t);
    t->tutorialOnUserTurn();
    EXPECT_FALSE(t->tutorial.clip());
    // Only a switch turned on from elsewhere opens it, on its own frames, locking the dialog.
    tell(*t, "setShowTutorial", {pf::Value(true)});
    t->tutorialOnUserTurn();
    ASSERT_TRUE(t->tutorial.clip());
    EXPECT_EQ(t->tutorial.clip()->currentFrame(), 25);
    // This table blocks the play button and leaves the truco button free, the reverse of the check
    // made on the other tables.
    EXPECT_TRUE(t->isPlayButtonBlocked);
    EXPECT_FALSE(t->isTrucoButtonBlockedForTutorial);
}

TEST_F(TrucoTutorialTest, TheBotsReactTwoSecondsLaterWithTheirLists) {
    // A chance of 100 takes luck out of whether a bot reacts. Which line it picks stays open, so
    // the checks look for the line in the whole list.
    auto remote = zt::test::FakeRemoteConfig::start({{"BOT_REACTION_CHANCE", "100"}});
    auto t = GameScreen::make<ChatTable>("TRUCOMANO", "GALERA", "p1", pf::Value::null(), false, false);
    trucoTables.push_back(t);
    root->addScreen(t);
    t->attemptReactionZap();
    // The two steps bracket the delay: nothing at 1900 ms, one line by 2100 ms.
    advance(1900);
    EXPECT_TRUE(t->lines.empty());
    advance(200);
    ASSERT_EQ(t->lines.size(), 1u);
    const auto& zap = TrucoGameScreen::oppReactionsZap();
    const std::string code = t->lines[0].substr(t->lines[0].find(' ') + 1);
    EXPECT_EQ(t->lines[0].substr(0, 6), "NORTH ") << "the opponent of a two-seat table";
    EXPECT_NE(std::find(zap.begin(), zap.end(), code), zap.end()) << code;
    // Running draws from a different list than the zap but has the same delay, so 2100 ms is again
    // enough.
    t->attemptReactionRun();
    advance(2100);
    ASSERT_EQ(t->lines.size(), 2u);
    const auto& runs = TrucoGameScreen::userRunsFromTruco();
    EXPECT_NE(std::find(runs.begin(), runs.end(), t->lines[1].substr(6)), runs.end());
    RemoteConfigFirebase::reset();
}

TEST_F(TrucoTutorialTest, ATrainingTutorialRunsStepByStepAndEndsInAFreshTable) {
    // In production the tutorial shows while one of its remote switches is on.
    auto remote = zt::test::FakeRemoteConfig::start({{"TUTORIAL_TRUCO_PAULISTA_ENABLED", "true"}});
    zt::test::signIn();
    auto t = openTruco("TRUCO", "TREINO");
    equip(*t);
    // A copy is held because the table drops its engine on exit, and the fresh table's engine has
    // to be compared with the old one.
    auto engine = t->engine;
    ASSERT_TRUE(engine);
    advance(500);  // easy bots take the seats and the first tutorial hand is dealt
    EXPECT_TRUE(t->tutorialEnabled);
    EXPECT_FALSE(t->tutorial.clip()) << "it opens on the user's turn";
    // The deal runs on the table's queue; the user's turn opens the overlay.
    for (int i = 0; i < 40 && !t->tutorial.clip(); ++i) advance(250);
    ASSERT_TRUE(t->tutorial.clip());
    EXPECT_EQ(t->tutorial.clip()->currentFrame(), 23);
    click(on(*t, "spanishCardSelected"));
    click(on(*t, "buttonYes"));
    nextUntil(*t, 7);
    // The user plays a card as the lesson asks; the next turn brings the next page.
    ASSERT_FALSE(t->hands["SOUTH"].empty());
    // The card is selected and played through the table's own calls, which shows that real play
    // reaches the tutorial hook that other tests call directly.
    t->selectCard(t->hands["SOUTH"][0]);
    ASSERT_TRUE(t->onPlayCard());
    EXPECT_FALSE(t->tutorial.clip()->visible());
    // The bots have to finish their part before the user's next turn, hence up to thirty seconds
    // in steps of 500 ms.
    for (int i = 0; i < 60 && page(*t) == 7; ++i) advance(500);
    EXPECT_EQ(page(*t), 8);
    EXPECT_TRUE(t->tutorial.clip()->visible());
    click(on(*t, "exit"));

    // The fresh table starts a game that is no tutorial; the old engine no longer reaches anything.
    EXPECT_FALSE(t->parentScreen());
    EXPECT_FALSE(t->engine);
    EXPECT_EQ(eventsOf("tutorial_skip"), 1u);
    auto fresh = freshTable();
    ASSERT_TRUE(fresh);
    ASSERT_TRUE(fresh->engine);
    EXPECT_NE(fresh->engine, engine);
    // Ten seconds give the new game time to deal and reach turns. The remote switch is still on
    // here, so the absence of a lesson does not come from it.
    advance(10000);
    EXPECT_FALSE(fresh->tutorialEnabled);
    EXPECT_FALSE(fresh->tutorial.clip());
    RemoteConfigFirebase::reset();
}

}  // namespace
