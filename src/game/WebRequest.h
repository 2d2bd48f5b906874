#pragma once

#include <functional>
#include <string>

#include "platform/net/URLRequest.h"
#include "platform/value/ByteArray.h"

namespace zt {

/// One HTTP request that keeps its loader alive until it ends and then
/// answers exactly once: the status and the body of an answer (any status
/// the server sent), or a transport failure (no answer at all).
class WebRequest {
  public:
    struct Answer {
        int status = 0;  // 0 when the runtime reports none
        std::string text;
        pf::ByteArrayPtr bytes;
    };
    using OnAnswer = std::function<void(const Answer&)>;
    using OnFailure = std::function<void(const std::string& reason)>;

    /// Starts the request; a request that cannot start fails on a later turn.
    static void send(const pf::URLRequest& request, OnAnswer onAnswer, OnFailure onFailure,
                     bool binary = false);
    /// Requests still running.
    static size_t running();
    /// Drops every running request without an answer (tests, app exit).
    static void cancelAll();
};

}  // namespace zt
