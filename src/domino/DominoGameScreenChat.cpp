// The domino table's chat side: the offline bots' reactions and the end-of-hand and end-of-game
// achievement reports the controller may ask for.
#include <algorithm>
#include <array>

#include "connection/DIVUSharedController.h"
#include "domino/DominoAchievements.h"
#include "domino/DominoGameScreen.h"
#include "domino/system/DominoStaffCommand.h"
#include "domino/system/DominoSystem.h"
#include "game/DIVUUser.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/TableReopen.h"
#include "platform/tween/Tween.h"
#include "system/SysContainer2.h"
#include "utils/Logger.h"
#include "utils/Random.h"
#include "utils/RemoteConfigFirebase.h"

namespace zt {

namespace {

// Used only for NORTH when isDominoMano() is false. WEST and EAST draw from the list below, as
// NORTH does in the mano game.
constexpr std::array<const char*, 4> PARTNER_BOT_REACTIONS = {"/reactioncry", "/reactionfacepalm",
                                                              "/reactionfrank", "/reactiongnomad"};
constexpr std::array<const char*, 6> OPP_BOT_REACTIONS = {"/reactionblinkat", "/reactionwonkawins",
                                                          "/reactionwitch",   "/reactionlove",
                                                          "/reactiongrinch",  "/reactionconfeti"};

// The arguments are copied into a list of their own, so callers may pass a temporary report. With
// no controller instance the report is dropped without a log line.
void sendReport(const DominoAchievements::Report& report) {
    // Straight to the handler on the connection, queued while it is down: training tables report too.
    if (auto* c = DIVUSharedController::getInstance())
        c->propagateMethodWithErrorCallback(report.method, nullptr, nullptr,
                                            std::make_shared<pf::List>(report.args), true);
}

// Null entries are skipped, so the result can be shorter than the hand, and an empty hand gives an
// empty list.
std::vector<std::string> tileCodes(const std::vector<DominoPiecePtr>& hand) {
    std::vector<std::string> out;
    for (const auto& tile : hand)
        if (tile) out.push_back(tile->getID());
    return out;
}

}  // namespace

// With the default of 15, chance is 0.15: a draw of 0.10 goes on, one of 0.15 or more ends here.
// Outside the mano game an even draw then gives NORTH half of the reactions and WEST and EAST a
// quarter each.
void DominoGameScreen::attemptDominoReaction() {
    const double chance =
        std::clamp(static_cast<double>(RemoteConfigFirebase::getInt("BOT_REACTION_CHANCE", 15)), 0.0, 100.0) /
        100.0;
    // The table's own unseeded draws: the deals' generator is left alone.
    if (reactionDraws_.getNext() >= chance || chance <= 0) return;
    std::string seat;
    const char* code = nullptr;
    const auto pick = [this](const auto& list) {
        return list[static_cast<size_t>(reactionDraws_.nextIndex(static_cast<int>(list.size())))];
    };
    if (isDominoMano()) {
        seat = "NORTH";
        code = pick(OPP_BOT_REACTIONS);
    } else if (reactionDraws_.getNext() < 0.5) {
        seat = "NORTH";
        code = pick(PARTNER_BOT_REACTIONS);
    } else {
        seat = reactionDraws_.getNext() < 0.5 ? "WEST" : "EAST";
        code = pick(OPP_BOT_REACTIONS);
    }
    // Shown here only, as if that player had sent it.
    userMessage(getNick(seat), code, seat);
}

// The base class handles every message first, whatever its text. Bot reactions come through here
// as well, but their seat is never SOUTH, so they stop before the command is parsed.
void DominoGameScreen::userMessage(const std::string& userName, const std::string& msg,
                                   const std::string& pos) {
    GameScreen::userMessage(userName, msg, pos);
    // Only the user's own line, and only where the staff check allows it.
    if (pos != "SOUTH" || !Entry::isCheatAllowed()) return;
    const auto command = DominoStaffCommand::parse(msg);
    if (command.kind != DominoStaffCommand::Kind::Seed) return;
    // This replaces the shared generator itself, so whatever draws from SysContainer2::rd()
    // follows the new seed, fillBoneyard's shuffle included.
    SysContainer2::rd() = Random(command.seed);
    Logger::getLogger("DominoGameScreen").info("Staff seed {}: the table opens afresh in 5 s", command.seed);
    animTimeline->append(pf::Tween::delayedCall(5, [this] { reinitGameScreen(); }, {.owner = owner()}));
}

// The local pointer keeps this screen alive until the function returns, even if the restart drops
// the other references to it. The engine is told to forget its GUI before the pointer is reset,
// since after that it can't be reached from here.
void DominoGameScreen::reinitGameScreen() {
    auto keep = self();
    if (engine) engine->setGui({});
    engine.reset();
    // The new table takes its settings from this screen's fields, read when the factory runs, and
    // a fake user is created first if none exists.
    TableReopen::restart(*this, [this]() -> std::shared_ptr<GameScreen> {
        if (!DIVUUser::getInstance()) createFakeUser();
        return GameScreen::make<DominoGameScreen>(gameType, roomType, playerId, extraArgs, autoBot, false);
    });
}

// The tiles still in the SOUTH hand are part of the report, so this has to run before
// cleanPieces() empties the hands for the next deal.
void DominoGameScreen::achievementsEndMatch(int scoreMatchTeam0, int scoreMatchTeam1, int matchWinnerTeam,
                                            int totalPoints0, int totalPoints1, bool batida) {
    sendReport(DominoAchievements::onMatchEnded(scoreMatchTeam0, scoreMatchTeam1, matchWinnerTeam,
                                                totalPoints0, totalPoints1, batida,
                                                currentPlayerPosition == "SOUTH", tileCodes(hands["SOUTH"])));
}

void DominoGameScreen::achievementsEndGame(int scoreTeam0, int scoreTeam1, int botDifficulty) {
    sendReport(DominoAchievements::onGameEnded(scoreTeam0, scoreTeam1, botDifficulty));
}

}  // namespace zt
