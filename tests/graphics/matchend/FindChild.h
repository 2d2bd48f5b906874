#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"

namespace zt::test {

/// The first display object of that name under the container, at any depth.
inline pf::DisplayObjectPtr findChild(const pf::DisplayObjectContainer& in, const std::string& name) {
    for (const auto& c : in.children()) {
        if (!c) continue;
        if (c->name() == name) return c;
        if (auto* holder = dynamic_cast<pf::DisplayObjectContainer*>(c.get()))
            if (auto found = findChild(*holder, name)) return found;
    }
    return nullptr;
}

}  // namespace zt::test
