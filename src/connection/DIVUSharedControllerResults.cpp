// The controller's results: answers to waiting calls and the cached queries they fill.
#include "connection/DIVUSharedController.h"

#include <algorithm>
#include <cmath>

#include "connection/CallText.h"
#include "platform/value/Convert.h"
#include "utils/Logger.h"

namespace zt {

// ---------------------------------------------------------------- answers to waiting calls

void DIVUSharedController::deliver(const std::shared_ptr<MethodReturn>& call, const std::string& method,
                                   const pf::Value& result) {
    // A call sent by get carries only an empty callback. Its answer goes to onResult, which fills
    // the cache and serves every query with the same method and arguments.
    if (call->queryResult)
        onResult(method, call->args, result);
    else if (call->callback)
        call->callback(result);
}

void DIVUSharedController::removeWaiting(const std::shared_ptr<MethodReturn>& call) {
    auto it = std::find(methodsWaitingReturn.begin(), methodsWaitingReturn.end(), call);
    // The call may be gone already, for example when its own callback removed the endpoint it
    // belonged to.
    if (it != methodsWaitingReturn.end()) methodsWaitingReturn.erase(it);
}

void DIVUSharedController::setMethodReturn(const std::string& methodName, const pf::Value& result,
                                           int32_t callbackId) {
    // A callback runs before its call is removed, so one that throws leaves it waiting.
    const auto snapshot = methodsWaitingReturn;
    // An id names one call, so the search ends at the first match. An answer whose id no longer
    // waits is dropped, without falling back to the name.
    if (callbackId != -1) {
        for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
            if ((*it)->callbackId != callbackId) continue;
            deliver(*it, methodName, result);
            removeWaiting(*it);
            return;
        }
        return;
    }
    // Without an id, matches are served from newest to oldest. Normally only the newest is served;
    // once a call whose query is marked in flight has been met, the older ones of that name get
    // the same result. With A older than B and only B marked, both are served; with only A marked,
    // B alone is.
    bool metInFlight = false;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        const auto& call = *it;
        if (call->name != methodName) continue;
        // An earlier callback in this loop may have removed this call, while the snapshot still
        // holds it.
        if (std::find(methodsWaitingReturn.begin(), methodsWaitingReturn.end(), call) ==
            methodsWaitingReturn.end())
            continue;
        auto key = cacheKey(call->name, call->args);
        // Read before deliver, because onResult clears the mark. The count test keeps the lookup
        // from adding keys.
        const bool inFlight = waitingReturn.count(key) && waitingReturn[key];
        deliver(call, methodName, result);
        removeWaiting(call);
        if (inFlight) metInFlight = true;
        if (!metInFlight) return;
    }
}

void DIVUSharedController::setMethodException(const std::string& methodName, const pf::Value& error,
                                              int32_t callbackId) {
    // An error goes to one call only, the oldest match, while setMethodReturn starts at the
    // newest.
    const auto snapshot = methodsWaitingReturn;
    for (const auto& call : snapshot) {
        const bool match = callbackId != -1 ? call->callbackId == callbackId : call->name == methodName;
        if (!match) continue;
        // The error callback comes first. Without one, a query is answered with null, which is
        // cached like any result and ends its in-flight mark; a plain callback gets null as well.
        if (call->errorCallback)
            call->errorCallback(error);
        else if (call->queryResult)
            onResult(methodName, call->args, pf::Value::null());
        else if (call->callback)
            call->callback(pf::Value::null());
        removeWaiting(call);
        return;
    }
}

// ---------------------------------------------------------------- cached queries

std::string DIVUSharedController::cacheKey(const std::string& method, const pf::ListPtr& arguments) {
    // Null and empty arguments both give the bare method name, the key that queries cached by name
    // use too. Method "A.b" with 1 and 2 gives "A.b1,2".
    if (!arguments || arguments->empty()) return method;
    return method + arguments->join(",");
}

void DIVUSharedController::forgetCached(const std::string& method, const pf::ListPtr& arguments) {
    const std::string key = cacheKey(method, arguments);
    // The in-flight mark stays, so a query already sent is not sent again and its answer fills the
    // cache anew.
    methodReturnCache.erase(key);
    cachesTime.erase(key);
}

