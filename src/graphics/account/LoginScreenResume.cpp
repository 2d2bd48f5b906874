// The sign-in screen's resume of an interrupted game, tournament or deep link.
#include "graphics/account/LoginScreen.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "connection/DIVUSharedController.h"
#include "extension/AttributionExtension.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "game/GameType.h"
#include "graphics/account/CreateProfileScreen.h"
#include "graphics/account/LoginScreenInternal.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/Entry.h"
#include "graphics/util/LobbySelection.h"
#include "graphics/util/ResumeRecord.h"
#include "platform/loop/EventLoop.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"
#include "utils/ScreenServices.h"

namespace zt {

using detail::login::connection;
using detail::login::logger;
using detail::login::lower;
using detail::login::store;

// ---------------------------------------------------------------- resume

void LoginScreen::updateResumePlayData(const pf::ListPtr& record) {
    // The server's resume data is kept in the one layout of the record; another shape is not kept.
    if (!record || !ResumeRecord::isWellFormed(pf::Value(record))) {
        logger().warn("resume data of another layout is not kept: {}",
                      record ? pf::Value(record).toText() : std::string("null"));
        return;
    }
    LobbySelection::selectedRoomType = (*record)[ResumeRecord::ROOM_TYPE].toText();
    LobbySelection::selectedGameType = lower((*record)[ResumeRecord::GAME_TYPE].toText());
    store().setValue(ResumeRecord::KEY, pf::Value(record));
}

void LoginScreen::onGameResume(const pf::Value&) {
    curClassName = LISTENER;
    removeSimpleLoading();
}

void LoginScreen::closeLoginScreens() {
    Screen* a = activeScreen();
    if (a == this) {
        close();
    } else if (a && dynamic_cast<CreateProfileScreen*>(a)) {
        a->close();
        close();
    }
    if (Screen* b = activeScreen(); b && b->typeName() == "AskProfileScreen") b->close();
}

void LoginScreen::openRoom(const std::string& game, const std::string& roomType, const pf::ListPtr& record,
                           const std::string& privateCode) {
    auto& h = ScreenHooks::hooks();
    // The lobby screens of the game first: its play-now screen or its room choice.
    Screen* a = activeScreen();
    Screen* rooms = nullptr;
    if (a && !a->is(ScreenKind::RoomChoice) && !game.empty()) {
        auto lobby = h.createRoomChoiceOrPlayNow(game);
        const bool playNow = lobby && lobby->is(ScreenKind::PlayNow);
        if (lobby && !(playNow && a->is(ScreenKind::PlayNow))) {
            a->addScreen(lobby);
            rooms = playNow ? h.roomChoiceOfPlayNow(*lobby) : lobby.get();
        }
    }
    if (!rooms && (a = activeScreen())) {
        if (a->is(ScreenKind::PlayNow))
            rooms = h.roomChoiceOfPlayNow(*a);
        else if (a->is(ScreenKind::RoomChoice))
            rooms = a;
    }
    if (roomType.empty()) return;
    Entry::removeSplash();
    if (roomType == "TORNEIO") {
        const int level = record && record->size() > 8 ? (*record)[8].toInt() : -1;
        if (resumeTournament)
            resumeTournament(level, privateCode);
        else
            logger().info("no tournament screens to resume tournament {}", level);
        return;
    }
    if (roomType == "RANKEADAPRO" || roomType == "ABONADOS" || roomType == "RALE") {
        if (rooms) h.playRoom(*rooms, roomType);
        return;
    }
    if (lower(game) == "bingo") {
        if (rooms) h.playBingo(*rooms);
        return;
    }
    // Over the room choice itself: the loading screen it may have pushed while its rooms load is closed
    // without its parent shown, which would leave a screen pushed over it out of the stack.
    h.openRoomList(rooms, game, lower(roomType));
}

void LoginScreen::resumePlay() {
    closeLoginScreens();
    auto& st = store();
    pf::ListPtr record = ResumeRecord::read(st);
    if (record && !GameType::isGameAvailable((*record)[ResumeRecord::GAME_TYPE].toText())) record.reset();
    pf::Value tournament = st.getValue("tournamentResumeData");
    auto& attribution = ExtensionManager::getAttributionExtension();
    std::optional<std::string> deepLink = attribution.getDeepLink();
    if (!record && !deepLink && !tournament.isList()) return;

    bool linkGame = false;
    std::string linkGameType, inviter;
    pf::Value linkTable, linkPosition;
    if (deepLink) {
        pf::MapPtr params = attribution.getDeepLinkParams();
        std::string game = params ? params->get("game_type").toText() : std::string();
        if (params && !params->get("game_type").isNullish() && GameType::isGameAvailable(game)) {
            linkGame = true;
            linkGameType = game;
            linkTable = params->get("table");
            linkPosition = params->get("position");
            inviter = params->get("user_name").toText();
            auto user = DIVUUser::getInstance();
            if (!user || inviter != user->alias) {
                record = pf::List::make({pf::Value(), pf::Value(), pf::Value(), linkTable,
                                         params->get("room_type"), pf::Value(game), pf::Value(), pf::Value(),
                                         linkTable});
                LobbySelection::selectedRoomType = params->get("room_type").toText();
                LobbySelection::selectedGameType = lower(game);
            }
        } else if (params && !params->get("inlink").isNullish()) {
            const std::string inlink = params->get("inlink").toText();
            logger().info("internal link from a deep link: {}", inlink);
            ScreenServices::ask(ScreenServices::hooks().handleInternalUrl, false, inlink);
        }
    }
    if (!record && tournament.isList() && tournament.list()->size() > 3) {
        const auto& t = *tournament.list();
        const double now = static_cast<double>(pf::EventLoop::current().wallNow());
        if (now - t[3].toNumber() < 2.0 * 60 * 60 * 1000) {
            record = pf::List::make({pf::Value(), pf::Value(), pf::Value(), pf::Value(), t[1], t[0],
                                     pf::Value(), pf::Value(), t[2]});
            if (!GameType::isGameAvailable(t[0].toText())) return;
            LobbySelection::selectedRoomType = t[1].toText();
            LobbySelection::selectedGameType = lower(t[0].toText());
        }
    }
    if (record && !LobbySelection::selectedRoomType) LobbySelection::selectedRoomType = (*record)[4].toText();
    if (record) DIVUSharedController::log("resume data: " + pf::Value(record).toText());
    const std::string room = record ? (*record)[4].toText() : LobbySelection::selectedRoomType.value_or("");
    if (record && room == "TORNEIO" && tournamentListFetched && !tournamentListFetched()) {
        Entry::removeSplash();
        showSimpleLoading();
        std::weak_ptr<LoginScreen> weak = std::static_pointer_cast<LoginScreen>(self());
        connection().propagateMethodCallback(
            "MobileLoginHandler.getTournamentDataAndType",
            [weak](const pf::Value& list) {
                if (!list.isList()) return;
                if (keepTournamentList) keepTournamentList(list);
                if (auto me = weak.lock()) me->resumePlay();
            },
            {pf::Value(LobbySelection::selectedGameType.value_or(""))});
        return;
    }
    if (record && room == "TREINO") {
        curClassName = ROOM_LISTENER;
        removeSimpleLoading();
        Entry::removeSplash();
        showSimpleLoading();
        std::string game = (*record)[5].toText();
        std::transform(game.begin(), game.end(), game.begin(),
                       [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
        std::weak_ptr<LoginScreen> weak = std::static_pointer_cast<LoginScreen>(self());
        shared->propagateMethodCallback("MobileLoginHandler.resumeSingleGame",
                                        [weak](const pf::Value& r) {
                                            if (auto me = weak.lock()) me->onGameResume(r);
                                        },
                                        {pf::Value(game), pf::Value((*record)[3].toInt()),
                                         pf::Value((*record)[2].toInt()), (*record)[0], (*record)[1]});
    } else if (LobbySelection::selectedRoomType.value_or("") == "TREINO") {
        curClassName = ROOM_LISTENER;
        removeSimpleLoading();
        Entry::removeSplash();
        showSimpleLoading();
    } else if (!facebookID.empty() && Entry::isInvokedFacebook() && !deepLink) {
        Entry::processIncomingRequest(*this, Entry::invokeUrl);
    } else if (LobbySelection::selectedGameType || LobbySelection::selectedRoomType) {
        openRoom(LobbySelection::selectedGameType.value_or(""), LobbySelection::selectedRoomType.value_or(""),
                 record, linkGame ? linkPosition.toText() : std::string());
    }
    if (linkGame) {
        if (LobbySelection::selectedRoomType.value_or("") == "GALERA")
            answerInvitation(linkGameType, inviter, linkTable, linkPosition);
        attribution.clearDeepLink();
    }
}

void LoginScreen::answerInvitation(const std::string& game, const std::string& inviter,
                                   const pf::Value& table, const pf::Value& position) {
    showSimpleLoading();
    connection().propagateMethodWithErrorCallback(
        "MobileLoginHandler.acceptInviteGalera", [](const pf::Value&) { removeSimpleLoading(); },
        [](const pf::Value& error) {
            removeSimpleLoading();
            const std::string text = error.toText();
            const auto blank = text.find(' ');
            std::string shown;
            if (blank == std::string::npos) {
                shown = ResourceBundle::get(text);
            } else {
                const auto next = text.find(' ', blank + 1);
                shown = ResourceBundle::get(
                    text.substr(0, blank),
                    text.substr(blank + 1, next == std::string::npos ? std::string::npos : next - blank - 1));
            }
            showOverlay(shown);
        },
        pf::List::make({pf::Value(game), pf::Value(inviter), pf::Value(table.toInt()), position}));
}

}  // namespace zt
