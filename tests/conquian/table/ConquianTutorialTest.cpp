// The first Conquián game on a device is a lesson: the engine deals the fixed lesson deal and the
// table walks the user through it step by step, by taps at screen positions on what each step
// points at, then hands the game back to the engine and plays on normally.
#include <algorithm>
#include <cmath>

#include "../ConquianLessonTaps.h"
#include "ConquianTableFixture.h"
#include "graphics/screen/ToastPlayer.h"
#include "platform/display/TextField.h"
#include "savegame/SaveGame.h"
#include "support/ButtonsOver.h"
#include "utils/ResourceBundle.h"

using namespace zt;

namespace {

/// The table, with every call it sends to its engine counted by name.
class CountingConquianTable : public ConquianGameScreen {
  public:
    using ConquianGameScreen::ConquianGameScreen;
    void propagateMethod(const std::string& method, pf::ListPtr param = nullptr, ResultCallback callback = {},
                         ResultCallback errorCallBack = {}) override {
        ++sent[method];
        ConquianGameScreen::propagateMethod(method, std::move(param), std::move(callback),
                                            std::move(errorCallBack));
    }
    std::map<std::string, int> sent;
};

class ConquianTutorialTest : public test::ConquianTableTest {
  protected:
    ConquianTutorialTest() { Register::getInstance().deleteKey("tutorialCONQUIAN"); }

    CountingConquianTable& counting() { return static_cast<CountingConquianTable&>(*table); }
    ConquianTutorial& lesson() { return *table->tutorial; }
    /// The step on show, 0 while the panel is hidden.
    int step() { return lesson().panelShown() ? lesson().step() : 0; }

