#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "graphics/cards/CardArt.h"
#include "graphics/table/BuracoScoreboard.h"
#include "platform/display/TextField.h"
#include "platform/host/HeadlessHost.h"
#include "scala40/Scala40GameScreen.h"
#include "support/ButtonsOver.h"
#include "support/ShownBounds.h"

namespace zt::test {

/// The other seats' hands as the user sees them face up: every card must name itself in the part the
/// next card leaves in view (its value and a suit sign, a joker its emblem), and no card may lie over a
/// part of the table the user reads or taps.
class Scala40ShownHands {
  public:
    /// What spoils the shown hands, a line each ("" when nothing does): a card face down, off the
    /// screen, with its value or its suit under a card drawn above it, or over one of the table's parts
    /// (named).
    static std::string faults(Scala40GameScreen& t, pf::HeadlessHost& host) {
        std::string out;
        const double w = host.stage().stageWidth(), h = host.stage().stageHeight();
        const auto parts = tableParts(t);
        for (const char* seat : {"WEST", "NORTH", "EAST"}) {
            for (const auto& card : t.getHandList(seat)) {
                const std::string who = std::string(seat) + " " + card->value();
                if (card->fliped()) out += who + " face down\n";
                const pf::Rectangle face = body(*card);
                if (face.x < 0 || face.y < 0 || face.x + face.width > w || face.y + face.height > h)
                    out += who + " off the screen\n";
                const Named named = shownName(*card);
                if (named.letters.isEmpty() || named.signs.empty()) out += who + " shows no value\n";
                auto covered = [&](const pf::Rectangle& r) {
                    for (const auto& other : t.cards)
                        if (other != card && drawnAbove(*other, *card) && overlap(body(*other), r))
                            return other->value();
                    return std::string();
                };
                if (auto over = covered(named.letters); !over.empty())
                    out += who + "'s value under " + over + "\n";
                if (!named.letters.isEmpty() && !inside(named.letters, face))
                    out += who + "'s value off its face\n";
                if (named.cut) out += who + "'s value cut off by its box\n";
                if (!named.core.isEmpty() && !inside(named.core, face))
                    out += who + "'s emblem off its face\n";
                if (std::none_of(named.signs.begin(), named.signs.end(), [&](const pf::Rectangle& r) {
                        return covered(r).empty() && inside(r, face);
                    }))
                    out += who + "'s suit under the next card or off its face\n";
                for (const auto& [name, r] : parts)
                    if (overlap(face, r)) out += who + " over " + name + "\n";
                for (const char* another : {"WEST", "NORTH", "EAST"})
                    if (another != std::string(seat))
                        for (const auto& c : t.getHandList(another))
                            if (overlap(face, body(*c))) out += who + " over " + another + "'s hand\n";
            }
        }
        return out;
    }

    /// What names a card on the stage: its value's letters (a joker's emblem) and the suit signs that
    /// may show it, one of which must stay in view.
    struct Named {
        pf::Rectangle letters;
        /// Whether the value's letters run past the sides of its box, which cuts them off.
        bool cut = false;
        /// A joker's emblem without its points, which must lie on the card's own face.
        pf::Rectangle core;
        std::vector<pf::Rectangle> signs;
    };
    static Named shownName(const Card& card) {
        Named n;
        if (card.joker() && card.joker()->visible()) {
            // The emblem's middle, which is all a joker needs to show.
            const pf::Point at = card.joker()->localToGlobal({0, 14});
            n.letters = {at.x - 1, at.y - 1, 2, 2};
            n.core = onStage(*card.joker(), {-26, -12, 52, 52});
            n.signs.push_back(n.letters);
            return n;
        }
        const auto& value = card.valueTxt();
        if (!value || !value->visible() || !card.suit() || !card.suit()->visible()) return n;
        const double boxWidth = value->width() / value->scaleX();
        for (int i = 0; i < value->length(); ++i) {
            const pf::Rectangle letter = value->getCharBoundaries(i);
            n.letters = n.letters.unionWith(onStage(*value, letter));
            // Across only: a line's box is taller than its letters.
            n.cut = n.cut || letter.x < -0.5 || letter.x + letter.width > boxWidth + 0.5;
        }
        auto sign = [&](double x, double y, double size) {
            n.signs.push_back(onStage(*card.suit(), {x - size / 2, y - size / 2, size, size}));
        };
        sign(CardArt::CORNER_SUIT_X, CardArt::CORNER_SUIT_Y, CardArt::CORNER_SUIT_SIZE);
        // The large sign counts by its middle half, the part a smaller sign still shows.
        sign(CardArt::CENTER_SUIT_X, CardArt::CENTER_SUIT_Y, CardArt::CENTER_SUIT_SIZE / 2);
        return n;
    }

