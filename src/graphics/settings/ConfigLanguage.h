#pragma once

#include <memory>
#include <string>

#include "platform/loop/Owner.h"

namespace zt {

class ComboBox;
class Screen;

/// The language chooser of the settings and the switch to the chosen language:
/// the texts on view go back to the base locale, the bundle is reloaded, and
/// once it has arrived (or after a retry) every screen on view translates again.
class ConfigLanguage {
  public:
    static constexpr double FIRST_CHECK_S = 0.5;
    static constexpr double RETRY_S = 2.0;

    /// Opens the list of the six languages on the stage; a choice closes the settings and switches.
    /// The waits run on the owner, which the settings screen keeps (the pending steps keep the screen).
    /// Answers the list (none when no stage stands).
    static std::shared_ptr<ComboBox> openChooser(const std::shared_ptr<Screen>& settings,
                                                 const pf::Owner& owner);
    /// The switch itself, after the settings closed.
    static void switchTo(const std::string& label, const std::shared_ptr<Screen>& settings,
                         const pf::Owner& owner);
    /// Every screen on view translates again; the spinner goes.
    static void apply();
};

}  // namespace zt
