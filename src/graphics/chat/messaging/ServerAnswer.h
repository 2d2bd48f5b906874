#pragma once

#include <functional>

#include "connection/MethodReturn.h"
#include "platform/value/Value.h"

namespace zt {

/// How the friends' screens read the server's answers to their actions.
class ServerAnswer {
  public:
    ServerAnswer() = delete;
    /// An answer that says yes: a server error reaches a callback as no value, a refusal as false.
    static bool agrees(const pf::Value& answer) {
        if (answer.isNullish()) return false;
        return answer.isBool() ? answer.asBool() : true;
    }
    /// The error handler of a call whose answer handler takes refusals: an error is a refusal,
    /// whatever value it carries.
    static ResultCallback refusal(ResultCallback answered) {
        return [answered = std::move(answered)](const pf::Value&) { answered(pf::Value()); };
    }
};

}  // namespace zt
