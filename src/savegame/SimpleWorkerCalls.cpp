// The worker bridge's calls from the UI thread: static calls with their answer cache, worker-side
// instances, the UI thread's registered objects, saving and debug lines.
#include "savegame/SimpleWorker.h"

#include <mutex>
#include <stdexcept>

#include "platform/store/GraphCodec.h"
#include "platform/value/Map.h"
#include "platform/worker/MessageChannel.h"
#include "platform/worker/ValueCopy.h"
#include "savegame/SaveGame.h"
#include "savegame/SimpleWorkerInternal.h"
#include "utils/Logger.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace detail::worker;

namespace {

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

/// The cache key of a static call: class, function and the encoded arguments,
/// so that arguments whose texts agree ("1" and 1, two different objects) do
/// not share an answer. Empty when the arguments cannot be encoded.
std::string cacheKeyOf(const std::string& cls, const std::string& fn, const pf::List& args) {
    try {
        // getBestMelds of MeldsHandler gives a key that starts with "MeldsHandler.getBestMelds#",
        // followed by the encoded arguments. Whatever can change the result has to be in args.
        return cls + "." + fn + "#" + pf::GraphCodec::encode(pf::Value(std::make_shared<pf::List>(args)));
    } catch (const std::exception&) {
        return {};
    }
}

// Turns a function pointer back into the class and function names that a message to the worker
// carries. The pointer is compared with the published functions class by class, and the first
// match in lookup order wins. A match is remembered in this thread's methodNameCache, which spares
// later calls the search and the lock; a miss is not remembered.
std::optional<std::pair<std::string, std::string>> lookup(SimpleWorker::StaticFunction fn) {
    Bridge& b = bridge();
    auto cached = b.methodNameCache.find(fn);
    if (cached != b.methodNameCache.end()) return cached->second;
    const auto classes = SimpleWorker::CALLABLE_CLASSES();
    Tables& t = tables();
    std::lock_guard lock(t.mutex);
    for (const auto& cls : classes) {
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

}  // namespace

// ---- UI thread: calls --------------------------------------------------------

void SimpleWorker::call(StaticFunction method, const pf::List& args, WorkerCallback callback,
                        std::optional<pf::List> includeArgsToCallback, bool, bool callInAnotherThread,
                        WorkerErrorCallback errorCallback) {
    // A local run needs no names, so lookup is skipped and empty ones are passed. A function that
    // no listed class publishes therefore still runs here, while the same call meant for the
    // worker ends in the error below.
    if (!bridge().workerRunning || !callInAnotherThread) {
        callFound(method, {}, {}, args, std::move(callback), std::move(includeArgsToCallback), false,
                  std::move(errorCallback));
        return;
    }
    auto found = lookup(method);
    if (!found) {
        const std::string text = "method not found on " + joinedClasses();
        log().error(text);
        if (errorCallback) errorCallback(text);
        return;
    }
    callFound(method, found->first, found->second, args, std::move(callback),
              std::move(includeArgsToCallback), true, std::move(errorCallback));
}

// The name is resolved before the choice of thread, so an unknown name is an error in a local run
// too. The error callback then runs inside this call, before it returns.
void SimpleWorker::call(const std::string& className, const std::string& functionName, const pf::List& args,
                        WorkerCallback callback, std::optional<pf::List> includeArgsToCallback, bool,
                        bool callInAnotherThread, WorkerErrorCallback errorCallback) {
    StaticFunction method = function(className, functionName);
    if (!method) {
        const std::string text =
            "Method " + className + "." + functionName + " not found on [" + joinedClasses() + "]";
        log().error(text);
        if (errorCallback) errorCallback(text);
        return;
    }
    callFound(method, className, functionName, args, std::move(callback), std::move(includeArgsToCallback),
              callInAnotherThread, std::move(errorCallback));
}

// Takes one of three ways: a run on this thread, an answer from the cache, or a message to the
// worker. In the first two the callback has already run when this method returns; in the third it
// runs later from onMainMessage, so callers must cope with both orders.
void SimpleWorker::callFound(StaticFunction method, const std::string& cls, const std::string& name,
                             const pf::List& args, WorkerCallback callback,
                             std::optional<pf::List> includeArgsToCallback, bool callInAnotherThread,
                             WorkerErrorCallback errorCallback) {
    Bridge& b = bridge();
    // Captures by reference, so it must be used before callback and includeArgsToCallback are
    // moved into the waiting call below.
    auto reply = [&](const pf::Value& result) {
        if (!callback) return;
        SimpleWorkerCall c;
        c.includeArgsToCallback = includeArgsToCallback;
        callback(c.callbackArgs(result));
    };
    // workerRunning is tested again because the call by name passes its flag on without looking at
    // it.
    if (!b.workerRunning || !callInAnotherThread) {
        pf::Value result;
        // Only the function itself is guarded. An exception thrown by the callback in reply goes
        // on to the caller and is not reported as a failed call.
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
    const std::string key = cacheKeyOf(cls, name, args);
    if (!key.empty()) {
        auto hit = b.methodReturnCache.find(key);
        if (hit != b.methodReturnCache.end()) {
            // The cache keeps its own value, so a callback that changes its result does not alter
            // later answers.
            reply(pf::copyForThread(hit->second));
            return;
        }
    }
    // Ids count up from 1 on each thread. Two equal calls made before the first answer arrives
    // both miss the cache, and each is sent under its own id.
    SimpleWorkerCall c = waitingCall(++b.callId, cls, name, args, std::move(callback),
                                     std::move(errorCallback), std::move(includeArgsToCallback));
    c.cacheKey = key;
    const int id = c.callId;
    b.callbackList.emplace(id, std::move(c));
    sendToWorker({MSG_TYPE_METHOD, id, cls, name, pf::Value(std::make_shared<pf::List>(args))}, id);
}

// Once the worker has answered its ping, the bundle goes out ahead of the create message, so the
// texts are there when the factory runs. A bundle that cannot be read is only warned about, and
// the instance is still requested. Success is not reported back to the caller.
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
    reuseInstance(classFullName, gt, SaveGame::getSaveSystem(gt));
}

// The worker compares the system's type with classFullName and keeps no instance on a mismatch. gt
// serves there only for a debug line, but the order is fixed: the worker reads the system from
// index 3.
void SimpleWorker::reuseInstance(const std::string& classFullName, const std::string& gt,
                                 const pf::Value& system) {
    SaveGame::registerClasses();
    try {
        auto bundle = ResourceBundle::getMessages();
        if (bundle)
            call(&SimpleWorker::initResourceBundle, {pf::Value(std::make_shared<pf::Map>(bundle->map()))},
                 nullptr);
    } catch (const std::exception& e) {
        log().warn("The message bundle is not sent to the worker: {}", e.what());
    }
    sendToWorker({MSG_TYPE_REUSE_INSTANCE, classFullName, gt, system});
}

void SimpleWorker::removeInstance(const std::string& className) {
    sendToWorker({MSG_TYPE_REMOVE_INSTANCE, className});
}

// Unlike a static call, this one uses no cache, since the result depends on the state of the
// worker's instance. The worker answers even when no callback was given; onMainMessage then finds
// no waiting entry and drops the answer.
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

// The id comes from the calling thread's own counter, and the answer is looked up in that thread's
// callbackList, so equal ids on the two threads do not collide.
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
        // The callback runs inside this try as well, so an exception it throws is logged and
        // passed to errorCallback, unlike in the local run of callFound.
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
            !post(b.workerToMain, {MSG_TYPE_MAIN_INSTANCE_METHOD, id, classFullName, methodName,
                                   pf::Value(std::make_shared<pf::List>(args))}))
            throw std::runtime_error("the bridge is not set up");
    } catch (const std::exception& e) {
        log().error("Cannot call the UI thread: {}", e.what());
        failCall(id, e.what());
    }
}

// The caller must keep the shared pointer alive: once the last owner lets go, worker calls for the
// class are answered with an error. A second registration under the same name replaces the first.
void SimpleWorker::registerInstance(const std::string& classFullName,
                                    const std::shared_ptr<pf::Invocable>& instance) {
    SaveGame::registerClasses();
    bridge().mainInstances[classFullName] = instance;
}

// Only asks for the save. The worker sends its instance back and onMainMessage hands it to
// SaveGame, so nothing is saved yet when this returns.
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
    // A line that cannot be sent must not disturb the work that wanted it logged:
    // handleWorkerMessage calls this between the steps of a request.
    try {
        post(b.workerToMain, {MSG_TYPE_DEBUG, message});
    } catch (const std::exception& e) {
        log().error("Cannot send a debug line: {}", e.what());
    }
}

pf::Value SimpleWorker::initResourceBundle(const pf::List& args) {
    // The UI thread's own bundle is where the map came from: only the worker's copy is filled.
    if (isPrimordial()) return pf::Value();
    if (auto m = args.at(0).map()) ResourceBundle::initFromMap(*m);
    return pf::Value();
}

}  // namespace zt