    /// A first game: no level dialog, the lesson's deal and its first step.
    void openLesson() {
        SysContainer2::rd() = Random(1);
        test::signIn();
        recordFinalScreen();
        test::showTrainingSetup("conquian");
        table = GameScreen::make<CountingConquianTable>("CONQUIAN", "TREINO", "p1", pf::Value::null(), true);
        root->addScreen(table);
        ASSERT_TRUE(table->engine);
        for (int i = 0; i < 100 && step() == 0; ++i) advance(100);
        ASSERT_EQ(step(), 1);
        EXPECT_FALSE(table->guiLayer->getChildByName("BotDificultyDialog"));
        EXPECT_TRUE(table->engine->isTutorial);
        EXPECT_EQ(table->engine->botLevel, 1);
    }
    pf::DisplayObjectPtr lessonControl(const std::string& name) { return lesson().panel().child(name); }
    /// Does by taps what the step on show asks.
    void doStep(int s) {
        if (s == 13) return;  // it ends by itself
        ASSERT_TRUE(tap(test::conquianLessonTarget(*table, s))) << "step " << s;
    }
    /// Plays the lesson by its steps until `until` is on show (-1: until the lesson is over); the
    /// steps seen, in order.
    std::vector<int> playLessonTo(int until) {
        std::vector<int> seen;
        int waited = 0;  // ms the user's move has waited with the panel away
        for (int i = 0; i < 3000; ++i) {
            const int s = step();
            if (s != 0 && (seen.empty() || seen.back() != s)) seen.push_back(s);
            if ((s != 0 && s == until) || !lesson().isTutorial) break;
            auto move = s == 0 ? test::conquianLessonPlayOn(*table) : nullptr;
            waited = move ? waited + 100 : 0;
            if (s != 0) {
                doStep(s);
                if (::testing::Test::HasFatalFailure()) break;
            } else if (move && waited > 1500) {
                // Between steps, when the panel stays away from the user's move, the user plays
                // on: draws when asked, else passes.
                tap(move);
                advance(300);
            }
            advance(100);
        }
        return seen;
    }
};

TEST_F(ConquianTutorialTest, TheFirstGameIsALessonStepByStepThatLeavesANormalTable) {
    ASSERT_NO_FATAL_FAILURE(openLesson());
    // The greeting welcomes the user to the game, under no name but the app's own.
    auto greeting = lesson().panel().childAs<pf::TextField>("msg1");
    ASSERT_TRUE(greeting);
    EXPECT_EQ(greeting->text(), ResourceBundle::get("welcomeToVexa"));
    EXPECT_NE(greeting->text().find("Conquián"), std::string::npos);
    EXPECT_EQ(greeting->text().find("Vexa"), std::string::npos);
    // The panel covers the scoreboard on the table's top layer.
    ASSERT_TRUE(table->scoreboard);
    auto* top = table->guiLayer.get();
    ASSERT_EQ(table->scoreboard->parent(), top);
    ASSERT_EQ(lesson().panel().clip()->parent(), top);
    EXPECT_EQ(top->getChildIndex(lesson().panel().clip()), top->numChildren() - 1);
    EXPECT_EQ(top->getChildIndex(table->scoreboard), top->numChildren() - 2);
    const auto seen = playLessonTo(-1);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    // Step 13 hands the move back after its 4 s: the engine plays on as in any game.
    advance(4500);
    EXPECT_FALSE(lesson().isTutorial);
    EXPECT_FALSE(table->engine->isTutorial);
    EXPECT_EQ(counting().sent["nextPlayerTutorial"], 1);
    EXPECT_EQ(counting().sent["closeTutorial"], 0);
    EXPECT_FALSE(Register::getInstance().getValue("tutorialCONQUIAN").toBoolean());
    EXPECT_TRUE(Register::getInstance().hasKey("tutorialCONQUIAN"));
    // The 13 the user forced at step 12 went into the opponent's 13s, shown on that seat's board.
    const auto& eastMelds = table->engine->melds("EAST");
    ASSERT_FALSE(eastMelds.empty());
    EXPECT_EQ(eastMelds.front(), (ConquianRules::Ids{"e13a10", "o13a10", "p13a10", "c13a10"}));
    ASSERT_FALSE(table->meldsInGame["EAST"].empty());
    EXPECT_EQ(table->meldsInGame["EAST"].front().size(), 4u);
    test::Taps taps;
    bool wentOut = false;
    ASSERT_NO_FATAL_FAILURE(playByTaps(taps, [&] {
        if (step() == 14) {
            wentOut = true;
            doStep(14);
        }
        return finalInfo != nullptr;
    }));
    // With this shuffle the forced seat pays the ace the user's two aces wait for: all nine cards
    // meld and the lesson's last step shows the going out.
    EXPECT_TRUE(wentOut);
    ASSERT_TRUE(finalInfo);
    EXPECT_TRUE(table->engine->ended());
    EXPECT_FALSE(lesson().panelShown());
    // The next game is a normal one: the level dialog, no panel.
    table->onGameEnded();
    advance(500);
    EXPECT_TRUE(table->guiLayer->getChildByName("BotDificultyDialog"));
    EXPECT_EQ(step(), 0);
}

TEST_F(ConquianTutorialTest, AGameAfterTheLessonAsksForTheBotsLevelWithTheDialogAlone) {
    Register::getInstance().setValue("tutorialCONQUIAN", pf::Value(false));
    test::signIn();
    test::showTrainingSetup("conquian");
    open();
    ASSERT_TRUE(table->engine);
    pf::DisplayObjectPtr dialog;
    for (int i = 0; i < 50 && !(dialog = table->guiLayer->getChildByName("BotDificultyDialog")); ++i) advance(100);
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(table->bots().botsButton && table->bots().botsButton->visible());
}

TEST_F(ConquianTutorialTest, ALessonLeftMidwayCountsAsSeenWhenItsEndComes) {
    ASSERT_NO_FATAL_FAILURE(openLesson());
    playLessonTo(3);
    ASSERT_EQ(step(), 3);
    // The user leaves with the lesson under way; the end handler then runs on the gone table.
    table->close(false);
    ASSERT_FALSE(table->gameScreen);
    table->onGameEnded();
    EXPECT_FALSE(lesson().isTutorial);
    EXPECT_FALSE(lesson().panelShown());
    EXPECT_TRUE(Register::getInstance().hasKey("tutorialCONQUIAN"));
    EXPECT_FALSE(Register::getInstance().getValue("tutorialCONQUIAN").toBoolean());
}

TEST_F(ConquianTutorialTest, TheLessonsDealDropsAKeptGame) {
    // A game kept from before (the user chose a new game over it) does not outlive the lesson.
    test::signIn();
    ConquianSystem::registerSaveClasses();
    auto kept = std::make_shared<ConquianSystem>();
    SaveGame::saveSystem(pf::Value(std::static_pointer_cast<pf::Record>(kept)), "CONQUIAN");
    ASSERT_TRUE(SaveGame::hasGameSaved("CONQUIAN"));
    ASSERT_NO_FATAL_FAILURE(openLesson());
    EXPECT_FALSE(SaveGame::hasGameSaved("CONQUIAN"));
}

TEST_F(ConquianTutorialTest, AStepAnswersOnlyWhatItPointsAt) {
    ASSERT_NO_FATAL_FAILURE(openLesson());
    // The deal's end asks for the exchange in the lesson too, beside the step's panel.
    advance(1000);
    ASSERT_TRUE(lesson().panelShown());
    EXPECT_EQ(table->toast().text(), table->getString("conquianNeedCambiar"));
    ASSERT_EQ(playLessonTo(3).back(), 3);
    ASSERT_TRUE(lesson().arrow());
    // Only the 7 of cups answers; the next button waits for the card.
    for (const auto& c : std::vector<CardPtr>(table->southHandList))
        if (c->value() != "c07a07") {
            ASSERT_TRUE(tap(c));
        }
    ASSERT_TRUE(tap(lessonControl("nextBtn")));
    advance(300);
    EXPECT_TRUE(table->selectedCards.empty());
    EXPECT_EQ(step(), 3);
    ASSERT_EQ(playLessonTo(6).back(), 6);
    // The pass button does not answer while the step asks for quiero.
    ASSERT_TRUE(tap(button("pasar")));
    advance(300);
    EXPECT_EQ(step(), 6);
    EXPECT_TRUE(button("quiero"));
    EXPECT_EQ(table->engine->discardCard.value_or(""), "p11a08");
    // The pass step: the next seat's paid card is of no use, and only the pass answers.
    ASSERT_EQ(playLessonTo(10).back(), 10);
    const int plays = counting().sent["onPlayMobile"];
    ASSERT_TRUE(tap(button("agrupar")));
    advance(300);
    EXPECT_EQ(step(), 10);
    EXPECT_EQ(counting().sent["onPlayMobile"], plays);
    // The forcing step: the drawn 13 fits the opponent's 13s; only the force answers.
    ASSERT_EQ(playLessonTo(11).back(), 11);
    EXPECT_TRUE(button("forzar"));
    EXPECT_EQ(table->engine->discardCard.value_or(""), "c13a10");
    // In landscape the arrow stands turned on the top layer, at the step's own place.
    ASSERT_TRUE(lesson().arrow());
    EXPECT_EQ(lesson().arrow()->parent(), table->guiLayer.get());
    EXPECT_EQ(lesson().arrow()->x(), 920);
    EXPECT_EQ(lesson().arrow()->y(), 257);
    EXPECT_EQ(lesson().arrow()->rotation(), 180);
    // The panel leaves the opponent's 13s in view.
    const auto& east = table->meldsInGame["EAST"];
    ASSERT_FALSE(east.empty());
    auto* stage = table->gameScreen->stage();
    for (const auto& card : east.front()) {
        const auto c = card->getBounds(stage);
        const auto p = lesson().panel().clip()->getBounds(stage);
        const bool apart =
            c.x + c.width <= p.x || p.x + p.width <= c.x || c.y + c.height <= p.y || p.y + p.height <= c.y;
        EXPECT_TRUE(apart) << card->value();
    }
    ASSERT_EQ(playLessonTo(12).back(), 12);
    const int beforeForcing = counting().sent["onPlayMobile"];
    for (const char* silenced : {"agrupar", "pasar"}) {
        ASSERT_TRUE(tap(button(silenced))) << silenced;
        advance(300);
        EXPECT_EQ(step(), 12) << silenced;
    }
    EXPECT_EQ(counting().sent["onPlayMobile"], beforeForcing);
    EXPECT_EQ(table->engine->currentPlayer, "SOUTH");
    ASSERT_TRUE(tap(button("forzar")));
    advance(300);
    EXPECT_EQ(step(), 13);
    EXPECT_EQ(table->engine->positionForzarPlay.value_or(""), "EAST");
}

class ConquianTutorialLayoutTest : public ConquianTutorialTest, public ::testing::WithParamInterface<bool> {
  protected:
    ConquianTutorialLayoutTest() {
        if (GetParam()) return;
        ResourceBundle::portraitGames = "conquian";
        useSize(640, 1137, false);
    }
    ~ConquianTutorialLayoutTest() override { ResourceBundle::portraitGames.clear(); }
};

TEST_P(ConquianTutorialLayoutTest,
       ThePanelLeavesTheCornerButtonsAndTheTablesCardsInViewAndTheArrowStaysOnItsCard) {
    ASSERT_NO_FATAL_FAILURE(openLesson());
    auto* stage = table->gameScreen->stage();
    auto meets = [](const pf::Rectangle& a, const pf::Rectangle& b) { return !a.intersection(b).isEmpty(); };
    std::set<int> looked;
    for (int step = 1; step <= 13; ++step) {
        ASSERT_EQ(playLessonTo(step).back(), step);
        advance(1500);  // what the step's play moved has come to rest
        SCOPED_TRACE("step " + std::to_string(step));
        auto panel = lesson().panel().child("panel");
        ASSERT_TRUE(panel);
        auto label = lesson().panel().childAs<pf::TextField>("btnText");
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text(), ResourceBundle::get("next")) << "the next button keeps its word";
        const auto p = panel->getBounds(stage);
        // The step's words stand whole inside the panel, above its next and skip buttons.
        double buttonsTop = p.bottom();
        for (const char* name : {"nextBtn", "exit"})
            if (auto b = lesson().panel().child(name))
                buttonsTop = std::min(buttonsTop, b->getBounds(stage).y);
        for (int i = 1; i <= 4; ++i) {
            auto msg = lesson().panel().childAs<pf::TextField>("msg" + std::to_string(i));
            if (!msg || msg->text().empty()) continue;
            const auto m = msg->getBounds(stage);
            EXPECT_GE(m.y, p.y) << msg->name();
            const double bottom = msg->parent()->localToGlobal({msg->x(), msg->y() + msg->textHeight()}).y;
            EXPECT_LE(bottom, buttonsTop + 1) << msg->name() << ": " << msg->text();
        }
        for (const auto& b : test::cornerButtons(*table)) {
            if (b && b->stage() && b->visible()) {
                EXPECT_FALSE(meets(p, b->getBounds(stage))) << b->name();
            }
        }
        // Nothing on the table lies under it: the cards passed on while they wait on the play areas,
        // the deck and the pile, the melds; nor the set's buttons, nor the step's arrow.
        for (const auto& card : table->cards)
            if (card->stage() && card->visible() &&
                std::find(table->southHandList.begin(), table->southHandList.end(), card) ==
                    table->southHandList.end()) {
                EXPECT_FALSE(meets(p, card->getBounds(stage))) << card->value();
            }
        if (auto& set = table->actionButtonMC; set && set->stage())
            for (const auto& b : set->children())
                if (b->visible()) {
                    EXPECT_FALSE(meets(p, b->getBounds(stage))) << b->name();
                }
        if (auto arrow = lesson().arrow(); arrow && arrow->stage()) {
            const auto ab = arrow->getBounds(stage);
            EXPECT_FALSE(meets(p, ab)) << "the arrow " << ab.x << "," << ab.y << " " << ab.width << "x" << ab.height
                                       << " panel " << p.x << "," << p.y << " " << p.width << "x" << p.height;
        }
        // An arrow at a card stands on the table clip 80 left of the card's middle and 100 above its
        // top, and points at that card, also when the hand was laid out again after it came.
        if (step == 3 || step == 8) {
            auto card = table->getCard(step == 3 ? "c07a07" : "p06a06");
            auto arrow = lesson().arrow();
            ASSERT_TRUE(card && arrow && arrow->parent());
            EXPECT_EQ(arrow->parent(), table->gameScreen.get());
            const auto onTable = card->getBounds(table->gameScreen.get());
            EXPECT_NEAR(arrow->x(), onTable.x + onTable.width / 2 - 80, 0.01);
            EXPECT_NEAR(arrow->y(), onTable.y - 100, 0.01);
            const auto c = card->getBounds(stage), a = arrow->getBounds(stage);
            const pf::Point tip{a.x + a.width / 2, a.bottom()};  // it points down
            const double dx = std::max({c.x - tip.x, 0.0, tip.x - c.right()});
            const double dy = std::max({c.y - tip.y, 0.0, tip.y - c.bottom()});
            EXPECT_LE(std::hypot(dx, dy), 8) << "the tip is at the card's edge";
            EXPECT_FALSE(meets(a, c)) << "the arrow leaves the card in view";
            looked.insert(step);
        }
        // An arrow at a button stands 35 above the button row at the layout's x.
        static const std::map<int, std::pair<double, double>> atButton = {
            {4, {540, 330}}, {6, {500, 270}}, {7, {500, 270}}, {9, {710, 478}}, {10, {645, 414}}, {12, {565, 332}}};
        if (auto b = atButton.find(step); b != atButton.end()) {
            auto arrow = lesson().arrow();
            ASSERT_TRUE(arrow);
            EXPECT_EQ(arrow->parent(), table->gameScreen.get());
            EXPECT_EQ(arrow->x(), GetParam() ? b->second.first : b->second.second);
            EXPECT_EQ(arrow->y(), table->actionButtonRefY() - 35);
        }
        // The forcing step's arrow stands where the layout puts it: turned on the top layer in
        // landscape, on the table upright.
        if (step == 11) {
            auto arrow = lesson().arrow();
            ASSERT_TRUE(arrow);
            const bool landscape = GetParam();
            EXPECT_EQ(arrow->parent(), landscape ? static_cast<pf::DisplayObjectContainer*>(table->guiLayer.get())
                                                 : static_cast<pf::DisplayObjectContainer*>(table->gameScreen.get()));
            EXPECT_EQ(arrow->x(), landscape ? 920 : 403);
            EXPECT_EQ(arrow->rotation(), landscape ? 180 : 0);
        }
        if (step == 13) break;
        doStep(step);
        ASSERT_FALSE(HasFatalFailure());
    }
    EXPECT_EQ(looked, (std::set<int>{3, 8}));
}

