// The domino table's heap, deal and hands: the face-down heap before each deal,
// the tiles flying to the seats one after another, the boneyard filled with the
// tiles nobody was dealt, purchases flying out of it, and every hand laid out
// again when its size changes.
#include <cmath>

#include "domino/DominoClips.h"
#include "domino/DominoGameScreen.h"
#include "graphics/cards/CosmeticChoices.h"
#include "graphics/cards/PieceDominoArt.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableText.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/TextField.h"
#include "sound/GameSoundsFiles.h"
#include "system/SysContainer2.h"
#include "utils/AppShell.h"
#include "utils/Logger.h"
#include "utils/RemoteConfigFirebase.h"

namespace zt {

namespace {

Logger& dealLog() {
    return Logger::getLogger("domino::DominoGameScreen");
}

}  // namespace

// ---------------------------------------------------------------------- the heap

void DominoGameScreen::createPiecesOnTable() {
    // Both containers are emptied before the gameScreen check, so without a game screen the heap
    // stays empty. Old tiles are not taken off the display here; cleanPieces() does that first.
    line.chain().clear();
    piecesInGame.clear();
    if (!gameScreen) return;
    const bool landscape = isLandscapeTable();
    // The tiles lie at random angles, so spacing is based on their diagonal, the longest reach at
    // any rotation. Steps of two thirds of it make a loose, overlapping heap.
    const int d = static_cast<int>(std::sqrt(PieceDominoArt::WIDTH * PieceDominoArt::WIDTH +
                                             PieceDominoArt::HEIGHT * PieceDominoArt::HEIGHT));
    // The count() check keeps operator[] from adding an empty entry for a missing seat. Without
    // the anchor, the portrait heap falls back to x 165.
    const auto south = handsBasePieces.count("SOUTH") ? handsBasePieces["SOUTH"] : nullptr;
    int index = 0;
    // Starting j at i gives each pair once, 28 tiles in all, with the lower number first. The tile
    // with 3 and 6 is therefore keyed "36", and a lookup for "63" finds nothing.
    for (int i = 0; i <= 6; ++i)
        for (int j = i; j <= 6; ++j, ++index) {
            auto tile = std::make_shared<DominoPiece>();
            const std::string code{static_cast<char>('0' + i), static_cast<char>('0' + j)};
            tile->setID(code);
            tile->setName("piece" + code);
            tile->setDominoType(cardType);
            tile->setFlipped(true);
            handlePiece3DType(tile.get());
            // Seven columns by four rows: index 9 lands in column 2, row 1. Portrait uses only the
            // row and scatters x over a band 340 wide; with the fallback 165 it starts at 165 +
            // 150 - 170 = 145 and ends at 485.
            const int column = index % 7, row = index / 7;
            double x, y;
            if (landscape) {
                x = 325 + column * d * 2.0 / 3 + scatter_.getNext() * 10;
                y = 200 + row * d * 2.0 / 3 + scatter_.getNext() * 10;
            } else {
                x = (south ? south->x() : 165) + 150 - 170 + scatter_.getNext() * 340;
                y = 350 + row * d * 2.0 / 3 + scatter_.getNext() * 10;
            }
            tile->setX(std::trunc(x));
            tile->setY(std::trunc(y));
            tile->setRotation(scatter_.getNext() * 360);
            tile->setScale(SCALE_ON_TABLE_BEFORE_ZOOM);
            tile->setVisible(true);
            // Tiles start transparent; startOfDeal() fades the whole heap in together.
            tile->setAlpha(0);
            tile->setMouseChildren(false);
            // Touches reach a tile once it is in a hand (the user's tiles by the shade rule).
            tile->setMouseEnabled(false);
            gameScreen->addChild(tile);
            piecesInGame[code] = tile;
        }
}

// The old tiles must leave the display before the new heap is built. The removal goes by ID length
// and name prefix, so in the other order it would take the new tiles too.
void DominoGameScreen::cleanPieces() {
    for (const auto& seat : directions) hands[seat].clear();
    hands[TRASH].clear();
    distPieceCountReceived = 0;
    handsDistributedPiecesCount = 0;
    removeALLDominoPieces(nullptr);
    createPiecesOnTable();
}

// A null ignorePieces spares no tile. With remove false the tiles stay children of the game screen
// and only turn transparent.
void DominoGameScreen::removeALLDominoPieces(const std::vector<DominoPiecePtr>* ignorePieces, bool remove) {
    if (!gameScreen) return;
    // Matches are collected before anything is removed, because removing a child during the index
    // loop would shift the rest and skip some.
    std::vector<DominoPiecePtr> tiles;
    for (int i = 0; i < gameScreen->numChildren(); ++i)
        if (auto tile = std::dynamic_pointer_cast<DominoPiece>(gameScreen->getChildAt(i)))
            if (tile->getID().size() == 2 && tile->name().rfind("piece", 0) == 0) tiles.push_back(tile);
    for (const auto& tile : tiles) {
        if (ignorePieces &&
            std::find(ignorePieces->begin(), ignorePieces->end(), tile) != ignorePieces->end())
            continue;
        // A move or fade still running would go on changing the tile, for instance raising the
        // alpha that is set to 0 below.
        pf::Tween::killTweensOf(*tile);
        if (remove)
            gameScreen->removeChild(tile);
        else
            tile->setAlpha(0);
    }
}

// ---------------------------------------------------------------------- a deal

void DominoGameScreen::beginDistribution() {
    cleanPieces();
    // While this is false, distribute() treats arriving tiles as part of the deal unless the
    // boneyard is involved; onPlayersReady() sets it back to true.
    distributionEnded = false;
    endedMatch = false;
    theGameHasBegan = true;
    scaleOnMyHand = isLandscapeTable() ? 1.5 : 1.2;
    tablePieceScale = isLandscapeTable() ? 1.1 : 1;
    // The visible start is a timeline step, while the calls below prepare the table directly: the
    // logo, the bots button, the tile art and the boneyard.
    appendDelayed(0.1, [this] { startOfDeal(); });
    removeGameLogo();
    hideBotsButton();
    changeCardType(CosmeticChoices::getDominoType(gameType));
    if (hasBoneyard()) buyBox.reset();
    lastPlayedPieceId.clear();
}

void DominoGameScreen::startOfDeal() {
    turns().toggleCurrentPlayerLights(false);
    appendDelayed(0.1, [this] {
        if (scoreboard) scoreboard->resetScoreboard();
    });
    if (errorMsg) errorMsg->setVisible(false);
    moveAvatarsToMini(true);
    if (scoreboard) scoreboard->setVisible(true);
    std::vector<pf::AnimationPtr> fades;
    for (const auto& [code, tile] : piecesInGame)
        fades.push_back(pf::Tween::to(*tile, 0.4, {{"alpha", 1}}, {.owner = owner()}));
    if (!fades.empty()) animTimeline->appendMultiple(fades);
    // The call is qualified to reach the base class. A plain beginDistribution() would come back
    // to this class's own version and start the deal over.
    GameScreen::beginDistribution();
    if (enableTutorial) canSave = false;
    showPassButton();
}

// Everything happens in a timeline step, so calls made in a row are handled in step with the
// animations. The strings are captured by value because the caller's references may be gone by
// then.
void DominoGameScreen::distribute(const std::string& pos, const std::string& pieceID) {
    appendDelayed(0.01, [this, pos, pieceID] {
        if (pieceID.empty()) {
            dealLog().error("Error on DominoGameScreen.distribute piece null or empty, pieceID: {}", pieceID);
            return;
        }
        if (pos != "SOUTH" && pos != "NORTH" && pos != "EAST" && pos != "WEST") {
            dealLog().error("distribute to an unknown seat {} ignored ({})", pos, pieceID);
            return;
        }
        // Counted only after both checks, so an empty ID or an unknown seat doesn't bring the deal
        // closer to its end.
        ++distPieceCountReceived;
        const auto& trash = hands[TRASH];
        const bool inTrash =
            hasBoneyard() && std::any_of(trash.begin(), trash.end(),
                                         [&](const DominoPiecePtr& p) { return p->getID() == pieceID; });
        // Rebuilding fills piecesInGame, so the test below sees a full heap and can still treat
        // this tile as the first of a deal. A tile found in the boneyard needs no new heap.
        if (piecesInGame.empty() && !inTrash) {
            dealLog().warn("empty piecesInGame on distribute of {}", pieceID);
            createPiecesOnTable();
        }
        // A draw is a single flight appended to the timeline. It returns before the deal's label
        // and end-of-deal check, which apply only to the opening hands.
        const bool draw = piecesInGame.empty() || buyBox.isOpen() || inTrash || distributionEnded;
        if (draw) {
            auto moves = movePieceToHand(pieceID, pos, true, 0.01);
            if (!moves.empty()) animTimeline->appendMultiple(moves);
            return;
        }
        // The first tile sets the label and the others are inserted relative to it, 0.06 s apart:
        // tile 1 leaves at 0.06 s, tile 28 at 1.68 s. Each flight lasts 0.3 s, so several overlap.
        if (distPieceCountReceived == 1) animTimeline->addLabel("showPieces");
        for (const auto& move : movePieceToHand(pieceID, pos, false, distPieceCountReceived * 0.06))
            animTimeline->insert(move, "showPieces");
        // The boneyard can be filled only now, when every dealt tile has its distributed flag set.
        // With 14 tiles dealt, the other 14 go there; with all 28 dealt, none are left.
        if (distPieceCountReceived >= totalStartingHandPieces) {
            if (hasBoneyard()) fillBoneyard();
            distPieceCountReceived = 0;
            dropDealLabel();
        }
    });
}

// The leftovers are shuffled by drawing one at a time from a shrinking list, then sent off 0.1 s
// apart after a 0.5 s wait: the first at 0.5 s, the fourteenth at 1.8 s. Passing true for
// fromTrash keeps their landings from calling onPlayersReady().
void DominoGameScreen::fillBoneyard() {
    std::vector<std::string> rest;
    for (const auto& [code, tile] : piecesInGame)
        if (!tile->distributed) rest.push_back(code);
    // The boneyard's order comes from the deals' generator, so a seed gives the same table.
    std::vector<std::string> order;
    while (!rest.empty()) {
        const size_t k = static_cast<size_t>(SysContainer2::rd().nextIndex(static_cast<int>(rest.size())));
        order.push_back(rest[k]);
        rest.erase(rest.begin() + static_cast<long>(k));
    }
    buyBox.showForFill();
    animTimeline->addLabel("startTrash");
    for (size_t k = 0; k < order.size(); ++k)
        for (const auto& move : movePieceToHand(order[k], TRASH, true, 0.5 + 0.1 * static_cast<double>(k)))
            animTimeline->insert(move, "startTrash");
}

// Boneyard tiles all get the same default slot, so they stack at one spot. For a seat, the tile's
// current scale goes into the layout, which is why reorganizeHand() chooses carefully which tile
// it passes.
DominoHandLayout::Slot DominoGameScreen::slotOf(const std::string& position, const DominoPiece& piece, int i,
                                                int n) {
    if (position == TRASH) return {};
    return handLayout.slot(position, i, n, piece.scaleX());
}

// The tile joins the hand list at once, before it flies, and the caller places the returned tweens
// on the timeline. The result is empty for an unknown tile, a tile already dealt, a seat without
// an anchor, or when noAnimation is set.
std::vector<pf::AnimationPtr> DominoGameScreen::movePieceToHand(const std::string& pieceID,
                                                                const std::string& position, bool fromTrash,
                                                                double delay, bool noAnimation) {
    // The boneyard is asked first. Its tiles already carry the distributed flag, so looking them
    // up in piecesInGame would reject a purchase as a repeat.
    DominoPiecePtr piece = hasBoneyard() ? buyBox.removePieceFromTrash(pieceID) : nullptr;
    const bool bought = piece != nullptr;
    if (!piece) {
        auto it = piecesInGame.find(pieceID);
        if (it == piecesInGame.end()) {
            dealLog().warn("distribute of an unknown tile {} ignored", pieceID);
            return {};
        }
        piece = it->second;
        // Without this check, a repeated distribute would put the same tile in two hands, or twice
        // in one.
        if (piece->distributed && position != TRASH) {
            dealLog().warn("tile {} is already in a hand; distribute ignored", pieceID);
            return {};
        }
        piece->distributed = true;
        piece->setVisible(true);
        // A fresh deal starts an empty line; a rebuild places its line before the hands, as a dealt table.
        if (!fromTrash && !distributionEnded) line.chain().clear();
    }
    // The pass button stops responding while a bought tile is on its way to the user. After the
    // deal, reorganizeHand() schedules setPassButtonEventListener() one second later.
    if (bought && position == "SOUTH" && passButton) passButton->removeEventListeners(pf::MouseEvent::CLICK);
    auto& list = hand(position);
    list.push_back(piece);
    // The anchor is checked after the push, so a seat without one still owns the tile, though
    // nothing is moved.
    auto anchor = handsBasePieces[position];
    if (!anchor) return {};
    const int seatsCount = static_cast<int>(directions.size());
    // During the deal, slots are worked out for the full opening hand, so tiles already down need
    // not shift as more arrive: 28 tiles over 4 seats gives rows of 7. The max() guards against
    // dividing by zero.
    const int n = totalStartingHandPieces / std::max(1, seatsCount);
    std::vector<pf::AnimationPtr> moves;
    double scale = SCALE_ON_TABLE_BEFORE_ZOOM;
    if (!distributionEnded || position == TRASH) {
        const auto slot = slotOf(position, *piece, static_cast<int>(list.size()) - 1, n);
        piece->initialX = anchor->x() + slot.x;
        piece->initialY = anchor->y() + slot.y;
        if (position == "SOUTH") scale = scaleOnMyHand;
    } else {
        // After the deal the row has to make room. The new tile is passed as skip, so its home
        // position is set there while its flight is built below.
        moves = reorganizeHand(position, noAnimation, piece);
        scale = position == "SOUTH" ? handLayout
                                          .slot("SOUTH", static_cast<int>(list.size()) - 1,
                                                static_cast<int>(list.size()), scaleOnMyHand)
                                          .scale
                                    : SCALE_ON_TABLE_BEFORE_ZOOM;
    }
    if (position != TRASH) updateHandPieceCount(position);
    DominoLineLayout::handlePiece3D(*piece, anchor->rotation(), line.piece3DOffset);
    const double rotation = anchor->rotation();
    // Tiles sent by fillBoneyard() come with fromTrash but are not bought, so both flags are
    // needed to tell them from dealt tiles.
    const bool fromBoneyard = bought || fromTrash;
    // The direct path keeps the order of the animated one: the start step, the final position,
    // then the landing step. A rebuilt table therefore goes through the same bookkeeping.
    if (noAnimation) {
        beforeMovingPieceToHand(piece, position, bought);
        piece->setX(piece->initialX);
        piece->setY(piece->initialY);
        piece->setRotation(rotation);
        piece->setScale(scale);
        piece->setAlpha(1);
        onPieceDistributed(piece, position, fromBoneyard);
    } else {
        // The callbacks hold the tile weakly, so they don't keep it alive and do nothing if it is
        // gone by the time they run.
        std::weak_ptr<DominoPiece> weak = piece;
        moves.push_back(pf::Tween::to(*piece, 0.3,
                                      {{"x", piece->initialX},
                                       {"y", piece->initialY},
                                       {"alpha", 1},
                                       {"rotation", rotation},
                                       {"scale", scale}},
                                      {.delay = delay,
                                       .ease = pf::Ease::quadInOut,
                                       .onStart =
                                           [this, weak, position, bought] {
                                               if (auto p = weak.lock())
                                                   beforeMovingPieceToHand(p, position, bought);
                                           },
                                       .onComplete =
                                           [this, weak, position, fromBoneyard] {
                                               if (auto p = weak.lock())
                                                   onPieceDistributed(p, position, fromBoneyard);
                                           },
                                       .owner = owner()}));
    }
    // When the user buys the last boneyard tile on their own turn, a pass is tried automatically
    // if the other checks agree. The 1.5 s wait is longer than the 0.3 s flight.
    if (bought && currentPlayerPosition == "SOUTH" && position == "SOUTH" && canCheckAutoPassDistribute &&
        canBuy(false) && hands[TRASH].empty())
        owner().delayedCall(1.5, [this] { onPassButtonClicked(nullptr, true); });
    return moves;
}

// Raising the tile to the top child lets it fly over the others. Only the user's tiles turn face
// up; other hands and the boneyard stay face down.
void DominoGameScreen::beforeMovingPieceToHand(const DominoPiecePtr& piece, const std::string& position,
                                               bool bought) {
    if (bought) buyBox.onBoughtTileLeaving();
    if (gameScreen) gameScreen->setChildIndex(piece, gameScreen->numChildren() - 1);
    piece->setVisible(true);
    piece->setFlipped(position != "SOUTH");
}

void DominoGameScreen::onPieceDistributed(const DominoPiecePtr& piece, const std::string& position,
                                          bool fromTrash) {
    if (fromTrash && position == "SOUTH") {
        disableImpossiblePieceToPlay(piece);
        buyBox.handleBuyBoxBehaviour();
    }
    if (matchScreen && matchScreen->clip()) matchScreen->clip()->setVisible(false);
    // Every landing counts, boneyard tiles and purchases included; cleanPieces() resets it for the
    // next deal.
    ++handsDistributedPiecesCount;
    if (position == TRASH) {
        piece->setVisible(false);
        buyBox.onTileInBoneyard();
    } else {
        piece->setVisible(true);
        if (fromTrash && hasBoneyard()) buyBox.onBoughtTileLanded(position);
    }
    // The side is saved and set again after the art type, so applying the type can't turn a tile
    // over.
    const bool down = piece->isFlipped();
    piece->setDominoType(cardType);
    piece->setFlipped(down);
    if (position != "SOUTH" && position != TRASH) {
        // Old click listeners go first so that a tile landing again doesn't call showPlayers()
        // twice. Touches must be enabled here because heap tiles are created without them.
        piece->removeEventListeners(pf::MouseEvent::CLICK);
        piece->setMouseEnabled(true);
        piece->addEventListener(
            pf::MouseEvent::CLICK, [this](pf::Event&) { showPlayers(); }, owner());
    } else if (position == "SOUTH" && fromTrash && currentPlayerPosition == "SOUTH") {
        // A drawn tile becomes draggable on landing only during the user's own turn.
        enablePieceDrag(piece);
    }
    // The equality makes this fire on one exact landing, the 28th when 28 tiles are dealt, and not
    // again for later ones.
    if (handsDistributedPiecesCount == totalStartingHandPieces && !fromTrash) onPlayersReady();
    TableSound::play(GameSoundsFiles::DOMINO_PIECE_SFX);
}

void DominoGameScreen::dropDealLabel() {
    // A label at -1 is no label: a step placed at it starts at once.
    if (animTimeline) animTimeline->addLabel("showPieces", -1);
}

void DominoGameScreen::onPlayersReady() {
    propagateMethod("onReadyToPlay");
    // From here on distribute() treats new tiles as draws, and movePieceToHand() makes room
    // through reorganizeHand() instead of using fixed opening slots.
    distributionEnded = true;
    dropDealLabel();
}

// ---------------------------------------------------------------------- laying hands out

std::vector<pf::AnimationPtr> DominoGameScreen::reorganizeHand(const std::string& position, bool noAnimation,
                                                               const DominoPiecePtr& skip) {
    // Using find() keeps an unknown seat from being added to the map; an unknown or empty hand
    // returns before any side effect.
    auto it = hands.find(position);
    if (it == hands.end() || it->second.empty()) return {};
    hideLoadingIcon();
    auto anchor = handsBasePieces[position];
    if (!anchor) return {};
    std::vector<pf::AnimationPtr> moves;
    const int n = static_cast<int>(it->second.size());
    // One width for the whole row, that of the tiles already at home: a tile flying in from the boneyard
    // at its small size would otherwise be placed by its own width and land on its neighbour.
    const DominoPiece* home = nullptr;
    for (const auto& tile : it->second)
        if (tile != skip) {
            home = tile.get();
            break;
        }
    for (int i = 0; i < n; ++i) {
        const auto& tile = it->second[static_cast<size_t>(i)];
        if (position == TRASH) tile->setRotation(90);
        // If the skipped tile is the only one in the hand, home is null and the tile's own width
        // is used, as there is no neighbour to match.
        const auto slot = slotOf(position, home ? *home : *tile, i, n);
        tile->initialX = anchor->x() + slot.x;
        tile->initialY = anchor->y() + slot.y;
        const double scale = position == "SOUTH" ? slot.scale : SCALE_ON_TABLE_BEFORE_ZOOM;
        // The skip comes after the home position is written, because movePieceToHand() reads
        // initialX and initialY for the tile's own flight.
        if (tile == skip) continue;
        if (noAnimation) {
            tile->setX(tile->initialX);
            tile->setY(tile->initialY);
            tile->setScale(scale);
            continue;
        }
        moves.push_back(pf::Tween::to(*tile, 0.25,
                                      {{"x", tile->initialX}, {"y", tile->initialY}, {"scale", scale}},
                                      {.ease = pf::Ease::quadOut, .owner = owner()}));
    }
    if (position == "SOUTH") owner().delayedCall(1, [this] { setPassButtonEventListener(); });
    return moves;
}

// The number comes from the hand list, so a tile still in flight is already counted. A seat
// without the area, ball or text field is left as it is.
void DominoGameScreen::updateHandPieceCount(const std::string& position) {
    auto area = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(handArea(position));
    if (!area) return;
    if (auto ball = area->getChild<pf::DisplayObjectContainer>("counterBall"))
        if (auto counter = ball->getChild<pf::TextField>("counter"))
            counter->setText(std::to_string(hands[position].size()));
}

// Returns null for an unknown seat as well as for a tile not in that hand, so callers must check
// the result.
DominoPiecePtr DominoGameScreen::getHandPiece(const std::string& position, const std::string& pieceId) const {
    auto it = hands.find(position);
    if (it == hands.end()) return nullptr;
    for (const auto& tile : it->second)
        if (tile->getID() == pieceId) return tile;
    return nullptr;
}

// Each tile is moved to the top in turn, so the drawing order ends up matching the hand, with the
// last tile in front.
void DominoGameScreen::correctMyPiecesIndex() {
    if (!gameScreen) return;
    for (const auto& tile : hands["SOUTH"]) gameScreen->setChildIndex(tile, gameScreen->numChildren() - 1);
}

// Runs only when the user holds exactly one tile. The flag's fallback is on everywhere except the
// "prod" environment. The clip is placed where the tile is now and doesn't follow it later.
void DominoGameScreen::shineLastHandPiece() {
    const bool allowed = RemoteConfigFirebase::isConfEnabled("ENABLE_NEW_ANIMATIONS_DOMINO",
                                                             AppShell::getEnviroment() != "prod");
    const auto& mine = hands["SOUTH"];
    if (!allowed || mine.size() != 1 || !gameScreen) return;
    // Any earlier shine is removed first, so repeated calls don't leave a second clip behind.
    removeShineLastHandPiece();
    const auto& tile = mine.front();
    shineAnim = DominoClips::shine();
    shineAnim->setX(tile->x());
    shineAnim->setY(tile->y());
    shineAnim->setScale(3);
    // Inserting at the tile's own index pushes the tile up one, so the shine lies behind it. The
    // max() covers an index of -1 for a tile that isn't a child.
    gameScreen->addChildAt(shineAnim, std::max(0, gameScreen->getChildIndex(tile)));
    if (auto stars = shineAnim->getChild<pf::MovieClip>("stars"))
        AnimationPlayer::play(stars, 1, -1, 30, true);
    TableSound::playLoop(GameSoundsFiles::DOMINO_LAST_SFX);
}

// Without a shine this returns before stopLoop(), so a call at any other time leaves a loop
// started elsewhere alone.
void DominoGameScreen::removeShineLastHandPiece() {
    if (!shineAnim) return;
    if (shineAnim->parent()) shineAnim->parent()->removeChild(shineAnim.get());
    shineAnim.reset();
    TableSound::stopLoop();
}

}  // namespace zt
