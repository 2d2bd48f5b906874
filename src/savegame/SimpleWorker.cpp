#include "savegame/SimpleWorker.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <unordered_map>

#include "platform/loop/EventLoop.h"
#include "platform/store/GraphCodec.h"
#include "platform/value/Map.h"
#include "platform/value/Record.h"
#include "platform/worker/MessageChannel.h"
#include "platform/worker/ValueCopy.h"
#include "platform/worker/Worker.h"
#include "savegame/SaveGame.h"
#include "system/MeldsHandler.h"
#include "utils/CoreServices.h"
#include "utils/Logger.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

Logger& log() {
    static Logger& l = Logger::getLogger("savegame::SimpleWorker");
    return l;
}

// ---- process-wide tables: code, not state, so both threads read them ----

struct Tables {
    std::mutex mutex;
    std::map<std::string, SimpleWorker::FunctionTable> callable;
    std::map<std::string, SimpleWorker::InstanceFactory> factories;
};

Tables& tables() {
    static Tables t;
    static std::once_flag builtIn;
    std::call_once(builtIn, [] {
        SimpleWorker::FunctionTable melds;
        for (const auto& [name, fn] : MeldsHandler::workerFunctions()) melds.emplace_back(name, fn);
        t.callable["MeldsHandler"] = std::move(melds);
        t.callable["SimpleWorker"] = {{"initResourceBundle", &SimpleWorker::initResourceBundle}};
        SimpleWorker::FunctionTable save;
        for (const auto& [name, fn] : SaveGame::workerFunctions()) save.emplace_back(name, fn);
        t.callable["SaveGame"] = std::move(save);
    });
    return t;
}

// ---- per-thread state --------------------------------------------------------

struct Bridge {
    bool isPrimordial = pf::Worker::isPrimordial();
    bool workerRunning = false;
    int callId = 0;
    std::map<int, SimpleWorkerCall> callbackList;
    std::unordered_map<std::string, pf::Value> methodReturnCache;
    std::unordered_map<SimpleWorker::StaticFunction, std::pair<std::string, std::string>> methodNameCache;
    std::map<std::string, pf::Value> instanceMap;                       // worker
    std::map<std::string, std::weak_ptr<pf::Invocable>> mainInstances;  // UI thread
    std::unique_ptr<pf::Worker> worker;
    pf::MessageChannelPtr mainToWorker;
    pf::MessageChannelPtr workerToMain;
    std::string saveData;
    pf::Owner owner;
};

Bridge& bridge() {
    thread_local Bridge b;
    return b;
}

double nowMs() {
    auto* loop = pf::EventLoop::currentOrNull();
    return loop ? static_cast<double>(loop->now()) : 0.0;
}

/// A call waiting for the worker's answer.
SimpleWorkerCall waitingCall(int id, const std::string& cls, const std::string& name, const pf::List& args,
                             WorkerCallback callback, WorkerErrorCallback errorCallback,
                             std::optional<pf::List> includeArgsToCallback) {
    SimpleWorkerCall c;
    c.callId = id;
    c.className = cls;
    c.methodName = name;
    c.callback = std::move(callback);
    c.errorCallback = std::move(errorCallback);
    c.args = args;
    c.includeArgsToCallback = std::move(includeArgsToCallback);
    c.initTime = nowMs();
    return c;
}

std::string textOf(const pf::List& l) {
    return pf::Value(std::make_shared<pf::List>(l)).toText();
}

std::string joinedClasses() {
    std::string out;
    for (const auto& c : SimpleWorker::CALLABLE_CLASSES()) out += (out.empty() ? "" : ",") + c;
    return out;
}

/// The cache key of a static call: class, function and the encoded arguments,
/// so that arguments whose texts agree ("1" and 1, two different objects) do
/// not share an answer. Empty when the arguments cannot be encoded.
std::string cacheKeyOf(const std::string& cls, const std::string& fn, const pf::List& args) {
    try {
        return cls + "." + fn + "#" + pf::GraphCodec::encode(pf::Value(std::make_shared<pf::List>(args)));
    } catch (const std::exception&) {
        return {};
    }
}