  private:
    using Part = std::pair<std::string, pf::Rectangle>;

    /// What the user reads or taps on the table, where it stands: the buttons, the piles and their
    /// counts, every seat's points and avatar (the other seats' turn rings whether shown or not: the
    /// ring of the seat that closed the deal stays on), the scoreboard's tab, the corner buttons, the
    /// user's hand and the board.
    static std::vector<Part> tableParts(Scala40GameScreen& t) {
        std::vector<Part> parts;
        auto add = [&](const std::string& name, const pf::DisplayObjectPtr& o) {
            if (o && o->visible()) parts.push_back({name, shownBounds(*o)});
        };
        for (const char* name : {"help_btn", "scala40_open", "sort_button", "count_back",
                                 "count_discard_back", "deck_area", "trash_area", "current_player_south"})
            add(name, t.getObj(name));
        for (const std::string seat : {"north", "south", "west", "east"}) {
            add(seat + "_points", t.getObj(seat + "_points"));
            add("avatar_hide_" + seat, t.getObj("avatar_hide_" + seat));
            if (seat == "south") continue;
            if (auto ring = t.getObjAs<pf::DisplayObjectContainer>("current_player_" + seat)) {
                pf::Rectangle r;
                for (const auto& part : ring->children())
                    if (part && !part->isMask()) r = r.unionWith(shownBounds(*part));
                parts.push_back({ring->name(), r});
            }
        }
        if (t.scoreboard) add("scoreboard", t.scoreboard);
        for (const auto& b : cornerButtons(t)) add(b ? b->name() : "", b);
        for (const auto* pile : {&t.southHandList, &t.discardList, &t.deckList})
            for (const auto& c : *pile)
                if (c && c->visible()) parts.push_back({c->value(), body(*c)});
        for (const auto& meld : t.meldsLocal)
            for (const auto& c : meld) parts.push_back({"board " + c->value(), body(*c)});
        return parts;
    }
    /// The card's white face on the stage (not its shadow).
    static pf::Rectangle body(const Card& card) {
        return card.visible() && card.card() ? shownBounds(*card.card()) : pf::Rectangle{};
    }
    static pf::Rectangle onStage(const pf::DisplayObject& o, const pf::Rectangle& local) {
        const pf::Point a = o.localToGlobal({local.x, local.y});
        const pf::Point b = o.localToGlobal({local.x + local.width, local.y + local.height});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    /// Whether a lies within b, but for the side bearings of a letter's box (a couple of units).
    static bool inside(const pf::Rectangle& a, const pf::Rectangle& b) {
        return a.x >= b.x - 2 && a.y >= b.y - 2 && a.right() <= b.right() + 2 && a.bottom() <= b.bottom() + 2;
    }
    static bool drawnAbove(const pf::DisplayObject& a, const pf::DisplayObject& b) {
        auto* parent = a.parent();
        return a.visible() && parent && parent == b.parent() &&
               parent->getChildIndex(&a) > parent->getChildIndex(&b);
    }
    /// Whether the two meet over more than a rounding error (a card may start where a corner ends).
    static bool overlap(const pf::Rectangle& a, const pf::Rectangle& b) {
        if (a.isEmpty() || b.isEmpty()) return false;
        const pf::Rectangle r = a.intersection(b);
        return r.width > 0.01 && r.height > 0.01;
    }
};

}  // namespace zt::test
