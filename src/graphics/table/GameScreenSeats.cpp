// Seats, players and avatars: who sits where, the avatars walking in and
// out, pictures and VIP flags, and the tweens the tables move clips with.
#include <algorithm>

#include "avatar/Avatar.h"
#include "game/AvatarBotChooser.h"
#include "game/DIVUUser.h"
#include "game/GameTraits.h"
#include "game/GameType.h"
#include "graphics/screen/Dialog.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/MatchmakingOverlay.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableWaitingInternal.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/Bitmap.h"
#include "platform/tween/Ease.h"
#include "sound/GameSoundsFiles.h"
#include "utils/Random.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

using namespace detail::waiting;

namespace {

/// Offline robots, people bots and Conquián bots: "bot-" in the nick. Server bots ("bot_") count as people.
bool isBot(const std::string& nick) {
    return hasText(nick, "bot-");
}

// Gives an empty string when no user is loaded. enterPlayer therefore checks that the nick is not
// empty before comparing, or an empty seat would pass for the player's own.
std::string ownAlias() {
    auto user = DIVUUser::getInstance();
    return user ? user->alias : std::string();
}

/// A message key's text, or the key itself when the bundle has none.
std::string textOrKey(const std::string& key) {
    const std::string text = ResourceBundle::get(key);
    return text.empty() || text == ResourceBundle::NO_HAVS ? key : text;
}

// Alpha must stay the last entry, because enterPlayer removes it with pop_back to move an avatar
// without changing its opacity.
pf::TweenProps placeOf(const pf::DisplayObject& to) {
    return {{"x", to.x()},           {"y", to.y()},           {"rotation", to.rotation()},
            {"scaleX", to.scaleX()}, {"scaleY", to.scaleY()}, {"alpha", to.alpha()}};
}

}  // namespace

void GameScreen::addSeatMethods(pf::MethodTable& t) {
    t.add("enterPlayer", &GameScreen::enterPlayer)
        .add("allPlayersLoaded", &GameScreen::allPlayersLoaded)
        .add("hideHand", &GameScreen::hideHand)
        .add("handChanged", &GameScreen::handChanged)
        .add("setAvatarImg", &GameScreen::setAvatarImg)
        .add("setUserVip", &GameScreen::setUserVip);
}

// ================================================================ a player takes a seat

void GameScreen::enterPlayer(const std::string& position, const std::string& nick,
                             const std::string& avatar) {
    // The arriving player completes the table: the open dialog goes. Only players seated now count;
    // a seat whose player left is free, whoever sat there before.
    if (co && seatedCount(position) == GameType::getDefaultNumOfChairs(upper(gameType)) - 1) {
        removeFromParent(co);
        co.reset();
    }
    // The two maps mirror each other, nick to seat and seat to nick, and must be changed together.
    players->put(nick, position);
    playerByPosition->put(position, nick);
    playersAvatars->put(position, "avatar_hide_" + position);
    finalScreenNames->put(position, nick);
    // Takes back the mark hideHand left on the seat. While it stands, seatedCount treats the seat
    // as free.
    std::erase(leftSeats, position);

    // During a match the avatar goes to the marker that getBeganAvatarEnter names. If the table
    // has no such marker, the lookup below falls back to the usual "avatar_show_" one.
    const std::string target = gameBegan ? getBeganAvatarEnter(position) : "avatar_show_" + position;
    if (!gameBegan && !nick.empty() && nick == ownAlias() && roomType != "TREINO" &&
        !alreadyShowedInviteDialog) {
        restartBotsButtonTimerToPlayAgain();
        // Set here for GALERA alone, so in that room the timer restarts from here once, while in
        // other rooms this method does not stop a later restart.
        if (roomType == "GALERA") alreadyShowedInviteDialog = true;
    }
    auto marker = getObj(target);
    if (!marker) marker = getObj("avatar_show_" + position);
    auto seatAvatar = getObjAs<Avatar>("avatar_hide_" + position);
    // Without a marker or an avatar, or in a game whose avatars stay put, the walk is skipped and
    // the seat is still taken.
    if (marker && seatAvatar && !GameTraits::of(gameType).avatarStaysOnEnter) {
        pf::TweenProps props = placeOf(*marker);
        props.pop_back();  // position, turn and scale only
        pf::Tween::to(*seatAvatar, enterDuration, props,
                      {.delay = 1, .ease = pf::Ease::linear, .owner = owner()});
    }

    // Runs after the maps are filled, so the seat already carries this nick.
    onInvitedFriendSeated(nick);

    auto user = DIVUUser::getInstance();
    // Two cases set the flag here: the player's own passport gives true, and a bot gives false.
    // For other people it is left as it was, to be set through setUserVip.
    if (user && !nick.empty() && nick == user->alias && user->passportUser())
        setUserVip(position, true);
    else if (isBot(nick))
        setUserVip(position, false);
    enterPlayerMatchmaking(position, nick);
}

