#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/display/InputManager.h"
#include "platform/display/Stage.h"
#include "platform/host/HeadlessHost.h"
#include "scala40/Scala40GameScreen.h"
#include "support/ButtonsOver.h"
#include "support/ShownBounds.h"

namespace zt::test {

/// What hides a seat from the user at the Scala 40 table: a corner button over a seat's picture, turn
/// ring or points (where the stage's hit test finds the button), or a card of the board over them outside
/// the board's own area (lying, the art lays the bottom of the north seat's turn ring inside it).
class Scala40SeatsInView {
  public:
    /// A line for each part of a seat that something lies over ("" when every seat shows whole).
    static std::string faults(Scala40GameScreen& t, pf::HeadlessHost& host) {
        std::string out;
        const auto buttons = cornerButtons(t);
        pf::Rectangle board;
        if (auto area = t.getObjAs<pf::DisplayObjectContainer>("meldsArea"))
            if (auto bg = area->getChildByName("bg")) board = bg->getBounds(&host.stage());
        for (const auto& [name, r] : seatParts(t)) {
            for (const auto& [fx, fy] :
                 {std::pair{0.5, 0.5}, {0.15, 0.15}, {0.85, 0.15}, {0.15, 0.85}, {0.85, 0.85}}) {
                const std::string over = buttonAt(host, buttons, r.x + r.width * fx, r.y + r.height * fy);
                if (!over.empty()) {
                    out += name + " under " + over + "\n";
                    break;
                }
            }
            for (const auto& meld : t.meldsLocal)
                for (const auto& card : meld)
                    if (card && card->visible() && card->card() &&
                        overlapOutside(shownBounds(*card->card()), r, board))
                        out += "board " + card->value() + " over " + name + "\n";
        }
        return out;
    }

  private:
    using Part = std::pair<std::string, pf::Rectangle>;

    /// Every seat's picture and points where they show, and its turn light's ring whether it shows or
    /// not (a ring lights at the seat's turn).
    static std::vector<Part> seatParts(Scala40GameScreen& t) {
        std::vector<Part> parts;
        for (const std::string seat : {"north", "south", "west", "east"}) {
            for (const std::string& name : {"avatar_hide_" + seat, seat + "_points"})
                if (auto o = t.getObj(name); o && o->visible()) parts.push_back({name, shownBounds(*o)});
            if (auto light = t.getObjAs<pf::DisplayObjectContainer>("current_player_" + seat)) {
                pf::Rectangle r;
                for (const auto& part : light->children())
                    if (part && !part->isMask() && part->name() != "bar") r = r.unionWith(shownBounds(*part));
                if (!r.isEmpty()) parts.push_back({light->name(), r});
            }
        }
        return parts;
    }
    static std::string buttonAt(pf::HeadlessHost& host, const std::vector<pf::DisplayObjectPtr>& buttons,
                                double x, double y) {
        for (auto* hit = host.stage().input().hitTarget(x, y); hit; hit = hit->parent())
            for (const auto& b : buttons)
                if (b && hit == b.get()) return b->name();
        return "";
    }
    /// Whether a and b overlap somewhere outside `inside`.
    static bool overlapOutside(const pf::Rectangle& a, const pf::Rectangle& b, const pf::Rectangle& inside) {
        if (a.isEmpty() || b.isEmpty()) return false;
        const pf::Rectangle r = a.intersection(b);
        if (r.width <= 0.01 || r.height <= 0.01) return false;
        return inside.isEmpty() || r.x < inside.x - 0.01 || r.y < inside.y - 0.01 ||
               r.right() > inside.right() + 0.01 || r.bottom() > inside.bottom() + 0.01;
    }
};

}  // namespace zt::test
