#include "support/SelfPlayRegistry.h"

#include <algorithm>

namespace zt::test {

namespace {

// Made on first use: the registrars run while the program's objects are set
// up, in an order no file controls.
std::vector<SelfPlayEntry>& table() {
    static std::vector<SelfPlayEntry> entries;
    return entries;
}

}  // namespace

std::string SelfPlayRequest::option(const std::string& name, const std::string& otherwise) const {
    const auto it = options.find(name);
    return it == options.end() ? otherwise : it->second;
}

void SelfPlayRegistry::add(SelfPlayEntry entry) {
    auto& entries = table();
    // Kept by family name, so that the order of play does not hang on the link order.
    const auto at =
        std::upper_bound(entries.begin(), entries.end(), entry.family,
                         [](const std::string& family, const SelfPlayEntry& e) { return family < e.family; });
    entries.insert(at, std::move(entry));
}

const std::vector<SelfPlayEntry>& SelfPlayRegistry::entries() {
    return table();
}

const SelfPlayEntry* SelfPlayRegistry::forKey(const std::string& gameType) {
    for (const auto& e : table())
        if (std::find(e.keys.begin(), e.keys.end(), gameType) != e.keys.end()) return &e;
    return nullptr;
}

const SelfPlayEntry* SelfPlayRegistry::forFamily(const std::string& family) {
    for (const auto& e : table())
        if (e.family == family) return &e;
    return nullptr;
}

}  // namespace zt::test
