#include "graphics/menu/MenuSeams.h"

#include "platform/display/DisplayObjectContainer.h"

namespace zt {

namespace {

MenuSeams::Hooks defaults() {
    MenuSeams::Hooks h;
    h.newSearchScreen = [] { return pf::DisplayObjectPtr(); };
    h.closeSearchScreen = [](pf::DisplayObject& search) {
        if (search.parent()) search.parent()->removeChild(&search);
    };
    h.forgetOnlineCounts = [] {};
    return h;
}

}  // namespace

MenuSeams::Hooks& MenuSeams::hooks() {
    static Hooks h = defaults();
    return h;
}

void MenuSeams::set(Hooks given) {
    Hooks d = defaults();
    if (!given.newSearchScreen) given.newSearchScreen = d.newSearchScreen;
    if (!given.closeSearchScreen) given.closeSearchScreen = d.closeSearchScreen;
    if (!given.forgetOnlineCounts) given.forgetOnlineCounts = d.forgetOnlineCounts;
    hooks() = std::move(given);
}

void MenuSeams::reset() {
    hooks() = defaults();
}

}  // namespace zt