std::optional<std::pair<std::string, std::string>> lookup(SimpleWorker::StaticFunction fn) {
    Bridge& b = bridge();
    auto cached = b.methodNameCache.find(fn);
    if (cached != b.methodNameCache.end()) return cached->second;
    Tables& t = tables();
    std::lock_guard lock(t.mutex);
    for (const auto& cls : SimpleWorker::CALLABLE_CLASSES()) {
        auto it = t.callable.find(cls);
        if (it == t.callable.end()) continue;
        for (const auto& [name, f] : it->second)
            if (f == fn) {
                b.methodNameCache[fn] = {cls, name};
                return std::make_pair(cls, name);
            }
    }
    return std::nullopt;
}

SimpleWorker::StaticFunction functionOf(const std::string& cls, const std::string& name) {
    Tables& t = tables();
    std::lock_guard lock(t.mutex);
    if (std::find(SimpleWorker::CALLABLE_CLASSES().begin(), SimpleWorker::CALLABLE_CLASSES().end(), cls) ==
        SimpleWorker::CALLABLE_CLASSES().end())
        return nullptr;
    auto it = t.callable.find(cls);
    if (it == t.callable.end()) return nullptr;
    for (const auto& [n, f] : it->second)
        if (n == name) return f;
    return nullptr;
}

std::string errorText(const std::string& cls, const std::string& method, const pf::List& args,
                      const std::string& what) {
    return "error on call " + cls + "." + method + " with args:" + textOf(args) + ": " + what;
}

pf::Value invokeOn(pf::Invocable& target, const std::string& method, const pf::List& args) {
    return target.methodTable().invoke(target, method, args);
}

}  // namespace

const std::vector<std::string>& SimpleWorker::CALLABLE_CLASSES() {
    static const std::vector<std::string> classes = {"CachetaSystem",   "MeldsHandler", "Scala40System",
                                                     "SolitaireSystem", "SimpleWorker", "SaveGame"};
    return classes;
}

void SimpleWorker::addCallableClass(const std::string& className, FunctionTable functions) {
    Tables& t = tables();
    std::lock_guard lock(t.mutex);
    t.callable[className] = std::move(functions);
}

void SimpleWorker::addInstanceClass(const std::string& classFullName, InstanceFactory factory) {
    Tables& t = tables();
    std::lock_guard lock(t.mutex);
    t.factories[classFullName] = std::move(factory);
}

SimpleWorker& SimpleWorker::workerManager() {
    thread_local SimpleWorker manager;
    bridge();
    return manager;
}

bool SimpleWorker::isPrimordial() {
    return bridge().isPrimordial;
}

bool SimpleWorker::workerRunning() {
    return bridge().workerRunning;
}

// ---- start and stop ----------------------------------------------------------

void SimpleWorker::startWorker() {
    Bridge& b = bridge();
    if (!b.isPrimordial || b.worker || !pf::Worker::isSupported()) return;
    const double start = nowMs();
    b.mainToWorker = std::make_shared<pf::MessageChannel>();
    b.workerToMain = std::make_shared<pf::MessageChannel>();
    b.worker = std::make_unique<pf::Worker>(&SimpleWorker::workerMain);
    b.worker->setSharedProperty("mainToWorker",
                                pf::Value(std::static_pointer_cast<pf::Object>(b.mainToWorker)));
    b.worker->setSharedProperty("workerToMain",
                                pf::Value(std::static_pointer_cast<pf::Object>(b.workerToMain)));
    b.worker->setSharedProperty("saveData", pf::Value(SaveGame::currentFileName()));
    b.workerToMain->receive([](pf::ListPtr m) { onMainMessage(*m); });
    pf::OwnerRef owner = b.owner.ref();
    b.worker->onStateChange([owner](pf::Worker::State s) {
        if (s == pf::Worker::State::Running)
            pf::EventLoop::current().schedule(
                1, [] { sendToWorker({MSG_TYPE_PING}); }, owner);
    });
    b.worker->start();
    log().info("Worker started in {} ms", nowMs() - start);
}

