/*
 * Finds a record type's fields by name and keeps the shared list of record types, in which add and
 * find scan linearly under one mutex.
 */
#include "platform/value/Record.h"

#include <mutex>

namespace pf {

namespace {
// As a function-local static the mutex is built on first use, so types can be registered during
// static initialization.
std::mutex& registryMutex() {
    static std::mutex m;
    return m;
}
}  // namespace

const RecordField* RecordType::findField(const std::string& name) const {
    for (const auto& f : fields_)
        if (f.name == name) return &f;
    for (const auto& f : readOnlyFields_)
        if (f.name == name) return &f;
    return nullptr;
}

RecordRegistry& RecordRegistry::instance() {
    static RecordRegistry registry;
    return registry;
}

void RecordRegistry::add(const RecordType& type) {
    std::lock_guard lock(registryMutex());
    // A name already listed is pointed at the new type, so the last registration wins.
    auto addName = [&](const std::string& n) {
        for (auto& [k, t] : byName_)
            if (k == n) {
                t = &type;
                return;
            }
        byName_.emplace_back(n, &type);
    };
    addName(type.writeName());
    for (const auto& n : type.readNames()) addName(n);
}

const RecordType* RecordRegistry::find(const std::string& name) const {
    std::lock_guard lock(registryMutex());
    for (const auto& [k, t] : byName_)
        if (k == name) return t;
    return nullptr;
}

}  // namespace pf