INSTANTIATE_TEST_SUITE_P(BothOrientations, ConquianTutorialLayoutTest, ::testing::Values(true, false));

TEST_F(ConquianTutorialTest, AnExchangeTappedAtTheGreetingGoesThroughAndTheLessonComesBackWhenTheDrawIsAsked) {
    ASSERT_NO_FATAL_FAILURE(openLesson());
    // At the greeting the user picks a card of his own other than the one step 3 points at and
    // presses the exchange: it answers, the card is passed on and the panel hides.
    CardPtr other;
    for (const auto& c : table->southHandList)
        if (c->value() != "c07a07") other = c;
    ASSERT_TRUE(other);
    ASSERT_TRUE(tap(other));
    advance(300);
    auto cambiar = test::conquianButton(*table, "cambiar");
    ASSERT_TRUE(cambiar);
    const int plays = counting().sent["onPlayMobile"];
    ASSERT_TRUE(tap(cambiar));
    EXPECT_EQ(counting().sent["onPlayMobile"], plays + 1);
    EXPECT_TRUE(lesson().alreadyTutorialCambiar);
    EXPECT_EQ(step(), 0);
    // The exchange over, the user is asked to draw: the panel comes back with its next step.
    for (int i = 0; i < 100 && step() == 0; ++i) advance(100);
    EXPECT_FALSE(table->needCambiar);
    EXPECT_EQ(step(), 2);
    // Its close still ends the lesson and hands the game back to the engine.
    ASSERT_TRUE(tap(lessonControl("exit")));
    advance(300);
    EXPECT_EQ(counting().sent["closeTutorial"], 1);
    EXPECT_FALSE(lesson().isTutorial);
    EXPECT_FALSE(table->engine->isTutorial);
}

