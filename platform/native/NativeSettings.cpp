/*
 * Keeps each kit's settings as a JSON file in one folder, which is worked out afresh on every call
 * from an override, the environment and the home directory. A missing, malformed or non-object
 * file reads as an empty object, so the typed getters then fall back to the caller's defaults.
 * Writing first secures the folder, then fills a temporary file and renames it over the real one.
 * Failures to write are traced and returned rather than thrown.
 */
#include "platform/native/NativeSettings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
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
    // A variable that is set but empty counts as unset: with an empty ZT_NATIVE_DIR and
    // XDG_CONFIG_HOME=/tmp/c the result is /tmp/c/ztgames/native.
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

std::string NativeSettings::privateFolder() {
    const std::string f = folder();
    std::error_code ec;
    std::filesystem::create_directories(f, ec);
    // The error code of the creation is not looked at, because chmod fails on a folder that does
    // not exist and so covers both cases. It also narrows the rights of a folder that was already
    // there.
    if (::chmod(f.c_str(), 0700) != 0) {
        trace("native settings folder " + f + " cannot be made: " + std::strerror(errno));
        return {};
    }
    return f;
}

bool NativeSettings::writePrivate(const std::string& path, std::string_view bytes, bool append) {
    // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link.
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | (append ? O_APPEND : O_TRUNC);
    const int fd = ::open(path.c_str(), flags, 0600);
    if (fd < 0) return false;
    // A file made by an earlier run with wider rights gets the user's only too.
    ::fchmod(fd, 0600);
    bool ok = true;
    // One write may take only part of the bytes, so the loop goes on from what is done and retries
    // after a signal. Empty input skips the loop and still leaves a created or truncated file.
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        done += static_cast<size_t>(n);
    }
    // The close comes first in the condition so that the descriptor is released even after a
    // failed write.
    return ::close(fd) == 0 && ok;
}

bool NativeSettings::write(const std::string& kit, const nlohmann::json& settings) {
    std::error_code ec;
    const std::string path = pathOf(kit);
    // The temporary file sits beside the target, so the rename stays on one file system and
    // replaces the old file in a single step. If writing fails before that, the old settings
    // remain untouched.
    const std::string tmp = path + ".tmp";
    if (privateFolder().empty() || !writePrivate(tmp, settings.dump(2))) {
        trace("cannot write native settings " + path);
        return false;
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
    // There is no conversion between types: the string "true" or the number 1 gives the default.
    auto it = j.find(key);
    return it != j.end() && it->is_boolean() ? it->get<bool>() : def;
}

double NativeSettings::number(const nlohmann::json& j, const std::string& key, double def) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<double>() : def;
}

}  // namespace pf
