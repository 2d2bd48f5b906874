// Invitations and sharing at tables: the seats' invite buttons, the share
// dialog and the invited friend who is awaited.
#include "graphics/table/GameScreen.h"

namespace zt {

void GameScreen::addInviteMethods(pf::MethodTable& t) {
    t.add("setFacebookId", &GameScreen::setFacebookId, {""});
}

void GameScreen::setFacebookId(const std::string&, const std::string&, const std::string&) {}
void GameScreen::onInvitePlayersToMyTable(const std::string&) {}

}  // namespace zt
