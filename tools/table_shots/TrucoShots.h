#pragma once

#include <string>
#include <vector>

#include "TableShots.h"

namespace zt::tools {

/// The Truco tables of four and two seats.
std::vector<TableShots> trucoTableShots();
/// The Truco table's calls shown, manilhas, signs and tutorial (four seats, and the Spanish table).
TableShots trucoCallsTableShots();
TableShots trucoSpanishCallsTableShots();
/// Opens an online Truco table of the game type, with the Truco clips and the app's portrait games.
std::function<std::shared_ptr<GameScreen>(TableStage&)> trucoOpener(const std::string& gameType);
/// The Truco tables with their call buttons, the Spanish dialog and the envido results.
std::vector<TableShots> trucoSetUpShots();
/// The server seats the players of an online Truco table and deals a hand at that score (the user's
/// cards where given), then lets `settleMs` pass.
void trucoDeal(ShotContext& c, int ours, int theirs, const std::vector<std::string>& southCards = {},
               int settleMs = 8000);
/// The Truco tables in the middle of a hand: deal, calls, end of hand, hand of eleven, tutorial.
std::vector<TableShots> trucoHandShots();

}  // namespace zt::tools
