// The side of the board screen that follows the server's and the referee's state: the board laid
// out at the start of every turn, a restored game, the dice a seat must roll, Ludo's count of
// plays in a turn, why no piece can move, the board's sounds and the end of a game.
#include <algorithm>

#include "avatar/Avatar.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/table/FinalScreenView.h"
#include "graphics/table/TableLooks.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableStakes.h"
#include "graphics/table/TableText.h"
#include "parchis/ParchisGameScreen.h"
#include "parchis/system/ParchisBoard.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"
#include "sound/AudiosDownloader.h"
#include "sound/GameSoundsFiles.h"
#include "sound/SoundMananger.h"
#include "utils/Logger.h"
#include "utils/Random.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

// The reference is static, so the logger is looked up by name once, on the first message.
Logger& boardLog() {
    static Logger& l = Logger::getLogger("parchis::ParchisGameScreen");
    return l;
}

// Guards the std::stoi calls below: text that is empty or holds a letter would make them throw,
// and the limit of four characters keeps the value far inside an int. "68" passes; "", "6a" and
// "12345" do not.
bool digitsOnly(const std::string& s) {
    return !s.empty() && s.size() <= 4 &&
           std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(c); });
}

}  // namespace

// Takes over the sixteen positions, entry i being the place of ParchisBoard::allPieces()[i] in
// server ids. Without `refresh` nothing moves yet: the list waits in updatedBoard until
// updateBoardOnStartTurn lays it out. A refused list leaves the board kept before in force.
void ParchisGameScreen::updateBoard(const pf::ListPtr& board, bool refresh) {
    if (!board || board->size() != 16) {
        boardLog().warn("A board that is not sixteen positions was ignored");
        return;
    }
    updatedBoard = board;
    if (!refresh) return;
    updateBoardOnStartTurn();
    if (currentPlayerPosition == "A")
        if (auto tap = getObj("dado_event")) moveToTop(tap);
}

// Rebuilds the tile map from updatedBoard first and then glides every piece clip to the place the
// map gives it, so a piece that strayed from the received state is brought back. Before any board
// has come it does nothing.
void ParchisGameScreen::updateBoardOnStartTurn() {
    if (!updatedBoard) return;
    updatePiecesOnTileArray();
    beginBatch();
    for (size_t i = 0; i < updatedBoard->size() && i < 16; ++i) {
        const std::string id = ids.toScreen(ParchisBoard::allPieces()[i]);
        auto piece = pieceClip(id);
        if (!piece) continue;
        const int tile = getTileOfPiece(id);
        if (tile < 0) {
            // A piece the map does not hold is at home. Its mark is named "peca_ref_p" plus the
            // piece id without its first character; without that mark the piece stays where it is.
            if (auto home = getObj("peca_ref_p" + id.substr(1)))
                tweenAt(0.1, piece, 0.5, {{"x", home->x()}, {"y", home->y()}});
            continue;
        }
        const auto& list = piecesOnTiles.at(tile);
        // The piece was appended to this very list when the map was rebuilt, so the search finds
        // it. Its place in the list, not its place on the screen, decides the slot.
        const int index = static_cast<int>(std::find(list.begin(), list.end(), id) - list.begin());
        const int slot = getPositionOnTile(index, list, std::to_string(tile));
        double x = getPieceX(tile, slot), y = getPieceY(tile, slot);
        // getPieceX and getPieceY give 0 on a goal, so the coordinates there have to come from the
        // goal's own layout.
        if (isFinalTile(tile)) {
            x = getPieceXOnFinalTile(tile, id, false);
            y = getPieceYOnFinalTile(tile, id, false);
        }
        // Pieces shrink only when three or more share an ordinary tile: two keep the full scale, a
        // third reduces them all. On a goal the scale stays full whatever the number.
        const double scale = getPieceScale(list.size() > 2 && !isFinalTile(tile));
        tweenAt(0.1, piece, 0.5, {{"x", x}, {"y", y}, {"scale", scale}});
    }
    printTileArray();
    // The glides start at 0.1 and last 0.5, so at 0.6 the pieces have arrived. The drawing order
    // depends on where they stand and would come out wrong if it were sorted earlier.
    at(0.6, [this] { adjustPiecesLayers(); });
    appendBatch();
}

