// The table's menu, chat and emoji icons and its in-game side menu.
#include <cctype>

#include "game/GameType.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/ChatVocabulary.h"
#include "graphics/table/GameMenuModern.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/TablePanels.h"
#include "graphics/table/TableText.h"
#include "graphics/util/ExternalMovieClipsLoader.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"
#include "utils/RemoteConfigFirebase.h"

namespace zt {

// Builds the icons on the GUI layer from right to left, then the side menu, then the looks
// chooser. The order counts, because the emoji button is placed from the chat icon. With
// getBaseW() at 720 the menu icon lies at x 672, the chat at 592 and the emoji button at 502.
void GameScreen::drawModernMenu(bool drawChat, bool reAddMenu) {
    const double right = getBaseW();
    const double top = 44;
    if (auto chat = getObj("chat")) {
        // The panel is hidden as it moves to the GUI layer. onSwipeEvent therefore looks for it in
        // both places.
        chat->setVisible(false);
        guiLayer->addChild(chat);
    }
    menuIcon = std::dynamic_pointer_cast<pf::MovieClip>(pf::ClipLibrary::create("MenuIcon"));
    if (menuIcon) {
        menuIcon->setName("menuIcon");
        menuIcon->setX(right - 48);
        menuIcon->setY(top);
        menuIcon->addEventListener(
            pf::MouseEvent::CLICK, [this](pf::Event& e) { openMenu(&e); }, owner());
        // With reAddMenu false the icon is still created and kept in menuIcon, but it is not put
        // on the layer.
        if (reAddMenu) guiLayer->addChild(menuIcon);
    }
    if (drawChat) {
        // The chat's buttons: the chat part keeps them, the menu lays them out.
        auto& chatIcon = chat_.chatIcon;
        // A reference, so the assignments below fill the chat part's own field and not a local
        // copy.
        auto& emojiIcon = chat_.emojiIcon;
        chatIcon = std::dynamic_pointer_cast<pf::MovieClip>(pf::ClipLibrary::create("ChatIcon"));
        if (chatIcon) {
            chatIcon->setName("chatIcon");
            chatIcon->setX(right - 48 - 80);
            chatIcon->setY(top);
            // Frame 2 is the look for a deactivated chat. The click listener is attached in both
            // cases, so openChat is still called.
            chatIcon->gotoAndStop(ChatVocabulary::chatDeactivated() ? 2 : 1);
            chatIcon->addEventListener(
                pf::MouseEvent::CLICK, [this](pf::Event&) { openChat(); }, owner());
            guiLayer->addChild(chatIcon);
        }
        emojiIcon = ExternalMovieClipsLoader::getEmojiMovieClip();
        if (emojiIcon) {
            emojiIcon->gotoAndStop(2);
            // Either badge may be absent from the clip. One that is present is stopped as well as
            // hidden, so it does not go on playing unseen.
            for (const char* badge : {"vip2", "newTag"})
                if (auto b = emojiIcon->getChild<pf::MovieClip>(badge)) {
                    b->setVisible(false);
                    b->stop();
                }
            emojiIcon->setVisible(!ChatVocabulary::chatDeactivated());
            emojiIcon->addEventListener(
                pf::MouseEvent::MOUSE_DOWN, [this](pf::Event& e) { openInteractions(&e); }, owner());
            emojiIcon->setScaleX(0.9);
            emojiIcon->setScaleY(0.9);
            if (gameTraits().emojiBottomLeftInLandscape && isLandscape()) {
                // At the felt's bottom left, clear of the action bar (80 high) that runs below it.
                emojiIcon->setX(40);
                // Measured from getMaxH(), so the button follows the bottom edge: a height of 720
                // puts it at y 560.
                emojiIcon->setY(getMaxH() - 160);
            } else {
                // Without a chat icon the place it would have had, right - 128, is used, so the
                // emoji button ends at right - 218 either way.
                emojiIcon->setX((chatIcon ? chatIcon->x() : right - 128) - 90);
                emojiIcon->setY(top);
            }
        } else {
            // Later layout reads the button's place and width.
            emojiIcon = std::make_shared<pf::MovieClip>();
            emojiIcon->setX((chatIcon ? chatIcon->x() : right - 128) - 90);
            emojiIcon->setY(top);
        }
        emojiIcon->setName("emojiIcon");
        guiLayer->addChild(emojiIcon);
    }
    // A menu from an earlier call is taken off its parent before the pointer is replaced.
    // Otherwise the layer would keep the old one beside the new.
    if (menuModern && menuModern->parent()) menuModern->parent()->removeChild(menuModern.get());
    menuModern = std::make_shared<GameMenuModern>(gameScreen, roomType, gameType, *this);
    // Starts hidden, and openMenu then toggles it.
    menuModern->setVisible(false);
    menuModern->setX(isLandscape() ? 1142 : 642);
    guiLayer->addChild(menuModern);
    // Outside prod the chooser is offered whatever the remote flag says. In prod the flag decides,
    // and it is on by default.
    const bool showChooser = RemoteConfigFirebase::isConfEnabled("SHOW_CUSTOM_ITEMS_SELECTION", true) ||
                             Entry::getEnviroment() != "prod";
    // No icon while no chooser is installed to open from it.
    if (GameType::supportCardChange(gameType) && showChooser && gameTraits().hasLooksChooser &&
        TablePanels::hooks().itemSelection) {
        itemSelectionIcon =
            std::dynamic_pointer_cast<pf::MovieClip>(pf::ClipLibrary::create("ItemSelectionIcon"));
        if (itemSelectionIcon) {
            itemSelectionIcon->setName("customItem");
            itemSelectionIcon->gotoAndStop(gameTraits().looksAreTiles ? "domino" : "cards");
            const bool lying = isLandscape();
            // In portrait the icon lies right below the menu icon: the same x, right - 48, and y
            // 44 + 80 = 124. In landscape both distances come from the game's traits.
            itemSelectionIcon->setX(right - (lying ? gameTraits().looksIconFromRightInLandscape : 48));
            itemSelectionIcon->setY(lying ? gameTraits().looksIconYInLandscape : top + 80);
            itemSelectionIcon->addEventListener(
                pf::MouseEvent::CLICK, [this](pf::Event& e) { openItemSelection(&e); }, owner());
            guiLayer->addChild(itemSelectionIcon);
        }
    }
}

void GameScreen::openMenu(pf::Event*) {
    // A click before drawModernMenu has built the menu does nothing.
    if (menuModern) menuModern->openOrCloseMenu();
}

}  // namespace zt
