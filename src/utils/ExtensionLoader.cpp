/*
 * Keeps a table of load functions by identifier and runs each at its first request. A package must
 * be registered before loadExtension can find it. The loaded set makes repeated requests succeed
 * without running the function again.
 */
#include "utils/ExtensionLoader.h"

#include <map>
#include <set>
#include <stdexcept>

#include "platform/loop/Trace.h"

namespace zt {

namespace {
struct Registry {
    std::map<std::string, std::function<void()>> packages;
    std::set<std::string> loaded;
};
Registry& registry() {
    static Registry r;
    return r;
}
}  // namespace

void ExtensionLoader::registerExtension(const std::string& identifier, std::function<void()> load) {
    // A package registered anew is a new one: it loads again at its next request.
    registry().packages[identifier] = std::move(load);
    registry().loaded.erase(identifier);
}

bool ExtensionLoader::loadExtension(const std::string& identifier) {
    pf::trace("ExtensionLoader.loadExtension extension:" + identifier, pf::TraceLevel::Detail);
    auto& r = registry();
    auto it = r.packages.find(identifier);
    try {
        // Thrown here to share the catch below, so an unknown package and a failed load are both
        // traced and answered with false.
        if (it == r.packages.end()) throw std::runtime_error("no such package");
        if (!r.loaded.count(identifier)) {
            if (it->second) it->second();
            // Marked only after the function returns, so a load that threw is tried again at the
            // next request.
            r.loaded.insert(identifier);
        }
        return true;
    } catch (const std::exception&) {
        pf::trace("ERROR: ExtensionLoader.loadExtension Failed to load lib: " + identifier);
        return false;
    }
}

bool ExtensionLoader::isLoaded(const std::string& identifier) {
    return registry().loaded.count(identifier) > 0;
}

}  // namespace zt
