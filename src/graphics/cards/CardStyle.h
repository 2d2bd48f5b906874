#pragma once

#include <string>
#include <vector>

namespace zt {

/// The deck styles of the card clip and what each means for the drawing,
/// and the game families whose frames the card shows.
class CardStyle {
  public:
    /// How a style draws a face.
    enum class Face {
        French,     // value text and suit picture (TRADICIONAL, VEXA, POKER, the themed decks, "FALSE")
        Spanish,    // Spanish value text and suits (ESPANHOL, CONQUIAN)
        CardMaker,  // whole-card pictures of the card maker (TARVO_139, TARVO_ESPANHOL)
        Napolitan,  // whole-card Napolitan pictures
        Unknown,    // none of the keys: drawn with the French value text and suit picture
    };

    /// The 27 keys, in the order of the style constants.
    static const std::vector<std::string>& keys();
    /// The keys whose backs are labelled frames of their own (key + "_a" / "_b").
    static const std::vector<std::string>& labelledBackKeys();
    static bool exists(const std::string& key);
    static Face faceOf(const std::string& key);
    static bool isCardMaker(const std::string& key) { return faceOf(key) == Face::CardMaker; }
    static bool isSpanish(const std::string& key) { return faceOf(key) == Face::Spanish; }
    /// The modern Buraco face: VEXA, VEXA_20, VEXA_COPAS, POKER and the themed decks.
    static bool isModern(const std::string& key);
    static bool hasLabelledBack(const std::string& key);

    /// The style a card falls back to when no style is passed or stored.
    static std::string fallbackFor(const std::string& gameType);
    /// The label of the game's family frame, or "" for the common frame 2.
    static std::string familyOf(const std::string& gameType);
    /// The family labels, in the order of their frames (3 on).
    static const std::vector<std::string>& families();

    static std::string upper(std::string s);
    static std::string lower(std::string s);
};

}  // namespace zt
