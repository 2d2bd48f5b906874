// The checkers on the board: where each stands, how they fly on the calls that report them, the
// suggestion, the stacking order and the checker sounds.
#include <algorithm>

#include "backgammon/BackgammonGameScreen.h"
#include "backgammon/system/BackGammonLogger.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableText.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"
#include "sound/AudiosDownloader.h"
#include "sound/GameSoundsFiles.h"
#include "sound/SoundMananger.h"
#include "utils/Logger.h"
#include "utils/Register.h"

namespace zt {

namespace {
// The reference is looked up on the first call and kept for later ones.
Logger& piecesLog() {
    static Logger& l = Logger::getLogger("backgammon::BackgammonGameScreen");
    return l;
}
}  // namespace

// ---------------------------------------------------------------------- sides, colours, direction

std::string BackgammonGameScreen::sideOf(const Clip& piece) const {
    // The side comes from the clip's name: character 5 is 's' in "peca_south3" and 'n' in
    // "peca_north3". A null clip, or a name of five characters or fewer, counts as NORTH.
    const std::string& name = piece ? piece->name() : std::string();
    return name.size() > 5 && name[5] == 's' ? "SOUTH" : "NORTH";
}

// The direction is not stored as a field; it is the label at which showBoardNumbers left the
// "numbers" clip. A missing clip or a label other than "north" gives SOUTH.
std::string BackgammonGameScreen::getMyPlayDirection() const {
    auto numbers = getObjAs<pf::MovieClip>("numbers");
    const std::string label = numbers ? numbers->currentLabel() : std::string("south");
    return label == "north" ? "NORTH" : "SOUTH";
}

// True when the user's checkers travel from column 25 towards 0, false when they go from 0 towards
// 25. With myColor neither "WHITE" nor "BLACK" it is false.
bool BackgammonGameScreen::userMovesDown() const {
    const std::string direction = getMyPlayDirection();
    return (myColor == "WHITE" && direction == "SOUTH") || (myColor == "BLACK" && direction == "NORTH");
}

// Columns 0 and 25 are the two bars, and the sides get opposite ones. A user moving down has SOUTH
// at 25 and NORTH at 0; a user moving up has them swapped.
int BackgammonGameScreen::getCaptureTileByPosition(const std::string& side) const {
    const bool down = userMovesDown();
    return side == "SOUTH" ? (down ? 25 : 0) : (down ? 0 : 25);
}

// Gives the bar for whoever stands on the column now, judged by its first checker, so it must be
// asked before that checker is taken off. An empty or out-of-range column gives -1.
int BackgammonGameScreen::getCaptureIndex(int column) const {
    if (column < 0 || column > 25 || piecesOnBoard[static_cast<size_t>(column)].empty()) return -1;
    return getCaptureTileByPosition(sideOf(piecesOnBoard[static_cast<size_t>(column)].front()));
}

// SOUTH is the user's seat whatever the colour: with myColor "BLACK", "BLACK" gives SOUTH and
// "WHITE" gives NORTH.
std::string BackgammonGameScreen::getPositionByColor(const std::string& color) const {
    return color == myColor ? "SOUTH" : "NORTH";
}

std::string BackgammonGameScreen::getColorByPosition(const std::string& side) const {
    return side == "SOUTH" ? myColor : getOtherColor(myColor);
}

// Whatever is not "WHITE" counts as black here, so an empty string gives "WHITE".
std::string BackgammonGameScreen::getOtherColor(const std::string& color) {
    return color == "WHITE" ? "BLACK" : "WHITE";
}

// ---------------------------------------------------------------------- the board map and layout

void BackgammonGameScreen::initPiecesOnBoardMap() {
    // Clears the columns and both trays but leaves piecesSouth and piecesNorth, the lists
    // createPiece counts its checkers by. With boardBuilt set, the createPiece calls that follow
    // add to this map instead of clearing it again.
    for (auto& column : piecesOnBoard) column.clear();
    bearOffSouth.clear();
    bearOffNorth.clear();
    boardBuilt = true;
}

// Finds the checkers by clip name, not through the board map, so those in the trays and those not
// yet created are included. Names without a clip are skipped.
std::vector<BackgammonGameScreen::Clip> BackgammonGameScreen::checkers() const {
    std::vector<Clip> out;
    for (int n = 1; n <= 15; ++n)
        for (const char* side : {"peca_south", "peca_north"})
            if (auto piece = getObjAs<pf::MovieClip>(side + std::to_string(n))) out.push_back(piece);
    return out;
}

// Built afresh on each call from the present places of the ten reference clips and the present
// orientation, so a shifted or turned board is followed at once. A missing clip leaves its spot at
// the default value.
BackgammonBoardLayout BackgammonGameScreen::layout() const {
    std::array<BackgammonBoardLayout::Spot, 10> refs{};
    for (int n = 1; n <= 10; ++n)
        if (auto ref = getObj("piece" + std::to_string(n) + "ref"))
            refs[static_cast<size_t>(n - 1)] = {ref->x(), ref->y()};
    return BackgammonBoardLayout(refs, isLandscapeGame());
}

int BackgammonGameScreen::getPieceX(int tile, bool bearOff, int index, const std::string& side) const {
    return layout().pieceX(tile, bearOff, index, side);
}

int BackgammonGameScreen::getPieceY(int tile, double index, const std::string& side, bool bearOff) const {
    return layout().pieceY(tile, index, side, bearOff);
}

int BackgammonGameScreen::getHighlightX(int tile, bool bearOff) const {
    return layout().highlightX(tile, bearOff);
}

int BackgammonGameScreen::getHighlightY(int tile, double index, bool bearOff, bool capture) const {
    return layout().highlightY(tile, index, bearOff, capture);
}

// Looks at every checker of every column, not just the top ones as getTileIndex does. The result
// is {column, index}, with index 0 for the first checker laid there; a checker in a tray gives an
// empty vector.
std::vector<int> BackgammonGameScreen::getTileAndIndexOfPiece(const Clip& piece) const {
    for (int column = 0; column <= 25; ++column) {
        const auto& list = piecesOnBoard[static_cast<size_t>(column)];
        if (auto it = std::find(list.begin(), list.end(), piece); it != list.end())
            return {column, static_cast<int>(it - list.begin())};
    }
    return {};
}

// The label must be set before the zones are placed, because placeDropZones learns the direction
// from it through userMovesDown.
void BackgammonGameScreen::showBoardNumbers(bool south) {
    if (auto numbers = getObjAs<pf::MovieClip>("numbers")) {
        numbers->gotoAndStop(south ? "south" : "north");
        numbers->setVisible(true);
    }
    placeDropZones();
}

void BackgammonGameScreen::placeDropZones() {
    // Zone k lies over the user's k-th point; zone 25 over the user's tray.
    const bool down = userMovesDown();
    // One layout serves the whole loop; the getPieceX and getPieceY helpers would build a new one
    // for every value.
    const auto l = layout();
    for (int k = 1; k <= 25; ++k) {
        auto zone = getObj("clique" + std::to_string(k));
        if (!zone) continue;
        double x, top, bottom;
        if (k == 25) {
            // The tray zone reaches from the first to the fifteenth place of the SOUTH tray,
            // indexes 0 and 14, and is centred between them.
            const int first = l.pieceY(0, 0, "SOUTH", true), last = l.pieceY(0, 14, "SOUTH", true);
            x = (l.pieceX(0, true, 0) + l.pieceX(0, true, 14)) / 2.0;
            top = std::min(first, last) - 26;
            bottom = std::max(first, last) + 26;
            zone->setScaleX(isLandscapeGame() ? 1.2 : 4.6);
        } else {
            // For a user moving down, zone 1 lies on column 24 and zone 24 on column 1; for one
            // moving up, zone and column numbers agree.
            const int point = down ? 25 - k : k;
            const int first = l.pieceY(point, 0), fifth = l.pieceY(point, 4);
            x = l.pieceX(point);
            // Some columns may grow up the screen and others down, so the smaller y is taken as
            // the top. With the first checker at 100 and the fifth at 300, the zone runs from 74
            // to 326.
            top = std::min(first, fifth) - 26;
            bottom = std::max(first, fifth) + 26;
            zone->setScaleX(1);
        }
        zone->setX(x);
        zone->setY(top);
        // The span itself is used as the scale, which gives the right height for a clip one unit
        // high.
        zone->setScaleY(bottom - top);
    }
}

// ---------------------------------------------------------------------- checkers reported

void BackgammonGameScreen::createPiece(const std::string& color, int tile, const std::string& myColorP) {
    // Must be settled before the faces and the side are worked out, since both depend on myColor.
    // Anything but "BLACK" is taken as "WHITE".
    myColor = myColorP == "BLACK" ? "BLACK" : "WHITE";
    for (const char* icon : {"icon_south", "icon_north"})
        if (auto clip = getObjAs<pf::MovieClip>(icon)) {
            // Character 5 of the icon's name tells the seat, as in sideOf. The icons are redrawn
            // on each call so that their faces follow myColor.
            updatePieceFrame(clip, icon[5] == 's' ? "SOUTH" : "NORTH", true, false, false);
            clip->setVisible(true);
        }
    // Only a board not yet marked as built is cleared; later checkers must join those already
    // placed.
    if (!boardBuilt) initPiecesOnBoardMap();
    const std::string side = getPositionByColor(color);
    auto& created = side == "SOUTH" ? piecesSouth : piecesNorth;
    // A side has at most 15 checkers. Tile 30 stands for the tray, 0 to 25 for the columns
    // including both bars; other values are logged and dropped before a clip is taken.
    if (created.size() >= 15 || !(tile == 30 || (tile >= 0 && tile <= 25))) {
        piecesLog().error("createPiece: no place for a checker of " + color + " at " + std::to_string(tile) +
                          " (" + std::to_string(created.size()) + " made)");
        return;
    }
    // Clips are taken in number order: with two checkers made on a side, the next is number 3. If
    // that clip is missing, the call ends with the lists unchanged.
    auto piece =
        getObjAs<pf::MovieClip>("peca_" + TableText::lowerKey(side) + std::to_string(created.size() + 1));
    if (!piece) return;
    created.push_back(piece);
    piece->setVisible(true);
    piece->setMouseChildren(false);
    if (tile == 30) {
        auto& tray = side == "SOUTH" ? bearOffSouth : bearOffNorth;
        // The size before the push is the place the new checker takes, counted from 0.
        const int index = static_cast<int>(tray.size());
        tray.push_back(piece);
        animatePiece(piece, -1, side, index, false, true, true);
        return;
    }
    auto& column = piecesOnBoard[static_cast<size_t>(tile)];
    const int index = static_cast<int>(column.size());
    column.push_back(piece);
    animatePiece(piece, tile, side, index, false, false, true);
}

// Starts the flight to a place on a column, on a bar or in a tray; the caller must already have
// updated the board map. The tween is handed back only with append set, and nothing here puts it
// on animTimeline.
pf::TweenPtr BackgammonGameScreen::animatePiece(const Clip& piece, int tile, const std::string& side,
                                                int index, bool append, bool bearOff, bool creation) {
    const double x = getPieceX(tile, bearOff, index, side);
    const double y = getPieceY(tile, index, side, bearOff);
    const bool toBar = !bearOff && (tile == 0 || tile == 25);
    // New checkers start one after another: index 4 of a column waits 0.4 s. A flight to the bar
    // waits 0.5 s more, so a hit checker leaves after the one that hit it has set off.
    const double delay = (creation ? 0.1 * index : 0) + (toBar ? 0.5 : 0);
    // In portrait a checker lies turned by -90 in the tray; everywhere else it is brought back to
    // 0.
    const double rotation = bearOff && !isLandscapeGame() ? -90 : 0;
    pf::OwnerRef alive = owner();
    auto started = [this, alive, piece, side, toBar] {
        // The callbacks run later, when the screen may be gone, so the owner is tested before a
        // member is touched.
        if (!alive.alive()) return;
        // Raised when the flight begins, not when it is ordered, so a delayed checker does not
        // cover the others while it waits.
        moveToTop(piece);
        updatePieceFrame(piece, side, true, false, false);
        if (!toBar) return;
        if (side == "SOUTH") {
            playSound("pecaCapturada");
        } else {
            playSound("capturarPeca");
            showStars(piece->x(), piece->y());
        }
    };
    auto done = [this, alive, piece, side, toBar, bearOff, creation, x, y] {
        if (!alive.alive()) return;
        // A checker that reached the tray is turned to its side face; on a column or bar it shows
        // its top.
        updatePieceFrame(piece, side, !bearOff);
        // After one of the user's checkers lands, the next suggestion is due if no sweepstake is
        // running and a die is left. Landings on the bar and checkers being created do not ask for
        // one.
        if (side == "SOUTH" && !toBar && playersOnSweepstake == 0 && !getUnusedDices().empty() && !creation)
            animTimeline->append(pf::Tween::delayedCall(0.3, [this] { suggestPiece(); }, {.owner = owner()}));
        if (side == "SOUTH" && bearOff) showStars(x, y);
        if (!creation) playPieceSound();
        // The ring and markers are raised above the landed checker first, then the dice, so the
        // dice end above the markers.
        moveInterfaceToTop();
        for (int n = 1; n <= 2; ++n) moveToTop(dice(n));
    };
    auto tween =
        pf::Tween::to(*piece, gameSpeed == 1 ? 0.75 : 0.25, {{"x", x}, {"y", y}, {"rotation", rotation}},
                      {.delay = delay, .onStart = started, .onComplete = done, .owner = alive});
    return append ? tween : nullptr;
}

// Plays a reported move: it updates the board map, starts the flights and queues the die steps.
// newTile -1 means the tray named by bearOffPosition. The checker moved is the last one of its
// column.
void BackgammonGameScreen::movePiece(int piecePos, int newTile, int diceId,
                                     const std::string& bearOffPosition, bool) {
    // Done before the checks, so even a report that is refused below takes the loading icon away.
    canSave = true;
    hideLoadingIcon();
    if (piecePos < 0 || piecePos > 25 || newTile < -1 || newTile > 25) {
        piecesLog().error("movePiece: no move from " + std::to_string(piecePos) + " to " +
                          std::to_string(newTile));
        return;
    }
    const bool toTray = newTile == -1;
    auto& destination = toTray ? (bearOffPosition == "SOUTH" ? bearOffSouth : bearOffNorth)
                               : piecesOnBoard[static_cast<size_t>(newTile)];
    // The count before the mover lands is also its index there: on a column of three it takes
    // index 3.
    int k = static_cast<int>(destination.size());
    auto& source = piecesOnBoard[static_cast<size_t>(piecePos)];
    if (source.empty()) return;
    auto mover = source.back();
    // When one choice was sent as several moves, the reports are counted down. With 2 expected,
    // the first leaves 1, so the icon returns and the mover is locked; the second leaves 0 and
    // neither happens.
    if (waitingMovements > 0 && --waitingMovements > 0) {
        showLoadingIcon();
        disablePiece(mover);
    }
    const std::string side = sideOf(mover);
    source.pop_back();
    // A hit needs exactly one checker of the other side on the destination; on a column of the
    // mover's own side, or an empty one, the mover is just added.
    if (!toTray && k == 1 && sideOf(destination.front()) != side) {
        auto hit = destination.front();
        // Must come before the clear: getCaptureIndex reads the side from the checker still
        // standing there.
        const int bar = getCaptureIndex(newTile);
        destination.clear();
        destination.push_back(mover);
        auto& barColumn = piecesOnBoard[static_cast<size_t>(bar)];
        barColumn.push_back(hit);
        animatePiece(hit, bar, sideOf(hit), static_cast<int>(barColumn.size()) - 1);
        // The hit checker has left, so the mover takes the first place of the column, not the
        // second.
        k = 0;
    } else {
        destination.push_back(mover);
    }
    animatePiece(mover, newTile, side, k, true, toTray);
    std::vector<pf::AnimationPtr> steps;
    consumeDie(diceId, steps, 0);
    // Read after consumeDie has dealt with this move's die. Once both dice are used there is no
    // further move to suggest, so the last moved checker is forgotten.
    if (usedDice1 && usedDice2) {
        lastMovedPiece.reset();
        const bool south = side == "SOUTH";
        pf::OwnerRef alive = owner();
        // A step of its own, 0.1 s long: what is queued after the move waits for it too.
        steps.push_back(pf::Tween::to(*this, 0.1, {},
                                      {.delay = 0.5,
                                       .onStart =
                                           [this, alive, south] {
                                               if (alive.alive() && south) showLoadingIcon(nullptr, 567, 316);
                                           },
                                       .owner = alive,
                                       .overwrite = pf::Overwrite::None}));
    } else {
        // Kept so that the next suggestion can take the column of this checker into account.
        lastMovedPiece = mover;
    }
    afterSweepstake = false;
    animTimeline->appendMultiple(steps);
}

// The colour only chooses the tray; the checker itself is the last one on oldPiecePos.
void BackgammonGameScreen::bearOffPiece(const std::string& color, int oldPiecePos, int diceId,
                                        bool fromServer) {
    movePiece(oldPiecePos, -1, diceId, getPositionByColor(color), fromServer);
}

// A checker entering from the bar is an ordinary move whose source is its side's bar: for the
// user's colour, 25 when moving down and 0 when moving up.
void BackgammonGameScreen::rescuePiece(const std::string& color, int newPos, int diceId) {
    movePiece(getCaptureTileByPosition(getPositionByColor(color)), newPos, diceId);
}

// The hit itself is carried out in movePiece, when the mover meets a lone opposing checker, so the
// board does not change here.
void BackgammonGameScreen::capturePiece(int piecePos) {
    BackGammonLogger::log("capturePiece " + std::to_string(piecePos));
}

void BackgammonGameScreen::showPanel(const std::string& key) {
    if (!sorteioMsg) return;
    if (auto msg = std::dynamic_pointer_cast<pf::TextField>(sorteioMsg->getChildByName("msg"))) {
        // The text must be set before it is measured. With the background at y 0 and 100 high, a
        // text 40 high goes to y 28.
        msg->setText(getString(key));
        // The lines stand in the middle of the panel, however many the text takes.
        if (auto bg = sorteioMsg->getChildAt(0))
            msg->setY(bg->y() + (bg->height() - msg->textHeight()) / 2 - 2);
    }
    sorteioMsg->setVisible(true);
    moveToTop(sorteioMsg);
}

void BackgammonGameScreen::noLegalMoves(const std::string& forcedPosition) {
    auto panel = sorteioMsg;
    if (!panel) return;
    pf::OwnerRef alive = owner();
    // The tween mainly keeps time: it holds the panel for 3 s and, being queued, waits for the
    // steps already on animTimeline.
    animTimeline->append(pf::Tween::to(
        *panel, 3, {{"alpha", 1}},
        {.onStart =
             [this, alive, panel, forcedPosition] {
                 if (!alive.alive()) return;
                 // Without a forced side, the player is read when the panel appears, not when the
                 // call was made.
                 const std::string side = forcedPosition.empty() ? currentPlayerPosition : forcedPosition;
                 showPanel(side == "SOUTH" ? "youNoPlaysPossible" : "oppNoPlaysPossible");
                 playQuackSound();
             },
         .onComplete = [panel] { panel->setVisible(false); },
         .owner = alive}));
}

// ---------------------------------------------------------------------- the suggestion

BackgammonGameScreen::Clip BackgammonGameScreen::getSuggestedPieceForSelection() {
    if (!userMayMove()) return nullptr;
    std::optional<int> lastColumn;
    // getTileIndex gives -1 for a checker that is not on top of a column, such as one just borne
    // off, so lastColumn may hold -1.
    if (lastMovedPiece) lastColumn = getTileIndex(lastMovedPiece);
    const auto moves = movesFor();
    const auto column = moves.suggestedColumn(lastColumn);
    // Each probe of the suggestion draws its column's markers: those of the last column probed stay
    // on the board until a checker is selected.
    std::optional<int> lastProbed;
    if (lastMovedPiece) lastProbed = lastColumn;
    // Goes from the user's bar to the far end, 25 to 0 when moving down and 0 to 25 otherwise.
    // Without a stop, lastProbed is therefore the user's most advanced column; a suggestion on the
    // bar ends the search there.
    for (int i = 0; i <= 25; ++i) {
        const int c = userMovesDown() ? 25 - i : i;
        const auto& list = piecesOnBoard[static_cast<size_t>(c)];
        if (list.empty() || !isSouth(list.front())) continue;
        lastProbed = c;
        if ((c == 0 || c == 25) && column == c) break;
    }
    if (lastProbed) highlightPossibleMovements(*lastProbed);
    if (!column) return nullptr;
    const auto& list = piecesOnBoard[static_cast<size_t>(*column)];
    return list.empty() ? nullptr : list.back();
}

// Does nothing while reports of moves are still awaited. With hints switched off, or no checker to
// suggest, the user's checkers are still made to react.
void BackgammonGameScreen::suggestPiece() {
    if (waitingMovements != 0) return;
    if (Register::getInstance().getBoolean(TableText::lowerKey(gameType) + "_hintsOn"))
        if (auto piece = getSuggestedPieceForSelection()) selectPiece(piece);
    enableSouthPieces();
}

// ---------------------------------------------------------------------- stacking, effects, sounds

void BackgammonGameScreen::moveToTop(const pf::DisplayObjectPtr& obj) {
    // Adding a child again to its own parent is what raises it. Null or detached objects are
    // skipped, so callers may pass a clip they did not find.
    if (obj && obj->parent()) obj->parent()->addChild(obj);
    // Whatever rises, the scoreboard stays above it.
    if (scoreboard && obj != scoreboard && scoreboard->parent()) scoreboard->parent()->addChild(scoreboard);
}

void BackgammonGameScreen::moveInterfaceToTop() {
    moveToTop(getObj("selected"));
    for (int n = 1; n <= 4; ++n)
        for (const char* kind : {"highlight", "captura", "invalido"})
            moveToTop(getObj(kind + std::to_string(n)));
}

// The board's y is scaled by the height ratio and the other children move by the same distance:
// from 100 with a ratio of 1.2 it goes to 120, and they move 20. Children with a negative y stay
// put. A second call would scale from the place already shifted.
void BackgammonGameScreen::ultraWidePortraitAdjustChildY() {
    if (!needsUltraWideAdjust() || !gameScreen) return;
    auto board = getObj("board");
    if (!board) return;
    const double factor = Screen::getMaxH() / static_cast<double>(Screen::getBaseH());
    const double before = board->y();
    board->setY(before * factor);
    const double moved = board->y() - before;
    for (const auto& child : gameScreen->children())
        if (child != board && child->y() >= 0) child->setY(child->y() + moved);
}

void BackgammonGameScreen::chairOut() {
    BackGammonLogger::log("chairOut");
}

void BackgammonGameScreen::chairIn() {
    BackGammonLogger::log("chairIn");
}

void BackgammonGameScreen::showStars(double x, double y) {
    auto stars = getObjAs<pf::MovieClip>("stars");
    if (!stars) return;
    moveToTop(stars);
    stars->setX(x);
    stars->setY(y);
    stars->gotoAndPlay(2);
}

// Looks the id up in a fixed table; an id that is not listed plays nothing.
void BackgammonGameScreen::playSound(const std::string& id) {
    static const std::vector<std::pair<std::string, const char*>> files = {
        {"capturarPeca", GameSoundsFiles::CAPTURE_PIECE_SFX},
        {"pecaCapturada", GameSoundsFiles::CAPTURED_PIECE_SFX},
        {"peaoFinal", GameSoundsFiles::PEAO_FINAL_SFX},
        {"andarMais", GameSoundsFiles::PARCHIS_MOVE_MORE_SFX},
        {"fimJogo", GameSoundsFiles::PARCHIS_END_GAME_SFX}};
    for (const auto& [name, file] : files)
        if (name == id) TableSound::play(file);
}

void BackgammonGameScreen::prepareSounds() {
    const auto& store = AudiosDownloader::getIntance();
    // Both lists are emptied first, so preparing again replaces the sounds instead of adding to
    // them.
    pieceSounds.clear();
    for (const char* file : {GameSoundsFiles::TRILHA_PIECE_1_SFX, GameSoundsFiles::TRILHA_PIECE_2_SFX,
                             GameSoundsFiles::TRILHA_PIECE_3_SFX})
        pieceSounds.push_back(store.getSoundByFileName(file));
    dadoSounds.clear();
    for (const char* file : {GameSoundsFiles::DICE_SOUND_1_SFX, GameSoundsFiles::DICE_SOUND_2_SFX,
                             GameSoundsFiles::DICE_SOUND_3_SFX})
        dadoSounds.push_back(store.getSoundByFileName(file));
    capturaSound1 = store.getSoundByFileName(GameSoundsFiles::TRILHA_CAPTURE_1_SFX);
    capturaSound2 = store.getSoundByFileName(GameSoundsFiles::TRILHA_CAPTURE_2_SFX);
}

void BackgammonGameScreen::playPieceSound() {
    // One missing when the table was built plays nothing, and the player then mutes every sound for
    // a second.
    const auto pick = static_cast<size_t>(random_.nextIndex(3));
    // Before prepareSounds has filled the list, the drawn index lies beyond its end and null is
    // passed on.
    SoundMananger::playSound(pick < pieceSounds.size() ? pieceSounds[pick] : nullptr);
}

void BackgammonGameScreen::playQuackSound() {
    TableSound::play(GameSoundsFiles::DUCK_SFX);
}

void BackgammonGameScreen::playCapturaSound(const std::string& side) {
    SoundMananger::playSound(side == "SOUTH" ? capturaSound2 : capturaSound1);
}

}  // namespace zt