// Seats a nick, prepares its avatar and asks for the picture. It returns the seat, the name to
// show and the avatar name. The display name may differ from the nick, but the maps and the avatar
// keep the nick, since lookups go by it.
std::vector<std::string> GameScreen::handleBotAndAvatarNicks(const std::string& position,
                                                             const std::string& nick,
                                                             const std::string& avatar) {
    const bool bot = isBot(nick);
    players->put(nick, position);
    playerByPosition->put(position, nick);
    playersAvatars->put(position, "avatar_hide_" + position);
    std::erase(leftSeats, position);

    std::string display = nick;
    if (position == myPlayerPos && AvatarBotChooser::FORCE_PEOPLE_BOTS &&
        GameType::hasOffline(LobbySelection::selectedGameType.value_or(""))) {
        // The draw keeps within the list it names: Conquián has fewer names than the people bots.
        Random r(0);
        if (GameTraits::of(gameType).ownPeopleBots)
            display = AvatarBotChooser::getBotNick(
                r.nextIndex(static_cast<int>(AvatarBotChooser::conquianBots().size())), true);
        else
            display = AvatarBotChooser::getBotNick(r.nextIndex(AvatarBotChooser::getBotsPeopleLength()),
                                                   false, true);
    }
    if (hasText(display, "people_bot")) {
        // The part after the first dash is a message key: "people_bot-x1" shows the text of "x1",
        // or "x1" itself when the bundle has none.
        if (auto dash = display.find('-'); dash != std::string::npos)
            display = textOrKey(display.substr(dash + 1));
    }

    // getAvatar reads playersAvatars, so this must come after the entries made above.
    auto seatAvatar = getAvatar(nick);
    if (!seatAvatar) return {position, display, avatar};
    // Cancels a departure still under way: leavePlayerAnim returns at once when exiting is false.
    // It is done before the check below, so it also covers a player who comes back to an avatar
    // that still has the same name.
    seatAvatar->exiting = false;
    // The avatar already shows this player, so neither the picture nor the pop-in is started
    // again.
    if (seatAvatar->playerName == nick) return {position, display, avatar};

    // Must be set before the picture is requested, because enterPlayerAnim does nothing for an
    // avatar without a name.
    seatAvatar->playerName = nick;
    seatAvatar->lastName = nick;
    seatAvatar->position = position;
    seatAvatar->gotoAndStop("inGame");
    // Clears what the previous state of the seat showed. The disc, border and picture come back in
    // enterPlayerAnim, and until then the initial stands for the player.
    for (const char* part : {"avatarImage", "avatarWhite", "border", "avatarOff"})
        if (auto p = seatAvatar->getChildByName(part)) p->setVisible(false);
    seatAvatar->showInitial(display);
    auto holder = seatAvatar->pictureHolder();
    // The loader may answer after the table has gone: the owner's tie says whether it is still here.
    pf::OwnerRef alive = owner();
    auto ready = [this, alive, position] {
        if (alive.alive()) enterPlayerAnim(position);
    };
    if (bot) {
        const std::string pictureNick = botPictureNick(position, nick);
        // Remembered by seat, so that botPictureNick can keep the next bot from showing the same
        // picture.
        botPictures->put(position, pictureNick);
        seatAvatar->setClickFeedback(false);
        DIVUUser::getUserAvatar(pictureNick, holder, {}, {}, ready);
    } else {
        // A person now has the seat, so a former bot's picture no longer blocks other bots from
        // using it.
        botPictures->removeValue(position);
        seatAvatar->setClickFeedback(true);
        const std::string name = ZTStringUtils::trim(avatar);
        // With no picture name, or with "av01", another player's picture is looked up by nick
        // after cleanAvatars. The player's own avatar takes the other branch even when the name is
        // empty.
        if ((name.empty() || name == "av01") && nick != ownAlias()) {
            DIVUUser::cleanAvatars(holder.get(), nick);
            DIVUUser::getUserAvatar(nick, holder, {}, {}, ready);
        } else {
            DIVUUser::getUserAvatar(nick, holder, {}, name, ready);
        }
    }
    return {position, display, avatar};
}

