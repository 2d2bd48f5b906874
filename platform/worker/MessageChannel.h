#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/value/List.h"
#include "platform/value/Object.h"

namespace pf {

class LoopPoster;

/// One way of messages between two threads. A message is a list of values;
/// send copies it (copyForThread) on the sending thread, so only copies cross.
/// Messages reach the receiver on its own loop, one at a time and in the
/// order they were sent; messages sent before the receiver listens wait.
class MessageChannel : public Object {
  public:
    MessageChannel();

    /// Copies and queues the message. Throws CopyError when it holds a value
    /// that cannot cross (nothing is sent then). False once the channel is closed.
    bool send(const List& message);
    /// Makes the calling thread the receiver: its loop hands each message to fn.
    void receive(std::function<void(ListPtr)> fn);
    /// Drops waiting messages and refuses new ones.
    void close();
    bool isClosed() const;

    std::string typeName() const override { return "MessageChannel"; }

  private:
    struct Shared;
    static void drain(const std::shared_ptr<Shared>& s);
    std::shared_ptr<Shared> s_;
};

using MessageChannelPtr = std::shared_ptr<MessageChannel>;

}  // namespace pf
