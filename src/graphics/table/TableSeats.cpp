// Seats, players and avatars: who sits where, the avatars walking in and
// out, pictures and VIP flags, and the chairs; the table's published seat
// calls and hooks forward here.
#include <algorithm>

#include "avatar/Avatar.h"
#include "connection/CallText.h"
#include "game/AvatarBotChooser.h"
#include "game/DIVUUser.h"
#include "game/GameTraits.h"
#include "game/GameType.h"
#include "graphics/screen/Dialog.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/MatchmakingOverlay.h"
#include "graphics/table/TableSeats.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableWaitingInternal.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/Bitmap.h"
#include "platform/tween/Ease.h"
#include "sound/GameSoundsFiles.h"
#include "utils/Logger.h"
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

std::string ownAlias() {
    // Empty without a user, which is why enterPlayer rules out an empty nick before comparing the
    // two.
    auto user = DIVUUser::getInstance();
    return user ? user->alias : std::string();
}

Logger& seatsLog() {
    // Uses the table's logger name, so that seat warnings appear among the table's own.
    return Logger::getLogger("graphics::GameScreen");
}

/// A message key's text, or the key itself when the bundle has none.
std::string textOrKey(const std::string& key) {
    const std::string text = ResourceBundle::get(key);
    return text.empty() || text == ResourceBundle::NO_HAVS ? key : text;
}

}  // namespace

// Publishes the seat calls by name. setAvatarImg takes a user name first and allPlayersLoaded
// takes nothing, so neither is in the guarded list below.
void GameScreen::addSeatMethods(pf::MethodTable& t) {
    t.add("enterPlayer", &GameScreen::enterPlayer)
        .add("allPlayersLoaded", &GameScreen::allPlayersLoaded)
        .add("hideHand", &GameScreen::hideHand)
        .add("handChanged", &GameScreen::handChanged)
        .add("setAvatarImg", &GameScreen::setAvatarImg)
        .add("setUserVip", &GameScreen::setUserVip);
    // A seat the table has not got is refused before any table's override keeps something of it.
    for (const char* name : {"enterPlayer", "hideHand", "handChanged", "setUserVip"})
        t.guard(name, [name](pf::Invocable& self, const pf::List& args) {
            // True lets the call through. A target that is no table and a call without arguments
            // pass, as there is no seat to check; otherwise acceptsSeat decides and logs a
            // refusal.
            auto* table = dynamic_cast<GameScreen*>(&self);
            return !table || args.empty() || table->seats().acceptsSeat(name, args[0].toText());
        });
}

void GameScreen::enterPlayer(const std::string& position, const std::string& nick,
                             const std::string& avatar) {
    // TableSeats calls some of these forwards back through table_, such as getAvatar, setUserVip
    // and getBeganAvatarEnter, instead of its own versions. Keep it so, for a table type can then
    // put its own behaviour in between.
    seats_.enterPlayer(position, nick, avatar);
}

void GameScreen::hideHand(const std::string& position) {
    seats_.hideHand(position);
}

void GameScreen::allPlayersLoaded() {
    seats_.allPlayersLoaded();
}

std::string GameScreen::getBeganAvatarEnter(const std::string& pos) const {
    return seats_.getBeganAvatarEnter(pos);
}

std::string GameScreen::getBeganAvatarExit(const std::string& pos) const {
    return seats_.getBeganAvatarExit(pos);
}

std::shared_ptr<Avatar> GameScreen::getAvatar(const std::string& nick) const {
    return seats_.getAvatar(nick);
}

void GameScreen::setAvatarImg(const std::string& userName, const pf::Value& avatarImg) {
    seats_.setAvatarImg(userName, avatarImg);
}

void GameScreen::updatePlayerAvatar() {
    seats_.updatePlayerAvatar();
}

void GameScreen::setUserVip(const std::string& position, bool isVip) {
    seats_.setUserVip(position, isVip);
}

bool GameScreen::isBoardFull() const {
    return seats_.isBoardFull();
}