TEST_F(ConquianTutorialTest, ACardSelectedBeforeTheStepThatPointsAtACardStaysSelectedThere) {
    ASSERT_NO_FATAL_FAILURE(openLesson());
    // At the greeting the user selects the ace of cups; the step that points at the 7 disables the
    // hand but the 7 and leaves the selection as it was.
    auto ace = table->getCard("c01a01");
    ASSERT_TRUE(ace);
    ASSERT_TRUE(tap(ace));
    advance(300);
    ASSERT_EQ(table->selectedCards, (std::vector<std::string>{"c01a01"}));
    ASSERT_EQ(playLessonTo(3).back(), 3);
    advance(300);
    EXPECT_EQ(table->selectedCards, (std::vector<std::string>{"c01a01"}));
    EXPECT_TRUE(ace->selected());
    tap(ace);
    advance(300);
    EXPECT_EQ(table->selectedCards, (std::vector<std::string>{"c01a01"})) << "the ace no longer answers";
    EXPECT_EQ(step(), 3);
}

TEST_F(ConquianTutorialTest, APassMadeBeforeThePassStepCameBackPassesThatStepOver) {
    ASSERT_NO_FATAL_FAILURE(openLesson());
    ASSERT_EQ(playLessonTo(9).back(), 9);
    doStep(9);
    // The user passes the next offered card at once, before the panel's second's wait is over.
    for (int i = 0; i < 100 && !test::conquianLessonPlayOn(*table); ++i) advance(100);
    ASSERT_TRUE(tap(test::conquianLessonPlayOn(*table)));
    advance(2000);
    EXPECT_EQ(step(), 0);
    EXPECT_TRUE(lesson().alreadyTutorialPasar);
    // The lesson comes back with the card to force.
    EXPECT_EQ(playLessonTo(13), (std::vector<int>{11, 12, 13}));
}

