#pragma once

#include <gtest/gtest.h>

#include "../../graphics/AppFixture.h"
#include "graphics/cards/Card.h"
#include "solitaire/SolitaireGameScreen.h"

namespace zt::test {

/// The app with a signed-in player, on its way to the solitaire table through the game choice, and
/// the gestures a player makes there: taps on a card's visible strip, drags onto a column.
class SolitaireAppTest : public AppTest {
  protected:
    /// Signs in, taps the solitaire tile and waits for the table.
    SolitaireGameScreen* openFromGameChoice();
    /// With no server: the app in offline mode, then the solitaire tile tapped.
    SolitaireGameScreen* openOfflineFromGameChoice();
    /// Drags the game choice until the solitaire tile shows, taps it and waits for the table.
    SolitaireGameScreen* tapSolitaireTile();
    /// From the lobby: the carousel turned to draw one, then play; true once the deal is laid.
    bool startDrawOne(SolitaireGameScreen& table) { return startMode(table, "1"); }
    /// From the lobby: the carousel turned to `mode` ("1" or "3"), then play; true once the deal is laid.
    bool startMode(SolitaireGameScreen& table, const std::string& mode);
    /// The centre of a card's top strip, which shows even when cards lie on it.
    static pf::Point strip(const CardPtr& card);
    void tapCard(const CardPtr& card);
    /// Presses the card, moves it onto the column and lets go after `holdMs`.
    void dragToColumn(SolitaireGameScreen& table, const CardPtr& card, int column, int64_t holdMs = 120);
};

}  // namespace zt::test