// Chooses the bot nick whose picture the seat will show, avoiding one that another occupied seat
// shows. When every picture of the kind is in use, the bot's own nick is returned and a repeat is
// accepted.
std::string GameScreen::botPictureNick(const std::string& seat, const std::string& nick) const {
    auto shownElsewhere = [&](const std::string& picture) {
        for (const auto& other : botPictures->getKeys()) {
            // The seat's own earlier entry does not block it, nor does an entry for a seat with no
            // player.
            if (other == seat || getNick(other).empty()) continue;
            // Addresses are compared and not nicks, so two nicks that lead to one picture count as
            // the same.
            if (AvatarBotChooser::getBotAvatarURL(botPictures->get(other).toText()) == picture) return true;
        }
        return false;
    };
    if (!shownElsewhere(AvatarBotChooser::getBotAvatarURL(nick))) return nick;
    // Another seat shows this picture: the first picture of the same kind that none shows. The
    // candidates are the list's own names, so the search never reads past the list.
    const bool people = hasText(nick, "people_bot-");
    const bool conquian = !people && hasText(nick, "conquian_bot-");
    // The length and the flags given to getBotNick below must describe the same list, or the index
    // could run past its end.
    const int n = people     ? AvatarBotChooser::getBotsPeopleLength()
                  : conquian ? static_cast<int>(AvatarBotChooser::conquianBots().size())
                             : static_cast<int>(AvatarBotChooser::ordinaryBots().size());
    for (int i = 0; i < n; ++i) {
        const std::string candidate = AvatarBotChooser::getBotNick(i, conquian, people);
        if (!shownElsewhere(AvatarBotChooser::getBotAvatarURL(candidate))) return candidate;
    }
    return nick;
}

// Draws a bot index for each of the three other seats. The indexes point into the people list or
// the ordinary list, depending on the game, so whoever reads the map must choose the list by the
// same rule.
pf::MapPtr GameScreen::getMapByPositionOfOfflineBotsIndex(const std::string& gameTypeArg) {
    const std::string game =
        gameTypeArg.empty() ? LobbySelection::selectedGameType.value_or("") : gameTypeArg;
    const bool people = AvatarBotChooser::FORCE_PEOPLE_BOTS && !GameTraits::of(game).ownPeopleBots &&
                        GameType::hasOffline(game);
    const int n = people ? AvatarBotChooser::getBotsPeopleLength()
                         : static_cast<int>(AvatarBotChooser::ordinaryBots().size());
    // Unseeded: a replayed deal may show other bots, but never two alike.
    Random r(0);
    std::vector<bool> taken(static_cast<size_t>(n), false);
    auto result = pf::Map::make();
    for (const char* seat : {"WEST", "NORTH", "EAST"}) {
        int i = r.nextIndex(n);
        // A taken index moves on to the next free one and wraps at the end. With n = 5 and draws
        // of 3, 3 and 4, the seats get 3, 4 and 0. The limit of n steps ends the search even if
        // all are taken, so different bots need a list of at least three.
        for (int k = 0; k < n && taken[static_cast<size_t>(i)]; ++k) i = (i + 1) % n;
        taken[static_cast<size_t>(i)] = true;
        result->put(seat, i);
    }
    return result;
}

// Counts the seats held by a player who is present, leaving out exceptSeat.
int GameScreen::seatedCount(const std::string& exceptSeat) const {
    int n = 0;
    for (const auto& seat : playerByPosition->getKeys()) {
        if (seat == exceptSeat || getNick(seat).empty()) continue;
        // A game with leftSeatKeepsName keeps the name after the player has gone, so the name
        // alone does not prove that the seat is in use.
        if (std::find(leftSeats.begin(), leftSeats.end(), seat) != leftSeats.end()) continue;
        ++n;
    }
    return n;
}

