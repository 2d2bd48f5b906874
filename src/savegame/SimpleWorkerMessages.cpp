// The worker bridge's receiving ends: the worker's messages on the UI thread and the UI thread's
// requests handled on the worker.
#include "savegame/SimpleWorker.h"

#include <mutex>
#include <stdexcept>

#include "platform/value/Record.h"
#include "platform/worker/ValueCopy.h"
#include "savegame/SaveGame.h"
#include "savegame/SimpleWorkerInternal.h"
#include "utils/Logger.h"

namespace zt {

using namespace detail::worker;

// ---- UI thread: messages from the worker -------------------------------------

void SimpleWorker::onMainMessage(const pf::List& m) {
    Bridge& b = bridge();
    // Callbacks run inside this try, so a std::exception from one is logged below and does not
    // leave this method.
    try {
        const int type = m.at(0).toInt();
        switch (type) {
            // registerClasses comes before workerRunning is set, since from then on callFound
            // sends static calls instead of running them here.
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
                // The call leaves the list before its callback runs: the callback may start new
                // calls that change callbackList, and a second answer with the same id must find
                // nothing.
                SimpleWorkerCall c = std::move(it->second);
                b.callbackList.erase(it);
                const pf::Value result = m.at(2);
                log().debug("{} answered in {} ms", c.toString(), nowMs() - c.initTime);
                // Only static calls are cached, as an instance's answer depends on its state.
                if (type == MSG_TYPE_METHOD && !c.cacheKey.empty()) {
                    // The test comes before the insert and asks for more than the limit, so with
                    // CACHE_LIMIT 20 the cache can grow to 21 answers; the next one empties it and
                    // is then stored as the only entry.
                    if (b.methodReturnCache.size() > CACHE_LIMIT) b.methodReturnCache.clear();
                    // The callback below gets the result itself and may change it, so the cache
                    // takes a separate copy.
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
                // The id belongs to the worker's own callbackList. It is handed back unread, with
                // the result or with the error.
                const pf::Value id = m.at(1);
                const std::string cls = m.at(2).toText();
                const std::string method = m.at(3).toText();
                const pf::List args = m.at(4).list() ? *m.at(4).list() : pf::List{};
                // Locking the weak pointer keeps the object alive until the method has returned,
                // even if its owner lets go meanwhile.
                auto target = b.mainInstances[cls].lock();
                if (!target || !target->methodTable().has(method)) {
                    const std::string text =
                        errorText(cls, method, args, target ? "Method not found" : "no instance");
                    log().error(text);
                    sendToWorker({MSG_TYPE_METHOD_ERROR, id, text});
                    return;
                }
                // sendToWorker stands inside the try, so a result whose sending throws is answered
                // with an error too.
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
            // The worker sends null when it keeps no instance of the class; saveSystem is then not
            // called, so a missing instance does not replace a stored save.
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
        const std::string text = "worker error processing request: " + textOf(m);
        sendToMain({MSG_TYPE_DEBUG, text});
        // A call must not be left waiting for an answer that will never come.
        const int type = m.at(0).toInt();
        // Only these two types carry, at index 1, the id of a call waiting on the UI thread. In
        // MSG_TYPE_MAIN_INSTANCE_METHOD the id is the worker's own, and a create request has the
        // class name there.
        if (type == MSG_TYPE_METHOD || type == MSG_TYPE_INSTANCE_METHOD)
            sendToMain({MSG_TYPE_METHOD_ERROR, m.at(1), text + ": " + e.what()});
    }
}

void SimpleWorker::handleWorkerMessage(const pf::List& m) {
    Bridge& b = bridge();
    const int type = m.at(0).toInt();
    switch (type) {
        // The answer goes out after registerClasses, because the UI thread starts to send static
        // calls as soon as it has handled it.
        case MSG_TYPE_PING:
            SaveGame::registerClasses();
            sendToMain({MSG_TYPE_PING, true});
            return;
        case MSG_TYPE_METHOD: {
            const pf::Value id = m.at(1);
            const std::string cls = m.at(2).toText();
            const std::string name = m.at(3).toText();
            const pf::List args = m.at(4).list() ? *m.at(4).list() : pf::List{};
            StaticFunction fn = function(cls, name);
            if (!fn) {
                sendToMain({MSG_TYPE_METHOD_ERROR, id,
                            "Method " + cls + "." + name + " not found on [" + joinedClasses() + "]"});
                return;
            }
            pf::Value result;
            // Only the function's own exceptions are answered here; one from sending the result
            // goes up to onWorkerMessage, which answers with an error for the same id.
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
                // The factory is copied under the lock and run after its release, so that a slow
                // factory does not hold up the other thread and one that uses the tables itself
                // does not lock the mutex twice.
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
                // One instance is kept per class name: a new one replaces the old, and when
                // creation fails the earlier one stays in use, since this line is not reached.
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
            // Three cases end as "no instance": no entry for the class, a value that holds no
            // record, and a record that is not Invocable. dynamic_cast of a null pointer gives
            // null, so one test covers them. target is only borrowed; the entry in instanceMap
            // keeps the object.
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
        // Sent when the UI thread had no such object or method, or the method threw; the id is
        // that of the worker's own waiting call.
        case MSG_TYPE_METHOD_ERROR:
            failCall(m.at(1).toInt(), m.at(2).toText());
            return;
        case MSG_TYPE_REUSE_INSTANCE: {
            SaveGame::registerClasses();
            const std::string name = m.at(1).toText();
            const pf::Value system = m.at(3);
            auto record = system.record();
            // The saved system is kept only if its type's write name equals the class name asked
            // for. Otherwise an instance already kept is dropped too, so later calls get a "no
            // instance" error instead of running on an older instance.
            if (record && record->recordType().writeName() == name)
                b.instanceMap[name] = system;
            else
                b.instanceMap.erase(name);
            if (b.instanceMap.count(name)) {
                InstanceReuse reuse;
                {
                    Tables& t = tables();
                    std::lock_guard lock(t.mutex);
                    auto it = t.reuses.find(name);
                    if (it != t.reuses.end()) reuse = it->second;
                }
                // A hook that throws is only logged: the instance stays in instanceMap and goes on
                // receiving calls.
                try {
                    if (reuse) reuse(system);
                } catch (const std::exception& e) {
                    log().error("The worker could not take up the saved " + name + ": " + e.what());
                }
            }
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
            // The time is written into the instance before it is sent, so the saved record carries
            // it. A type without that field goes out unchanged, and the time still travels as the
            // fourth element of the message.
            if (auto r = instance.record())
                if (const auto* f = r->recordType().findField("elapsedTime")) f->set(*r, m.at(3));
            callDebug("callAutoSave:" + name);
            sendToMain({MSG_TYPE_AUTO_SAVE_INSTANCE, instance, m.at(2), m.at(3)});
            return;
        }
        default:
            // onWorkerMessage catches this and reports it to the UI thread as a debug line; no
            // error answer goes out, as the type is not one of the two with a waiting call.
            throw std::runtime_error("unknown message type");
    }
}

}  // namespace zt
