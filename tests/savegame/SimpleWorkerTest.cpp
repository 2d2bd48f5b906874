/*
 * Checks the worker bridge from the UI side: calls by function or by name, the answer cache,
 * objects that live on the worker, and saving through it. Until the worker has answered its ping,
 * plain calls run on the calling thread; after that they travel as messages, and their answers
 * arrive while the loop is pumped. Tests therefore start the worker, send calls, wait for a count
 * of answers and only then check them. Call ids tell whether something was really sent, since an
 * answer from the cache uses none.
 */
#include "Fixtures.h"

#include "platform/worker/Worker.h"
#include "support/WorkerReplies.h"
#include "system/MeldsHandler.h"

using namespace zt;
using namespace zt::test;

namespace {

// Functions of a listed class for these tests.
pf::Value whereAmI(const pf::List&) {
    // The answer names the thread that ran the function, which is how the tests see where a call
    // went.
    return pf::Value(pf::Worker::isPrimordial() ? "ui" : "worker");
}
pf::Value kindOf(const pf::List& args) {
    // Returns the kind and not the value, so arguments that print alike can still be told apart.
    return pf::Value(args.at(0).kindName());
}
pf::Value boom(const pf::List&) {
    throw std::runtime_error("boom");
}
pf::Value echo(const pf::List& args) {
    return args.at(0);
}
pf::Value notListed(const pf::List&) {
    // Never reached through the worker: the function is in no published class, so a call to it is
    // refused.
    return pf::Value(1);
}
pf::Value message(const pf::List& args) {
    return pf::Value(ResourceBundle::get(args.at(0).toText()));
}

// Stands in the UI thread's registry as the object that worker code reaches through a proxy; it
// records each move it is told.
struct Table : pf::Invocable {
    std::vector<int32_t> moves;
    void onMove(int32_t m) { moves.push_back(m); }
    const pf::MethodTable& methodTable() const override {
        static const pf::MethodTable t = pf::MethodTable::of<Table>().add("onMove", &Table::onMove);
        return t;
    }
};

/// Collects the answers and errors of calls.
struct Answers {
    std::vector<pf::List> results;
    std::vector<std::string> errors;
    // The callback keeps a pointer to this object, so the object must outlive the calls it is
    // given to.
    WorkerCallback ok() {
        return [this](const pf::List& l) { results.push_back(l); };
    }
    WorkerErrorCallback failed() {
        return [this](const std::string& e) { errors.push_back(e); };
    }
};

class SimpleWorkerTest : public KernelStoreTest {
  protected:
    void SetUp() override {
        KernelStoreTest::SetUp();
        // Publishes the functions under the class name by which they can be called. The function
        // pointer works too, as long as it is listed here.
        SimpleWorker::addCallableClass("SolitaireSystem", {{"whereAmI", &whereAmI},
                                                           {"kindOf", &kindOf},
                                                           {"boom", &boom},
                                                           {"echo", &echo},
                                                           {"message", &message}});
        // The factory runs on the worker when an instance is asked for; the first argument becomes
        // the starting move count.
        SimpleWorker::addInstanceClass(TestSystem::ALIAS, [](const pf::List& args) {
            auto s = std::make_shared<TestSystem>();
            s->moves = args.at(0).toInt();
            return pf::Value(s);
        });
    }
    // Starting alone is not enough: the ping has to go out and be answered before calls are sent
    // to the worker, so this pumps until it reports running.
    void startRunning() {
        SimpleWorker::workerManager().startWorker();
        ASSERT_TRUE(pumpUntil([&] {
            advance(1);  // the ping goes 1 ms after the worker runs
            return SimpleWorker::workerRunning();
        }));
    }
    // Pumps without moving the manual clock, so waiting for an answer does not set off timers such
    // as the autosave.
    bool waitFor(const std::function<bool()>& done) { return pumpUntil(done); }
};

TEST_F(SimpleWorkerTest, BeforeThePingCallsRunAtOnceOnTheCallingThread) {
    // The call ids count on over the process: none is taken here.
    const int callsBefore = SimpleWorker::lastCallId();
    Answers a;
    // The result comes first and the extras follow it, so the callback gets ui, extra and 2 in
    // that order.
    SimpleWorker::call(&whereAmI, {}, a.ok(), pf::List{"extra", 2});
    ASSERT_EQ(a.results.size(), 1u);
    EXPECT_EQ(a.results[0].at(0).toText(), "ui");
    EXPECT_EQ(a.results[0].at(1).toText(), "extra");
    EXPECT_EQ(a.results[0].at(2).toInt(), 2);
    SimpleWorker::call(&boom, {}, a.ok(), std::nullopt, true, true, a.failed());
    EXPECT_EQ(a.errors, std::vector<std::string>{"boom"});
    // An unchanged id shows that neither call became a message, not even the one that failed.
    EXPECT_EQ(SimpleWorker::lastCallId(), callsBefore);
}

TEST_F(SimpleWorkerTest, CallsRunOnTheWorkerAndAnswerOnTheUiThread) {
    startRunning();
    Answers a;
    SimpleWorker::call(&whereAmI, {}, a.ok());
    // The answer cannot be here yet: it is delivered only when the loop is pumped.
    EXPECT_TRUE(a.results.empty());
    ASSERT_TRUE(waitFor([&] { return a.results.size() == 1; }));
    EXPECT_EQ(a.results[0].at(0).toText(), "worker");

    // A meld search gives there what it gives here.
    const pf::List args{pf::Value::list({"c05a04", "c06a05", "c07a06", "c08a07", "o05a04", "p05a04"}),
                        pf::Value::list({}), 3, 3};
    // With the last flag false the call runs at once on this thread even though the worker is
    // running, so its answer can be read on the next line.
    SimpleWorker::call("MeldsHandler", "getBestMelds", args, a.ok(), std::nullopt, true, false);
    const std::string here = a.results.back().at(0).toText();
    SimpleWorker::call("MeldsHandler", "getBestMelds", args, a.ok());
    ASSERT_TRUE(waitFor([&] { return a.results.size() == 3; }));
    EXPECT_EQ(a.results.back().at(0).toText(), here);
    // All six cards find a place. The clubs 05 to 08 would make a longer run but leave o05 and p05
    // over; giving c05 to the three fives leaves 06 to 08 as a run.
    EXPECT_EQ(here, "c05a04,o05a04,p05a04,c06a05,c07a06,c08a07");
}

TEST_F(SimpleWorkerTest, FunctionsAreCalledByTheirNames) {
    Answers a;
    SimpleWorker::call("SolitaireSystem", "whereAmI", {}, a.ok());
    ASSERT_EQ(a.results.size(), 1u);  // before the ping: at once, here
    EXPECT_EQ(a.results[0].at(0).toText(), "ui");
    startRunning();
    SimpleWorker::call("SolitaireSystem", "whereAmI", {}, a.ok(), pf::List{"extra"});
    ASSERT_TRUE(waitFor([&] { return a.results.size() == 2; }));
    EXPECT_EQ(a.results[1].at(0).toText(), "worker");
    EXPECT_EQ(a.results[1].at(1).toText(), "extra");

    // A call by name and a call of the function itself are one call: the second comes from the cache.
    SimpleWorker::call(&echo, {"same"}, a.ok());
    ASSERT_TRUE(waitFor([&] { return a.results.size() == 3; }));
    // Kept so that the cached call and the refused calls below can be shown to send nothing.
    const int sent = SimpleWorker::lastCallId();
    SimpleWorker::call("SolitaireSystem", "echo", {"same"}, a.ok());
    ASSERT_EQ(a.results.size(), 4u);
    EXPECT_EQ(a.results[3].at(0).toText(), "same");
    EXPECT_EQ(SimpleWorker::lastCallId(), sent);

    // Names nobody publishes: refused at once, nothing sent.
    SimpleWorker::call("SolitaireSystem", "noSuchFunction", {}, a.ok(), std::nullopt, true, true, a.failed());
    SimpleWorker::call("NotListedSystem", "echo", {1}, a.ok(), std::nullopt, true, true, a.failed());
    ASSERT_EQ(a.errors.size(), 2u);
    // Comparing the find position with 0 checks only the start of the text; the published classes
    // listed after it may grow without breaking the test.
    EXPECT_EQ(a.errors[0].rfind("Method SolitaireSystem.noSuchFunction not found on [CachetaSystem,", 0), 0u)
        << a.errors[0];
    EXPECT_EQ(a.errors[1].rfind("Method NotListedSystem.echo not found", 0), 0u) << a.errors[1];
    EXPECT_EQ(SimpleWorker::lastCallId(), sent);
    EXPECT_EQ(SimpleWorker::function("MeldsHandler", "getBestMelds"),
              MeldsHandler::workerFunctions().at("getBestMelds"));
}

TEST_F(SimpleWorkerTest, TheWorkerReadsItsOwnCopyOfTheMessages) {
    // Starts from the facts already set, so the environment chosen in the set-up is kept while one
    // fact is added.
    AppShell::Facts facts = AppShell::facts();
    facts.isPrimordial = [] { return pf::Worker::isPrimordial(); };
    AppShell::set(facts);
    // The text is added before the worker starts, so its absence there shows that starting the
    // worker does not share it.
    ResourceBundle::getMessages()->mergeOverrides(pf::Map({{"workerText", "from the UI thread"}}));
    startRunning();
    Answers a;
    // Nothing reaches the worker but its channel: before the messages are sent, it has none.
    SimpleWorker::call("SolitaireSystem", "message", {"workerText"}, a.ok());
    ASSERT_TRUE(waitFor([&] { return a.results.size() == 1; }));
    EXPECT_EQ(a.results[0].at(0).toText(), ResourceBundle::missingText());

    // Making a worker-side instance sends the messages first.
    SimpleWorker::createInstance(TestSystem::ALIAS, {1});
    // The same call with the same argument was already answered with the missing text. Without
    // clearing, that old answer would come back from the cache.
    SimpleWorker::clearCaches();
    SimpleWorker::call("SolitaireSystem", "message", {"workerText"}, a.ok());
    ASSERT_TRUE(waitFor([&] { return a.results.size() == 2; }));
    EXPECT_EQ(a.results[1].at(0).toText(), "from the UI thread");

    // A copy: a later change on the UI thread stays there.
    ResourceBundle::getMessages()->mergeOverrides(pf::Map({{"workerText", "changed"}}));
    SimpleWorker::clearCaches();
    SimpleWorker::call("SolitaireSystem", "message", {"workerText"}, a.ok());
    ASSERT_TRUE(waitFor([&] { return a.results.size() == 3; }));
    // The cache was emptied just before, so this really is the worker's own text and not a
    // remembered answer.
    EXPECT_EQ(a.results[2].at(0).toText(), "from the UI thread");
    EXPECT_EQ(ResourceBundle::get("workerText"), "changed");
}

TEST_F(SimpleWorkerTest, RepeatedCallsComeFromTheCacheWithTheirOwnExtras) {
    startRunning();
    Answers a;
    SimpleWorker::call(&echo, {"x"}, a.ok(), pf::List{1});
    ASSERT_TRUE(waitFor([&] { return a.results.size() == 1; }));
    const int sent = SimpleWorker::lastCallId();
    // The extras are not part of the cache key: the stored x is joined with the new 2, and the
    // earlier 1 does not come back.
    SimpleWorker::call(&echo, {"x"}, a.ok(), pf::List{2});
    ASSERT_EQ(a.results.size(), 2u);  // at once
    EXPECT_EQ(a.results[1].at(0).toText(), "x");
    EXPECT_EQ(a.results[1].at(1).toInt(), 2);
    EXPECT_EQ(SimpleWorker::lastCallId(), sent);  // nothing sent
}

TEST_F(SimpleWorkerTest, TheCacheTellsArgumentsApartByValueNotByText) {
    startRunning();
    Answers a;
    SimpleWorker::call(&kindOf, {"1"}, a.ok());
    ASSERT_TRUE(waitFor([&] { return a.results.size() == 1; }));
    SimpleWorker::call(&kindOf, {1}, a.ok());  // the same text, another value
    ASSERT_TRUE(waitFor([&] { return a.results.size() == 2; }));
    EXPECT_EQ(a.results[0].at(0).toText(), pf::Value("1").kindName());
    EXPECT_EQ(a.results[1].at(0).toText(), pf::Value(1).kindName());
    EXPECT_NE(a.results[0].at(0).toText(), a.results[1].at(0).toText());
    SimpleWorker::call(&kindOf, {pf::Value::list({"a,b"})}, a.ok());
    // Joined as text both lists would read a,b, yet one holds a single string and the other two,
    // so they need separate entries.
    SimpleWorker::call(&kindOf, {pf::Value::list({"a", "b"})}, a.ok());
    ASSERT_TRUE(waitFor([&] { return a.results.size() == 4; }));
    // Four entries for four calls: no pair of arguments was taken for the same.
    EXPECT_EQ(SimpleWorker::cachedAnswers(), 4u);
}

TEST_F(SimpleWorkerTest, TheCacheEmptiesPastTwentyAnswers) {
    startRunning();
    Answers a;
    // The arguments 0 to 20 are all different, so none of these 21 calls can be answered from the
    // cache.
    for (int i = 0; i < 21; ++i) SimpleWorker::call(&echo, {i}, a.ok());
    ASSERT_TRUE(waitFor([&] { return a.results.size() == 21; }));
    EXPECT_EQ(SimpleWorker::cachedAnswers(), 21u);  // 20 held when the 21st came
    SimpleWorker::call(&echo, {99}, a.ok());
    ASSERT_TRUE(waitFor([&] { return a.results.size() == 22; }));
    // The size is tested before an answer is added. Answer 21 found 20 and was added; answer 22
    // found 21, so the cache was emptied and then took this one alone.
    EXPECT_EQ(SimpleWorker::cachedAnswers(), 1u);
}

TEST_F(SimpleWorkerTest, FailuresAnswerWithAnError) {
    startRunning();
    Answers a;
    SimpleWorker::call(&boom, {7}, a.ok(), std::nullopt, true, true, a.failed());
    ASSERT_TRUE(waitFor([&] { return a.errors.size() == 1; }));
    EXPECT_TRUE(a.results.empty());
    // The error names the class, the function and the arguments before the thrown text, so a
    // failure on the other thread can be traced to its call.
    EXPECT_EQ(a.errors[0].rfind("error on call SolitaireSystem.boom with args:7: boom", 0), 0u)
        << a.errors[0];
    // A failed call must leave the waiting list just like an answered one, or it would count as
    // pending for good.
    EXPECT_EQ(SimpleWorker::waitingCalls(), 0u);

    // A function of no listed class: refused at once.
    SimpleWorker::call(&notListed, {}, a.ok(), std::nullopt, true, true, a.failed());
    ASSERT_EQ(a.errors.size(), 2u);
    EXPECT_NE(a.errors[1].find("method not found"), std::string::npos);

    // Arguments that cannot cross: refused at once, nothing left waiting.
    SimpleWorker::call(&echo, {pf::Value::function([](const pf::List&) { return pf::Value(); })}, a.ok(),
                       std::nullopt, true, true, a.failed());
    ASSERT_EQ(a.errors.size(), 3u);
    // The function value is turned down before the call is entered as waiting, or at least leaves
    // no entry behind; no answer could ever clear it.
    EXPECT_EQ(SimpleWorker::waitingCalls(), 0u);
}

TEST_F(SimpleWorkerTest, LateAnswersAfterClearingAreIgnored) {
    startRunning();
    Answers a;
    SimpleWorker::call(&echo, {"late"}, a.ok());
    // Forgets the waiting call as well as the stored answers, while the message is already on its
    // way to the worker.
    SimpleWorker::clearCaches();
    EXPECT_EQ(SimpleWorker::waitingCalls(), 0u);
    // Waiting for this line proves that the late answer has arrived. Checking the results earlier
    // would pass merely because nothing had come yet.
    ASSERT_TRUE(waitFor([&] { return logged("nobody waits for is ignored"); }));
    EXPECT_TRUE(a.results.empty());
}

TEST_F(SimpleWorkerTest, WorkerSideInstancesKeepTheirState) {
    startRunning();
    Answers a;
    // No answer is awaited here: the worker takes messages in order, so the instance exists by the
    // time the next call reaches it.
    SimpleWorker::createInstance(TestSystem::ALIAS, {10});
    SimpleWorker::callInstanceMethod(TestSystem::ALIAS, "play", {3}, a.ok(), pf::List{"x"});
    SimpleWorker::callInstanceMethod(TestSystem::ALIAS, "play", {4}, a.ok());
    SimpleWorker::callInstanceMethod(TestSystem::ALIAS, "onWorker", {}, a.ok());
    ASSERT_TRUE(waitFor([&] { return a.results.size() == 3; }));
    // The instance keeps its count between messages: 10 + 3 is 13, and the second call adds 4 to
    // reach 17.
    EXPECT_EQ(a.results[0].at(0).toInt(), 13);
    EXPECT_EQ(a.results[0].at(1).toText(), "x");
    EXPECT_EQ(a.results[1].at(0).toInt(), 17);
    EXPECT_TRUE(a.results[2].at(0).toBoolean());

    SimpleWorker::callInstanceMethod(TestSystem::ALIAS, "fail", {}, a.ok(), std::nullopt, a.failed());
    SimpleWorker::callInstanceMethod(TestSystem::ALIAS, "noSuchMethod", {}, a.ok(), std::nullopt, a.failed());
    // Sent between two calls on purpose: the calls before it still find the instance, and the one
    // after it gets the no instance error.
    SimpleWorker::removeInstance(TestSystem::ALIAS);
    SimpleWorker::callInstanceMethod(TestSystem::ALIAS, "play", {1}, a.ok(), std::nullopt, a.failed());
    ASSERT_TRUE(waitFor([&] { return a.errors.size() == 3; }));
    EXPECT_NE(a.errors[0].find("no such move"), std::string::npos);
    EXPECT_NE(a.errors[1].find("Method not found: noSuchMethod"), std::string::npos);
    EXPECT_NE(a.errors[2].find("no instance"), std::string::npos);
    // Still the three earlier results, so a failing call reaches only the error callback.
    EXPECT_EQ(a.results.size(), 3u);

    // No factory was added for this alias. Creating takes no callback, so the failure shows only
    // in the log.
    SimpleWorker::createInstance("com.nordel.mobile.test.Nothing", {});
    ASSERT_TRUE(
        waitFor([&] { return logged("The worker could not create com.nordel.mobile.test.Nothing"); }));
}

TEST_F(SimpleWorkerTest, WorkerCodeCallsTheTableThroughAProxy) {
    startRunning();
    auto table = std::make_shared<Table>();
    // The name must match the one that tellTable gives to its proxy.
    SimpleWorker::registerInstance("Table", table);
    Answers a;
    SimpleWorker::createInstance(TestSystem::ALIAS, {5});
    SimpleWorker::callInstanceMethod(TestSystem::ALIAS, "tellTable", {}, a.ok());
    // Two messages come back, the method's answer and the call to the table, so both are awaited
    // before either is checked.
    ASSERT_TRUE(waitFor([&] { return a.results.size() == 1 && table->moves.size() == 1; }));
    EXPECT_TRUE(a.results[0].at(0).isNull());  // the proxy answered at once
    EXPECT_EQ(table->moves[0], 5);

    // A table that is gone is not reached; the worker is told.
    table.reset();
    SimpleWorker::callInstanceMethod(TestSystem::ALIAS, "tellTable", {}, a.ok());
    ASSERT_TRUE(waitFor([&] { return logged("error on call Table.onMove with args:5: no instance"); }));
    SimpleWorker::callDebug("from the UI");
    EXPECT_TRUE(logged("FALLBACK DEBUG --->from the UI"));
}

TEST_F(SimpleWorkerTest, AnInstanceCallIsPendingUntilWhatTheWorkerSendsBackHasLanded) {
    startRunning();
    auto table = std::make_shared<Table>();
    SimpleWorker::registerInstance("Table", table);
    SimpleWorker::createInstance(TestSystem::ALIAS, {7});
    // No answer is asked for: what counts is the worker's call back to the table.
    SimpleWorker::callInstanceMethod(TestSystem::ALIAS, "tellTable");
    EXPECT_TRUE(SimpleWorker::answersPending());
    // Pumps until nothing is pending. The call back to the table counts as part of that, so the
    // move is already recorded afterwards.
    ASSERT_TRUE(awaitWorker());
    EXPECT_EQ(table->moves, std::vector<int32_t>{7});
    EXPECT_FALSE(SimpleWorker::answersPending());
}

TEST_F(SimpleWorkerTest, SavingThroughTheWorker) {
    startRunning();
    Answers a;
    SimpleWorker::createInstance(TestSystem::ALIAS, {20});
    SimpleWorker::callInstanceMethod(TestSystem::ALIAS, "play", {1}, a.ok());
    // Goes out after the play, so the state saved is 20 + 1 moves, as checked below.
    SimpleWorker::callSave(TestSystem::ALIAS, "BACKGAMMON");
    ASSERT_TRUE(waitFor([&] { return SaveGame::hasGameSaved("BACKGAMMON"); }));
    auto saved = SaveGame::getSaveSystem("BACKGAMMON").recordAs<TestSystem>();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->moves, 21);