void SimpleWorker::stopWorker() {
    Bridge& b = bridge();
    if (!b.worker) return;
    b.owner.cancelAll();
    b.worker->terminate();
    b.worker.reset();
    if (b.mainToWorker) b.mainToWorker->close();
    if (b.workerToMain) b.workerToMain->close();
    b.mainToWorker.reset();
    b.workerToMain.reset();
    b.workerRunning = false;
    auto waiting = std::move(b.callbackList);
    b.callbackList.clear();
    for (auto& [id, call] : waiting)
        if (call.errorCallback) call.errorCallback("The worker stopped before answering " + call.toString());
}

void SimpleWorker::workerMain() {
    Bridge& b = bridge();
    b.isPrimordial = false;
    workerManager();
    b.mainToWorker = pf::Worker::getSharedProperty("mainToWorker").objectAs<pf::MessageChannel>();
    b.workerToMain = pf::Worker::getSharedProperty("workerToMain").objectAs<pf::MessageChannel>();
    try {
        b.saveData = pf::Worker::getSharedProperty("saveData").toText();
    } catch (const std::exception& e) {
        log().error("No save file on the worker: {}", e.what());
    }
    if (b.mainToWorker) b.mainToWorker->receive([](pf::ListPtr m) { onWorkerMessage(*m); });
}

// ---- sending -------------------------------------------------------------------

void SimpleWorker::sendToWorker(const pf::List& message, int callId) {
    Bridge& b = bridge();
    try {
        if (!b.mainToWorker) throw std::runtime_error("the worker is not started");
        if (!b.mainToWorker->send(message)) throw std::runtime_error("the worker is stopped");
    } catch (const std::exception& e) {
        log().error("Cannot send to the worker: {}", e.what());
        if (callId) failCall(callId, std::string("Cannot send to the worker: ") + e.what());
    }
}

void SimpleWorker::sendToMain(const pf::List& message) {
    Bridge& b = bridge();
    try {
        if (!b.workerToMain || !b.workerToMain->send(message)) log().error("Cannot answer the UI thread");
    } catch (const std::exception& e) {
        // An answer that cannot cross still answers: with its error.
        log().error("Cannot send to the UI thread: {}", e.what());
        const int type = message.at(0).toInt();
        if ((type == MSG_TYPE_METHOD || type == MSG_TYPE_INSTANCE_METHOD) && b.workerToMain)
            b.workerToMain->send({MSG_TYPE_METHOD_ERROR, message.at(1),
                                  std::string("the answer cannot be sent: ") + e.what()});
    }
}

void SimpleWorker::failCall(int callId, const std::string& text) {
    Bridge& b = bridge();
    auto it = b.callbackList.find(callId);
    if (it == b.callbackList.end()) return;
    SimpleWorkerCall call = std::move(it->second);
    b.callbackList.erase(it);
    if (call.errorCallback) call.errorCallback(text);
}

// ---- UI thread: calls --------------------------------------------------------

void SimpleWorker::call(StaticFunction method, const pf::List& args, WorkerCallback callback,
                        std::optional<pf::List> includeArgsToCallback, bool, bool callInAnotherThread,
                        WorkerErrorCallback errorCallback) {
    Bridge& b = bridge();
    auto reply = [&](const pf::Value& result) {
        if (!callback) return;
        SimpleWorkerCall c;
        c.includeArgsToCallback = includeArgsToCallback;
        callback(c.callbackArgs(result));
    };
    if (!b.workerRunning || !callInAnotherThread) {
        pf::Value result;
        try {
            if (!method) throw std::runtime_error("no function");
            result = method(args);
        } catch (const std::exception& e) {
            log().error("Error in a call on the UI thread: {}", e.what());
            if (errorCallback) errorCallback(e.what());
            return;
        }
        reply(result);
        return;
    }
    auto found = lookup(method);
    if (!found) {
        const std::string text = "method not found on " + joinedClasses();
        log().error(text);
        if (errorCallback) errorCallback(text);
        return;
    }
    const auto& [cls, name] = *found;
    const std::string key = cacheKeyOf(cls, name, args);
    if (!key.empty()) {
        auto hit = b.methodReturnCache.find(key);
        if (hit != b.methodReturnCache.end()) {
            reply(pf::copyForThread(hit->second));
            return;
        }
    }
    SimpleWorkerCall c = waitingCall(++b.callId, cls, name, args, std::move(callback),
                                     std::move(errorCallback), std::move(includeArgsToCallback));
    c.cacheKey = key;
    const int id = c.callId;
    b.callbackList.emplace(id, std::move(c));
    sendToWorker({MSG_TYPE_METHOD, id, cls, name, pf::Value(std::make_shared<pf::List>(args))}, id);
}