// Makes the map again from nothing: each position is turned from server to screen id, checked and
// appended. Pieces at home are simply absent from the map, which is how other methods recognise
// them. The pieces of a tile are listed in the order of allPieces(), which in turn decides their
// slots.
void ParchisGameScreen::updatePiecesOnTileArray() {
    if (!updatedBoard) return;
    // Copied before the clear because the end of this method puts Ludo's goal lists back from it.
    // A goal that held two pieces and still does gets its old list again; one that grew to three
    // keeps the rebuilt list.
    const ParchisTileMap before = piecesOnTiles;
    piecesOnTiles.clear();
    for (size_t i = 0; i < updatedBoard->size() && i < 16; ++i) {
        const std::string at = (*updatedBoard)[i].toText();
        // An empty position or one beginning with "P" is a home, not a tile.
        if (at.empty() || at[0] == 'P') continue;
        std::string screen = ids.toScreen(at);
        if (screen.size() == 3 && !std::isdigit(static_cast<unsigned char>(screen[2])))
            screen = ids.convertFinalTileId(screen);
        // The order of the tests matters: std::stoi is reached only by text that digitsOnly has
        // passed. Valid tiles run from 1 to the last tile of the board in play, so "0" is refused
        // too.
        if (!digitsOnly(screen) || std::stoi(screen) < 1 || std::stoi(screen) > geometry.lastTile()) {
            boardLog().warn("A board position off the board, laid at home: " + at);
            continue;
        }
        piecesOnTiles.append(std::stoi(screen), ids.toScreen(ParchisBoard::allPieces()[i]));
    }
    // Ludo's goals keep their arrival order while their count stands.
    if (!isParchis())
        for (int goal : {58, 64, 70, 76})
            if (before.count(goal) > 0 && before.count(goal) == piecesOnTiles.count(goal))
                piecesOnTiles.setContent(goal, before.at(goal));
}

// Writes a single debug line listing the occupied tiles, each as its number, a colon and its piece
// ids in list order. An empty map gives just "tiles".
void ParchisGameScreen::printTileArray() const {
    std::string line;
    for (int t = 1; t <= ParchisTileMap::TILES; ++t) {
        if (piecesOnTiles.count(t) == 0) continue;
        line += " " + std::to_string(t) + ":";
        for (const auto& id : piecesOnTiles.at(t)) line += " " + id;
    }
    boardLog().debug("tiles" + line);
}

// Changes only the turn holder and the user's turn flag, which have to agree; nothing is drawn or
// queued here.
void ParchisGameScreen::refreshCurrentPlayer(const std::string& seat) {
    currentPlayerPosition = seat;
    turns().myTurn = seat == "A";
}

// Puts a whole board in place at once, with no animation. The turn holder is set even when the
// list is then refused. The tile map is filled piece by piece through refreshPiece, and
// updatedBoard is not touched.
void ParchisGameScreen::refreshPieces(const pf::ListPtr& board, const std::string& seat) {
    refreshCurrentPlayer(seat);
    if (!board || board->size() != 16) {
        boardLog().warn("refreshPieces without sixteen positions was ignored");
        return;
    }
    // The list is the whole board: what the tile map held before is no longer there, or a refresh
    // with no dice made before it would list every piece twice
    // (ParchisOnlineTest.AnOpponentsCaptureSendsTheUsersPieceHomeAndItsBonusOfTwentyFollows).
    piecesOnTiles.clear();
    for (size_t i = 0; i < 16; ++i) {
        const std::string at = (*board)[i].toText();
        // The number of pieces sharing this position on the whole board, not the number laid so
        // far: both pieces of a pair are passed 2.
        const auto count =
            std::count_if(board->begin(), board->end(), [&](const pf::Value& v) { return v.toText() == at; });
        refreshPiece(ids.toScreen(ParchisBoard::allPieces()[i]), ids.toScreen(at), static_cast<int>(count));
    }
}

