// A whole Conquián training game in the app, as a user plays it: the game choice, the Conquián tile,
// its training room, the bots' level, then every move by taps at screen positions (the card to pass,
// the deck, the offered card, the board, the pile, the buttons), each chosen from what the table
// shows, to the end-of-match screen and the next game; the first game on a device, which is the
// lesson, walked through step by step by taps, also by a user quicker than its steps; and a game the
// empty deck ends in a tie.
#include <gtest/gtest.h>

#include "../../conquian/ConquianLessonTaps.h"
#include "../AppFixture.h"
#include "../matchend/FindChild.h"
#include "avatar/Avatar.h"
#include "conquian/ConquianGameScreen.h"
#include "conquian/system/ConquianRules.h"
#include "conquian/system/ConquianSystem.h"
#include "graphics/cards/Card.h"
#include "graphics/matchend/GameFinalScreen.h"
#include "graphics/matchend/WinnerAvatarClip.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace {

using zt::ConquianGameScreen;

class ConquianRoadTest : public zt::test::AppTest {
  protected:
    /// The user, who had the first game's lesson, taps into a training game at that level.
    void tapIntoAGame(const std::string& level, ConquianGameScreen*& table) {
        zt::Register::getInstance().setValue("tutorialCONQUIAN", pf::Value(false));
        // The edition's list of games online names Conquián here (offline every game is listed).
        const std::string games = "conquian," + zt::ResourceBundle::getConf("unlocked_games");
        zt::ResourceBundle::getConfig()->mergeOverrides(pf::Map({{"unlocked_games", games}}));
        ASSERT_NO_FATAL_FAILURE(tapIntoTrainingTable("conquian", level, table));
    }
    /// A new user taps into Conquián's training: the first game, which is the lesson.
    void tapIntoTheLesson(ConquianGameScreen*& table) {
        const std::string games = "conquian," + zt::ResourceBundle::getConf("unlocked_games");
        zt::ResourceBundle::getConfig()->mergeOverrides(pf::Map({{"unlocked_games", games}}));
        zt::Register::getInstance().deleteKey("tutorialCONQUIAN");
        // No level to choose: the lesson is dealt at once.
        ASSERT_NO_FATAL_FAILURE(tapIntoTrainingTable("conquian", "", table));
    }
    bool tap(const pf::DisplayObjectPtr& o) { return o && host.tapObject(*o); }
    std::vector<int> walkLesson(const ConquianGameScreen& table, int until = 0) {
        return zt::test::walkConquianLesson(
            table, [this](const pf::DisplayObjectPtr& o) { return tap(o); }, [this](int ms) { run(ms); },
            until);
    }
    /// The game goes on as any game does: while the user plays the plain moves (a card passed on,
    /// the draw, the pass), the bots move and the user's move comes back with its buttons.
    void expectTheGamePlaysOn(const ConquianGameScreen& table) {
        bool botsMoved = false, userMoves = false;
        for (int i = 0; i < 600 && !userMoves; ++i) {
            run(100);
            const bool mine = table.getCurrentPlayerPosition() == "SOUTH";
            if (table.needCambiar) {
                if (auto cambiar = zt::test::conquianButton(table, "cambiar")) {
                    if (table.selectedCards.size() != 1) tap(table.southHandList.back());
                    tap(cambiar);
                }
                continue;
            }
            botsMoved = botsMoved || !mine;
            const bool asked = table.needBuying || (table.actionButtonMC && table.actionButtonMC->parent());
            userMoves = botsMoved && mine && asked;
            if (!userMoves) {
                if (auto move = zt::test::conquianLessonPlayOn(table)) tap(move);
            }
        }
        EXPECT_TRUE(botsMoved) << "the bots never moved";
        EXPECT_TRUE(userMoves) << "the user's move never came back with its buttons";
        EXPECT_TRUE(errorLines().empty());
    }
};

