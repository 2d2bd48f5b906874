// The domino table's state check and rebuilds: after every drawn play the table
// compares its tiles with the controller's lists and, when they differ, rebuilds
// the line, the hands and the boneyard at once; a full refresh builds a table in
// the middle of a hand (a restored or rejoined game).
#include <set>

#include "domino/DominoGameScreen.h"
#include "domino/system/DominoUtils.h"
#include "graphics/cards/CosmeticChoices.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableSound.h"
#include "utils/Logger.h"

namespace zt {

namespace {

Logger& refreshLog() {
    return Logger::getLogger("domino::DominoGameScreen");
}

// The comma goes in only once something has been written, so {"01", "12"} gives "01,12" and an
// empty list gives an empty text.
std::string joined(const std::vector<std::string>& ids) {
    std::string out;
    for (const auto& id : ids) out += (out.empty() ? "" : ",") + id;
    return out;
}

// A value that is no list, or a list without content, reads as an empty vector, so a hand the
// controller leaves out counts as a hand without tiles.
std::vector<std::string> codes(const pf::Value& v) {
    std::vector<std::string> out;
    if (v.isList() && v.list())
        for (const auto& item : *v.list()) out.push_back(item.toText());
    return out;
}

/// The lists of a hand's state that a table reads, from the line, the south, north, east and west
/// hands and the boneyard in that order: east and west only at a table of four.
std::vector<std::vector<std::string>> listsRead(bool twoSeats, const std::vector<pf::Value>& lists) {
    std::vector<std::vector<std::string>> out;
    // Places 3 and 4 are east and west, so callers must pass the lists in the order given above.
    // At a table of two they are left out, so that a tile named there cannot count as a duplicate
    // in stateFitsTheSet; refreshInHand does not deal those seats either.
    for (size_t i = 0; i < lists.size(); ++i)
        if (!twoSeats || (i != 3 && i != 4)) out.push_back(codes(lists[i]));
    return out;
}

// Every pointer is followed without a test, so the tiles handed in must not be null.
std::vector<std::string> idsOf(const std::vector<DominoPiecePtr>& tiles) {
    std::vector<std::string> out;
    for (const auto& t : tiles) out.push_back(t->getID());
    return out;
}

}  // namespace

// Puts the lower half first by comparing the two characters: "63" becomes "36", while "36" and
// "44" stay as they are. An id that is not exactly two characters long comes back unchanged.
std::string DominoGameScreen::convertServerPieceIdToMobilePieceId(const std::string& pieceId) {
    if (pieceId.size() != 2 || pieceId[0] <= pieceId[1]) return pieceId;
    return std::string{pieceId[1], pieceId[0]};
}

// Passes when every id the controller names is found among the table's own tiles in the same
// place. The test runs one way and ignores order: with server "01" and client "01", "12" the check
// passes, with the two swapped it fails. The first list that fails ends the comparison, so at most
// one mismatch is logged per call.
bool DominoGameScreen::gameStateOk(const std::vector<std::string>& table,
                                   const std::vector<std::string>& south,
                                   const std::vector<std::string>& north,
                                   const std::optional<std::vector<std::string>>& east,
                                   const std::optional<std::vector<std::string>>& west,
                                   const std::optional<std::vector<std::string>>& trash) {
    const auto check = [](const std::vector<std::string>& server, const std::vector<std::string>& client,
                          bool convert, const char* message) {
        for (const auto& id : server) {
            // Only the line's ids are turned to lower half first before the search; hands and
            // boneyard are compared exactly as they were sent.
            const std::string code = convert ? convertServerPieceIdToMobilePieceId(id) : id;
            if (std::find(client.begin(), client.end(), code) != client.end()) continue;
            refreshLog().error("{}", message);
            refreshLog().error("Server pieces: {}", joined(server));
            refreshLog().error("Client pieces: {}", joined(client));
            return false;
        }
        return true;
    };
    if (!check(table, idsOf(line.chain().getPiecesAsArray()), true,
               "Game state not ok! Found inconsistency on table pieces!"))
        return false;
    if (!check(south, idsOf(hands["SOUTH"]), false,
               "Game state not ok! Found inconsistency on south hand pieces!"))
        return false;
    if (!check(north, idsOf(hands["NORTH"]), false,
               "Game state not ok! Found inconsistency on north hand pieces!"))
        return false;
    // East and west are compared only where those seats are played, and a list that was not given
    // counts as nothing to compare, not as an empty hand.
    if (!isDominoMano()) {
        if (east && !check(*east, idsOf(hands["EAST"]), false,
                           "Game state not ok! Found inconsistency on east hand pieces!"))
            return false;
        if (west && !check(*west, idsOf(hands["WEST"]), false,
                           "Game state not ok! Found inconsistency on west hand pieces!"))
            return false;
    }
    // The boneyard is kept as one more hand under TRASH, so it goes through the same check as the
    // seats.
    if (hasBoneyard() && trash &&
        !check(*trash, idsOf(hands[TRASH]), false,
               "Game state not ok! Found inconsistency on pieces to buy!"))
        return false;
    return true;
}

// Rebuilds the whole line from a list of ids. Each id is looked up in piecesInGame, its tile is
// put into the state of a played tile, and the chain is then laid out anew from the collected
// tiles. piecesInGame must therefore still hold the hand's set.
void DominoGameScreen::placeLine(const std::vector<std::string>& ids, const std::string& firstPieceId,
                                 bool animate) {
    std::vector<DominoPiecePtr> tiles;
    for (const auto& id : ids) {
        auto it = piecesInGame.find(DominoUtils::normalized(id));
        // One tile object can lie in the line only once. An unknown id or a second mention is
        // logged and skipped, and the remaining tiles are still laid.
        if (it == piecesInGame.end() || std::find(tiles.begin(), tiles.end(), it->second) != tiles.end()) {
            refreshLog().error("line tile {} is no tile of the set or comes twice; left out", id);
            continue;
        }
        const auto& tile = it->second;
        // The tile may come from a hand or the boneyard, so everything those places may have
        // changed is reset: it shows its face, stands unrotated and fully opaque, and no longer
        // reacts to the mouse.
        tile->distributed = true;
        tile->setVisible(true);
        tile->setAlpha(1);
        tile->setFlipped(false);
        tile->setRotation(0);
        tile->setMouseEnabled(false);
        tiles.push_back(tile);
    }
    // Cleared before the test for an empty list, so that a state without played tiles also wipes
    // the line that was there.
    line.chain().clear();
    if (tiles.empty()) return;
    // An empty id is passed on as no value at all, so that redrawTable is not asked to look for a
    // tile with an empty name.
    std::optional<std::string> first;
    if (!firstPieceId.empty()) first = firstPieceId;
    layOut(line.redrawTable(tiles, first, true), animate);
    recentreLine(true);
}

// Rebuilds the tiles of a running hand in place: line first, then the seats, then the boneyard.
// Unlike refreshInHand it leaves the flags of the game, the avatars and the scoreboard alone, and
// it lays the line without animation.
void DominoGameScreen::refreshPiecesWithServerData(const std::vector<std::string>& table,
                                                   const std::vector<std::string>& south,
                                                   const std::vector<std::string>& north,
                                                   const std::vector<std::string>& east,
                                                   const std::vector<std::string>& west,
                                                   const std::vector<std::string>& trash,
                                                   const std::string& firstPieceId, bool) {
    refreshLog().info("Beggining game state refresh with server data...");
    cleanPieces();
    // A table in the middle of a hand: every arrival lays its hand out for its real size.
    distributionEnded = true;
    // The line and its first tile go through the same conversion, so that the first id still
    // matches its entry in the list. The ids of the hands are used as they come.
    std::vector<std::string> converted;
    for (const auto& id : table) converted.push_back(convertServerPieceIdToMobilePieceId(id));
    placeLine(converted, convertServerPieceIdToMobilePieceId(firstPieceId), false);
    changeCardType(CosmeticChoices::getDominoType(gameType));
    const std::vector<std::pair<std::string, const std::vector<std::string>*>> seatLists = {
        {"SOUTH", &south}, {"NORTH", &north}, {"EAST", &east}, {"WEST", &west}};
    for (const auto& [seat, ids] : seatLists) {
        // A list for a seat this table does not have is passed over, whatever it holds.
        if (std::find(directions.begin(), directions.end(), seat) == directions.end()) continue;
        for (const auto& id : *ids) movePieceToHand(id, seat, false, 0, true);
    }
    if (hasBoneyard())
        // Placed, not bought: each counts towards the deal like a hand's tile.
        for (const auto& id : trash) movePieceToHand(id, TRASH, false, 0, true);
    for (const auto& seat : directions) reorganizeHand(seat, true);
    // The check for playable tiles is made only while the local player is to move.
    if (currentPlayerPosition == myPlayerPos) verifyPiecesToPlay();
    // The count is taken after the boneyard's tiles have been moved in, so the box is set up for
    // the tiles that are really there, not for the length of the list.
    if (hasBoneyard()) buyBox.initBuyPiecesBox(static_cast<int>(hands[TRASH].size()));
    refreshLog().debug("Finished game state refresh.");
}

// True when the kind of call and the kind of table agree. Both mismatches are refused: a boneyard
// call at a classic table and a classic call at a table with a boneyard.
bool DominoGameScreen::forThisVariant(const std::string& call, bool boneyardCall) const {
    if (boneyardCall == hasBoneyard()) return true;
    refreshLog().warn("{}: a call of the {} at a {} table; it is ignored", call,
                      boneyardCall ? "games with a boneyard" : "classic game", gameType);
    return false;
}

// Tests a received state before anything is touched, so that a refused one leaves the present
// table standing. The boneyard must fit its box, and no tile may be named twice, be it within one
// list or across two.
bool DominoGameScreen::stateFitsTheSet(const std::string& call,
                                       const std::vector<std::vector<std::string>>& lists,
                                       size_t boneyard) const {
    if (boneyard > static_cast<size_t>(buyBox.maxTrashPieces())) {
        refreshLog().warn("{}: a boneyard of {} tiles, more than its box holds ({}); the lists are not taken",
                          call, boneyard, buyBox.maxTrashPieces());
        return false;
    }
    std::set<std::string> seen;
    for (const auto& list : lists)
        for (const auto& id : list) {
            const std::string code = DominoUtils::normalized(id);
            // insert reports false when the code is already in the set. If the line and the south
            // hand both name "36", the second one ends the check. Ids that normalise to nothing
            // are not counted and may repeat.
            if (!code.empty() && !seen.insert(code).second) {
                refreshLog().warn("{}: the lists name the tile {} twice; they are not taken", call, code);
                return false;
            }
        }
    return true;
}

void DominoGameScreen::refreshFull(const pf::Value& piecesOnTable, const pf::Value& handSouth,
                                   const pf::Value& handNorth, const pf::Value& handEast,
                                   const pf::Value& handWest, const pf::Value& firstPieceId) {
    // The variant is tested first, so a call for the other kind of game logs one warning and its
    // lists are never examined. The 0 stands for a game without a boneyard.
    if (!forThisVariant("refreshFull", false) ||
        !stateFitsTheSet("refreshFull",
                         listsRead(isDominoMano(), {piecesOnTable, handSouth, handNorth, handEast, handWest}),
                         0))
        return;
    refreshInHand(piecesOnTable, handSouth, handNorth, handEast, handWest, firstPieceId);
}

// The common part of both full refreshes. It clears the table at once, so the callers must have
// checked the lists before. Line, hands and layouts are then queued as animations, in that order.
void DominoGameScreen::refreshInHand(const pf::Value& piecesOnTable, const pf::Value& handSouth,
                                     const pf::Value& handNorth, const pf::Value& handEast,
                                     const pf::Value& handWest, const pf::Value& firstPieceId) {
    refreshLog().info("Start of refreshFull");
    cleanPieces();
    setGameBegan(true);
    isRefresh = true;
    // While this is set, onGameEnded does not move the avatars back to their places outside a
    // game; endMatchTimeLine and endGame clear it.
    theGameHasBegan = true;
    endedMatch = false;
    // Every arrival lays its hand out for the hand's real size.
    distributionEnded = true;
    removeGameLogo();
    hideBotsButton();
    showHandAreas(true);
    if (errorMsg) errorMsg->setVisible(false);
    // A first tile that is missing or not text becomes an empty id, which placeLine takes as no
    // first tile.
    const std::string first = firstPieceId.isText() ? firstPieceId.text() : std::string();
    placeLine(codes(piecesOnTable), first, true);
    // The arrivals of all hands are collected and appended as one group, not seat by seat.
    std::vector<pf::AnimationPtr> moves;
    const std::vector<std::pair<std::string, pf::Value>> seatLists = {
        {"SOUTH", handSouth}, {"NORTH", handNorth}, {"EAST", handEast}, {"WEST", handWest}};
    for (const auto& [seat, ids] : seatLists) {
        if (std::find(directions.begin(), directions.end(), seat) == directions.end()) continue;
        for (const auto& id : codes(ids))
            for (const auto& m : movePieceToHand(id, seat, false, 0.1)) moves.push_back(m);
    }
    if (!moves.empty()) animTimeline->appendMultiple(moves);
    turns().toggleCurrentPlayerLights(false);
    if (scoreboard) scoreboard->setVisible(true);
    TableSound::stopLoop();
    changeCardType(CosmeticChoices::getDominoType(gameType));
    // The pictures glide to their corners once the rebuilt table has shown for a moment.
    owner().delayedCall(1, [this] { moveAvatarsToMini(true, 1, true); });
    showPassButton();
    recentreLine(true);
    // Appended after the arrivals, so the final layout of each hand follows the tiles' way into
    // it.
    std::vector<pf::AnimationPtr> layouts;
    for (const auto& seat : directions)
        for (const auto& m : reorganizeHand(seat)) layouts.push_back(m);
    if (!layouts.empty()) animTimeline->appendMultiple(layouts);
    refreshLog().debug("end of refreshFull");
    verifyPiecesToPlay();
}

void DominoGameScreen::refreshFullDrawDominoes(const pf::Value& piecesOnTable, const pf::Value& handSouth,
                                               const pf::Value& handNorth, const pf::Value& handEast,
                                               const pf::Value& handWest, const pf::Value& trashCards,
                                               const pf::Value& firstPieceId) {
    // Read once, because the same list serves three times: for the size check, for setting up the
    // box and for moving the tiles.
    const auto trash = codes(trashCards);
    if (!forThisVariant("refreshFullDrawDominoes", true) ||
        !stateFitsTheSet(
            "refreshFullDrawDominoes",
            listsRead(isDominoMano(), {piecesOnTable, handSouth, handNorth, handEast, handWest, trashCards}),
            trash.size()))
        return;
    refreshInHand(piecesOnTable, handSouth, handNorth, handEast, handWest, firstPieceId);
    // The count comes from the list, since the hand under TRASH is not filled until the loop
    // below.
    buyBox.initBuyPiecesBox(static_cast<int>(trash.size()));
    std::vector<pf::AnimationPtr> moves;
    for (const auto& id : trash)
        for (const auto& m : movePieceToHand(id, TRASH, true, 0)) moves.push_back(m);
    if (!moves.empty()) animTimeline->appendMultiple(moves);
    buyBox.activate3DTrashPieces();
}

}  // namespace zt