// Expects the tile map to have been cleared by the caller, since each call appends the piece
// without looking for an earlier entry. A home, an empty id or an unusable position sends the
// piece home, and only the last of these is logged.
void ParchisGameScreen::refreshPiece(const std::string& id, const std::string& tileId, int count) {
    auto piece = pieceClip(id);
    if (!piece) return;
    std::string tile = tileId;
    // Three-character ids whose last character is not a digit name goal tiles and are turned into
    // plain tile numbers. Home ids are left out, as they are recognised by their "P" below.
    if (tile.size() == 3 && tile[0] != 'P' && !std::isdigit(static_cast<unsigned char>(tile[2])))
        tile = ids.convertFinalTileId(tile);
    if (tile.empty() || tile[0] == 'P' || !digitsOnly(tile) || std::stoi(tile) < 1 ||
        std::stoi(tile) > geometry.lastTile()) {
        if (!tile.empty() && tile[0] != 'P')
            boardLog().warn("A refreshed position off the board, laid at home: " + tile);
        placeOnHome(piece);
        piece->setVisible(true);
        return;
    }
    const int t = std::stoi(tile);
    // Read before the append, so the count is of the pieces laid earlier. A lone piece takes slot
    // 0; of a pair the first finds 0 pieces and takes slot 1, the second finds 1 and takes slot 2.
    const int slot = count <= 1 ? 0 : piecesOnTiles.count(t) + 1;
    // Has to come before the coordinates are asked for: by default they depend on how many pieces
    // the tile holds, and on a goal on this piece's place among them.
    piecesOnTiles.append(t, id);
    double x = getPieceX(t, slot), y = getPieceY(t, slot);
    if (isFinalTile(t)) {
        x = getPieceXOnFinalTile(t, id, false);
        y = getPieceYOnFinalTile(t, id, false);
    }
    piece->setX(x);
    piece->setY(y);
    piece->setVisible(true);
}

// Shows a throw that was already made when the table is restored. The roll values change at once
// and canRoll is cleared, so the user cannot throw again; the die, the buttons and the suggested
// piece follow in the queue.
void ParchisGameScreen::refreshRolledDice(int roll) {
    currentRoll = roll;
    canRoll = false;
    // Copied because the steps below run later, when the turn may have passed to another seat.
    const std::string seat = currentPlayerPosition;
    // The restored roll is the user's last and the die's face as a thrown one is: else the suggestion
    // would judge the user's pieces by an older roll
    // (ParchisTableBehaviourTest.ARestoredSixOpensTheUsersBarrier).
    if (seat == "A") lastDiceResultSouth = roll;
    // currentDice holds a face and currentRoll the full value: a roll of 7 is kept as 7 with face
    // 6, while a larger one such as 20 leaves the earlier face alone.
    if (roll <= 7) currentDice = roll == 7 ? 6 : roll;
    beginBatch();
    at(0.1, [this, seat, roll] {
        if (auto dado = getObj("dado")) dado->setVisible(false);
        auto corner = diceCorner(seat);
        if (!corner) return;
        corner->setVisible(true);
        // A 3 shows face 3 and rests on "animDadoHide"; a 7 shows face 6 on the same label; a 20
        // shows face 6 and rests on "anim20hide".
        corner->setFace(roll > 7 ? 6 : roll);
        corner->gotoAndStop(roll > 7 ? "anim" + std::to_string(roll) + "hide" : "animDadoHide");
        if (seat == "A") enableAllButtons();
    });
    // Follows the step at 0.1, which has enabled the buttons and set the die by then.
    if (seat == "A")
        at(0.2, [this, roll] {
            selectPiece(getSuggestedPieceForSelection(roll));
            vibrateAndSound();
        });
    appendBatch();
}

// Moves the large die to the seat's mark, "dado_b" for seat "B", and to "dado_a" when the seat is
// empty. The calls to moveToTop run from the bottom up, so the tap area ends above the die and the
// "+1" sign. Without a mark the die is raised but stays where it was.
void ParchisGameScreen::placeDiceAt(const std::string& seat) {
    auto dado = getObj("dado");
    auto spot =
        getObj("dado_" + std::string(1, static_cast<char>(std::tolower(seat.empty() ? 'a' : seat[0]))));
    if (!dado) return;
    moveToTop(dado);
    if (auto plus = seatClip("animacao_mais1_", seat)) moveToTop(plus);
    if (auto tap = getObj("dado_event")) moveToTop(tap);
    if (spot) {
        dado->setX(spot->x());
        dado->setY(spot->y());
    }
}