    SimpleWorker::callAutoSave(TestSystem::ALIAS, "BACKGAMMON", 7000);
    // The request has to come back from the worker before the autosave timer exists; advancing the
    // clock earlier would let nothing fire.
    ASSERT_TRUE(waitFor([&] { return SaveGame::autoSavePending(); }));
    advance(2000);
    auto autosaved = SaveGame::getSaveSystem("BACKGAMMON").recordAs<TestSystem>();
    ASSERT_TRUE(autosaved);
    EXPECT_EQ(autosaved->elapsedTime, 7000.0);

    // No instance of that class on the worker: nothing is saved.
    SimpleWorker::callSave("com.nordel.mobile.test.Nothing", "TRUCO");
    // Serves as a marker: it adds no move, but its answer comes after the worker has dealt with
    // the save request, so a missing save is then certain and not just late.
    SimpleWorker::callInstanceMethod(TestSystem::ALIAS, "play", {0}, a.ok());
    ASSERT_TRUE(waitFor([&] { return a.results.size() == 2; }));
    EXPECT_FALSE(SaveGame::hasGameSaved("TRUCO"));
}

TEST_F(SimpleWorkerTest, ASavedSystemIsHandedToTheWorker) {
    startRunning();
    SaveGame::saveSystem(pf::Value(makeSystem(40)), "BACKGAMMON");
    // Takes the game out of the local store and sends it to the worker under the class alias. From
    // then on the worker's copy is the one that plays.
    SimpleWorker::reuseInstance(TestSystem::ALIAS, "BACKGAMMON");
    EXPECT_FALSE(SaveGame::hasGameSaved("BACKGAMMON"));  // taken out of the store
    Answers a;
    SimpleWorker::callInstanceMethod(TestSystem::ALIAS, "play", {2}, a.ok());
    ASSERT_TRUE(waitFor([&] { return a.results.size() == 1; }));
    // 40 moves from the save plus 2: the worker went on with the saved system and did not begin a
    // new one.
    EXPECT_EQ(a.results[0].at(0).toInt(), 42);

    // A system of another class is not kept: calls to it answer with an error.
    auto plain = std::make_shared<PlainSystem>();
    SaveGame::saveSystem(pf::Value(plain), "BACKGAMMON");
    // The stored system is a PlainSystem while the alias asks for a TestSystem, so the worker must
    // not keep it.
    SimpleWorker::reuseInstance(TestSystem::ALIAS, "BACKGAMMON");
    SimpleWorker::callInstanceMethod(TestSystem::ALIAS, "play", {2}, a.ok(), std::nullopt, a.failed());
    ASSERT_TRUE(waitFor([&] { return a.errors.size() == 1; }));
}

