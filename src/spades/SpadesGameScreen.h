#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/EventLoop.h"
#include "spades/SpadesPlayRule.h"
#include "sueca/tricktable/TrickGameScreen.h"

namespace zt {

class SpadesGameMatchScreen;
class Logger;

/// The Spades table's log.
Logger& spadesTableLog();

/// The Spades table: South with North against West with East, 52 cards, thirteen a seat, a bid of
/// tricks by every seat before the play (nil and double nil included) and no spade led before spades
/// are broken. The server's "SpadesController" deals, runs the bidding, judges and scores; the table
/// shows it, asks South's bid in its two dialogs, shows each seat's tricks against its bid and the
/// partnerships' contract panel, checks South's plays and shows the end-of-hand panel. It stands on
/// the trick table and differs where Spades does: the deal of the four hands side by side face down,
/// South's cards shown only once South has looked, the led suit cleared at the trick's fourth card and
/// a restore that never doubles a card.
///
/// Files: SpadesGameScreen.cpp (making, calls, seats, layout), SpadesGameScreenPlay.cpp (deal, sort,
/// plays, tricks, restore), SpadesGameScreenBid.cpp (the bid dialogs, labels and contract panel) and
/// SpadesGameScreenEnd.cpp (end of a hand and of the match).
class SpadesGameScreen : public TrickGameScreen {
  public:
    static constexpr int HAND_CARDS = 13;
    static constexpr int NOT_BID = -2;

    SpadesGameScreen(const std::string& gameType, const std::string& roomType, const std::string& playerId,
                     const pf::Value& extraArg, bool autoBot = false);
    ~SpadesGameScreen() override;
    std::string typeName() const override { return "SpadesGameScreen"; }
    std::string getGameName() const override { return "Spades"; }

    static const pf::MethodTable& spadesMethods();
    const pf::MethodTable& methodTable() const override { return spadesMethods(); }
    pf::MovieClipPtr getGameScreen() override;

    // ---------------------------------------------------------------- seats
    void setAvatarImg(const std::string& userName, const pf::Value& avatarImg) override;

    // ---------------------------------------------------------------- deal, plays and tricks
    void createDeck(int size);
    void distributeSpades(const std::vector<std::string>& south, const std::vector<std::string>& north,
                          const std::vector<std::string>& west, const std::vector<std::string>& east);
    void handSorted(const std::string& seat, const std::vector<std::string>& codes);
    void endDistribution(const std::vector<std::string>& codes);
    void requestSort() { sortHand(); }
    void showNewPlayTimeSpades(int playTime, const std::string& seat);
    void playPiece(const std::string& seat, const std::string& code);
    void endTurn(const std::string& seat);
    void updateScoreboard(int total1, int total2);

    // ---------------------------------------------------------------- the bidding
    void playerBetting(const std::string& text);
    void needSetBid(int limit);
    void setBid(const std::string& seat, int bid);
    void refreshBid(const std::string& seat, int tricks, int bid);
    void doubleNilSelected();
    void seeCardsSelected();
    void onBetButtonClicked(int bid);
    void faceUpSouthCards();
    void updateBidsColor(const std::string& seat);
    void updateBetTexts();
    /// The label of a seat's tricks and bid: "3/4", and "/00" for a double nil.
    static std::string betText(int tricks, int bid);

    // ---------------------------------------------------------------- ends
    void endMatch(const pf::MapPtr& gameInfo);
    void endGame(const pf::MapPtr& gameInfo) override;
    void onGameEnded() override;

    // ---------------------------------------------------------------- restore and looks
    void beginRefresh();
    void refreshHand(const std::string& seat, const std::vector<std::string>& codes);
    void refreshMeld(const std::string& seat, const std::string& code);
    void refreshCaptured(const std::string& seat, const std::vector<std::string>& codes);
    void refreshFirstHand(const std::string& seat, bool spadesPlayed);
    void endRefresh();

    std::map<std::string, int> bids;
    std::map<std::string, int> wins;
    bool spadesLiberated = false;
    int bidLimit = HAND_CARDS;
    std::shared_ptr<SpadesGameMatchScreen> matchScreen;

  protected:
    void seatShown(const std::string& seat, const std::string& nick) override;
    int deckCards() const override { return 4 * HAND_CARDS; }
    bool laysOutCorners() const override { return true; }
    /// The pictures come to full opacity over their move to their places in the game.
    bool avatarsOpaqueAtDealMove() const override { return false; }
    void buildTable() override;
    double getOffsetXOnHand(const std::string& seat, int index, bool isDistribution) const override;
    double getOffsetYOnHand(const std::string& seat, int index) const override;
    const TrickPlayRule& playRule() const override;
    void addGameFlags(TrickView& view) const override;
    void resetHandFlags() override;
    void hideGameClips() override;

    bool selectsOnPress() const override { return true; }
    /// The turn is South's only once its queued step shows it.
    bool turnFlagAtOnce() const override { return false; }
    bool selectsOffTurn() const override { return true; }
    double pileMoveSeconds() const override { return 1; }
    /// South's turn at a table of bots: South's picture pulses once, with no time bar.
    void refreshHints() override;
    void selectCard(const CardPtr& card) override { toggleMarkedSelection(card); }

  private:
    static void addSpadesMethods(pf::MethodTable& t);
    double southStep(int cards) const;
    void resetBids();
    void resetContractPanel();
    void closeBidDialogs();
    void raiseBetLabel(const std::string& seat);
    void onBidTimeOut();
    void clearHandDisplays();
    void showEndOfMatch();
    std::string partnerOf(const std::string& seat) const;
    pf::MovieClipPtr clip(const std::string& name) const;
};

}  // namespace zt
