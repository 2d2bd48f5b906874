#pragma once

#include <string>

#include <sys/types.h>

namespace zt::test {

/// A private X server (Xvfb) on a free display number, for the window host
/// tests. ok() is false, with a reason, when Xvfb is missing or fails.
class XvfbDisplay {
  public:
    XvfbDisplay();
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    bool ok() const { return !name_.empty(); }
    /// ":N"
    const std::string& name() const { return name_; }
    const std::string& why() const { return why_; }
    static std::string binary();

  private:
    pid_t pid_ = -1;
    std::string name_;
    std::string why_;
};

}  // namespace zt::test
