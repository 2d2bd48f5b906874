#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/value/List.h"
#include "platform/value/MethodTable.h"
#include "savegame/SimpleWorkerCall.h"

namespace zt {

/// Runs offline game work on the background worker: static calls of listed
/// classes (with a cache of answers), worker-side instances called by method
/// name, calls back into objects registered on the UI thread, and saving of a
/// worker-side system through the UI thread. Every class-level value exists
/// once per thread. Until the worker has answered its ping, static calls run
/// at once on the calling thread. Every call that is sent gets its answer or
/// its error back, so no caller waits for ever.
class SimpleWorker {
  public:
    enum MessageType {
        MSG_TYPE_PING = 1,
        MSG_TYPE_METHOD = 2,
        MSG_TYPE_METHOD_ERROR = 3,
        MSG_TYPE_CREATE_INSTANCE = 4,
        MSG_TYPE_REMOVE_INSTANCE = 5,
        MSG_TYPE_INSTANCE_METHOD = 6,
        MSG_TYPE_DEBUG = 7,
        MSG_TYPE_MAIN_INSTANCE_METHOD = 8,
        MSG_TYPE_REUSE_INSTANCE = 9,
        MSG_TYPE_SAVE_INSTANCE = 10,
        MSG_TYPE_AUTO_SAVE_INSTANCE = 11,
    };
    static constexpr size_t CACHE_LIMIT = 20;

    /// A public static function of a callable class, over argument lists.
    using StaticFunction = pf::Value (*)(const pf::List& args);
    /// A class's functions by name: how an engine publishes them and how it calls them.
    using FunctionTable = std::map<std::string, StaticFunction>;
    /// Makes a worker-side instance from the argument list (its one constructor argument).
    using InstanceFactory = std::function<pf::Value(const pf::List& args)>;

    /// The classes whose static functions call may run, in lookup order: the kernel's
    /// own, then every class published since (the games' bots).
    static std::vector<std::string> CALLABLE_CLASSES();
    /// Publishes the static functions of a class by name, which makes it callable
    /// (the kernel's own are built in). Done once at start-up, before the worker starts.
    static void addCallableClass(const std::string& className, FunctionTable functions);
    /// How the worker makes an instance of a class full name (its record alias).
    static void addInstanceClass(const std::string& classFullName, InstanceFactory factory);
    /// Gives a saved instance handed to the worker (reuseInstance) what a made one gets from its
    /// factory (its links on the worker), on the worker, before any call reaches it.
    using InstanceReuse = std::function<void(const pf::Value& instance)>;
    static void addInstanceReuse(const std::string& classFullName, InstanceReuse reuse);

    /// This thread's bridge object.
    static SimpleWorker& workerManager();
    /// True on the UI thread, false on the worker.
    static bool isPrimordial();
    /// UI thread: the worker has answered the ping.
    static bool workerRunning();

    /// Starts the worker once.
    void startWorker();
    /// Ends the worker; the calls still waiting get an error (app exit, tests).
    static void stopWorker();

    static void call(StaticFunction method, const pf::List& args, WorkerCallback callback,
                     std::optional<pf::List> includeArgsToCallback = std::nullopt,
                     bool cancelPreviousInvocation = true, bool callInAnotherThread = true,
                     WorkerErrorCallback errorCallback = nullptr);
    /// The same static call, naming the listed class and its function ("MeldsHandler",
    /// "getBestMelds"). A name no listed class publishes is an error, answered at once.
    static void call(const std::string& className, const std::string& functionName, const pf::List& args,
                     WorkerCallback callback, std::optional<pf::List> includeArgsToCallback = std::nullopt,
                     bool cancelPreviousInvocation = true, bool callInAnotherThread = true,
                     WorkerErrorCallback errorCallback = nullptr);
    /// The names of the functions a class publishes, in name order (none for a class not published).
    static std::vector<std::string> functionsOf(const std::string& className);
    /// The function a listed class publishes under that name, or none.
    static StaticFunction function(const std::string& className, const std::string& functionName);
    static void createInstance(const std::string& classFullName, const pf::List& args);
    static void reuseInstance(const std::string& classFullName, const std::string& gt);
    /// The same with the saved system already read (the save of the game type, as the store holds it).
    static void reuseInstance(const std::string& classFullName, const std::string& gt, const pf::Value& system);
    static void removeInstance(const std::string& className);
    static void callInstanceMethod(const std::string& classFullName, const std::string& methodName,
                                   const pf::List& args = {}, WorkerCallback callback = nullptr,
                                   std::optional<pf::List> includeArgsToCallback = std::nullopt,
                                   WorkerErrorCallback errorCallback = nullptr);
    /// Worker: calls a method of the UI-thread object registered for the class.
    static void callMainInstanceMethod(const std::string& classFullName, const std::string& methodName,
                                       const pf::List& args = {}, WorkerCallback callback = nullptr,
                                       std::optional<pf::List> includeArgsToCallback = std::nullopt,
                                       WorkerErrorCallback errorCallback = nullptr);
    /// UI thread: the object that worker-side code reaches for that class (held weakly).
    static void registerInstance(const std::string& classFullName,
                                 const std::shared_ptr<pf::Invocable>& instance);
    static void callSave(const std::string& classFullName, const std::string& gameType);
    static void callAutoSave(const std::string& classFullName, const std::string& gameType,
                             double elapsedTime);
    static void debug(const std::string& message);
    static void callDebug(const std::string& message);
    /// Worker, through call: fills the worker's message bundle from the UI thread's map.
    static pf::Value initResourceBundle(const pf::List& args);
    /// Forgets cached names and answers and the waiting calls.
    static void clearCaches();

    /// The game types whose systems and searches use the worker (remote list).
    static std::vector<std::string> getWorkerGameTypes();
    /// Counts of this thread's state (tests and diagnostics).
    static size_t waitingCalls();
    /// UI thread: something the worker will send without the clock moving is still to come (a call's
    /// answer, the report that it started, the ping's answer). A manual clock waits for it.
    static bool answersPending();
    static size_t cachedAnswers();
    static int lastCallId();
    /// Worker: whether an instance of that class is kept.
    static bool hasInstance(const std::string& classFullName);
    /// Worker: the instance kept for that class, null when none (a published function of a tool's
    /// sends a copy of it back to look at).
    static pf::Value keptInstance(const std::string& classFullName);

  private:
    static void callFound(StaticFunction method, const std::string& className,
                          const std::string& functionName, const pf::List& args, WorkerCallback callback,
                          std::optional<pf::List> includeArgsToCallback, bool callInAnotherThread,
                          WorkerErrorCallback errorCallback);
    static void sendToWorker(const pf::List& message, int callId = 0);
    static void sendToMain(const pf::List& message);
    static void onMainMessage(const pf::List& m);
    static void onWorkerMessage(const pf::List& m);
    static void handleWorkerMessage(const pf::List& m);
    static void workerMain();
    static void failCall(int callId, const std::string& text);
};

}  // namespace zt
