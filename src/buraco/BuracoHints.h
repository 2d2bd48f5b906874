#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Timeline.h"

namespace zt {

class BuracoGameScreen;
class Card;

/// The helps that guide the Buraco table's local player through a turn: the five hint balloons
/// on a per-device delay ladder (the hints switch turns them on or off), the board markers for
/// the next meld, the closed pile's justification tip and the blinking stock and pile counters.
/// The table owns it and tells it of the turn's events.
class BuracoHints {
  public:
    explicit BuracoHints(BuracoGameScreen& table) : table_(table) {}
    BuracoHints(const BuracoHints&) = delete;
    BuracoHints& operator=(const BuracoHints&) = delete;

    static constexpr uint32_t tweenColor = 0x14BD3A;
    static constexpr uint32_t defaultColor = 0x1A6F2D;

    /// Reads the stored switch and delays (first reset): the balloons are built.
    void checkHints();
    void toggleHints(bool on);
    /// Applies the hints switch: with helps on, a selection that makes a meld on the own turn
    /// after a take shows the new-meld marker; with helps off every balloon and marker goes.
    void updateHints();
    /// The buy balloon has a delay left on the ladder.
    bool buyHintDue() const;
    void scheduleHintBuy();
    void scheduleNextHint();
    void showHintBuy();
    void showHintMeld();
    void showHintDiscard();
    void showHint(int index);
    void hideHintsAll(bool includeBoardHints = true);
    /// Every balloon and its tip, and the help marks on the local team's melds.
    void hideHints();
    /// The discard balloon is on show.
    bool isDiscardTipShown() const { return hints.size() > 2 && hints[2]->visible(); }
    void killDelayedCallsToHelps();
    /// The local seat took a card: the balloons and the blink end, the next balloon is planned
    /// (not after an automatic red-three play).
    void onSouthTook(bool automaticRedThree);
    /// A card goes to the pile or a meld: the balloons, markers and planned balloons go.
    void onCardLeavesForTable();
    /// The next delay of the balloon ladder 0, 2, 4, 8, then -1 (never).
    static int nextHintDelay(int t);
    /// The five balloons, built on the first reset.
    const std::vector<pf::MovieClipPtr>& getHints() const { return hints; }
    void setHintsOn(bool on) { hintsOn = on; }
    bool isHintsOn() const { return hintsOn; }

    // board markers
    /// The meld hint test: false with helps off.
    bool checkIfCardsAreMeld(const std::vector<std::shared_ptr<Card>>& cards) const;
    bool checkIfCardsAreMeld(const std::vector<std::string>& ids) const;
    void showNewMeldHelp();
    bool showSouthMeldHints();
    void hideMeldsHelp();

    // the justification tip
    /// The closed pile's justification tip for a refused play, or "" when none applies.
    std::string justificationTip(const std::string& msg, bool& handled);
    /// Colours the last tip's red pieces in the message dialog that shows a long tip.
    void colourJustificationTip(const std::string& tip);
    /// The justification tip's examples and a card in words ("7 of hearts", "Joker").
    std::string getSequenciaExemplo(const std::string& value) const;
    static std::string getTrincaExemplo(const std::string& value);
    static std::string getCardTextForHumans(const std::string& cardId);

    // the counter blink
    /// The stock counter starts blinking 4 s into the own turn.
    void blinkCountLater();
    void changeCountColor(uint32_t color);
    void changeDiscardCountColor(uint32_t color);
    void resetCountColor();
    /// The blink's steps go (the table's tear-down).
    void stopCountBlink();
    void cancelCountBlinkCall() { countColorCall.cancel(); }

  private:
    void buildHints();

    BuracoGameScreen& table_;
    std::vector<pf::MovieClipPtr> hints;
    bool hintsOn = true;
    pf::TimelinePtr countTimeline;
    pf::TaskHandle countColorCall;
    std::vector<pf::TaskHandle> helpCalls;
    /// The last tip's red pieces: [from, to) in the text's UTF-16 units.
    std::vector<std::pair<int, int>> justificationRedRanges;
    static constexpr uint32_t kJustifyRed = 0xCC0000;
};

}  // namespace zt