void GameScreen::moveChairIn(const std::string& position) {
    seats_.moveChairIn(position);
}

void GameScreen::moveChairOut(const std::string& position) {
    seats_.moveChairOut(position);
}

void GameScreen::chairIn() {
    seats_.chairIn();
}

void GameScreen::chairOut() {
    seats_.chairOut();
}

// ================================================================ the part

TableSeats::TableSeats(GameScreen& table) : table_(table) {}

// ================================================================ a player takes a seat

void TableSeats::enterPlayer(const std::string& position, const std::string& nick,
                             const std::string& avatar) {
    // The arriving player completes the table: the open dialog goes. Every nick that has sat here
    // counts, those who left too, but not the arriving one (the table's own seat record may have
    // written it just before).
    int nicks = static_cast<int>(table_.players->getKeys().size());
    // handleBotAndAvatarNicks leaves a first-time nick in newNick_ after recording it, so it is
    // taken off again here. With four chairs, three earlier nicks and the new one make 4, less 1
    // is 3, which matches 4 - 1 and closes the dialog.
    if (newNick_ == nick && table_.players->hasValue(nick)) --nicks;
    newNick_.clear();
    if (Screen::co && nicks == GameType::getDefaultNumOfChairs(upper(table_.gameType)) - 1) {
        removeFromParent(Screen::co);
        Screen::co.reset();
    }
    // Comes after the count above, which must not include the arriving nick.
    recordNick(position, nick);
    playersAvatars->put(position, "avatar_hide_" + position);
    finalScreenNames->put(position, nick);
    // The seat is taken again, so seatedCount may count it.
    std::erase(leftSeats_, position);

    // Before the game the avatar walks to the full-size marker; once the game has begun the table
    // names the target, by default the smaller avatar_mini_ one.
    const std::string target =
        table_.gameBegan ? table_.getBeganAvatarEnter(position) : "avatar_show_" + position;
    // The player's own arrival before the game restarts the bots button's timer, except in a
    // TREINO room. In a GALERA room the flag set here keeps a later arrival from doing it again.
    if (!table_.gameBegan && !nick.empty() && nick == ownAlias() && table_.roomType != "TREINO" &&
        !table_.invites().alreadyShowedInviteDialog) {
        table_.restartBotsButtonTimerToPlayAgain();
        if (table_.roomType == "GALERA") table_.invites().alreadyShowedInviteDialog = true;
    }
    auto marker = table_.getObj(target);
    // A table without the special target falls back to the plain seat marker.
    if (!marker) marker = table_.getObj("avatar_show_" + position);
    auto seatAvatar = table_.getObjAs<Avatar>("avatar_hide_" + position);
    if (marker && seatAvatar && !GameTraits::of(table_.gameType).avatarStaysOnEnter) {
        pf::TweenProps props = placeOf(*marker);
        props.pop_back();  // position, turn and scale only
        pf::Tween::to(*seatAvatar, enterDuration_, props,
                      {.delay = 1, .ease = pf::Ease::linear, .owner = table_.owner()});
    }

    // Runs for every arrival, whether or not an avatar was found to move.
    table_.invites().onInvitedFriendSeated(nick);

    auto user = DIVUUser::getInstance();
    // Sets the flag only where it is known here: true for the user's own passport account, false
    // for a bot. Any other person keeps what setUserVip recorded before.
    if (user && !nick.empty() && nick == user->alias && user->passportUser())
        table_.setUserVip(position, true);
    else if (isBot(nick))
        table_.setUserVip(position, false);
    table_.bots().enterPlayerMatchmaking(position, nick);
}

