// The practice round of a new player in the app's hall, by taps from its intro to the reward and
// the hall entered again, and an early exit.
#include <gtest/gtest.h>

#include "BingoHallFixture.h"
#include "bingo/BingoClips.h"

namespace {

using namespace zt::test::steps;
using zt::BingoGameScreen;
using zt::BingoPowerUps;
using zt::test::TableSession;

class BingoTutorialTest : public zt::test::BingoHallTest {
  protected:
    int step(BingoGameScreen& h) { return h.tutorial().step(); }
    bool tapTutorial(BingoGameScreen& h, const std::string& name) {
        auto b = BingoGameScreen::partOf<pf::DisplayObject>(part(h, "tutorial"), name);
        return b && shownOnStage(b) && host.tapObject(*b);
    }
    void next(BingoGameScreen& h) { ASSERT_TRUE(tapTutorial(h, "nextBtn")) << "step " << step(h); }
    void tapCell(BingoGameScreen& h, const std::string& letter, int number) {
        auto cell = h.cards().recordOf(letter)->cellOf(number);
        ASSERT_TRUE(cell) << letter << number;
        auto hit = cardPart(h, letter, "n" + std::to_string(*cell));
        if (!inView(*hit))
            if (auto swap = h.hallPart("nextCardsDown")) {
                host.tapObject(*swap);
                for (int t = 0; t < 60 && !inView(*hit); ++t) advance(50);
                // The rows cross on their way: the tap waits for the end of the move.
                advance(300);
            }
        ASSERT_TRUE(host.tapObject(*hit)) << letter << number;
    }
};

TEST_F(BingoTutorialTest, ThePracticeRoundByTapsToItsRewardAndTheHallAgain) {
    // The reward was given on this device before: the intro offers none... the server says so by the
    // flags the room choice sends: the tutorial not seen, the reward key stored.
    zt::Register::getInstance().setValue("bingoTutorialReward", true);
    TableSession s(server, ml, hallAddress());
    BingoGameScreen* hall = enterHall(s, pf::Value());
    ASSERT_TRUE(hall);
    EXPECT_FALSE(hall->tutorialCompleted);
    EXPECT_TRUE(hall->tutorialReward);
    EXPECT_EQ(step(*hall), 2) << "the intro with the reward line";
    next(*hall);
    EXPECT_EQ(step(*hall), 3);
    ASSERT_TRUE(host.tapObject(*option(*hall, 4)));
    EXPECT_EQ(step(*hall), 4);
    next(*hall);
    ASSERT_TRUE(s.run({wait(2100), check("the game view with the four practice cards", [&] {
                           return hall->isOnGameScreen() && hall->cards().currentNumberOfCards == 4 &&
                                  step(*hall) == 6;
                       })}));
    next(*hall);
    next(*hall);
    EXPECT_EQ(step(*hall), 8);
    next(*hall);
    ASSERT_TRUE(s.run({wait(2100)}));
    EXPECT_EQ(hall->openBalls, (std::vector<int>{15}));
    EXPECT_EQ(step(*hall), 10);
    next(*hall);
    next(*hall);
    next(*hall);
    EXPECT_EQ(step(*hall), 13);
    for (const char* letter : {"A", "C", "B", "D"}) tapCell(*hall, letter, 15);
    EXPECT_EQ(step(*hall), 14);
    ASSERT_TRUE(s.run({wait(2100)}));
    tapCell(*hall, "B", 66);
    tapCell(*hall, "C", 66);
    EXPECT_EQ(step(*hall), 15);
    next(*hall);
    next(*hall);
    ASSERT_TRUE(s.run({wait(4100)}));
    tapCell(*hall, "A", 25);
    tapCell(*hall, "B", 25);
    ASSERT_TRUE(s.run({wait(4100)}));
    tapCell(*hall, "C", 43);
    ASSERT_TRUE(s.run({
        wait(4100),
        expect("newPowerUp").thenAnswer(pf::Value(BingoPowerUps::JOKER)),
        expectNo("saveGiftLevel"),
        wait(600),
    }));
    tapCell(*hall, "B", 32);
    EXPECT_EQ(step(*hall), 20);
    ASSERT_EQ(hall->powerUps().unusedPowerUpList.size(), 1u);
    EXPECT_EQ(hall->powerUps().unusedPowerUpList[0]->typeName(), BingoPowerUps::CHOOSE) << "always choose";
    next(*hall);
    EXPECT_EQ(step(*hall), 21);
    ASSERT_TRUE(
        host.tapObject(*BingoGameScreen::partOf<pf::DisplayObject>(part(*hall, "powerUpInfo"), "closeInfo")));
    EXPECT_EQ(step(*hall), 22);
    ASSERT_TRUE(host.tapObject(*hall->powerUps().unusedPowerUpList[0]));
    EXPECT_EQ(step(*hall), 23);
    tapCell(*hall, "A", 29);  // any other cell is ignored while choose is armed
    EXPECT_EQ(step(*hall), 23);
    tapCell(*hall, "B", 13);
    EXPECT_EQ(cellFrame(*hall, "B", 3), zt::BingoClips::JOKER_FRAME);
    EXPECT_EQ(step(*hall), 25);
    next(*hall);
    ASSERT_TRUE(s.run({wait(4100)}));
    EXPECT_EQ(step(*hall), 27);
    tapCell(*hall, "B", 56);
    EXPECT_EQ(step(*hall), 28);
    ASSERT_TRUE(host.tapObject(*cardPart(*hall, "B", "bingoButton")));
    EXPECT_TRUE(partShown(*hall, "B", "cardWinnerOverlay"));
    ASSERT_TRUE(s.run({wait(3100)}));
    EXPECT_EQ(step(*hall), 30);
    next(*hall);
    ASSERT_TRUE(s.run({
        expect("endBingoTutorial", {true}).thenAnswer(pf::Value(true)),
        check("the reward",
              [&] {
                  return step(*hall) == 31 &&
                         shownOnStage(BingoGameScreen::partOf(part(*hall, "tutorial"), "gotCoin"));
              }),
    }));
    // Nothing of the practice reached the server.
    for (const char* method : {"checkBuyCard", "buyCard", "markNumberService", "markNumberJoker", "saveGift",
                               "updateGift", "getTimeLeftToStart", "callBingo"})
        EXPECT_TRUE(server.callsOf(std::string("BingoGameBridge.") + method).empty()) << method;
    auto coin = BingoGameScreen::partOf(part(*hall, "tutorial"), "gotCoin");
    ASSERT_TRUE(host.tapObject(*BingoGameScreen::partOf<pf::DisplayObject>(coin, "ok")));
    ASSERT_TRUE(
        runUntil([&] { return server.callsOf("MobileLoginHandler.enterBingoGame").size() == 2; }, 10000));
    const auto again = server.callsOf("MobileLoginHandler.enterBingoGame").back();
    EXPECT_TRUE(again.args.at(1).toBoolean());
    EXPECT_TRUE(again.args.at(2).toBoolean());
    ASSERT_TRUE(runUntil(
        [&] {
            auto* h = dynamic_cast<BingoGameScreen*>(active());
            return h && h != hall && h->tutorialCompleted;
        },
        10000));
}

// Each step's ring goes round what the step talks of, as the stage shows both; a step that points at
// nothing shows none. The guide blinks and swings its tassel for a while, then rests.
TEST_F(BingoTutorialTest, TheRingOfAStepSurroundsWhatItTalksOfAndTheGuideComesToRest) {
    TableSession s(server, ml, hallAddress());
    BingoGameScreen* hall = enterHall(s, pf::Value());
    ASSERT_TRUE(hall);
    auto tutorial = part(*hall, "tutorial");
    auto ring = BingoGameScreen::partOf(tutorial, "overlay");
    ASSERT_TRUE(ring);
    EXPECT_FALSE(shownOnStage(ring)) << "the intro points at nothing";
    auto surrounds = [&](const pf::DisplayObjectPtr& target) {
        const auto r = ring->getBounds(&host.stage()), b = target->getBounds(&host.stage());
        return r.x <= b.x && r.y <= b.y && r.x + r.width >= b.x + b.width && r.y + r.height >= b.y + b.height;
    };
    next(*hall);
    ASSERT_EQ(step(*hall), 3);
    ASSERT_TRUE(shownOnStage(ring));
    EXPECT_EQ(ring->currentFrameLabel(), "overlay3");
    for (int n = 1; n <= 4; ++n) EXPECT_TRUE(surrounds(option(*hall, n))) << "option " << n;
    ASSERT_TRUE(host.tapObject(*option(*hall, 4)));
    next(*hall);
    ASSERT_TRUE(s.run({wait(2100), check("the cards' step", [&] { return step(*hall) == 6; })}));
    ASSERT_TRUE(shownOnStage(ring));
    for (const char* letter : {"A", "B"}) EXPECT_TRUE(surrounds(part(*hall, std::string("card") + letter)));
    EXPECT_FALSE(surrounds(part(*hall, "prizeCard")));

    // The guide's own clips, in the character inside its pop-in clip.
    auto guide = BingoGameScreen::partOf<pf::DisplayObjectContainer>(
        BingoGameScreen::partOf(tutorial, "anim"), "character");
    auto eyes = BingoGameScreen::partOf(guide, "bingo_tutorial_character_eyes_364");
    auto hat = BingoGameScreen::partOf(guide, "bingo_tutorial_character_hat_detail_362");
    ASSERT_TRUE(eyes && hat);
    EXPECT_TRUE(eyes->isPlaying());
    EXPECT_TRUE(hat->isPlaying());
    // Thirty passes of 75 frames at the hall's 30 frames a second: 75 s.
    advance(80000);
    EXPECT_FALSE(eyes->isPlaying());
    EXPECT_EQ(eyes->currentFrame(), 75);
    EXPECT_FALSE(hat->isPlaying());
    EXPECT_EQ(hat->currentFrame(), 30);
}

TEST_F(BingoTutorialTest, AnExitSendsTheEndAndTheHallIsEnteredAgain) {
    TableSession s(server, ml, hallAddress());
    BingoGameScreen* hall = enterHall(s, pf::Value());
    ASSERT_TRUE(hall);
    EXPECT_EQ(step(*hall), 1) << "no reward line";
    next(*hall);
    EXPECT_EQ(step(*hall), 3);
    ASSERT_TRUE(tapTutorial(*hall, "close"));
    ASSERT_TRUE(s.run({expect("endBingoTutorial", {false}).thenAnswer(pf::Value(false))}));
    ASSERT_TRUE(
        runUntil([&] { return server.callsOf("MobileLoginHandler.enterBingoGame").size() == 2; }, 10000));
    EXPECT_TRUE(zt::Register::getInstance().getBoolean("bingoTutorial"));
    EXPECT_TRUE(zt::Register::getInstance().getBoolean("bingoTutorialReward"));
}

}  // namespace
