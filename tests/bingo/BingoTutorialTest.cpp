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
    /// From the card choice (step 3) by the user's taps and the script's balls to the won choose
    /// power-up (step 20). Portrait has no chat step.
    void playToThePowerUp(TableSession& s, BingoGameScreen& h) {
        ASSERT_EQ(step(h), 3);
        ASSERT_TRUE(host.tapObject(*option(h, 4)));
        EXPECT_EQ(step(h), 4);
        next(h);
        ASSERT_TRUE(s.run({wait(2100), check("the game view with the four practice cards", [&] {
                               return h.isOnGameScreen() && h.cards().currentNumberOfCards == 4 &&
                                      step(h) == 6;
                           })}));
        next(h);
        if (h.isLandscape) next(h);
        EXPECT_EQ(step(h), 8);
        next(h);
        ASSERT_TRUE(s.run({wait(2100)}));
        EXPECT_EQ(h.openBalls, (std::vector<int>{15}));
        EXPECT_EQ(step(h), 10);
        next(h);
        next(h);
        next(h);
        EXPECT_EQ(step(h), 13);
        for (const char* letter : {"A", "C", "B", "D"}) tapCell(h, letter, 15);
        EXPECT_EQ(step(h), 14);
        ASSERT_TRUE(s.run({wait(2100)}));
        tapCell(h, "B", 66);
        tapCell(h, "C", 66);
        EXPECT_EQ(step(h), 15);
        next(h);
        next(h);
        ASSERT_TRUE(s.run({wait(4100)}));
        tapCell(h, "A", 25);
        tapCell(h, "B", 25);
        ASSERT_TRUE(s.run({wait(4100)}));
        tapCell(h, "C", 43);
        ASSERT_TRUE(s.run({
            wait(4100),
            expect("newPowerUp").thenAnswer(pf::Value(BingoPowerUps::JOKER)),
            expectNo("saveGiftLevel"),
            wait(600),
        }));
        tapCell(h, "B", 32);
        ASSERT_EQ(step(h), 20);
        ASSERT_EQ(h.powerUps().unusedPowerUpList.size(), 1u);
    }
    /// Whether the shown panel of the tutorial lies over any part of the object on the stage.
    bool panelCovers(BingoGameScreen& h, const pf::DisplayObject& o) {
        auto back = BingoGameScreen::partOf<pf::DisplayObject>(part(h, "tutorial"), "panelBack");
        if (!back || !shownOnStage(back)) return false;
        const auto p = back->getBounds(&host.stage()), b = o.getBounds(&host.stage());
        return p.x < b.x + b.width && b.x < p.x + p.width && p.y < b.y + b.height && b.y < p.y + p.height;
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
    playToThePowerUp(s, *hall);
    if (HasFatalFailure()) return;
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
    // The tap closes this hall. Held weakly, its storage stays: the hall entered again cannot be made
    // at its address and pass for it.
    const std::weak_ptr<zt::Screen> first = hall->self();
    ASSERT_TRUE(host.tapObject(*BingoGameScreen::partOf<pf::DisplayObject>(coin, "ok")));
    ASSERT_TRUE(
        runUntil([&] { return server.callsOf("MobileLoginHandler.enterBingoGame").size() == 2; }, 10000));
    const auto again = server.callsOf("MobileLoginHandler.enterBingoGame").back();
    EXPECT_TRUE(again.args.at(1).toBoolean());
    EXPECT_TRUE(again.args.at(2).toBoolean());
    ASSERT_TRUE(runUntil(
        [&] {
            auto* h = dynamic_cast<BingoGameScreen*>(active());
            return h && h != first.lock().get() && h->tutorialCompleted;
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

// In portrait the panel's place at the foot would hide the power-up tray and the lower cards' claim
// buttons: while the steps speak of the tray, the panel stands clear of it, the ring and the cards,
// and it goes back to the foot for the card steps after them.
TEST_F(BingoTutorialTest, InPortraitThePanelLeavesWhatTheRingSurroundsInView) {
    zt::Register::getInstance().setValue("preferredOrientationInGame", "portrait");
    TableSession s(server, ml, hallAddress());
    BingoGameScreen* hall = enterHall(s, pf::Value());
    ASSERT_TRUE(hall);
    ASSERT_FALSE(hall->isLandscape);
    next(*hall);
    playToThePowerUp(s, *hall);
    if (HasFatalFailure()) return;
    auto tutorial = part(*hall, "tutorial");
    auto ring = BingoGameScreen::partOf(tutorial, "overlay");
    auto back = BingoGameScreen::partOf<pf::DisplayObject>(tutorial, "panelBack");
    auto icon = hall->powerUps().unusedPowerUpList[0];
    ASSERT_TRUE(ring && back && icon);
    const auto surrounds = [&](const pf::DisplayObject& target) {
        const auto r = ring->getBounds(&host.stage()), b = target.getBounds(&host.stage());
        return r.x <= b.x && r.y <= b.y && r.x + r.width >= b.x + b.width && r.y + r.height >= b.y + b.height;
    };
    const auto trayInView = [&](int at) {
        SCOPED_TRACE("step " + std::to_string(at));
        ASSERT_EQ(step(*hall), at);
        ASSERT_TRUE(shownOnStage(ring));
        EXPECT_TRUE(surrounds(*icon));
        EXPECT_FALSE(panelCovers(*hall, *icon));
        EXPECT_FALSE(panelCovers(*hall, *ring));
        EXPECT_TRUE(inView(*back));
        for (const char* letter : {"A", "B", "C", "D"}) {
            auto claim = cardPart(*hall, letter, "bingoButton");
            ASSERT_TRUE(claim) << letter;
            EXPECT_FALSE(panelCovers(*hall, *part(*hall, std::string("card") + letter))) << letter;
            EXPECT_TRUE(inView(*claim)) << letter;
        }
        // The 13 of card B, which the choose power-up turns into a joker.
        EXPECT_FALSE(panelCovers(*hall, *cardPart(*hall, "B", "n3")));
    };
    trayInView(20);
    next(*hall);
    trayInView(22);
    ASSERT_TRUE(host.tapObject(*icon));
    EXPECT_EQ(step(*hall), 23);
    tapCell(*hall, "B", 13);
    EXPECT_EQ(step(*hall), 25);
    EXPECT_GT(back->getBounds(&host.stage()).y, part(*hall, "cardB")->getBounds(&host.stage()).y)
        << "the panel is back at the foot";
    EXPECT_FALSE(panelCovers(*hall, *part(*hall, "cardB")));
    next(*hall);
    ASSERT_TRUE(s.run({wait(4100)}));
    tapCell(*hall, "B", 56);
    ASSERT_EQ(step(*hall), 28);
    auto claim = cardPart(*hall, "B", "bingoButton");
    EXPECT_TRUE(surrounds(*claim));
    EXPECT_FALSE(panelCovers(*hall, *claim));
    ASSERT_TRUE(host.tapObject(*claim));
    ASSERT_TRUE(s.run({wait(3100)}));
    EXPECT_EQ(step(*hall), 30);
    EXPECT_TRUE(inView(*back));
}

// The four cards picked, then tapped again: the tap cancels the pick as any cancel does and, as the
// option still takes picks, picks them again, which moves the script on; the practice round starts.
TEST_F(BingoTutorialTest, ASecondTapOnThePickedCardsCancelsAndMovesThePracticeOn) {
    TableSession s(server, ml, hallAddress());
    BingoGameScreen* hall = enterHall(s, pf::Value());
    ASSERT_TRUE(hall);
    next(*hall);
    ASSERT_EQ(step(*hall), 3);
    ASSERT_TRUE(host.tapObject(*option(*hall, 4)));
    EXPECT_EQ(step(*hall), 4);
    auto panel = part(*hall, "lobbyBuyCard");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->currentFrame(), 3);
    const size_t balances = server.callsOf("MobileLoginHandler.getUserCoins").size();
    ASSERT_TRUE(host.tapObject(*option(*hall, 4)));
    EXPECT_EQ(step(*hall), 5) << "the pick made again moves the script on";
    EXPECT_EQ(panel->currentFrame(), 1) << "the pick is cancelled";
    EXPECT_EQ(hall->lobby().qtdNormalCardNextGame, 0);
    // The cancel shows the prices and the balance again and tells the server, as any cancel does.
    ASSERT_TRUE(s.run({expect("removeCurrentCardNumberAndPrize", {0, 0}), check("the balance asked again", [&] {
                           return server.callsOf("MobileLoginHandler.getUserCoins").size() > balances;
                       })}));
    ASSERT_TRUE(s.run({wait(2100), check("the practice round with its four cards", [&] {
                           return hall->isOnGameScreen() && hall->cards().currentNumberOfCards == 4 &&
                                  step(*hall) == 6;
                       })}));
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
