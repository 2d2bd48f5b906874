#pragma once

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "game/GameType.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "utils/Register.h"

namespace zt::test {

/// The training set-up of the game shows from its next match on: the first match of a game
/// (and in the Buraco family the second) is otherwise played at easy without it.
inline void showTrainingSetup(std::string game) {
    std::transform(game.begin(), game.end(), game.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    Register::getInstance().setValue("skipBotSelection" + game, !GameType::isBuracoFamily(game));
}

/// The game's tutorial counts as seen: its first training game is an ordinary one.
inline void markTutorialSeen(std::string game) {
    std::transform(game.begin(), game.end(), game.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    Register::getInstance().setValue("tutorial" + game, true);
}

/// Taps a level button of the training set-up ("easy", "medium", "hard"), then play.
inline void playTrainingLevel(const pf::DisplayObjectPtr& dialog, const std::string& level) {
    auto d = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(dialog);
    if (!d) return;
    for (const std::string& name : {level, std::string("playButton")}) {
        auto button = d->getChildByName(name);
        if (!button) continue;
        pf::MouseEvent tap(pf::MouseEvent::CLICK);
        button->dispatchEvent(tap);
    }
}

}  // namespace zt::test
