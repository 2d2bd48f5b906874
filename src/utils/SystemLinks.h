#pragma once

#include <functional>
#include <string>

namespace zt {

/// Opening a link in the system (the external browser, a store page, the
/// device settings). The platform services install the opener; until then
/// the link is only written to the console.
class SystemLinks {
  public:
    static bool open(const std::string& url);
    static void setOpener(std::function<bool(const std::string&)> opener);
};

}  // namespace zt
