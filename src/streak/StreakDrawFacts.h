#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zt {

/// What the weekly prize draw reads besides the streak record: the user's status and owned items,
/// the lists of the chat and the store, the loaded asset movies and the generator of the unseeded
/// choice of a game. Each answer may come from a test; the app fills them from its services.
struct StreakDrawFacts {
    bool vip = false;
    /// Emojis: the length of the emoji code list and the owned test by number.
    int emojiCount = 0;
    std::function<bool(int)> ownsEmoji = [](int) { return false; };
    /// Reactions: the enabled entries ("/reaction" and a name), the frame of a name in the reactions
    /// clip (it throws when the clip is missing) and the bought numbers.
    std::vector<std::string> reactions;
    std::function<int(const std::string& name)> reactionFrame = [](const std::string&) { return 0; };
    std::vector<int> reactionsBought;
    /// Quick chats: the enabled phrase numbers as texts, the message keys in phrase order, the owned
    /// test and the message of a key.
    std::vector<std::string> quickChats;
    std::vector<std::string> quickChatKeys;
    std::function<bool(int)> ownsQuickChat = [](int) { return false; };
    std::function<std::string(const std::string& key)> message = [](const std::string& k) { return k; };
    /// Avatar items: whether the avatar-maker movie is loaded, the item count of a category (-1
    /// without its selection child), the free items of a category and the owned test.
    bool avatarMovieLoaded = false;
    std::function<int(const std::string& category)> avatarItemCount = [](const std::string&) { return -1; };
    std::function<int(const std::string& category)> freeAvatarItems = [](const std::string&) { return 0; };
    std::function<bool(const std::string& category, int item)> ownsAvatarItem = [](const std::string&, int) {
        return false;
    };
    /// Tables, decks and domino sets: the game list, the unseeded draw that picks a game, and per game
    /// its tables, domino flag, decks and free decks; each item's place in its for-sale list and the
    /// owned tests of those places.
    std::vector<std::string> games;
    std::function<double()> unseeded = [] { return 0.0; };
    std::function<std::vector<std::string>(const std::string& game)> tablesOf = [](const std::string&) {
        return std::vector<std::string>{};
    };
    std::function<int(const std::string& table)> tableId = [](const std::string&) { return -1; };
    std::function<bool(int)> ownsTable = [](int) { return false; };
    std::function<bool(const std::string& game)> isDominoGame = [](const std::string&) { return false; };
    std::vector<std::string> dominoSets;
    std::function<int(const std::string& set)> dominoId = [](const std::string&) { return -1; };
    std::function<bool(int)> ownsDomino = [](int) { return false; };
    std::function<std::vector<std::string>(const std::string& game)> decksOf = [](const std::string&) {
        return std::vector<std::string>{};
    };
    std::function<int(const std::string& game)> freeDecks = [](const std::string&) { return 0; };
    std::function<int(const std::string& style)> deckId = [](const std::string&) { return -1; };
    std::function<bool(int)> ownsDeck = [](int) { return false; };
};

}  // namespace zt