// Queues what a seat sees when it has to throw: the old die goes, the seat's small die appears,
// the user's controls open and a pending extra play is used up. canRoll turns true inside the
// queued step, so the user cannot throw before the die is shown.
void ParchisGameScreen::mustRoll(const std::string& seat) {
    beginBatch();
    const std::string current = currentPlayerPosition;
    auto currentCorner = diceCorner(current);
    // Decided now, before any step runs: a small die still showing at the current seat means a
    // throw came before this one. The hiding then takes place at 0.4 and the new die shows at 0.7;
    // otherwise it shows at 0.1.
    const bool again = !current.empty() && currentCorner && currentCorner->visible();
    // Kept by value, since currentDice may have changed by the time the steps run.
    const int face = currentDice;
    if (again)
        at(0.4, [this, current, seat, face] {
            if (auto d = diceCorner(current)) d->setFace(face);
            animateHideDice(current);
            if (auto dado = getObj("dado")) dado->setVisible(false);
            hidePlusAnimation(seat);
            hideTileSelections();
            showAirportBalls(false);
        });
    const double main = again ? 0.7 : 0.1;
    at(main, [this, seat, face, again] {
        hidePlusAnimation(seat);
        if (auto dado = getObj("dado")) dado->setVisible(false);
        if (auto corner = diceCorner(seat)) {
            corner->setVisible(true);
            corner->setFace(face);
            corner->gotoAndPlay("animDadoShow");
        }
        if (seat == "A") {
            // A roll again in the same turn only buzzes; a new turn is signalled just after, behind
            // whatever the queue holds by then.
            if (again)
                Screen::vibrate(300);
            else
                animTimeline->append(
                    pf::Tween::delayedCall(0.1, [this] { vibrateAndSound(); }, {.owner = owner()}));
            canRoll = true;
            throwSent_ = false;
            if (botaoGo) botaoGo->gotoAndStop("dice_up");
            if (hasAllPiecesOnStartingTile("A"))
                showHintMsg(getString(isParchis() ? "parchisTipRoll5" : "parchisTipRoll6"));
        } else if (botaoGo) {
            // Disables the button without changing its look: a label beginning with "d", such as
            // "dice_up", becomes "dice_disabled", any other "go_disabled".
            botaoGo->gotoAndStop(botaoGo->currentLabel().rfind('d', 0) == 0 ? "dice_disabled"
                                                                            : "go_disabled");
        }
        // The newest pending extra play is this roll's; other kinds wait.
        const std::string kind = getNextExtraPlay();
        if (kind == "DICE_6" || kind == "CAPTURE" || kind == "LAST_HOUSE") {
            // Taking a play off the list also redraws the count. For a six or a capture that
            // redraw carries the old figure and is followed by one with the raised figure; for
            // "LAST_HOUSE" the removal comes after the raise, so both carry the new one.
            if (kind != "LAST_HOUSE") removeExtraPlay(kind, seat);
            ++consecutivePlaysCount;
            updateExtraPlays(seat, consecutivePlaysCount, extraPlaysCount);
            if (kind == "LAST_HOUSE") removeExtraPlay(kind, seat);
            if (seat == "A")
                showHintMsg(getString(kind == "DICE_6"    ? "parchisTip6PlayAgain"
                                      : kind == "CAPTURE" ? "parchisTipCapture"
                                                          : "parchisTipFinalTile"));
        }
        for (const auto& a : {botaoSetaEsq, botaoSetaDir})
            if (a) a->gotoAndStop("disabled");
        if (again) TableSound::play(GameSoundsFiles::PARCHIS_DICE_AGAIN_SFX);
    });
    // Comes 0.2 after the small die begins to show: at 0.3 for a first throw, at 0.9 for a further
    // one.
    at(main + 0.2, [this, seat] { placeDiceAt(seat); });
    appendBatch();
}

// The immediate counterpart of mustRoll for a restored table: no queue, sound or hint, and no
// extra play is used up, so refreshing does not alter the count of plays.
void ParchisGameScreen::mustRollRefresh(const std::string& seat) {
    if (auto dado = getObj("dado")) dado->setVisible(false);
    if (auto corner = diceCorner(seat)) {
        corner->setVisible(true);
        corner->setFace(currentDice);
        corner->gotoAndPlay("animDadoShow");
    }
    if (seat == "A") {
        canRoll = true;
        throwSent_ = false;
    }
    for (const auto& a : {botaoSetaEsq, botaoSetaDir})
        if (a) a->gotoAndStop("disabled");
    placeDiceAt(seat);
}

// ---------------------------------------------------------------------- Ludo's plays in a turn