// Records the player, works out the name to show and starts loading the picture. Every way out
// returns the seat, the shown name and the avatar as passed; the maps keep the real nick even
// where the shown name differs.
std::vector<std::string> TableSeats::handleBotAndAvatarNicks(const std::string& position,
                                                             const std::string& nick,
                                                             const std::string& avatar) {
    const bool bot = isBot(nick);
    // Must be read before recordNick, which adds the nick to players and would make every arrival
    // look like a known one. A returning nick leaves newNick_ empty, so enterPlayer subtracts
    // nothing for it.
    newNick_ = table_.players->hasValue(nick) ? std::string() : nick;
    recordNick(position, nick);
    playersAvatars->put(position, "avatar_hide_" + position);
    std::erase(leftSeats_, position);

    std::string display = nick;
    // Only the name shown at the user's own seat is replaced by a drawn one, and only while people
    // bots are forced and the selected game can be played offline.
    if (position == table_.myPlayerPos && AvatarBotChooser::FORCE_PEOPLE_BOTS &&
        GameType::hasOffline(LobbySelection::selectedGameType.value_or(""))) {
        // The draw keeps within the list it names: Conquián has fewer names than the people bots.
        Random r(0);
        if (GameTraits::of(table_.gameType).ownPeopleBots)
            display = AvatarBotChooser::getBotNick(
                r.nextIndex(static_cast<int>(AvatarBotChooser::conquianBots().size())), true);
        else
            display = AvatarBotChooser::getBotNick(r.nextIndex(AvatarBotChooser::getBotsPeopleLength()),
                                                   false, true);
    }
    // What follows the first dash is a message key: "people_bot-x" shows the text of "x", or "x"
    // itself if there is none. A name without a dash stays as it is.
    if (hasText(display, "people_bot")) {
        if (auto dash = display.find('-'); dash != std::string::npos)
            display = textOrKey(display.substr(dash + 1));
    }

    // The look-up goes through the records written above, so it has to come after them.
    auto seatAvatar = table_.getAvatar(nick);
    if (!seatAvatar) return {position, display, avatar};
    // Cleared even for a player who is already shown, since enterPlayerAnim refuses an avatar that
    // is still marked as leaving.
    seatAvatar->exiting = false;
    // The name the seat shows, which the end screens copy its picture by.
    seatAvatar->lastName = nick;
    // The seat already shows this player, so the picture is neither loaded nor popped in a second
    // time.
    if (seatAvatar->playerName == nick) return {position, display, avatar};

    // A filled playerName marks the avatar as taken. A shrink still running from the previous
    // player sees it and stops short of bringing back the placeholder.
    seatAvatar->playerName = nick;
    seatAvatar->position = position;
    seatAvatar->gotoAndStop("inGame");
    // Hides the parts until the picture is ready; enterPlayerAnim then brings them back one after
    // the other.
    for (const char* part : {"avatarImage", "avatarWhite", "border", "avatarOff"})
        if (auto p = seatAvatar->getChildByName(part)) p->setVisible(false);
    auto holder = seatAvatar->pictureHolder();
    // The loader may answer after the table has gone: the owner's tie says whether it is still here.
    pf::OwnerRef alive = table_.owner();
    // The picture may come after the player has gone. enterPlayerAnim looks at playerName and
    // exiting again, so such an answer shows nothing.
    auto ready = [this, alive, position] {
        if (alive.alive()) enterPlayerAnim(position);
    };
    if (bot) {
        seatAvatar->setClickFeedback(false);
        DIVUUser::getUserAvatar(nick, holder, {}, {}, ready);
    } else {
        seatAvatar->setClickFeedback(true);
        const std::string name = ZTStringUtils::trim(avatar);
        // For other people an empty name or "av01", also with spaces around it, means no picture
        // of their own was named: the holder is cleared and the picture is fetched by nick alone.
        // The user's own nick takes the other branch and hands the name on, even an empty one.
        if ((name.empty() || name == "av01") && nick != ownAlias()) {
            DIVUUser::cleanAvatars(holder.get(), nick);
            DIVUUser::getUserAvatar(nick, holder, {}, {}, ready);
        } else {
            DIVUUser::getUserAvatar(nick, holder, {}, name, ready);
        }
    }
    return {position, display, avatar};
}