// The pay step waits for its button: paid by a tap on the discard pile instead, the card goes and the
// panel stays on the pay step until the lesson's next set brings the next one.
TEST_F(ConquianTutorialTest, APayByADiscardPileTapLeavesThePayStepOnShowUntilTheNextSet) {
    ASSERT_NO_FATAL_FAILURE(openLesson());
    ASSERT_EQ(playLessonTo(9).back(), 9);
    ASSERT_TRUE(button("pagar"));
    ASSERT_EQ(table->selectedCards, (std::vector<std::string>{"p06a06"}));
    const int plays = counting().sent["onPlayMobile"];
    ASSERT_TRUE(tap(table->getObj("trash_hit")));
    advance(300);
    EXPECT_EQ(counting().sent["onPlayMobile"], plays + 1);
    EXPECT_FALSE(button("pagar"));
    EXPECT_EQ(step(), 9);
    EXPECT_FALSE(lesson().alreadyTutorialPagar);
    for (int i = 0; i < 200 && step() == 9; ++i) advance(100);
    EXPECT_EQ(step(), 10);
}

TEST_F(ConquianTutorialTest, APassPressedWhileTheForcingIsExplainedLeavesTheForcingToItsStep) {
    ASSERT_NO_FATAL_FAILURE(openLesson());
    ASSERT_EQ(playLessonTo(11).back(), 11);
    ASSERT_TRUE(button("forzar"));
    const int plays = counting().sent["onPlayMobile"];
    // While the panel explains the force, the user presses the pass beside it.
    tap(button("pasar"));
    advance(300);
    EXPECT_EQ(counting().sent["onPlayMobile"], plays);
    EXPECT_EQ(table->engine->discardCard.value_or(""), "c13a10");
    EXPECT_EQ(playLessonTo(-1), (std::vector<int>{11, 12, 13}));
    EXPECT_EQ(table->engine->positionForzarPlay.value_or(""), "EAST");
}

