#pragma once

#include <string>

namespace pf {

/// The platform's default shared preferences, read as text by key; the
/// consent stand-in writes the TCF strings there ("preferences.json").
class SharedPreferences {
  public:
    static std::string getString(const std::string& key, const std::string& def = {});
    static void setString(const std::string& key, const std::string& value);
    static void remove(const std::string& key);
};

}  // namespace pf