pf::MapPtr TableSeats::getMapByPositionOfOfflineBotsIndex(const std::string& gameTypeArg) {
    // An empty argument stands for the game selected in the lobby.
    const std::string game =
        gameTypeArg.empty() ? LobbySelection::selectedGameType.value_or("") : gameTypeArg;
    // Must be at least 1, because each seat marks an entry of taken.
    const int n = AvatarBotChooser::offlineBotsLength(game);
    // Unseeded: a replayed deal may show other bots, but never two alike.
    Random r(0);
    std::vector<bool> taken(static_cast<size_t>(n), false);
    auto result = pf::Map::make();
    for (const char* seat : {"WEST", "NORTH", "EAST"}) {
        int i = r.nextIndex(n);
        // Steps on from a taken index and wraps at the end. With five bots and a draw of 3 for
        // every seat, WEST gets 3, NORTH 4 and EAST 0. The bound on k ends the search when there
        // are fewer bots than seats, and an index is then used twice.
        for (int k = 0; k < n && taken[static_cast<size_t>(i)]; ++k) i = (i + 1) % n;
        taken[static_cast<size_t>(i)] = true;
        result->put(seat, i);
    }
    return result;
}

bool TableSeats::hasSeat(const std::string& seat) const {
    // Compares exactly, so the seat must be written as getDirections writes it.
    const auto seats = table_.getDirections();
    return std::find(seats.begin(), seats.end(), seat) != seats.end();
}

bool TableSeats::acceptsSeat(const std::string& call, const std::string& seat) const {
    if (hasSeat(seat)) return true;
    // Only refusals are logged, with the name of the call that was dropped.
    seatsLog().warn("{} for seat {}, which this table has not got: dropped", call,
                    CallText::argsToString(pf::Value(seat)));
    return false;
}

void TableSeats::recordNick(const std::string& position, const std::string& nick) {
    // players maps each nick to its seat and keeps those who left, while playerByPosition holds
    // only a seat's latest nick. Only a nick new to the table can make players grow, so only then
    // is the bound checked.
    if (!table_.players->hasValue(nick)) {
        // A server that seats nick after nick on one seat must not grow the map for ever; a table
        // open for a whole day does not come near the bound.
        int former = 0;
        std::string oldest;
        for (const auto& other : table_.players->getKeys()) {
            // Passes over nicks of other seats and the one sitting here now, so that just the
            // former ones are counted.
            if (table_.players->get(other).toText() != position || other == table_.getNick(position))
                continue;
            if (former++ == 0) oldest = other;
        }
        // Removes one before adding one. With the bound reached and somebody seated, the first
        // former nick goes, the seated one becomes former, and the number of former nicks stays at
        // the bound.
        if (former >= MAX_FORMER_NICKS_PER_SEAT) table_.players->removeValue(oldest);
    }
    table_.players->put(nick, position);
    table_.playerByPosition->put(position, nick);
}

int TableSeats::seatedCount(const std::string& exceptSeat) const {
    int n = 0;
    for (const auto& seat : table_.playerByPosition->getKeys()) {
        if (seat == exceptSeat || table_.getNick(seat).empty()) continue;
        // Some games keep a leaver's name in playerByPosition, so a named seat is not proof of a
        // player. With four named seats, one of them left and another given as exceptSeat, the
        // result is 2.
        if (std::find(leftSeats_.begin(), leftSeats_.end(), seat) != leftSeats_.end()) continue;
        ++n;
    }
    return n;
}

