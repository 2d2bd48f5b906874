/*
 * Connects the lobby screens to the rest of the program through callback tables, so the callers
 * need not know the concrete screen classes. install() fills the tables for screens, screen
 * services and the shell. Most callbacks receive or fetch a general Screen, cast it to the lobby
 * class they need and do nothing when it is of another kind.
 */
#include "graphics/lobby/LobbySeams.h"

#include "graphics/lobby/GameChoiceScreen.h"
#include "graphics/lobby/MobileRoomScreen.h"
#include "graphics/lobby/PlayNowOverlay.h"
#include "graphics/lobby/RoomChoiceScreen.h"
#include "graphics/lobby/SearchScreen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/ShellHooks.h"
#include "utils/ScreenServices.h"

namespace zt {

void LobbySeams::install() {
    // A copy of the current table: hooks not assigned below keep their earlier value, and nothing
    // takes effect until ScreenHooks::set(h).
    auto h = ScreenHooks::hooks();
    h.newGameChoiceScreen = []() -> ScreenHooks::ScreenPtr { return std::make_shared<GameChoiceScreen>(); };
    h.newRoomChoiceScreen = [](const std::string& game) -> ScreenHooks::ScreenPtr {
        return std::make_shared<RoomChoiceScreen>(game);
    };
    h.createRoomChoiceOrPlayNow = [](const std::string& game) {
        return GameChoiceScreen::createRoomChoiceOrPlayNow(game);
    };
    h.setSelectedRoom = [](Screen&, const std::string& room) { RoomChoiceScreen::setSelectedRoom(room); };
    h.playBingo = [](Screen& s) {
        if (auto* rooms = dynamic_cast<RoomChoiceScreen*>(&s)) rooms->playBingo();
    };
    h.playRoom = [](Screen& s, const std::string& room) {
        auto* rooms = dynamic_cast<RoomChoiceScreen*>(&s);
        if (!rooms) return;
        // The names are compared exactly; any other room name is ignored without a message.
        if (room == "RANKEADAPRO")
            rooms->playRankeadaPro();
        else if (room == "ABONADOS")
            rooms->playAbonados();
        else if (room == "RALE")
            rooms->playRale();
    };
    h.playTreino = [](Screen& s) {
        if (auto* rooms = dynamic_cast<RoomChoiceScreen*>(&s)) rooms->playTreino();
    };
    // The training set-up's invitation to ranked play enters the rooms' ranked road.
    h.startRankedPlay = [](Screen& s) {
        if (auto* rooms = dynamic_cast<RoomChoiceScreen*>(&s)) rooms->jogarClicked();
    };
    h.roomChoiceOfPlayNow = [](Screen& s) -> Screen* {
        auto* playNow = dynamic_cast<PlayNowOverlay*>(&s);
        // Null tells the caller that the screen is not a play-now overlay.
        return playNow ? playNow->getRoomChoiceScreen() : nullptr;
    };
    ScreenHooks::set(h);

    // The banner's grey strip came or went while the phone table list is on top.
    ScreenServices::hooks().setSessionPageHeight = [](double height) {
        if (auto* list = dynamic_cast<MobileRoomScreen*>(Screen::activeScreen()))
            list->setSessionPageHeight(height);
    };
    // A load-game video paid: the saved match goes on from the room choice or the play-now screen on top.
    ScreenServices::hooks().playWithBotsLoad = [] {
        // With no active screen both casts give null and the result is false. True means that a
        // screen took the request.
        Screen* a = Screen::activeScreen();
        if (auto* rooms = dynamic_cast<RoomChoiceScreen*>(a)) {
            rooms->playWithBotsLoad();
            return true;
        }
        if (auto* playNow = dynamic_cast<PlayNowOverlay*>(a)) {
            playNow->playWithBotsLoad();
            return true;
        }
        return false;
    };

    // Unlike h, this table starts fresh, not from the hooks already installed.
    ShellHooks::Hooks s;
    s.updateGameList = [] { GameChoiceScreen::updateGameList(); };
    s.openSignIn = [] { GameChoiceScreen::openSignIn(); };
    s.drawNewsWithoutReloading = [](Screen& screen) {
        auto* lobby = dynamic_cast<GameChoiceScreen*>(&screen);
        if (lobby) lobby->drawNewsWithoutReloading();
        // The result says whether the screen was the game choice, not whether any news was drawn.
        return lobby != nullptr;
    };
    s.relayOutPlayerSearch = [] {
        // An instance without a parent is not on display and is left alone.
        if (auto* search = SearchScreen::currentInstance; search && search->parent()) search->onChangeOri();
    };
    s.roomChoiceLoginComplete = [](Screen& screen, pf::Event* done) {
        if (auto* rooms = dynamic_cast<RoomChoiceScreen*>(&screen)) rooms->onLoginComplete(done);
    };
    ShellHooks::set(std::move(s));
}

}  // namespace zt
