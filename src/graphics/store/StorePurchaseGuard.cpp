/*
 * Refuses a store purchase while a "RANKEADAPRO" game screen is open, and shows the overlay that
 * tells the player why.
 */
#include "graphics/store/StorePurchaseGuard.h"

#include "game/GameFactory.h"
#include "graphics/screen/Screen.h"
#include "graphics/shell/UserCredit.h"
#include "graphics/table/GameScreen.h"
#include "utils/ResourceBundle.h"

namespace zt {

bool StorePurchaseGuard::refuses(int price, const std::function<void()>& onCancel) {
    auto* table = dynamic_cast<GameScreen*>(GameFactory::currentGame.get());
    if (!table || table->getRoomType() != "RANKEADAPRO") return false;
    // The bet stays reserved: with 500 coins and a minimum bet of 200, a price of 300 passes and
    // 301 is refused.
    if (!table->hasGameBegan() && UserCredit::userCoinsCache - table->stakes().getMinBet() < price) {
        auto cancel = [onCancel](pf::Event&) {
            if (onCancel) onCancel();
        };
        Screen::showChoiceOverlay(ResourceBundle::get("youDontHaveMoneyToBuyItem2"), std::nullopt, "cancel",
                                  cancel, cancel);
        return true;
    }
    // Reached once the balance suffices or the game has begun.
    if (table->stakes().isBetProposeScreenVisible()) {
        Screen::showOverlay(ResourceBundle::get("youCantBuy"));
        return true;
    }
    return false;
}

}  // namespace zt