// Pops the avatar in once its picture has loaded: the white disc grows for 0.3 seconds, then the
// mask and the picture grow together for another 0.3.
void TableSeats::enterPlayerAnim(const std::string& position) {
    auto seatAvatar = table_.getObjAs<Avatar>("avatar_hide_" + position);
    // Nothing to show if the player left, or is leaving, while the picture was loading.
    if (!seatAvatar || seatAvatar->playerName.empty() || seatAvatar->exiting) return;
    auto white = seatAvatar->getChildByName("avatarWhite");
    auto mask = seatAvatar->getChildByName("avatarMask");
    auto image = seatAvatar->pictureHolder();
    if (!white || !mask || !image) return;
    // Zero means not measured yet. The values are taken once and serve every seat, because later
    // pop-ins may find the parts at scale 0 or halfway through a tween.
    if (whiteScale_ <= 0) {
        // The rest scales of the first pop-in at the table; an avatar caught shrunk counts as 1.
        whiteScale_ = white->scaleX() > 0 ? white->scaleX() : 1;
        maskScale_ = mask->scaleX() > 0 ? mask->scaleX() : 1;
        imageScale_ = image->scaleX() > 0 ? image->scaleX() : 1;
        imageRestX_ = image->x();
        imageRestY_ = image->y();
    }
    image->setVisible(false);
    // The dimming was cleared when the player sat; what the table set since (a poker seat out of the
    // running hand) stands when a late picture arrives.
    if (auto border = seatAvatar->getChildByName("border")) border->setVisible(false);
    // A shrink left over from leavePlayerAnim would otherwise change the same scales as the growth
    // started here.
    pf::Tween::killTweensOf(*white);
    pf::Tween::killTweensOf(*mask);
    white->setVisible(true);
    white->setScale(0);
    const bool bot = isBot(seatAvatar->playerName);
    // A weak reference, so that the tween's callback does not keep a removed avatar alive.
    std::weak_ptr<Avatar> weak = seatAvatar;
    pf::Tween::to(*white, 0.3, {{"scaleX", whiteScale_}, {"scaleY", whiteScale_}},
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
                               border && !GameTraits::of(table_.gameType).avatarWithoutBorder)
                               border->setVisible(true);
                           auto picture = a->pictureHolder();
                           auto m = a->getChildByName("avatarMask");
                           if (!picture || !m) return;
                           picture->setVisible(true);
                           // The picture is visible again by now, but the mask at scale 0 lets
                           // nothing of it through until it grows.
                           m->setScale(0);
                           pf::Tween::to(*m, 0.3, {{"scaleX", maskScale_}, {"scaleY", maskScale_}},
                                         {.ease = pf::Ease::cubicOut, .owner = table_.owner()});
                           pf::Tween::killTweensOf(*picture);
                           // Place and scale start at 0 and run with the same easing, so they stay
                           // in proportion. A picture of 80 resting at (-40, -40) is at (-20, -20)
                           // when half grown and keeps its centre at the origin all the way.
                           picture->setX(0);
                           picture->setY(0);
                           picture->setScale(0);
                           pf::Tween::to(*picture, 0.3,
                                         {{"x", imageRestX_},
                                          {"y", imageRestY_},
                                          {"scaleX", imageScale_},
                                          {"scaleY", imageScale_}},
                                         {.ease = pf::Ease::cubicOut, .owner = table_.owner()});
                       },
                   .owner = table_.owner()});
}

// ================================================================ a player leaves

void TableSeats::hideHand(const std::string& position) {
    // Games that keep the name still need to know the seat is free, so leftSeats_ notes it in
    // either case, once per seat. The nick stays in players.
    if (!GameTraits::of(table_.gameType).leftSeatKeepsName) table_.playerByPosition->removeValue(position);
    if (std::find(leftSeats_.begin(), leftSeats_.end(), position) == leftSeats_.end())
        leftSeats_.push_back(position);

    // The parts are looked up by the seat in small letters, "WEST" giving "avatar_hide_west2",
    // while the maps and the overlay get the position as it was passed.
    const std::string seat = lower(position);
    auto seatAvatar = table_.getObjAs<Avatar>("avatar_hide_" + seat);
    // Set before the walk, because leavePlayerAnim acts only on a leaving avatar. If somebody sits
    // down during the walk, handleBotAndAvatarNicks clears it and the leaving ends there.
    if (seatAvatar) seatAvatar->exiting = true;
    auto exitMarker = table_.getObj("avatar_hide_" + seat + "2");
    // The avatar walks out only before the game. During a game, or without its marker, it shrinks
    // where it stands.
    if (seatAvatar && exitMarker && !table_.gameBegan) {
        auto to = table_.getObj(table_.getBeganAvatarExit(seat));
        if (!to) to = exitMarker;
        // The walk in starts after a delay of a second, so it may still be pending and would pull
        // the avatar back to the seat.
        pf::Tween::killTweensOf(*seatAvatar);
        pf::Tween::to(*seatAvatar, 0.5, {{"x", to->x()}, {"y", to->y()}},
                      {.ease = pf::Ease::linear,
                       .onComplete = [this, seat] { leavePlayerAnim(seat); },
                       .owner = table_.owner()});
    } else {
        leavePlayerAnim(seat);
    }
    // The overlay exists only at times, hence the check.
    if (auto* overlay = table_.bots().matchmakingOverlay()) overlay->removePlayer(position);
    if (!table_.gameBegan) table_.restartBotsButtonTimerToPlayAgain();
    table_.pausePlayTime(seat);
}

