/*
 * Runs one player's turn from its start to the results and reports the player's choices to the
 * server. A turn goes through turnStart, then showChooseWordDialog or updateCurrentWord for the
 * drawer, beginMatch for the time bar, and endMatch or endGameSketch for the results. The table's
 * isMyTurnSketch separates drawer from guesser: the methods here set it, and both they and the
 * canvas slides read it. prepare() has to come first, since it finds the word dialog and attaches
 * its buttons. Timers and tweens belong to the table's owner, and stop() ends those kept here.
 */
#include "sketch/SketchRound.h"

#include <algorithm>
#include <cctype>

#include "avatar/Avatar.h"
#include "graphics/table/TableSound.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/display/Utf8.h"
#include "platform/tween/Ease.h"
#include "sketch/SketchClips.h"
#include "sketch/SketchGameScreen.h"
#include "sound/GameSoundsFiles.h"
#include "utils/Logger.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace {

Logger& sketchRoundLog() {
    static Logger& l = Logger::getLogger("sketch::SketchRound");
    return l;
}

// The bar's x at the start of the drawing time; beginMatch moves it from here to 0.
constexpr double kBarStart = -498;
constexpr double kBlinkS = 0.5;

// Words come in any language: their letters change case as letters, accented ones too.
std::string upper(const std::string& s) {
    return ZTStringUtils::toUpperCase(s);
}

std::string lower(const std::string& s) {
    return ZTStringUtils::toLowerCase(s);
}

// Control characters, Unicode spaces, the zero-width space and the byte order mark all count as
// blank, so showTip gives them no slot.
bool isBlank(char32_t c) {
    return c <= 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200B) ||
           c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

/// A name or number of a server list as text; nothing for a missing one.
std::string textOf(const pf::Value& v) {
    return v.isNullish() ? "" : v.toText();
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
    // Kept as a member because showChooseWordDialog moves the clip to guiLayer, away from the
    // screen where it is looked up here.
    overlay_ = overlay;
    if (!overlay) return;
    // The buttons are numbered from 1 and words_ from 0, so "word1" chooses index 0.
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
    // Puts every player, the coming drawer too, into the guessing state with an empty, disabled
    // canvas. The drawer leaves that state only through prepareDrawing, once a word is offered or
    // given.
    const bool mine = seat == table_.myPlayerPos;
    if (!mine) table_.errorMessage(SketchGameScreen::getString("playerDrawingTurn", {table_.getNick(seat)}));
    // Frame 2 marks the seat whose turn it is and frame 1 the others; showAsWinner uses frame 3.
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
    // Must come before minimize(), whose arrival step reads the flag to decide whether the board
    // and the tools are on.
    table_.isMyTurnSketch = false;
    table_.minimize();
}

// Hands the tools to the drawer and takes away the guess line. It does not enable the board
// itself; beginMatch does that, as does a canvas slide that ends while the flag is set.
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
    if (words_.size() > 3)
        sketchRoundLog().warn("showChooseWordDialog: {} words offered; the first three are shown",
                              words_.size());
    // Always leaves exactly three entries, so the loops below can index freely. With two words the
    // third becomes empty, and its button, its points and stars 5 and 6 are hidden.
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
    // Only the words given are offered: a button without a word is not shown.
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        auto button = overlay->getChild<pf::MovieClip>("word" + n);
        setText(button, "word", ZTStringUtils::capitalize(words_[static_cast<size_t>(i)]));
        const bool offered = !words_[static_cast<size_t>(i)].empty();
        if (button) button->setVisible(offered);
        if (auto points = overlay->getChildByName("points" + n)) points->setVisible(offered);
        // Each word has its two stars.
        for (int s = 2 * i + 1; s <= 2 * i + 2; ++s)
            if (auto star = overlay->getChildByName("star" + std::to_string(s))) star->setVisible(offered);
    }
    // A countdown left from an earlier dialog would otherwise end this turn too early.
    countdown_.cancel();
    countdownTick(CHOICE_SECONDS);
    prepareDrawing();
}

// Each tick schedules the next and shows the seconds that remain after it. Starting from 3, the
// text reads 2, 1 and 0 a second apart, and at 0 the turn is given up just as passTurn does.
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
    // The empty entries that fill the list up to three are refused like an index out of range.
    if (index < 0 || index >= static_cast<int>(words_.size()) || words_[static_cast<size_t>(index)].empty())
        return;
    // Without this the countdown would run on and end the turn although a word was chosen.
    countdown_.cancel();
    hideOverlay();
    showTip(upper(words_[static_cast<size_t>(index)]));
    // The server gets the word in lower case together with its index, while the tip board shows it
    // in upper case.
    table_.propagateMethod("chooseWordMobile",
                           pf::List::make({lower(words_[static_cast<size_t>(index)]), index}));
}

