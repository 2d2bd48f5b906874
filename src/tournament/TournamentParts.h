/*
 * Looks up named children of a clip and reads or changes them, so that screens need not test for
 * missing parts. setText, textOf and show all go through part, and game and alias fall back to an
 * empty string.
 */
#pragma once

#include <memory>
#include <string>

#include "game/DIVUUser.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"

namespace zt::tparts {

/// A named child of a clip, of the type asked, or none.
template <class T = pf::DisplayObject>
std::shared_ptr<T> part(const pf::DisplayObjectPtr& clip, const std::string& name) {
    // A null clip, one that cannot hold children and a child of another type all end as null,
    // because dynamic_pointer_cast passes null through.
    auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(clip);
    return c ? std::dynamic_pointer_cast<T>(c->getChildByName(name)) : nullptr;
}

inline void setText(const pf::DisplayObjectPtr& clip, const std::string& name, const std::string& text) {
    if (auto t = part<pf::TextField>(clip, name)) t->setText(text);
}

inline std::string textOf(const pf::DisplayObjectPtr& clip, const std::string& name) {
    auto t = part<pf::TextField>(clip, name);
    return t ? t->text() : std::string();
}

inline void show(const pf::DisplayObjectPtr& clip, const std::string& name, bool on) {
    if (auto o = part(clip, name)) o->setVisible(on);
}

/// The game chosen in the lobby, in lower case.
inline std::string game() {
    return LobbySelection::selectedGameType.value_or("");
}

inline std::string alias() {
    auto u = DIVUUser::getInstance();
    return u ? u->alias : std::string();
}

}  // namespace zt::tparts