TEST_F(ConquianRoadTest, ATrainingGameIsPlayedByTapsFromTheGameChoiceToTheEndOfTheGame) {
    ConquianGameScreen* table = nullptr;
    ASSERT_NO_FATAL_FAILURE(tapIntoAGame("hard", table));
    auto engine = table->engine;
    ASSERT_TRUE(engine);
    EXPECT_EQ(engine->botLevel, 3);  // the chosen level is the level played

    auto shown = [](const pf::DisplayObjectPtr& o) { return shownOnStage(o); };
    auto button = [&](const std::string& name) -> pf::DisplayObjectPtr {
        if (!table->actionButtonMC) return nullptr;
        auto b = table->actionButtonMC->getChildByName(name + "Button");
        return shown(b) ? b : nullptr;
    };
    auto tap = [&](const pf::DisplayObjectPtr& o) { return o && host.tapObject(*o); };
    int moves = 0, ends = 0;
    bool endShown = false;
    for (int step = 0; step < 36000 && ends == 0; ++step) {
        advance(100);
        if (auto end = table->matchEnd().finalScreen) {
            endShown = true;
            if (auto footer =
                    std::dynamic_pointer_cast<pf::DisplayObjectContainer>(end->getChildByName("footer")))
                if (auto next = footer->getChildByName("button1"); shown(next)) host.tapObject(*next);
            continue;
        }
        if (endShown) {
            ++ends;
            continue;
        }
        bool acted = true;
        if (table->needCambiar && button("cambiar") && !table->southHandList.empty()) {
            if (table->selectedCards.empty()) {
                ASSERT_TRUE(tap(table->southHandList.front()));
            }
            ASSERT_TRUE(tap(button("cambiar")));
        } else if (table->needCambiar || table->getCurrentPlayerPosition() != "SOUTH") {
            acted = false;
        } else if (table->needBuying) {
            ASSERT_TRUE(tap(table->getObj("deck_area")));
        } else if (button("cortar")) {
            ASSERT_TRUE(tap(button("cortar")));
        } else if (button("quiero")) {
            // The highlighted offered card is taken by a tap on the pile.
            ASSERT_TRUE(tap(table->getObj("trash_hit")));
        } else if (button("pagar")) {
            if (table->selectedCards.size() != 1) {
                for (const auto& code : std::vector<std::string>(table->selectedCards))
                    if (auto c = table->getCard(code)) tap(c);
                ASSERT_TRUE(tap(table->southHandList.back()));
            }
            ASSERT_TRUE(tap(button("pagar")));
        } else if (button("agrupar") && table->alreadyQuiero && !table->selectedCards.empty()) {
            ASSERT_TRUE(tap(table->getObj("table")));
        } else if (button("pasar")) {
            ASSERT_TRUE(tap(button("pasar")));
        } else {
            acted = false;
        }
        if (acted) {
            ++moves;
            advance(400);
        }
    }
    ASSERT_EQ(ends, 1) << "moves " << moves << " engine turn " << engine->currentPlayer << " owner "
                       << engine->turnOwner << " shown turn " << table->getCurrentPlayerPosition() << " set "
                       << table->actionSet << " deck " << engine->deck.size();
    EXPECT_GE(moves, 5);
    // The next game starts on the same table with the level chosen again.
    EXPECT_EQ(active(), static_cast<zt::Screen*>(table));
    // The bots of the last game have left; a user takes a moment over the level, and the new bots sit
    // down with their pictures filling their discs.
    std::shared_ptr<pf::DisplayObject> dialog;
    ASSERT_TRUE(runUntil(
        [&] { return (dialog = table->guiLayer->getChildByName("BotDificultyDialog")) != nullptr; }, 5000));
    run(1500);
    auto levels = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(dialog);
    ASSERT_TRUE(levels);
    for (const char* name : {"hard", "playButton"}) {
        auto b = levels->getChildByName(name);
        ASSERT_TRUE(b && tap(b)) << name;
        run(100);
    }
    ASSERT_TRUE(runUntil([&] { return table->hasGameBegan(); }, 10000));
    run(3000);
    for (const char* seat : {"east", "north"}) {
        auto avatar = table->getObjAs<zt::Avatar>(std::string("avatar_hide_") + seat);
        ASSERT_TRUE(avatar);
        pf::Rectangle picture;
        for (const auto& c : avatar->pictureHolder()->children())
            if (std::dynamic_pointer_cast<pf::Bitmap>(c)) picture = c->getBounds(avatar.get());
        ASSERT_FALSE(picture.isEmpty()) << seat;
        EXPECT_NEAR(picture.x + picture.width / 2, 0, 1) << seat << "'s picture is off its disc's middle";
        EXPECT_NEAR(picture.y + picture.height / 2, 0, 1) << seat;
        EXPECT_NEAR(picture.width, 2 * zt::Avatar::RADIUS, 2) << seat;
    }
}

