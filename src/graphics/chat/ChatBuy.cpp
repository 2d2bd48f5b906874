// The preview of a locked chat item and its purchase with coins: the dialog,
// the checks of stake tables, the server call and its answer.
#include <algorithm>
#include <cctype>

#include "connection/DIVUSharedController.h"
#include "extension/AnalyticsExtension.h"
#include "extension/EventAnalytics.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "game/GameFactory.h"
#include "game/GameType.h"
#include "graphics/chat/Chat.h"
#include "graphics/chat/ChatInteractions.h"
#include "graphics/chat/ChatShop.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/CoinsManager.h"
#include "graphics/shell/Entry.h"
#include "graphics/shell/UserCredit.h"
#include "graphics/table/ChatVocabulary.h"
#include "graphics/table/GameScreen.h"
#include "graphics/util/AnimationPlayer.h"
#include "graphics/util/ExternalMovieClipsLoader.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "utils/Logger.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

using namespace pf;

namespace {

Logger& chatBuyLog() {
    return Logger::getLogger("graphics::chat::Chat");
}

// Works byte by byte. The cast to unsigned char is needed because toupper is undefined for the
// negative values that bytes above 127 can have as plain char.
std::string chatBuyUpper(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// A null clip, a missing child and a child that is no text field all end in doing nothing. Callers
// can therefore pass the result of childClip straight in without testing it.
void setText(const MovieClipPtr& in, const std::string& name, const std::string& text) {
    if (!in) return;
    if (auto tf = std::dynamic_pointer_cast<TextField>(in->getChildByName(name))) tf->setText(text);
}

/// The named clip among the children, or deeper inside plain holders.
MovieClipPtr childClip(const std::shared_ptr<DisplayObjectContainer>& in, const std::string& name) {
    // Null in gives null out, so lookups can be chained: childClip(item, "emoji") is harmless when
    // "item" itself was not found.
    if (!in) return nullptr;
    if (auto direct = std::dynamic_pointer_cast<MovieClip>(in->getChildByName(name))) return direct;
    // The descent skips children that are clips themselves, so a name inside a nested clip is not
    // found from outside. That is why callers walk clip by clip, first "item" in the dialog and
    // then "emoji" in the item.
    for (const auto& c : in->children())
        if (auto holder = std::dynamic_pointer_cast<DisplayObjectContainer>(c);
            holder && !std::dynamic_pointer_cast<MovieClip>(c))
            if (auto found = childClip(holder, name)) return found;
    return nullptr;
}

// Null both when no game is current and when the current game is not a GameScreen; buy() treats
// the two alike, as no table.
GameScreen* openTable() {
    return dynamic_cast<GameScreen*>(GameFactory::currentGame.get());
}

bool onList(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

// Shows one item and records it as the selection that buyEmoji, buyQuickChat, buyReaction and
// buyResult read later. Any category other than "emoji" and "quickchat" is handled as a reaction,
// in the sale list as well as in the branches below.
void Chat::openPreview(const std::string& category, int id, const std::string& label) {
    const bool reaction = category == "reaction";
    auto dialog = reaction ? ExternalMovieClipsLoader::getDialogReactionMovieClip()
                           : ExternalMovieClipsLoader::getDialogEmojiMovieClip();
    Screen* active = Screen::activeScreen();
    // Leaves before closePreviewItem, so a preview that is already open stays with its selection
    // when the new one cannot be shown.
    if (!dialog || !active) {
        chatBuyLog().info("No preview of a chat item before its asset movie has loaded");
        return;
    }
    // Has to run before the new selection is set. buyResult takes the first selection it finds,
    // emoji before quick chat before reaction, so an emoji left over from an earlier preview would
    // be taken for the reaction now being bought.
    closePreviewItem();
    previewItemDialog = dialog;
    active->addChild(dialog);
    Screen::scaleObj(dialog);
    AnimationPlayer::dialogAnimation(*dialog);
    playSound(SFX_OPEN_DIALOG_STORE);

    const std::vector<int>& sale = category == "emoji"       ? onSaleEmojis
                                   : category == "quickchat" ? onSaleQuickChats
                                                             : onSaleReactions;
    const bool onSale = onList(sale, id);
    const std::string orientation = Screen::isLandscape() ? "landscape" : "portrait";
    // The frame label is put together from orientation and sale state: an item on sale in
    // landscape gives "item_preview_nocolor_landscape_no_vip_store", one not on sale in portrait
    // gives "item_preview_nocolor_portrait_no_vip_chat".
    dialog->gotoAndStop("item_preview_nocolor_" + orientation + (onSale ? "_no_vip_store" : "_no_vip_chat"));
    ExternalMovieClipsLoader::stopAllMovieClips(dialog.get());

    auto item = childClip(dialog, "item");
    std::weak_ptr<MovieClip> weakDialog = dialog;
    if (category == "emoji") {
        if (item) item->gotoAndStop("emoji");
        if (auto emoji = childClip(item, "emoji")) {
            // The item's id doubles as its frame number. buyEmoji reads it back from the clip: id
            // 12 stops on frame 12, and the purchase then asks for item 12.
            emoji->gotoAndStop(id);
            if (auto lock = emoji->getChildByName("vip2")) lock->setVisible(false);
            if (auto tag = emoji->getChildByName("newTag")) tag->setVisible(false);
            selectedEmoji = emoji;
        }
        setText(dialog, "title", chatBuyUpper(ResourceBundle::get("emoji")));
    } else if (category == "quickchat") {
        if (item) item->gotoAndStop("quickchat");
        if (auto qc = childClip(item, "quickchat")) {
            if (qc->frameOfLabel(label) > 0) qc->gotoAndStop(label);
            if (auto lock = qc->getChildByName("vip")) lock->setVisible(false);
            setText(qc, "desc", chatBuyUpper(ResourceBundle::get(label)));
        }
        // Set even when the clip was not found, since the id is kept in the field and not read
        // from a frame. Zero stands for no selection, so a quick chat needs an id above 0 to be
        // recognised in buyResult.
        selectedQuickChatIndex = id;
        setText(dialog, "title", chatBuyUpper(ResourceBundle::get("quickChat")));
    } else {
        if (item) item->gotoAndStop("reaction");
        if (auto r = childClip(item, "selectionReaction")) {
            // The label wins over the id when the clip knows it. buyReaction sends the current
            // frame as the id, so a label must sit on the frame whose number is the item's id.
            if (r->frameOfLabel(label) > 0)
                r->gotoAndStop(label);
            else
                r->gotoAndStop(id);
            ChatInteractions::playReactionPreview(r, weakDialog);
            if (auto lock = r->getChildByName("vipBlock")) lock->setVisible(false);
            selectedReaction = r;
        }
        setText(dialog, "title", chatBuyUpper(ResourceBundle::get("reaction")));
    }
    // This text is for display only; buy() asks ChatShop for the number again.
    const std::string price = ZTStringUtils::formatInt(ChatShop::itemPrice(category, id));
    if (onSale) {
        setText(dialog, "beVip", ResourceBundle::get("freeForVip"));
        setText(dialog, "msg", ResourceBundle::get("getThisItemNoColor", price));
        setText(dialog, "price", price);
        if (auto buyButton = dialog->getChildByName("buyButton")) {
            // The panel holds the dialog, and the dialog's button holds this listener, so a shared
            // pointer in the capture would close a cycle and keep the panel alive. The category is
            // captured by value because the parameter is a reference that may be gone by the time
            // of the tap.
            std::weak_ptr<Chat> weak = weak_from_this();
            buyButton->addEventListener(
                MouseEvent::CLICK,
                [weak, category](Event&) {
                    auto c = weak.lock();
                    if (!c) return;
                    if (category == "emoji")
                        c->buyEmoji();
                    else if (category == "quickchat")
                        c->buyQuickChat();
                    else
                        c->buyReaction();
                },
                owner_);
            Screen::addFeedback(buyButton.get());
        }
    } else {
        setText(dialog, "msg", ResourceBundle::get("itemAvailableOnlyForVip"));
        setText(dialog, "btnText", ResourceBundle::get("freeForVip"));
        if (reaction) setText(dialog, "price", price);
    }
    if (auto close = dialog->getChildByName("close")) {
        std::weak_ptr<Chat> weak = weak_from_this();
        close->addEventListener(
            MouseEvent::CLICK,
            [weak](Event&) {
                if (auto c = weak.lock()) c->closePreviewItem();
            },
            owner_);
        Screen::addFeedback(close.get());
    }
    // Non-VIP users see the emoji or quick chat 25 units higher, for example at y 175 instead of
    // 200. The reaction dialog keeps its layout.
    if (!reaction && !ChatInteractions::isVip() && item) item->setY(item->y() - 25);
    if (auto anim = childClip(dialog, "purchaseAnimation")) {
        // The clip and its children take no mouse events, so wherever it overlaps the dialog's
        // controls it does not catch their taps.
        anim->setMouseEnabled(false);
        anim->setMouseChildren(false);
        // The two dialogs nest the purchase animation differently: for emojis and quick chats the
        // caption sits in an inner "coinToAnime" clip, for reactions directly in the animation.
        // buyResult makes the same distinction when it plays it.
        if (!reaction) {
            if (anim->frameOfLabel(category) > 0) anim->gotoAndStop(category);
            if (auto coin = childClip(anim, "coinToAnime")) {
                coin->stop();
                setText(childClip(coin, "btnText"), "text", ResourceBundle::get("purchasedItem"));
            }
        } else {
            setText(childClip(anim, "btnText"), "text", ResourceBundle::get("purchasedItem"));
        }
    }
}

// The id comes from the frame on which openPreview stopped the clip; without a selected emoji
// nothing is sent.
void Chat::buyEmoji() {
    if (!selectedEmoji) return;
    buy("emoji", selectedEmoji->currentFrame());
}

void Chat::buyQuickChat() {
    // A user who is not logged in gets the login screen, if the hook supplies one, and the method
    // ends there. The purchase is not remembered for after the login.
    if (DIVUUser::isNotLogged()) {
        if (auto login = ScreenHooks::hooks().loginScreen(true); login && Screen::activeScreen())
            Screen::activeScreen()->addScreen(login, true);
        return;
    }
    buy("quickchat", selectedQuickChatIndex);
}

void Chat::buyReaction() {
    if (DIVUUser::isNotLogged()) {
        if (auto login = ScreenHooks::hooks().loginScreen(true); login && Screen::activeScreen())
            Screen::activeScreen()->addScreen(login, true);
        return;
    }
    if (!selectedReaction) return;
    buy("reaction", selectedReaction->currentFrame());
}

// Checks the stake table's conditions, stores what the analytics will need, then sends the
// request. The method returns before the answer is known; the rest happens in buyResult.
void Chat::buy(const std::string& category, int id) {
    const int price = ChatShop::itemPrice(category, id);
    GameScreen* table = openTable();
    if (table && table->getRoomType() == "RANKEADAPRO") {
        // Before the game starts, the minimum bet has to remain after the purchase. With 1000
        // coins and a minimum bet of 800, 200 are free: a price of 300 is refused, a price of 200
        // passes because the comparison is strict.
        if (!table->hasGameBegan() && UserCredit::userCoinsCache - table->stakes().getMinBet() < price) {
            Screen::showChoiceOverlay(ResourceBundle::get("youDontHaveMoneyToBuyItem2"), std::nullopt,
                                      "cancel", [](Event&) { Screen::closeChoiceOverlay(); }, {});
            return;
        }
        if (table->stakes().isBetProposeScreenVisible()) {
            Screen::showOverlay(ResourceBundle::get("youCantBuy"));
            return;
        }
    }
    Screen::showSimpleLoading(45);
    // The price is held back from the shown balance while a game runs; the next balance fetch corrects it.
    if (table && table->hasGameBegan()) UserCredit::userCoinsCache -= price;
    // Kept in the panel because the answer brings only a yes or no; buyResult copies these into
    // the analytics event. Each new purchase overwrites them.
    purchaseParams_ = {{"item_price", std::to_string(price)},
                       {"item_id", std::to_string(id)},
                       {"item_type", category},
                       {"item_buy_location", category}};
    auto* controller = DIVUSharedController::getInstance();
    std::weak_ptr<Chat> weak = weak_from_this();
    const std::string room = table ? table->getRoomType() : std::string();
    // The arguments are positional, so their order is part of the call. The category goes in
    // twice, as the item's type in second place and as the place of purchase at the end.
    List args;
    args.push(Value(id));
    args.push(Value(category));
    args.push(Value(price));
    args.push(Value(Entry::getAppId()));
    args.push(Value(Entry::getAppVersion()));
    args.push(Value(Entry::getOS()));
    args.push(Value(GameType::getCurrentGame().value_or("")));
    // Without a table the room is sent as null, not as an empty string; a missing current game, in
    // contrast, is sent as an empty string.
    args.push(table ? Value(room) : Value::null());
    args.push(Value(category));
    // An error answer comes without a value and reads as a refusal; a call that cannot go out leaves
    // the spinner to its own time-out.
    if (controller)
        controller->propagateMethodCallback(
            "MobileLoginHandler.buyItem",
            [weak](const Value& answer) {
                // If the panel is gone by the time the answer comes, the answer is dropped and
                // buyResult does not run.
                if (auto c = weak.lock()) c->buyResult(answer.toBoolean());
            },
            args);
}

// Finishes what buy() began. The answer does not name the item, so category and id are worked out
// again from the selection that openPreview made.
void Chat::buyResult(bool bought) {
    Screen::removeSimpleLoading();
    std::string category;
    int id = 0;
    // At most one of the three is set, because openPreview clears them all before choosing. The
    // order of the tests matters only if that rule is broken.
    if (selectedEmoji) {
        category = "emoji", id = selectedEmoji->currentFrame();
    } else if (selectedQuickChatIndex > 0) {
        category = "quickchat", id = selectedQuickChatIndex;
    } else if (selectedReaction) {
        category = "reaction", id = selectedReaction->currentFrame();
    }
    if (bought && !category.empty()) {
        DIVUUser::refreshBoughtItems();
        if (previewItemDialog) {
            auto anim = childClip(previewItemDialog, "purchaseAnimation");
            // With a coin clip inside, only that clip plays; otherwise the animation clip itself
            // does, as in the reaction dialog.
            if (auto coin = childClip(anim, "coinToAnime")) {
                AnimationPlayer::play(coin, 1, -1, 30);
            } else if (anim && anim->parent()) {
                anim->setVisible(true);
                AnimationPlayer::play(anim, 1, -1, 30);
            }
            // In the coin layout the clip that plays is a child, so its holder must be made
            // visible too.
            if (anim) anim->setVisible(true);
            if (auto buyButton = previewItemDialog->getChildByName("buyButton")) {
                // The item is now owned, so the button loses its click listeners and its mouse
                // input, which prevents a second purchase from the same preview. The close button
                // keeps working.
                buyButton->removeEventListeners(MouseEvent::CLICK);
                if (auto io = std::dynamic_pointer_cast<InteractiveObject>(buyButton))
                    io->setMouseEnabled(false);
            }
        }
        playSound(SFX_BUY_ITEM_STORE);
        ChatInteractions::addNewItem(category, id);
        EventAnalytics e("buy_item");
        for (const auto& [k, v] : purchaseParams_) e.params.put(k, v);
        ExtensionManager::getAnalytics().trackEventObject(e);
        // The panel's own picker comes first, then that of the owner table. Both are held by their
        // base type, so the cast below also covers the case that neither exists: null stays null
        // and the marking is skipped.
        std::shared_ptr<TableChatPicker> picker = chatInteraction;
        if (!picker)
            if (auto* table = ownerTable()) picker = table->chat().interactions;
        if (auto p = std::dynamic_pointer_cast<ChatInteractions>(picker)) p->setNewAfterBuy(category, id);
    } else if (!bought) {
        // After a refusal the preview, its selection and the button's listener stay as they are,
        // so the user can tap again.
        Screen::showChoiceOverlay(ResourceBundle::get("youDontHaveMoneyToBuyItem"), std::nullopt, "cancel",
                                  [](Event&) { Screen::closeChoiceOverlay(); }, {});
    }
    // Runs after both outcomes, bought or refused.
    CoinsManager::updateCredits();
}

// Clears the selection even when no dialog is open. The dialog is detached from its parent first
// and released last, because removeChild gets a raw pointer that the member still has to keep
// valid.
void Chat::closePreviewItem() {
    selectedEmoji.reset();
    selectedQuickChatIndex = 0;
    selectedReaction.reset();
    if (previewItemDialog) {
        if (auto* p = previewItemDialog->parent()) p->removeChild(previewItemDialog.get());
        previewItemDialog.reset();
    }
}

}  // namespace zt
