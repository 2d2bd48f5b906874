#pragma once

namespace zt {

/// Connects the app's service seams to the desktop stand-ins of the native
/// kits: the extension packages, link opening, the native web view, the
/// camera, sibling-app launches, the connection's cached query for the
/// notification feed, and the advert calls of the web view. Safe to call
/// more than once; the locator and the analytics wrapper call it.
class NativeServices {
  public:
    static void install();
};

}  // namespace zt