// Pops the avatar in over two steps of 0.3 seconds: the white disc grows first, then the border
// appears while the mask and picture grow. It is called when the picture is ready, which may be
// late, so an empty or departing seat is left alone.
void GameScreen::enterPlayerAnim(const std::string& position) {
    auto seatAvatar = getObjAs<Avatar>("avatar_hide_" + position);
    if (!seatAvatar || seatAvatar->playerName.empty() || seatAvatar->exiting) return;
    auto white = seatAvatar->getChildByName("avatarWhite");
    auto mask = seatAvatar->getChildByName("avatarMask");
    auto image = seatAvatar->pictureHolder();
    if (!white || !mask || !image) return;
    // Zero means not measured yet. The scales are read before anything is shrunk below and then
    // serve all seats, so a later pop-in interrupted halfway cannot make the avatars smaller for
    // good.
    if (whiteScale <= 0) {
        // The rest scales of the first pop-in at the table; an avatar caught shrunk counts as 1.
        whiteScale = white->scaleX() > 0 ? white->scaleX() : 1;
        maskScale = mask->scaleX() > 0 ? mask->scaleX() : 1;
        imageScale = image->scaleX() > 0 ? image->scaleX() : 1;
        imageRestX = image->x();
        imageRestY = image->y();
    }
    image->setVisible(false);
    if (auto off = seatAvatar->getChildByName("avatarOff")) off->setVisible(false);
    if (auto border = seatAvatar->getChildByName("border")) border->setVisible(false);
    // A shrink from leavePlayerAnim may still be running on the disc or mask. It would work
    // against the growth, so both are stopped first.
    pf::Tween::killTweensOf(*white);
    pf::Tween::killTweensOf(*mask);
    white->setVisible(true);
    white->setScale(0);
    const bool bot = isBot(seatAvatar->playerName);
    // The tween callbacks hold the avatar weakly, so a clip dropped during the animation is not
    // kept alive by them.
    std::weak_ptr<Avatar> weak = seatAvatar;
    pf::Tween::to(
        *white, 0.3, {{"scaleX", whiteScale}, {"scaleY", whiteScale}},
        {.ease = pf::Ease::cubicOut,
         .onStart =
             [bot] {
                 TableSound::play(bot ? GameSoundsFiles::COMPLETE_WITH_BOTS_SFX
                                      : GameSoundsFiles::CHAIR_ON_SFX);
             },
         .onComplete =
             [this, weak] {
                 auto a = weak.lock();
                 if (!a) return;
                 if (auto border = a->getChildByName("border");
                     border && !GameTraits::of(gameType).avatarWithoutBorder)
                     border->setVisible(true);
                 auto picture = a->pictureHolder();
                 auto m = a->getChildByName("avatarMask");
                 // Checked again, since the avatar's parts may have changed during the first step.
                 if (!picture || !m) return;
                 picture->setVisible(true);
                 m->setScale(0);
                 pf::Tween::to(*m, 0.3, {{"scaleX", maskScale}, {"scaleY", maskScale}},
                               {.ease = pf::Ease::cubicOut, .owner = owner()});
                 pf::Tween::killTweensOf(*picture);
                 // The picture grows from the origin towards its rest place, so position and scale
                 // are reset together and end together.
                 picture->setX(0);
                 picture->setY(0);
                 picture->setScale(0);
                 pf::Tween::to(
                     *picture, 0.3,
                     {{"x", imageRestX}, {"y", imageRestY}, {"scaleX", imageScale}, {"scaleY", imageScale}},
                     {.ease = pf::Ease::cubicOut, .owner = owner()});
             },
         .owner = owner()});
}

// ================================================================ a player leaves

