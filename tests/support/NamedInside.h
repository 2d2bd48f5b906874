#pragma once

#include <string_view>

#include "platform/display/DisplayObjectContainer.h"

namespace zt::test {

/// The first object named so anywhere inside the container (depth first), or null.
inline pf::DisplayObjectPtr namedInside(const pf::DisplayObjectContainer& c, std::string_view name) {
    for (const auto& ch : c.children()) {
        if (ch->name() == name) return ch;
        if (auto cc = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(ch))
            if (auto found = namedInside(*cc, name)) return found;
    }
    return nullptr;
}

}  // namespace zt::test
