/*
 * Sets up the Sueca table and ties it to whichever side drives it: a server calling by method
 * name, or a local engine calling the same table of names plus a few of its own. Building the
 * table lays out the clips first, then restores or creates the engine when bots play offline.
 * Attaching gives the engine its timers and facts before the first hand is confirmed. The lesson
 * object is asked at several hooks, and its state also decides whether the game may be saved. Card
 * offsets and captured piles depend on the screen's orientation.
 */
#include "sueca/SuecaGameScreen.h"

#include <cstdlib>
#include <sstream>

#include "graphics/component/BotDificultyDialog.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableEngineLink.h"
#include "graphics/table/TableSeats.h"
#include "graphics/table/TableText.h"
#include "platform/display/TextField.h"
#include "sueca/SuecaClips.h"
#include "sueca/SuecaTutorial.h"
#include "sueca/system/SuecaSystem.h"
#include "system/SysContainer2.h"
#include "utils/AppShell.h"
#include "utils/RemoteConfigFirebase.h"

namespace zt {

// The load flag is only stored here; buildTable acts on it, once there are clips to seat players
// on.
SuecaGameScreen::SuecaGameScreen(const std::string& gameType, const std::string& roomType,
                                 const std::string& playerId, const pf::Value& extraArg, bool autoBot,
                                 bool load)
    : TrickGameScreen(gameType, roomType, playerId, extraArg, autoBot),
      tutorial_(std::make_unique<SuecaTutorial>(*this)),
      loadGame_(load) {
    setName("SuecaGameScreen");
}

// The engine is shared and may outlive the table, so its link back to the table is emptied first.
SuecaGameScreen::~SuecaGameScreen() {
    if (engine) engine->setGui({});
}

void SuecaGameScreen::continueTutorial() {
    tutorial_->continueTutorial();
}

void SuecaGameScreen::nextTutorialFrame() {
    tutorial_->nextTutorialFrame();
}

// The lesson handles the exit when it is enabled but not yet open as well as when it is open;
// otherwise the framework's own exit runs. The event is optional, as a call from code has none.
void SuecaGameScreen::exitTutorial(pf::Event* e) {
    if (e) e->stopPropagation();
    if (tutorial_->enableTutorial || tutorial_->isOpen())
        tutorial_->exitTutorial();
    else
        GameScreen::exitTutorial();
}

bool SuecaGameScreen::holdsTrick(const std::string& winner, int theirPoints, int ourPoints) {
    return tutorial_->holdsTrick(winner, theirPoints, ourPoints);
}

void SuecaGameScreen::turnShown(const std::string& seat) {
    tutorial_->turnShown(seat);
}

// The base deal start runs first, so whatever it does to the saving flag is overruled during the
// lesson.
void SuecaGameScreen::beginDistribution() {
    TrickGameScreen::beginDistribution();
    // The lesson's hand is no game to come back to.
    if (tutorial_->isOpen() || tutorial_->enableTutorial) canSave = false;
}

// Built once, on first use, and shared by all tables: the framework's methods, then the trick
// table's, then Sueca's own.
const pf::MethodTable& SuecaGameScreen::suecaMethods() {
    static const pf::MethodTable table = [] {
        auto t = pf::MethodTable::of<SuecaGameScreen>();
        t.extend(GameScreen::tableMethods());
        TrickGameScreen::addTrickMethods(t);
        addSuecaMethods(t);
        return t;
    }();
    return table;
}

// The strings are the protocol's names and must match what the callers send. A method added here
// can also be called by the server unless its name is listed in engineOnlyMethods too.
void SuecaGameScreen::addSuecaMethods(pf::MethodTable& t) {
    t.add("distributeSueca", &SuecaGameScreen::distributeSueca)
        .add("distributeTrunfo", &SuecaGameScreen::distributeTrunfo)
        .add("onLessThanTenPoints", &SuecaGameScreen::onLessThanTenPoints)
        .add("updateFirstCardPlayed", &SuecaGameScreen::updateFirstCardPlayed)
        .add("showNewPlayTimeSueca", &SuecaGameScreen::showNewPlayTimeSueca)
        .add("setMatchPointsValue", &SuecaGameScreen::setMatchPointsValue)
        .add("showPoints", &SuecaGameScreen::showPoints)
        .add("updateScoreboard", &SuecaGameScreen::updateScoreboard)
        .add("refreshTrunfo", &SuecaGameScreen::refreshTrunfo)
        .add("setBandeirada", &SuecaGameScreen::setBandeirada)
        .add("endMatch", &SuecaGameScreen::endMatch)
        .add("setCanSave", &SuecaGameScreen::setCanSave)
        .add("ignoreBotLevelSelection", &SuecaGameScreen::ignoreBotLevelSelection)
        .add("getTutorialStep", &SuecaGameScreen::getTutorialStep)
        .add("hideCardPoints", &SuecaGameScreen::hideCardPoints)
        .add("continueTutorial", &SuecaGameScreen::continueTutorial)
        .add("nextTutorialFrame", &SuecaGameScreen::nextTutorialFrame)
        .add("setScoreboardStart", &SuecaGameScreen::setScoreboardStart)
        .addRaw<SuecaGameScreen>(
            "getMapByPositionOfOfflineBotsIndex", [](SuecaGameScreen& s, const pf::List&) {
                // Takes no arguments from the call; the answer depends on this table's game type
                // alone.
                return pf::Value(TableSeats::getMapByPositionOfOfflineBotsIndex(s.gameType));
            });
}

const std::vector<std::string>& SuecaGameScreen::engineOnlyMethods() {
    static const std::vector<std::string> names = {"setCanSave",         "ignoreBotLevelSelection",
                                                   "getTutorialStep",    "hideCardPoints",
                                                   "setScoreboardStart", "getMapByPositionOfOfflineBotsIndex",
                                                   "continueTutorial",   "nextTutorialFrame"};
    return names;
}

// The full table minus the engine's names, so a server message naming one of those finds no
// method. It is cached as well, so both lists must be complete before the first call.
const pf::MethodTable& SuecaGameScreen::serverMethodTable() const {
    static const pf::MethodTable table = suecaMethods().without(engineOnlyMethods());
    return table;
}

pf::MovieClipPtr SuecaGameScreen::getGameScreen() {
    return SuecaClips::suecaScreen(isLandscape());
}

void SuecaGameScreen::buildTable() {
    // Set before the base builds the table. The same 60 and 57 stand in getOffsetXOnHand, so
    // change them together.
    southHandCardSpacing = isLandscape() ? 60 : 57;
    TrickGameScreen::buildTable();
    setText("nos_txt", getString("us"));
    setText("eles_txt", getString("them"));
    // Hiding comes first, as checkHints then brings back the chart or the icon that the hints
    // switch asks for.
    hideGameClips();
    checkHints();
    // The engine seats the players at once, before the first frame.
    if (autoBot && Entry::hasOfflineMode(gameType) && !(loadGame_ && restoreLocalSystem()))
        createLocalSystem();
}

// ---------------------------------------------------------------------- layout

double SuecaGameScreen::getOffsetXOnHand(const std::string& seat, int index, bool isDistribution) const {
    // South's row runs right from its marker. North's runs left in landscape and right in
    // portrait; the side seats are stacked by the vertical offset instead.
    const bool land = isLandscape();
    if (seat == "SOUTH") {
        if (land) return index * 60;
        // While dealing, the hand is still growing, so cards go to their full-hand places and are
        // not centred on the current count.
        if (isDistribution) return index * 57;
        // In portrait the shrinking hand stays centred.
        return static_cast<int>(index * 57 + (10 - static_cast<int>(southHandList.size())) * 28.5 + 3);
    }
    if (seat == "NORTH") return land ? index * -25 : index * 25;
    return 0;
}

double SuecaGameScreen::getOffsetYOnHand(const std::string& seat, int index) const {
    const bool land = isLandscape();
    // East's cards climb in landscape and go down in portrait; West's go down in both.
    if (seat == "EAST") return land ? index * -23 : index * 20;
    if (seat == "WEST") return land ? index * 23 : index * 20;
    return 0;
}

// Must group the seats as getPlayerArea does, or cards would be listed in one pile and drawn at
// another.
std::vector<CardPtr>& SuecaGameScreen::getCapturedCards(const std::string& seat) {
    if (isLandscape()) return TrickGameScreen::getCapturedCards(seat);
    // Upright, each side shares one pile.
    return seat == "SOUTH" || seat == "NORTH" ? capturedNorth : capturedWest;
}

std::string SuecaGameScreen::getPlayerArea(const std::string& seat) const {
    if (isLandscape()) return TrickGameScreen::getPlayerArea(seat);
    return seat == "SOUTH" || seat == "NORTH" ? "captured_north" : "captured_west";
}

bool SuecaGameScreen::autoPlaysLastCard() const {
    return RemoteConfigFirebase::isConfEnabled("SUECA_AUTO_PLAY_LAST_CARD",
                                               AppShell::getEnviroment() != "prod");
}

void SuecaGameScreen::setText(const std::string& name, const std::string& text) {
    if (auto t = getObjAs<pf::TextField>(name)) t->setText(text);
}

// ---------------------------------------------------------------------- the local engine

void SuecaGameScreen::createLocalSystem() {
    // An engine from an earlier game lets go of the table before the new one takes its place, so
    // two engines never drive it at once.
    if (engine) engine->setGui({});
    TableEngineLink::create<SuecaSystem>(
        *this, [](std::weak_ptr<SystemTable> link) { return std::make_shared<SuecaSystem>(std::move(link)); },
        [this](const std::shared_ptr<SuecaSystem>& made) {
            // The member is set before attaching, since attachEngine works on it; the code after
            // this call also counts on it being set.
            engine = made;
            attachEngine();
        });
    // The first game ever is the guided lesson: the engine deals its fixed hand and holds its bots.
    if (engine->needShowTutorial()) {
        // Called for its effect, the result being unused. The lesson's flags are set before the
        // confirmation below, because beginDistribution reads them to keep saving off.
        engine->isTutorial();
        tutorialStep = 1;
        tutorial_->enableTutorial = true;
    }
    engine->onBeginConfirmation();
    // Last, so that the confirmation cannot leave saving on; the engine can turn it on later
    // through setCanSave.
    canSave = false;
}

// Gives false when nothing was restored. A restored engine is attached like a new one but gets no
// begin confirmation and no lesson check.
bool SuecaGameScreen::restoreLocalSystem() {
    return TableEngineLink::restore<SuecaSystem>(*this, [this](const std::shared_ptr<SuecaSystem>& saved) {
               engine = saved;
               attachEngine();
           }) != nullptr;
}

void SuecaGameScreen::attachEngine() {
    engine->setTimers(TableEngineLink::timersOf(*this));
    // The app's general facts come first, then the ones that need this screen or the shell are
    // filled in over them.
    SuecaFacts facts = SuecaFacts::fromApp();
    facts.cheatAllowed = [] { return Entry::isCheatAllowed(); };
    // The game the bot-level dialog keys its skip flag under.
    facts.selectedGameType = [] { return BotDificultyDialog::selectedGameType(); };
    facts.chooseBotLevel = [this](std::function<void(int)> done) {
        bots().openBotLevelDialog(std::move(done));
    };
    engine->setFacts(std::move(facts));
}

void SuecaGameScreen::ignoreBotLevelSelection() {
    BotDificultyDialog::ignoreSelection();
}

void SuecaGameScreen::setScoreboardStart(double startMs) {
    // Written as a negated range test so that NaN is refused too. The bounds also keep the cast
    // below within 64 bits.
    if (!(startMs > -1e15 && startMs < 1e15)) return;
    if (scoreboard) scoreboard->start = static_cast<int64_t>(startMs);
}

void SuecaGameScreen::userMessage(const std::string& userName, const std::string& msg,
                                  const std::string& pos) {
    // The framework handles each message first, whoever sent it; what follows is extra.
    GameScreen::userMessage(userName, msg, pos);
    // Only the user's own staff words, and only where the staff check allows them.
    if (pos != myPlayerPos || !Entry::isCheatAllowed()) return;
    if (Entry::checkUserMessageActivateCheat(msg)) turnCardsFaceUp();
    // The word may stand anywhere in the message, but the number is always read from the second
    // word: "seed 1234" gives 1234, while "seed" alone, "seed 12x" and "seed 4294967296" give 0.
    if (msg.find("seed") != std::string::npos) {
        std::istringstream words(msg);
        std::string first, second;
        words >> first >> second;
        char* end = nullptr;
        const unsigned long long seed = std::strtoull(second.c_str(), &end, 10);
        // The next offline match deals from this seed once; a word that is no number sets none.
        SuecaSystem::CHEAT_SEED =
            !second.empty() && *end == '\0' && seed <= 0xFFFFFFFFull ? static_cast<uint32_t>(seed) : 0;
    }
}

}  // namespace zt
