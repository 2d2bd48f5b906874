#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/loop/Owner.h"
#include "platform/value/List.h"
#include "platform/value/MethodTable.h"
#include "platform/value/Value.h"
#include "platform/worker/MessageChannel.h"
#include "platform/worker/Worker.h"
#include "savegame/SimpleWorker.h"
#include "savegame/SimpleWorkerCall.h"

namespace zt {

class Logger;

/// What the sources of SimpleWorker share, defined in SimpleWorker.cpp; their own
/// namespace keeps them clear of other classes' helpers at link time.
namespace detail::worker {

Logger& log();

/// The process-wide tables: code, not state, so both threads read them.
struct Tables {
    std::mutex mutex;
    std::map<std::string, SimpleWorker::FunctionTable> callable;
    /// The classes given by addCallableClass, in the order they came.
    std::vector<std::string> published;
    std::map<std::string, SimpleWorker::InstanceFactory> factories;
    std::map<std::string, SimpleWorker::InstanceReuse> reuses;
    /// Messages sent between the threads, either way, that the other side has not yet handled: while
    /// any is, more may follow (an instance's calls back to the UI thread) without the clock moving.
    std::atomic<int> inFlight{0};
};

/// The one set of tables, with the built-in classes added on first use.
Tables& tables();

/// The state of one thread's side of the bridge.
struct Bridge {
    bool isPrimordial = pf::Worker::isPrimordial();
    bool workerRunning = false;
    /// UI thread: the worker's report that it runs has arrived, and the ping has gone out.
    bool startReported = false;
    bool pingSent = false;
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

/// This thread's state: one object per thread.
Bridge& bridge();

/// Sends a message across, counted in flight until the other side has handled it (see settled).
/// False, or a throw, when it could not go; it is then not counted.
bool post(const pf::MessageChannelPtr& channel, const pf::List& message);
/// The receiving side has handled a message.
void settled();

double nowMs();
std::string textOf(const pf::List& l);
std::string joinedClasses();
std::string errorText(const std::string& cls, const std::string& method, const pf::List& args,
                      const std::string& what);
pf::Value invokeOn(pf::Invocable& target, const std::string& method, const pf::List& args);

}  // namespace detail::worker

}  // namespace zt
