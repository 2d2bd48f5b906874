/*
 * Serves configuration values from two layers, caller-supplied defaults and values activated by a
 * fetch, with the activated ones winning. A fetch waits on the event loop, then reads a settings
 * file, stores its values as text and tells the listeners whether anything was found. All lookups
 * go through that text, and integers are parsed from it on demand.
 */
#include "platform/native/RemoteConfigKit.h"

#include <memory>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/loop/EventLoop.h"
#include "platform/loop/Trace.h"
#include "platform/native/NativeSettings.h"

namespace pf {

namespace {
std::unique_ptr<RemoteConfigKit>& remoteConfigKitSlot() {
    static std::unique_ptr<RemoteConfigKit> k;
    return k;
}
// Strings lose their JSON quotes, while arrays, objects and null keep their JSON text: "a" gives
// a, true gives true, 0.5 gives 0.5 and [1,2] gives [1,2].
std::string asText(const nlohmann::json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
    if (v.is_number_integer()) return std::to_string(v.get<long long>());
    if (v.is_number()) {
        std::string s = v.dump();
        return s;
    }
    return v.dump();
}
}  // namespace

RemoteConfigKit& RemoteConfigKit::instance() {
    if (!remoteConfigKitSlot()) remoteConfigKitSlot().reset(new RemoteConfigKit());
    return *remoteConfigKitSlot();
}

void RemoteConfigKit::reset() {
    remoteConfigKitSlot().reset();
}

RemoteConfigKit::RemoteConfigKit() {
    auto j = NativeSettings::read("remoteconfig-service");
    fetchDelayMs = static_cast<int>(NativeSettings::number(j, "fetchDelayMs", fetchDelayMs));
    neverCompletes = NativeSettings::flag(j, "neverCompletes", neverCompletes);
}

void RemoteConfigKit::setDefaults(const std::map<std::string, std::string>& d) {
    defaults_ = d;
}

void RemoteConfigKit::fetchAndActivate() {
    ++fetches;
    // The attempt is counted, but nothing is scheduled and no listener is called.
    if (neverCompletes) return;
    EventLoop::current().schedule(
        fetchDelayMs,
        [this] {
            // NativeSettings::read logs and answers {} for a damaged file: nothing is activated then.
            auto j = NativeSettings::read("remoteconfig");
            // A valid but empty object also counts as failure, as it cannot be told from a missing
            // file here.
            bool ok = !j.empty();
            // Values are merged, so a key activated by an earlier fetch stays even when the file
            // no longer has it.
            for (auto it = j.begin(); it != j.end(); ++it) active_[it.key()] = asText(it.value());
            // The loop runs over a copy because a listener may add another one, which could
            // reallocate the vector during the iteration.
            auto listeners = listeners_;
            for (auto& l : listeners) l(ok);
        },
        owner_);
}

std::string RemoteConfigKit::getString(const std::string& key) const {
    if (auto it = active_.find(key); it != active_.end()) return it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return {};
}

long long RemoteConfigKit::getInt(const std::string& key) const {
    if (key == "__throw__") throw std::runtime_error("remote configuration service error");
    std::string s = getString(key);
    try {
        size_t used = 0;
        long long v = std::stoll(s, &used);
        // The whole text must be a number: "12" gives 12, but "12px" uses 2 of its 4 characters
        // and gives 0. Empty or out-of-range text throws in stoll and ends as 0 too.
        return used == s.size() ? v : 0;
    } catch (...) {
        return 0;
    }
}

std::vector<std::string> RemoteConfigKit::keys(const std::string& prefix) const {
    // The set merges keys present in both layers and returns them sorted; an empty prefix matches
    // every key.
    std::set<std::string> all;
    for (const auto& [k, v] : defaults_)
        if (k.rfind(prefix, 0) == 0) all.insert(k);
    for (const auto& [k, v] : active_)
        if (k.rfind(prefix, 0) == 0) all.insert(k);
    return {all.begin(), all.end()};
}

}  // namespace pf