TEST_F(ConquianRoadTest, TheFirstGameIsTheLessonWalkedThroughByTapsToANormalGame) {
    ConquianGameScreen* table = nullptr;
    ASSERT_NO_FATAL_FAILURE(tapIntoTheLesson(table));
    auto& lesson = *table->tutorial;
    ASSERT_TRUE(runUntil([&] { return lesson.panelShown(); }, 10000));
    const auto seen = walkLesson(*table);
    ASSERT_FALSE(HasFailure());
    // The lesson's deal brings the pass, then a drawn card to force onto an opponent's meld.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_FALSE(table->engine->isTutorial);
    EXPECT_TRUE(zt::Register::getInstance().hasKey("tutorialCONQUIAN"));
    EXPECT_FALSE(zt::Register::getInstance().getValue("tutorialCONQUIAN").toBoolean());
    // The game goes on: the bots move and the user is asked to move again.
    ASSERT_TRUE(runUntil(
        [&] {
            return table->getCurrentPlayerPosition() == "SOUTH" &&
                   (table->needBuying || zt::test::conquianButton(*table, "pasar"));
        },
        30000));
}

/// A user quicker than the lesson passes a card on before the step that asks for the 7 of cups: as
/// soon as Pass on shows (the panel comes a moment later), or while the panel shows step 1 or 2;
/// then, when the panel shows again, taps on through its next steps first or closes it at once.
class ConquianQuickExchangeTest : public ConquianRoadTest,
                                  public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(ConquianQuickExchangeTest, TheLessonsExchangeGoesThroughAtOnceAndTheClosedLessonPlaysOn) {
    const auto [at, skip] = GetParam();
    ConquianGameScreen* table = nullptr;
    ASSERT_NO_FATAL_FAILURE(tapIntoTheLesson(table));
    auto& lesson = *table->tutorial;
    auto shownStep = [&] { return lesson.panelShown() ? lesson.step() : 0; };
    for (int ms = 0; ms < 20000 && !(zt::test::conquianButton(*table, "cambiar") && (at == 0 || shownStep()));
         ++ms)
        advance(1);
    if (at == 2) {
        ASSERT_TRUE(tap(lesson.panel().child("nextBtn")));
        run(100);
    }
    ASSERT_EQ(shownStep(), at);
    ASSERT_FALSE(table->southHandList.empty());
    const std::string card = table->southHandList.front()->value();
    ASSERT_NE(card, "c07a07");
    ASSERT_TRUE(tap(table->getCard(card)));
    // In a tight fan the next card covers this one's centre: the card passed on is the one the tap chose.
    ASSERT_EQ(table->selectedCards.size(), 1u);
    const std::string passed = table->selectedCards.front();
    ASSERT_TRUE(tap(zt::test::conquianButton(*table, "cambiar")));
    // The exchange answers whatever step shows: it goes through.
    for (int ms = 0; ms < 20000 && table->needCambiar; ms += 10) advance(10);
    EXPECT_FALSE(table->needCambiar);
    EXPECT_FALSE(zt::ConquianRules::contains(table->engine->hand("SOUTH"), passed)) << passed << " passed on";
    // The panel comes back (with the draw, or with the lesson's start), its close with it.
    for (int ms = 0; ms < 20000 && !shownStep(); ms += 10) advance(10);
    ASSERT_NE(shownStep(), 0);
    if (!skip)
        for (int i = 0; i < 3 && (shownStep() == 1 || shownStep() == 2); ++i) {
            ASSERT_TRUE(tap(lesson.panel().child("nextBtn")));
            run(100);
        }
    ASSERT_TRUE(tap(lesson.panel().child("exit")));
    run(100);
    EXPECT_FALSE(lesson.isTutorial);
    ASSERT_NO_FATAL_FAILURE(expectTheGamePlaysOn(*table));
}

INSTANTIATE_TEST_SUITE_P(BeforeThePanelAndAtItsFirstSteps, ConquianQuickExchangeTest,
                         ::testing::Combine(::testing::Values(0, 1, 2), ::testing::Bool()));

/// At the step that explains the force, with the drawn 13 on offer, the user presses a button of
/// the set before tapping next.
class ConquianQuickForceStepTest : public ConquianRoadTest,
                                   public ::testing::WithParamInterface<std::string> {};

