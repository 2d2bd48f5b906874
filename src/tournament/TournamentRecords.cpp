/*
 * Adds the three tournament record types to the shared registry, which has to happen before
 * anything looks one of them up there by name.
 */
#include "tournament/TournamentRecords.h"

#include "platform/value/Record.h"
#include "tournament/DIVUTournamentData.h"
#include "tournament/DIVUTournamentGame.h"
#include "tournament/DIVUTournamentTeam.h"

namespace zt {

void TournamentRecords::registerAll() {
    auto& registry = pf::RecordRegistry::instance();
    registry.add(DIVUTournamentData::recordTypeOf());
    registry.add(DIVUTournamentGame::recordTypeOf());
    registry.add(DIVUTournamentTeam::recordTypeOf());
}

}  // namespace zt
