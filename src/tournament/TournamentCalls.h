#pragma once

#include <functional>
#include <string>

#include "platform/loop/Owner.h"
#include "platform/value/List.h"
#include "platform/value/Value.h"

namespace zt {

/// The tournament screens' calls that go straight to the connection: an answer (or a failure) reaches the
/// caller only while its owner is alive, so nothing lands on a screen that has gone.
class TournamentCalls {
  public:
    static constexpr const char* LOGIN_HANDLER = "MobileLoginHandler";
    static constexpr const char* QUEUE_HANDLER = "DIVURoomUserInterfaceDelegate";

    using Answer = std::function<void(const pf::Value&)>;

    /// Sends "handler.method"; false when there is no connection to send it on (the failure then runs
    /// on a later turn of the loop, never inside the caller's own step).
    static bool ask(const std::string& method, pf::List args, pf::OwnerRef alive, Answer onAnswer,
                    Answer onFailure = {});
    /// Sends with no answer expected.
    static void tell(const std::string& method, pf::List args = {});
    /// The cached query: an answer younger than the cache time is reused.
    static void cached(const std::string& method, pf::OwnerRef alive, Answer onAnswer, int cacheMs = 60000);
};

}  // namespace zt
