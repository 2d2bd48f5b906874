#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/value/List.h"
#include "platform/value/Value.h"

namespace zt {

class DIVUShared;

using ResultCallback = std::function<void(const pf::Value&)>;

/// A call waiting for its result. Ids come from one counter of the whole run,
/// so the first is 1.
class MethodReturn {
  public:
    MethodReturn(std::string name, pf::ListPtr args, ResultCallback callback, ResultCallback errorCallback,
                 bool cacheOnlyByMethodName, DIVUShared* shared, bool queryResult = false);

    std::string name;
    pf::ListPtr args;
    ResultCallback callback;
    ResultCallback errorCallback;
    bool cacheOnlyByMethodName;
    DIVUShared* shared;
    int32_t callbackId;
    /// The callback is the controller's handler of cached queries.
    bool queryResult;

    /// name, " / ", the arguments' text (secrets masked).
    std::string toString() const;

    static uint32_t callbackCount();

  private:
    static uint32_t& counter();
};

}  // namespace zt
