// Re-entering an interrupted online game: the resume record is checked against the signed-in user and
// the lobby's game and room, and the server is asked to seat the user again.
#include <algorithm>

#include "connection/DIVUSharedController.h"
#include "graphics/lobby/RoomScreen.h"
#include "graphics/lobby/RoomScreenInternal.h"
#include "graphics/util/LobbySelection.h"
#include "graphics/util/ResumeRecord.h"
#include "platform/loop/EventLoop.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace rs = detail::room;

namespace {

constexpr double MINUTE_MS = 60 * 1000;

// Ends the wait and the loading overlay first, whatever went wrong, then sorts the failure by its
// text code. Two codes mean there is no game to return to, so the resume record is deleted. With
// another code the record stays and the user may try again with the same arguments.
void onReenterError(const pf::Value& error, const std::string& remoteClassName, const std::string& userAlias,
                    int tableNumber, int pos, const std::string& gameSeed, const std::string& myPlayerId) {
    RoomScreen::waitingReenter = false;
    Screen::removeSimpleLoading();
    // A nullish error gives an empty code, which matches neither ended-game code and so leads to
    // the choice overlay.
    const std::string code = error.isNullish() ? std::string() : error.toText();
    auto& store = Register::getInstance();
    if (code == "game_already_ended" || code == "game_cancelled") {
        pf::Value raw = store.getValue(ResumeRecord::KEY);
        // The age can be judged only from a list long enough to hold the start time. Anything else
        // is deleted too, but its message is shown.
        if (raw.isList() && raw.list()->size() >= 7) {
            const double start = (*raw.list())[ResumeRecord::START_TIME].toNumber();
            const double now = static_cast<double>(pf::EventLoop::current().wallNow());
            // Both times count in milliseconds: a start of 1,000,000 and a clock of 2,740,000 give
            // 29 minutes, which still shows the message, while 30 or more stays silent.
            const double minutes = (now - start) / MINUTE_MS;
            store.deleteKey(ResumeRecord::KEY);
            // An old game is dropped without a word.
            if (minutes < 30) Screen::showOverlay(ResourceBundle::get(code));
        } else {
            store.deleteKey(ResumeRecord::KEY);
            Screen::showOverlay(ResourceBundle::get(code));
        }
        return;
    }
    // The yes handler runs after this function has returned, so it captures copies of the
    // arguments, strings included.
    Screen::showChoiceOverlay(
        ResourceBundle::get("error_resuming_game", code), std::string("no"), "yes",
        [](pf::Event&) { Screen::closeChoiceOverlay(); },
        [=](pf::Event&) {
            Screen::closeChoiceOverlay();
            RoomScreen::callServerReenterTable(remoteClassName, userAlias, tableNumber, pos, gameSeed,
                                               myPlayerId);
        });
}

}  // namespace

void RoomScreen::reenterTable() {
    reenterTable(REMOTE_CLASS);
}

// A check that fails returns without a message. Room and game are compared without regard to case,
// and only when one is selected; the alias must match exactly.
void RoomScreen::reenterTable(const std::string& remoteClassName) {
    pf::ListPtr record = ResumeRecord::read(Register::getInstance());
    auto* controller = DIVUSharedController::getInstance();
    if (!record || !controller || !controller->isConnected() || !DIVUUser::isLogged()) return;
    const auto& r = *record;
    const std::string seed =
        r[ResumeRecord::SEED].isNullish() ? std::string() : r[ResumeRecord::SEED].toText();
    if (seed.empty()) return;
    if (rs::alias() != r[ResumeRecord::ALIAS].toText()) return;
    const auto& room = LobbySelection::selectedRoomType;
    if (room && rs::lower(*room) != rs::lower(r[ResumeRecord::ROOM_TYPE].toText())) return;
    const auto& game = LobbySelection::selectedGameType;
    if (game && rs::lower(*game) != rs::lower(r[ResumeRecord::GAME_TYPE].toText())) return;
    // Shown here already because the request itself is put off by a frame.
    showSimpleLoading(45);
    callServerReenterTable(remoteClassName, rs::alias(), r[ResumeRecord::TABLE].toInt(),
                           r[ResumeRecord::SEAT].toInt(), seed, r[ResumeRecord::PLAYER_ID].toText());
}

// Serves both the first attempt and the retry from onReenterError. The controller is looked up
// inside the scheduled call, since the one a caller saw may be gone a frame later.
void RoomScreen::callServerReenterTable(const std::string& remoteClassName, const std::string& userAlias,
                                        int tableNumber, int pos, const std::string& gameSeed,
                                        const std::string& myPlayerId) {
    pf::EventLoop::current().scheduleFrames(1, [=] {
        auto* controller = DIVUSharedController::getInstance();
        if (!controller) return;
        showSimpleLoading(45);
        // Raised before the request goes out, so that either reply finds the flag up and clears
        // it.
        waitingReenter = true;
        controller->propagateMethodWithErrorCallback(
            remoteClassName + ".reenterTable",
            [](const pf::Value& result) {
                waitingReenter = false;
                // Seated again: the overlay stays until the server opens the table.
                if (!result.toBoolean()) removeSimpleLoading();
            },
            [=](const pf::Value& error) {
                onReenterError(error, remoteClassName, userAlias, tableNumber, pos, gameSeed, myPlayerId);
            },
            pf::List::make({pf::Value(userAlias), pf::Value(tableNumber), pf::Value(pos), pf::Value(gameSeed),
                            pf::Value(myPlayerId)}));
    });
}

}  // namespace zt
