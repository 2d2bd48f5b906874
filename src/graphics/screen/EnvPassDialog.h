#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/MovieClip.h"

namespace zt {

/// The "Staff only" password dialog that guards the hidden staff menu. The
/// password is a setting: the configuration bundle's "staff_password", else
/// the app's staff settings file.
class EnvPassDialog {
  public:
    static constexpr const char* SETTING = "staff_password";
    static constexpr const char* SETTINGS_FILE = "res/settings/staff.properties";

    /// Opens the dialog; onPassSubmit runs once when the right password is entered.
    static std::shared_ptr<pf::MovieClip> showPassDialog(std::function<void()> onPassSubmit);
    /// The configured password; empty when none is configured (then nothing opens the menu).
    static std::string staffPassword();
    /// A staff setting: the configuration bundle's value of the key, else the staff settings file's;
    /// empty when neither has it.
    static std::string staffSetting(const std::string& key);
};

}  // namespace zt
