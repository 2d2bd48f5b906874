#pragma once

#include <string>

typedef struct _PangoContext PangoContext;

namespace pf {

/// The fonts text fields use, found through fontconfig. Open Sans is the
/// app's font; a family that is not installed is logged once and replaced
/// by it.
class FontRegistry {
  public:
    /// "Open Sans", or the system's sans-serif family when it is missing.
    static const std::string& defaultFamily();
    /// Whether fontconfig has the family itself (not a substitute).
    static bool isInstalled(const std::string& family);
    /// The family to draw with: the given one when installed, else the default.
    static std::string resolve(const std::string& family);
    /// The Pango context for measuring and drawing text (this thread's).
    static PangoContext* context();
};

}  // namespace pf
