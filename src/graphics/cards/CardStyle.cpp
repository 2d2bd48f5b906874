/*
 * Answers questions about deck style keys and game types. The key list is the base: the labelled
 * backs, the existence test and the face lookup build on it, while fallback decks and families
 * come from GameTraits. Key comparisons are case-sensitive, so "vexa" is unknown where "VEXA" is
 * not.
 */
#include "graphics/cards/CardStyle.h"

#include <algorithm>
#include <cctype>

#include "game/GameTraits.h"

namespace zt {

const std::vector<std::string>& CardStyle::keys() {
    static const std::vector<std::string> all = {
        "TRADICIONAL", "ESPANHOL",        "NAPOLITAN",   "TARVO_139",  "TARVO_ESPANHOL", "VEXA",
        "VEXA_20",     "VEXA_COPAS",      "HALLOWEEN",   "HALLOWEEN2", "HALLOWEEN3",     "HALLOWEEN4",
        "HALLOWEEN5",  "CONQUIAN",        "POKER",       "CHRISTMAS1", "CHRISTMAS2",     "CHRISTMAS3",
        "EASTER1",     "EASTER2",         "EASTER3",     "SOLITAIRE1", "SOLITAIRE2",     "SOLITAIRE3",
        "FESTAJUNINE", "ANNIVERSARY2025", "CARNAVAL2026"};
    return all;
}

// Filtered once from keys() in the same order, so a key added there gets a labelled back unless it
// is also excluded here.
const std::vector<std::string>& CardStyle::labelledBackKeys() {
    static const std::vector<std::string> backs = [] {
        std::vector<std::string> out;
        for (const auto& k : keys())
            if (k != "TRADICIONAL" && k != "VEXA" && k != "ESPANHOL" && k != "NAPOLITAN") out.push_back(k);
        return out;
    }();
    return backs;
}

bool CardStyle::exists(const std::string& key) {
    const auto& all = keys();
    return std::find(all.begin(), all.end(), key) != all.end();
}

// The special faces are tested first because their keys also pass exists(), which would make them
// French. "FALSE" is not in the key list yet counts as French.
CardStyle::Face CardStyle::faceOf(const std::string& key) {
    if (key == "ESPANHOL" || key == "CONQUIAN") return Face::Spanish;
    if (key == "TARVO_139" || key == "TARVO_ESPANHOL") return Face::CardMaker;
    if (key == "NAPOLITAN") return Face::Napolitan;
    if (key == "FALSE" || exists(key)) return Face::French;
    return Face::Unknown;
}

// "VEXA" is modern, "ESPANHOL" is not because its face is Spanish, and an unknown key is not
// because its face is Unknown.
bool CardStyle::isModern(const std::string& key) {
    return key != "TRADICIONAL" && faceOf(key) == Face::French && key != "FALSE";
}

bool CardStyle::hasLabelledBack(const std::string& key) {
    const auto& backs = labelledBackKeys();
    return std::find(backs.begin(), backs.end(), key) != backs.end();
}

std::string CardStyle::fallbackFor(const std::string& gameType) {
    return GameTraits::of(gameType).fallbackDeck;
}

std::string CardStyle::familyOf(const std::string& gameType) {
    return GameTraits::of(gameType).cardFrame.label;
}

// The labels are copied on the first call and kept, in the order of GameTraits::cardFrames.
const std::vector<std::string>& CardStyle::families() {
    static const std::vector<std::string> f = [] {
        std::vector<std::string> out;
        for (const auto& frame : GameTraits::cardFrames()) out.push_back(frame.label);
        return out;
    }();
    return f;
}

std::string CardStyle::upper(std::string s) {
    // The lambda takes unsigned char because toupper is undefined for negative values, which a
    // plain char can hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

std::string CardStyle::lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

}  // namespace zt
