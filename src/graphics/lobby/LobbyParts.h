#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"
#include "platform/loop/Owner.h"

namespace zt {

/// Named parts of the lobby's clips: a missing optional part is skipped.
template <class T = pf::DisplayObject>
std::shared_ptr<T> lobbyPart(const pf::DisplayObjectPtr& clip, const std::string& name) {
    auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(clip);
    return c ? std::dynamic_pointer_cast<T>(c->getChildByName(name)) : nullptr;
}

/// Sets the text of a named text part when the clip has it.
inline void setLobbyText(const pf::DisplayObjectPtr& clip, const std::string& name, const std::string& text) {
    if (auto t = lobbyPart<pf::TextField>(clip, name)) t->setText(text);
}

/// The height of the offline status bar.
inline constexpr double OFFLINE_STATUS_BAR_H = 46;

/// The offline status bar of the lobby screens: the one shared bar, put on the parent at y (frame 2 in
/// landscape, 1 in portrait); a tap asks the shell to try the connection at once.
void placeOfflineStatusBar(pf::DisplayObjectContainer& parent, bool landscape, double y,
                           const pf::Owner& owner);

}  // namespace zt