void DIVUSharedController::get(const std::string& method, ResultCallback callback, int cacheTime,
                               pf::ListPtr arguments, bool byName, bool retry, DIVUShared* shared) {
    const int64_t t = now();
    // For answers from the cache, a standard exception from the callback is logged here and does
    // not reach the caller of get.
    auto answer = [&](const pf::Value& v) {
        try {
            if (callback) callback(v);
        } catch (const std::exception& e) {
            logError(e);
        }
    };
    // A query by name accepts the last result of the method, whatever arguments it was asked with;
    // onResult stores that copy under the bare name.
    if (byName) {
        auto ct = cachesTime.find(method);
        if (ct != cachesTime.end() && t - ct->second < cacheTime) {
            logger_.debug("get " + method + " no args from cache: " + methodReturnCache[method].toText());
            answer(methodReturnCache[method]);
            return;
        }
    }
    const std::string key = cacheKey(method, arguments);
    auto ct = cachesTime.find(key);
    // The age must be below cacheTime: stored at 1000 with a cacheTime of 500, an entry is served
    // at 1499 and asked for again at 1500.
    if (ct != cachesTime.end() && t - ct->second < cacheTime) {
        logger_.debug("get " + method + " from cache: " + methodReturnCache[key].toText());
        answer(methodReturnCache[key]);
        return;
    }
    auto cached = methodReturnCache.find(key);
    logger_.debug("get " + method + " not cached: " +
                  (cached == methodReturnCache.end() ? std::string("undefined") : cached->second.toText()) +
                  " age: " + (ct == cachesTime.end() ? std::string("NaN") : std::to_string(t - ct->second)));
    // Listed before anything is sent, so onResult finds it. A query equal to one in flight is only
    // listed and shares that one's answer.
    callbackList.push_back(
        std::make_shared<MethodReturn>(method, arguments, callback, nullptr, byName, shared));
    if (!waitingReturn[key]) {
        const bool sent = [&] {
            if (!socket_.connected()) {
                // The not-connected rules decide (queue, reconnect or drop).
                return propagateMethodWithErrorCallback(
                    method, [this, method, arguments](const pf::Value& r) { onResult(method, arguments, r); },
                    {}, arguments, retry, shared);
            }
            return write(
                method, [](const pf::Value&) {}, {}, arguments, shared, true);
        }();
        // False when nothing was sent or queued, so the next equal query tries again. This one
        // stays in the list and is served by that later answer.
        waitingReturn[key] = sent;
    } else {
        logger_.debug("waiting return for method: " + method +
                      " parameters: " + (arguments ? CallText::argsToString(*arguments) : std::string()));
    }
}

void DIVUSharedController::updateResultCache(const std::string& method, const pf::ListPtr& arguments,
                                             const pf::Value& result) {
    const std::string key = cacheKey(method, arguments);
    methodReturnCache[key] = result;
    cachesTime[key] = now();
    waitingReturn[key] = false;
}

double DIVUSharedController::incrementResultCache(const std::string& method, int64_t increment) {
    auto it = methodReturnCache.find(method);
    // Only the entry under the bare method name is counted up. A missing entry, or one that
    // converts to false, gives 0 and changes nothing.
    if (it == methodReturnCache.end() || !it->second.toBoolean()) return 0;
    waitingReturn[method] = false;
    const double value = static_cast<double>(increment) + it->second.toNumber();
    // A whole sum stays an integer, as the server's own answers are.
    const bool whole = std::trunc(value) == value && std::fabs(value) < 9.0e15;
    // Below 9.0e15 a double holds every whole number exactly, so the conversion loses nothing. 5
    // plus 2 is stored as the integer 7, while 5 plus 2.5 stays 7.5.
    it->second = whole ? pf::Value(static_cast<long long>(value)) : pf::Value(value);
    // The counted value is as fresh as a new answer, so its age starts again.
    cachesTime[method] = now();
    return value;
}

void DIVUSharedController::cleanCache() {
    methodReturnCache.clear();
    cachesTime.clear();
    // Listed queries are dropped without running their callbacks. Calls in methodsWaitingReturn
    // stay, so an answer still on its way fills the cache again.
    callbackList.clear();
    waitingReturn.clear();
}

void DIVUSharedController::onResult(const std::string& method, const pf::ListPtr& args,
                                    const pf::Value& result) {
    // The cache is filled before the callbacks run, so a callback that asks the same query again
    // can be answered from it.
    updateResultCache(method, args, result);
    const std::string text = args ? args->join(",") : std::string();
    std::vector<std::shared_ptr<MethodReturn>> served;
    // Served queries leave the list even when a later callback throws.
    struct Cleanup {
        DIVUSharedController* c;
        std::vector<std::shared_ptr<MethodReturn>>* served;
        ~Cleanup() {
            auto& list = c->callbackList;
            list.erase(std::remove_if(list.begin(), list.end(),
                                      [&](const auto& q) {
                                          return std::find(served->begin(), served->end(), q) !=
                                                 served->end();
                                      }),
                       list.end());
        }
    } cleanup{this, &served};
    // Callbacks may call get, which adds to callbackList, so the loop walks a copy. Queries added
    // meanwhile are not in served and survive the cleanup.
    const auto pending = callbackList;
    for (const auto& q : pending) {
        if (q->name != method) continue;
        // Arguments are compared by their joined text, so a null list and an empty one are equal.
        const bool same = q->args == args || (q->args ? q->args->join(",") : std::string()) == text;
        if (!same) continue;
        // Noted before the callback runs, so a query whose callback throws is removed too.
        served.push_back(q);
        if (q->callback) q->callback(result);
        if (q->cacheOnlyByMethodName) updateResultCache(method, nullptr, result);
    }
}

}  // namespace zt
