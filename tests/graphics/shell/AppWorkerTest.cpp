// The games' work on the background worker, as the app puts it together: every class and function a
// game hands the worker is found there and answers through the real worker.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../../utils/CoreFixture.h"
#include "app/AppStart.h"
#include "graphics/screen/Screen.h"
#include "savegame/SimpleWorker.h"
#include "support/BotWorker.h"

namespace zt::test {
namespace {

class AppWorkerTest : public CoreTest {
  protected:
    void SetUp() override { AppStart::installGames(); }

    /// One call through the worker with a broken argument list: its answer or its error.
    std::pair<bool, std::string> callOnWorker(const std::string& cls, const std::string& fn) {
        std::optional<bool> answered;
        std::string error;
        SimpleWorker::call(
            cls, fn, {pf::Value("not an argument of any search")}, [&](const pf::List&) { answered = true; },
            std::nullopt, false, true,
            [&](const std::string& e) {
                answered = false;
                error = e;
            });
        EXPECT_TRUE(awaitWorker(ml.loop)) << cls << "." << fn;
        EXPECT_TRUE(answered.has_value()) << cls << "." << fn << " got no answer";
        return {answered.value_or(false), error};
    }
};

TEST_F(AppWorkerTest, EveryClassAndFunctionTheGamesHandTheWorkerIsCallableThere) {
    // What the games call by name: their bots' searches, meld searches and the lock check.
    const std::vector<std::pair<std::string, std::string>> calls = {
        {"CachetaSystem", "getBestMeldsStatic"},
        {"CachetaSystem", "getMelds"},
        {"CachetaSystem", "getMeldsInHandOrder2"},
        {"CachetaSystem", "isOnGood"},
        {"MeldsHandler", "getBestMeldsInOrderWithoutConflics"},
        {"Scala40System", "getBestMelds"},
        {"SolitaireSystem", "checkLocked"},
        {"BuracoBot", "decide"},
        {"BuracoBot", "plan"},
        {"BuracoBot", "discard"},
        {"ChessBot", "think"},
        {"CheckersBot", "think"},
        {"TrilhaBot", "think"}};
    const auto classes = SimpleWorker::CALLABLE_CLASSES();
    // The kernel's own classes lead the list, in their order.
    const std::vector<std::string> kernel = {"CachetaSystem",   "MeldsHandler", "Scala40System",
                                             "SolitaireSystem", "SimpleWorker", "SaveGame"};
    ASSERT_GE(classes.size(), kernel.size());
    EXPECT_TRUE(std::equal(kernel.begin(), kernel.end(), classes.begin()));
    std::set<std::pair<std::string, std::string>> all(calls.begin(), calls.end());
    for (const auto& cls : classes)
        for (const auto& fn : SimpleWorker::functionsOf(cls)) all.insert({cls, fn});
    for (const auto& [cls, fn] : calls) {
        EXPECT_NE(std::find(classes.begin(), classes.end(), cls), classes.end()) << cls << " is not callable";
        EXPECT_NE(SimpleWorker::function(cls, fn), nullptr) << cls << "." << fn;
    }

    BotWorker worker;
    ASSERT_TRUE(worker.running());
    for (const auto& [cls, fn] : all) {
        if (cls == "SimpleWorker") continue;  // fills the worker's bundle: no search
        const auto [answered, error] = callOnWorker(cls, fn);
        // A broken argument list may be refused by the function itself, never by the worker's lookup.
        EXPECT_EQ(error.find("not found"), std::string::npos) << cls << "." << fn << ": " << error;
        if (!answered) {
            EXPECT_NE(error.find("error on call " + cls + "." + fn), std::string::npos) << error;
        }
    }
    EXPECT_EQ(SimpleWorker::waitingCalls(), 0u);
}

TEST_F(AppWorkerTest, OpeningAGameWhoseWorkGoesToTheWorkerStartsItUnlessTheRemoteListIsEmpty) {
    // The games of the worker list, and those whose bots search there; the others keep it off.
    const std::vector<std::pair<std::string, bool>> games = {
        {"DAMAS", true},   {"TRILHA", true}, {"CHESS", true},   {"BURACO", true},    {"TRANCA", true},
        {"CACHETA", true}, {"PIFPAF", true}, {"SCALA40", true}, {"SOLITAIRE", true}, {"BACKGAMMON", true},
        {"TRUCO", false},  {"SUECA", false}, {"DOMINO", false}};
    for (const auto& [game, starts] : games) EXPECT_EQ(Screen::startsWorker(game), starts) << game;
    EXPECT_TRUE(Screen::startsWorker("damas"));  // the key as the game choice spells it
    // The remote switch that keeps the worker off holds for every game.
    CoreServices::hooks().remoteString = [](const std::string& key, const std::string& def) {
        return key == "GAME_TYPES_WITH_WORKER" ? std::string() : def;
    };
    for (const auto& [game, starts] : games) EXPECT_FALSE(Screen::startsWorker(game)) << game;
}

}  // namespace
}  // namespace zt::test
