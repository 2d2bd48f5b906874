// The Truco table's set-up and state: construction for each game type, seat
// count and orientation, the local engine, the Spanish answer dialog, the
// envido and flor results and the manilha panel's title.
#include "truco/TrucoGameScreen.h"

#include "game/GameType.h"
#include "graphics/cards/Card.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableTimers.h"
#include "savegame/SaveGame.h"
#include "sound/GameSoundsFiles.h"
#include "system/SysContainer2.h"
#include "truco/TrucoClips.h"
#include "truco/offline/TrucoFacts.h"
#include "truco/offline/TrucoGame.h"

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
        .add("setCanSave", &TrucoGameScreen::setCanSave)
        .add("setTrucoButtonBlockedForTutorial", &TrucoGameScreen::setTrucoButtonBlockedForTutorial)
        .add("setEnvidoAlreadyPlayed", &TrucoGameScreen::setEnvidoAlreadyPlayed)
        .add("setOpponentAskTruco", &TrucoGameScreen::setOpponentAskTruco)
        .add("setScoreboardStart", &TrucoGameScreen::setScoreboardStart)
        .add("ignoreBotLevelSelection", &TrucoGameScreen::ignoreBotLevelSelection)
        .addRaw<TrucoGameScreen>("getMapByPositionOfOfflineBotsIndex",
                                 [](TrucoGameScreen& t, const pf::List&) {
                                     return pf::Value(getMapByPositionOfOfflineBotsIndex(t.gameType));
                                 })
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
    if (isTreino() && !(loadGame && restoreLocalSystem())) createLocalSystem();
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

void TrucoGameScreen::createLocalSystem() {
    TrucoGame::registerSaveClasses();
    if (engine) engine->setGui({});
    engine = std::make_shared<TrucoGame>(tableLink(), variationWord(), isTwoPlayers() ? 2 : 4);
    attachEngine();
    setTableSystem(engine);
    engine->onBeginConfirmation();
}

bool TrucoGameScreen::restoreLocalSystem() {
    TrucoGame::registerSaveClasses();
    auto saved = std::dynamic_pointer_cast<TrucoGame>(SaveGame::getSaveSystem(gameType).record());
    if (!saved) return false;
    engine = saved;
    attachEngine();
    engine->setGui(tableLink());
    engine->setVariation(variationWord(), true);
    setTableSystem(engine);
    engine->refresh();
    return true;
}

std::weak_ptr<SystemTable> TrucoGameScreen::tableLink() {
    return std::dynamic_pointer_cast<SystemTable>(self());
}

void TrucoGameScreen::attachEngine() {
    engine->setTimers(std::make_shared<TableTimers>(owner()));
    engine->setRandomSource(&SysContainer2::rd());
    TrucoFacts facts = TrucoFacts::fromApp();
    facts.cheatAllowed = [] { return Entry::isCheatAllowed(); };
    engine->setFacts(std::move(facts));
}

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

void TrucoGameScreen::setScoreboardStart(double startMs) {
    if (scoreboard) scoreboard->start = static_cast<int64_t>(startMs);
}

void TrucoGameScreen::ignoreBotLevelSelection() {
    // The tutorial plays against easy bots without the level dialog; nothing waits for a choice.
}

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