void SketchRound::passTurn() {
    // Stopped first, so the end of the turn is not sent a second time when the countdown runs out.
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
    // Two tweens on the same bar would both write its x, so the earlier one is ended first.
    if (barTween_) barTween_->kill();
    warning_ = false;
    if (bar) {
        // From wherever it stands, the bar reaches its end when the drawing time is over.
        barTween_ = pf::Tween::to(
            *bar, DRAW_SECONDS, {{"x", 0}},
            {.ease = pf::Ease::linear,
             .onUpdate =
                 [this] {
                     // The ease is linear, so progress is the share of the drawing time that has
                     // passed. onUpdate runs again and again, and warning_ lets the sound and the
                     // blinking start only once in each run.
                     if (!warning_ && barTween_ && barTween_->progress() > WARNING_SECONDS / DRAW_SECONDS) {
                         warning_ = true;
                         TableSound::play(GameSoundsFiles::TIC_TAC_SFX);
                         blink();
                     }
                 },
             .owner = table_.owner()});
    }
    if (auto m = table_.gameScreen->getChildByName("maximize")) m->setVisible(table_.isMyTurnSketch);
    // maximize() adds its own delay of one second, so the canvas starts to move about 2 seconds
    // from here and arrives after about 2.4.
    if (table_.isMyTurnSketch) table_.owner().delayedCall(1, [this] { table_.maximize(); });
}

// Repeats without end, back and forth between the two tints, until resetPlayState or stop kills
// the tween.
void SketchRound::blink() {
    auto bar = timeBar() ? timeBar()->getChild<pf::MovieClip>("bar") : nullptr;
    if (!bar) return;
    blinkTween_ = pf::Tween::to(*bar, kBlinkS, {{"tint", WARNING_COLOUR}},
                                {.owner = table_.owner(), .repeat = -1, .yoyo = true});
}

// Shows a word centred on the ten slots, without its blanks. The text is decoded to code points
// first, because counting bytes would give an accented letter more than one slot.
void SketchRound::showTip(const std::string& text) {
    auto board = table_.gameScreen->getChild<pf::MovieClip>("tipBoard");
    if (!board) return;
    // One slot a letter, whatever its bytes: an accented letter takes one slot like any other.
    std::u32string t;
    for (char32_t c : pf::Utf8::decode(text))
        if (!isBlank(c)) t += c;
    // The board has ten slots: a longer tip shows its first ten letters.
    if (t.size() > 10) {
        sketchRoundLog().warn("showTip: a tip of {} letters; the board shows its first ten", t.size());
        t.resize(10);
    }
    // Slots of an earlier, longer tip would stay visible beside the new one if they were not all
    // hidden first.
    for (int i = 0; i < 10; ++i)
        if (auto slot = board->getChildByName("letter_" + std::to_string(i))) slot->setVisible(false);
    // Four letters give (10 - 4) / 2 = 3 and fill slots 3 to 6; five give 2 and fill slots 2 to 6,
    // leaving the spare slot on the right. The cut to ten above keeps the unsigned subtraction
    // from wrapping.
    const int first = static_cast<int>(10 - t.size()) / 2;
    for (size_t i = 0; i < t.size(); ++i) {
        auto slot = board->getChild<pf::MovieClip>("letter_" + std::to_string(first + static_cast<int>(i)));
        if (!slot) continue;
        setText(slot, "letter", pf::Utf8::encode(std::u32string(1, t[i])));
        slot->setVisible(true);
    }
}

void SketchRound::showAsWinner(const std::string& seat) {
    auto box = table_.avatarBox(seat);
    if (!box) return;
    box->gotoAndStop(3);
    // The drawer hears the success sound as well when somebody guesses the word.
    const bool own = seat == table_.myPlayerPos || table_.isMyTurnSketch;
    TableSound::play(own ? "correct_word.mp3" : "enemy_word.mp3");
}

void SketchRound::updateScore(const pf::ListPtr& nicks, const pf::ListPtr& points) {
    // The lists are paired by index and the longer one's tail is ignored. A nick without a seat or
    // an avatar box is skipped.
    for (size_t i = 0; i < nicks->size() && i < points->size(); ++i) {
        const std::string seat = table_.getPosition(textOf(nicks->at(i)));
        auto box = seat.empty() ? nullptr : table_.avatarBox(seat);
        if (!box) continue;
        setText(box, "pts", textOf(points->at(i)));
    }
}

// ---------------------------------------------------------------- results

void SketchRound::resetPlayState(bool mayDraw) {
    // Clears what the turn left behind and sets who may draw next: endMatch passes false, which
    // brings back the guessing state, and endGameSketch passes true, which gives this player the
    // canvas and hides the keyboard.
    table_.board().clearBoard();
    // Both tweens have to end before the bar is put back, or they would go on changing its place
    // and tint.
    if (barTween_) barTween_->kill();
    barTween_.reset();
    if (blinkTween_) blinkTween_->kill();
    blinkTween_.reset();
    if (auto bar = timeBar() ? timeBar()->getChild<pf::MovieClip>("bar") : nullptr) {
        bar->setX(kBarStart);
        pf::Tween::to(*bar, 0, {{"tint", BAR_COLOUR}});
    }
    warning_ = false;
    if (auto m = table_.gameScreen->getChildByName("maximize")) m->setVisible(false);
    auto board = table_.gameScreen->getChild<pf::MovieClip>("tipBoard");
    // The letters are hidden one by one as well as the board, because arrivedSmall shows the board
    // again when the canvas has slid back.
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
    // An empty word means that the turn was passed, and the title says so.
    const std::string title =
        word.empty() ? SketchGameScreen::getString("playerPassedTurn") : std::string("Resultado da palavra:");
    showResult(title, word, nicks, points, "onEndMatch");
}

