#pragma once

#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/loop/EventDispatcher.h"

namespace pf {
class MouseEvent;
}

namespace zt {

class PokerGameScreen;

/// The poker table's bottom bar, where the user acts: the amount chooser for raises (a slider with a
/// draggable coin, minus and plus, the amount fields), fold, check, call and raise, the change button
/// of draw poker with the choice of the cards to change, the see-cards button after a fold, and the
/// two auto-action checkboxes that stand in for the buttons while other players act. The amounts it
/// sends always lie inside the range the server gave for the turn; the bar's state lives in the
/// table's fields (the table's state is one list, as the server's calls see it).
class PokerBetBar {
  public:
    explicit PokerBetBar(PokerGameScreen& table);
    PokerBetBar(const PokerBetBar&) = delete;
    PokerBetBar& operator=(const PokerBetBar&) = delete;

    /// Wires the controls and writes their captions (once, at the layout).
    void wire();
    void enableBottomBar(bool on);
    void enableSlider(bool on);
    void enableCheckboxes(bool on);
    void updateCheckboxes();
    void setPlayerInterfaceChange(bool changeMode, bool justUpdatePot);
    /// The user's cards take presses (to choose the cards to change) or not.
    void setCardsSelectable(bool on);
    std::vector<std::string> getSelectedCards() const;
    bool amIEnabled() const;

    /// The amount from the coin's place, and the coin's place from the amount.
    void updateBetTextWithSlider();
    void updateSliderWithBet();
    void updateButtonsValue();
    void plus();
    void minus();
    /// The highest amount a raise may reach now: the stack, or the server's cap below it.
    double highestRaise() const;
    /// The user's turn begins: the slider reset, the timer call, then a pre-ticked action or the buttons.
    void myTurnBegins();
    /// Another seat's turn begins.
    void otherTurnBegins();
    /// Drops the coin drag's stage listeners.
    void dropStageListeners();

    /// A press on one of the user's cards while they are selectable (the change of cards).
    void onCardPressed(pf::Event& e);
    /// The clip of a control by name.
    pf::MovieClipPtr control(const std::string& name) const;

  private:
    struct ActionButton {
        std::string name;
        std::string colour;
        bool PokerGameScreen::*pressed;
        std::string action;
    };
    void wireActionButton(const ActionButton& b);
    void wireChangeButton();
    void wireSeeCardsButton();
    void wireCheckbox(const std::string& name, bool run);
    void wireSlider();
    void sendAction(const std::string& action, double amount, pf::Event* at);
    void press(const std::string& name, const std::string& frame);
    void setFrame(const std::string& name, const std::string& frame);
    void showControl(const std::string& name, bool visible);
    void takeTouches(const std::string& name, bool on);
    void dragTo(double stageX);
    /// The coin follows the finger on the stage until the release.
    void beginCoinDrag();
    void endDrag();
    void placeCoin(double x);

    PokerGameScreen& table_;
    pf::ListenerId stageMove_ = 0;
    pf::ListenerId stageUp_ = 0;
    bool dragging_ = false;
};

}  // namespace zt
