#include "app/StoreAppSeams.h"

#include "graphics/chat/ChatShop.h"
#include "graphics/matchend/cosmetics/ItemPrices.h"
#include "graphics/matchend/cosmetics/StoreScreenAvailableItems.h"
#include "graphics/menu/MenuSeams.h"
#include "graphics/store/StoreClips.h"
#include "graphics/store/StoreScreen.h"

namespace zt {

void StoreAppSeams::registerClips() {
    StoreClips::registerAll();
}

void StoreAppSeams::install() {
    MenuSeams::hooks().openItemStore = [] { StoreScreen::openStoreScreen(); };
    ChatShop::Hooks chat = ChatShop::hooks();
    chat.onRotation = [](const std::string& category) -> std::vector<int> {
        if (category == "emoji") return StoreScreenAvailableItems::getOnRotationEmoji();
        if (category == "quickchat") return StoreScreenAvailableItems::getOnRotationQuickChat();
        if (category == "reaction") return StoreScreenAvailableItems::getOnRotationReaction();
        return {};
    };
    chat.itemPrice = [](const std::string& category, int id) { return ItemPrices::of(category, id); };
    chat.storeButtonEnabled = [] { return StoreScreen::isBtnGoToStoreEnabled(); };
    chat.openStore = [] { StoreScreen::openStoreScreen(); };
    ChatShop::set(std::move(chat));
}

}  // namespace zt
