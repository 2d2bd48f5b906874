#pragma once

#include <map>
#include <optional>
#include <string>

namespace zt {

/// Push notifications: the do-nothing base.
class PushExtension {
  public:
    virtual ~PushExtension() = default;
    /// The device's push token; the base answers the empty text, the wrapper none before a registration.
    virtual std::optional<std::string> getPushToken() const { return std::string(); }
    virtual void setTag(const std::map<std::string, std::string>&) {}
};

}  // namespace zt
