#pragma once

#include <memory>
#include <string>
#include <vector>

#include "graphics/table/BetProposeView.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"
#include "platform/value/Map.h"

namespace zt {

class GameScreen;

/// The vote on raising the stake at a stake table, as each player sees it:
/// who proposes how much, the current and the new stake, a mark per other
/// player, accept and refuse for 15 s, then the server's result for 3 s.
/// The table makes it for the server's proposal and passes it the votes and
/// the result; its dialog clip stands on the active screen.
class BetProposeScreen : public pf::Sprite, public BetProposeView {
  public:
    static constexpr int VOTE_SECONDS = 15;
    static constexpr int RESULT_SECONDS = 3;

    BetProposeScreen(std::string playerId, pf::MapPtr playersIdsAlias, std::string myPlayerId,
                     const pf::MapPtr& proCashBets, int betValue,
                     const std::shared_ptr<GameScreen>& gameScreen);
    ~BetProposeScreen() override;
    std::string typeName() const override { return "BetProposeScreen"; }
    /// Builds and shows the dialog (after construction, so that the dialog's callbacks can hold the vote).
    void open();

    pf::DisplayObjectPtr rankeadaBetDialog() const override { return dialog_; }
    void onBetProposeDecision(const std::string& playerId, bool decision) override;
    void onBetProposeFinished(bool sucess) override;

    void acceptClicked();
    void refuseClicked();
    void refuseNextClicked();

    const std::string playerId;
    const pf::MapPtr playersIdsAlias;
    const std::string myPlayerId;
    const int betValue;
    const int minBet;
    bool betFinished = false;
    bool refused = false;
    bool accepted = false;
    /// The alias shown in each slot ("" when the slot is hidden).
    std::vector<std::string> slots = {"", "", ""};

  private:
    pf::DisplayObjectContainer* panel() const;
    pf::DisplayObjectPtr part(const std::string& name) const;
    void setText(const std::string& name, const std::string& text) const;
    void showButtons();
    void showRefusedState();
    void decide(bool accept);
    void startCountdown(int ticks);
    void tick(int left);
    void valueAnimation(bool raise);
    void close();
    GameScreen* table() const;

    std::weak_ptr<GameScreen> gameScreen_;
    pf::MovieClipPtr dialog_;
    pf::TaskHandle countdown_;
};

}  // namespace zt
