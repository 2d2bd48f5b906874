/*
 * Connects the store and the avatar editor to the hooks through which menus, chat, screens and the
 * user record reach them. Clip registration is a separate entry point, and install does not call
 * it. Screens are created only when a hook runs, not during install.
 */
#include "app/StoreAppSeams.h"

#include "game/DIVUUser.h"
#include "graphics/chat/ChatShop.h"
#include "graphics/matchend/cosmetics/ItemPrices.h"
#include "graphics/matchend/cosmetics/StoreScreenAvailableItems.h"
#include "graphics/menu/MenuSeams.h"
#include "graphics/menu/TopMenu.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/store/StoreClips.h"
#include "graphics/store/StoreScreen.h"
#include "graphics/store/avatarmaker/AvatarFeatureMap.h"
#include "graphics/store/avatarmaker/AvatarMakerScreen.h"
#include "graphics/table/GameMenuSeams.h"

namespace zt {

void StoreAppSeams::registerClips() {
    StoreClips::registerAll();
}

void StoreAppSeams::install() {
    MenuSeams::hooks().openItemStore = [] { StoreScreen::openStoreScreen(); };
    // Works on a copy of the current hooks, so fields not assigned below keep their values.
    // Nothing takes effect until the copy is handed back through set.
    ChatShop::Hooks chat = ChatShop::hooks();
    // The category must match exactly; any other string gives an empty list.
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

    // The avatar editor and the random avatars, wherever the app asks for them.
    auto editor = []() -> std::shared_ptr<Screen> { return std::make_shared<AvatarMakerScreen>(); };
    // The same factory serves both tables, and each call builds a new editor screen.
    ScreenHooks::hooks().newAvatarMakerScreen = editor;
    ScreenHooks::hooks().createRandomNotLoggedAvatar = [] {
        AvatarFeatureMap::createRandomNotLoggedAvatar();
    };
    GameMenuSeams::hooks().newAvatarMakerScreen = editor;
    ScreenHooks::hooks().createRandomAvatar = [](bool feedback) {
        AvatarFeatureMap::createRandomAvatar(feedback);
    };
    // Copies the hook assigned just above, so it must come after it. Replacing the ScreenHooks one
    // later leaves this copy unchanged.
    GameMenuSeams::hooks().createRandomAvatar = ScreenHooks::hooks().createRandomAvatar;
    // After a random avatar the top header draws the new picture, not only the balance.
    GameMenuSeams::hooks().refreshProfileHeader = [](Screen& screen) {
        if (auto bar = std::dynamic_pointer_cast<TopMenu>(screen.getTopMenu()))
            bar->checkifIsLogedin();
        else if (auto top = screen.getTopMenu())
            top->updateCoins();
    };
    // Unlike the ScreenHooks entry of the same name, this one passes the result of the creation
    // back to its caller.
    DIVUUser::hooks().createRandomNotLoggedAvatar = [] {
        return AvatarFeatureMap::createRandomNotLoggedAvatar();
    };
}

}  // namespace zt
