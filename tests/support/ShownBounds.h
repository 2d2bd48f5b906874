#pragma once

#include <algorithm>
#include <cmath>

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Rectangle.h"

namespace zt::test {

/// The stage rectangle of what the object draws that shows: its own drawing and that of its shown
/// children at any depth (a hidden part, such as a badge kept for later, takes no room; masks are
/// not applied). Empty when nothing of it shows.
inline pf::Rectangle shownBounds(const pf::DisplayObject& o) {
    if (!o.visible()) return {};
    pf::Rectangle r;
    const pf::Rectangle own = o.contentBounds();
    if (!own.isEmpty()) {
        const pf::Point a = o.localToGlobal({own.x, own.y});
        const pf::Point b = o.localToGlobal({own.x + own.width, own.y + own.height});
        r = pf::Rectangle(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    }
    if (auto* c = dynamic_cast<const pf::DisplayObjectContainer*>(&o))
        for (const auto& child : c->children())
            if (child && !child->isMask()) r = r.unionWith(shownBounds(*child));
    return r;
}

}  // namespace zt::test
