// The guided first hand of Sueca at the training table, through the taps of the lesson's buttons and of
// the user's cards: the lesson opens at North's first turn, holds the bots until North's ace, shows
// itself again at the user's turn, holds the first trick until it has been told, plays on under the
// remaining steps and is stored as seen at its end. Leaving it early leaves a playable game.
#include <gtest/gtest.h>

#include <algorithm>

#include "SuecaTableFixture.h"
#include "game/DIVUUser.h"
#include "graphics/util/LobbySelection.h"
#include "sueca/SuecaTutorial.h"
#include "sueca/SuecaTutorialClips.h"
#include "sueca/system/SuecaSystem.h"
#include "support/FakeRemoteConfig.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"

using namespace zt;

namespace {

class SuecaTutorialTest : public zt::test::SuecaTableTest {
  protected:
    SuecaTutorialTest() {
        remote = zt::test::FakeRemoteConfig::start({{"SUECA_TUTORIAL_ENABLED", "true"}});
        Register::getInstance().deleteKey("tutorialSUECA");
    }
    ~SuecaTutorialTest() override { RemoteConfigFirebase::reset(); }
    /// A first training table: the lesson's deal, up to the lesson opening at North's first turn.
    std::shared_ptr<SuecaGameScreen> lessonTable() {
        auto t = open("TREINO");
        for (int i = 0; i < 200 && !t->tutorial().isOpen(); ++i) advance(100);
        return t;
    }
    bool lessonShows(SuecaGameScreen& t) { return t.tutorial().isOpen() && t.tutorial().clip().visible(); }
    void next(SuecaGameScreen& t) {
        auto button = t.tutorial().clip().child("realButton");
        ASSERT_TRUE(button) << "step " << t.tutorialStep;
        ASSERT_TRUE(host.tapObject(*button)) << "step " << t.tutorialStep;
        advance(50);
    }
    /// Waits until the lesson shows again (the game plays on meanwhile).
    void untilShown(SuecaGameScreen& t, int ms = 15000) {
        for (int waited = 0; waited < ms && !lessonShows(t); waited += 100) advance(100);
    }
    /// Through the lesson's first steps to its step 8: North's ace and East's card lie on the table and
    /// the user's turn shows the lesson again.
    void toTheUsersTurn(SuecaGameScreen& t) {
        for (int step = 1; step < 5; ++step) next(t);
        untilShown(t);
        for (int step = 5; step < 8; ++step) next(t);
        untilShown(t);
    }
    /// The user follows North's led spades: a spade, then the table, tapped.
    void followSpadesByTaps(SuecaGameScreen& t) {
        CardPtr spade;
        for (const auto& c : t.southHandList)
            if (SuecaRules::suitOf(c->value()) == "e") spade = c;
        ASSERT_TRUE(spade);
        ASSERT_TRUE(host.tapObject(*spade));
        ASSERT_TRUE(host.tapObject(*t.getObj("clickArea")));
    }
    int cardsOnTable(SuecaGameScreen& t) {
        int n = 0;
        for (const char* seat : {"SOUTH", "WEST", "NORTH", "EAST"}) n += t.getCardOnDiscard(seat) ? 1 : 0;
        return n;
    }
    std::shared_ptr<zt::test::FakeRemoteConfig> remote;
};

TEST_F(SuecaTutorialTest, TheLessonTellsTheFirstTrickStepByStepAndIsStoredAsSeenAtItsEnd) {
    auto t = lessonTable();
    ASSERT_TRUE(t->engine);
    ASSERT_TRUE(t->tutorial().isOpen());
    EXPECT_TRUE(t->engine->tutorial);
    EXPECT_FALSE(t->guiLayer->getChildByName("BotDificultyDialog")) << "the lesson plays easy bots unasked";
    EXPECT_EQ(t->tutorialStep, 1);
    EXPECT_EQ(t->tutorial().clip().frame(), 1) << "the landscape layout";
    EXPECT_EQ(t->currentPlayerPosition, "NORTH");
    EXPECT_TRUE(t->guiLayer->getChildByName("TutorialBlueArrow"));
    EXPECT_FALSE(t->canSave);
    advance(3000);
    EXPECT_EQ(cardsOnTable(*t), 0) << "North waits while the lesson talks";
    for (int step = 1; step < 5; ++step) next(*t);
    EXPECT_EQ(t->tutorialStep, 5);
    EXPECT_FALSE(t->guiLayer->getChildByName("TutorialBlueArrow"));
    EXPECT_FALSE(lessonShows(*t)) << "hidden while North leads";
    untilShown(*t);
    ASSERT_TRUE(t->getCardOnDiscard("NORTH"));
    EXPECT_EQ(t->getCardOnDiscard("NORTH")->value(), "e01a13") << "North's forced ace";
    advance(2000);
    EXPECT_EQ(cardsOnTable(*t), 1) << "the bots are held again";
    next(*t);
    next(*t);
    next(*t);
    EXPECT_EQ(t->tutorialStep, 8);
    EXPECT_FALSE(lessonShows(*t));
    untilShown(*t);
    EXPECT_EQ(cardsOnTable(*t), 2) << "East has played and the user's turn shows the lesson again";
    EXPECT_EQ(t->currentPlayerPosition, "SOUTH");
    ASSERT_NO_FATAL_FAILURE(followSpadesByTaps(*t));
    advance(200);
    EXPECT_EQ(t->tutorialStep, 9) << "the engine moves the lesson on when the user plays";
    untilShown(*t);
    EXPECT_EQ(cardsOnTable(*t), 4) << "the whole trick lies on the table while it is told";
    EXPECT_EQ(t->tutorial().tutorialPos, "NORTH");
    advance(3000);
    EXPECT_EQ(cardsOnTable(*t), 4);
    next(*t);
    next(*t);
    EXPECT_EQ(t->tutorialStep, 11);
    advance(3000);
    EXPECT_EQ(t->capturedNorth.size(), 4u) << "North's pile holds the told trick";
    untilShown(*t, 30000);
    EXPECT_EQ(t->currentPlayerPosition, "SOUTH");
    for (int step = 11; step < 20; ++step) next(*t);
    EXPECT_FALSE(t->tutorial().isOpen());
    EXPECT_FALSE(t->engine->tutorial);
    EXPECT_FALSE(t->engine->lockBotPlays);
    EXPECT_TRUE(Register::getInstance().getBoolean("tutorialSUECA"));
    EXPECT_TRUE(t->isCardsSelectable) << "the hand goes on at the user's turn";
}

TEST_F(SuecaTutorialTest, LeavingAtTheStartLetsNorthLeadAtOnceAndTheLessonIsNotDueAgain) {
    // Chosen in the lobby, whose first bot match skips the level dialog.
    LobbySelection::selectedGameType = "sueca";
    remote->values["SKIP_FIRST_BOT_MATCH"] = "true";
    auto t = lessonTable();
    ASSERT_TRUE(t->tutorial().isOpen());
    auto exit = t->tutorial().clip().child("exit");
    ASSERT_TRUE(exit);
    ASSERT_TRUE(host.tapObject(*exit));
    advance(2000);
    EXPECT_FALSE(t->tutorial().isOpen());
    EXPECT_TRUE(t->getCardOnDiscard("NORTH")) << "North, held by the lesson, plays";
    EXPECT_TRUE(Register::getInstance().getBoolean("tutorialSUECA"));
    EXPECT_FALSE(t->engine->needShowTutorial());
    // The lesson was the first bot match unasked: the first training match after it still skips the
    // level dialog and plays easy bots.
    t->close(false);
    advance(3000);
    auto next = open("TREINO");
    advance(500);
    const auto dialog = next->guiLayer->getChildByName("BotDificultyDialog");
    EXPECT_FALSE(dialog && dialog->visible()) << "the level dialog is skipped";
    advance(3000);
    ASSERT_TRUE(next->engine);
    EXPECT_TRUE(next->engine->begun());
    EXPECT_EQ(next->engine->botLevel, 1);
    EXPECT_FALSE(next->engine->tutorial);
    LobbySelection::selectedGameType.reset();
}

TEST_F(SuecaTutorialTest, LeavingWhileTheFirstTrickIsHeldCollectsItAndNorthLeadsTheNext) {
    auto t = lessonTable();
    ASSERT_NO_FATAL_FAILURE(toTheUsersTurn(*t));
    ASSERT_NO_FATAL_FAILURE(followSpadesByTaps(*t));
    advance(200);
    untilShown(*t);
    ASSERT_EQ(t->tutorialStep, 9);
    ASSERT_EQ(cardsOnTable(*t), 4);
    ASSERT_TRUE(host.tapObject(*t->tutorial().clip().child("exit")));
    advance(4000);
    EXPECT_EQ(t->capturedNorth.size(), 4u);
    EXPECT_TRUE(t->getCardOnDiscard("NORTH")) << "North, the trick's winner, leads the next";
    EXPECT_FALSE(t->engine->tutorial);
}

TEST_F(SuecaTutorialTest, LeavingAfterNorthsAceLetsEastPlayAtOnce) {
    auto t = lessonTable();
    for (int step = 1; step < 5; ++step) next(*t);
    untilShown(*t);
    next(*t);
    ASSERT_EQ(t->tutorialStep, 6);
    ASSERT_EQ(cardsOnTable(*t), 1);
    ASSERT_TRUE(host.tapObject(*t->tutorial().clip().child("exit")));
    advance(3000);
    EXPECT_TRUE(t->getCardOnDiscard("EAST")) << "East, held by the lesson, plays";
    EXPECT_FALSE(t->getCardOnDiscard("WEST")) << "the user is next, not West";
    EXPECT_EQ(t->currentPlayerPosition, "SOUTH");
    EXPECT_TRUE(t->isCardsSelectable);
}

TEST_F(SuecaTutorialTest, LeavingAtTheUsersTurnStartsNoBotAndTheUserPlaysOn) {
    auto t = lessonTable();
    ASSERT_NO_FATAL_FAILURE(toTheUsersTurn(*t));
    ASSERT_EQ(t->tutorialStep, 8);
    ASSERT_EQ(t->currentPlayerPosition, "SOUTH");
    ASSERT_TRUE(host.tapObject(*t->tutorial().clip().child("exit")));
    advance(3000);
    EXPECT_EQ(cardsOnTable(*t), 2) << "nobody plays for the user";
    EXPECT_FALSE(t->engine->tutorial);
    ASSERT_NO_FATAL_FAILURE(followSpadesByTaps(*t));
    advance(4000);
    EXPECT_EQ(t->capturedNorth.size(), 4u) << "West plays after the user and North's ace takes the trick";
}

TEST_F(SuecaTutorialTest, AtStepSevenTheStrongCardRunsTwentyPassesFromItsFirstFrameToItsLastAndRests) {
    auto t = lessonTable();
    for (int step = 1; step < 5; ++step) next(*t);
    untilShown(*t);
    next(*t);
    next(*t);
    ASSERT_EQ(t->tutorialStep, 7);
    auto card = t->tutorial().clip().childAs<pf::MovieClip>("stronger");
    ASSERT_TRUE(card && card->stage());
    EXPECT_EQ(card->totalFrames(), SuecaTutorialClips::STRONG_FRAMES);
    // A pass ends when the frame falls back; the driver starts each pass on the first frame, so the
    // clip's own loop (back to frame 14) never takes over while the step drives it.
    int wraps = 0, previous = card->currentFrame(), lowestAfterWrap = SuecaTutorialClips::STRONG_FRAMES;
    bool ranByItself = false;
    for (int ms = 0; ms < 60000; ms += 20) {
        advance(20);
        const int frame = card->currentFrame();
        if (frame < previous) {
            ++wraps;
            lowestAfterWrap = std::min(lowestAfterWrap, frame);
            EXPECT_EQ(previous, SuecaTutorialClips::STRONG_FRAMES) << "pass " << wraps;
        }
        ranByItself = ranByItself || card->isPlaying();
        previous = frame;
    }
    EXPECT_EQ(wraps, 19) << "twenty passes";
    EXPECT_LT(lowestAfterWrap, SuecaTutorialClips::STRONG_LOOP_FROM);
    EXPECT_FALSE(ranByItself);
    const int resting = card->currentFrame();
    advance(5000);
    EXPECT_EQ(card->currentFrame(), resting) << "it rests after its passes";
    EXPECT_EQ(t->tutorialStep, 7);
}

TEST(SuecaStrongCardTest, PlayedOnItsOwnItLoopsFromFrameFourteenAndStopsOnItsLastFrameAtTheFortyFifthPass) {
    auto card = SuecaTutorialClips::strongCard();
    for (int i = 0; i < 5; ++i) card->advanceFrame();
    EXPECT_EQ(card->currentFrame(), 1) << "it stops on its first frame";
    card->play();
    const int last = SuecaTutorialClips::STRONG_FRAMES, from = SuecaTutorialClips::STRONG_LOOP_FROM;
    for (int i = 0; i < last - 1; ++i) card->advanceFrame();
    EXPECT_EQ(card->currentFrame(), from) << "the first pass plays on from frame 14";
    // Every later pass runs from frame 14 to the last frame; the 45th rests there.
    for (int pass = 2; pass < SuecaTutorialClips::STRONG_PASSES; ++pass) {
        for (int i = 0; i < last - from; ++i) card->advanceFrame();
        ASSERT_EQ(card->currentFrame(), from) << "pass " << pass;
        ASSERT_TRUE(card->isPlaying());
    }
    for (int i = 0; i < last - from; ++i) card->advanceFrame();
    EXPECT_EQ(card->currentFrame(), last);
    EXPECT_FALSE(card->isPlaying());
    for (int i = 0; i < 100; ++i) card->advanceFrame();
    EXPECT_EQ(card->currentFrame(), last);
    // Started afresh from its first frame, it counts its passes anew.
    card->gotoAndStop(1);
    card->play();
    for (int i = 0; i < last - 1; ++i) card->advanceFrame();
    EXPECT_EQ(card->currentFrame(), from);
}

TEST_F(SuecaTutorialTest, UprightOnATallScreenAPassHolderSeesThePassHoldersLayoutAndOthersTheirOwn) {
    struct Restore {
        ~Restore() {
            ResourceBundle::portraitGames.clear();
            DIVUUser::setInstance(nullptr);
        }
    } restore;
    useSize(640, 1400, false);
    ResourceBundle::portraitGames = "sueca";
    for (const bool pass : {true, false}) {
        SCOPED_TRACE(pass ? "a pass holder" : "no pass");
        Register::getInstance().deleteKey("tutorialSUECA");
        zt::test::signIn(pass);
        auto t = lessonTable();
        ASSERT_TRUE(t->tutorial().isOpen());
        EXPECT_FALSE(t->isLandscape());
        EXPECT_EQ(t->tutorial().clip().frame(), pass ? 39 : 20);
        next(*t);
        EXPECT_EQ(t->tutorial().clip().frame(), pass ? 40 : 21);
        t->close(false);
        table.reset();
        advance(3000);
    }
}

}  // namespace
