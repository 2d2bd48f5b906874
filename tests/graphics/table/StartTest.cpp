/*
 * Checks a table from the waiting display to the first deal or turn: the logo and its dotted line,
 * the begin button with its countdown, paying with a credit, queued raises and the cleanup when
 * play starts. One button object serves as both the bots button and the begin button, so several
 * tests watch that an earlier role leaves nothing behind. Online tables are checked through the
 * calls the server records, training tables through a local recording system. Time moves by
 * explicit advances, so the limits tested are sums of the steps before them.
 */
#include "TableFixture.h"
#include "graphics/screen/Dialog.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/util/ClipArt.h"
#include "utils/Register.h"

using namespace zt;
using zt::test::RecordingSystem;
using zt::test::SeatingTable;

namespace {

/// A table whose clip carries the credits display, and whose begin button the coin slot.
class CreditsTable : public SeatingTable {
  public:
    using SeatingTable::SeatingTable;
    // The credits go into the clip that the base class builds. They are found by name, so
    // "tableCredits", "coin" and "plays" must match what the lookups use; the display starts at 3.
    pf::MovieClipPtr getGameScreen() override {
        auto clip = SeatingTable::getGameScreen();
        auto credits = std::make_shared<pf::Sprite>();
        credits->setName("tableCredits");
        auto coin = ClipArt::coin(18);
        coin->setName("coin");
        credits->addChild(coin);
        credits->addChild(ClipArt::text("plays", "3", 20));
        credits->setX(60);
        credits->setY(300);
        clip->addChild(credits);
        return clip;
    }
    // The slot hangs inside the begin button, which must already exist when this runs. With the
    // slot and the credits both there, a press plays the coin flight instead of beginning right
    // away.
    void buildTable() override {
        auto slot = std::make_shared<pf::Sprite>();
        slot->setName("coinSlot");
        auto inner = ClipArt::roundRect(30, 8, 4, 0x000000);
        inner->setName("slot");
        slot->addChild(inner);
        bots().botsButton->addChild(slot);
    }
};

class StartTest : public zt::test::SeatingTableTest {
  protected:
    std::string waitingLine(const std::shared_ptr<SeatingTable>& t) const {
        auto field = std::dynamic_pointer_cast<pf::TextField>(t->start().waitingText->getChildByName("text"));
        return field ? field->text() : "<none>";
    }
    std::string label(const pf::MovieClipPtr& button) const {
        return std::dynamic_pointer_cast<pf::TextField>(button->getChildByName("text"))->text();
    }
    /// The calls the server got of the method, once a round trip has passed.
    size_t sent(const std::string& method) {
        // Without the round trip a count of zero could just mean that the call had not arrived
        // yet.
        EXPECT_TRUE(server.roundTrip(ml));
        return server.callsOf(method).size();
    }
    // The recorder is handed back through the parameter. It has to be set before the
    // confirmations, whose calls it then lists in order.
    std::shared_ptr<SeatingTable> trainingTable(std::shared_ptr<RecordingSystem>& system) {
        auto t = openSeating("TRUCO", "TREINO");
        system = std::make_shared<RecordingSystem>();
        t->setLocalSystem(system);
        return t;
    }
};

TEST_F(StartTest, TheWaitingLineSitsUnderTheLogoAndItsDotsMoveEvery800Ms) {
    auto t = openSeating("SUECA", "GALERA");
    ASSERT_TRUE(t->start().gameLogo);
    EXPECT_EQ(t->start().gameLogo->parent(), t->gameScreen.get());
    // Scaled to the logo's box, its proportions kept.
    EXPECT_LE(t->start().gameLogo->width(), 300.5);
    EXPECT_LE(t->start().gameLogo->height(), 150.5);
    EXPECT_GT(t->start().gameLogo->width(), 200);
    ASSERT_TRUE(t->start().waitingText);
    EXPECT_TRUE(t->start().waitingText->visible());
    EXPECT_GT(t->start().waitingText->y(), t->start().gameLogo->y());
    const std::string text = t->getString("waitingOtherPlayers");
    EXPECT_EQ(text, "Aguardando outros jogadores");
    EXPECT_EQ(waitingLine(t), text);
    // The cycle has four steps: one, two and three dots, then none. The fifth entry shows that it
    // starts again.
    const std::vector<std::string> steps = {text + ".", text + "..", text + "...", text, text + "."};
    for (const auto& step : steps) {
        advance(800);
        EXPECT_EQ(waitingLine(t), step);
    }
    // A second call changes nothing and starts no second timer.
    auto line = t->start().waitingText;
    // The repeated call comes halfway through a step. The first timer fires at 800 ms and gives
    // two dots; a second one started at 400 would fire at 1200 and give three, which the last
    // check rules out.
    advance(400);
    t->showLogoAndWaitingPlayersText();
    EXPECT_EQ(t->start().waitingText, line);
    advance(400);
    EXPECT_EQ(waitingLine(t), text + "..");
    advance(400);
    EXPECT_EQ(waitingLine(t), text + "..");
}

TEST_F(StartTest, ATrainingTableShowsTheLogoAlone) {
    auto t = openSeating("TRUCO", "TREINO");
    ASSERT_TRUE(t->start().waitingText);
    // The line is created here as well, but kept hidden, so its visibility is tested and not its
    // absence.
    EXPECT_FALSE(t->start().waitingText->visible());
    EXPECT_TRUE(t->start().gameLogo->parent());
    EXPECT_FALSE(t->bots().botsButton->visible());
}

TEST_F(StartTest, TheBeginButtonFadesInAndTheCountdownConfirmsTenSecondsLater) {
    connect();
    auto t = openSeating("SUECA", "GALERA");
    for (const char* seat : {"SOUTH", "NORTH", "WEST", "EAST"})
        t->enterPlayer(seat, std::string("p") + seat, "");
    server.call("SuecaScreenUserInterface.beginConfirmation");
    // The request comes over the connection, so the loop has to run until the button is taken up.
    ASSERT_TRUE(ml.pumpUntil([&] { return t->start().mc != nullptr; }));
    auto button = t->bots().botsButton;
    // The begin button is the bots button under a new label, not a second object.
    EXPECT_EQ(t->start().mc, button);
    EXPECT_TRUE(button->visible());
    EXPECT_DOUBLE_EQ(button->alpha(), 0);
    EXPECT_EQ(label(button), t->getString("initMatch"));
    EXPECT_EQ(button->parent(), t->gameScreen.get());
    advance(650);
    EXPECT_DOUBLE_EQ(button->alpha(), 1);
    // The advances now add up to 10550 ms without a call, and the next 100 bring it. That fits ten
    // seconds counted from the end of the fade, not from the moment the button appears.
    advance(9900);
    EXPECT_EQ(sent("SuecaController.onBeginConfirmation"), 0u);
    advance(100);
    ASSERT_TRUE(waitForCalls("SuecaController.onBeginConfirmation"));
    EXPECT_FALSE(button->visible());
    // Twice the countdown passes again to show that it does not repeat.
    advance(20000);
    EXPECT_EQ(sent("SuecaController.onBeginConfirmation"), 1u);
}

TEST_F(StartTest, APressBeginsAtOnceAndTheCountdownSendsNothingMore) {
    connect();
    auto t = openSeating("SUECA", "GALERA");
    t->beginConfirmation();
    advance(650);
    click(t->bots().botsButton);
    ASSERT_TRUE(waitForCalls("SuecaController.onBeginConfirmation"));
    EXPECT_FALSE(t->bots().botsButton->visible());
    // The button is already hidden; a second press must not send a second confirmation.
    click(t->bots().botsButton);
    // Eleven seconds go past the point where the countdown would have fired.
    advance(11000);
    EXPECT_EQ(sent("SuecaController.onBeginConfirmation"), 1u);
}

TEST_F(StartTest, ThePressOnABeginButtonThatWasTheBotsButtonOnlyBegins) {
    connect();
    auto user = std::make_shared<DIVUUser>();
    // The alias is the name that sits down at SOUTH below, which makes this user one of the
    // players.
    user->alias = "eu";
    user->id = "9";
    DIVUUser::setInstance(user);
    auto t = openSeating("SUECA", "GALERA");
    t->enterPlayer("SOUTH", "eu", "");
    t->enterPlayer("NORTH", "ana", "");
    // With two of four seats taken, the button offers to fill the table with bots. The later
    // confirmation reuses it, so the old press action must be gone by then.
    ASSERT_TRUE(t->bots().botsButton->visible());
    EXPECT_EQ(label(t->bots().botsButton), t->getString("completeWithBots"));
    t->enterPlayer("WEST", "bia", "");
    t->enterPlayer("EAST", "caio", "");
    t->beginConfirmation();
    advance(650);
    click(t->bots().botsButton);
    ASSERT_TRUE(waitForCalls("SuecaController.onBeginConfirmation"));
    EXPECT_EQ(sent("SuecaController.onFillWithBots"), 0u);
}

TEST_F(StartTest, AtATrainingTableBothConfirmationsAnswerAtOnceAndShowNothing) {
    std::shared_ptr<RecordingSystem> system;
    auto t = trainingTable(system);
    t->beginConfirmation();
    EXPECT_FALSE(t->bots().botsButton->visible());
    // Ten milliseconds is far less than the countdown, so the answer cannot have come from it.
    advance(10);
    EXPECT_EQ(system->calls, std::vector<std::string>{"onBeginConfirmation"});
    t->wannaPayForPlay();
    EXPECT_FALSE(t->bots().botsButton->visible());
    advance(10);
    EXPECT_EQ(system->calls.size(), 2u);
}

TEST_F(StartTest, PayToPlayNeverBeginsByItself) {
    connect();
    auto t = openSeating("SUECA", "GALERA");
    t->wannaPayForPlay();
    advance(650);
    EXPECT_TRUE(t->bots().botsButton->visible());
    // The pay version of the button uses frame 2.
    EXPECT_EQ(t->bots().botsButton->currentFrame(), 2);
    // This is three times the length of the begin countdown, and still nothing is sent.
    advance(30000);
    EXPECT_EQ(sent("SuecaController.onBeginConfirmation"), 0u);
    // Without the credits display and the slot the match begins right after the press.
    click(t->bots().botsButton);
    ASSERT_TRUE(waitForCalls("SuecaController.onBeginConfirmation"));
}

TEST_F(StartTest, OnePaidCreditFliesIntoTheSlotAndTheMatchBeginsTwoSecondsLater) {
    connect();
    // The table is made by hand because the helper opens a plain SeatingTable. It is also added to
    // the list and to the root, so that it is on screen.
    auto t = GameScreen::make<CreditsTable>("SUECA", "GALERA", "p1", pf::Value::null(), false);
    tables.push_back(t);
    root->addScreen(t);
    t->wannaPayForPlay();
    advance(650);
    click(t->bots().botsButton);
    auto plays = std::dynamic_pointer_cast<pf::TextField>(
        t->getObj("plays", dynamic_cast<pf::DisplayObjectContainer*>(t->getObj("tableCredits").get())));
    // The credit is taken off at the press, 3 to 2, while the coin is still in flight on the
    // animation layer.
    EXPECT_EQ(plays->text(), "2");
    EXPECT_EQ(t->animationLayer->numChildren(), 1);
    advance(1900);
    EXPECT_EQ(sent("SuecaController.onBeginConfirmation"), 0u);
    // The total is now 2050 ms after the press, just past the two seconds; at 1900 nothing had
    // been sent.
    advance(150);
    ASSERT_TRUE(waitForCalls("SuecaController.onBeginConfirmation"));
    EXPECT_EQ(t->animationLayer->numChildren(), 0);
    EXPECT_FALSE(t->bots().botsButton->visible());
}

TEST_F(StartTest, TheEntryFeeAnimatesOncePerTableAndRaisesWaitOnePerPlayer) {
    auto t = openSeating("SUECA", "RANKEADAPRO");
    // A payment without a name does not count as the table's first one, so the flag stays false.
    t->onPay("", 500, 0);
    EXPECT_FALSE(t->start().playedPayBetAnimation);
    t->onPay("ana", 500, 0);  // a first payment
    EXPECT_TRUE(t->start().playedPayBetAnimation);
    EXPECT_TRUE(t->start().betAnimationPosition.empty());
    t->onPay("bia", 500, 500);  // another first payment: nothing more
    EXPECT_TRUE(t->start().betAnimationPosition.empty());
    t->onPay("ana", 1000, 500);
    // This raise is dropped because ana already has one waiting: the queue keeps her 1000, not
    // 2000. The next call adds bia, giving two names with 1000 each.
    t->onPay("ana", 2000, 1000);
    t->onPay("bia", 1000, 500);
    EXPECT_EQ(t->start().betAnimationPosition, (std::vector<std::string>{"ana", "bia"}));
    EXPECT_EQ(t->start().betAnimationValues, (std::vector<double>{1000, 1000}));
    // The deal empties both lists together, which keeps names and values paired.
    t->beginDistribution();
    EXPECT_TRUE(t->start().betAnimationPosition.empty());
    EXPECT_TRUE(t->start().betAnimationValues.empty());
}

TEST_F(StartTest, DealingClearsTheWaitingStateAndMarksTheMatchBegun) {
    auto t = openSeating("SUECA", "GALERA");
    // These three lines set up what the deal has to undo: the flag, the button and the stored
    // setting.
    t->matchEnd().playAgain = true;
    t->drawBotsButton();
    Register::getInstance().setValue("first_access_fast_game_config_enable", pf::Value(true));
    // The clock is moved away from the table's opening time, so the start time checked below can
    // only be that of the deal.
    advance(5000);
    t->beginDistribution();
    // The scoreboard shows and its match clock starts with the deal.
    ASSERT_TRUE(t->getScoreboard());
    EXPECT_TRUE(t->getScoreboard()->visible());
    EXPECT_EQ(t->getScoreboard()->start, ml.now());
    EXPECT_TRUE(t->hasGameBegan());
    EXPECT_TRUE(t->canSave);
    EXPECT_FALSE(t->matchEnd().playAgain);
    EXPECT_FALSE(t->start().gameLogo->parent());
    // The logo object is kept and only detached, while the line is released. That is why one check
    // asks for a parent and the other for the pointer.
    EXPECT_FALSE(t->start().waitingText);
    EXPECT_FALSE(t->bots().botsButton->visible());
    EXPECT_FALSE(Register::getInstance().getBoolean("first_access_fast_game_config_enable"));
    // The setting is stored as false and not removed, so the key must still be there.
    EXPECT_TRUE(Register::getInstance().hasKey("first_access_fast_game_config_enable"));
    // The logo comes back with the next waiting display.
    t->setGameBegan(false);
    t->showLogoAndWaitingPlayersText();
    EXPECT_TRUE(t->start().gameLogo->parent());
}

TEST_F(StartTest, AFirstTurnClearsTheWaitingDisplayToo) {
    auto t = openSeating("SUECA", "GALERA");
    // No deal has run here; setting the current player does the cleanup alone.
    t->setCurrentPlayer("SOUTH");
    EXPECT_FALSE(t->start().gameLogo->parent());
    EXPECT_FALSE(t->start().waitingText);
    advance(2000);  // no dots timer left running on a gone line
}

TEST_F(StartTest, TheDividersBrandMarksTakeTheLocalesFrame) {
    auto t = openSeating("SUECA", "GALERA");
    auto divider = std::make_shared<pf::Sprite>();
    for (const char* color : {"green", "red"}) {
        auto mark = std::make_shared<pf::MovieClip>();
        mark->setName(color);
        mark->setTotalFrames(2);
        mark->addLabel("_en_US", 1);
        mark->addLabel("_pt_BR", 2);
        // The marks start on the other language's frame, so ending on "_pt_BR" shows that the call
        // moved them.
        mark->gotoAndStop(1);
        divider->addChild(mark);
    }
    t->start().translateGameLogoText(divider);
    for (const char* color : {"green", "red"})
        EXPECT_EQ(std::dynamic_pointer_cast<pf::MovieClip>(divider->getChildByName(color))->currentLabel(),
                  "_pt_BR");
    // A missing divider is accepted and must not crash.
    t->start().translateGameLogoText(nullptr);
}

TEST_F(StartTest, TheRankingPolicyCallAndTheBaseDealChangeNothing) {
    auto t = openSeating("SUECA", "GALERA");
    t->onRequestRankingPolicyPlay("ana", 3);
    // The base version of the deal leaves the waiting state as it is, unlike beginDistribution:
    // the match has not begun and the logo stays.
    t->distribute("SOUTH", "c01a13");
    EXPECT_FALSE(t->hasGameBegan());
    EXPECT_TRUE(t->start().gameLogo->parent());
}

}  // namespace
