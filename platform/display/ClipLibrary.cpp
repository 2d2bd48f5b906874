/*
 * Keeps a process-wide table from symbol name to builder function and makes display objects from
 * it. Each access to the table takes the same mutex, but builders run outside it. create() hands
 * back an object whatever happens: a missing symbol, a builder that throws and one that returns
 * null all end in a stopped, empty MovieClip.
 */
#include "platform/display/ClipLibrary.h"

#include <map>
#include <mutex>

#include "platform/loop/Trace.h"

namespace pf {

namespace {
struct Registry {
    std::mutex mutex;
    std::map<std::string, ClipLibrary::Builder> builders;
};
// Built on first use, so symbols may be registered from static initialisers in any file.
Registry& registry() {
    static Registry r;
    return r;
}
}  // namespace

void ClipLibrary::registerSymbol(const std::string& name, Builder builder) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    // An empty builder removes the symbol, so has() is true only for names with a callable
    // builder.
    if (builder)
        r.builders[name] = std::move(builder);
    else
        r.builders.erase(name);
}

void ClipLibrary::unregisterSymbol(const std::string& name) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    r.builders.erase(name);
}

bool ClipLibrary::has(const std::string& name) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    return r.builders.count(name) > 0;
}

std::vector<std::string> ClipLibrary::symbols() {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    std::vector<std::string> names;
    for (const auto& [name, b] : r.builders) names.push_back(name);
    return names;
}

DisplayObjectPtr ClipLibrary::create(const std::string& name) {
    // The builder is copied out and called after the lock is released: a builder that creates
    // nested symbols comes back here, and std::mutex can't be locked twice by one thread.
    Builder builder;
    {
        auto& r = registry();
        std::lock_guard lock(r.mutex);
        auto it = r.builders.find(name);
        if (it != r.builders.end()) builder = it->second;
    }
    DisplayObjectPtr object;
    if (!builder) {
        trace("ClipLibrary: symbol \"" + name + "\" is not registered; using an empty clip");
    } else {
        try {
            object = builder();
        } catch (const std::exception& e) {
            trace("ClipLibrary: building \"" + name + "\" failed: " + e.what());
        } catch (...) {
            trace("ClipLibrary: building \"" + name + "\" failed");
        }
    }
    if (!object) {
        auto empty = std::make_shared<MovieClip>();
        empty->stop();
        object = empty;
    }
    // A name the builder set itself is kept.
    if (object->name().empty()) object->setName(name);
    return object;
}

void ClipLibrary::traceTypeMismatch(const std::string& name, const std::string& type) {
    trace("ClipLibrary: symbol \"" + name + "\" is a " + type + ", not the type asked for; using a new one");
}

}  // namespace pf