TEST_F(SimpleWorkerTest, StoppingAnswersTheWaitingCallsWithAnError) {
    startRunning();
    Answers a;
    SimpleWorker::callInstanceMethod("com.nordel.mobile.test.Nothing", "play", {}, a.ok(), std::nullopt,
                                     a.failed());
    SimpleWorker::call(&echo, {"pending"}, a.ok(), std::nullopt, true, true, a.failed());
    // Both calls are still waiting, since the loop has not been pumped. Stopping calls their error
    // callbacks before it returns, so the counts can be checked without waiting.
    SimpleWorker::stopWorker();
    EXPECT_EQ(a.errors.size(), 2u);
    EXPECT_EQ(SimpleWorker::waitingCalls(), 0u);
    EXPECT_FALSE(SimpleWorker::workerRunning());
    // Instance calls without a worker fail at once.
    SimpleWorker::callInstanceMethod(TestSystem::ALIAS, "play", {1}, a.ok(), std::nullopt, a.failed());
    // There is no local fallback for instance calls, unlike plain calls: the object would live on
    // the worker, so the error comes straight away.
    EXPECT_EQ(a.errors.size(), 3u);
}

TEST_F(SimpleWorkerTest, WorkerGameTypesComeFromTheRemoteList) {
    // No remote value is set yet, so this is the built-in list of seven games.
    EXPECT_EQ(SimpleWorker::getWorkerGameTypes().size(), 7u);
    remote["GAME_TYPES_WITH_WORKER"] = "";
    EXPECT_TRUE(SimpleWorker::getWorkerGameTypes().empty());
    remote["GAME_TYPES_WITH_WORKER"] = "cacheta, buraco";
    // The text is split at the comma, the blank after it is removed, and the names are put in
    // upper case.
    EXPECT_EQ(SimpleWorker::getWorkerGameTypes(), (std::vector<std::string>{"CACHETA", "BURACO"}));
}

}  // namespace
