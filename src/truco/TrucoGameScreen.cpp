// The Truco table's set-up and state: construction for each game type, seat
// count and orientation, the local engine, the Spanish answer dialog, the
// envido and flor results and the manilha panel's title.
#include "truco/TrucoGameScreen.h"

#include "game/GameType.h"
#include "graphics/cards/Card.h"
#include "sound/GameSoundsFiles.h"
#include "truco/TrucoClips.h"

namespace zt {

TrucoGameScreen::TrucoGameScreen(const std::string& gameType, const std::string& roomType,
                                 const std::string& playerId, const pf::Value& extraArg, bool autoBot,
                                 bool load)
    : GameScreen(gameType, roomType, playerId, extraArg, autoBot), loadGame(load) {
    setName("TrucoGameScreen");
}

TrucoGameScreen::~TrucoGameScreen() = default;

const pf::MethodTable& TrucoGameScreen::trucoMethods() {
    static const pf::MethodTable table = [] {
        auto t = pf::MethodTable::of<TrucoGameScreen>();
        t.extend(GameScreen::tableMethods());
        addSetUpMethods(t);
        addButtonMethods(t);
        addCardMethods(t);
        addCallMethods(t);
        addTurnMethods(t);
        addTutorialMethods(t);
        return t;
    }();
    return table;
}

void TrucoGameScreen::addSetUpMethods(pf::MethodTable& t) {
    t.add("createLocalSystem", &TrucoGameScreen::createLocalSystem)
        .add("acceptEnvidoOrFlor", &TrucoGameScreen::acceptEnvidoOrFlor)
        .add("runawayEnvidoOrFlor", &TrucoGameScreen::runawayEnvidoOrFlor)
        .add("hideErrorMessage", &TrucoGameScreen::hideErrorMessage);
}

pf::MovieClipPtr TrucoGameScreen::getGameScreen() {
    return TrucoClips::trucoScreen(isTwoPlayers(), isLandscape());
}

void TrucoGameScreen::buildTable() {
    orientationString = getOrientationString();
    if (isTwoPlayers()) directions = {"NORTH", "SOUTH"};
    if (isTreino()) createLocalSystem();
}

void TrucoGameScreen::init() {
    GameScreen::init();
}

void TrucoGameScreen::reinit() {}

void TrucoGameScreen::ultraWidePortraitAdjustChildY() {}

void TrucoGameScreen::setTableType(const std::string& tableType, bool) {
    GameScreen::setTableType(tableType, false);
}

void TrucoGameScreen::sendTicket(const std::string& text, const std::optional<std::string>& eventData,
                                 TicketCallback onOk, TicketCallback onError, pf::DisplayObject* overlay) {
    GameScreen::sendTicket(text, eventData, std::move(onOk), std::move(onError), overlay);
}

void TrucoGameScreen::onEndFriendlyPropose(const std::string& pid, const pf::MapPtr& aliases,
                                           const std::string& myPid, const std::string& nick) {
    GameScreen::onEndFriendlyPropose(pid, aliases, myPid, nick);
}

void TrucoGameScreen::onEndFriendlyFinished(bool sucess) {
    GameScreen::onEndFriendlyFinished(sucess);
}

void TrucoGameScreen::createLocalSystem() {}

bool TrucoGameScreen::isTwoPlayers() const {
    return gameType == GameType::TRUCOMANO || gameType == GameType::TRUCOMINEIROMANO;
}

bool TrucoGameScreen::isPaulista() const {
    return gameType == GameType::TRUCO || gameType == GameType::TRUCOMANO;
}

bool TrucoGameScreen::isMineiro() const {
    return gameType == GameType::TRUCOMINEIRO || gameType == GameType::TRUCOMINEIROMANO;
}

bool TrucoGameScreen::isEspanhol() const {
    return gameType == GameType::TRUCOESPANHOL;
}

std::string TrucoGameScreen::variationWord() const {
    return isEspanhol() ? "espanhol" : isMineiro() ? "mineiro" : "paulista";
}

void TrucoGameScreen::acceptEnvidoOrFlor(const pf::MapPtr&, int, int, bool, int) {}
void TrucoGameScreen::runawayEnvidoOrFlor() {}
void TrucoGameScreen::showPlayResults(const pf::MapPtr&, int, int, bool, int) {}
void TrucoGameScreen::showScoreBalloons(const pf::MapPtr&, int) {}
void TrucoGameScreen::showWaitingPlayDialog(int) {}
void TrucoGameScreen::hideWaitingPlayDialog() {}
void TrucoGameScreen::setupSpanishDialog(const std::string&, const std::string&, const std::string&,
                                         const std::string&, const std::string&) {}

std::string TrucoGameScreen::getPlayName(int playLevel) {
    switch (playLevel) {
        case 5:
            return "realEnvido";
        case 6:
            return "faltaEnvido";
        case 7:
            return "flor";
        case 8:
            return "contraFlor";
        case 9:
            return "contraFlorResto";
        default:
            return "envido";
    }
}

void TrucoGameScreen::setTrucoPanelText() {}

const std::vector<std::string>& TrucoGameScreen::trucoSigns() {
    static const std::vector<std::string> s = {"MANILHA_PAUS", "MANILHA_COPAS", "MANILHA_ESPADA",
                                               "MANILHA_OURO"};
    return s;
}

const std::vector<std::string>& TrucoGameScreen::trucoVoices() {
    using S = GameSoundsFiles;
    static const std::vector<std::string> s = {S::TRUCO_3_SFX, S::TRUCO_6_SFX, S::TRUCO_9_SFX,
                                               S::TRUCO_12_SFX, S::TRUCO_10_SFX};
    return s;
}

const std::vector<std::string>& TrucoGameScreen::cardSounds() {
    using S = GameSoundsFiles;
    static const std::vector<std::string> s = {S::PLAY_CARD_SFX, S::TRUCO_CARD_2_SFX, S::TRUCO_CARD_3_SFX,
                                               S::TRUCO_CARD_4_SFX, S::TRUCO_CARD_5_SFX};
    return s;
}

}  // namespace zt
