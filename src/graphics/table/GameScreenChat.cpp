// Table chat hooks: lines, emojis, quick chats and reactions shown at the
// seats, flood control and the bots' reactions; the chat panel is a seam.
#include "graphics/table/GameScreen.h"

namespace zt {

void GameScreen::addChatMethods(pf::MethodTable& t) {
    t.add("userMessage", &GameScreen::userMessage)
        .add("anonymousMessage", &GameScreen::anonymousMessage, {false})
        .add("showFloodIcon", &GameScreen::showFloodIcon)
        .add("showProposeChatConfirmation", &GameScreen::showProposeChatConfirmation);
}

void GameScreen::userMessage(const std::string&, const std::string&, const std::string&) {}
void GameScreen::anonymousMessage(const std::string&, bool) {}
void GameScreen::showFloodIcon(const std::string&) {}
void GameScreen::showProposeChatConfirmation() {}
void GameScreen::setBallonPosition(const pf::DisplayObjectPtr&, const std::string&) {}
void GameScreen::attemptReaction(const std::vector<std::string>&, const std::vector<std::string>&) {}

bool GameScreen::canOpenChat() const {
    return Screen::canOpenChat();
}

}  // namespace zt
