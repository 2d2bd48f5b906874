// The worker bridge's core: the shared tables, per-thread state, start and stop, sending and the counts.
#include "savegame/SimpleWorker.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <stdexcept>

#include "platform/loop/EventLoop.h"
#include "platform/worker/MessageChannel.h"
#include "platform/worker/Worker.h"
#include "savegame/SaveGame.h"
#include "savegame/SimpleWorkerInternal.h"
#include "system/MeldsHandler.h"
#include "utils/CoreServices.h"
#include "utils/Logger.h"

namespace zt {

namespace detail::worker {

Logger& log() {
    static Logger& l = Logger::getLogger("savegame::SimpleWorker");
    return l;
}

// ---- process-wide tables: code, not state, so both threads read them ----

Tables& tables() {
    static Tables t;
    static std::once_flag builtIn;
    // Either thread may arrive first. call_once lets one of them fill in the built-in classes
    // while the other waits, so no caller sees a half-filled table.
    std::call_once(builtIn, [] {
        t.callable["MeldsHandler"] = {MeldsHandler::workerFunctions().begin(),
                                      MeldsHandler::workerFunctions().end()};
        t.callable["SimpleWorker"] = {{"initResourceBundle", &SimpleWorker::initResourceBundle}};
        t.callable["SaveGame"] = {SaveGame::workerFunctions().begin(), SaveGame::workerFunctions().end()};
    });
    return t;
}

// ---- per-thread state --------------------------------------------------------

Bridge& bridge() {
    // The UI thread and the worker each get their own bridge, so its fields need no lock; what
    // they share goes through tables() and the channels.
    thread_local Bridge b;
    return b;
}

bool post(const pf::MessageChannelPtr& channel, const pf::List& message) {
    Tables& t = tables();
    // Counted before sending, because the other thread may receive the message and call settled
    // before send returns. A refused or throwing send takes the count back.
    ++t.inFlight;
    try {
        if (channel->send(message)) return true;
    } catch (...) {
        --t.inFlight;
        throw;
    }
    --t.inFlight;
    return false;
}

void settled() {
    Tables& t = tables();
    // Never below none: a message of a worker stopped meanwhile was no longer counted.
    int n = t.inFlight.load();
    // A failed exchange reloads n, so the zero test is repeated on the fresh value. A plain
    // decrement could take a count that stopWorker has just reset to 0 down to -1.
    while (n > 0 && !t.inFlight.compare_exchange_weak(n, n - 1)) {
    }
}

double nowMs() {
    auto* loop = pf::EventLoop::currentOrNull();
    // A thread without an event loop gets 0, so times measured there come out as 0 instead of
    // failing.
    return loop ? static_cast<double>(loop->now()) : 0.0;
}

std::string textOf(const pf::List& l) {
    return pf::Value(std::make_shared<pf::List>(l)).toText();
}

std::string joinedClasses() {
    std::string out;
    for (const auto& c : SimpleWorker::CALLABLE_CLASSES()) out += (out.empty() ? "" : ",") + c;
    return out;
}

std::string errorText(const std::string& cls, const std::string& method, const pf::List& args,
                      const std::string& what) {
    return "error on call " + cls + "." + method + " with args:" + textOf(args) + ": " + what;
}

pf::Value invokeOn(pf::Invocable& target, const std::string& method, const pf::List& args) {
    return target.methodTable().invoke(target, method, args);
}

}  // namespace detail::worker

using namespace detail::worker;

// Returns a copy built under the lock, so callers can walk it while another thread publishes. A
// published name that is already in the fixed list is not added twice.
std::vector<std::string> SimpleWorker::CALLABLE_CLASSES() {
    // The kernel's own classes first, in their fixed order; then every class a game published (its
    // bots' searches), in the order of publication, so that what a game hands the worker is found there.
    std::vector<std::string> classes = {"CachetaSystem",   "MeldsHandler", "Scala40System",
                                        "SolitaireSystem", "SimpleWorker", "SaveGame"};
    Tables& t = tables();
    std::lock_guard lock(t.mutex);
    for (const auto& name : t.published)
        if (std::find(classes.begin(), classes.end(), name) == classes.end()) classes.push_back(name);
    return classes;
}

void SimpleWorker::addCallableClass(const std::string& className, FunctionTable functions) {
    Tables& t = tables();
    std::lock_guard lock(t.mutex);
    // Publishing a class again replaces its whole function table instead of merging the two, but
    // the class keeps its first place in the published order.
    t.callable[className] = std::move(functions);
    if (std::find(t.published.begin(), t.published.end(), className) == t.published.end())
        t.published.push_back(className);
}

SimpleWorker::StaticFunction SimpleWorker::function(const std::string& className,
                                                    const std::string& functionName) {
    // CALLABLE_CLASSES locks the same mutex, so the list has to be fetched before the lock is
    // taken here.
    const auto listed = CALLABLE_CLASSES();
    if (std::find(listed.begin(), listed.end(), className) == listed.end()) return nullptr;
    Tables& t = tables();
    std::lock_guard lock(t.mutex);
    auto cls = t.callable.find(className);
    // Being listed is not enough: "CachetaSystem" is in the fixed list but has no built-in table,
    // so it gives nullptr until addCallableClass supplies one.
    if (cls == t.callable.end()) return nullptr;
    auto fn = cls->second.find(functionName);
    return fn == cls->second.end() ? nullptr : fn->second;
}

// Reads the table directly, without asking whether the class is listed; an unknown class gives an
// empty list.
std::vector<std::string> SimpleWorker::functionsOf(const std::string& className) {
    Tables& t = tables();
    std::lock_guard lock(t.mutex);
    std::vector<std::string> names;
    auto cls = t.callable.find(className);
    if (cls != t.callable.end())
        for (const auto& [name, fn] : cls->second) names.push_back(name);
    return names;
}

void SimpleWorker::addInstanceClass(const std::string& classFullName, InstanceFactory factory) {
    Tables& t = tables();
    std::lock_guard lock(t.mutex);
    // A later factory for the same class name replaces the earlier one; addInstanceReuse treats
    // its entries the same way.
    t.factories[classFullName] = std::move(factory);
}

void SimpleWorker::addInstanceReuse(const std::string& classFullName, InstanceReuse reuse) {
    Tables& t = tables();
    std::lock_guard lock(t.mutex);
    t.reuses[classFullName] = std::move(reuse);
}

SimpleWorker& SimpleWorker::workerManager() {
    thread_local SimpleWorker manager;
    // Makes sure the thread's bridge exists by the time the manager is handed out.
    bridge();
    return manager;
}

bool SimpleWorker::isPrimordial() {
    return bridge().isPrimordial;
}

bool SimpleWorker::workerRunning() {
    // Reads the calling thread's bridge. Starting the worker does not set the flag, so it can
    // still be false while a worker object exists.
    return bridge().workerRunning;
}

// ---- start and stop ----------------------------------------------------------

void SimpleWorker::startWorker() {
    Bridge& b = bridge();
    // Does nothing on the worker thread, when a worker already exists, or where workers are not
    // supported, so repeated calls are harmless.
    if (!b.isPrimordial || b.worker || !pf::Worker::isSupported()) return;
    const double start = nowMs();
    tables().inFlight = 0;
    b.mainToWorker = std::make_shared<pf::MessageChannel>();
    b.workerToMain = std::make_shared<pf::MessageChannel>();
    b.worker = std::make_unique<pf::Worker>(&SimpleWorker::workerMain);
    // workerMain reads these properties as it starts, so they are set before start() is called.
    b.worker->setSharedProperty("mainToWorker",
                                pf::Value(std::static_pointer_cast<pf::Object>(b.mainToWorker)));
    b.worker->setSharedProperty("workerToMain",
                                pf::Value(std::static_pointer_cast<pf::Object>(b.workerToMain)));
    // The file name is read once, here; a user who signs in later does not change what this worker
    // was given.
    b.worker->setSharedProperty("saveData", pf::Value(SaveGame::currentFileName()));
    b.workerToMain->receive([](pf::ListPtr m) {
        onMainMessage(*m);
        // Counted off only after the handler has run. A message sent from inside the handler is
        // therefore counted first, and the total does not drop to zero between the two.
        settled();
    });
    // The ping timer is tied to this owner, so stopWorker can cancel it before it fires.
    pf::OwnerRef owner = b.owner.ref();
    b.worker->onStateChange([owner](pf::Worker::State s) {
        if (s != pf::Worker::State::Running) return;
        // answersPending uses this flag and pingSent to tell how far the start has come.
        bridge().startReported = true;
        pf::EventLoop::current().schedule(
            1,
            [] {
                bridge().pingSent = true;
                sendToWorker({MSG_TYPE_PING});
            },
            owner);
    });
    b.worker->start();
    log().info("Worker started in {} ms", nowMs() - start);
}

void SimpleWorker::stopWorker() {
    Bridge& b = bridge();
    if (!b.worker) return;
    // Cancelled first, so that no ping goes out to a worker that is being taken down.
    b.owner.cancelAll();
    b.worker->terminate();
    b.worker.reset();
    if (b.mainToWorker) b.mainToWorker->close();
    if (b.workerToMain) b.workerToMain->close();
    b.mainToWorker.reset();
    b.workerToMain.reset();
    b.workerRunning = false;
    tables().inFlight = 0;  // what was still on its way went with the worker
    b.startReported = false;
    b.pingSent = false;
    // The calls are moved out before any callback runs, since a callback may send new calls or
    // start a worker again and so change the list. By then the bridge is fully reset, and each
    // error reaches the calls that were waiting at the stop.
    auto waiting = std::move(b.callbackList);
    b.callbackList.clear();
    for (auto& [id, call] : waiting)
        if (call.errorCallback) call.errorCallback("The worker stopped before answering " + call.toString());
}

void SimpleWorker::workerMain() {
    Bridge& b = bridge();
    // This is the worker thread's own bridge. The flag is cleared first so that startWorker does
    // nothing from here on this thread.
    b.isPrimordial = false;
    workerManager();
    b.mainToWorker = pf::Worker::getSharedProperty("mainToWorker").objectAs<pf::MessageChannel>();
    b.workerToMain = pf::Worker::getSharedProperty("workerToMain").objectAs<pf::MessageChannel>();
    try {
        b.saveData = pf::Worker::getSharedProperty("saveData").toText();
    } catch (const std::exception& e) {
        // A missing file name is logged and the worker carries on without it.
        log().error("No save file on the worker: {}", e.what());
    }
    // Listening starts last, so the first message finds both channels and the file name in place.
    if (b.mainToWorker)
        b.mainToWorker->receive([](pf::ListPtr m) {
            onWorkerMessage(*m);
            settled();
        });
}

// ---- sending -------------------------------------------------------------------

void SimpleWorker::sendToWorker(const pf::List& message, int callId) {
    Bridge& b = bridge();
    try {
        // Thrown here to land in the catch below, so a worker not started, a closed channel and a
        // message that cannot be sent all end the same way.
        if (!b.mainToWorker) throw std::runtime_error("the worker is not started");
        if (!post(b.mainToWorker, message)) throw std::runtime_error("the worker is stopped");
    } catch (const std::exception& e) {
        log().error("Cannot send to the worker: {}", e.what());
        // An id of 0 means that no call waits for this message, so the failure is only logged.
        if (callId) failCall(callId, std::string("Cannot send to the worker: ") + e.what());
    }
}

void SimpleWorker::sendToMain(const pf::List& message) {
    Bridge& b = bridge();
    try {
        if (!b.workerToMain || !post(b.workerToMain, message)) log().error("Cannot answer the UI thread");
    } catch (const std::exception& e) {
        // An answer that cannot cross still answers: with its error.
        log().error("Cannot send to the UI thread: {}", e.what());
        // For the two method types, element 1 of the message goes back with an error text in place
        // of the result, so the caller is not left waiting. Other messages are only logged.
        const int type = message.at(0).toInt();
        if ((type == MSG_TYPE_METHOD || type == MSG_TYPE_INSTANCE_METHOD) && b.workerToMain)
            post(b.workerToMain, {MSG_TYPE_METHOD_ERROR, message.at(1),
                                  std::string("the answer cannot be sent: ") + e.what()});
    }
}

void SimpleWorker::failCall(int callId, const std::string& text) {
    Bridge& b = bridge();
    auto it = b.callbackList.find(callId);
    if (it == b.callbackList.end()) return;
    SimpleWorkerCall call = std::move(it->second);
    // Erased before the callback runs, so the callback may change the list freely and a second
    // failure for the same id finds nothing.
    b.callbackList.erase(it);
    if (call.errorCallback) call.errorCallback(text);
}

// ---- caches, the remote game list and counts ------------------------------------

void SimpleWorker::clearCaches() {
    // Waiting calls are forgotten without running their callbacks, unlike in stopWorker. Kept
    // instances are not touched.
    Bridge& b = bridge();
    b.methodNameCache.clear();
    b.methodReturnCache.clear();
    b.callbackList.clear();
}

std::vector<std::string> SimpleWorker::getWorkerGameTypes() {
    const std::string list = CoreServices::remoteString(
        "GAME_TYPES_WITH_WORKER", "SCALA40,SOLITAIRE,CACHETA,PIFPAF,CHINCHON,BACKGAMMON,GINRUMMY");
    std::vector<std::string> out;
    std::string item;
    // The added comma flushes the last name. Spaces are dropped and empty names skipped, so
    // "scala40, ,solitaire" gives SCALA40 and SOLITAIRE.
    for (char ch : list + ",") {
        if (ch == ',') {
            if (!item.empty()) out.push_back(item);
            item.clear();
        } else if (ch != ' ') {
            item += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        }
    }
    return out;
}

bool SimpleWorker::answersPending() {
    const Bridge& b = bridge();
    // The in-flight count is shared by both threads and covers both directions, so a message that
    // no call waits for also counts as pending.
    if (!b.callbackList.empty() || tables().inFlight.load() > 0) return true;
    // A starting worker counts until it reports Running, and again from the ping until
    // workerRunning is set. In the 1 ms between, only a timer of this thread's loop is
    // outstanding.
    return b.worker && !b.workerRunning && (!b.startReported || b.pingSent);
}

size_t SimpleWorker::waitingCalls() {
    return bridge().callbackList.size();
}
size_t SimpleWorker::cachedAnswers() {
    return bridge().methodReturnCache.size();
}
int SimpleWorker::lastCallId() {
    return bridge().callId;
}
// Looks at the calling thread's instances only; the UI thread does not see those kept by the
// worker.
bool SimpleWorker::hasInstance(const std::string& classFullName) {
    return bridge().instanceMap.count(classFullName) != 0;
}
pf::Value SimpleWorker::keptInstance(const std::string& classFullName) {
    const auto& kept = bridge().instanceMap;
    auto it = kept.find(classFullName);
    return it == kept.end() ? pf::Value::null() : it->second;
}

}  // namespace zt
