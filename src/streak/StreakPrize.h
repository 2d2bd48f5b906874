#pragma once

#include <string>

namespace zt {

/// The weekly prize drawn for a streak: its type (also the frame label of the prize container and,
/// but for avatar items, the type named to the server) and its value, with what each type needs
/// to show it.
struct StreakPrize {
    std::string type;
    int val = 0;
    /// "quickchat": the phrase's message key; "table": key, style and colour; "card": the deck style;
    /// "dominoPiece": the set key.
    std::string frame;
    /// "quickchat": the phrase's message.
    std::string text;
    /// "card": the game whose deck it is.
    std::string game;
    /// "avatarItem": the avatar category.
    std::string category;
};

}  // namespace zt
