#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/loop/EventDispatcher.h"
#include "platform/loop/Owner.h"
#include "platform/value/Value.h"

namespace zt {

/// One server request of a kind at a time: a caller that asks while it is in
/// flight sends nothing and waits for the same answer. The wait lapses after a
/// limit, so an answer that never comes blocks nobody for ever.
class InFlightRequest {
  public:
    using Answer = std::function<void(const pf::Value&)>;

    explicit InFlightRequest(int64_t limitMs) : limitMs_(limitMs) {}

    /// Adds the caller's answers to the waiting ones; true when no request is in
    /// flight, so that the caller sends it (and reports with answer or fail).
    bool join(Answer onAnswer = {}, Answer onError = {});
    /// A request is sent and neither answered nor lapsed.
    bool inFlight() const;
    /// The request's answer (or error) reaches every waiting caller, in the order they came.
    void answer(const pf::Value& result);
    void fail(const pf::Value& error);
    /// Forgets the request and its waiting callers (it could not be sent, or what carried it is gone).
    void drop();
    /// Drops the request in flight when the dispatcher sends that event (the connection that
    /// carried it failed: its answer will not come).
    void droppedOn(pf::EventDispatcher& dispatcher, const std::string& type);

  private:
    void finish(const pf::Value& v, bool ok);
    static int64_t now();

    int64_t limitMs_;
    int64_t sentAt_ = -1;
    std::vector<std::pair<Answer, Answer>> waiting_;
    pf::Owner watch_;
};

}  // namespace zt
