// The chess table's pieces: the move and capture animations, the captured rows, a resumed game's
// pieces, promotion, the colour schemes and the hints switch.
#include "chess/ChessBoardGeometry.h"
#include "chess/ChessClips.h"
#include "chess/ChessGameScreen.h"
#include "chess/system/ChessSystem.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MouseEvent.h"
#include "platform/tween/Tween.h"
#include "sound/AudiosDownloader.h"
#include "sound/GameSoundsFiles.h"
#include "utils/Register.h"

namespace zt {

using Geo = ChessBoardGeometry;

namespace {

// Written by buttonColorClicked and read back by refreshPiecesColor; both must use the same key.
constexpr const char* COLOR_KEY = "chess_color";

// Where the first captured piece of a row goes, and where the backdrop behind that row goes. The
// backdrop starts 6 or 7 units to the left and 5 above, which leaves a margin around the pieces.
struct CaptureOrigins {
    pf::Point north, northBackdrop, south, southBackdrop;
};

// Landscape is tested first, so a banner makes no difference there. In portrait a banner moves the
// rows towards each other: north from -166.35 to -136.6, south from 653.7 to 587.75.
CaptureOrigins captureOrigins(bool landscape, bool banner) {
    if (landscape) return {{-226.95, 207.95}, {-233.95, 202.95}, {644, 248}, {638, 243}};
    if (banner) return {{197, -136.6}, {190, -141.6}, {197, 587.75}, {190, 582.75}};
    return {{194, -166.35}, {187, -171.35}, {185.2, 653.7}, {179.2, 648.7}};
}

// Gives each game type its own hints switch: "Chess" becomes "chess_hintsOn". The cast to unsigned
// char is needed because tolower is undefined for negative char values.
std::string hintsKey(const std::string& gameType) {
    std::string lower = gameType;
    for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower + "_hintsOn";
}

// Also serves as the colour test for piece letters: a letter equal to its upper form is white, so
// "Q" is white and "q" is black.
std::string upper(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

// Gives a black piece; for a white one the caller steps on with nextFrame, which relies on the
// white frame following the black one in the clip. The knight's letter is "C", so callers turn "N"
// into "C" first. An unlisted letter leaves the clip on its starting frame.
ChessPiecePtr ChessGameScreen::getPieceMC(const std::string& letter) const {
    auto piece = ChessClips::chessPiece();
    static const std::map<std::string, std::string> frames = {{"B", "black_bishop"}, {"K", "black_king"},
                                                              {"C", "black_knight"}, {"Q", "black_queen"},
                                                              {"R", "black_rook"},   {"P", "black_pawn"}};
    const auto it = frames.find(letter);
    if (it != frames.end()) piece->gotoAndStop(it->second);
    return piece;
}

// Adds a 0.3 second slide to the given tweens and appends them as one group, so a capture and the
// move that caused it belong together on the timeline. On a null piece or a bad square nothing is
// appended, the given tweens included.
void ChessGameScreen::movePieceToPosition(const ChessPiecePtr& piece, int square,
                                          std::vector<pf::AnimationPtr> tweens) {
    if (!piece || !Geo::onBoard(square)) return;
    const pf::Point target = Geo::piecePoint(square);
    std::weak_ptr<ChessPieceClip> weak = piece;
    auto move =
        pf::Tween::to(*piece, 0.3, {{"x", target.x}, {"y", target.y}},
                      {.onStart =
                           [weak] {
                               // Locked from the start of the slide to its end, during which
                               // pieceClicked and boardClicked will not lift it. The weak pointer
                               // lets the piece go away while the tween is still waiting.
                               if (auto p = weak.lock()) p->locked = true;
                               AudiosDownloader::getIntance().playSound(GameSoundsFiles::DOMINO_PIECE_SFX);
                           },
                       .onComplete =
                           [weak] {
                               if (auto p = weak.lock()) p->locked = false;
                           },
                       .owner = owner()});
    tweens.push_back(move);
    animTimeline->appendMultiple(tweens);
}

// Takes the captured piece out of play and returns its tweens for the caller to put on the
// timeline. An empty list means there was nothing to capture. In an ordinary capture the target
// slot keeps the taken piece until movePiece overwrites it.
std::vector<pf::AnimationPtr> ChessGameScreen::makeCaptureAnim(int square, const ChessPiecePtr& capturer,
                                                               bool fromCapture) {
    std::vector<pf::AnimationPtr> tweens;
    if (!Geo::onBoard(square)) return tweens;
    const size_t slot = static_cast<size_t>(Geo::slot(square));
    ChessPiecePtr taken = pieces[slot];
    if (!taken) {
        // En passant: the pawn one line behind the target, seen from the capturer.
        const int behind = static_cast<int>(slot) + (capturer && capturer->myPiece ? 8 : -8);
        // Near the edge the sum leaves the table, as with slot 60 + 8 = 68, and no capture is
        // made.
        if (behind < 0 || behind > 63 || !pieces[static_cast<size_t>(behind)]) return tweens;
        taken = pieces[static_cast<size_t>(behind)];
        // The capturer does not land on this slot, so it has to be emptied here.
        pieces[static_cast<size_t>(behind)].reset();
    }
    // onInvalidMove searches this list, so the piece must be entered before a refused move could
    // send it back.
    capturedPieces.push_back(taken);
    if (fromCapture) pieces[slot].reset();
    // Nothing here unlocks it again: together with the removed press listener this keeps a
    // captured piece from being lifted.
    taken->locked = true;
    if (auto sel = taken->getChildByName("selected")) sel->setVisible(false);
    layCaptured(taken, false, &tweens);
    taken->removeEventListeners(pf::MouseEvent::MOUSE_DOWN);
    return tweens;
}

// Puts a captured piece in the next free place of its row. A live capture passes a list and its
// tweens go to the timeline; a rebuilt piece passes null and its tweens run on their own. The
// piece's myPiece must be set before the call, since it picks the row.
void ChessGameScreen::layCaptured(const ChessPiecePtr& piece, bool rebuilt,
                                  std::vector<pf::AnimationPtr>* tweens) {
    auto layer = piecesLayer();
    if (!layer) return;
    // A queen captured live is drawn at 0.8 of the usual captured size. The label is searched for
    // "queen" so that the test holds in both colour schemes.
    const double scale = !rebuilt && piece->currentLabel().find("queen") != std::string::npos
                             ? Geo::CAPTURED_PIECE_SCALE * 0.8
                             : Geo::CAPTURED_PIECE_SCALE;
    // The user's pieces lie in the north row, the opponent's in the south row.
    const bool north = piece->myPiece;
    const CaptureOrigins o = captureOrigins(isLandscape(), hasAds());
    // The counters are taken by reference, so the increments below change the fields. Those named
    // White go with the north row, whichever colour the user plays.
    unsigned& count = north ? deadPiecesWhite : deadPiecesBlack;
    unsigned& column = north ? deadOffsetXWhite : deadOffsetXBlack;
    unsigned& row = north ? deadOffsetYWhite : deadOffsetYBlack;
    const pf::Point origin = north ? o.north : o.south;
    const pf::Point place = Geo::capturedPlace(column, row, rebuilt);
    const double x = origin.x + place.x, y = origin.y + place.y;
    auto backdrop = getObj(north ? "captureAreaNorth" : "captureAreaSouth");
    // The backdrop is placed once per row: when rebuilding, with the row's first piece; in live
    // play, when it is not yet visible.
    const bool placeBackdrop = backdrop && (rebuilt ? count == 0 : !backdrop->visible());
    if (rebuilt) {
        piece->setX(0);
        piece->setY(0);
        // A rebuilt piece is new and has no parent yet; a live one is already in the layer.
        layer->addChild(piece);
    }
    if (placeBackdrop) {
        if (backdrop->parent()) backdrop->parent()->removeChild(backdrop.get());
        // Moved into the pieces' layer at index 0, so that it lies behind the pieces.
        layer->addChildAt(backdrop, 0);
        const pf::Point b = north ? o.northBackdrop : o.southBackdrop;
        backdrop->setX(b.x);
        backdrop->setY(b.y);
        backdrop->setVisible(true);
        if (piece->parent() == layer) layer->setChildIndex(piece.get(), layer->numChildren() - 1);
    }
    auto move = pf::Tween::to(*piece, 0.5, {{"x", x}, {"y", y}}, {.owner = owner()});
    auto grow = pf::Tween::to(*piece, 0.5, {{"scale", scale}}, {.owner = owner()});
    if (tweens) {
        tweens->push_back(move);
        tweens->push_back(grow);
    }
    // Counted after the place was worked out, so these values describe the next piece.
    ++count;
    ++column;
    // Rows hold five. The fifth piece sets column 0 and row 1, so the sixth starts the second row;
    // the tenth does the same for the third. A side can lose at most fifteen pieces, so no further
    // break is needed.
    if (count == 5 || count == 10) {
        column = 0;
        ++row;
    }
}

// ---------------------------------------------------------------------- a resumed game

void ChessGameScreen::cleanPieces() {
    // With this list empty, updatePiecesColor falls back to the children of the layer.
    allPieces.clear();
    for (auto& piece : pieces) {
        if (!piece) continue;
        piece->setVisible(false);
        piece->removeEventListeners(pf::MouseEvent::MOUSE_DOWN);
        if (piece->parent()) piece->parent()->removeChild(piece.get());
        piece.reset();
    }
}

// Lays one piece of a resumed position. Upper case is white, lower case black: for a user playing
// white, "n" becomes "c", takes the black_knight frame and counts as the opponent's.
void ChessGameScreen::refreshBoard(const std::string& letter, int topDownSquare) {
    // The incoming square is counted from the top and the user's colour decides which way the
    // board faces. A negative result is refused before it can index the table.
    const int slot = Geo::slotOfTopDown(topDownSquare, myColorIsWhite);
    if (letter.empty() || slot < 0) return;
    const std::string l = letter == "N" ? "C" : letter == "n" ? "c" : letter;
    auto piece = getPieceMC(upper(l));
    const bool white = l == upper(l);
    piece->myPiece = white == myColorIsWhite;
    // Steps from the black frame to the white one, so it must come before setColorPiece, which may
    // move the clip to the frames of the other scheme.
    if (white) piece->nextFrame();
    if (auto sel = piece->getChildByName("selected")) sel->setVisible(false);
    piece->locked = false;
    // Slots run opposite to squares: slot 10 is drawn at square 53.
    const pf::Point p = Geo::piecePoint(63 - slot);
    piece->setX(p.x);
    piece->setY(p.y);
    // A piece already in the slot is taken off the screen first, or it would remain there with
    // nothing in the table pointing to it.
    if (auto& old = pieces[static_cast<size_t>(slot)]; old && old->parent())
        old->parent()->removeChild(old.get());
    pieces[static_cast<size_t>(slot)] = piece;
    wirePiece(piece);
    if (auto layer = piecesLayer()) layer->addChild(piece);
    allPieces.push_back(piece);
    setColorPiece(piece);
}

// Like refreshBoard, but the piece gets no slot and no press listener, so it is not part of the
// position. It is still listed in allPieces, so a change of scheme recolours it.
void ChessGameScreen::refreshCaptured(const std::string& letter) {
    if (letter.empty()) return;
    const std::string l = letter == "N" ? "C" : letter == "n" ? "c" : letter;
    auto piece = getPieceMC(upper(l));
    const bool white = l == upper(l);
    if (white) piece->nextFrame();
    if (auto sel = piece->getChildByName("selected")) sel->setVisible(false);
    // Set ahead of layCaptured, which reads it to choose between the north and south row.
    piece->myPiece = white == myColorIsWhite;
    allPieces.push_back(piece);
    setColorPiece(piece);
    layCaptured(piece, true, nullptr);
}

// ---------------------------------------------------------------------- promotion

void ChessGameScreen::piecePromotion(const std::string& colour, int square) {
    // While this is set showValidMoves draws nothing, and promoted accepts one choice.
    showingPiecePromotion = true;
    // A chooser left from an earlier call is taken down, so two never lie on top of each other.
    if (promotionChooser && promotionChooser->parent())
        promotionChooser->parent()->removeChild(promotionChooser.get());
    auto chooser = ChessClips::promovePiece(isLandscape());
    chooser->setAlpha(0);
    promotionChooser = chooser;
    const std::vector<std::pair<std::string, std::string>> selectors = {{"queenSelect", "QUEEN"},
                                                                        {"rookSelect", "ROOK"},
                                                                        {"bishopSelect", "BISHOP"},
                                                                        {"knigthSelect", "KNIGHT"}};
    std::string word = colour;
    for (auto& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The frame name is built from this word and a suffix: "BLACK" gives "black_queen" in scheme 0
    // and "brown_queen" in scheme 1.
    if (pieceColors == 1) word = colour == "BLACK" ? "brown" : "beige";
    const std::vector<std::pair<std::string, std::string>> previews = {
        {"rainha", "_queen"}, {"torre", "_rook"}, {"bispo", "_bishop"}, {"cavalo", "_knight"}};
    std::vector<pf::DisplayObjectPtr> buttons;
    // Walks the whole clip tree, since buttons and previews may sit inside nested containers. It
    // is a std::function because the lambda has to call itself, and its reference captures are
    // fine as it runs just within this method.
    std::function<void(const pf::DisplayObjectContainer&)> find = [&](const pf::DisplayObjectContainer& c) {
        for (const auto& child : c.children()) {
            for (const auto& [name, piece] : selectors)
                if (child->name() == name) {
                    // The selector is an unseen press area; the preview clips show the pieces. It
                    // stays disabled until the chooser has faded in.
                    child->setAlpha(0);
                    if (auto io = std::dynamic_pointer_cast<pf::InteractiveObject>(child))
                        io->setMouseEnabled(false);
                    child->addEventListener(
                        pf::MouseEvent::MOUSE_DOWN,
                        [this, piece, square](pf::Event&) { promoted(piece, square); }, owner());
                    buttons.push_back(child);
                }
            for (const auto& [name, suffix] : previews)
                if (child->name() == name)
                    if (auto mc = std::dynamic_pointer_cast<pf::MovieClip>(child)) {
                        mc->gotoAndStop(word + suffix);
                        if (auto sel = mc->getChildByName("selected")) sel->setVisible(false);
                    }
            if (auto cc = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(child)) find(*cc);
        }
    };
    find(*chooser);
    if (gameScreen) gameScreen->addChild(chooser);
    // Pressable only once it has faded in.
    pf::Tween::to(*chooser, 0.2, {{"alpha", 1}},
                  {.delay = 1.5,
                   .onComplete =
                       [buttons] {
                           // The list was copied into the callback, which runs 1.7 seconds later:
                           // 1.5 of delay and 0.2 of fading.
                           for (const auto& b : buttons)
                               if (auto io = std::dynamic_pointer_cast<pf::InteractiveObject>(b))
                                   io->setMouseEnabled(true);
                       },
                   .owner = owner()});
}

void ChessGameScreen::promoted(const std::string& pieceName, int square) {
    // The first press clears the flag, so a second one finds it false and sends nothing.
    if (!showingPiecePromotion) return;
    showingPiecePromotion = false;
    if (promotionChooser && promotionChooser->parent())
        promotionChooser->parent()->removeChild(promotionChooser.get());
    promotionChooser.reset();
    AudiosDownloader::getIntance().playSound(GameSoundsFiles::PROMOTION_SFX);
    // Reports the choice only; the pawn on the board is replaced in promovePiece.
    propagateMethod("piecePromoved2", pf::List::make({pf::Value(pieceName), pf::Value(square)}));
}

void ChessGameScreen::promovePiece(int square, const std::string& letter) {
    if (!Geo::onBoard(square)) return;
    // White when the side on turn plays white: the user is SOUTH, so SOUTH with white or NORTH
    // against a user with black. Worked out now and copied, because the turn may have passed when
    // the timeline reaches the call.
    const bool white = (currentPlayerPosition == "SOUTH" && myColorIsWhite) ||
                       (currentPlayerPosition == "NORTH" && !myColorIsWhite);
    // Put on the timeline so that it comes after the moves already queued there, the pawn's own
    // slide among them.
    animTimeline->append(pf::Tween::delayedCall(0.1,
                                                [this, square, letter, white] {
                                                    const size_t slot =
                                                        static_cast<size_t>(Geo::slot(square));
                                                    // Looked up when the call runs, so it finds the
                                                    // piece standing there at that moment. An empty slot
                                                    // ends the call without a change.
                                                    auto old = pieces[slot];
                                                    if (!old) return;
                                                    auto piece = getPieceMC(letter == "N" ? "C" : letter);
                                                    // The new piece takes over the old one's place,
                                                    // frame and owner, so the swap shows just as a
                                                    // change of shape.
                                                    piece->setX(old->x());
                                                    piece->setY(old->y());
                                                    auto oldSel = old->getChildByName("selected");
                                                    if (auto sel = piece->getChildByName("selected"))
                                                        sel->setVisible(oldSel && oldSel->visible());
                                                    piece->myPiece = old->myPiece;
                                                    if (white) piece->nextFrame();
                                                    allPieces.push_back(piece);
                                                    updatePiecesColor();
                                                    // The new clip has no listeners of its own and could
                                                    // not be pressed without this.
                                                    wirePiece(piece);
                                                    if (auto layer = piecesLayer()) layer->addChild(piece);
                                                    if (old->parent()) old->parent()->removeChild(old.get());
                                                    setColorPiece(piece);
                                                    pieces[slot] = piece;
                                                },
                                                {.owner = owner()}));
}

// ---------------------------------------------------------------------- colour schemes

void ChessGameScreen::buttonColorClicked() {
    AudiosDownloader::getIntance().playSound(GameSoundsFiles::POKER_BUTTON_SFX);
    pieceColors = pieceColors == 0 ? 1 : 0;
    // Stored before the recolouring, because setColorPiece reads the scheme back from the
    // register; the other way round, the old value would undo the switch.
    Register::getInstance().setValue(COLOR_KEY, pf::Value(pieceColors));
    updatePiecesColor();
    // Frames count from 1 and schemes from 0, so scheme 1 shows frame 2.
    if (auto b = clip("botao_cor")) b->gotoAndStop(pieceColors + 1);
}

void ChessGameScreen::refreshPiecesColor() {
    const pf::Value v = Register::getInstance().getValue(COLOR_KEY);
    // Nothing stored leaves the current scheme as it is.
    if (v.isNull() || v.isUndefined()) return;
    const int scheme = v.toInt();
    // A stored value other than 1 counts as scheme 0, so pieceColors stays within the two schemes.
    pieceColors = scheme == 1 ? 1 : 0;
    if (auto b = clip("botao_cor")) b->gotoAndStop(pieceColors + 1);
}

// Recolours captured pieces too, as they are in allPieces when a game was resumed. When that list
// is empty, the pieces are found among the layer's children instead.
void ChessGameScreen::updatePiecesColor() {
    if (allPieces.empty()) {
        if (auto layer = piecesLayer())
            for (const auto& child : layer->children())
                if (auto p = std::dynamic_pointer_cast<ChessPieceClip>(child)) setColorPiece(p);
        return;
    }
    for (const auto& p : allPieces) setColorPiece(p);
}

// Changes the colour part of the frame name and keeps the kind. In scheme 1 "black_queen" becomes
// "brown_queen"; in scheme 0 it turns back. A piece already in the right scheme matches no case
// and keeps its frame, so repeated calls do no harm.
void ChessGameScreen::setColorPiece(const ChessPiecePtr& piece) {
    refreshPiecesColor();
    const std::string label = piece->currentLabel();
    if (label.size() <= 6) return;
    // The four colour words have five letters each, so the kind begins after six characters,
    // underscore included. Shorter labels have no kind and were turned away above.
    const std::string kind = label.substr(6);
    std::string to;
    if (label.find("black") != std::string::npos && pieceColors == 1) to = "brown_" + kind;
    if (label.find("white") != std::string::npos && pieceColors == 1) to = "beige_" + kind;
    if (label.find("brown") != std::string::npos && pieceColors == 0) to = "black_" + kind;
    if (label.find("beige") != std::string::npos && pieceColors == 0) to = "white_" + kind;
    if (!to.empty()) piece->gotoAndStop(to);
}

// ---------------------------------------------------------------------- hints

void ChessGameScreen::checkHints() {
    auto& store = Register::getInstance();
    const pf::Value v = store.getValue(hintsKey(gameType));
    // The first time for this game type, hints start switched on and that choice is stored.
    if (v.isNull() || v.isUndefined()) {
        hintsOn = true;
        store.setValue(hintsKey(gameType), pf::Value(true));
        return;
    }
    hintsOn = v.toBoolean();
}

void ChessGameScreen::toggleHints(bool on) {
    hintsOn = on;
    Register::getInstance().setValue(hintsKey(gameType), pf::Value(on));
    // Applied at once: switching off clears the marks on the board, switching on asks for the
    // selected piece's moves.
    updateHints();
}

void ChessGameScreen::updateHints() {
    if (!hintsOn) {
        hideSquareBorders();
        return;
    }
    // Needs the user's turn, a selected piece and an engine; otherwise the switch takes effect at
    // the next selection. The engine numbers squares its own way, hence convertPosition.
    if (isOwnTurn() && selectedPiecePosition > -1 && engine)
        engine->showValidMoves(engine->convertPosition(selectedPiecePosition));
}

// Asks the controller for the selected piece's moves. selectPiece calls this after storing the
// square, since that is the value sent. Training is left out.
void ChessGameScreen::showValidMovesOnline() {
    if (isOwnTurn() && hintsOn && !isTreino())
        propagateMethod("showValidPlays", pf::List::make({pf::Value(selectedPiecePosition)}));
}

// ---------------------------------------------------------------------- the board's picture

void ChessGameScreen::cacheBoardToImage() {
    auto board = getObj("board");
    if (!board || !gameScreen) return;
    if (boardCached_) {
        boardCached_->setVisible(true);
        return;
    }
    const double sx = board->scaleX(), sy = board->scaleY();
    // Drawn at scale 1 so that the bitmap has the board's natural size. The scale is then put back
    // on the board and given to the picture as well, so both cover the same area.
    board->setScaleX(1);
    board->setScaleY(1);
    // At least one pixel each way, so that a board without size does not ask for an empty bitmap.
    const int w = std::max(1, static_cast<int>(board->width())),
              h = std::max(1, static_cast<int>(board->height()));
    auto data = std::make_shared<pf::BitmapData>(w, h, true, 0);
    data->draw(*board);
    board->setScaleX(sx);
    board->setScaleY(sy);
    auto picture = std::make_shared<pf::Bitmap>(data, "auto", true);
    picture->setName("boardCached");
    picture->setX(board->x());
    picture->setY(board->y());
    picture->setScaleX(sx);
    picture->setScaleY(sy);
    // The board stays on top of its picture, unseen, to take the presses.
    board->setAlpha(0);
    // One below the board's place: under the layer just beneath the board too.
    const int at = gameScreen->getChildIndex(board.get());
    // With the board at index 3 the picture goes in at 2 and the board moves up to 4. The max
    // keeps the index from falling below 0 when the board is the lowest child.
    gameScreen->addChildAt(picture, std::max(0, at - 1));
    boardCached_ = picture;
}

}  // namespace zt