void ParchisGameScreen::onExtraPlay(const std::string& kind, const std::string& seat, int totalArg) {
    // An empty kind counts as a total of 0, which the increment below makes 1, and a total under 2
    // shows no text.
    const int total = kind.empty() ? 0 : totalArg;
    extraPlaysCount = total == -1 ? extraPlaysCount + 1 : total;
    extraPlays.push_back(kind);
    double delay = 0.1;
    if (kind == "DICE_6" || kind == "THREE_SIXES") delay = 1.25;
    if (kind == "CAPTURE" || kind == "LAST_HOUSE") delay = 2;
    // Three sixes forfeit all that was pending, including the entry just pushed. The total goes to
    // 0 and then to 1, which blanks the text.
    if (kind == "THREE_SIXES") {
        extraPlays.clear();
        consecutivePlaysCount = 1;
        extraPlaysCount = 0;
    }
    // The turn's own play counts too.
    ++extraPlaysCount;
    // The counts are read when the delay ends, not now, so changes made meanwhile are shown.
    // updateExtraPlays adds its own 0.3: after a "DICE_6" the text changes about 1.55 s from here.
    owner().delayedCall(delay,
                        [this, seat] { updateExtraPlays(seat, consecutivePlaysCount, extraPlaysCount); });
}

// Removes one entry only and leaves both counts alone, because the total shown covers plays
// already used. A kind that is not pending changes nothing and causes no redraw.
void ParchisGameScreen::removeExtraPlay(const std::string& kind, const std::string& seat) {
    if (extraPlays.empty()) return;
    const auto newest = std::find(extraPlays.rbegin(), extraPlays.rend(), kind);
    if (newest == extraPlays.rend()) return;
    // A reverse iterator's base() points one element further on, so it is advanced first to reach
    // the element found. Removing "DICE_6" from DICE_6, CAPTURE, DICE_6 leaves DICE_6, CAPTURE.
    extraPlays.erase(std::next(newest).base());
    updateExtraPlays(seat, consecutivePlaysCount, extraPlaysCount);
}

std::string ParchisGameScreen::getNextExtraPlay() const {
    return extraPlays.empty() ? std::string() : extraPlays.back();
}

// Replaces the pending list as a whole; `plays` of -1 keeps the stored count. Both figures are
// drawn one higher than given: one kind with `plays` 1 reads 2/2.
void ParchisGameScreen::updateExtraDice(const std::vector<std::string>& kinds, int plays) {
    extraPlays = kinds;
    if (plays != -1) consecutivePlaysCount = plays;
    updateExtraPlays(currentPlayerPosition, consecutivePlaysCount + 1, static_cast<int>(kinds.size()) + 1);
}

// Ludo only. The figures are fixed at the call but drawn 0.3 s later, so of several calls in a row
// the last one stays on the screen.
void ParchisGameScreen::updateExtraPlays(const std::string& seat, int consecutive, int total) {
    if (isParchis()) return;
    owner().delayedCall(0.3, [this, seat, consecutive, total] {
        auto field = getObjAs<pf::TextField>(
            "extraplaystext_" +
            std::string(1, static_cast<char>(std::tolower(seat.empty() ? 'a' : seat[0]))));
        if (!field) return;
        // The French text is longer: it stands further in from the board's edges.
        if (isLandscape() && ResourceBundle::getUserPreferredLocale() == "_fr_FR")
            field->setX(seat == "C" || seat == "D" ? 883.35 : 127.35);
        // Tested when the delay has ended: if the turn has passed on by then, the seat's text is
        // blanked instead of showing a stale count. A total of 1 means no extra play and shows
        // nothing.
        if (total < 2 || seat != currentPlayerPosition) {
            field->setText("");
            return;
        }
        field->setText(getString("playX") + (isLandscape() ? "\n" : " ") + std::to_string(consecutive) + "/" +
                       std::to_string(total));
    });
}

// Blanks the four seats at once, without the delay of updateExtraPlays; a field the layout lacks
// is skipped.
void ParchisGameScreen::clearExtraPlaysText() {
    for (const char* s : {"a", "b", "c", "d"})
        if (auto field = getObjAs<pf::TextField>(std::string("extraplaystext_") + s)) field->setText("");
}

