/*
 * Keeps text values by key in the "preferences" settings. The class holds no copy of its own:
 * setString and remove read the whole document, change one key and write it all back.
 */
#include "platform/native/SharedPreferences.h"

#include "platform/native/NativeSettings.h"

namespace pf {

std::string SharedPreferences::getString(const std::string& key, const std::string& def) {
    return NativeSettings::text(NativeSettings::read("preferences"), key, def);
}

void SharedPreferences::setString(const std::string& key, const std::string& value) {
    auto j = NativeSettings::read("preferences");
    j[key] = value;
    NativeSettings::write("preferences", j);
}

void SharedPreferences::remove(const std::string& key) {
    auto j = NativeSettings::read("preferences");
    j.erase(key);
    NativeSettings::write("preferences", j);
}

}  // namespace pf
