#pragma once

#include <memory>
#include <string>
#include <vector>

namespace pf {
class DisplayObject;
class MovieClip;
class Timer;
}  // namespace pf

namespace zt {

class GameScreen;

/// The start of a match: the game logo and the waiting line while the seats fill, the begin
/// confirmation and its countdown, pay to play, the entry fee and the start of dealing. The table
/// owns it and keeps the published names and the hooks its classes override, which forward here;
/// the fill-with-bots button it shows the begin on belongs to the bots part (table.bots()).
class TableStart {
  public:
    using ObjectPtr = std::shared_ptr<pf::DisplayObject>;

    explicit TableStart(GameScreen& table);
    ~TableStart();
    TableStart(const TableStart&) = delete;
    TableStart& operator=(const TableStart&) = delete;

    // The bodies of the table's hooks of the same names.
    void beginConfirmation();
    void wannaPayForPlay();
    void onPay(const std::string& payer, int bet, double oldBetValue);
    /// `startsAMatch` false: the table is laid out for a deal without one starting (no match start is
    /// counted).
    void beginDistribution(bool startsAMatch = true);
    void begin(const ObjectPtr& button);

    void showLogoAndWaitingPlayersText();
    void removeGameLogo();
    ObjectPtr getGameLogo() const;
    void translateGameLogoText(const ObjectPtr& divisaoCentral);

    ObjectPtr gameLogo;
    std::shared_ptr<pf::MovieClip> waitingText;
    /// The steps of the waiting line's dots.
    std::unique_ptr<pf::Timer> watingTextTimer;
    /// The begin button: a table's own, or the fill-with-bots button taken for the begin.
    ObjectPtr mc;
    /// The begin countdown.
    std::unique_ptr<pf::Timer> t;
    bool playedPayBetAnimation = false;
    /// The raises that wait for the bet dialog to close: who raised, and to what.
    std::vector<std::string> betAnimationPosition;
    std::vector<double> betAnimationValues;

  private:
    /// Makes the game logo once and places it over the table.
    void createGameLogo();
    /// One step of the waiting line's dots.
    void onTimerTick();
    /// The begin button has faded in: the countdown starts and a press begins.
    void loadConfirm();
    void okPressed();
    /// The countdown ran out without a press.
    void onTimerEnd();
    /// The pay-to-play button has faded in: a press pays one play credit.
    void loadWannaPlay();
    /// One play credit flies into the button's slot, then the match begins.
    void payToPlay();
    /// Places the table's bots button and makes it the begin button on the frame (label, no
    /// fill-with-bots press).
    const std::shared_ptr<pf::MovieClip>& takeButtonForBegin(int frame);
    /// The paid credit's coin flies from the credits display into the button's slot.
    void playCoinIntoSlot(const ObjectPtr& credits, const ObjectPtr& slot, const ObjectPtr& button);

    GameScreen& table_;
};

}  // namespace zt
