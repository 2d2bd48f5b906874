#include "TableShots.h"

#include <iostream>

#include "platform/display/DisplayObjectContainer.h"

namespace zt::tools {

namespace {

pf::DisplayObjectPtr findIn(const pf::DisplayObjectContainer& parent, const std::string& name) {
    for (const auto& child : parent.children()) {
        if (child->name() == name) return child;
        if (auto sub = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(child))
            if (auto found = findIn(*sub, name)) return found;
    }
    return nullptr;
}

}  // namespace

pf::DisplayObjectPtr ShotContext::find(const std::string& name) const {
    return findIn(table, name);
}

bool ShotContext::tap(const std::string& name) {
    if (stage.tap(find(name))) return true;
    std::cerr << table.typeName() << ": nothing named " << name << " to tap\n";
    return false;
}

}  // namespace zt::tools
