// Training tables left before their game begins, as a user does it: the game's tile, its training
// room, the back key and the leave dialog while the bot's level is still to be chosen (or the first
// deal, chess's piece colour or the match length, still to come); opened again, the table starts
// as at a first opening and never says that a saved game was damaged.
#include <gtest/gtest.h>

#include "../AppFixture.h"
#include "graphics/component/ConfigsDialog.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/DialogKit.h"
#include "graphics/table/GameScreen.h"
#include "platform/display/Keyboard.h"
#include "savegame/SaveGame.h"
#include "support/FakeRemoteConfig.h"
#include "utils/Register.h"

namespace {

class LeftBeforeTheGame : public zt::test::AppTest {
  protected:
    static pf::DisplayObjectPtr find(const pf::DisplayObjectPtr& in, const std::string& name) {
        auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(in);
        if (!c) return nullptr;
        for (const auto& ch : c->children()) {
            if (ch->name() == name && shownOnStage(ch)) return ch;
            if (auto f = find(ch, name)) return f;
        }
        return nullptr;
    }
    zt::GameScreen* table() const {
        auto* a = active();
        return a && a->isGameTable() ? dynamic_cast<zt::GameScreen*>(a) : nullptr;
    }
    /// The training room's button, and the saved game loaded when the room offers one.
    void tapTraining(zt::RoomChoiceScreen& rooms) {
        auto training = rooms.content->getChildByName("treinoButton");
        ASSERT_TRUE(training);
        ASSERT_TRUE(host.tapObject(*training));
        ASSERT_TRUE(runUntil([&] { return table() != nullptr || rooms.saveDialog != nullptr; }, 10000));
        if (!table() && rooms.saveDialog) {
            auto load = rooms.saveDialog->element("loadButton");
            if (load && load->visible())
                ASSERT_TRUE(host.tapObject(*load));
            else
                rooms.playWithBotsLoad();
        }
        ASSERT_TRUE(runUntil([&] { return table() != nullptr; }, 10000));
    }
    /// The back key, then, once the dialog it opened has stood for a while, its leave button.
    void leaveByBackKey(int64_t dialogStandsMs = 600) {
        host.pressKey(pf::Keyboard::BACK);
        run(dialogStandsMs);
        auto leave = find(host.stagePtr(), "sairButton");
        if (!leave) leave = find(host.stagePtr(), "confirm");
        ASSERT_TRUE(leave) << "no leave button";
        ASSERT_TRUE(host.tapObject(*leave));
        ASSERT_TRUE(runUntil([&] { return active() && active()->is(zt::ScreenKind::RoomChoice); }, 10000));
        run(3000);  // any save that waits is taken
    }
    /// From the app's start to the game's training table by taps, its bot level dialog up.
    void openAtLevelDialog(const std::string& game, zt::RoomChoiceScreen*& rooms,
                           pf::DisplayObjectPtr* dialog = nullptr) {
        ASSERT_NO_FATAL_FAILURE(tapIntoRooms(game, rooms));
        zt::test::showTrainingSetup(game);
        ASSERT_NO_FATAL_FAILURE(tapTraining(*rooms));
        pf::DisplayObjectPtr shown;
        ASSERT_TRUE(runUntil(
            [&] { return (shown = table()->guiLayer->getChildByName("BotDificultyDialog")) != nullptr; },
            5000));
        if (dialog) *dialog = shown;
    }
    /// The level dialog's easy level, then its play button.
    void playAtEasy(const pf::DisplayObjectPtr& dialog) {
        auto levels = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(dialog);
        ASSERT_TRUE(levels);
        for (const std::string button : {"easy", "playButton"}) {
            auto b = levels->getChildByName(button);
            ASSERT_TRUE(b) << button;
            ASSERT_TRUE(host.tapObject(*b)) << button;
            if (button == "easy") run(100);
        }
    }
    /// Opened again: no damaged notice, nothing set aside.
    void expectNoDamagedNotice(const std::string& why = {}) {
        EXPECT_FALSE(damagedNoticeShown()) << why;
        EXPECT_EQ(zt::Register(zt::SaveGame::DAMAGED_FILE).size(), 0u);
    }
    bool damagedNoticeShown() const {
        return zt::DialogKit::msgOverlay && zt::DialogKit::msgOverlay->stage() &&
               stageShows(zt::Dialog::shownText(zt::ResourceBundle::get("savedGameDamaged")));
    }
};

class LeftBeforeTheGameRoadTest : public LeftBeforeTheGame,
                                  public ::testing::WithParamInterface<std::string> {};

TEST_P(LeftBeforeTheGameRoadTest, ATableLeftAtTheLevelDialogOpensAgainAtTheLevelDialogWithNoDamagedNotice) {
    const std::string game = GetParam();
    zt::RoomChoiceScreen* rooms = nullptr;
    ASSERT_NO_FATAL_FAILURE(openAtLevelDialog(game, rooms));
    EXPECT_FALSE(table()->hasGameBegan());
    ASSERT_NO_FATAL_FAILURE(leaveByBackKey());

    ASSERT_NO_FATAL_FAILURE(tapTraining(*rooms));
    run(2000);
    expectNoDamagedNotice();
    // As at a first opening: the bot's level is asked for.
    EXPECT_TRUE(table()->guiLayer->getChildByName("BotDificultyDialog") != nullptr);
    EXPECT_FALSE(table()->hasGameBegan());
    for (const auto& line : errorLines()) ADD_FAILURE() << line;
}

TEST_P(LeftBeforeTheGameRoadTest, ATableLeftAsTheLevelIsChosenOpensAgainWithNoDamagedNotice) {
    const std::string game = GetParam();
    zt::RoomChoiceScreen* rooms = nullptr;
    pf::DisplayObjectPtr dialog;
    ASSERT_NO_FATAL_FAILURE(openAtLevelDialog(game, rooms, &dialog));
    ASSERT_NO_FATAL_FAILURE(playAtEasy(dialog));
    run(100);
    ASSERT_NO_FATAL_FAILURE(leaveByBackKey());
    const bool kept = zt::SaveGame::hasGameSaved(game);
    ASSERT_NO_FATAL_FAILURE(tapTraining(*rooms));
    run(2000);
    expectNoDamagedNotice(kept ? "a save was kept" : "no save was kept");
    // Either the game goes on where it was, or, when none had begun, the level is asked for again.
    EXPECT_TRUE(table()->hasGameBegan() ||
                table()->guiLayer->getChildByName("BotDificultyDialog") != nullptr);
    EXPECT_FALSE(zt::SaveGame::hasGameSaved(game) && !table()->hasGameBegan());
    for (const auto& line : errorLines()) ADD_FAILURE() << line;
}

// A save that an earlier version kept of a table before its game began: the room offers it, and
// loading it opens the table as at a first opening.
TEST_P(LeftBeforeTheGameRoadTest, ASaveKeptBeforeTheGameBeganOpensTheTableAtTheLevelDialog) {
    const std::string game = GetParam();
    zt::RoomChoiceScreen* rooms = nullptr;
    ASSERT_NO_FATAL_FAILURE(openAtLevelDialog(game, rooms));
    ASSERT_TRUE(table()->localSystem);
    const std::string gameType = table()->getGameType();
    const pf::Value unbegun = table()->savableSystem();
    ASSERT_FALSE(unbegun.isNullish()) << typeid(*table()->localSystem).name();
    ASSERT_NO_FATAL_FAILURE(leaveByBackKey());
    zt::SaveGame::saveSystem(unbegun, gameType);
    ASSERT_TRUE(zt::SaveGame::hasGameSaved(game));

    ASSERT_NO_FATAL_FAILURE(tapTraining(*rooms));
    run(2000);
    expectNoDamagedNotice();
    EXPECT_TRUE(table()->guiLayer->getChildByName("BotDificultyDialog") != nullptr);
    EXPECT_FALSE(table()->hasGameBegan());
    EXPECT_FALSE(zt::SaveGame::hasGameSaved(game));
    for (const auto& line : errorLines()) ADD_FAILURE() << line;
}

// Chess asks for the piece colour after the level, under a countdown that chooses by itself (and goes
// on under the leave dialog). Left from there by the back key, as the chooser comes or while it counts,
// the table closes, and nothing of the game that never began is offered to be resumed.
TEST_F(LeftBeforeTheGame, AChessTableLeftAtTheColourChoiceClosesAndKeepsNoSave) {
    zt::RoomChoiceScreen* rooms = nullptr;
    pf::DisplayObjectPtr levels;
    ASSERT_NO_FATAL_FAILURE(openAtLevelDialog("chess", rooms, &levels));
    for (const int64_t beforeBack : {int64_t{0}, int64_t{1500}}) {
        SCOPED_TRACE("back " + std::to_string(beforeBack) + " ms after play");
        ASSERT_NO_FATAL_FAILURE(playAtEasy(levels));
        run(beforeBack);
        ASSERT_NO_FATAL_FAILURE(leaveByBackKey());
        EXPECT_FALSE(zt::SaveGame::hasGameSaved("chess"));

        ASSERT_TRUE(host.tapObject(*rooms->content->getChildByName("treinoButton")));
        ASSERT_TRUE(runUntil([&] { return table() != nullptr || rooms->saveDialog != nullptr; }, 10000));
        ASSERT_FALSE(rooms->saveDialog) << "a game that never began is offered";
        ASSERT_TRUE(runUntil(
            [&] { return (levels = table()->guiLayer->getChildByName("BotDificultyDialog")) != nullptr; },
            5000));
    }
    expectNoDamagedNotice();
    for (const auto& line : errorLines()) ADD_FAILURE() << line;
}

// Domino and the Buraco family ask for the match length after the level when the level dialog does
// not, under a countdown that chooses by itself. Domino's countdown runs on beneath a leave dialog
// and chooses 50 (the Buraco family's, below, runs on too). Leaving closes the table, keeping a game
// only where the tiles were dealt before the question.
struct LengthQuestion {
    const char* game;
    bool dealtBeforeTheQuestion;
    bool heldByTheLeaveDialog;
};
void PrintTo(const LengthQuestion& q, std::ostream* os) {
    *os << q.game;
}

class LeftAtTheMatchLength : public LeftBeforeTheGame, public ::testing::WithParamInterface<LengthQuestion> {
  protected:
    void TearDown() override {
        zt::RemoteConfigFirebase::reset();
        LeftBeforeTheGame::TearDown();
    }
    /// The leave dialog's stay button (the saving dialog stays on a tap anywhere off its leave button).
    void stayByTap() {
        ASSERT_TRUE(zt::Screen::co && shownOnStage(zt::Screen::co)) << "the leave dialog went";
        auto stay = zt::Screen::co->element("cancel");
        if (!stay) stay = zt::Screen::co->element("labelNo");
        ASSERT_TRUE(stay);
        ASSERT_TRUE(host.tapObject(*stay));
        run(100);
        ASSERT_FALSE(zt::Screen::co);
    }
};

TEST_P(LeftAtTheMatchLength, TheCountdownUnderTheLeaveDialogAndLeavingClosesTheTable) {
    const auto [game, dealt, held] = GetParam();
    zt::RoomChoiceScreen* rooms = nullptr;
    ASSERT_NO_FATAL_FAILURE(tapIntoRooms(game, rooms));
    auto remote = zt::test::FakeRemoteConfig::start(
        {{"DOMINO_DURATION_WITH_DIFFICULTY", "false"}, {"BURACO_DURATION_WITH_DIFFICULTY", "false"}});
    zt::test::showTrainingSetup(game);
    zt::test::markTutorialSeen(game);
    ASSERT_NO_FATAL_FAILURE(tapTraining(*rooms));
    pf::DisplayObjectPtr levels;
    ASSERT_TRUE(runUntil(
        [&] { return (levels = table()->guiLayer->getChildByName("BotDificultyDialog")) != nullptr; }, 5000));
    ASSERT_NO_FATAL_FAILURE(playAtEasy(levels));
    const int64_t countdownMs = zt::ConfigsDialog::COUNTDOWN_SECONDS * 1000;

    host.pressKey(pf::Keyboard::BACK);
    run(countdownMs + 2000);
    auto question = std::dynamic_pointer_cast<zt::ConfigsDialog>(find(host.stagePtr(), "ConfigsDialog"));
    if (held) {
        ASSERT_TRUE(question) << "the length was chosen under the leave dialog";
        ASSERT_NO_FATAL_FAILURE(stayByTap());
        run(countdownMs - 1500);
        EXPECT_TRUE(shownOnStage(question));
        EXPECT_EQ(question->secondsLeftText(), zt::GameScreen::getString("youHaveToSelect", {"2"}))
            << "the full time runs again";
    } else {
        EXPECT_FALSE(question && shownOnStage(question)) << "the countdown ran on and chose";
        ASSERT_NO_FATAL_FAILURE(stayByTap());
    }

    ASSERT_NO_FATAL_FAILURE(leaveByBackKey(countdownMs + 2000));
    EXPECT_EQ(zt::SaveGame::hasGameSaved(game), dealt);
    expectNoDamagedNotice();
    for (const auto& line : errorLines()) ADD_FAILURE() << line;
}

INSTANTIATE_TEST_SUITE_P(Games, LeftAtTheMatchLength,
                         ::testing::Values(LengthQuestion{"domino", true, false}),
                         [](const auto& info) { return std::string(info.param.game); });

// The Buraco family's length question counts down whatever the leave dialog does: the time runs out
// under it and one hand is played.
class BuracoLengthUnderTheLeaveDialog : public LeftAtTheMatchLength {};

TEST_F(BuracoLengthUnderTheLeaveDialog, TheCountdownRunsOnAndLeavingClosesTheTable) {
    zt::RoomChoiceScreen* rooms = nullptr;
    ASSERT_NO_FATAL_FAILURE(tapIntoRooms("buraco", rooms));
    auto remote = zt::test::FakeRemoteConfig::start({{"BURACO_DURATION_WITH_DIFFICULTY", "false"}});
    zt::test::showTrainingSetup("buraco");
    zt::test::markTutorialSeen("buraco");
    ASSERT_NO_FATAL_FAILURE(tapTraining(*rooms));
    pf::DisplayObjectPtr levels;
    ASSERT_TRUE(runUntil(
        [&] { return (levels = table()->guiLayer->getChildByName("BotDificultyDialog")) != nullptr; }, 5000));
    ASSERT_NO_FATAL_FAILURE(playAtEasy(levels));
    const int64_t countdownMs = zt::ConfigsDialog::COUNTDOWN_SECONDS * 1000;
    ASSERT_TRUE(runUntil([&] { return find(host.stagePtr(), "ConfigsDialog") != nullptr; }, 5000));
    host.pressKey(pf::Keyboard::BACK);
    run(countdownMs + 2000);
    auto question = std::dynamic_pointer_cast<zt::ConfigsDialog>(find(host.stagePtr(), "ConfigsDialog"));
    EXPECT_FALSE(question && shownOnStage(question)) << "the length was not chosen under the leave dialog";
    ASSERT_NO_FATAL_FAILURE(stayByTap());
    ASSERT_NO_FATAL_FAILURE(leaveByBackKey(countdownMs + 2000));
    expectNoDamagedNotice();
    for (const auto& line : errorLines()) ADD_FAILURE() << line;
}

INSTANTIATE_TEST_SUITE_P(TrainingGames, LeftBeforeTheGameRoadTest,
                         ::testing::Values("damas", "chess", "trilha", "sueca"));

}  // namespace
