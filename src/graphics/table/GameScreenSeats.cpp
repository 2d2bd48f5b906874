// Seats, players and avatars: who sits where, the avatars walking in and
// out, pictures and VIP flags, and the tweens the tables move clips with.
#include "avatar/Avatar.h"
#include "graphics/table/GameScreen.h"

namespace zt {

void GameScreen::addSeatMethods(pf::MethodTable& t) {
    t.add("enterPlayer", &GameScreen::enterPlayer)
        .add("allPlayersLoaded", &GameScreen::allPlayersLoaded)
        .add("hideHand", &GameScreen::hideHand)
        .add("handChanged", &GameScreen::handChanged)
        .add("setAvatarImg", &GameScreen::setAvatarImg)
        .add("setUserVip", &GameScreen::setUserVip);
}

void GameScreen::enterPlayer(const std::string& position, const std::string& nick,
                             const std::string& avatar) {
    players->put(nick, position);
    playerByPosition->put(position, nick);
    playersAvatars->put(position, "avatar_hide_" + position);
    finalScreenNames->put(position, nick);
}

std::vector<std::string> GameScreen::handleBotAndAvatarNicks(const std::string& position,
                                                             const std::string& nick,
                                                             const std::string& avatar) {
    players->put(nick, position);
    playerByPosition->put(position, nick);
    playersAvatars->put(position, "avatar_hide_" + position);
    return {position, nick, avatar};
}

pf::MapPtr GameScreen::getMapByPositionOfOfflineBotsIndex(const std::string&) {
    return pf::Map::make({{"WEST", 0}, {"NORTH", 1}, {"EAST", 2}});
}

void GameScreen::enterPlayerAnim(const std::string&) {}

void GameScreen::hideHand(const std::string& position) {
    playerByPosition->removeValue(position);
}

void GameScreen::leavePlayerAnim(const std::string&) {}

void GameScreen::allPlayersLoaded() {
    checkInvitedFriend();
}

std::string GameScreen::getBeganAvatarEnter(const std::string& pos) const {
    return "avatar_mini_" + pos;
}

std::string GameScreen::getBeganAvatarExit(const std::string& pos) const {
    return "avatar_hide_" + pos + "2";
}

std::shared_ptr<Avatar> GameScreen::getAvatar(const std::string& nick) const {
    const std::string seat = getPosition(nick);
    if (seat.empty() || !playersAvatars->hasValue(seat)) return nullptr;
    return getObjAs<Avatar>(playersAvatars->get(seat).toText());
}

void GameScreen::setAvatarImg(const std::string&, const pf::Value&) {}

void GameScreen::updatePlayerAvatar() {}

void GameScreen::clearUserAvatar(const std::string&) {}

void GameScreen::setUserVip(const std::string& position, bool isVip) {
    vips->put(position, isVip);
}

bool GameScreen::getUserVip(const std::string& position) const {
    return vips->hasValue(position) && vips->get(position).toBoolean();
}

void GameScreen::hideAvatar() {
    for (const auto& seat : directions)
        if (auto marker = getObj("avatar_show_" + seat)) marker->setVisible(false);
}

bool GameScreen::isBoardFull() const {
    for (const auto& seat : getDirections())
        if (getNick(seat).empty()) return false;
    return true;
}

void GameScreen::moveToTop(const pf::DisplayObjectPtr& obj) {
    if (obj && obj->parent()) obj->parent()->addChild(obj);
}

void GameScreen::moveChairIn(const std::string&) {}
void GameScreen::moveChairOut(const std::string&) {}
void GameScreen::chairIn() {}
void GameScreen::chairOut() {}

void GameScreen::goTo(const pf::DisplayObjectPtr& object, const std::string& frameID, double duration,
                      double delay, TweenCallback started, TweenCallback completed) {
    goToObject(object, getObj(frameID), duration, delay, std::move(started), std::move(completed));
}

void GameScreen::goToObject(const pf::DisplayObjectPtr&, const pf::DisplayObjectPtr&, double, double,
                            TweenCallback, TweenCallback) {}

void GameScreen::goToObjectInsert(const pf::DisplayObjectPtr&, const pf::DisplayObjectPtr&, double, double,
                                  TweenCallback, TweenCallback) {}

pf::TweenPtr GameScreen::goToPosition(const pf::DisplayObjectPtr&, const pf::DisplayObjectPtr&, double,
                                      double, double, double, TweenCallback, TweenCallback, bool, double) {
    return nullptr;
}

pf::TweenPtr GameScreen::createTween(const pf::DisplayObjectPtr&, const pf::DisplayObjectPtr&, double, double,
                                     double, double, TweenCallback, TweenCallback, bool, bool, double,
                                     double) {
    return nullptr;
}

}  // namespace zt
