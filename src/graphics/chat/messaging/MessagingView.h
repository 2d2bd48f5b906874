#pragma once

#include <string>

namespace zt {

/// What the messaging service asks of a messaging screen on top: whether it
/// stores an arriving message itself, and the friend the user has just accepted.
class MessagingView {
  public:
    virtual ~MessagingView() = default;
    /// True while it shows the conversation with the user or its conversation list.
    virtual bool takesMessageFrom(const std::string& user) const = 0;
    virtual void onConfirmedFriend(const std::string& nick) = 0;
    /// The friend list re-reads itself when a friend confirms.
    virtual bool isFriendList() const { return false; }
};

}  // namespace zt
