// What a user taps at each step of the Conquián lesson: the panel's next button, the card the arrow
// stands over, the deck, or the button the step names (none for step 13, which ends by itself); and
// between steps, while the panel is away, the plain moves that bring the next one.
#pragma once

#include <gtest/gtest.h>

#include <vector>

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

/// Walks the lesson as a user does, from the step on show: taps what each step points at and, while
/// the panel stays away from the user's move, plays on. Stops at the step `until` (0: at the end of
/// the lesson); gives the steps seen, in order. `tap` taps an object at its place on the screen,
/// `run` lets that many ms pass.
template <class Tap, class Run>
std::vector<int> walkConquianLesson(const ConquianGameScreen& table, Tap tap, Run run, int until = 0) {
    const auto& lesson = *table.tutorial;
    std::vector<int> seen;
    int waited = 0;  // ms the user's move has waited with the panel away
    for (int i = 0; i < 3000 && lesson.isTutorial; ++i) {
        const int step = lesson.panelShown() ? lesson.step() : 0;
        if (step != 0 && (seen.empty() || seen.back() != step)) seen.push_back(step);
        if (step != 0 && step == until) break;
        auto move = step == 0 ? conquianLessonPlayOn(table) : nullptr;
        waited = move ? waited + 100 : 0;
        if (step != 0 && step != 13) {
            auto target = conquianLessonTarget(table, step);
            if (!target || !tap(target)) {
                ADD_FAILURE() << "step " << step << " points at nothing the user can tap";
                break;
            }
        } else if (move && waited > 1500) {
            // Between steps the user draws when asked, else passes.
            tap(move);
        }
        run(100);
    }
    return seen;
}

}  // namespace zt::test
