#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/value/List.h"

namespace zt {

/// Receives [result, extra arguments...] of a call.
using WorkerCallback = std::function<void(const pf::List& resultAndExtras)>;
/// Receives the error text of a call that failed.
using WorkerErrorCallback = std::function<void(const std::string& error)>;

/// A call that waits for its answer.
class SimpleWorkerCall {
  public:
    int callId = 0;
    std::string className;
    std::string methodName;
    WorkerCallback callback;
    WorkerErrorCallback errorCallback;
    pf::List args;
    std::optional<pf::List> includeArgsToCallback;
    /// Milliseconds since start when the call was made.
    double initTime = 0;
    /// The cache key of a static call (empty: not cached).
    std::string cacheKey;

    /// The result followed by the extra arguments.
    pf::List callbackArgs(const pf::Value& result) const;
    std::string toString() const { return std::to_string(callId) + "-" + methodName; }
};

}  // namespace zt
