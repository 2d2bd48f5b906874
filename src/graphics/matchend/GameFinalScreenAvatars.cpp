// The end-of-match screen's avatars: the table's seat widgets copied into the player panels, the
// winner's framed picture of three players and the pictures of the tournament standings.
#include <array>

#include "avatar/Avatar.h"
#include "game/DIVUUser.h"
#include "graphics/matchend/GameFinalScreen.h"
#include "graphics/matchend/WinnerAvatarClip.h"
#include "graphics/table/GameScreen.h"
#include "platform/display/TextField.h"

namespace zt {

using namespace pf;

namespace {

/// A widget of the screen shows the player of a table's widget: the picture, nick and seat, no taps,
/// and the badge where the player holds the pass or VIP.
void fillAvatar(Avatar& widget, const Avatar& from, bool badge) {
    widget.gotoAndStop("inGame");
    widget.loadAvatar(from.lastName, from.avatarImg, from.position);
    // The seat goes with the copy also when the picture comes by name.
    widget.position = from.position;
    widget.disableClick();
    if (auto b = widget.getChildByName("top_right")) b->setVisible(badge);
}

/// The name under a three-player panel: a Conquián bot shows its name alone.
std::string shownNick(const std::string& nick) {
    if (nick.find("conquian_bot") == std::string::npos) return nick;
    const auto first = nick.find('-');
    if (first == std::string::npos) return nick;
    const auto second = nick.find('-', first + 1);
    return nick.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

}  // namespace

GameFinalScreen::AvatarPtr GameFinalScreen::panelAvatar(size_t i) const {
    if (i >= players_.size() || !players_[i]) return nullptr;
    return std::dynamic_pointer_cast<Avatar>(players_[i]->getChildByName("avatar"));
}

void GameFinalScreen::showFace(DisplayObjectContainer& playerPanel, const std::string& nick) {
    auto face = std::dynamic_pointer_cast<Avatar>(playerPanel.getChildByName("avatar"));
    if (!face || nick.empty()) return;
    auto* t = table();
    auto seated = t ? t->getAvatar(nick) : nullptr;
    face->gotoAndStop("inGame");
    face->loadAvatar(nick, Value::null(), seated ? seated->position : "");
    face->position = seated ? seated->position : "";
    face->disableClick();
}

void GameFinalScreen::setAvatars(const AvatarPtr& south, const AvatarPtr& north, const AvatarPtr& west,
                                 const AvatarPtr& east) {
    givenAvatars_ = {south, north, west, east};
    applyAvatars();
}

void GameFinalScreen::applyAvatars() {
    if (givenAvatars_.size() < 4) return;
    const AvatarPtr south = givenAvatars_[0], north = givenAvatars_[1], west = givenAvatars_[2],
                    east = givenAvatars_[3];
    if (inTournament()) {
        setAvatarsTournament(south, north, west, east);
        return;
    }
    if (isThreePlayer) {
        setAvatarsThreePlayer(south, north, east);
        return;
    }
    auto user = DIVUUser::getInstance();
    auto* t = table();
    auto place = [&](size_t i, const AvatarPtr& from, bool badge) {
        if (!from) return;
        if (auto w = panelAvatar(i)) fillAvatar(*w, *from, badge);
    };
    place(0, south, user && user->passportUser());
    place(1, north, t && t->seats().getUserVip("NORTH"));
    // A game of two has no west and east panels.
    if (team2names.size() >= 2) {
        place(2, west, t && t->seats().getUserVip("WEST"));
        place(3, east, t && t->seats().getUserVip("EAST"));
    }
    // The coins panel shows the user as the table did.
    if (auto own = panel ? std::dynamic_pointer_cast<Avatar>(panel->getChildByName("avatar")) : nullptr;
        own && south) {
        fillAvatar(*own, *south, user && user->passportUser());
        ownFaceCopied_ = south->lastName.empty() ? nullptr : own;
    }
}

void GameFinalScreen::setAvatarsThreePlayer(const AvatarPtr& south, const AvatarPtr& north,
                                            const AvatarPtr& east) {
    struct Seat {
        AvatarPtr avatar;
        const char* seat;
        std::string nick;
        int points;
    };
    auto nickOf = [](const AvatarPtr& a, const Names& side) {
        if (a && !a->lastName.empty()) return a->lastName;
        return side.empty() ? std::string() : side[0];
    };
    const Seat s{south, "SOUTH", nickOf(south, team1names), team1points};
    const Seat n{north, "NORTH", nickOf(north, team2names), team2points};
    const Seat e{east, "EAST", nickOf(east, team3names), team3points};
    const std::string& w = winnerUsername;
    // South is tested first, then east; any other winner counts as north.
    bool framed = !w.empty();
    std::array<const Seat*, 3> order = {&s, &n, &e};
    if (framed && s.nick.find(w) != std::string::npos)
        order = {&s, &n, &e};
    else if (framed && e.nick.find(w) != std::string::npos)
        order = {&e, &s, &n};
    else if (framed)
        order = {&n, &s, &e};
    auto* t = table();
    for (size_t i = 0; i < order.size() && i < players_.size(); ++i) {
        auto& p = players_[i];
        const Seat& seat = *order[i];
        if (!p || !seat.avatar) continue;
        auto winner =
            i == 0 ? std::dynamic_pointer_cast<WinnerAvatarClip>(p->getChildByName("avatarWinner")) : nullptr;
        auto plain = panelAvatar(i);
        const bool inClip = framed && winner;
        auto widget = inClip ? winner->avatar() : plain;
        if (widget) fillAvatar(*widget, *seat.avatar, t && t->seats().getUserVip(seat.seat));
        if (winner) {
            winner->setVisible(inClip);
            if (inClip && !winner->isPlaying() && winner->loops == 0) winner->start();
        }
        if (plain) plain->setVisible(!inClip);
        setText(p.get(), "nick", shownNick(seat.nick));
        // The points stay with the player the panel shows.
        setText(p.get(), "points", std::to_string(seat.points) + " pts");
    }
}

void GameFinalScreen::setAvatarsTournament(const AvatarPtr& south, const AvatarPtr& north,
                                           const AvatarPtr& west, const AvatarPtr& east) {
    auto stats =
        panel ? std::dynamic_pointer_cast<DisplayObjectContainer>(panel->getChildByName("stats")) : nullptr;
    if (!stats) return;
    auto* t = table();
    auto user = DIVUUser::getInstance();
    const bool pass = user && user->passportUser();
    auto place = [&](const std::string& name, const AvatarPtr& from, const std::string& seat) {
        if (!from) return;
        if (auto w = std::dynamic_pointer_cast<Avatar>(stats->getChildByName(name)))
            fillAvatar(*w, *from, seat == "SOUTH" ? pass : t && t->seats().getUserVip(seat));
    };
    if (isThreePlayer) {
        place("avatar0", south, "SOUTH");
        place("avatar1", north, "NORTH");
        place("avatar2", east, "EAST");
        return;
    }
    place("avatar0", south, "SOUTH");
    place("avatar1", south, "SOUTH");
    place("avatar2", north, "NORTH");
    place("avatar3", west, "WEST");
    place("avatar4", east, "EAST");
}

}  // namespace zt
