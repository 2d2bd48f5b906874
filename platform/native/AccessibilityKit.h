#pragma once

#include <memory>

namespace pf {

/// The platform's accessibility service stand-in ("accessibility.json":
/// "active"). The desktop runs no screen reader for the app, so it is off
/// unless the file or a test turns it on; a refresh hands the objects'
/// accessibility properties to the reader (here: counts them as handed over).
class AccessibilityKit {
  public:
    static AccessibilityKit& instance();
    static void reset();

    bool isActive() const { return active; }
    /// Hands the changed accessibility properties of the display list to the reader.
    void updateProperties();

    bool active = false;
    int refreshes = 0;

  private:
    AccessibilityKit();
};

}  // namespace pf
