// The rummy table's lesson in the first training game of each of its games, as the user walks it by
// taps and drags: the steps in the game's order, the plays a step does not ask for refused, the skip
// control, and the normal table left behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "CachetaLessonPlayer.h"
#include "CachetaTrainingTable.h"
#include "cacheta/CachetaClips.h"
#include "cacheta/CachetaGameScreen.h"
#include "cacheta/system/CachetaSystem.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/TextField.h"
#include "support/TrainingSetup.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

using namespace zt;

namespace {

// Walks the training lesson on a table with its own engine, using a scripted user who taps and
// drags, and compares the lesson, hand and engine state along the way. A test opens a first game,
// then alternates short advances of table time with the lesson player's act(), which reports
// whether it did something. The player records the steps it met, its discards and its claim, and
// the tests read these afterwards. CachetaLessonTest repeats its tests for the games listed near
// the end; the others pick one game and stop the walk at a chosen step. The flag that marks a
// lesson as seen lives in the shared Register.
class CachetaTutorialTest : public zt::test::CachetaTrainingTable {
  protected:
    /// A first training game: the lesson's deal, with no level to choose.
    std::shared_ptr<CachetaGameScreen> openFirstGame(const std::string& game) {
        // The set-up has to be in place before the table is made, since the table chooses between
        // lesson and level dialog as it opens.
        zt::test::showTrainingSetup(game);
        table = GameScreen::make<CachetaGameScreen>(game, "TREINO", "p1", pf::Value::null(), true);
        root->addScreen(table);
        // Waits at most 10 s of table time and returns the table even if no lesson came up, so
        // callers check the lesson themselves.
        for (int i = 0; i < 100 && !table->tutorial().exists(); ++i) advance(100);
        return table;
    }
    /// The user walks the lesson until it closes.
    bool walkTheLesson(CachetaGameScreen& t, zt::test::CachetaLessonPlayer& user, int maxSteps = 4000) {
        // Each pass gives 100 ms, plus 300 ms after an action so that its animation can run. The
        // end is tested before acting, so the user makes no move on the normal table once the
        // lesson is gone. Running out of passes returns false, which keeps a stuck lesson from
        // hanging the test.
        for (int step = 0; step < maxSteps; ++step) {
            advance(100);
            if (!t.tutorial().exists() && !t.enableTutorial) return true;
            if (user.act(t, host, ml)) advance(300);
        }
        return false;
    }
    // An overlay without a message field reads as an empty string, so a comparison fails with a
    // plain text rather than a crash.
    std::string shownMessage() const {
        auto msg = table->tutorial().overlay().childAs<pf::TextField>("msg");
        return msg ? msg->text() : "";
    }
    // The key is "tutorial" followed by the game's name in capitals, for example
    // "tutorialCHINCHON"; the language test resets the same key.
    static bool seen(const std::string& game) {
        return Register::getInstance().getBoolean("tutorial" + game);
    }
};

// One game and the exact order of step names its walk must produce. Names are strings because some
// carry a game suffix, such as "11_chinchon".
struct Lesson {
    const char* game;
    std::vector<std::string> steps;
};

class CachetaLessonTest : public CachetaTutorialTest, public ::testing::WithParamInterface<Lesson> {};

// The lesson must open without the level dialog, pass through exactly the listed steps, and then
// clear its own marks: the blocked buying, the marked discard, the arrows and the wait for a
// claim. Any of these left behind would hinder the normal play that the second half of the test
// goes through.
TEST_P(CachetaLessonTest, TheFirstGameIsALessonWalkedStepByStepThatLeavesANormalTable) {
    const Lesson& lesson = GetParam();
    auto t = openFirstGame(lesson.game);
    ASSERT_TRUE(t->engine);
    EXPECT_FALSE(t->guiLayer->getChildByName("BotDificultyDialog"));
    EXPECT_TRUE(t->isTutorial);
    ASSERT_TRUE(t->tutorial().visible());
    EXPECT_EQ(t->tutorial().currentStep(), "1");
    zt::test::CachetaLessonPlayer user;
    ASSERT_TRUE(walkTheLesson(*t, user)) << "stopped at " << t->tutorial().currentStep();
    EXPECT_EQ(user.steps, lesson.steps);
    EXPECT_TRUE(seen(lesson.game));
    EXPECT_FALSE(t->isTutorial);
    EXPECT_FALSE(t->disableBuy);
    EXPECT_FALSE(t->toDiscardTutorial);
    EXPECT_FALSE(t->tutorial().tutoArrow || t->tutorial().secondTutoArrow || t->tutorial().discardArrow);
    EXPECT_FALSE(t->engine->waitingAllPlayersDisputeTrash);
    if (t->isCacheta()) {
        // The lesson ends with the claim of a discarded card; the user, on good, goes out by the button.
        EXPECT_TRUE(user.claimed);
        EXPECT_TRUE(t->isOnGood);
        // Going out needs the user's turn with ten cards in hand and nothing still loading or
        // moving. A table without a timeline counts as still.
        auto ready = [&] {
            return t->isMyTurn() && t->southHandList.size() == 10 && !t->tools().isLoadingIconVisible() &&
                   (!t->getAnimTimeline() || t->getAnimTimeline()->empty());
        };
        for (int i = 0; i < 200 && !ready(); ++i) advance(100);
        ASSERT_TRUE(ready());
        auto knock = t->getKnockButton();
        ASSERT_TRUE(knock && zt::test::RummyTaps::shown(knock.get()));
        ASSERT_TRUE(host.tapObject(*knock));
        for (int i = 0; i < 100 && !t->engine->matchEnded; ++i) advance(100);
        EXPECT_TRUE(t->engine->matchEnded);
    }
    // A normal table: the user plays on by taps to the end screen.
    zt::test::CachetaTapPlayer plain;
    // finalInfo stays unset until the match reports its result, so it ends the loop. The large
    // bound only stops a match that never finishes.
    for (int step = 0; step < 60000 && !finalInfo; ++step) {
        advance(100);
        if (plain.act(*t, host)) advance(300);
    }
    EXPECT_TRUE(finalInfo);
    EXPECT_FALSE(t->tutorial().exists());
}

TEST_F(CachetaTutorialTest, TheUsersBuyMovesTheLessonOnAsItsCallArrives) {
    auto t = openFirstGame("CHINCHON");
    zt::test::CachetaLessonPlayer user;
    // All conditions must hold together: the step alone may show while cards still move or the
    // table is not yet open to a draw, and a tap then would prove nothing.
    auto atTheBuyStep = [&] {
        return t->tutorial().visible() && t->tutorial().currentStep() == "6" && t->isMyTurn() && t->buying &&
               t->isCardsSelectable && t->getAnimTimeline()->empty() && !t->tools().isLoadingIconVisible();
    };
    for (int step = 0; step < 2000 && !atTheBuyStep(); ++step) {
        advance(100);
        // The condition is read again after the advance, so the scripted user does not make the
        // very draw that the test wants to make itself.
        if (!atTheBuyStep() && user.act(*t, host, ml)) advance(300);
    }
    ASSERT_TRUE(atTheBuyStep());
    const size_t held = t->southHandList.size();
    ASSERT_TRUE(host.tapObject(*t->deckList.back().card));
    // Steps of 5 ms, 100 ms at most, stop the clock between the answer to the draw and the card's
    // landing. A coarser advance could let the card arrive, and the unchanged hand size below
    // would no longer hold.
    for (int i = 0; i < 20 && t->buying; ++i) advance(5);
    ASSERT_FALSE(t->buying) << "the draw was answered";
    EXPECT_EQ(t->southHandList.size(), held) << "the drawn card has not flown yet";
    EXPECT_EQ(t->tutorial().currentStep(), "7");
}

// The walk stops at the user's first discard, then time alone passes: the turn goes to the other
// seat and comes back. Steps of 10 ms catch the moment the turn returns, when the lesson must
// still be hidden.
TEST_F(CachetaTutorialTest, TheUsersTurnShowsItsStepFromTheTurnsLastQueuedStep) {
    auto t = openFirstGame("CHINCHON");
    zt::test::CachetaLessonPlayer user;
    // To the discard of the marked card: the next step waits hidden for the user's next turn.
    for (int step = 0; step < 3000 && user.discards == 0; ++step) {
        advance(100);
        if (user.act(*t, host, ml)) advance(300);
    }
    ASSERT_EQ(user.discards, 1);
    for (int i = 0; i < 400 && t->isMyTurn(); ++i) advance(10);
    ASSERT_FALSE(t->isMyTurn()) << "the other seat's turn";
    for (int i = 0; i < 3000 && !t->isMyTurn(); ++i) advance(10);
    ASSERT_TRUE(t->isMyTurn());
    ASSERT_FALSE(t->tutorial().visible());
    // Counts the table time between the return of the turn and the step's appearance. At least 200
    // ms shows that the step came through the queue and not directly with the turn; the 5 s cap
    // leaves the visibility check to report a step that never shows.
    int waited = 0;
    while (waited < 5000 && !t->tutorial().visible()) {
        advance(10);
        waited += 10;
    }
    EXPECT_TRUE(t->tutorial().visible()) << "step " << t->tutorial().currentStep();
    // Behind the turn's two queued steps and what the queue held before them.
    EXPECT_GE(waited, 200);
}

TEST_F(CachetaTutorialTest, StepsRefuseThePlaysTheyDoNotAskFor) {
    auto t = openFirstGame("CHINCHON");
    zt::test::CachetaLessonPlayer user;
    // Walk to the reordering step: a tap on the stock is refused with the step's own message.
    for (int step = 0; step < 2000 && t->tutorial().currentStep() != "7"; ++step) {
        advance(100);
        if (user.act(*t, host, ml)) advance(300);
    }
    ASSERT_EQ(t->tutorial().currentStep(), "7");
    // A second for the table to come to rest, so that the tap is refused because of the step and
    // not because something is still moving.
    advance(1000);
    const size_t held = t->southHandList.size();
    ASSERT_FALSE(t->deckList.empty());
    ASSERT_TRUE(host.tapObject(*t->deckList.back().card));
    advance(500);
    EXPECT_EQ(t->southHandList.size(), held);
    EXPECT_EQ(t->tutorial().currentStep(), "7");
    // At the discarding step another card than the marked one goes back with its reason.
    for (int step = 0; step < 200 && t->tutorial().currentStep() != "8"; ++step) {
        advance(100);
        if (user.act(*t, host, ml)) advance(300);
    }
    ASSERT_EQ(t->tutorial().currentStep(), "8");
    advance(1000);
    ASSERT_TRUE(t->toDiscardTutorial);
    CardPtr other;
    // Picks the last card in the hand that is not the marked one; the check after the loop covers
    // a hand with no such card.
    for (const auto& c : t->southHandList)
        if (c != t->toDiscardTutorial) other = c;
    ASSERT_TRUE(other);
    // The card is really dragged to the discard area. The refusal is then seen from three sides:
    // the card is in the hand again, the step has not moved on, and the arrow on the marked card
    // remains.
    ASSERT_TRUE(zt::test::RummyTaps::discard(t->southHandList, t->discardList, t->getObj("trash_area"), host,
                                             other, zt::test::CachetaTapPlayer::STRIP));
    advance(1000);
    EXPECT_TRUE(std::find(t->southHandList.begin(), t->southHandList.end(), other) != t->southHandList.end());
    EXPECT_EQ(t->tutorial().currentStep(), "8");
    EXPECT_TRUE(t->tutorial().discardArrow);
}

TEST_F(CachetaTutorialTest, TheLessonSpeaksTheUsersLanguage) {
    // Only the start of the first message is compared, so the rest of the text may change freely.
    // The cases spread the four games over six languages.
    const struct {
        const char* language;
        const char* game;
        const char* welcome;
    } cases[] = {
        {"english", "CACHETA", "Hi! In this first game"},
        {"italiano", "PIFPAF", "Ciao! In questa prima partita"},
        {"español", "CHINCHON", "¡Hola! Juguemos al Chinchón"},
        {"français", "GINRUMMY", "Salut ! Jouons au Gin Rummy"},
        {"deutsch", "CACHETA", "Hallo! In diesem ersten Spiel"},
        {"português", "GINRUMMY", "Olá! Vamos jogar Gin Rummy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        ResourceBundle::setUserPreferredLocale(c.language);
        // CACHETA and GINRUMMY come twice, so the seen flag is set back before each case; a game
        // already marked as seen would open without its lesson.
        Register::getInstance().setValue(std::string("tutorial") + c.game, pf::Value(false));
        auto t = openFirstGame(c.game);
        ASSERT_TRUE(t->tutorial().visible());
        EXPECT_EQ(shownMessage().rfind(c.welcome, 0), 0u) << shownMessage();
        // The table is closed before the next pass replaces the pointer, so two tables never stand
        // on the root together.
        t->close(false);
        advance(100);
    }
}

// Pressing next on step 14 leaves the discard unclaimed. The engine must then stop waiting for a
// claim and pass the turn on, which shows as a change of current player within 20 s.
TEST_F(CachetaTutorialTest, ClosingTheLastStepBeforeTheClaimSettlesTheWaitingDiscardAndPlayGoesOn) {
    auto t = openFirstGame("CACHETA");
    zt::test::CachetaLessonPlayer user;
    user.claimed = true;  // the user presses next on the claim step instead of claiming
    ASSERT_TRUE(walkTheLesson(*t, user));
    EXPECT_EQ(user.steps.back(), "14");
    advance(1000);
    EXPECT_FALSE(t->engine->waitingAllPlayersDisputeTrash);
    const std::string seat = t->engine->currentPlayer;
    for (int i = 0; i < 200 && t->engine->currentPlayer == seat; ++i) advance(100);
    EXPECT_NE(t->engine->currentPlayer, seat);
}

// The lesson's saved game lacks the card the lesson holds back for the user's second turn: it is
// resumed all the same, and the match goes on without the lesson and without that card.
TEST_F(CachetaTutorialTest, ALessonLeftBeforeTheHeldCardReturnsResumesAsAPlainMatch) {
    auto t = openFirstGame("CACHETA");
    zt::test::CachetaLessonPlayer user;
    // Walks until the lesson's turn count has reached 1 and the draw is done, while the engine
    // still holds its card back. The check after the loop confirms that the card is indeed still
    // out of play.
    for (int step = 0; step < 4000 && !(t->engine->turnoTutorial >= 1 && !t->engine->buying); ++step) {
        advance(100);
        if (user.act(*t, host, ml)) advance(300);
    }
    ASSERT_TRUE(t->engine->cardToBuyTutorial);
    advance(2500);  // the table saves its engine after the calls it sends
    // Keeping this pointer holds the old engine alive, so a new engine cannot reuse its address
    // and the inequality below truly means another object.
    const auto saved = t->engine;
    const auto south = saved->handIds("SOUTH");
    t->close(false);
    advance(100);
    // Cleared so that the loop at the end waits for the result of the resumed match and not one
    // reported earlier.
    finalInfo.reset();
    // The sixth argument asks for the saved game to be resumed; the other tables in these tests
    // leave it out.
    table = GameScreen::make<CachetaGameScreen>("CACHETA", "TREINO", "p1", pf::Value::null(), true, true);
    root->addScreen(table);
    ASSERT_TRUE(table->engine);
    EXPECT_NE(table->engine, saved);
    for (int i = 0; i < 100 && !table->isCardsSelectable; ++i) advance(100);
    EXPECT_FALSE(table->tutorial().exists());
    EXPECT_FALSE(table->engine->tutorial);
    EXPECT_EQ(table->engine->handIds("SOUTH"), south);
    zt::test::CachetaTapPlayer plain;
    for (int step = 0; step < 60000 && !finalInfo; ++step) {
        advance(100);
        if (plain.act(*table, host)) advance(300);
    }
    EXPECT_TRUE(finalInfo);
    // At least one discard by the user shows that the resumed match was really played and did not
    // simply end on its own.
    EXPECT_GE(plain.discards, 1);
}

// The skip is a real tap on the overlay's exit control. It must end the lesson, switch it off for
// this table and mark the game as seen, and the first seat must then finish its turn without any
// tap from the user.
TEST_F(CachetaTutorialTest, TheSkipControlEndsTheLessonAndTheMatchGoesOnWithTheBots) {
    auto t = openFirstGame("CACHETA");
    ASSERT_TRUE(t->tutorial().visible());
    auto exit = t->tutorial().overlay().child("exit");
    ASSERT_TRUE(exit);
    ASSERT_TRUE(host.tapObject(*exit));
    advance(100);
    EXPECT_FALSE(t->tutorial().exists());
    EXPECT_FALSE(t->enableTutorial);
    EXPECT_TRUE(seen("CACHETA"));
    // The bot who deals first plays without the lesson's next button.
    const std::string first = t->engine->currentPlayer;
    for (int i = 0; i < 100 && t->engine->currentPlayer == first; ++i) advance(100);
    EXPECT_NE(t->engine->currentPlayer, first);
}

TEST_F(CachetaTutorialTest, AnArrowOnTheTableStopsBobbingAfterItsLastPass) {
    auto t = openFirstGame("CACHETA");
    zt::test::CachetaLessonPlayer user;
    for (int step = 0; step < 200 && t->tutorial().currentStep() != "5"; ++step) {
        advance(100);
        if (t->tutorial().currentStep() != "5" && user.act(*t, host, ml)) advance(300);
    }
    ASSERT_EQ(t->tutorial().currentStep(), "5");
    // A copy of the pointer keeps the arrow readable after the lesson lets go of it. Having a root
    // means that it stands on the stage.
    auto arrow = t->tutorial().tutoArrow;
    ASSERT_TRUE(arrow && arrow->root());
    EXPECT_TRUE(arrow->isPlaying());
    // Fifty passes of its frames at the table's frame rate, with time to spare.
    advance(static_cast<int>(1000 * 60 * arrow->totalFrames() / ml.loop.frameRate()));
    EXPECT_FALSE(arrow->isPlaying());
    EXPECT_EQ(arrow->currentFrame(), arrow->totalFrames());
    EXPECT_EQ(t->tutorial().currentStep(), "5");
}

TEST_F(CachetaTutorialTest, TheStepsArrowsStandAtTheirPartsAndTheTrioGlowsTwentyTimes) {
    auto t = openFirstGame("CACHETA");
    zt::test::CachetaLessonPlayer user;
    // Succeeds only when the wanted step is also visible. Once the step is reached but still
    // hidden, the user stops acting and time alone passes, so the step is not played before it can
    // be examined.
    auto walkTo = [&](const std::string& wanted) {
        for (int step = 0; step < 3000 && !(t->tutorial().visible() && t->tutorial().currentStep() == wanted);
             ++step) {
            advance(100);
            if (t->tutorial().currentStep() != wanted && user.act(*t, host, ml)) advance(300);
        }
        return t->tutorial().visible() && t->tutorial().currentStep() == wanted;
    };
    ASSERT_TRUE(walkTo("3"));
    auto trio = t->tutorial().overlay().childAs<pf::MovieClip>("trio");
    ASSERT_TRUE(trio);
    advance(1000);
    auto glow = std::dynamic_pointer_cast<pf::MovieClip>(trio->getChildByName("cacheta_tutorial_trinca_copas"));
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->totalFrames(), 50);
    EXPECT_TRUE(glow->isPlaying());
    // Twenty passes of 50 frames are 1000 frames, turned into milliseconds by the table's frame
    // rate, with one second to spare. The second already spent before the first check adds to that
    // margin.
    advance(static_cast<int>(1000 * 20 * 50 / ml.loop.frameRate()) + 1000);
    EXPECT_FALSE(glow->isPlaying()) << "it stops after its twentieth pass";

    ASSERT_TRUE(walkTo("5"));
    auto panel = t->getObj("jokers_panel");
    auto arrow = t->tutorial().tutoArrow;
    ASSERT_TRUE(panel && arrow);
    // The arrow is centred on the panel by half of its width as measured in its parent, so the
    // expectation follows the panel if the layout moves. The downward offsets, 125 here and 175
    // for the overlay's own arrow, are fixed.
    EXPECT_DOUBLE_EQ(arrow->x(), panel->x() + panel->getBounds(panel->parent()).width / 2);
    EXPECT_DOUBLE_EQ(arrow->y(), panel->y() + 125);
    EXPECT_DOUBLE_EQ(arrow->rotation(), 180);
    // The overlay's own arrow of the step stands below the jokers.
    auto own5 = t->tutorial().overlay().child("arrow5");
    ASSERT_TRUE(own5);
    EXPECT_TRUE(own5->visible());
    EXPECT_DOUBLE_EQ(own5->y(), panel->y() + 175);

    ASSERT_TRUE(walkTo("8"));
    auto onCard = t->tutorial().discardArrow;
    ASSERT_TRUE(onCard && t->toDiscardTutorial);
    // This arrow is a child of the card, so it travels with the card, and its y of -150 is counted
    // from the card's own origin and not from the table's.
    EXPECT_EQ(onCard->parent(), t->toDiscardTutorial.get());
    EXPECT_DOUBLE_EQ(onCard->y(), -150);
    auto pile = t->getObj("discard");
    auto atPile = t->tutorial().secondTutoArrow;
    ASSERT_TRUE(pile && atPile);
    EXPECT_DOUBLE_EQ(atPile->x(), pile->x());
    // The pile's y plus its height puts the second arrow at the lower edge of the pile, turned by
    // 180 degrees like the one at the jokers.
    EXPECT_DOUBLE_EQ(atPile->y(), pile->y() + pile->getBounds(pile->parent()).height);
    EXPECT_DOUBLE_EQ(atPile->rotation(), 180);

    ASSERT_TRUE(walkTo("10"));
    auto button = t->getKnockButton();
    auto own10 = t->tutorial().overlay().child("arrow10");
    ASSERT_TRUE(button && own10);
    EXPECT_TRUE(own10->visible());
    EXPECT_DOUBLE_EQ(own10->x(), button->x());
    EXPECT_DOUBLE_EQ(own10->y(), button->y() - 100);
    ASSERT_TRUE(walkTo("11"));
    EXPECT_FALSE(own10->visible()) << "the step's own arrow goes as the lesson moves on";

    // The claim step shows again for the discarded card: only the overlay comes back.
    for (int step = 0; step < 3000 && !(t->tutorial().currentStep() == "14" && !t->tutorial().visible());
         ++step) {
        advance(100);
        if (user.act(*t, host, ml)) advance(300);
    }
    ASSERT_EQ(t->tutorial().currentStep(), "14");
    for (int i = 0; i < 3000 && !t->tutorial().visible(); ++i) advance(10);
    ASSERT_TRUE(t->tutorial().visible());
    EXPECT_FALSE(t->tutorial().tutoArrow || t->tutorial().secondTutoArrow);
}

TEST_P(CachetaLessonTest, ThePicturesShowTheMarkedCardAndLeaveTheMessageClear) {
    auto t = openFirstGame(GetParam().game);
    zt::test::CachetaLessonPlayer user;
    // How the lesson's small card writes a card code: rank, a line break, the suit's sign.
    auto written = [](const std::string& code) {
        const std::map<std::string, std::string> ranks = {{"01", "A"}, {"11", "J"}, {"12", "Q"}, {"13", "K"}};
        const std::map<char, std::string> suits = {
            {'c', "\u2665"}, {'o', "\u2666"}, {'p', "\u2663"}, {'e', "\u2660"}};
        const std::string value = code.substr(1, 2);
        const auto rank = ranks.count(value) ? ranks.at(value) : std::to_string(std::stoi(value));
        return rank + "\n" + suits.at(code[0]);
    };
    // Both sets record which checks really ran. Without them the loop would pass even if no
    // picture was ever shown.
    std::set<std::string> pictured, trashChecked;
    for (int step = 0; step < 4000 && (t->tutorial().exists() || t->enableTutorial); ++step) {
        advance(100);
        auto& lesson = t->tutorial();
        if (lesson.visible()) {
            auto msg = lesson.overlay().child("msg");
            for (const char* name : {"pileClick", "drag", "trash"}) {
                auto picture = lesson.overlay().child(name);
                // Pictures are judged only while visible. Both bounds are taken in the root's
                // coordinates, since picture and message may have different parents.
                if (!picture || !msg || !picture->visible()) continue;
                // The message starts right of the picture, wherever its cards are in their move.
                EXPECT_LE(picture->getBounds(picture->root()).right(), msg->getBounds(msg->root()).x)
                    << name << " at step " << lesson.currentStep();
                pictured.insert(name);
            }
            auto trash = lesson.overlay().childAs<pf::DisplayObjectContainer>("trash");
            // The small card can be compared only while the lesson has marked a card to discard.
            // Its text must follow that card, whatever the deal.
            if (trash && t->toDiscardTutorial) {
                auto card =
                    std::dynamic_pointer_cast<pf::DisplayObjectContainer>(trash->getChildByName("card"));
                auto text =
                    card ? std::dynamic_pointer_cast<pf::TextField>(card->getChildByName("t")) : nullptr;
                ASSERT_TRUE(text);
                EXPECT_EQ(text->text(), written(t->toDiscardTutorial->value())) << lesson.currentStep();
                trashChecked.insert(lesson.currentStep());
            }
        }
        if (user.act(*t, host, ml)) advance(300);
    }
    // All three pictures must have appeared at some point in each game's lesson. Step 8 is in all
    // four step lists, so its card text must have been checked too.
    EXPECT_EQ(pictured, (std::set<std::string>{"pileClick", "drag", "trash"}));
    EXPECT_TRUE(trashChecked.count("8"));
}

// The two parameterised tests run once for each of the four games. The order is that of the walk
// and not of the numbers: in GINRUMMY step 6 comes after 8. Only CACHETA has step 14, the claim,
// which is why the first test treats that game apart. The game's name becomes part of the test's
// name, so it must stay unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    EveryGame, CachetaLessonTest,
    ::testing::Values(
        Lesson{"CACHETA", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"}},
        Lesson{"PIFPAF", {"1", "2", "3", "4", "6", "7", "8", "9", "12", "13", "15"}},
        Lesson{"CHINCHON", {"1", "5", "6", "7", "8", "10", "11_chinchon", "12_chinchon", "15"}},
        Lesson{"GINRUMMY",
               {"1", "3", "4", "6_ginrummy", "7", "8", "6", "10", "11_chinchon", "12_chinchon", "15"}}),
    [](const auto& info) { return std::string(info.param.game); });

}  // namespace

