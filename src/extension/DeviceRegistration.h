#pragma once

#include <cstdint>
#include <string>

#include "platform/loop/Owner.h"
#include "platform/value/List.h"
#include "utils/InFlightRequest.h"

namespace zt {

/// The registration of this device's guest account with the server (the guest button): one at a
/// time. An ask while one is in flight waits for its answer; an ask soon after an account was made,
/// before anybody signed in with it, gets that account: the server would make a second one.
class DeviceRegistration {
  public:
    using Answer = InFlightRequest::Answer;

    explicit DeviceRegistration(int64_t limitMs) : limitMs_(limitMs), request_(limitMs) {}

    /// Sends the registration call, or joins the one that serves this device now. False when
    /// nothing could be sent (no connection): the caller's answers are not called.
    bool send(const std::string& method, const pf::List& args, Answer onAnswer, Answer onError);
    /// Forgets everything (a new start of the services).
    void reset();

  private:
    void answered(const pf::Value& user);
    static int64_t now();

    int64_t limitMs_;
    InFlightRequest request_;
    /// The account of the last answer and when it came.
    pf::Value made_;
    int64_t madeAt_ = -1;
    pf::Owner owner_;
};

}  // namespace zt