void SimpleWorker::createInstance(const std::string& classFullName, const pf::List& args) {
    SaveGame::registerClasses();
    try {
        auto bundle = ResourceBundle::getMessages();
        if (bundle)
            call(&SimpleWorker::initResourceBundle, {pf::Value(std::make_shared<pf::Map>(bundle->map()))},
                 nullptr);
    } catch (const std::exception& e) {
        log().warn("The message bundle is not sent to the worker: {}", e.what());
    }
    sendToWorker({MSG_TYPE_CREATE_INSTANCE, classFullName, pf::Value(std::make_shared<pf::List>(args))});
}

void SimpleWorker::reuseInstance(const std::string& classFullName, const std::string& gt) {
    SaveGame::registerClasses();
    try {
        auto bundle = ResourceBundle::getMessages();
        if (bundle)
            call(&SimpleWorker::initResourceBundle, {pf::Value(std::make_shared<pf::Map>(bundle->map()))},
                 nullptr);
    } catch (const std::exception& e) {
        log().warn("The message bundle is not sent to the worker: {}", e.what());
    }
    pf::Value system = SaveGame::getSaveSystem(gt);
    sendToWorker({MSG_TYPE_REUSE_INSTANCE, classFullName, gt, system});
}

void SimpleWorker::removeInstance(const std::string& className) {
    sendToWorker({MSG_TYPE_REMOVE_INSTANCE, className});
}

void SimpleWorker::callInstanceMethod(const std::string& classFullName, const std::string& methodName,
                                      const pf::List& args, WorkerCallback callback,
                                      std::optional<pf::List> includeArgsToCallback,
                                      WorkerErrorCallback errorCallback) {
    Bridge& b = bridge();
    const int id = ++b.callId;
    if (callback || errorCallback) {
        b.callbackList.emplace(id, waitingCall(id, classFullName, methodName, args, std::move(callback),
                                               std::move(errorCallback), std::move(includeArgsToCallback)));
    }
    sendToWorker({MSG_TYPE_INSTANCE_METHOD, id, classFullName, methodName,
                  pf::Value(std::make_shared<pf::List>(args))},
                 id);
}

void SimpleWorker::callMainInstanceMethod(const std::string& classFullName, const std::string& methodName,
                                          const pf::List& args, WorkerCallback callback,
                                          std::optional<pf::List> includeArgsToCallback,
                                          WorkerErrorCallback errorCallback) {
    Bridge& b = bridge();
    SimpleWorkerCall c = waitingCall(++b.callId, classFullName, methodName, args, std::move(callback),
                                     std::move(errorCallback), std::move(includeArgsToCallback));
    if (b.isPrimordial) {
        // Already on the UI thread: call the registered object directly.
        auto target = b.mainInstances[classFullName].lock();
        try {
            if (!target) throw std::runtime_error("no instance registered");
            pf::Value result = invokeOn(*target, methodName, args);
            if (c.callback) c.callback(c.callbackArgs(result));
        } catch (const std::exception& e) {
            log().error(errorText(classFullName, methodName, args, e.what()));
            if (c.errorCallback) c.errorCallback(e.what());
        }
        return;
    }
    const int id = c.callId;
    if (c.callback || c.errorCallback) b.callbackList.emplace(id, std::move(c));
    try {
        if (!b.workerToMain ||
            !b.workerToMain->send({MSG_TYPE_MAIN_INSTANCE_METHOD, id, classFullName, methodName,
                                   pf::Value(std::make_shared<pf::List>(args))}))
            throw std::runtime_error("the bridge is not set up");
    } catch (const std::exception& e) {
        log().error("Cannot call the UI thread: {}", e.what());
        failCall(id, e.what());
    }
}

