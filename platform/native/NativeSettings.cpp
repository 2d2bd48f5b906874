#include "platform/native/NativeSettings.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/loop/Trace.h"

namespace pf {

namespace {
std::string& forced() {
    static std::string f;
    return f;
}
}  // namespace

std::string NativeSettings::folder() {
    if (!forced().empty()) return forced();
    if (const char* d = std::getenv("ZT_NATIVE_DIR"); d && *d) return d;
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x) return std::string(x) + "/ztgames/native";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.config/ztgames/native";
}

void NativeSettings::setFolder(std::string f) {
    forced() = std::move(f);
}

std::string NativeSettings::pathOf(const std::string& kit) {
    return folder() + "/" + kit + ".json";
}

nlohmann::json NativeSettings::read(const std::string& kit) {
    std::ifstream in(pathOf(kit), std::ios::binary);
    if (!in) return nlohmann::json::object();
    std::stringstream s;
    s << in.rdbuf();
    try {
        auto j = nlohmann::json::parse(s.str());
        if (j.is_object()) return j;
        trace("native settings " + pathOf(kit) + " is not a JSON object; ignored");
    } catch (const std::exception& e) {
        trace("native settings " + pathOf(kit) + " is not valid JSON; ignored: " + e.what());
    }
    return nlohmann::json::object();
}

bool NativeSettings::write(const std::string& kit, const nlohmann::json& settings) {
    std::error_code ec;
    std::filesystem::create_directories(folder(), ec);
    const std::string path = pathOf(kit);
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) {
            trace("cannot write native settings " + path);
            return false;
        }
        out << settings.dump(2);
    }
    std::filesystem::rename(tmp, path, ec);
    if (ec) trace("cannot write native settings " + path + ": " + ec.message());
    return !ec;
}

std::string NativeSettings::text(const nlohmann::json& j, const std::string& key, const std::string& def) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : def;
}

bool NativeSettings::flag(const nlohmann::json& j, const std::string& key, bool def) {
    auto it = j.find(key);
    return it != j.end() && it->is_boolean() ? it->get<bool>() : def;
}

double NativeSettings::number(const nlohmann::json& j, const std::string& key, double def) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<double>() : def;
}

}  // namespace pf
