// What a user taps at each step of the Conquián lesson: the panel's next button, the card the arrow
// stands over, the deck, or the button the step names (none for step 13, which ends by itself); and
// between steps, while the panel is away, the plain moves that bring the next one.
#pragma once

#include "conquian/ConquianGameScreen.h"
#include "graphics/cards/Card.h"

namespace zt::test {

/// The button of the set on the table, while the set is on the table.
inline pf::DisplayObjectPtr conquianButton(const ConquianGameScreen& table, const std::string& name) {
    if (!table.actionButtonMC || !table.actionButtonMC->parent()) return nullptr;
    auto b = table.actionButtonMC->getChildByName(name + "Button");
    return b && b->visible() ? b : nullptr;
}

inline pf::DisplayObjectPtr conquianLessonTarget(const ConquianGameScreen& table, int step) {
    switch (step) {
        case 1:
        case 2:
        case 11:
            return table.tutorial->panel().child("nextBtn");
        case 3:
            return table.getCard("c07a07");
        case 4:
            return conquianButton(table, "cambiar");
        case 5:
            return table.getObj("deck_area");
        case 6:
            return conquianButton(table, "quiero");
        case 7:
            return conquianButton(table, "agrupar");
        case 8:
            return table.getCard("p06a06");
        case 9:
            return conquianButton(table, "pagar");
        case 10:
            return conquianButton(table, "pasar");
        case 12:
            return conquianButton(table, "forzar");
        case 14:
            return conquianButton(table, "cortar");
        default:
            return nullptr;
    }
}

/// What the user taps while the panel is away between steps: the deck when asked to draw, else the
/// pass of the set on the table (none when it is not the user's move).
inline pf::DisplayObjectPtr conquianLessonPlayOn(const ConquianGameScreen& table) {
    if (table.needCambiar || table.getCurrentPlayerPosition() != "SOUTH") return nullptr;
    if (table.needBuying) return table.getObj("deck_area");
    return conquianButton(table, "pasar");
}

}  // namespace zt::test
