#pragma once

#include <string>
#include <vector>

#include "avatar/Avatar.h"
#include "graphics/cards/Card.h"
#include "platform/display/InputManager.h"
#include "platform/display/Stage.h"
#include "platform/host/HeadlessHost.h"
#include "roubamonte/RoubamonteGameScreen.h"
#include "support/ShownBounds.h"

namespace zt::test {

/// Where the parts of a Rouba-Monte table stand, as the user sees them on the stage.
struct RoubamonteTableParts {
    static std::string rect(const pf::Rectangle& r) {
        return std::to_string(int(r.left())) + ".." + std::to_string(int(r.right())) + " x " +
               std::to_string(int(r.top())) + ".." + std::to_string(int(r.bottom()));
    }

    /// The table cards whose drawing leaves the table area, with where they lie; "" when every one
    /// lies inside it.
    static std::string tableCardsOutsideTheArea(RoubamonteGameScreen& table) {
        auto zone = table.getObj("community_cards_position");
        if (!zone) return "no table area";
        const pf::Rectangle area = zone->getBounds(zone->root());
        std::string out;
        for (const auto& c : table.comunityCardsList) {
            const pf::Rectangle b = shownBounds(*c);
            if (b.isEmpty() || b.left() < area.left() || b.right() > area.right() || b.top() < area.top() ||
                b.bottom() > area.bottom())
                out += c->value() + " at " + rect(b) + " (area " + rect(area) + "); ";
        }
        return out;
    }

    /// The points over the face of the seat's top pile card (a grid just inside its edges) where the
    /// stage's hit test finds no card of that pile, so a tap there would not steal it; "" when the
    /// whole face takes the tap (or the pile is empty).
    static std::string pointsOffThePile(pf::HeadlessHost& host, RoubamonteGameScreen& table,
                                        const std::string& seat) {
        const auto& pile = table.getCaptureList(seat);
        if (pile.empty()) return "";
        const pf::Rectangle face = shownBounds(*pile.back());
        std::string out;
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 5; ++col) {
                const double x = face.x + face.width * (0.05 + 0.9 * col / 4);
                const double y = face.y + face.height * (0.05 + 0.9 * row / 4);
                bool onPile = false;
                for (auto* hit = host.stage().input().hitTarget(x, y); hit && !onPile; hit = hit->parent())
                    for (const auto& c : pile)
                        if (hit == c.get()) onPile = true;
                if (!onPile) out += "(" + std::to_string(int(x)) + "," + std::to_string(int(y)) + ") ";
            }
        return out;
    }

    /// The pairs of seats whose pictures (with their rings and glows as shown) meet; "" when each
    /// stands apart.
    static std::string avatarsMeeting(RoubamonteGameScreen& table) {
        const std::vector<std::string> seats = {"SOUTH", "WEST", "NORTH", "EAST"};
        std::string out;
        for (size_t i = 0; i < seats.size(); ++i)
            for (size_t j = i + 1; j < seats.size(); ++j) {
                auto a = table.getSeatAvatar(seats[i]), b = table.getSeatAvatar(seats[j]);
                if (!a || !b) continue;
                const pf::Rectangle ra = shownBounds(*a), rb = shownBounds(*b);
                if (!ra.isEmpty() && !rb.isEmpty() && !ra.intersection(rb).isEmpty())
                    out += seats[i] + " " + rect(ra) + " meets " + seats[j] + " " + rect(rb) + "; ";
            }
        return out;
    }
};

}  // namespace zt::test
