#pragma once

#include <stdexcept>
#include <string>

namespace zt {

/// A failure of the card kernel, raised to the calling game system with its
/// message text (empty where the kernel has nothing to say).
class SysError : public std::runtime_error {
  public:
    explicit SysError(const std::string& message = {}) : std::runtime_error(message) {}
};

}  // namespace zt
