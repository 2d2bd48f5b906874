// The user's tiles and the plays: which tiles answer touches and which are
// shaded, tap-to-select and drag, the end previews, the checks the table makes
// before it sends a play (the turn, the first tile of a game, the connection),
// the messages, and the flight of every reported play onto the line of play.
#include <cmath>

#include "connection/DIVUSharedController.h"
#include "domino/DominoAchievements.h"
#include "domino/DominoGameScreen.h"
#include "domino/system/DominoSystem.h"
#include "domino/system/DominoUtils.h"
#include "graphics/table/TableLooks.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableText.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "sound/GameSoundsFiles.h"
#include "utils/AppShell.h"
#include "utils/Logger.h"
#include "utils/RemoteConfigFirebase.h"

namespace zt {

namespace {

Logger& playLog() {
    return Logger::getLogger("domino::DominoGameScreen");
}

/// The codes of a list the controller sent; none when it sent no list.
std::optional<std::vector<std::string>> codesOf(const pf::Value& v) {
    if (!v.isList() || !v.list()) return std::nullopt;
    std::vector<std::string> out;
    for (const auto& item : *v.list()) out.push_back(item.toText());
    return out;
}

pf::MovieClipPtr shadeOf(const DominoPiece& piece) {
    return piece.part("shade");
}

}  // namespace

// ---------------------------------------------------------------------- which tiles answer

void DominoGameScreen::enablePieceDrag(const DominoPiecePtr& piece) {
    deinitDragger(*piece);
    piece->removeEventListeners(pf::MouseEvent::RELEASE_OUTSIDE);
    initDragger(*piece);
    std::weak_ptr<DominoPiece> weak = piece;
    piece->on<pf::MouseEvent>(
        pf::MouseEvent::RELEASE_OUTSIDE,
        [this, weak](pf::MouseEvent& e) {
            if (weak.lock()) mouseUpHandler(e);
        },
        owner());
}

void DominoGameScreen::disablePieceToPlay(const DominoPiecePtr& piece) {
    if (piece == dragPiece) {
        if (dragFrameListener_ && getStage()) getStage()->removeEventListener(dragFrameListener_);
        dragFrameListener_ = 0;
    }
    piece->removeEventListeners(pf::MouseEvent::RELEASE_OUTSIDE);
    piece->stopDrag();
    deinitDragger(*piece);
    piece->setMouseEnabled(false);
    piece->setSelected(false);
}

void DominoGameScreen::setDragEnabled(bool enabled) {
    for (const auto& tile : hands["SOUTH"]) {
        if (enabled)
            enablePieceDrag(tile);
        else
            deinitDragger(*tile);
    }
    if (enabled && hasBoneyard()) buyBox.canClickInDominoDrawBuyButton = true;
    verifyPiecesToPlay();
}

void DominoGameScreen::disableImpossiblePieceToPlay(const DominoPiecePtr& piece) {
    const bool mine = currentPlayerPosition == myPlayerPos;
    const bool fits = checkValidPlay(piece, LEFT_SIDE, false) || checkValidPlay(piece, RIGHT_SIDE, false);
    auto shade = shadeOf(*piece);
    if (mine && !fits && helpEnabled) {
        if (shade) {
            shade->gotoAndStop(1);
            shade->setVisible(true);
        }
        piece->setMouseEnabled(false);
    } else {
        if (shade) shade->setVisible(false);
        piece->setMouseEnabled(true);
    }
}

void DominoGameScreen::verifyPiecesToPlay() {
    for (const auto& tile : hands["SOUTH"]) disableImpossiblePieceToPlay(tile);
}

void DominoGameScreen::disableImpossiblePiecesToPlay(bool force) {
    if (!force && !lastPlayedPieceId.empty() && !line.chain().contains(lastPlayedPieceId)) {
        // The last reported play is not on the line yet: shade against the line it will make.
        appendDelayed(0.1, [this] { disableImpossiblePiecesToPlay(true); });
        return;
    }
    for (const auto& tile : hands["SOUTH"]) {
        if (tile->getID() == lastPlayedPieceId) continue;
        disableImpossiblePieceToPlay(tile);
        if (tile->isSelected()) deselectPiece(tile);
    }
}

// ---------------------------------------------------------------------- the checks

bool DominoGameScreen::checkValidPlay(const DominoPiecePtr& piece, int side, bool showMessage) {
    needPlay66 = needPlayBiggestDouble = false;
    if (!piece || currentPlayerPosition != myPlayerPos) return false;
    const std::string& id = piece->getID();
    if (line.chain().isEmpty()) {
        if (matchCount != 1 || isRefresh) return true;
        if (!hasBoneyard()) {
            if (id == "66") return true;
            needPlay66 = true;
            return false;
        }
        std::string biggest;
        for (const auto& tile : hands["SOUTH"])
            if (tile->isDoubleNumber() && tile->getID() > biggest) biggest = tile->getID();
        if (biggest.empty() || id == biggest) return true;
        needPlayBiggestDouble = true;
        return false;
    }
    const auto end = line.chain().getLastPlayedPiece(side);
    bool fits = false;
    if (end && end == line.chain().getFirstPiece()) {
        const int open = side == RIGHT_SIDE ? end->getSecondNumber() : end->getFirstNumber();
        fits = piece->getFirstNumber() == open || piece->getSecondNumber() == open;
    } else if (end) {
        fits = piece->getFirstNumber() == end->freeNumber || piece->getSecondNumber() == end->freeNumber;
    }
    if (!fits && showMessage) showErrorMessage(getString("pieceNotConnect"), {}, false, true);
    return fits;
}

bool DominoGameScreen::insideBand(double y, bool strict) const {
    const auto top = getObj("topRightMark"), bottom = getObj("bottomLeftMark");
    if (!top || !bottom) return true;
    return strict ? y > top->y() && y < bottom->y() : y >= top->y() && y <= bottom->y();
}

int DominoGameScreen::getPlaySide(double inputX, double inputY) const {
    if (leftPiecePreviewVisible != rightPiecePreviewVisible)
        return leftPiecePreviewVisible ? LEFT_SIDE : RIGHT_SIDE;
    if (!leftPreview_ || !rightPreview_) return LEFT_SIDE;
    const double left = std::hypot(leftPreview_->x() - inputX, leftPreview_->y() - inputY);
    const double right = std::hypot(rightPreview_->x() - inputX, rightPreview_->y() - inputY);
    return right < left ? RIGHT_SIDE : LEFT_SIDE;
}

// ---------------------------------------------------------------------- previews

void DominoGameScreen::drawPiecePreview(const DominoPiecePtr& piece) {
    leftPiecePreviewVisible = rightPiecePreviewVisible = false;
    // On an empty line both previews stand on the centre tile's place.
    for (int side : {LEFT_SIDE, RIGHT_SIDE}) {
        const auto& preview = side == LEFT_SIDE ? leftPreview_ : rightPreview_;
        if (!preview) continue;
        const auto place = line.getPiecePositionOnTable(piece, side, true);
        preview->setX(place.x);
        preview->setY(place.y);
        preview->setRotation(place.rotation);
        preview->setScale(place.scale);
        preview->setAlpha(0);
        preview->setVisible(true);
        if (checkValidPlay(piece, side, false)) {
            pf::Tween::to(*preview, 0.15, {{"alpha", 1}}, {.owner = owner()});
            (side == LEFT_SIDE ? leftPiecePreviewVisible : rightPiecePreviewVisible) = true;
        }
    }
    if (gameScreen)
        for (const auto& p : {leftPreview_, rightPreview_})
            if (p) gameScreen->setChildIndex(p, gameScreen->numChildren() - 1);
}

void DominoGameScreen::hidePiecePreview() {
    for (const auto& p : {leftPreview_, rightPreview_}) {
        if (!p) continue;
        pf::Tween::killTweensOf(*p);
        p->setX(previewRestX_);
        p->setY(previewRestY_);
        p->setAlpha(0);
    }
    leftPiecePreviewVisible = rightPiecePreviewVisible = false;
    dimPreview();
}

void DominoGameScreen::lightPreview(int side) {
    if (auto l = std::dynamic_pointer_cast<pf::MovieClip>(leftPreview_))
        l->gotoAndStop(side == LEFT_SIDE ? "lit" : "dimmed");
    if (auto r = std::dynamic_pointer_cast<pf::MovieClip>(rightPreview_))
        r->gotoAndStop(side == RIGHT_SIDE ? "lit" : "dimmed");
}

void DominoGameScreen::dimPreview() {
    lightPreview(-1);
}

// ---------------------------------------------------------------------- press, drag, release

DominoPiecePtr DominoGameScreen::heldPiece(const pf::MouseEvent& e) const {
    auto* target = dynamic_cast<DominoPiece*>(e.currentTarget());
    if (!target) return nullptr;
    for (const auto& tile : hands.at("SOUTH"))
        if (tile.get() == target) return tile;
    return nullptr;
}

void DominoGameScreen::mouseDownHandler(pf::MouseEvent& e) {
    auto piece = heldPiece(e);
    if (!piece) return;
    mouseDownTime = pf::EventLoop::current().now();
    dragPiece = piece;
    dragPieceX = piece->x();
    dragPieceY = piece->y();
    if (!piece->isSelected()) drawPiecePreview(piece);
    correctMyPiecesIndex();
    if (gameScreen) gameScreen->setChildIndex(piece, gameScreen->numChildren() - 1);
    removeShineLastHandPiece();
    if (auto* stage = getStage()) {
        if (dragFrameListener_) stage->removeEventListener(dragFrameListener_);
        dragFrameListener_ = stage->on<pf::Event>(
            pf::Event::ENTER_FRAME, [this](pf::Event&) { onDragFrame(); }, owner());
    }
    Screen::mouseDownHandler(e);
}

void DominoGameScreen::onDragFrame() {
    if (!dragPiece || currentPlayerPosition != myPlayerPos) return;
    // The raise of a tile just selected must not pull it back from under the finger.
    if (currentSelection_) {
        currentSelection_->kill();
        currentSelection_.reset();
    }
    if (pf::EventLoop::current().now() - mouseDownTime <= 200) return;
    const int side = getPlaySide(dragPiece->x(), dragPiece->y());
    if (insideBand(dragPiece->y(), true))
        lightPreview(side);
    else
        dimPreview();
}

void DominoGameScreen::mouseUpHandler(pf::MouseEvent& e) {
    auto piece = heldPiece(e);
    if (!piece) return;
    piece->stopDrag();
    const auto clear = [this, &piece] {
        if (dragFrameListener_ && getStage()) getStage()->removeEventListener(dragFrameListener_);
        dragFrameListener_ = 0;
        if (piece == dragPiece) dragPiece.reset();
    };
    if (currentPlayerPosition != myPlayerPos || !gameScreen) {
        clear();
        return;
    }
    const pf::Point at = gameScreen->globalToLocal({e.stageX, e.stageY});
    if (piece == dragPiece || !dragPiece) tryPlayingPiece(piece, at.x, at.y, true);
    clear();
}

// ---------------------------------------------------------------------- choosing and sending

void DominoGameScreen::tryPlayingPiece(const DominoPiecePtr& piece, double inputX, double inputY, bool drag) {
    if (!insideBand(inputY, false)) {
        if (piece->isSelected())
            deselectPiece(piece);
        else
            onPieceSelected(piece);
        return;
    }
    disablePieceToPlay(piece);
    if (line.chain().isEmpty()) {
        tutorial_.onFirstTileAttempt();
        onPlayPiece(piece, LEFT_SIDE);
        return;
    }
    const int side = drag ? getPlaySide(piece->x(), piece->y()) : getPlaySide(inputX, inputY);
    onPlayPiece(piece, side);
}

void DominoGameScreen::landingEffects(const DominoPiecePtr& tile, const std::string& seat, bool lastOfHand) {
    const bool newAnimations = RemoteConfigFirebase::isConfEnabled("ENABLE_NEW_ANIMATIONS_DOMINO",
                                                                   AppShell::getEnviroment() != "prod");
    const std::string& id = tile->getID();
    const int pips = id.size() == 2 ? (id[0] - '0') + (id[1] - '0') : 0;
    if (newAnimations && pips >= 10) {
        // The heavy tile lands with a bump: five scale steps from its size as it lands.
        const double s0 = tile->scaleX();
        const double f = 1.0 / 30;
        std::weak_ptr<DominoPiece> weak = tile;
        animTimeline->append(pf::Tween::to(*tile, 4 * f, {{"scale", s0 * 1.2}},
                                           {.ease = pf::Ease::quadOut, .owner = owner()}));
        animTimeline->append(pf::Tween::to(*tile, 4 * f, {{"scale", s0 * 1.23}},
                                           {.ease = pf::Ease::quadOut,
                                            .onStart =
                                                [this, weak] {
                                                    if (auto t = weak.lock()) initHeavyAnimation(t);
                                                },
                                            .owner = owner()}));
        animTimeline->append(pf::Tween::to(*tile, 4 * f, {{"scale", s0 * 1.02}},
                                           {.ease = pf::Ease::cubicIn, .owner = owner()}));
        animTimeline->append(pf::Tween::to(*tile, 2 * f, {{"scale", s0 * 1.07}},
                                           {.ease = pf::Ease::cubicOut, .owner = owner()}));
        animTimeline->append(
            pf::Tween::to(*tile, 3 * f, {{"scale", s0}}, {.ease = pf::Ease::cubicIn, .owner = owner()}));
    } else if (seat == "SOUTH" && TableLooks::getExtraAnimation() &&
               RemoteConfigFirebase::isConfEnabled("ENABLE_PIECE_CONNECT_ANIMATION",
                                                   AppShell::getEnviroment() != "prod")) {
        // The user's tile joins the line with a glint and a ring the way it lies.
        if (auto glint = tile->part("glint")) AnimationPlayer::play(glint, 1, -1, 30, false, 1);
        if (auto curls = tile->part("curls")) {
            const char* way = id.size() == 2 && id[0] == id[1] ? "horizontal" : "vertical";
            curls->gotoAndStop(way);
            if (auto inner = curls->getChild<pf::MovieClip>(way))
                AnimationPlayer::play(inner, 1, -1, 30, false, 1);
        }
    }
    if (lastOfHand || tutorial_.takeStars()) {
        if (auto batida = tile->part("batidaAnim")) {
            batida->setVisible(true);
            std::weak_ptr<pf::MovieClip> weak = batida;
            AnimationPlayer::play(batida, 2, -1, 30, false, 1, [weak] {
                if (auto b = weak.lock()) b->setVisible(false);
            });
        }
        if (lastOfHand)
            for (const auto& s : directions)
                if (auto balloon =
                        getObjAs<pf::MovieClip>("action_balloon_" + TableText::lowerKey(s), guiLayer.get()))
                    balloon->setVisible(false);
    }
}

void DominoGameScreen::initHeavyAnimation(const DominoPiecePtr& tile) {
    deinitHeavy();
    heavyAnim = pf::ClipLibrary::createAs<pf::MovieClip>("DominoHeavy");
    if (!heavyAnim) return;
    if (!tile || !tile->parent()) {
        playLog().warn("initHeavyAnimation piece not found");
        return;
    }
    auto* parent = tile->parent();
    parent->addChild(heavyAnim);
    parent->setChildIndex(tile.get(), parent->numChildren() - 1);
    heavyAnim->setX(tile->x());
    heavyAnim->setY(tile->y());
    heavyAnim->setRotation(tile->rotation());
    heavyAnim->setVisible(true);
    TableSound::play(GameSoundsFiles::DOMINO_HEAVY_SFX);
    AnimationPlayer::play(heavyAnim, 1, -1, 30, false, 1, [this] { deinitHeavy(); });
}

void DominoGameScreen::deinitHeavy() {
    if (heavyAnim && heavyAnim->parent()) heavyAnim->parent()->removeChild(heavyAnim.get());
    heavyAnim.reset();
}

void DominoGameScreen::onPieceSelected(const DominoPiecePtr& piece) {
    dimPreview();
    if (piece->isSelected()) return;
    piece->setSelected(true);
    if (auto shade = shadeOf(*piece)) {
        shade->gotoAndStop(2);
        shade->setVisible(true);
        shade->setMouseEnabled(false);
    }
    currentSelection_ =
        pf::Tween::to(*piece, 0.1, {{"x", piece->initialX}, {"y", piece->initialY - 30}}, {.owner = owner()});
    animTimeline->append(currentSelection_);
    std::vector<pf::AnimationPtr> returns;
    for (const auto& other : hands["SOUTH"]) {
        if (other == piece) continue;
        if (other->isSelected()) {
            other->setSelected(false);
            if (auto shade = shadeOf(*other)) {
                shade->gotoAndStop(1);
                shade->setVisible(false);
            }
        }
        if (other->x() != other->initialX || other->y() != other->initialY)
            returns.push_back(pf::Tween::to(*other, 0.1, {{"x", other->initialX}, {"y", other->initialY}},
                                            {.owner = owner()}));
    }
    if (!returns.empty()) animTimeline->appendMultiple(returns);
}

void DominoGameScreen::deselectPiece(const DominoPiecePtr& piece) {
    if (needPlay66)
        showErrorMessage(getString("domino_not_valid_greater66"));
    else if (needPlayBiggestDouble)
        showErrorMessage(getString("domino_not_valid_dobre"));
    hidePiecePreview();
    if (auto shade = shadeOf(*piece)) {
        shade->gotoAndStop(1);
        shade->setVisible(false);
    }
    piece->setSelected(false);
    std::weak_ptr<DominoPiece> weak = piece;
    animTimeline->append(pf::Tween::to(*piece, 0.1, {{"x", piece->initialX}, {"y", piece->initialY}},
                                       {.onStart =
                                            [this, weak] {
                                                auto p = weak.lock();
                                                if (!p || currentPlayerPosition != myPlayerPos) return;
                                                enablePieceDrag(p);
                                            },
                                        .owner = owner()}));
}

void DominoGameScreen::onPlayPiece(const DominoPiecePtr& piece, int side) {
    if (!isPlayProcessing && checkValidPlay(piece, side, true)) {
        isPlayProcessing = true;
        piece->setSelected(true);
        propagateMethod("onPieceSelection",
                        pf::List::make({pf::Value(piece->getID()), pf::Value(1), pf::Value(false)}));
        propagateMethod("onPlay", pf::List::make({pf::Value(side)}));
        const double scale = gameScreen ? gameScreen->scaleX() : 1;
        showLoadingIcon(nullptr, x() * scale, y() * scale);
        return;
    }
    deselectPiece(piece);
}

void DominoGameScreen::onTableClick(pf::Event& e) {
    auto* mouse = dynamic_cast<pf::MouseEvent*>(&e);
    if (!mouse || !gameScreen) return;
    const pf::Point at = gameScreen->globalToLocal({mouse->stageX, mouse->stageY});
    for (const auto& tile : hands["SOUTH"])
        if (tile->isSelected()) {
            tryPlayingPiece(tile, at.x, at.y, false);
            return;
        }
    if (currentPlayerPosition != myPlayerPos) return;
    for (const auto& tile : hands["SOUTH"])
        if (tile->mouseEnabled()) {
            errorMessage("noPieceSelected");
            return;
        }
}

// ---------------------------------------------------------------------- messages

void DominoGameScreen::showErrorMessage(const std::string& msg, const pf::Value&, bool, bool cantPass) {
    if (dragPiece)
        animTimeline->append(
            pf::Tween::to(*dragPiece, 0.05, {{"x", dragPieceX}, {"y", dragPieceY}}, {.owner = owner()}));
    // At the four-seat table without a boneyard the message holds the animations queued after it.
    GameScreen::errorMessage(msg, !hasBoneyard() && !cantPass ? animTimeline : nullptr);
}

void DominoGameScreen::refusedPlayMessage(const std::string& msg, const pf::Value& timeline,
                                          bool changeVisibility, bool cantPass) {
    showErrorMessage(msg, timeline, changeVisibility, cantPass);
    if (!isPlayProcessing || currentPlayerPosition != myPlayerPos) return;
    isPlayProcessing = false;
    for (const auto& tile : hands["SOUTH"])
        if (tile->isSelected()) deselectPiece(tile);
    appendDelayed(0.1, [this] {
        if (currentPlayerPosition == myPlayerPos) setDragEnabled(true);
    });
}

void DominoGameScreen::errorMessage(const std::string& msg, pf::TimelinePtr timeline) {
    if (msg == "Jogo trancado") {
        jogoTrancado();
        return;
    }
    if (msg == "Compra não permitida") return;
    if (dragPiece)
        animTimeline->append(
            pf::Tween::to(*dragPiece, 0.05, {{"x", dragPieceX}, {"y", dragPieceY}}, {.owner = owner()}));
    if (!timeline && !hasBoneyard()) timeline = animTimeline;
    GameScreen::errorMessage(msg, isDominoMano() ? nullptr : timeline);
}

// ---------------------------------------------------------------------- the play reports

void DominoGameScreen::playPiece(const std::string& pieceId, int side, const pf::Value& piecesOnTable,
                                 const pf::Value& handSouth, const pf::Value& handNorth,
                                 const pf::Value& handEast, const pf::Value& handWest,
                                 const pf::Value& piecesToBuy, const pf::Value& firstPieceId) {
    if (pieceId.size() != 2 || (side != LEFT_SIDE && side != RIGHT_SIDE)) {
        playLog().error("playPiece with a bad tile {} or side {} ignored", pieceId, side);
        return;
    }
    if (dragPiece) {
        disablePieceToPlay(dragPiece);
        dragPiece.reset();
    }
    hideLoadingIcon();
    const std::string code = DominoUtils::normalized(pieceId);
    lastPlayedPieceId = code;
    turns().hideCurrentPlayerLight();
    TableSound::stopLoop();
    alreadyPlayed = true;
    tip_.cancel();
    tutorial_.onTilePlayed();
    const std::string seat = currentPlayerPosition;
    if (seat == myPlayerPos) removeShineLastHandPiece();
    const auto table = codesOf(piecesOnTable);
    const auto south = codesOf(handSouth), north = codesOf(handNorth);
    const auto east = codesOf(handEast), west = codesOf(handWest), trash = codesOf(piecesToBuy);
    const std::string first = firstPieceId.isText() ? firstPieceId.text() : std::string();
    bool complete = table && south && north && !first.empty() && (isDominoMano() || (east && west)) &&
                    (!hasBoneyard() || trash);
    // Lists that no set can fill are no state to check the table against, nor to rebuild it from.
    if (complete) {
        std::vector<std::vector<std::string>> lists = {*table, *south, *north};
        if (!isDominoMano()) lists.insert(lists.end(), {*east, *west});
        if (hasBoneyard()) lists.push_back(*trash);
        complete = stateFitsTheSet("playPiece", lists, hasBoneyard() ? trash->size() : 0);
    }
    appendDelayed(0.01, [=, this] {
        appendDelayed(0.01, [=, this] {
            playPieceImpl(code, side, seat, table.value_or(std::vector<std::string>{}),
                          south.value_or(std::vector<std::string>{}),
                          north.value_or(std::vector<std::string>{}), east, west, trash, first, complete);
        });
    });
    showActionAndClose(true, seat);
}

void DominoGameScreen::playPieceImpl(
    const std::string& pieceId, int side, const std::string& seatGiven, const std::vector<std::string>& table,
    const std::vector<std::string>& south, const std::vector<std::string>& north,
    const std::optional<std::vector<std::string>>& east, const std::optional<std::vector<std::string>>& west,
    const std::optional<std::vector<std::string>>& trash, const std::string& firstPieceId, bool complete) {
    if (hasBoneyard() && buyBox.isOpen()) buyBox.close();
    setDragEnabled(false);
    hidePiecePreview();
    if (dragPiece)
        animTimeline->append(pf::Tween::to(
            *dragPiece, 0.05, {{"x", dragPiece->initialX}, {"y", dragPiece->initialY}}, {.owner = owner()}));
    const std::string seat = seatGiven.empty() ? currentPlayerPosition : seatGiven;
    DominoPiecePtr piece = getHandPiece(seat, pieceId);
    std::string owner_ = seat;
    if (!piece)
        for (const auto& [other, list] : hands)
            if (other != TRASH)
                if ((piece = getHandPiece(other, pieceId))) {
                    playLog().debug("piece was null but found it in hand {}", other);
                    owner_ = other;
                    break;
                }
    if (!piece) {
        playLog().warn("piece not found: {}", pieceId);
        if (line.chain().contains(pieceId)) {
            playLog().warn("dominoLinkedList alrady contains {}; returning!", pieceId);
            return;
        }
        auto it = piecesInGame.find(pieceId);
        if (it == piecesInGame.end()) {
            playLog().error("piece not found in dominoLinkedList: {}", pieceId);
            return;
        }
        piece = it->second;
    }
    if (seat == "SOUTH")
        for (const auto& tile : hands["SOUTH"])
            if (auto shade = shadeOf(*tile)) {
                shade->gotoAndStop(1);
                shade->setVisible(false);
            }
    // The layout keeps a rotation no rule of it sets: it lays tiles out from upright, whatever hand
    // they fly from.
    const double handRotation = piece->rotation();
    piece->setRotation(0);
    const auto place = line.getPiecePositionOnTable(piece, side);
    piece->setRotation(handRotation);
    DominoLineLayout::handlePiece3D(*piece, place.rotation, line.piece3DOffset);
    handlePiece3DType(piece.get());
    piece->removeEventListeners(pf::MouseEvent::CLICK);
    disablePieceToPlay(piece);
    if (gameScreen) gameScreen->setChildIndex(piece, gameScreen->numChildren() - 1);
    auto& list = hand(owner_);
    const bool last = list.size() <= 1 && line.chain().getLength() > 7;
    std::weak_ptr<DominoPiece> weak = piece;
    const auto landed = [=, this] {
        auto p = weak.lock();
        if (!p) return;
        p->setVisible(true);
        line.apply(*p, place);
        landingEffects(p, owner_, last);
        TableSound::play(GameSoundsFiles::DOMINO_PIECE_SFX);
        if (!complete || endedMatch) return;
        if (!gameStateOk(table, south, north, isDominoMano() ? std::nullopt : east,
                         isDominoMano() ? std::nullopt : west, hasBoneyard() ? trash : std::nullopt))
            refreshPiecesWithServerData(table, south, north, east.value_or(std::vector<std::string>{}),
                                        west.value_or(std::vector<std::string>{}),
                                        trash.value_or(std::vector<std::string>{}), firstPieceId, true);
    };
    const pf::TweenProps onLine = {
        {"x", place.x}, {"y", place.y}, {"rotation", place.rotation}, {"scale", place.scale}, {"alpha", 1}};
    // The last tile of a hand flies at 30 frames a second, and back at the app's rate when it lies.
    const auto lastStart = [this, weak] {
        if (auto* stage = getStage()) stage->setFrameRate(30);
        if (auto p = weak.lock()) p->setFlipped(false);
    };
    if (last && TableLooks::getExtraAnimation()) {
        pf::TweenProps raised = onLine;
        for (auto& [prop, value] : raised)
            if (prop == "scale") value = place.scale * 2.5;
        animTimeline->append(pf::Tween::to(*piece, 0.4, raised,
                                           {.ease = pf::Ease::cubicOut,
                                            .onStart = lastStart,
                                            .onComplete =
                                                [=, this] {
                                                    auto p = weak.lock();
                                                    if (!p) return;
                                                    pf::Tween::to(*p, 0.4, onLine,
                                                                  {.ease = pf::Ease::cubicIn,
                                                                   .onComplete =
                                                                       [this, landed] {
                                                                           adjustFrameRate();
                                                                           landed();
                                                                       },
                                                                   .owner = owner()});
                                                },
                                            .owner = owner()}));
    } else if (last) {
        animTimeline->append(pf::Tween::to(*piece, 0.4, onLine,
                                           {.ease = pf::Ease::cubicIn,
                                            .onStart = lastStart,
                                            .onComplete =
                                                [this, landed] {
                                                    adjustFrameRate();
                                                    landed();
                                                },
                                            .owner = owner()}));
    } else {
        animTimeline->append(pf::Tween::to(*piece, 0.3, onLine,
                                           {.ease = pf::Ease::cubicOut,
                                            .onStart =
                                                [weak] {
                                                    if (auto p = weak.lock()) p->setFlipped(false);
                                                },
                                            .onComplete = landed,
                                            .owner = owner()}));
    }
    if (!last) {
        // The re-centring measures the line with the tile where it lands; it flies there from the hand.
        const double x = piece->x(), y = piece->y(), scale = piece->scaleX();
        line.apply(*piece, place);
        recentreLine(true);
        piece->setX(x);
        piece->setY(y);
        piece->setRotation(handRotation);
        piece->setScale(scale);
    }
    list.erase(std::remove(list.begin(), list.end(), piece), list.end());
    auto closing = reorganizeHand(owner_);
    if (!closing.empty()) animTimeline->appendMultiple(closing);
    updateHandPieceCount(owner_);
    if (owner_ == "SOUTH" && list.size() == 1 && !endedMatch)
        appendDelayed(0.1, [this] {
            if (!endedMatch) shineLastHandPiece();
        });
    sendPlayReports(owner_, pieceId, side);
}

void DominoGameScreen::recentreLine(bool animate) {
    if (line.needsReorganize()) layOut(line.redrawTable(line.chain().getPiecesAsArray()), animate);
}

void DominoGameScreen::layOut(const std::vector<DominoLineLayout::Placement>& placements, bool animate) {
    std::vector<pf::AnimationPtr> moves;
    for (const auto& [tile, place] : placements) {
        if (!animate) {
            line.apply(*tile, place);
            continue;
        }
        std::weak_ptr<DominoPiece> weak = tile;
        moves.push_back(pf::Tween::to(
            *tile, 0.8,
            {{"x", place.x}, {"y", place.y}, {"rotation", place.rotation}, {"scale", place.scale}},
            {.onStart =
                 [this, weak, place] {
                     if (auto p = weak.lock())
                         DominoLineLayout::handlePiece3D(*p, place.rotation, line.piece3DOffset);
                 },
             .onComplete =
                 [this, weak, place] {
                     if (auto p = weak.lock()) line.apply(*p, place);
                 },
             .owner = owner()}));
    }
    if (!moves.empty()) animTimeline->appendMultiple(moves);
}

void DominoGameScreen::sendPlayReports(const std::string& seat, const std::string& pieceId, int side) {
    if (!isTreino()) return;
    std::vector<std::string> left, onLine;
    for (const auto& tile : hands[seat]) left.push_back(tile->getID());
    for (const auto& tile : line.chain().getPiecesAsArray()) onLine.push_back(tile->getID());
    const int seconds = DominoAchievements::turnSeconds(engine ? engine->startTurnTime : turnStartMs,
                                                        pf::EventLoop::current().now());
    auto* c = DIVUSharedController::getInstance();
    if (!c) return;
    for (const auto& report : DominoAchievements::piecePlayed(seat, pieceId, side, left, onLine, seconds))
        c->propagateMethodWithErrorCallback(report.method, nullptr, nullptr,
                                            std::make_shared<pf::List>(report.args), true);
}

}  // namespace zt
