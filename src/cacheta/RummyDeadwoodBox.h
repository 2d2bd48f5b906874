#pragma once

#include <array>
#include <memory>

#include "cacheta/RummyDeadwoodLabel.h"
#include "platform/display/DisplayObject.h"

namespace zt {

/// One seat's deadwood box on the rummy table: a left cap, a centre piece that stretches with the
/// number of cards and a right cap, with the points label; and the x and scales each piece had in the
/// table clip, to start every display from.
struct RummyDeadwoodBox {
    pf::DisplayObjectPtr left, center, right;
    RummyDeadwoodLabelPtr label;

    struct Original {
        double x = 0, scaleX = 1, scaleY = 1;
    };
    std::array<Original, 3> original{};

    bool complete() const { return left && center && right; }
    std::array<pf::DisplayObject*, 3> pieces() const { return {left.get(), center.get(), right.get()}; }

    void recordOriginal() {
        const auto parts = pieces();
        for (size_t i = 0; i < parts.size(); ++i)
            if (parts[i]) original[i] = {parts[i]->x(), parts[i]->scaleX(), parts[i]->scaleY()};
        if (label) label->recordOriginal();
    }
    void restoreOriginal() const {
        const auto parts = pieces();
        for (size_t i = 0; i < parts.size(); ++i)
            if (parts[i]) {
                parts[i]->setX(original[i].x);
                parts[i]->setScaleX(original[i].scaleX);
                parts[i]->setScaleY(original[i].scaleY);
            }
        if (label) label->restoreOriginal();
    }
};

}  // namespace zt