void TableSeats::leavePlayerAnim(const std::string& position) {
    auto seatAvatar = table_.getObjAs<Avatar>("avatar_hide_" + lower(position));
    // A second call finds playerName empty and does nothing, and a player who took the seat
    // meanwhile is no longer marked as leaving.
    if (!seatAvatar || seatAvatar->playerName.empty() || !seatAvatar->exiting) return;
    // From here on an empty playerName means a free seat; the two later steps check it before they
    // touch the avatar.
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
        if (table_.invites().inviteEnabled())
            table_.invites().showAvatarInviteButton(a, position);
        else
            table_.invites().hideAvatarInviteButtons(*a);
    };
    // Runs when the mask has shrunk. The disc takes another 0.2 seconds, so a full exit lasts 0.4;
    // without a disc the placeholder comes at once.
    auto shrinkDisc = [this, weak, finish] {
        auto a = weak.lock();
        if (!a || !a->playerName.empty()) return;
        auto white = a->getChildByName("avatarWhite");
        if (!white) return finish();
        pf::Tween::to(*white, 0.2, {{"scaleX", 0}, {"scaleY", 0}},
                      {.ease = pf::Ease::quadIn, .onComplete = finish, .owner = table_.owner()});
    };
    // Shared by both branches, so that the sound is heard with or without a mask.
    auto playOff = [] { TableSound::play(GameSoundsFiles::CHAIR_OFF_SFX); };
    if (auto mask = seatAvatar->getChildByName("avatarMask")) {
        pf::Tween::to(*mask, 0.2, {{"scaleX", 0}, {"scaleY", 0}},
                      {.ease = pf::Ease::quadIn,
                       .onStart = playOff,
                       .onComplete = shrinkDisc,
                       .owner = table_.owner()});
    } else {
        playOff();
        shrinkDisc();
    }
}

void TableSeats::allPlayersLoaded() {
    table_.invites().checkInvitedFriend();
}

std::string TableSeats::getBeganAvatarEnter(const std::string& pos) const {
    return "avatar_mini_" + pos;
}

// hideHand asks for this only while the game has not begun. It names the resting place a little
// behind the seat.
std::string TableSeats::getBeganAvatarExit(const std::string& pos) const {
    return "avatar_hide_" + pos + "2";
}

std::shared_ptr<Avatar> TableSeats::getAvatar(const std::string& nick) const {
    // Goes from the nick to its seat and from there to the avatar's name. Former nicks stay
    // recorded, so the result can be the avatar of the seat's present player; callers that need
    // this very user compare getNick as well.
    const std::string seat = table_.getPosition(nick);
    if (seat.empty() || !playersAvatars->hasValue(seat)) return nullptr;
    return table_.getObjAs<Avatar>(playersAvatars->get(seat).toText());
}

// ================================================================ pictures and VIP flags

void TableSeats::setAvatarImg(const std::string& userName, const pf::Value& avatarImg) {
    // Only a seated player's picture: a nick that left may share its seat with the present one.
    const std::string seat = table_.getPosition(userName);
    if (seat.empty() || table_.getNick(seat) != userName) return;
    if (auto seatAvatar = table_.getAvatar(userName)) seatAvatar->loadAvatar(userName, avatarImg, seat);
}