void SimpleWorker::registerInstance(const std::string& classFullName,
                                    const std::shared_ptr<pf::Invocable>& instance) {
    SaveGame::registerClasses();
    bridge().mainInstances[classFullName] = instance;
}

void SimpleWorker::callSave(const std::string& classFullName, const std::string& gameType) {
    SaveGame::registerClasses();
    sendToWorker({MSG_TYPE_SAVE_INSTANCE, classFullName, gameType});
}

void SimpleWorker::callAutoSave(const std::string& classFullName, const std::string& gameType,
                                double elapsedTime) {
    SaveGame::registerClasses();
    sendToWorker({MSG_TYPE_AUTO_SAVE_INSTANCE, classFullName, gameType, elapsedTime});
}

void SimpleWorker::debug(const std::string& message) {
    sendToWorker({MSG_TYPE_DEBUG, message});
}

void SimpleWorker::callDebug(const std::string& message) {
    Bridge& b = bridge();
    if (b.isPrimordial) {
        log().info("FALLBACK DEBUG --->" + message);
        return;
    }
    if (!b.workerToMain) {
        log().info("No bridge to send the debug line: " + message);
        return;
    }
    try {
        b.workerToMain->send({MSG_TYPE_DEBUG, message});
    } catch (const std::exception& e) {
        log().error("Cannot send a debug line: {}", e.what());
    }
}

pf::Value SimpleWorker::initResourceBundle(const pf::List& args) {
    // The message bundle is one per process here and the worker thread reads
    // the UI thread's texts already; filling it from the worker would race.
    if (!isPrimordial()) return pf::Value();
    if (auto m = args.at(0).map()) ResourceBundle::initFromMap(*m);
    return pf::Value();
}

