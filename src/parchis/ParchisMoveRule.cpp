#include "parchis/ParchisMoveRule.h"

#include "parchis/system/ParchisBoard.h"
#include "parchis/system/ParchisSystem.h"
#include "utils/Logger.h"

namespace zt {

ParchisMoveRule::ParchisMoveRule(const std::string& gameType, const ParchisTileMap& tiles,
                                 const ParchisIdRotation& ids, int value, int screenPlayer)
    : referee_(std::make_shared<ParchisSystem>()), ids_(ids) {
    // A referee with no table and no clock: it only judges.
    ParchisSystem& r = *referee_;
    r.setGameType(gameType);
    const ParchisBoard& b = r.board();
    r.boardTiles.assign(static_cast<size_t>(b.maxTile() + 1), {});
    for (int p = 0; p < ParchisBoard::PLAYERS; ++p)
        r.pieceTiles(p).assign(ParchisBoard::PIECES, ParchisBoard::HOME);
    for (int t = 1; t <= ParchisTileMap::TILES; ++t)
        for (const auto& id : tiles.at(t)) {
            const auto piece = ParchisBoard::parsePiece(ids_.pieceToServer(id));
            const auto tile = b.readTile(ids_.tileToServer(std::to_string(t)));
            if (!piece || !tile || *tile == ParchisBoard::HOME) {
                Logger::getLogger("ParchisGameScreen").warn("move rule: piece {} on tile {} left out", id, t);
                continue;
            }
            r.pieceTiles(piece->first)[static_cast<size_t>(piece->second)] = *tile;
            r.boardTiles[static_cast<size_t>(*tile)].push_back(
                ParchisBoard::pieceId(piece->first, piece->second));
        }
    const auto mover = ParchisBoard::parsePiece(ids_.pieceToServer("P" + std::to_string(screenPlayer) + "1"));
    player_ = mover ? mover->first : -1;
    r.currentPlayerIndex = player_;
    r.currentDiceRoll = value;
    r.mustRoll = false;
}

ParchisMoveRule::~ParchisMoveRule() = default;

bool ParchisMoveRule::allows(const std::string& screenPiece) const {
    const auto piece = ParchisBoard::parsePiece(ids_.pieceToServer(screenPiece));
    return piece && player_ >= 0 && piece->first == player_ && referee_->mayMove(piece->second);
}

}  // namespace zt
