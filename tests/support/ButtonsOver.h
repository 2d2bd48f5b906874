#pragma once

#include <string>
#include <vector>

#include "graphics/table/GameScreen.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/InputManager.h"
#include "platform/display/Stage.h"
#include "platform/host/HeadlessHost.h"

namespace zt::test {

/// The name of the first of `buttons` the stage's hit test finds over a part of `object` (its middle
/// and four inner corners), or "" when the object shows clear of them all.
inline std::string buttonOver(pf::HeadlessHost& host, const pf::DisplayObject& object,
                              const std::vector<pf::DisplayObjectPtr>& buttons) {
    if (!object.stage()) return "";
    const pf::Rectangle b = object.getBounds(object.root());
    for (const auto& [fx, fy] :
         {std::pair{0.5, 0.5}, {0.15, 0.15}, {0.85, 0.15}, {0.15, 0.85}, {0.85, 0.85}}) {
        for (auto* hit = host.stage().input().hitTarget(b.x + b.width * fx, b.y + b.height * fy); hit;
             hit = hit->parent())
            for (const auto& button : buttons)
                if (button && hit == button.get()) return button->name();
    }
    return "";
}

/// The table's buttons in the top corner: the looks icon, the menu, the chat and the emoji.
inline std::vector<pf::DisplayObjectPtr> cornerButtons(GameScreen& table) {
    return {table.itemSelectionIcon, table.menuIcon, table.chat().chatIcon, table.chat().emojiIcon};
}

/// The corner button the looks icon's drawn bounds meet, by name, or "" when it stands apart.
inline std::string buttonMeetingLooksIcon(GameScreen& table) {
    const auto& icon = table.itemSelectionIcon;
    if (!icon || !icon->stage()) return "";
    for (const auto& b : cornerButtons(table)) {
        if (!b || b == icon || !b->stage() || !b->visible()) continue;
        if (!icon->getBounds(icon->root()).intersection(b->getBounds(b->root())).isEmpty()) return b->name();
    }
    return "";
}

/// The same over a seat's part on the table: the first corner button over it, or "".
inline std::string cornerButtonOver(pf::HeadlessHost& host, GameScreen& table,
                                    const pf::DisplayObject& object) {
    return buttonOver(host, object, cornerButtons(table));
}

}  // namespace zt::test
