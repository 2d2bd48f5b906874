#pragma once

#include <functional>

#include "connection/MethodReturn.h"
#include "platform/value/Value.h"

namespace zt {

/// How the friends' screens read the server's answers to their actions.
class ServerAnswer {
  public:
    ServerAnswer() = delete;
    /// An answer that says yes: only false is a refusal; an answer without a value is the
    /// server's plain "done" (errors come through the error handler, see refusal).
    static bool agrees(const pf::Value& answer) { return !(answer.isBool() && !answer.asBool()); }
    /// The error handler of a call whose answer handler takes refusals: an error is a refusal,
    /// whatever value it carries.
    static ResultCallback refusal(ResultCallback answered) {
        return [answered = std::move(answered)](const pf::Value&) { answered(pf::Value(false)); };
    }
};

}  // namespace zt