/// Closing the panel at a step: the engine hears it once, every card and button answers again and
/// the lesson is not due any more.
class ConquianTutorialCloseTest : public ConquianTutorialTest, public ::testing::WithParamInterface<int> {};

TEST_P(ConquianTutorialCloseTest, ClosingTheLessonLeavesANormalTable) {
    const int at = GetParam();
    ASSERT_NO_FATAL_FAILURE(openLesson());
    ASSERT_EQ(playLessonTo(at).back(), at);
    ASSERT_TRUE(tap(lessonControl("exit")));
    advance(300);
    EXPECT_EQ(counting().sent["closeTutorial"], 1);
    EXPECT_FALSE(lesson().isTutorial);
    EXPECT_FALSE(table->engine->isTutorial);
    EXPECT_FALSE(lesson().panel().onTable());
    EXPECT_FALSE(lesson().arrow());
    EXPECT_FALSE(Register::getInstance().getValue("tutorialCONQUIAN").toBoolean());
    for (const auto& c : table->southHandList) EXPECT_TRUE(table->cardPlayable(c)) << c->value();
    for (const char* b : {"quiero", "pasar", "agrupar", "forzar"})
        EXPECT_TRUE(lesson().buttonAnswers(b)) << b;
    // Closed during step 13, its end still hands the move back.
    advance(4500);
    EXPECT_EQ(counting().sent["nextPlayerTutorial"], at == 13 ? 1 : 0);
    // The game plays on to its end. Closed during step 13, the going out is still shown when the
    // user can first go out (its cortar hides it again); closed before, the panel never comes back.
    test::Taps taps;
    ASSERT_NO_FATAL_FAILURE(playByTaps(taps, [&] {
        EXPECT_TRUE(step() == 0 || step() == 14) << "the closed lesson showed step " << step();
        return finalInfo != nullptr;
    }));
    EXPECT_TRUE(finalInfo);
    EXPECT_EQ(lesson().step() == 14, at == 13);
    EXPECT_FALSE(lesson().isTutorialToCortar);
    EXPECT_FALSE(lesson().panelShown());
}

