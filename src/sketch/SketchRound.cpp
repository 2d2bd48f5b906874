#include "sketch/SketchRound.h"

#include <algorithm>
#include <cctype>

#include "avatar/Avatar.h"
#include "graphics/table/TableSound.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/tween/Ease.h"
#include "sketch/SketchClips.h"
#include "sketch/SketchGameScreen.h"
#include "sound/GameSoundsFiles.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace {

constexpr double kBarStart = -498;
constexpr double kBlinkS = 0.5;

std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

void setText(const pf::MovieClipPtr& parent, const std::string& name, const std::string& text) {
    if (!parent) return;
    if (auto t = parent->getChild<pf::TextField>(name)) t->setText(text);
}

}  // namespace

pf::MovieClipPtr SketchRound::timeBar() const {
    return table_.gameScreen ? table_.gameScreen->getChild<pf::MovieClip>("timeBar") : nullptr;
}

double SketchRound::barX() const {
    auto bar = timeBar() ? timeBar()->getChildByName("bar") : nullptr;
    return bar ? bar->x() : kBarStart;
}

void SketchRound::prepare() {
    auto screen = table_.gameScreen;
    auto overlay = screen ? screen->getChild<pf::MovieClip>("overlayWord") : nullptr;
    overlay_ = overlay;
    if (!overlay) return;
    for (int i = 1; i <= 3; ++i)
        if (auto w = overlay->getChildByName("word" + std::to_string(i)))
            w->addEventListener(
                pf::MouseEvent::CLICK, [this, i](pf::Event&) { chooseWord(i - 1); }, table_.owner());
    if (auto pass = overlay->getChildByName("pass"))
        pass->addEventListener(
            pf::MouseEvent::CLICK, [this](pf::Event&) { passTurn(); }, table_.owner());
    overlay->setVisible(false);
}

// ---------------------------------------------------------------- a turn

void SketchRound::turnStart(const std::string& seat) {
    const bool mine = seat == table_.myPlayerPos;
    if (!mine) table_.errorMessage(SketchGameScreen::getString("playerDrawingTurn", {table_.getNick(seat)}));
    for (const auto& s : SketchGameScreen::sketchSeats())
        if (auto box = table_.avatarBox(s)) box->gotoAndStop(s == seat ? 2 : 1);
    if (mine) table_.vibrateAndSound();
    table_.beginDistribution();
    if (mine) {
        table_.propagateMethod("onReadyToPlay");
        table_.propagateMethod("setUndoStepSize", pf::List::make({1}));
    }
    table_.tools().showDrawingTools(false);
    table_.board().setEnabled(false);
    table_.board().clearBoard();
    table_.keyboard().setVisible(true);
    table_.keyboard().showGuessLine(true);
    if (auto report = table_.gameScreen->getChildByName("report")) report->setVisible(true);
    table_.chatBox().setHeight(68);
    if (auto m = table_.gameScreen->getChildByName("maximize")) m->setVisible(false);
    table_.isMyTurnSketch = false;
    table_.minimize();
}

void SketchRound::prepareDrawing() {
    table_.board().currentTool = &PaintToolType::BRUSH;
    table_.tools().selectSwatch(12);
    table_.tools().refreshToolButtons();
    table_.isMyTurnSketch = true;
    table_.tools().showDrawingTools(true);
    table_.keyboard().showGuessLine(false);
    if (auto report = table_.gameScreen->getChildByName("report")) report->setVisible(false);
}

void SketchRound::showChooseWordDialog(const std::vector<std::string>& words) {
    auto overlay = overlay_;
    if (!overlay) return;
    words_ = words;
    words_.resize(3);
    table_.guiLayer->addChild(overlay);
    overlay->setVisible(true);
    overlay->setAlpha(0);
    table_.getAnimTimeline()->append(pf::Tween::to(*overlay, 0.5, {{"alpha", 1}}, {.owner = table_.owner()}));
    const std::string points = SketchGameScreen::getString("pointsCase");
    setText(overlay, "title", SketchGameScreen::getString("drawTime"));
    setText(overlay, "subtitle", SketchGameScreen::getString("chooseWord"));
    setText(overlay, "points1", "40 " + points);
    setText(overlay, "points2", "60 " + points);
    setText(overlay, "points3", "80 " + points);
    auto pass = overlay->getChild<pf::MovieClip>("pass");
    setText(pass, "passLabel", SketchGameScreen::getString("maumauPass"));
    setText(pass, "passPoints", "0 " + points);
    for (int s = 1; s <= 6; ++s)
        if (auto star = overlay->getChild<pf::MovieClip>("star" + std::to_string(s))) star->gotoAndStop(2);
    for (int i = 0; i < 3; ++i)
        setText(overlay->getChild<pf::MovieClip>("word" + std::to_string(i + 1)), "word",
                ZTStringUtils::capitalize(words_[i]));
    countdown_.cancel();
    countdownTick(CHOICE_SECONDS);
    prepareDrawing();
}