void GameScreen::hideHand(const std::string& position) {
    // Where the name is kept, leftSeats alone tells seatedCount that the player has gone.
    if (!GameTraits::of(gameType).leftSeatKeepsName) playerByPosition->removeValue(position);
    if (std::find(leftSeats.begin(), leftSeats.end(), position) == leftSeats.end())
        leftSeats.push_back(position);
    botPictures->removeValue(position);

    const std::string seat = lower(position);
    auto seatAvatar = getObjAs<Avatar>("avatar_hide_" + seat);
    // Must be set before leavePlayerAnim, which returns at once for an avatar that is not leaving.
    if (seatAvatar) seatAvatar->exiting = true;
    auto exitMarker = getObj("avatar_hide_" + seat + "2");
    // Before the match the avatar walks out first and the leaving animation follows. During a
    // match, or without an exit marker, the animation starts at once in place.
    if (seatAvatar && exitMarker && !gameBegan) {
        auto to = getObj(getBeganAvatarExit(seat));
        if (!to) to = exitMarker;
        // The walk-in has a delay of one second, so it may still be waiting or running. Left
        // alive, it would pull the avatar back to the seat.
        pf::Tween::killTweensOf(*seatAvatar);
        pf::Tween::to(*seatAvatar, 0.5, {{"x", to->x()}, {"y", to->y()}},
                      {.ease = pf::Ease::linear,
                       .onComplete = [this, seat] { leavePlayerAnim(seat); },
                       .owner = owner()});
    } else {
        leavePlayerAnim(seat);
    }
    if (auto* overlay = matchmakingOverlay()) overlay->removePlayer(position);
    if (!gameBegan) restartBotsButtonTimerToPlayAgain();
    pausePlayTime(seat);
}

// Shrinks the mask, then the disc, 0.2 seconds each, and then shows the placeholder. If a new
// player was given the avatar during the walk out, exiting is false again and nothing happens.
void GameScreen::leavePlayerAnim(const std::string& position) {
    auto seatAvatar = getObjAs<Avatar>("avatar_hide_" + lower(position));
    if (!seatAvatar || seatAvatar->playerName.empty() || !seatAvatar->exiting) return;
    // An empty name marks the seat as free for the rest of the chain. A picture that arrives now
    // finds no name, so enterPlayerAnim ignores it.
    seatAvatar->playerName.clear();
    seatAvatar->gotoAndStop("inGame");
    if (auto border = seatAvatar->getChildByName("border")) border->setVisible(false);
    std::weak_ptr<Avatar> weak = seatAvatar;
    // The placeholder comes back only while the seat is still empty; a player who took it meanwhile
    // keeps the avatar, and its pop-in grows it again. The empty seat invites again while inviting is
    // on, and nobody while it is off (during a match).
    auto finish = [this, weak, position] {
        auto a = weak.lock();
        if (!a || !a->playerName.empty()) return;
        a->gotoAndStop("placeHolder");
        if (inviteEnabled())
            showAvatarInviteButton(a, position);
        else
            hideAvatarInviteButtons(*a);
    };
    auto shrinkDisc = [this, weak, finish] {
        auto a = weak.lock();
        // The name is checked between the two steps as well, so a player who arrives while the
        // mask shrinks keeps the disc.
        if (!a || !a->playerName.empty()) return;
        auto white = a->getChildByName("avatarWhite");
        if (!white) return finish();
        pf::Tween::to(*white, 0.2, {{"scaleX", 0}, {"scaleY", 0}},
                      {.ease = pf::Ease::quadIn, .onComplete = finish, .owner = owner()});
    };
    auto playOff = [] { TableSound::play(GameSoundsFiles::CHAIR_OFF_SFX); };
    // The sound is tied to the first shrink. Without a mask it is played directly and the disc
    // follows at once.
    if (auto mask = seatAvatar->getChildByName("avatarMask")) {
        pf::Tween::to(
            *mask, 0.2, {{"scaleX", 0}, {"scaleY", 0}},
            {.ease = pf::Ease::quadIn, .onStart = playOff, .onComplete = shrinkDisc, .owner = owner()});
    } else {
        playOff();
        shrinkDisc();
    }
}

void GameScreen::allPlayersLoaded() {
    checkInvitedFriend();
}

std::string GameScreen::getBeganAvatarEnter(const std::string& pos) const {
    return "avatar_mini_" + pos;
}

// hideHand asks for this marker while the match has not begun, and uses the "avatar_hide_" marker
// ending in "2" if the named one is not there.
std::string GameScreen::getBeganAvatarExit(const std::string& pos) const {
    return "avatar_hide_" + pos + "2";
}

