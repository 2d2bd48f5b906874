#pragma once

namespace zt {

/// The bridge to a hosting web page, which exists only in a web build.
class ExternalInterface {
  public:
    static bool available() { return false; }
};

}  // namespace zt
