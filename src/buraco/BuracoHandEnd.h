#pragma once

#include <exception>
#include <memory>
#include <string>

#include "platform/loop/EventLoop.h"
#include "platform/value/Value.h"

namespace zt {

class BuracoGameScreen;
class BuracoEndGameScreen;

/// The end of a Buraco hand and match: the hand's totals, the score sheet (after an advert on the
/// last hand) and the end-of-match screen through the framework. The table owns it, forwards the
/// engine's "endMatch" and the framework's end-of-match calls to it; the reveal of the other
/// seats' cards is BuracoReveal's.
class BuracoHandEnd {
  public:
    explicit BuracoHandEnd(BuracoGameScreen& table) : table_(table) {}
    BuracoHandEnd(const BuracoHandEnd&) = delete;
    BuracoHandEnd& operator=(const BuracoHandEnd&) = delete;

    /// The end of a hand: the reveal, the hand's totals, then the score sheet.
    void endMatch(const pf::MapPtr& gameInfo);
    /// The end of the match (the framework's endGame).
    void endGame(const pf::MapPtr& gameInfo);
    void setFinalScreenRankingData(const pf::MapPtr& map, const std::string& myPoints);
    void onMatchEnded();
    void onGameEnded();
    /// Each deal: the new hand gets its own sheet.
    void onNewHandDealt();
    /// A pending fallback of the last hand's sheet is dropped.
    void cancelSheetFallback() { sheetFallback.cancel(); }
    pf::MapPtr getGameInfo() const { return gameInfo; }
    bool isEndMatchShowed() const { return endMatchShowed; }
    /// Each deal clears it: the next hand gets its own sheet.
    void setEndMatchShowed(bool showed) { endMatchShowed = showed; }
    std::shared_ptr<BuracoEndGameScreen> getEndGameScreen() const { return endGameScreen; }

  private:
    void checkIfGameEnded();
    void showEndMatchGameScreen();
    void callMatchGameScreen(const pf::MapPtr& gameInfo, bool flag = false);
    void endGameScreenComplete(const std::shared_ptr<BuracoEndGameScreen>& sheet);
    void endGameBuraco(const pf::MapPtr& gameInfo);
    void initFinalScreen(const pf::MapPtr& gameInfo);
    /// A failed end of match still ends it: the framework's end without a map, the table
    /// cleared 3 s later.
    void endOfMatchFailed(const std::exception& e);
    /// The end-of-match screen could not be shown: the table is cleared 3 s later.
    void finalScreenFailed(const std::string& why);
    /// The end step (onGameEnded) after a failed end of the match, once, `seconds` from now.
    void planEndStep(double seconds);
    /// The user's side is the engine's second team (online, when "team1" lacks the user's nick).
    bool sidesSwapped(const pf::MapPtr& gameInfo) const;

    BuracoGameScreen& table_;
    pf::MapPtr gameInfo;
    bool endMatchShowed = false;
    /// The match has ended and its end-of-match screen is still to come.
    bool finalScreenPending = false;
    /// The hand whose sheet a pending fallback may show; each end of hand counts one more.
    int handSerial = 0;
    pf::TaskHandle sheetFallback;
    pf::TaskHandle endStep;
    pf::MapPtr mapData;
    std::string myPointsData;
    std::shared_ptr<BuracoEndGameScreen> endGameScreen;
};

}  // namespace zt