void SimpleWorker::clearCaches() {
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

size_t SimpleWorker::waitingCalls() {
    return bridge().callbackList.size();
}
size_t SimpleWorker::cachedAnswers() {
    return bridge().methodReturnCache.size();
}
int SimpleWorker::lastCallId() {
    return bridge().callId;
}
bool SimpleWorker::hasInstance(const std::string& classFullName) {
    return bridge().instanceMap.count(classFullName) != 0;
}

// ---- UI thread: messages from the worker -------------------------------------

void SimpleWorker::onMainMessage(const pf::List& m) {
    Bridge& b = bridge();
    try {
        const int type = m.at(0).toInt();
        switch (type) {
            case MSG_TYPE_PING:
                SaveGame::registerClasses();
                b.workerRunning = true;
                log().info("Worker running");
                return;
            case MSG_TYPE_METHOD:
            case MSG_TYPE_INSTANCE_METHOD: {
                const int id = m.at(1).toInt();
                auto it = b.callbackList.find(id);
                if (it == b.callbackList.end()) {
                    log().info("An answer for call {} that nobody waits for is ignored", id);
                    return;
                }
                SimpleWorkerCall c = std::move(it->second);
                b.callbackList.erase(it);
                const pf::Value result = m.at(2);
                log().debug("{} answered in {} ms", c.toString(), nowMs() - c.initTime);
                if (type == MSG_TYPE_METHOD && !c.cacheKey.empty()) {
                    if (b.methodReturnCache.size() > CACHE_LIMIT) b.methodReturnCache.clear();
                    b.methodReturnCache[c.cacheKey] = pf::copyForThread(result);
                }
                if (c.callback) c.callback(c.callbackArgs(result));
                return;
            }
            case MSG_TYPE_METHOD_ERROR: {
                const int id = m.at(1).toInt();
                log().error(m.at(2).toText());
                failCall(id, m.at(2).toText());
                return;
            }
            case MSG_TYPE_CREATE_INSTANCE:
                log().error("The worker could not create " + m.at(1).toText() + ": " + m.at(2).toText());
                return;
            case MSG_TYPE_DEBUG:
                log().info("[Worker] MSG_TYPE_DEBUG " + m.at(1).toText());
                return;
            case MSG_TYPE_MAIN_INSTANCE_METHOD: {
                const pf::Value id = m.at(1);
                const std::string cls = m.at(2).toText();
                const std::string method = m.at(3).toText();
                const pf::List args = m.at(4).list() ? *m.at(4).list() : pf::List{};
                auto target = b.mainInstances[cls].lock();
                if (!target || !target->methodTable().has(method)) {
                    const std::string text =
                        errorText(cls, method, args, target ? "Method not found" : "no instance");
                    log().error(text);
                    sendToWorker({MSG_TYPE_METHOD_ERROR, id, text});
                    return;
                }
                try {
                    pf::Value result = invokeOn(*target, method, args);
                    sendToWorker({MSG_TYPE_MAIN_INSTANCE_METHOD, id, result});
                } catch (const std::exception& e) {
                    const std::string text = errorText(cls, method, args, e.what());
                    log().error(text);
                    sendToWorker({MSG_TYPE_METHOD_ERROR, id, text});
                }
                return;
            }
            case MSG_TYPE_REUSE_INSTANCE:
                log().info("The worker did not take the saved system of " + m.at(1).toText());
                return;
            case MSG_TYPE_SAVE_INSTANCE:
                SaveGame::registerClasses();
                if (!m.at(1).isNullish()) SaveGame::saveSystem(m.at(1), m.at(2).toText());
                return;
            case MSG_TYPE_AUTO_SAVE_INSTANCE:
                if (!m.at(1).isNullish())
                    SaveGame::autoSaveSystem(m.at(1), m.at(2).toText(), m.at(3).toNumber());
                return;
            default:
                log().error("Unknown message from the worker: " + textOf(m));
        }
    } catch (const std::exception& e) {
        log().error("Error handling a worker message " + textOf(m) + ": " + e.what());
    }
}

// ---- worker: messages from the UI thread --------------------------------------

void SimpleWorker::onWorkerMessage(const pf::List& m) {
    try {
        handleWorkerMessage(m);
    } catch (const std::exception& e) {
        const std::string text = "worker error processing request: " + textOf(m) + " (" + e.what() + ")";
        sendToMain({MSG_TYPE_DEBUG, text});
        // A call must not be left waiting for an answer that will never come.
        const int type = m.at(0).toInt();
        if (type == MSG_TYPE_METHOD || type == MSG_TYPE_INSTANCE_METHOD)
            sendToMain({MSG_TYPE_METHOD_ERROR, m.at(1), text});
    }
}

void SimpleWorker::handleWorkerMessage(const pf::List& m) {
    Bridge& b = bridge();
    const int type = m.at(0).toInt();
    switch (type) {
        case MSG_TYPE_PING:
            SaveGame::registerClasses();
            sendToMain({MSG_TYPE_PING, true});
            return;
        case MSG_TYPE_METHOD: {
            const pf::Value id = m.at(1);
            const std::string cls = m.at(2).toText();
            const std::string name = m.at(3).toText();
            const pf::List args = m.at(4).list() ? *m.at(4).list() : pf::List{};
            StaticFunction fn = functionOf(cls, name);
            if (!fn) {
                sendToMain({MSG_TYPE_METHOD_ERROR, id,
                            "Method " + cls + "." + name + " not found on [" + joinedClasses() + "]"});
                return;
            }
            pf::Value result;
            try {
                result = fn(args);
            } catch (const std::exception& e) {
                sendToMain({MSG_TYPE_METHOD_ERROR, id, errorText(cls, name, args, e.what())});
                return;
            }
            sendToMain({MSG_TYPE_METHOD, id, result});
            return;
        }
        case MSG_TYPE_CREATE_INSTANCE: {
            SaveGame::registerClasses();
            const std::string name = m.at(1).toText();
            const pf::List args = m.at(2).list() ? *m.at(2).list() : pf::List{};
            try {
                InstanceFactory factory;
                {
                    Tables& t = tables();
                    std::lock_guard lock(t.mutex);
                    auto it = t.factories.find(name);
                    if (it != t.factories.end()) factory = it->second;
                }
                if (!factory) throw std::runtime_error("no such class");
                pf::Value instance = factory(args);
                if (instance.isNullish()) throw std::runtime_error("nothing made");
                b.instanceMap[name] = instance;
                callDebug("createInstance:" + name + "(" + textOf(args) + ")");
            } catch (const std::exception& e) {
                sendToMain({MSG_TYPE_CREATE_INSTANCE, name, errorText(name, "new", args, e.what())});
            }
            return;
        }
        case MSG_TYPE_REMOVE_INSTANCE:
            b.instanceMap.erase(m.at(1).toText());
            return;
        case MSG_TYPE_INSTANCE_METHOD: {
            const pf::Value id = m.at(1);
            const std::string cls = m.at(2).toText();
            const std::string method = m.at(3).toText();
            const pf::List args = m.at(4).list() ? *m.at(4).list() : pf::List{};
            callDebug("callInstanceMethod " + cls + "." + method);
            auto it = b.instanceMap.find(cls);
            auto* target =
                it == b.instanceMap.end() ? nullptr : dynamic_cast<pf::Invocable*>(it->second.record().get());
            if (!target) {
                sendToMain({MSG_TYPE_METHOD_ERROR, id, errorText(cls, method, args, "no instance")});
                return;
            }
            try {
                pf::Value result = invokeOn(*target, method, args);
                sendToMain({MSG_TYPE_INSTANCE_METHOD, id, result});
            } catch (const std::exception& e) {
                sendToMain({MSG_TYPE_METHOD_ERROR, id, errorText(cls, method, args, e.what())});
            }
            return;
        }
        case MSG_TYPE_DEBUG:
            log().info("[Main] " + m.at(1).toText());
            return;
        case MSG_TYPE_MAIN_INSTANCE_METHOD: {
            const int id = m.at(1).toInt();
            auto it = b.callbackList.find(id);
            if (it == b.callbackList.end()) return;  // proxy calls wait for nothing
            SimpleWorkerCall c = std::move(it->second);
            b.callbackList.erase(it);
            if (c.callback) c.callback(c.callbackArgs(m.at(2)));
            return;
        }
        case MSG_TYPE_METHOD_ERROR:
            failCall(m.at(1).toInt(), m.at(2).toText());
            return;
        case MSG_TYPE_REUSE_INSTANCE: {
            SaveGame::registerClasses();
            const std::string name = m.at(1).toText();
            const pf::Value system = m.at(3);
            auto record = system.record();
            if (record && record->recordType().writeName() == name)
                b.instanceMap[name] = system;
            else
                b.instanceMap.erase(name);
            callDebug("reuseInstance:" + name + " for " + m.at(2).toText());
            callDebug(std::string("reuseInstance kept: ") + (b.instanceMap.count(name) ? "yes" : "no"));
            return;
        }
        case MSG_TYPE_SAVE_INSTANCE: {
            SaveGame::registerClasses();
            const std::string name = m.at(1).toText();
            auto it = b.instanceMap.find(name);
            callDebug("callSave:" + name);
            sendToMain({MSG_TYPE_SAVE_INSTANCE, it == b.instanceMap.end() ? pf::Value::null() : it->second,
                        m.at(2)});
            return;
        }
        case MSG_TYPE_AUTO_SAVE_INSTANCE: {
            SaveGame::registerClasses();
            const std::string name = m.at(1).toText();
            auto it = b.instanceMap.find(name);
            pf::Value instance = it == b.instanceMap.end() ? pf::Value::null() : it->second;
            if (auto r = instance.record())
                if (const auto* f = r->recordType().findField("elapsedTime")) f->set(*r, m.at(3));
            callDebug("callAutoSave:" + name);
            sendToMain({MSG_TYPE_AUTO_SAVE_INSTANCE, instance, m.at(2), m.at(3)});
            return;
        }
        default:
            throw std::runtime_error("unknown message type");
    }
}

}  // namespace zt