void SketchRound::countdownTick(int left) {
    countdown_ = table_.owner().delayedCall(1, [this, left] {
        setText(overlay_, "automaticPlay",
                SketchGameScreen::getString("thisWindowWillClose", {std::to_string(left - 1)}));
        if (left - 1 > 0) {
            countdownTick(left - 1);
            return;
        }
        table_.propagateMethod("endTimeOfCurrentPlayer");
        hideOverlay();
    });
}

void SketchRound::hideOverlay() {
    if (overlay_) overlay_->setVisible(false);
}

void SketchRound::chooseWord(int index) {
    if (index < 0 || index >= static_cast<int>(words_.size())) return;
    countdown_.cancel();
    hideOverlay();
    showTip(upper(words_[static_cast<size_t>(index)]));
    table_.propagateMethod("chooseWordMobile",
                           pf::List::make({lower(words_[static_cast<size_t>(index)]), index}));
}

void SketchRound::passTurn() {
    countdown_.cancel();
    table_.propagateMethod("endTimeOfCurrentPlayer");
    hideOverlay();
}

void SketchRound::updateCurrentWord(const std::string& word) {
    showTip(upper(word));
    Screen::showOverlay(SketchGameScreen::getString("currentWordIs", {word}));
    prepareDrawing();
}

void SketchRound::beginMatch() {
    if (table_.isMyTurnSketch) table_.board().setEnabled(true);
    auto bar = timeBar() ? timeBar()->getChild<pf::MovieClip>("bar") : nullptr;
    if (barTween_) barTween_->kill();
    warning_ = false;
    if (bar) {
        // The bar covers the rest of its way in the drawing time, at constant speed.
        const double speed = -kBarStart / DRAW_SECONDS;
        const double seconds = std::max(0.0, -bar->x() / speed);
        barTween_ = pf::Tween::to(
            *bar, seconds, {{"x", 0}},
            {.ease = pf::Ease::linear,
             .onUpdate =
                 [this] {
                     if (!warning_ && barTween_ && barTween_->progress() > WARNING_SECONDS / DRAW_SECONDS) {
                         warning_ = true;
                         TableSound::play(GameSoundsFiles::TIC_TAC_SFX);
                         blink();
                     }
                 },
             .owner = table_.owner()});
    }
    if (auto m = table_.gameScreen->getChildByName("maximize")) m->setVisible(table_.isMyTurnSketch);
    if (table_.isMyTurnSketch) table_.owner().delayedCall(1, [this] { table_.maximize(); });
}

void SketchRound::blink() {
    auto bar = timeBar() ? timeBar()->getChild<pf::MovieClip>("bar") : nullptr;
    if (!bar) return;
    blinkTween_ = pf::Tween::to(*bar, kBlinkS, {{"tint", WARNING_COLOUR}},
                                {.owner = table_.owner(), .repeat = -1, .yoyo = true});
}

void SketchRound::showTip(const std::string& text) {
    auto board = table_.gameScreen->getChild<pf::MovieClip>("tipBoard");
    if (!board) return;
    std::string t;
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) t += c;
    // The board has ten slots: a longer tip shows its first ten characters.
    if (t.size() > 10) t.resize(10);
    for (int i = 0; i < 10; ++i)
        if (auto slot = board->getChildByName("letter_" + std::to_string(i))) slot->setVisible(false);
    const int first = static_cast<int>(10 - t.size()) / 2;
    for (size_t i = 0; i < t.size(); ++i) {
        auto slot = board->getChild<pf::MovieClip>("letter_" + std::to_string(first + static_cast<int>(i)));
        if (!slot) continue;
        setText(slot, "letter", std::string(1, t[i]));
        slot->setVisible(true);
    }
    board->setVisible(true);
}

void SketchRound::showAsWinner(const std::string& seat) {
    auto box = table_.avatarBox(seat);
    if (!box) return;
    box->gotoAndStop(3);
    const bool own = seat == table_.myPlayerPos || table_.isMyTurnSketch;
    TableSound::play(own ? "correct_word.mp3" : "enemy_word.mp3");
}

void SketchRound::updateScore(const pf::ListPtr& nicks, const pf::ListPtr& points) {
    for (size_t i = 0; i < nicks->size() && i < points->size(); ++i) {
        const std::string seat = table_.getPosition(nicks->at(i).toText());
        auto box = seat.empty() ? nullptr : table_.avatarBox(seat);
        if (!box) continue;
        setText(box, "pts", points->at(i).toText());
    }
}

// ---------------------------------------------------------------- results

