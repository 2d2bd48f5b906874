#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/loop/EventDispatcher.h"
#include "platform/loop/Timer.h"
#include "platform/value/Value.h"

namespace zt {

class BingoGameScreen;
class DragableObject;

/// The balls of a round and its end: the queue that shows called balls one after another (the big
/// last ball and the six before it), the spoken call, the history of the 75 numbers, the tip count
/// of each card (called numbers not yet marked) with its badges, the share of the gift meter a ball
/// earns, and the end of the round with the winners' panel and the reset back to the lobby view.
class BingoBalls {
  public:
    explicit BingoBalls(BingoGameScreen& hall);
    ~BingoBalls();

    void numberCalled(int number);
    void showNumberOnHistory(int number);
    void changeHistNumColor(int number, uint32_t colour);
    void clearHistory();
    void openHistoric();
    /// Counts a called number on the cards; live moves the gift meter.
    void callBallsCardTips(int number, bool live);
    /// One tip more (add) or one fewer on a card.
    void markCardTips(bool add, const std::string& letter);
    void setTipVisible();
    void bingoEnded(const pf::Value& winners, const pf::Value& prizes, const pf::Value& vips);
    void resetBingo();
    void clearBingoGame();
    void resumeBingoAfterAds();
    void stop();

    std::deque<int> animFila;
    std::shared_ptr<pf::Timer> timerBingoFinal;
    /// The gift meter's points earned by the last live ball (the meter itself takes them).
    int lastGiftGain = 0;

  private:
    void numberCalledAnim(int number);
    void playListNumberCalled();
    void showFinalScreen(const std::vector<std::string>& winners, const std::vector<int>& prizes,
                         const std::vector<std::string>& vips);
    pf::MovieClipPtr history() const;
    /// The scrolled content of the winners' area.
    std::shared_ptr<pf::Sprite> winnersList(const pf::MovieClipPtr& panel);

    BingoGameScreen& hall_;
    pf::ListenerId historyHit_ = 0;
    std::unique_ptr<DragableObject> winnersDrag_;
    std::weak_ptr<pf::Sprite> winnersDragHost_;
    std::weak_ptr<pf::DisplayObject> finalCloseHost_;
};

}  // namespace zt
