/*
 * Builds a rummy match on a manual clock and lets a test rearrange cards and turn before sending
 * plays to the engine. Call start first: it connects the timers, facts and table and lets the deal
 * happen. The setters then write straight into the engine's fields, while plays go through its
 * method table as calls by name. After either, cardsCheck tells whether the cards still add up,
 * and errors reads what the table recorded.
 */
#include "CachetaFixture.h"

#include <algorithm>
#include <map>

#include "platform/value/Convert.h"
#include "savegame/SaveGame.h"
#include "system/SysCardFactory.h"
#include "system/SysContainer2.h"
#include "utils/Future.h"

namespace zt::test {

CachetaFacts CachetaRig::facts() const {
    CachetaFacts f;
    // The lambdas share the set itself, so a mark the engine stores is seen by the rig and stays
    // for its next match.
    auto m = marks;
    f.storeMark = [m](const std::string& key) { return m->count(key) > 0; };
    f.setStoreMark = [m](const std::string& key) { m->insert(key); };
    f.userAlias = [] { return std::string("me"); };
    // Pointers rather than copies: a level or duration changed after start still reaches the next
    // dialog. The rig must therefore stay alive and in place while the engine holds these facts.
    const int* lv = &level;
    const int* du = &duration;
    f.chooseDifficulty = [lv, du](std::function<void(int, int)> done) { done(*lv, *du); };
    return f;
}

void CachetaRig::start(const std::string& gameType, uint32_t seed, bool tutorial) {
    // The mark has to be there before the engine begins; for "CACHETA" its key is
    // "tutorialCACHETA".
    if (!tutorial) marks->insert("tutorial" + gameType);
    // This generator is shared by all rigs, so it is seeded right before the deal; starting a
    // second rig seeds it again.
    SysContainer2::rd() = Random(seed);
    engine->setTimers(timers);
    engine->setFacts(facts());
    engine->setGui(table);
    engine->setGameType(gameType);
    engine->onBeginConfirmation();
    // The manual clock stands still until moved, so the delayed start of the match needs this
    // step.
    timers->advance(CachetaSystem::START_MATCH_DELAY_MS);
}

namespace {

SysContainerPtr containerOf(int type, const std::vector<std::string>& ids) {
    return SysCardFactory::createSysContainer(type, ids);
}

}  // namespace

// target is the engine's own pointer, replaced here. If a hand of A, B, C becomes B, D, then A and
// C go to the stock and D leaves the place where it lay, so the total stays the same.
void CachetaRig::placeCards(SysContainerPtr& target, const std::vector<std::string>& ids) {
    // The deal stays whole: the named cards leave wherever they lay, and the ones the container
    // gives up go back to the stock.
    const auto named = [&ids](const std::string& id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    std::vector<SysCardPtr> givenUp;
    // A seat that had no hand yet comes in as a null pointer and gives nothing up.
    if (target)
        for (const auto& id : target->getCardsId())
            if (!named(id))
                if (auto card = target->getCardById(id)) givenUp.push_back(card);
    std::vector<SysContainerPtr> others = {engine->deck, engine->discard};
    for (const auto& [seat, hand] : engine->hands) others.push_back(hand);
    for (const auto& other : others)
        if (other && other != target)
            for (const auto& id : ids) other->removeCardWithId(id);
    target = containerOf(engine->sysContainerType, ids);
    if (engine->deck)
        for (const auto& card : givenUp) engine->deck->addCard(card);
    // A named card that was the turned one leaves the turn to the stock's top card.
    if (engine->vira && named(engine->vira->getCardId()) && engine->deck && engine->deck->getLenght()) {
        engine->vira = engine->deck->getTopCard();
        engine->deck->removeCard(engine->vira);
    }
}

void CachetaRig::setHand(const std::string& seat, const std::vector<std::string>& ids) {
    placeCards(engine->hands[seat], ids);
}

void CachetaRig::setTrash(const std::vector<std::string>& ids) {
    placeCards(engine->discard, ids);
}

// Swaps the stock alone and moves no other card, unlike setHand and setTrash, so cardsCheck holds
// afterwards only if the ids complete the deck.
void CachetaRig::setDeck(const std::vector<std::string>& ids) {
    engine->deck = containerOf(engine->sysContainerType, ids);
}

void CachetaRig::setTurn(const std::string& seat) {
    engine->currentPlayer = seat;
    // The index must match the seat, because the next match's starter is worked out from it.
    engine->currentPlayerIndex = static_cast<int>(
        std::find(engine->positions.begin(), engine->positions.end(), seat) - engine->positions.begin());
    engine->buying = true;
    // With all three cleared the seat faces a plain draw, not the opening offer of the first
    // discard or a forced draw from the stock.
    engine->needPassOrBuyDiscard = engine->needRePassOrBuyDiscard = engine->needBuyDeck = false;
}

pf::Value CachetaRig::resolved(const pf::Value& answer) {
    if (answer.isObject())
        if (auto f = answer.objectAs<Future>()) return f->result();
    return answer;
}

pf::Value CachetaRig::callEngine(const std::string& method, const pf::List& args) {
    return resolved(engine->methodTable().invoke(*engine, method, args));
}

pf::Value CachetaRig::user(const std::string& info, const std::vector<std::string>& ids) {
    return callEngine("onPlayMobile", {info, pf::toValue(ids)});
}

// An empty string means the cards add up. A doubled card is reported before a wrong total, since
// it names the culprit: one card too many in a deck of 104 reads "... is in 2 places", not "105
// cards instead of 104".
std::string CachetaRig::cardsCheck() const {
    std::map<std::string, int> seen;
    int total = 0;
    auto count = [&](const SysContainerPtr& c) {
        if (!c) return;
        for (const auto& id : c->getCardsId()) {
            ++seen[id];
            ++total;
        }
    };
    for (const auto& [seat, hand] : engine->hands) count(hand);
    count(engine->deck);
    count(engine->discard);
    if (engine->vira) ++seen[engine->vira->getCardId()], ++total;
    if (engine->cardToBuyTutorial) ++seen[engine->cardToBuyTutorial->getCardId()], ++total;
    for (const auto& [id, n] : seen)
        if (n > 1) return id + " is in " + std::to_string(n) + " places";
    if (total != engine->deckSize)
        return std::to_string(total) + " cards instead of " + std::to_string(engine->deckSize);
    return {};
}

std::vector<std::string> CachetaRig::errors() const {
    std::vector<std::string> out;
    for (const auto& c : table->all("errorMessage")) out.push_back(c.args.at(0).toText());
    return out;
}

// Both registrations come before the bytes are read, so that the decoder knows the classes it has
// to build.
CachetaSystemPtr restoredCopy(const CachetaRig& rig) {
    SaveGame::registerClasses();
    CachetaSystem::registerSaveClasses();
    const std::string bytes =
        SaveGame::encodeSystem(pf::Value(std::static_pointer_cast<pf::Record>(rig.engine)));
    return SaveGame::decodeSystem(bytes).recordAs<CachetaSystem>();
}

}  // namespace zt::test
