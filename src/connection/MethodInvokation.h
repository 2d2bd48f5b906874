#pragma once

#include <cstdint>
#include <string>

#include "connection/MethodReturn.h"

namespace zt {

/// A call kept in the retry queue until the next accepted connection.
class MethodInvokation {
  public:
    MethodInvokation(std::string method, pf::ListPtr parameters, ResultCallback callback,
                     ResultCallback errorCallback, int64_t expirationDate)
        : method(std::move(method)),
          parameters(std::move(parameters)),
          callback(std::move(callback)),
          errorCallback(std::move(errorCallback)),
          expirationDate(expirationDate) {}

    std::string method;
    pf::ListPtr parameters;
    ResultCallback callback;
    ResultCallback errorCallback;
    /// Monotonic ms after which the call is dropped; 0 for never.
    int64_t expirationDate;

    /// method, a blank, the arguments' text (secrets masked).
    std::string toString() const;
};

}  // namespace zt