INSTANTIATE_TEST_SUITE_P(AtEveryKindOfStep, ConquianTutorialCloseTest,
                         ::testing::Values(1, 3, 6, 9, 10, 11, 12, 13));

}  // namespace

namespace {

/// A user who taps around the lesson in an order of their own, from a seed: the hand's cards, the
/// buttons on the table, the deck, the pile, the board, the panel's next button and what the step
/// points at, each at a moment of its own; then closes the panel when it shows and plays the game
/// out.
class ConquianTutorialRandomUserTest : public ConquianTutorialTest,
                                       public ::testing::WithParamInterface<int> {
  protected:
    /// What the step on show asks for is on the table and answers ("" when it asks for nothing).
    std::string impossibleStep() {
        if (!lesson().isTutorial) return "";
        if (lesson().alreadyTutorialCambiar && furthestStep_ < 4) outOfStep_ = true;
        if (!lesson().panelShown()) return "";
        const int s = lesson().step();
        furthestStep_ = std::max(furthestStep_, s);
        // An exchange made before its step leaves the lesson a step behind the game: whatever step
        // shows, its close is there.
        if (outOfStep_) {
            auto exit = lessonControl("exit");
            return exit && exit->stage() ? "" : "step " + std::to_string(s) + " without its close";
        }
        if (s == 1 || s == 2 || s == 11 || s == 13) return "";
        auto target = test::conquianLessonTarget(*table, s);
        bool possible = target && target->stage();
        if (possible && (s == 3 || s == 8))
            possible = table->cardPlayable(std::static_pointer_cast<Card>(target));
        if (possible && s == 5) possible = table->needBuying;
        static const std::map<int, std::string> asked = {{4, "cambiar"}, {6, "quiero"}, {7, "agrupar"},
                                                         {9, "pagar"},   {10, "pasar"}, {12, "forzar"},
                                                         {14, "cortar"}};
        if (auto b = asked.find(s); possible && b != asked.end())
            possible = lesson().buttonAnswers(b->second);
        return possible ? "" : "step " + std::to_string(s);
    }
    int furthestStep_ = 0;
    bool outOfStep_ = false;
};

TEST_P(ConquianTutorialRandomUserTest, EveryStepAsksForWhatTheTableOffersAndTheClosedLessonPlaysOn) {
    SysContainer2::rd() = Random(static_cast<uint32_t>(GetParam() * 7919));
    Random user(static_cast<uint32_t>(GetParam()));
    test::signIn();
    recordFinalScreen();
    test::showTrainingSetup("conquian");
    table = GameScreen::make<CountingConquianTable>("CONQUIAN", "TREINO", "p1", pf::Value::null(), true);
    root->addScreen(table);
    for (int i = 0; i < 1000 && !button("cambiar"); ++i) advance(10);
    std::string taps;
    for (int k = 0; k < 60; ++k) {
        std::vector<std::pair<std::string, pf::DisplayObjectPtr>> choices;
        for (const auto& c : table->southHandList) choices.emplace_back(c->value(), c);
        // Buttons, the next button and the step's own target come up more often than a card.
        for (const char* b : {"cambiar", "quiero", "pasar", "agrupar", "forzar", "pagar", "cortar"})
            if (auto shown = button(b)) choices.insert(choices.end(), 3, {b, shown});
        for (const char* place : {"deck_area", "trash_hit", "table"})
            choices.emplace_back(place, table->getObj(place));
        if (lesson().panelShown()) {
            choices.insert(choices.end(), 2, {"next", lessonControl("nextBtn")});
            if (auto target = test::conquianLessonTarget(*table, step()))
                choices.insert(choices.end(), 6, {"target", target});
        }
        const auto& [name, where] =
            choices[static_cast<size_t>(user.nextIndex(static_cast<int>(choices.size())))];
        taps += std::to_string(step()) + ":" + name + " ";
        tap(where);
        advance(100 + user.nextIndex(2000));
        ASSERT_EQ(impossibleStep(), "") << "after " << taps;
    }
    test::Taps played;
    ASSERT_NO_FATAL_FAILURE(playByTaps(played, [&] {
        if (lesson().isTutorial && lesson().panelShown()) tap(lessonControl("exit"));
        return finalInfo != nullptr;
    }));
    EXPECT_TRUE(finalInfo) << "after " << taps;
}

INSTANTIATE_TEST_SUITE_P(Seeds, ConquianTutorialRandomUserTest, ::testing::Range(1, 9));

}  // namespace
namespace {

// Steps 7 and 8 leave the hand disabled for play; nothing in the game enables it again, so the end of
// the lesson does: a card of the hand is selected by a tap once the move went back to the engine.
TEST_F(ConquianTutorialTest, TheLessonsEndLeavesEveryCardOfTheHandSelectable) {
    ASSERT_NO_FATAL_FAILURE(openLesson());
    ASSERT_EQ(playLessonTo(13).back(), 13);
    advance(4500);
    ASSERT_EQ(counting().sent["nextPlayerTutorial"], 1);
    ASSERT_FALSE(table->southHandList.empty());
    for (const auto& c : table->southHandList) EXPECT_TRUE(table->cardPlayable(c)) << c->value();
    auto card = table->southHandList.front();
    ASSERT_TRUE(tap(card));
    advance(300);
    EXPECT_NE(std::find(table->selectedCards.begin(), table->selectedCards.end(), card->value()),
              table->selectedCards.end());
}

}  // namespace
