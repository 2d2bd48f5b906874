#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Point.h"
#include "platform/value/Map.h"

namespace pf {
class Event;
}

namespace zt {

class BetProposeView;
class GameScreen;

/// The stakes of ranked-pro tables: the ante, the balances and bets of the seats, the stake
/// options with their panels and the bet slider, raises put to a vote, and the coins that fly to
/// the bets and to the winners. The table owns it and keeps the published names, which forward
/// here.
class TableStakes {
  public:
    explicit TableStakes(GameScreen& table) : table_(table) {}
    TableStakes(const TableStakes&) = delete;
    TableStakes& operator=(const TableStakes&) = delete;

    void updateBetConfig(double pingo, double max);
    void showInitialBetDialog(double pingo, double max);
    void onBetPropose(const std::string& playerId, const pf::MapPtr& playersIdsAlias,
                      const std::string& myPlayerId, int betValue);
    void onBetProposeFinished(bool sucess);
    void setPlayerCash(const std::string& position, double cashInGame, double cashOutGame,
                       double currentBet = 0);
    void onBet(const std::string& position, double newBet, double cashInGame);
    void dontHaveMoney();
    void canRaiseBet(bool canRaise);
    /// Opens the stake options, or closes them when they are open; forceEnable lets the user bet
    /// out of turn.
    void onShowRankeadaProOptions(bool forceEnable = false);
    /// The coin animation of an ante or a raise: one seat's coin, or every seat's.
    void playBetAnimation(const std::string& playerId, int bet, bool needAnimateAllCoins);
    /// The coins of the pot fly to the winners' avatars at the end of a stake match.
    void rankeadaProCoinsAnimation(const pf::MapPtr& playersPoints, bool isSoloGame = true,
                                   bool winWithLessPoints = false);
    int getMinBet() const { return static_cast<int>(minBet); }
    bool isBetProposeScreenVisible() const;
    /// Called by the bet dialog when it closes: forgets it and plays the raises that waited.
    void removeBetDialog();
    /// Refreshes a seat's stake panel.
    void updateRankeadaProInfo(const std::string& seat);
    /// The amount shown on the bet slider.
    int getBetSliderAmount() const;
    /// The fraction of a bet bar's travel for a bet: 0 at the minimum, 1 at the maximum (0 when
    /// the range is empty).
    static double betFraction(double bet, double min, double max);
    /// The text on a bet coin: thousands with "K" from 10000 on, else the plain integer.
    static std::string betCoinText(int bet);

    double minBet = 0;
    double maxBet = 0;
    bool alreadyBet = false;
    std::shared_ptr<BetProposeView> betProposeScreen;
    pf::MovieClipPtr betSlider;
    pf::MovieClipPtr blackOverlay;
    bool showingProInfo = false;
    bool refuseNextBets = false;
    pf::MapPtr proCashBets = pf::Map::make();
    pf::MapPtr proCashInGame = pf::Map::make();
    pf::MapPtr proCashOutGame = pf::Map::make();
    std::map<std::string, pf::MovieClipPtr> proInfos;
    pf::DisplayObjectPtr initialBetDialog;
    pf::MovieClipPtr earnedCoinsAnimation;
    std::vector<pf::DisplayObjectPtr> destinyCoinsToAnimate;

  private:
    void payAnte();
    void openStakeOptions(bool forceEnable);
    void closeStakeOptions();
    pf::MovieClipPtr stakePanel(const std::string& seat);
    pf::Point stakePanelRest(const std::string& seat, const pf::DisplayObject& panel) const;
    pf::Point stakePanelOff(const std::string& seat, const pf::DisplayObject& panel) const;
    void makeBetSlider();
    void setBetSliderAmount(double amount);
    /// The most the local player may bet now: the smaller of the maximum and the coins at stake.
    double betTop() const;
    double betTrackLength() const;
    void onBetButton(pf::Event& e);
    void dragBetCoin(double stageX);
    void flyEarnedCoins(const pf::MovieClipPtr& clip);

    GameScreen& table_;
    double betAmount_ = 0;
    bool draggingBetCoin_ = false;
};

}  // namespace zt