void SketchRound::resetPlayState(bool mayDraw) {
    table_.board().clearBoard();
    if (barTween_) barTween_->kill();
    barTween_.reset();
    if (blinkTween_) blinkTween_->kill();
    blinkTween_.reset();
    if (auto bar = timeBar() ? timeBar()->getChild<pf::MovieClip>("bar") : nullptr) {
        bar->setX(kBarStart);
        pf::Tween::to(*bar, 0, {{"tint", -1}});
    }
    warning_ = false;
    if (auto m = table_.gameScreen->getChildByName("maximize")) m->setVisible(false);
    auto board = table_.gameScreen->getChild<pf::MovieClip>("tipBoard");
    for (int i = 0; board && i < 10; ++i)
        if (auto slot = board->getChildByName("letter_" + std::to_string(i))) slot->setVisible(false);
    table_.keyboard().setVisible(!mayDraw);
    table_.keyboard().showGuessLine(!mayDraw);
    if (auto report = table_.gameScreen->getChildByName("report")) report->setVisible(!mayDraw);
    table_.tools().showDrawingTools(mayDraw);
    table_.isMyTurnSketch = mayDraw;
    table_.board().setEnabled(mayDraw);
    table_.chatBox().setHeight(mayDraw ? 104 : 68);
    if (board) board->setVisible(false);
    table_.minimize();
    for (const auto& s : SketchGameScreen::sketchSeats())
        if (auto box = table_.avatarBox(s)) box->gotoAndStop(1);
}

void SketchRound::endMatch(const pf::ListPtr& nicks, const pf::ListPtr& points, const std::string& word) {
    resetPlayState(false);
    TableSound::stopLoop();
    TableSound::play("ring.mp3");
    const std::string title = word.empty() ? SketchGameScreen::getString("playerPassedTurn")
                                           : SketchGameScreen::getString("sketchWordResult");
    showResult(title, word, nicks, points, "onEndMatch");
}

void SketchRound::endGameSketch(const pf::ListPtr& nicks, const pf::ListPtr& points) {
    resetPlayState(true);
    TableSound::stopLoop();
    for (const auto& s : SketchGameScreen::sketchSeats())
        if (auto box = table_.avatarBox(s)) setText(box, "pts", "0");
    showResult(SketchGameScreen::getString("winner"), nicks->empty() ? "" : nicks->at(0).toText(), nicks,
               points, "onEndGame");
}

void SketchRound::showResult(const std::string& title, const std::string& word, const pf::ListPtr& nicks,
                             const pf::ListPtr& points, const std::string& endCall) {
    if (result_ && result_->parent()) result_->parent()->removeChild(result_.get());
    resultCountdown_.cancel();
    result_ = SketchClips::matchScreen();
    result_->setName("SketchMatchScreen");
    table_.gameScreen->addChild(result_);
    result_->setAlpha(0);
    table_.getAnimTimeline()->append(pf::Tween::to(*result_, 1, {{"alpha", 1}}, {.owner = table_.owner()}));
    setText(result_, "resultWord", upper(word));
    setText(result_, "title", title);
    for (int i = 0; i < 8; ++i)
        if (auto row = result_->getChildByName("avatar_box_" + std::to_string(i))) row->setVisible(false);
    for (size_t i = 0; i < nicks->size() && i < 8; ++i) {
        auto row = result_->getChild<pf::MovieClip>("avatar_box_" + std::to_string(i));
        if (!row) continue;
        const std::string nick = nicks->at(i).toText();
        setText(row, "playerName", nick);
        setText(row, "pts", i < points->size() ? points->at(i).toText() : "0");
        setText(row, "pos", std::to_string(i + 1) + "º");
        if (auto a = row->getChild<Avatar>("avatar")) {
            auto seated = table_.getAvatar(nick);
            if (seated && seated->avatarImg)
                a->loadAvatar(nick, seated->avatarImg, table_.getPosition(nick));
            else
                a->loadAvatar(nick, pf::Value(), table_.getPosition(nick));
            a->gotoAndStop("inGame");
            a->disableClick();
        }
        row->setVisible(true);
    }
    resultTick(RESULT_SECONDS, endCall);
}

void SketchRound::resultTick(int left, const std::string& endCall) {
    resultCountdown_ = table_.owner().delayedCall(1, [this, left, endCall] {
        setText(result_, "autoClose",
                SketchGameScreen::getString("thisWindowWillClose", {std::to_string(left - 1)}));
        if (left - 1 > 0) {
            resultTick(left - 1, endCall);
            return;
        }
        if (auto clip = result_) {
            std::weak_ptr<pf::MovieClip> weak = clip;
            table_.getAnimTimeline()->append(pf::Tween::to(*clip, 1, {{"alpha", 0}},
                                                           {.onComplete =
                                                                [weak] {
                                                                    auto c = weak.lock();
                                                                    if (c && c->parent())
                                                                        c->parent()->removeChild(c.get());
                                                                },
                                                            .owner = table_.owner()}));
        }
        table_.propagateMethod(endCall);
    });
}

void SketchRound::stop() {
    countdown_.cancel();
    resultCountdown_.cancel();
    if (barTween_) barTween_->kill();
    if (blinkTween_) blinkTween_->kill();
}

}  // namespace zt
