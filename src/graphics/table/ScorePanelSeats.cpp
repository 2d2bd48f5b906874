/*
 * Builds a score panel's seat groups and later finds their parts again by name, so nothing about
 * the seats is stored here. The names makeGroup sets are the ones groupOf and avatarOf look up,
 * and both setters depend on that match. A panel without the seat's group is left unchanged.
 */
#include "graphics/table/ScorePanelSeats.h"

#include "avatar/Avatar.h"
#include "graphics/table/TableText.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/TextField.h"

namespace zt {

std::shared_ptr<pf::Sprite> ScorePanelSeats::makeGroup(const std::string& seat, double nameSize,
                                                       double nameWidth) {
    auto group = std::make_shared<pf::Sprite>();
    group->setName(TableText::lowerKey(seat) + "Player");
    group->setMouseEnabled(false);
    auto avatar = std::make_shared<Avatar>();
    avatar->setName("avatar");
    avatar->setScaleX(0.8);
    avatar->setScaleY(0.8);
    group->addChild(avatar);
    auto name =
        ClipArt::text("playerName", "", nameSize, 0x24344D, true, "center", nameWidth, nameSize * 1.6);
    // Centres the field on the group's origin: a width of 120 runs from -60 to 60.
    name->setX(-nameWidth / 2);
    name->setY(44);
    name->setMouseEnabled(false);
    group->addChild(name);
    return group;
}

pf::DisplayObjectContainerPtr ScorePanelSeats::groupOf(const pf::DisplayObjectContainer& panel,
                                                       const std::string& seat) {
    return panel.getChild<pf::DisplayObjectContainer>(TableText::lowerKey(seat) + "Player");
}

std::shared_ptr<Avatar> ScorePanelSeats::avatarOf(const pf::DisplayObjectContainer& panel,
                                                  const std::string& seat) {
    auto group = groupOf(panel, seat);
    return group ? group->getChild<Avatar>("avatar") : nullptr;
}

void ScorePanelSeats::setPlayerNick(const pf::DisplayObjectContainer& panel, const std::string& seat,
                                    const std::string& nick) {
    auto group = groupOf(panel, seat);
    if (!group) return;
    if (auto name = group->getChild<pf::TextField>("playerName")) name->setText(nick);
    // "bot-" counts anywhere in the nick. For other nicks the picture stays as it is until
    // setPlayerImage brings one.
    if (nick.find("bot-") != std::string::npos)
        if (auto avatar = avatarOf(panel, seat)) avatar->loadAvatar(nick, pf::Value::null(), seat);
}

// Falls back to lastName when playerName is empty. The "playerName" text is not changed here; that
// is setPlayerNick's part.
void ScorePanelSeats::setPlayerImage(const pf::DisplayObjectContainer& panel, const Avatar& avatar) {
    if (auto own = avatarOf(panel, avatar.position))
        own->loadAvatar(avatar.playerName.empty() ? avatar.lastName : avatar.playerName, avatar.avatarImg,
                        avatar.position);
}

}  // namespace zt
