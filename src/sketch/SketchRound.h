#pragma once

#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Tween.h"
#include "platform/value/List.h"

namespace zt {

class SketchGameScreen;

/// A turn of the drawing game as the server runs it: the offer of words and its countdown, the
/// word given, drawing and its time bar, tips, guesses found, and the results of a word and of
/// the game.
class SketchRound {
  public:
    static constexpr int CHOICE_SECONDS = 30;
    static constexpr int RESULT_SECONDS = 10;
    static constexpr double DRAW_SECONDS = 120;
    static constexpr double WARNING_SECONDS = 105;
    static constexpr uint32_t BAR_COLOUR = 0x00FF33;
    static constexpr uint32_t WARNING_COLOUR = 0xFF0033;

    explicit SketchRound(SketchGameScreen& table) : table_(table) {}

    void prepare();
    void turnStart(const std::string& seat);
    void showChooseWordDialog(const std::vector<std::string>& words);
    void chooseWord(int index);
    void passTurn();
    void updateCurrentWord(const std::string& word);
    void beginMatch();
    void showTip(const std::string& text);
    void showAsWinner(const std::string& seat);
    void updateScore(const pf::ListPtr& nicks, const pf::ListPtr& points);
    void endMatch(const pf::ListPtr& nicks, const pf::ListPtr& points, const std::string& word);
    void endGameSketch(const pf::ListPtr& nicks, const pf::ListPtr& points);
    void stop();

    bool warning() const { return warning_; }
    double barX() const;
    const std::vector<std::string>& offeredWords() const { return words_; }
    pf::MovieClipPtr resultClip() const { return result_; }

  private:
    void prepareDrawing();
    void hideOverlay();
    void countdownTick(int left);
    void resetPlayState(bool mayDraw);
    void showResult(const std::string& title, const std::string& word, const pf::ListPtr& nicks,
                    const pf::ListPtr& points, const std::string& endCall);
    /// A result on screen: its clip, the call sent at its end and its countdown.
    struct Result {
        pf::MovieClipPtr clip;
        std::string endCall;
        pf::TaskHandle tick;
    };
    /// One second of a result's countdown, from RESULT_SECONDS down; at 0 the clip goes and its end
    /// call is sent.
    void resultTick(const std::shared_ptr<Result>& shown, int left);
    void blink();
    pf::MovieClipPtr timeBar() const;

    SketchGameScreen& table_;
    std::vector<std::string> words_;
    pf::TaskHandle countdown_;
    std::shared_ptr<pf::Tween> barTween_;
    std::shared_ptr<pf::Tween> blinkTween_;
    bool warning_ = false;
    /// The latest result shown, and every result still counting down.
    pf::MovieClipPtr result_;
    std::vector<std::shared_ptr<Result>> results_;
    /// The word-choice overlay (it moves to the GUI layer when shown).
    pf::MovieClipPtr overlay_;
};

}  // namespace zt