void SketchRound::endGameSketch(const pf::ListPtr& nicks, const pf::ListPtr& points) {
    resetPlayState(true);
    TableSound::stopLoop();
    for (const auto& s : SketchGameScreen::sketchSeats())
        if (auto box = table_.avatarBox(s)) setText(box, "pts", "0");
    showResult(SketchGameScreen::getString("winner"), nicks->empty() ? "" : textOf(nicks->at(0)), nicks,
               points, "onEndGame");
    table_.invites().showFacebookButton();
}

void SketchRound::showResult(const std::string& title, const std::string& word, const pf::ListPtr& nicks,
                             const pf::ListPtr& points, const std::string& endCall) {
    // Every result screen has its own record with clip, timer and end call, so a new one can open
    // while an older one is still counting down.
    auto shown = std::make_shared<Result>();
    shown->endCall = endCall;
    shown->clip = SketchClips::matchScreen();
    shown->clip->setName("SketchMatchScreen");
    results_.push_back(shown);
    result_ = shown->clip;
    table_.gameScreen->addChild(result_);
    result_->setAlpha(0);
    table_.getAnimTimeline()->append(pf::Tween::to(*result_, 1, {{"alpha", 1}}, {.owner = table_.owner()}));
    setText(result_, "resultWord", upper(word));
    setText(result_, "title", title);
    // The clip has eight rows. All are hidden first and only the filled ones shown again, so nicks
    // past the eighth are left out.
    for (int i = 0; i < 8; ++i)
        if (auto row = result_->getChildByName("avatar_box_" + std::to_string(i))) row->setVisible(false);
    for (size_t i = 0; i < nicks->size() && i < 8; ++i) {
        auto row = result_->getChild<pf::MovieClip>("avatar_box_" + std::to_string(i));
        if (!row) continue;
        const std::string nick = textOf(nicks->at(i));
        setText(row, "playerName", nick);
        // A player without an entry in the points list gets "0".
        setText(row, "pts", i < points->size() ? textOf(points->at(i)) : "0");
        setText(row, "pos", std::to_string(i + 1) + "º");
        if (auto a = row->getChild<Avatar>("avatar")) {
            auto seated = table_.getAvatar(nick);
            // A player still seated lends the picture already on the table; for anyone else the
            // avatar is loaded with an empty value.
            if (seated && seated->avatarImg)
                a->loadAvatar(nick, seated->avatarImg, table_.getPosition(nick));
            else
                a->loadAvatar(nick, pf::Value(), table_.getPosition(nick));
            a->gotoAndStop("inGame");
            a->disableClick();
        }
        row->setVisible(true);
    }
    resultTick(shown, RESULT_SECONDS);
}

void SketchRound::resultTick(const std::shared_ptr<Result>& shown, int left) {
    // The record owns this timer, so a strong pointer in the callback would make the two keep each
    // other alive. With a weak one, clearing results_ is enough to let the record go.
    std::weak_ptr<Result> weak = shown;
    shown->tick = table_.owner().delayedCall(1, [this, weak, left] {
        auto r = weak.lock();
        if (!r) return;
        setText(r->clip, "autoClose",
                SketchGameScreen::getString("thisWindowWillClose", {std::to_string(left - 1)}));
        if (left - 1 > 0) {
            resultTick(r, left - 1);
            return;
        }
        // The record is dropped below while the fade is still queued, so the callback keeps only
        // the clip, weakly, and checks that it still has a parent to be removed from.
        std::weak_ptr<pf::MovieClip> clip = r->clip;
        table_.getAnimTimeline()->append(pf::Tween::to(*r->clip, 1, {{"alpha", 0}},
                                                       {.onComplete =
                                                            [clip] {
                                                                auto c = clip.lock();
                                                                if (c && c->parent())
                                                                    c->parent()->removeChild(c.get());
                                                            },
                                                        .owner = table_.owner()}));
        results_.erase(std::remove(results_.begin(), results_.end(), r), results_.end());
        // The local r keeps the record alive after the erase. The server is told once the fade is
        // queued, not when it has finished.
        table_.propagateMethod(r->endCall);
    });
}

// Ends the countdowns without sending their end calls, so nothing more reaches the server from an
// open dialog or result screen by timeout.
void SketchRound::stop() {
    countdown_.cancel();
    for (auto& r : results_) r->tick.cancel();
    results_.clear();
    if (barTween_) barTween_->kill();
    if (blinkTween_) blinkTween_->kill();
}

}  // namespace zt