TEST_P(ConquianQuickForceStepTest, TheCardOnOfferStaysForTheForceAndTheLessonHandsTheMoveBack) {
    const std::string pressed = GetParam();
    ConquianGameScreen* table = nullptr;
    ASSERT_NO_FATAL_FAILURE(tapIntoTheLesson(table));
    auto& lesson = *table->tutorial;
    ASSERT_TRUE(runUntil([&] { return lesson.panelShown(); }, 10000));
    ASSERT_EQ(walkLesson(*table, 11).back(), 11);
    ASSERT_EQ(table->engine->discardCard.value_or(""), "c13a10");
    ASSERT_TRUE(tap(zt::test::conquianButton(*table, pressed)));
    run(1500);
    std::vector<int> rest;
    if (pressed == "forzar") {
        // The user forced ahead of the step that asks for it: the lesson follows, on to its end.
        rest = {13};
    } else {
        // The 13 is neither passed on nor laid down: it waits on the pile for the next step's force.
        EXPECT_EQ(table->engine->discardCard.value_or(""), "c13a10");
        EXPECT_EQ(table->engine->currentPlayer, "SOUTH");
        rest = {11, 12, 13};
    }
    EXPECT_EQ(walkLesson(*table), rest);
    EXPECT_FALSE(table->engine->isTutorial);
    ASSERT_NO_FATAL_FAILURE(expectTheGamePlaysOn(*table));
    // The lesson's force went into the opponent's 13s.
    const auto& east = table->engine->melds("EAST");
    ASSERT_FALSE(east.empty());
    EXPECT_TRUE(zt::ConquianRules::contains(east.front(), "c13a10"));
}

INSTANTIATE_TEST_SUITE_P(PassOrForce, ConquianQuickForceStepTest, ::testing::Values("pasar", "forzar"));

TEST_F(ConquianRoadTest, WhenTheDeckRunsOutWithTwoSeatsTiedAboveTheUserNoPanelIsFramedAsTheWinner) {
    ConquianGameScreen* table = nullptr;
    ASSERT_NO_FATAL_FAILURE(tapIntoAGame("easy", table));
    auto engine = table->engine;
    ASSERT_TRUE(engine);
    auto tap = [&](const pf::DisplayObjectPtr& o) { return o && host.tapObject(*o); };
    // The user passes a card on; then the game stands where the last card has been drawn and both
    // bots have laid down all but two of theirs, the user holding all eight.
    ASSERT_TRUE(runUntil([&] { return zt::test::conquianButton(*table, "cambiar") != nullptr; }, 20000));
    ASSERT_TRUE(tap(table->southHandList.front()));
    ASSERT_TRUE(tap(zt::test::conquianButton(*table, "cambiar")));
    ASSERT_TRUE(runUntil([&] { return !table->needCambiar; }, 20000));
    engine->deck.clear();
    for (const char* seat : {"EAST", "NORTH"}) {
        auto& hand = engine->hands[seat];
        ASSERT_EQ(hand.size(), 8u);
        engine->meldsInBoard[seat].push_back({hand.begin(), hand.begin() + 6});
        hand.erase(hand.begin(), hand.begin() + 6);
    }
    for (int i = 0; i < 600 && !table->matchEnd().finalScreen; ++i) {
        if (auto move = zt::test::conquianLessonPlayOn(*table)) tap(move);
        run(100);
    }
    auto end = std::dynamic_pointer_cast<zt::GameFinalScreen>(table->matchEnd().finalScreen);
    ASSERT_TRUE(end);
    EXPECT_EQ(engine->winner, "");
    EXPECT_EQ(engine->points(), (std::map<std::string, int>{{"EAST", 6}, {"NORTH", 6}, {"SOUTH", 0}}));
    // Two seats tied above the user: a draw; nobody won, so the first panel keeps the plain look and
    // the plain picture, and shows the user with the user's points.
    EXPECT_EQ(end->currentLabel(), zt::Screen::isLandscape() ? "draw_three" : "draw_three_portrait");
    auto players =
        std::dynamic_pointer_cast<pf::DisplayObjectContainer>(zt::test::findChild(*end, "players"));
    ASSERT_TRUE(players);
    auto first = std::dynamic_pointer_cast<pf::MovieClip>(players->getChildByName("player_0"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->currentFrame(), 2);  // the training room's plain panel
    auto framed = std::dynamic_pointer_cast<zt::WinnerAvatarClip>(first->getChildByName("avatarWinner"));
    ASSERT_TRUE(framed);
    EXPECT_FALSE(framed->visible());
    auto points = std::dynamic_pointer_cast<pf::TextField>(first->getChildByName("points"));
    ASSERT_TRUE(points);
    EXPECT_EQ(points->text(), "0 pts");
}

}  // namespace
