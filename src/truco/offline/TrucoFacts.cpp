/*
 * Connects the Truco facts to the running app through hooks that look up the user and the game
 * type when they are called, and normalizes the type to upper case.
 */
#include "truco/offline/TrucoFacts.h"

#include <algorithm>
#include <cctype>

#include "game/DIVUUser.h"
#include "game/GameType.h"

namespace zt {

std::string TrucoFacts::currentGameType() const {
    std::string t = gameType ? gameType() : std::string();
    std::transform(t.begin(), t.end(), t.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return t;
}

TrucoFacts TrucoFacts::fromApp() {
    TrucoFacts f;
    f.readFromApp();
    f.userPassport = [] {
        auto u = DIVUUser::getInstance();
        return u && u->passportUser();
    };
    f.gameType = [] { return GameType::getCurrentGame().value_or(std::string()); };
    return f;
}

}  // namespace zt
