/*
 * Plays a whole buraco match between bots on a real engine, with no waiting: the constructor takes
 * the engine to the start of play, then each step fires the next pending timer. The table, timers,
 * facts and bot outlive the engine, so a match can be saved and carried on by a decoded engine.
 * The random generator and the game type are shared statics, so a second match built meanwhile
 * changes them for the first.
 */
#include "BotMatch.h"

#include "savegame/SaveGame.h"
#include "system/SysContainer2.h"
#include "system/ZeraruRirfile.h"

namespace zt::test {

namespace {
// Also sets the shared game type, because hasJoker takes no type of its own. Two packs of 52 make
// 104, and four jokers bring it to 108.
int packSize(const std::string& gameType) {
    ZeraruRirfile::setGameType(gameType);
    return ZeraruRirfile::hasJoker() ? 108 : 104;
}
}  // namespace

BotMatch::BotMatch(const std::string& type, uint32_t seed, int southLevel, int otherLevel,
                   std::shared_ptr<BuracoBotRunner> runner)
    : gameType(type), rng(seed) {
    SysContainer2::rd() = Random(seed);
    // Captures a raw pointer, so the timers must live as long as the table may ask the time.
    table->now = [t = timers.get()] { return t->now(); };
    if (!runner) runner = std::make_shared<BuracoInlineRunner>(clock, rng);
    bot = std::make_shared<BuracoBot>(runner, clock);
    engine = std::make_shared<BuracoSystem>(std::weak_ptr<SystemTable>(table), gameType);
    engine->setTimers(timers);
    facts.drawBots = [] { return std::vector<int>{1, 2, 3}; };
    engine->setFacts(facts);
    engine->setBot(bot);
    engine->botPlaysForUserDebug = true;
    engine->init(otherLevel);
    // Replaces the level given to init for SOUTH, and for its partner NORTH unless the game is
    // mano, before play starts.
    for (const auto& p : engine->players)
        if (p->position == "SOUTH" || (!ZeraruRirfile::isMano() && p->position == "NORTH"))
            p->botLevel = southLevel;
    engine->onMatchesChoice(BuracoSystem::MODE_BURACO_1_MATCH);
    engine->onReadyToPlay();
}

// Checks the turn count before runNext, so no further timer fires once turn n is reached. The
// cards are not checked here.
void BotMatch::playToTurn(int n) {
    while (!engine->gameEnded && table->counts["setCurrentPlayer"] < n && timers->runNext()) ++steps;
}

namespace {
std::string savedBytes(const std::shared_ptr<BuracoSystem>& engine) {
    BuracoSystem::registerSaveClasses();
    SaveGame::registerClasses();
    return SaveGame::encodeSystem(pf::Value(std::static_pointer_cast<pf::Record>(engine)));
}
}  // namespace

std::shared_ptr<BuracoSystem> BotMatch::savedCopy() const {
    auto copy = SaveGame::decodeSystem(savedBytes(engine)).recordAs<BuracoSystem>();
    BuracoSystem::setGameType(gameType);
    return copy;
}

// The bytes are taken before the old engine is detached and its pending work cancelled; otherwise
// a leftover timer or bot answer could reach the restored match. With the timers gone, setBotTurn
// has to start the turn again.
void BotMatch::saveAndRestore() {
    const std::string bytes = savedBytes(engine);
    engine->setBot(nullptr);
    engine->setGui({});
    timers->cancelAll();
    bot->cancelAll();
    engine = SaveGame::decodeSystem(bytes).recordAs<BuracoSystem>();
    engine->setGui(table);
    engine->setTimers(timers);
    engine->setFacts(facts);
    engine->setBot(bot);
    BuracoSystem::setGameType(gameType);
    engine->refresh();
    engine->setBotTurn();
}

std::string BotMatch::result() const {
    std::string out = std::to_string(team1Total()) + ":" + std::to_string(team2Total());
    for (const auto& [seat, hand] : engine->hands)
        out += " " + seat + "=" + std::to_string(hand->getLenght());
    for (const auto& [team, list] : engine->melds) out += " " + team + "#" + std::to_string(list.size());
    return out;
}

BotMatch::~BotMatch() {
    if (engine) engine->setBot(nullptr);
    SysContainer2::rd() = Random(0);
}

// The limit counts all steps of the match: after 40 in playToTurn, play(100) fires at most 60
// more. False means the limit was reached or no timer was left.
bool BotMatch::play(int64_t maxSteps) {
    while (steps < maxSteps && !engine->gameEnded) {
        if (!timers->runNext()) break;
        ++steps;
        auto broken = checkCards();
        if (!broken.empty() && violations.size() < 10)
            violations.insert(violations.end(), broken.begin(), broken.end());
    }
    return engine->gameEnded;
}

std::vector<std::string> BotMatch::checkCards() const {
    std::map<int, int> seen;
    int nulls = 0;
    auto count = [&](const SysContainerPtr& c) {
        if (!c) return;
        const auto cards = c->getCards();
        if (!cards) return;
        for (const auto& card : *cards) {
            if (card)
                ++seen[card->getCardAsInt()];
            else
                ++nulls;
        }
    };
    count(engine->deck);
    count(engine->discard);
    count(engine->mainDeck);
    for (const auto& [seat, hand] : engine->hands) count(hand);
    for (const auto& foot : engine->morto) count(foot);
    for (const auto& [team, list] : engine->melds)
        for (const auto& m : list) count(m);
    std::vector<std::string> out;
    if (nulls) out.push_back(std::to_string(nulls) + " empty card entries");
    int total = 0;
    // A doubled card hiding a lost one keeps the total right, so the count per code catches it; a
    // card merely lost shows only in the total, as 107 of 108.
    for (const auto& [code, n] : seen) {
        total += n;
        if (n != 1) out.push_back("card " + std::to_string(code) + " seen " + std::to_string(n) + " times");
    }
    const int expected = packSize(gameType);
    if (total != expected)
        out.push_back("the pack holds " + std::to_string(total) + " cards, not " + std::to_string(expected));
    return out;
}

}  // namespace zt::test