// Shows at most one explanation. Three sixes get their own message only when they are the sole
// reason; reasons not in the table show nothing.
void ParchisGameScreen::onNoMoves(const std::vector<std::string>& reasons) {
    if (reasons.size() == 1 && reasons[0] == "THREE_SIXES") {
        showHintMsg(getString("parchisThreeSixes"), 1, 3, true);
        return;
    }
    // The order is the priority: with both "OCCUPIED_HOUSE" and "BARRIER_IN_THE_WAY" given, the
    // barrier is the one explained, whatever their order in `reasons`.
    static const std::vector<std::pair<std::string, std::string>> explanations = {
        {"BARRIER_IN_THE_WAY", "parchisCantMoveBarrier"},
        {"MOVEMENT_SIZE_DIFFERS_FROM_ROLL_FINAL_HOUSE", "parchisCantMoveFinalHouse"},
        {"OCCUPIED_HOUSE", "parchisCantMoveFullHouse"},
        {"UNKNOWN_FAILURE", "parchisCantMovePiecesOnStart"}};
    for (const auto& [reason, key] : explanations)
        if (std::find(reasons.begin(), reasons.end(), reason) != reasons.end()) {
            // The hint waits 2 s instead of 0.5 when the piece moved last stands on a goal.
            const bool onGoal = !lastMovedPiece.empty() && isFinalTile(getTileOfPiece(lastMovedPiece));
            showHintMsg(getString("parchisCantMoveMessage") + " " + getString(key), onGoal ? 2 : 0.5, 3,
                        true);
            return;
        }
}

// ---------------------------------------------------------------------- the end of a game

void ParchisGameScreen::endGameParchis(int a, int b, int c, int d) {
    double wait = 0.1;
    // In a stake room the coins fly to the winner before the end screen.
    if (roomType == "RANKEADAPRO" && TableLooks::getExtraAnimation()) {
        stakes().rankeadaProCoinsAnimation(pf::Map::make({{"SOUTH", pf::Value(a)},
                                                          {"WEST", pf::Value(b)},
                                                          {"NORTH", pf::Value(c)},
                                                          {"EAST", pf::Value(d)}}));
        wait = 1.5;
    }
    animTimeline->append(pf::Tween::delayedCall(wait, [this, a, b, c, d] { initFinalScreen(a, b, c, d); },
                                                {.owner = owner()}));
    auto& store = Register::getInstance();
    // Written once, by the first game to end on this device's store; later games find the key and
    // skip the save.
    if (!store.hasKey("firstTimePlayedAGame")) {
        store.setValue("firstTimePlayedAGame", pf::Value(false));
        store.save();
    }
}

void ParchisGameScreen::initFinalScreen(int a, int b, int c, int d) {
    // The seats' names as they entered last, and their points, seat A at SOUTH.
    auto names = pf::Map::make();
    auto points = pf::Map::make();
    const std::pair<const char*, const char*> sides[4] = {
        {"SOUTH", "A"}, {"WEST", "B"}, {"NORTH", "C"}, {"EAST", "D"}};
    const int values[4] = {a, b, c, d};
    const pf::MapPtr& entered = seats().finalScreenNames;
    for (int i = 0; i < 4; ++i) {
        // A seat nobody entered still gets an entry, with an empty name, so all four sides are
        // present.
        names->put(sides[i].first,
                   entered->hasValue(sides[i].second) ? entered->get(sides[i].second) : pf::Value(""));
        points->put(sides[i].first, values[i]);
    }
    // The seats' avatars as they stand now, in the end screen's order south, north, west, east.
    auto avatars = pf::List::make();
    // This order differs from that of `sides` above. A seat without an avatar adds a null, since
    // leaving it out would shift the avatars after it to the wrong side.
    for (const char* seat : {"A", "C", "B", "D"}) {
        auto avatar = getSeatAvatar(seat);
        avatars->push_back(avatar ? pf::Value(avatar) : pf::Value::null());
    }
    auto info = pf::Map::make({{"SINGLE_NAMES", pf::Value(names)},
                               {"SINGLE_POINTS", pf::Value(points)},
                               {"AVATARS", pf::Value(avatars)}});
    ScreenPtr screen;
    try {
        // A missing hook and a hook that returns null are both turned into exceptions, so they
        // share the one fallback below with a failure while the screen is being made.
        const auto& make = ScreenHooks::hooks().newFinalScreen;
        if (!make) throw std::runtime_error("no end screen in this app");
        screen = make(*this, info);
        if (!screen) throw std::runtime_error("no end screen was made");
    } catch (const std::exception& e) {
        // The match still ends: at once, and the table leaves it 7 s later.
        boardLog().error("The end-of-game screen cannot be built: {}", e.what());
        GameScreen::endGame(nullptr);
        return;
    }
    // The match end owns the screen during the wait; the delayed call holds only a weak pointer
    // and so does not keep it alive by itself.
    matchEnd().finalScreen = screen;
    std::weak_ptr<Screen> made = screen;
    owner().delayedCall(3, [this, made] {
        auto shown = made.lock();
        // Nothing more is done for a screen that was dropped or replaced during the 3 s.
        if (!shown || matchEnd().finalScreen != shown) return;
        // The ranking data last received; the avatars came with the screen.
        if (auto* view = dynamic_cast<FinalScreenView*>(shown.get()))
            view->setRankingData(matchEnd().rankingData, matchEnd().myPoints);
        clearBoard();
        // A tournament's end screen starts its round on its own; elsewhere the table starts it.
        addScreen(shown, false, -1, false, TableText::upperKey(roomType) != "TORNEIO");
        Screen::scaleObj(shown);
        GameScreen::endGame(nullptr);
    });
}