namespace {

// The lesson is the game's first training match played without the set-up: the next training table
// asks for the level.
TEST_F(CachetaTutorialTest, AfterTheLessonTheNextTrainingTableAsksForTheLevel) {
    LobbySelection::selectedGameType = "ginrummy";
    // A fresh install: no training match of the game yet.
    Register::getInstance().deleteKey("skipBotSelectionginrummy");
    table = GameScreen::make<CachetaGameScreen>("GINRUMMY", "TREINO", "p1", pf::Value::null(), true);
    root->addScreen(table);
    for (int i = 0; i < 100 && !table->tutorial().exists(); ++i) advance(100);
    ASSERT_TRUE(table->tutorial().exists());
    table->close(false);
    advance(500);
    // The first table is closed in the middle of its lesson, so the mark that a finished lesson
    // would leave is set by hand.
    zt::test::markTutorialSeen("GINRUMMY");
    table = GameScreen::make<CachetaGameScreen>("GINRUMMY", "TREINO", "p1", pf::Value::null(), true);
    root->addScreen(table);
    pf::DisplayObjectPtr dialog;
    // The assignment inside the condition keeps the dialog that was found; after 5 s without one
    // the pointer stays null and the next check fails.
    for (int i = 0; i < 50 && !(dialog = table->guiLayer->getChildByName("BotDificultyDialog")); ++i)
        advance(100);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->visible());
    // The selection is static, so it is emptied for the tests that follow.
    LobbySelection::selectedGameType.reset();
}

}  // namespace
