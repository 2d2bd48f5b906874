#include "trilha/TrilhaGameMatchScreen.h"

#include <cctype>

#include "avatar/Avatar.h"
#include "graphics/table/GameScreen.h"
#include "platform/display/TextField.h"
#include "trilha/TrilhaClips.h"

namespace zt {

TrilhaGameMatchScreen::TrilhaGameMatchScreen() : matchScreen(TrilhaClips::matchScreen()) {
    matchScreen->stop();
    setText("matchPtsText", GameScreen::getString("match") + ":");
    setText("totalText", GameScreen::getString("total") + ":");
}

void TrilhaGameMatchScreen::setText(const std::string& name, const std::string& text) const {
    if (auto t = matchScreen->getChild<pf::TextField>(name)) t->setText(text);
}

void TrilhaGameMatchScreen::setFour(const std::string& suffix, int south, int west, int north,
                                    int east) const {
    setText("south" + suffix, std::to_string(south));
    setText("west" + suffix, std::to_string(west));
    setText("north" + suffix, std::to_string(north));
    setText("east" + suffix, std::to_string(east));
}

void TrilhaGameMatchScreen::updateScore(int south, int west, int north, int east) {
    setFour("Current", south, west, north, east);
}

void TrilhaGameMatchScreen::updateTotalScore(int south, int west, int north, int east) {
    setFour("Total", south, west, north, east);
}

pf::DisplayObjectContainerPtr TrilhaGameMatchScreen::groupOf(const std::string& seat) const {
    std::string name;
    for (char c : seat) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return matchScreen->getChild<pf::DisplayObjectContainer>(name + "Player");
}

std::shared_ptr<Avatar> TrilhaGameMatchScreen::avatarOf(const std::string& seat) const {
    auto group = groupOf(seat);
    return group ? std::dynamic_pointer_cast<Avatar>(group->getChildByName("avatar")) : nullptr;
}

void TrilhaGameMatchScreen::setPlayerNick(const std::string& seat, const std::string& nick) {
    auto group = groupOf(seat);
    if (!group) return;
    if (auto name = std::dynamic_pointer_cast<pf::TextField>(group->getChildByName("playerName")))
        name->setText(nick);
    if (nick.find("bot-") != std::string::npos)
        if (auto avatar = avatarOf(seat)) avatar->loadAvatar(nick, pf::Value::null(), seat);
}

void TrilhaGameMatchScreen::setPlayerImage(const Avatar& avatar) {
    if (auto own = avatarOf(avatar.position))
        own->loadAvatar(avatar.playerName.empty() ? avatar.lastName : avatar.playerName, avatar.avatarImg,
                        avatar.position);
}

}  // namespace zt