// With canRoll cleared and no piece selected, no throw or choice from the finished game is left
// standing.
void ParchisGameScreen::onGameEnded() {
    GameScreen::onGameEnded();
    canRoll = false;
    selectedPiece.reset();
}

// ---------------------------------------------------------------------- sounds

void ParchisGameScreen::playSound(const std::string& id) {
    static const std::vector<std::pair<std::string, std::string>> files = {
        {"dado5", "parchis_5_dado.mp3"},
        {"andarMais", "parchis_andar_mais.mp3"},
        {"andarMaisUm", "parchis_andar_mais_um.mp3"},
        {"dadoAgain", "parchis_dice_again.mp3"},
        {"botaoToque", "parchis_poker_texas_toque.mp3"},
        {"quack", "parchis_quack.mp3"},
        {"casaInicialSFX", "parchis_dado_casa_inicial.mp3"},
        {"capturaSFX", "parchis_captura_sfx.mp3"},
        {"capturadoSFX", "parchis_capturado_sfx.mp3"},
        {"casaFinalSFX", "parchis_casa_final.mp3"},
        {"endGameSFX", "parchis_endgame.mp3"}};
    for (const auto& [name, file] : files)
        if (name == id) TableSound::play(file);
}

void ParchisGameScreen::prepareSounds() {
    // The dice and piece sounds are those the sound store holds as the table is built.
    const auto& store = AudiosDownloader::getIntance();
    // Cleared first so that a second call does not list the sounds twice. Sounds the store lacks
    // stay in the list as null entries.
    dadoSounds.clear();
    for (const char* file : {GameSoundsFiles::DICE_SOUND_1_SFX, GameSoundsFiles::DICE_SOUND_2_SFX,
                             GameSoundsFiles::DICE_SOUND_3_SFX, GameSoundsFiles::DICE_SOUND_4_SFX})
        dadoSounds.push_back(store.getSoundByFileName(file));
    pieceSounds.clear();
    for (const char* file : {GameSoundsFiles::PARCHIS_PIECE_1_SFX, GameSoundsFiles::PARCHIS_PIECE_2_SFX,
                             GameSoundsFiles::PARCHIS_PIECE_3_SFX, GameSoundsFiles::PARCHIS_PIECE_4_SFX,
                             GameSoundsFiles::PARCHIS_PIECE_5_SFX})
        pieceSounds.push_back(store.getSoundByFileName(file));
}

namespace {

// Picks one entry at random; the result is null for an empty list and can also be null for an
// entry whose sound was missing.
std::shared_ptr<pf::Sound> anyOf(const std::vector<std::shared_ptr<pf::Sound>>& sounds) {
    if (sounds.empty()) return nullptr;
    Random r(0);
    return sounds[static_cast<size_t>(r.nextIndex(static_cast<int>(sounds.size())))];
}

}  // namespace

// Relies on prepareSounds having run: until then the list is empty and null is passed to the
// player.
void ParchisGameScreen::playDadoSound() {
    // One missing when the table was built plays nothing, and the player then mutes every sound for
    // a second.
    SoundMananger::playSound(anyOf(dadoSounds));
}

void ParchisGameScreen::playPieceSound() {
    // The steps of a piece sound at half the effects' volume.
    SoundMananger::playSound(anyOf(pieceSounds), 0.5);
}

}  // namespace zt
