/*
 * Builds a domino referee over a recording table, a manual clock and a seeded generator, and lets
 * a test drive it by named calls, by the clock or by writing hands and the turn directly.
 */
#include "DominoRefereeFixture.h"

namespace zt::test {

DominoReferee::DominoReferee(const std::string& gameType, uint32_t seed, bool tutorial, int level)
    : random(seed) {
    // Runs for each referee built, so repeated registration must do no harm.
    DominoSystem::registerSaveClasses();
    system = std::make_shared<DominoSystem>(std::weak_ptr<SystemTable>(table), gameType, timers,
                                            dominoTestFacts(gameType, tutorial, level, store));
    system->setRandom(&random);
}

DominoReferee::~DominoReferee() {
    // Tests may have put a restored referee here.
    if (system) system->setGui({});
}

pf::Value DominoReferee::send(const std::string& method, const pf::List& args) {
    return system->methodTable().invoke(*system, method, args);
}

void DominoReferee::startToFirstTurn() {
    system->onBeginConfirmation();
    timers->advance(DominoSystem::START_MATCH_DELAY * 1000);
}

void DominoReferee::setHand(const std::string& seat, const std::vector<std::string>& tiles) {
    system->playerAt(seat)->hand = tiles;
}

void DominoReferee::setTurn(const std::string& seat) {
    system->currentPlayer = system->playerAt(seat);
    system->currentPlayer->alreadyPlayedThisTurn = false;
}

}  // namespace zt::test