void TableSeats::updatePlayerAvatar() {
    auto seatAvatar = table_.getObjAs<Avatar>("avatar_hide_" + table_.myPlayerPos);
    if (!seatAvatar) return;
    // The holder's first child stays. All after it are removed before the new picture is loaded,
    // so that pictures do not pile up.
    auto holder = seatAvatar->pictureHolder();
    if (!holder) return;
    while (holder->numChildren() > 1) holder->removeChildAt(1);
    DIVUUser::getUserAvatar(ownAlias(), holder);
}

void TableSeats::clearUserAvatar(const std::string& user) {
    const std::string seat = table_.getPosition(user);
    // The same test as in setAvatarImg, so that a nick that left does not blank its successor's
    // picture.
    if (seat.empty() || table_.getNick(seat) != user) return;
    auto seatAvatar = table_.getAvatar(user);
    if (!seatAvatar) return;
    if (auto holder = seatAvatar->pictureHolder()) {
        // Works on a copy of the list, since removing children while walking the holder's own list
        // would upset the loop. Only bitmaps go; other children stay.
        const auto children = holder->children();
        for (const auto& c : children)
            if (std::dynamic_pointer_cast<pf::Bitmap>(c)) holder->removeChild(c.get());
    }
    seatAvatar->gotoAndStop("userBlock");
}

void TableSeats::setUserVip(const std::string& position, bool isVip) {
    vips_->put(position, isVip);
}

bool TableSeats::getUserVip(const std::string& position) const {
    // A seat with no flag recorded counts as not VIP.
    return vips_->hasValue(position) && vips_->get(position).toBoolean();
}

void TableSeats::hideAvatar() {
    for (const auto& seat : table_.directions)
        if (auto marker = table_.getObj("avatar_show_" + seat)) marker->setVisible(false);
}

bool TableSeats::isBoardFull() const {
    // Goes by names alone, without leftSeats_: where a leaver's name is kept the seat still counts
    // as filled, unlike in seatedCount.
    for (const auto& seat : table_.getDirections())
        if (table_.getNick(seat).empty()) return false;
    return true;
}

// ================================================================ chairs

void TableSeats::moveChairIn(const std::string& position) {
    auto chair = table_.getObj("chair_hide_" + position);
    auto to = table_.getObj("chair_show_" + position);
    if (!chair || !to) return;
    // addSeatParts creates the chair hidden, so it has to be shown before it moves.
    chair->setVisible(true);
    // Appended to the table's timeline, so the chair waits its turn there. The sound goes through
    // the table when the move starts.
    table_.animTimeline->append(pf::Tween::to(*chair, chairDuration_, {{"x", to->x()}, {"y", to->y()}},
                                              {.delay = 0.2,
                                               .ease = pf::Ease::linear,
                                               .onStart = [this] { table_.chairIn(); },
                                               .owner = table_.owner()}));
}

void TableSeats::moveChairOut(const std::string& position) {
    auto chair = table_.getObj("chair_hide_" + position);
    // The marker ending in "2" lies where addSeatParts first put the chair, so moving out ends
    // where moving in began.
    auto to = table_.getObj("chair_hide_" + position + "2");
    if (!chair || !to) return;
    std::weak_ptr<pf::DisplayObject> weak = chair;
    table_.goToObject(
        chair, to, chairDuration_, 0.2, [this] { table_.chairOut(); },
        [weak] {
            // Hidden only on arrival, so that the way out is seen.
            if (auto c = weak.lock()) c->setVisible(false);
        });
}

void TableSeats::chairIn() {
    TableSound::play(GameSoundsFiles::CHAIR_IN_SFX);
}

void TableSeats::chairOut() {
    TableSound::play(GameSoundsFiles::CHAIR_OUT_SFX);
}

}  // namespace zt
