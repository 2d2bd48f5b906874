#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace pf {

/// Where the desktop stand-ins of the phone's native kits keep their small
/// settings and state files: one JSON file per kit ("ads.json", ...), in the
/// folder named by ZT_NATIVE_DIR, else under the user's config folder
/// ($XDG_CONFIG_HOME/ztgames/native, or ~/.config/ztgames/native). They hold
/// the advertising id, the consent and the analytics log, so the folder is the
/// user's only (0700) and so are its files (0600), as with the store.
class NativeSettings {
  public:
    static std::string folder();
    /// The folder, made when missing and kept the user's only; empty when it cannot be made.
    static std::string privateFolder();
    /// Writes (or appends) a file that only the user can read, in any folder.
    static bool writePrivate(const std::string& path, std::string_view bytes, bool append = false);
    /// Tests point the kits at a folder of their own; empty restores the default.
    static void setFolder(std::string folder);
    static std::string pathOf(const std::string& kit);

    /// The kit's settings object; an empty object when the file is missing,
    /// and (with a console line) when it is not a JSON object.
    static nlohmann::json read(const std::string& kit);
    /// Writes the kit's file in full (state the kit keeps between runs).
    static bool write(const std::string& kit, const nlohmann::json& settings);

    /// Typed reads that fall back to the default on a missing or mistyped field.
    static std::string text(const nlohmann::json& j, const std::string& key, const std::string& def = {});
    static bool flag(const nlohmann::json& j, const std::string& key, bool def);
    static double number(const nlohmann::json& j, const std::string& key, double def);
};

}  // namespace pf
