#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/loop/EventDispatcher.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Timer.h"

namespace zt {

class BingoGameScreen;

/// The scripted practice round of a new player, inside the real hall: four cards picked for free,
/// six balls drawn by the script, marks, the gift meter filling with a choose power-up, a joker on
/// card B, the last-ball ring, the claim; the end is reported to the server and the hall is
/// entered again. Also the pattern demo of the prize card.
class BingoTutorial {
  public:
    explicit BingoTutorial(BingoGameScreen& hall) : hall_(hall) {}

    void startBingoTutorial();
    /// One step on (a tap on Next, the script's waits, the hall's events).
    void nextBingoTutorial();
    bool checkAllTutorialNumbers() const;
    /// Ends the tutorial, completed or not: the server is told.
    /// `tap`: the tap that ends it, where the loading icon shows.
    void endBingoTutorialClick(bool completed, pf::Event* tap = nullptr);
    void closeBingoTutorial();

    // ---------------------------------------------------------------- the hall's events
    /// The four-card option was picked.
    void cardPicked();
    /// A drawn number was marked on a card.
    void numberMarked(int number);
    /// A last-ball ring newly shows.
    void ringShown();
    /// The choose icon was tapped (the first time advances).
    void chooseTapped();
    /// The choose power-up turned the 13 of card B into a joker.
    void chooseApplied();
    /// The power-up info panel was closed (landscape).
    void infoClosed();

    /// The pattern demo: its timer, a tap on it and its panel.
    void startDemo();
    void bingoDemoClick();
    void bingoDemoClose();
    void stop();

    /// The step (1 to 31) the tutorial clip shows.
    int step() const;

    int tutorialNumberMarked = 0;
    bool lastBallTutorial = false;
    bool powerUpChooseTutorial = false;
    std::shared_ptr<pf::Timer> timerDemo;
    pf::MovieClipPtr kindsPanel;

  private:
    pf::MovieClipPtr clip() const;
    int layoutBase() const;
    void gotoStep(int frame);
    static void raise(const pf::MovieClipPtr& t);
    void runStep(int s);
    void enableCell(const std::string& letter, int number);
    /// The ball drawn `delay` seconds later; then the cells of that number on the letters' cards react.
    void drawBall(int number, double delay, std::vector<std::string> letters = {});
    void later(double seconds);
    void setTexts(const std::string& titleKey, const std::string& descKey);
    void setNext(std::function<void(pf::Event*)> fn);
    void onBingoButton();

    BingoGameScreen& hall_;
    pf::ListenerId nextListener_ = 0;
    pf::ListenerId bButton_ = 0;
};

}  // namespace zt