// Goes from nick to seat, from seat to clip name and from there to the clip. It gives null when
// any step finds nothing, so callers must check the result.
std::shared_ptr<Avatar> GameScreen::getAvatar(const std::string& nick) const {
    const std::string seat = getPosition(nick);
    if (seat.empty() || !playersAvatars->hasValue(seat)) return nullptr;
    return getObjAs<Avatar>(playersAvatars->get(seat).toText());
}

// ================================================================ pictures and VIP flags

void GameScreen::setAvatarImg(const std::string& userName, const pf::Value& avatarImg) {
    // Only a seated player's picture: a nick that left may share its seat with the present one.
    const std::string seat = getPosition(userName);
    if (seat.empty() || getNick(seat) != userName) return;
    if (auto seatAvatar = getAvatar(userName)) seatAvatar->loadAvatar(userName, avatarImg, seat);
}

void GameScreen::updatePlayerAvatar() {
    auto seatAvatar = getObjAs<Avatar>("avatar_hide_" + myPlayerPos);
    if (!seatAvatar) return;
    auto holder = seatAvatar->pictureHolder();
    // Children from index 1 on are removed and the first one stays. Removing at index 1 works
    // because the rest move down: with three children, two removals leave one.
    if (!holder) return;
    while (holder->numChildren() > 1) holder->removeChildAt(1);
    DIVUUser::getUserAvatar(ownAlias(), holder);
}

// Takes the picture off a seated player's avatar and shows the "userBlock" frame. A nick that no
// longer holds its seat is ignored, so the present player keeps the picture.
void GameScreen::clearUserAvatar(const std::string& user) {
    const std::string seat = getPosition(user);
    if (seat.empty() || getNick(seat) != user) return;
    auto seatAvatar = getAvatar(user);
    if (!seatAvatar) return;
    if (auto holder = seatAvatar->pictureHolder()) {
        // A copy, because removeChild changes the holder's own list while the loop runs. Children
        // that are not bitmaps stay.
        const auto children = holder->children();
        for (const auto& c : children)
            if (std::dynamic_pointer_cast<pf::Bitmap>(c)) holder->removeChild(c.get());
    }
    seatAvatar->gotoAndStop("userBlock");
}

void GameScreen::setUserVip(const std::string& position, bool isVip) {
    vips->put(position, isVip);
}

bool GameScreen::getUserVip(const std::string& position) const {
    // A seat with no entry counts as not VIP.
    return vips->hasValue(position) && vips->get(position).toBoolean();
}

// The markers serve as targets for the walk-in. Hiding them does not disturb it, since placeOf
// reads their position and scale and not their visibility.
void GameScreen::hideAvatar() {
    for (const auto& seat : directions)
        if (auto marker = getObj("avatar_show_" + seat)) marker->setVisible(false);
}

// Goes by the names alone, unlike seatedCount, which also leaves out the seats listed in
// leftSeats.
bool GameScreen::isBoardFull() const {
    for (const auto& seat : getDirections())
        if (getNick(seat).empty()) return false;
    return true;
}

// ================================================================ chairs and tweens

void GameScreen::moveToTop(const pf::DisplayObjectPtr& obj) {
    // Adding a child again to its own parent puts it last in the drawing order, in front of its
    // siblings. An object without a parent is left alone.
    if (obj && obj->parent()) obj->parent()->addChild(obj);
}

// The chair is made visible at once, while its move waits its turn at the end of animTimeline.
// Just x and y change, so the chair keeps its own turn and scale.
void GameScreen::moveChairIn(const std::string& position) {
    auto chair = getObj("chair_hide_" + position);
    auto to = getObj("chair_show_" + position);
    if (!chair || !to) return;
    chair->setVisible(true);
    animTimeline->append(pf::Tween::to(
        *chair, chairDuration, {{"x", to->x()}, {"y", to->y()}},
        {.delay = 0.2, .ease = pf::Ease::linear, .onStart = [this] { chairIn(); }, .owner = owner()}));
}

