#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "graphics/matchend/GameFinalScreen.h"
#include "platform/display/TextField.h"
#include "support/ShownBounds.h"

namespace zt::test {

/// The end screen of four players on their own as the user reads it: the player panels and the score
/// strip under them.
struct ScoreStrip {
    static bool shown(const pf::DisplayObject& o) {
        if (!o.stage()) return false;
        for (const pf::DisplayObject* p = &o; p; p = p->parent())
            if (!p->visible()) return false;
        return true;
    }

    /// The names of the shown player panels in reading order (by rows, then from the left).
    static std::vector<std::string> panelNames(GameFinalScreen& end) {
        auto players =
            end.panel
                ? std::dynamic_pointer_cast<pf::DisplayObjectContainer>(end.panel->getChildByName("players"))
                : nullptr;
        std::vector<std::pair<pf::Rectangle, std::string>> found;
        for (int i = 0; players && i < 4; ++i) {
            auto p = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(
                players->getChildByName("player_" + std::to_string(i)));
            auto nick = p ? p->getChild<pf::TextField>("nick") : nullptr;
            if (nick && shown(*p)) found.emplace_back(p->getBounds(p->root()), nick->text());
        }
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
            if (std::abs(a.first.y - b.first.y) > 1) return a.first.y < b.first.y;
            return a.first.x < b.first.x;
        });
        std::vector<std::string> out;
        for (const auto& f : found) out.push_back(f.second);
        return out;
    }

    /// The strip's names from left to right.
    static std::vector<std::string> names(GameFinalScreen& end) {
        std::vector<std::pair<double, std::string>> found;
        for (const auto& nick : fields(end))
            found.emplace_back(nick->getBounds(nick->root()).x, nick->text());
        std::sort(found.begin(), found.end());
        std::vector<std::string> out;
        for (const auto& f : found) out.push_back(f.second);
        return out;
    }

    /// What is wrong with the strip's names as shown: a name wider than its box, a box that meets
    /// another or leaves the strip; "" when each name keeps to a box of its own.
    static std::string faults(GameFinalScreen& end) {
        if (!end.score) return "no score strip";
        const pf::Rectangle strip = shownBounds(*end.score);
        std::string out;
        std::vector<std::pair<pf::Rectangle, std::string>> boxes;
        for (const auto& nick : fields(end)) {
            const std::string name = nick->text();
            const pf::Rectangle box = nick->getBounds(nick->root());
            if (nick->textWidth() + 4 > nick->width()) out += name + " spills out of its box; ";
            if (!strip.containsRect(box)) out += name + " lies outside the strip; ";
            for (const auto& [other, otherName] : boxes)
                if (!other.intersection(box).isEmpty()) out += name + " runs into " + otherName + "; ";
            boxes.emplace_back(box, name);
        }
        return out;
    }

  private:
    static std::vector<std::shared_ptr<pf::TextField>> fields(GameFinalScreen& end) {
        std::vector<std::shared_ptr<pf::TextField>> out;
        for (int i = 1; end.score && i <= 4; ++i)
            if (auto nick = end.score->getChild<pf::TextField>("nick" + std::to_string(i));
                nick && shown(*nick))
                out.push_back(nick);
        return out;
    }
};

}  // namespace zt::test
