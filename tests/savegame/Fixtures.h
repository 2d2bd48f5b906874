/*
 * Builds the ground that the save and worker tests stand on: two small record types and a fixture
 * that keeps global state from leaking between tests. TestSystem publishes fields for the saver
 * and methods for the worker, so one object can be written to bytes, rebuilt, or driven on another
 * thread. Set-up resets the shared singletons, points the remote-value and log hooks at the
 * fixture's own members, and registers the record types before a test saves anything. Tear-down
 * stops the worker first and then takes the hooks away, because they point into the fixture.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/DIVUUser.h"
#include "platform/loop/Trace.h"
#include "platform/value/MethodTable.h"
#include "platform/value/Record.h"
#include "savegame/SaveGame.h"
#include "savegame/SimpleWorker.h"
#include "savegame/SimpleWorkerInstanceProxy.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"
#include "system/SysContainer.h"
#include "system/SysContainer2.h"
#include "utils/AppShell.h"
#include "utils/CoreServices.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt::test {

/// A small local game system: containers that share a hand, a move counter,
/// the elapsed time, and methods the worker may call.
class TestSystem : public pf::Record, public pf::Invocable {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.test.TestSystem";

    std::shared_ptr<SysContainer2> deck = std::make_shared<SysContainer2>();
    std::shared_ptr<SysContainer2> hand = std::make_shared<SysContainer2>();
    std::shared_ptr<SysContainer2> botHand;  // the bot's view of the same hand
    std::shared_ptr<SysContainer> pile = std::make_shared<SysContainer>();
    pf::MapPtr scores = pf::Map::make();
    double elapsedTime = 0;
    int32_t moves = 0;
    int32_t buyQuantity = 3;

    // Adds to the running total and returns it, so a result depends on the calls before it: from
    // 10, play(3) gives 13 and then play(4) gives 17.
    int32_t play(int32_t n) {
        moves += n;
        return moves;
    }
    int32_t fail() { throw std::runtime_error("no such move"); }
    /// Tells the table on the UI thread through a proxy; gives what the proxy gave.
    pf::Value tellTable() { return SimpleWorkerInstanceProxy("Table").call("onMove", {moves}); }
    bool onWorker() { return !SimpleWorker::isPrimordial(); }

    const pf::RecordType& recordType() const override { return type(); }
    // The static local is built on the first call and shared afterwards. A member left out of this
    // chain is not part of the published record, so a new field that must survive a save has to be
    // added here too.
    static const pf::RecordType& type() {
        static const pf::RecordType t = pf::RecordType::of<TestSystem>(ALIAS)
                                            .field("deck", &TestSystem::deck)
                                            .field("hand", &TestSystem::hand)
                                            .field("botHand", &TestSystem::botHand)
                                            .field("pile", &TestSystem::pile)
                                            .field("scores", &TestSystem::scores)
                                            .field("elapsedTime", &TestSystem::elapsedTime)
                                            .field("moves", &TestSystem::moves)
                                            .field("buyQuantity", &TestSystem::buyQuantity);
        return t;
    }
    // Names are the contract here: the worker finds a method by the string given to add, and a
    // name that is not in the table is answered with an error.
    const pf::MethodTable& methodTable() const override {
        static const pf::MethodTable table = pf::MethodTable::of<TestSystem>()
                                                 .add("play", &TestSystem::play)
                                                 .add("fail", &TestSystem::fail)
                                                 .add("tellTable", &TestSystem::tellTable)
                                                 .add("onWorker", &TestSystem::onWorker);
        return table;
    }
};

/// A system with no elapsed time.
class PlainSystem : public pf::Record {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.test.PlainSystem";
    int32_t turn = 0;
    const pf::RecordType& recordType() const override { return type(); }
    static const pf::RecordType& type() {
        static const pf::RecordType t =
            pf::RecordType::of<PlainSystem>(ALIAS).field("turn", &PlainSystem::turn);
        return t;
    }
};

/// A manual loop, a fresh store folder, a known environment and remote values.
class KernelStoreTest : public ManualLoopTest {
  protected:
    // Old state is cleared before the hooks and classes go in. The trace sink is swapped last, and
    // the previous one is kept for TearDown.
    void SetUp() override {
        SaveGame::reset();
        Register::resetInstance();
        ResourceBundle::offlineGames = "truco,cacheta,solitaire,backgammon,buraco";
        setEnvironment("dev");
        CoreServices::Hooks hooks;
        // Looks in the map at the moment of each request, so a test can change a remote value
        // halfway through. A key that is not there yields the caller's own default.
        hooks.remoteString = [this](const std::string& key, const std::string& def) {
            auto it = remote.find(key);
            return it == remote.end() ? def : it->second;
        };
        hooks.log = [this](const std::string& text, int) { serverLog.push_back(text); };
        CoreServices::set(hooks);
        SaveGame::addClass(TestSystem::type());
        SaveGame::addClass(PlainSystem::type());
        DIVUUser::setInstance(nullptr);
        oldSink_ = pf::setTraceSink([this](const std::string& l) { console.push_back(l); });
    }
    // The worker goes first, while the hooks and sink it may still cause to run are valid. The
    // lambdas capture this, so they must be replaced before the fixture is destroyed.
    void TearDown() override {
        SimpleWorker::stopWorker();
        SimpleWorker::clearCaches();
        SaveGame::reset();
        Register::resetInstance();
        DIVUUser::setInstance(nullptr);
        CoreServices::set({});
        AppShell::set({});
        ResourceBundle::offlineGames.clear();
        pf::setTraceSink(oldSink_);
    }
    // Starts from a fresh set of facts, so a fact that a test changed earlier is not carried over
    // by a later call.
    void setEnvironment(const std::string& env) {
        AppShell::Facts facts;
        facts.enviroment = [env] { return env; };
        AppShell::set(facts);
    }
    void signIn(const std::string& alias, const std::string& email = "a@b.c") {
        auto user = std::make_shared<DIVUUser>("42", alias);
        user->email = email;
        DIVUUser::setInstance(user);
    }
    // True when the text occurs anywhere inside a line of the console trace or the server log; it
    // does not tell which of the two had it.
    bool logged(const std::string& text) const {
        for (const auto& l : console)
            if (l.find(text) != std::string::npos) return true;
        for (const auto& l : serverLog)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    // Gives a graph with known contents: card numbers 2 and 42 read back as the ids c01a13 and
    // o05a04.
    std::shared_ptr<TestSystem> makeSystem(int moves = 0) {
        auto s = std::make_shared<TestSystem>();
        s->deck->createDeck(true, true, true, true, true, true, true, true, true, true, true, true, true,
                            true, "a");
        s->hand->addCardAsInt(2);
        s->hand->addCardAsInt(42);
        // The pointer is shared, not the cards copied, which lets a test check that a reloaded
        // graph still has one hand behind both fields.
        s->botHand = s->hand;
        s->pile->addCard(std::make_shared<SysCard>("o11a08"));
        s->scores->put("NORTH", 12);
        s->moves = moves;
        return s;
    }

    std::map<std::string, std::string> remote;
    std::vector<std::string> serverLog;
    std::vector<std::string> console;
    StoreFolderScope store;

  private:
    std::function<void(const std::string&)> oldSink_;
};

}  // namespace zt::test