// The reverse of moveChairIn, with the chair hidden on arrival. Through goToObject it also takes
// on the marker's rotation, scale and alpha.
void GameScreen::moveChairOut(const std::string& position) {
    auto chair = getObj("chair_hide_" + position);
    auto to = getObj("chair_hide_" + position + "2");
    if (!chair || !to) return;
    std::weak_ptr<pf::DisplayObject> weak = chair;
    goToObject(
        chair, to, chairDuration, 0.2, [this] { chairOut(); },
        [weak] {
            if (auto c = weak.lock()) c->setVisible(false);
        });
}

void GameScreen::chairIn() {
    TableSound::play(GameSoundsFiles::CHAIR_IN_SFX);
}

void GameScreen::chairOut() {
    TableSound::play(GameSoundsFiles::CHAIR_OUT_SFX);
}

void GameScreen::goTo(const pf::DisplayObjectPtr& object, const std::string& frameID, double duration,
                      double delay, TweenCallback started, TweenCallback completed) {
    // An unknown frameID gives a null target, and goToObject then returns without a tween.
    goToObject(object, getObj(frameID), duration, delay, std::move(started), std::move(completed));
}

// Queues a move to another object's place at the end of animTimeline. If either object is null,
// neither callback runs, so nothing vital should depend on completed alone.
void GameScreen::goToObject(const pf::DisplayObjectPtr& object, const pf::DisplayObjectPtr& to,
                            double duration, double delay, TweenCallback started, TweenCallback completed) {
    if (!object || !to) return;
    animTimeline->append(pf::Tween::to(*object, duration, placeOf(*to),
                                       {.delay = delay,
                                        .onStart = std::move(started),
                                        .onComplete = std::move(completed),
                                        .owner = owner()}));
}

// Differs from goToObject in using insert, so the move does not queue behind the tweens already on
// the timeline.
void GameScreen::goToObjectInsert(const pf::DisplayObjectPtr& object, const pf::DisplayObjectPtr& to,
                                  double duration, double delay, TweenCallback started,
                                  TweenCallback completed) {
    if (!object || !to) return;
    animTimeline->insert(pf::Tween::to(*object, duration, placeOf(*to),
                                       {.delay = delay,
                                        .onStart = std::move(started),
                                        .onComplete = std::move(completed),
                                        .owner = owner()}));
}

// Moves to the given x and y but takes rotation and scale from the target object. An alpha of -1
// means the target's own, so 0.5 fades to half while the default look needs no value of its own.
// The tween is put on animTimeline as well as returned, and it is null when an object is missing.
pf::TweenPtr GameScreen::goToPosition(const pf::DisplayObjectPtr& object, const pf::DisplayObjectPtr& to,
                                      double duration, double x, double y, double delay,
                                      TweenCallback started, TweenCallback completed, bool insert,
                                      double alpha) {
    if (!object || !to) return nullptr;
    auto tween = pf::Tween::to(*object, duration,
                               {{"x", x},
                                {"y", y},
                                {"rotation", to->rotation()},
                                {"scaleX", to->scaleX()},
                                {"scaleY", to->scaleY()},
                                {"alpha", alpha == -1 ? to->alpha() : alpha}},
                               {.delay = delay,
                                .ease = pf::Ease::cubicOut,
                                .onStart = std::move(started),
                                .onComplete = std::move(completed),
                                .owner = owner()});
    if (insert)
        animTimeline->insert(tween);
    else
        animTimeline->append(tween);
    return tween;
}

// Makes a tween without putting it on animTimeline, so the caller decides where it runs. With
// relative true the target's own x and y are used and the arguments x and y are ignored.
pf::TweenPtr GameScreen::createTween(const pf::DisplayObjectPtr& object, const pf::DisplayObjectPtr& to,
                                     double duration, double x, double y, double delay, TweenCallback started,
                                     TweenCallback completed, bool, bool relative, double alpha,
                                     double addRotation) {
    if (!object || !to) return nullptr;
    return pf::Tween::to(*object, duration,
                         {{"x", relative ? to->x() : x},
                          {"y", relative ? to->y() : y},
                          {"rotation", to->rotation() + addRotation},
                          {"scaleX", to->scaleX()},
                          {"scaleY", to->scaleY()},
                          {"alpha", alpha == -1 ? to->alpha() : alpha}},
                         {.delay = delay,
                          .onStart = std::move(started),
                          .onComplete = std::move(completed),
                          .owner = owner()});
}

}  // namespace zt
