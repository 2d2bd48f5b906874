// The picker's pages: reactions, emojis and quick chats in pages with their
// lock, sale and new marks; taps go to the chat panel.
#include <algorithm>
#include <cmath>

#include "extension/AnalyticsExtension.h"
#include "extension/EventAnalytics.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "game/GameTraits.h"
#include "game/GameType.h"
#include "graphics/chat/Chat.h"
#include "graphics/chat/ChatInteractions.h"
#include "graphics/chat/ChatShop.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/table/ChatVocabulary.h"
#include "graphics/table/GameScreen.h"
#include "graphics/util/ExternalMovieClipsLoader.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace pf;

namespace {

MovieClipPtr clipOf(const MovieClipPtr& in, const std::string& name) {
    return in ? std::dynamic_pointer_cast<MovieClip>(in->getChildByName(name)) : nullptr;
}

bool holds(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

/// Moves the entry to the front of the order (adding it when absent).
template <class T>
void toFront(std::vector<T>& order, const T& entry) {
    // Removing before inserting keeps the entry single: 3 moved in 1, 2, 3, 4 gives 3, 1, 2, 4.
    // Called in a loop it leaves the last entry handled in front. The entry must not refer to an
    // element of the order itself, since the removal shifts elements while it is still being
    // compared.
    order.erase(std::remove(order.begin(), order.end(), entry), order.end());
    order.insert(order.begin(), entry);
}

void onTap(const DisplayObjectPtr& obj, std::function<void()> fn, const Owner& owner) {
    if (!obj) return;
    // Tiles and arrows are wired again at each fill, so earlier listeners go first; without this,
    // one tap would run the action once for every fill so far.
    obj->removeEventListeners(MouseEvent::CLICK);
    obj->addEventListener(
        MouseEvent::CLICK, [fn = std::move(fn)](Event&) { fn(); }, owner);
}

}  // namespace

// Only stores its arguments. weak_from_this gives an empty pointer until the shared pointer
// exists, so everything that needs it waits for init, which create calls right after make_shared.
ChatInteractions::ChatInteractions(std::weak_ptr<Chat> chat, std::weak_ptr<DisplayObjectContainer> parent,
                                   std::string gameType)
    : chat_(std::move(chat)), parent_(std::move(parent)), gameType_(std::move(gameType)) {}

std::shared_ptr<ChatInteractions> ChatInteractions::create(
    const std::shared_ptr<Chat>& chat, const std::shared_ptr<DisplayObjectContainer>& parent,
    const std::string& gameType) {
    // While the Halloween items are off their two quick chats leave the picker's tables for the run.
    if (!ChatShop::itemEnabledByEvent("halloween")) {
        auto& keys = quickChatTextList();
        auto& ids = quickChatIdList();
        for (const char* key : {"chatMsgTxtHalloweenBoo", "chatMsgTxtHalloweenNailIt"})
            if (auto it = std::find(keys.begin(), keys.end(), key); it != keys.end()) {
                // Both tables lose the same position, which keeps keys and ids paired. The id goes
                // first because erasing the key invalidates the iterator its offset is worked out
                // from. A later picker finds the keys gone and removes nothing more.
                ids.erase(ids.begin() + (it - keys.begin()));
                keys.erase(it);
            }
    }
    auto picker = std::make_shared<ChatInteractions>(chat, parent, gameType);
    picker->init();
    return picker;
}

std::string ChatInteractions::badgeFrame() const {
    return ResourceBundle::getUserPreferredLocale() == "_pt_BR" ? "br" : "us";
}

void ChatInteractions::init() {
    panel = ClipLibrary::createAs<MovieClip>("ChatInteractionsPanel");
    if (!panel) panel = std::make_shared<MovieClip>();
    panel->setName("chatInteractions");
    // Read once per picker, not at each fill: the fill methods test ids against these lists to
    // choose the sale form of a lock, and the reaction and emoji setups bring some of them to the
    // front.
    currentEmojisReadyToBeSelling = ChatShop::onRotation("emoji");
    currentReactionsReadyToBeSelling = ChatShop::onRotation("reaction");
    currentQuickChatsReadyToBeSelling = ChatShop::onRotation("quickchat");
    Screen* active = Screen::activeScreen();
    const GameTraits& traits = GameTraits::ofExactKey(gameType_);
    auto tabs = clipOf(panel, "tabs");
    // The picker owns the panel and the panel's tabs hold these listeners, so a strong pointer
    // here would form a cycle and keep the picker alive for good.
    std::weak_ptr<ChatInteractions> weak = weak_from_this();
    auto tab = [weak](const std::string& page) {
        return [weak, page] {
            if (auto p = weak.lock()) p->openPage(page);
        };
    };
    // The bingo hall is a table whose chat is the hall's: its own picker is made by the chat panel with
    // no game type, so the hall is told by the active table's game.
    auto* table = dynamic_cast<GameScreen*>(active);
    const bool hall = table && GameTraits::ofExactKey(table->getGameType()).chatIsRoomWide;
    std::string first;
    // At a game table other than the hall the reaction tab is wired and the page saved by openPage
    // is opened again. Elsewhere the tabs go to their second frame, the reaction tab gets no
    // listener and the picker starts on emojis, whatever was saved.
    if (active && active->isGameTable() && !hall) {
        if (tabs) tabs->gotoAndStop(1);
        first = Register::getInstance().getString("last_interation_type", "reaction");
        if (traits.chatReactionsOnly) {
            first = "reaction";
            if (tabs) tabs->setVisible(false);
        }
        onTap(clipOf(tabs, "reactionTab"), tab("reaction"), panel->owner());
    } else {
        if (tabs) tabs->gotoAndStop(2);
        first = "emoji";
    }
    onTap(clipOf(tabs, "emojiTab"), tab("emoji"), panel->owner());
    onTap(clipOf(tabs, "msgTab"), tab("msg"), panel->owner());
    openPage(first == "emoji" || first == "reaction" ? first : "msg");
}

void ChatInteractions::openPanel() {
    // Does nothing once closePanel has reset parent_, so a closed picker cannot be shown again and
    // a new one has to be created.
    if (auto p = parent_.lock(); p && panel) p->addChild(panel);
}

void ChatInteractions::closePanel() {
    auto keep = shared_from_this();  // the table may hold the last reference
    if (auto p = parent_.lock(); p && panel && panel->parent()) panel->parent()->removeChild(panel.get());
    if (auto* table = dynamic_cast<GameScreen*>(Screen::activeScreen())) table->chat().pickerClosed(*this);
    parent_.reset();
}

void ChatInteractions::cleanExternalClips() {
    // Detaches the pages but keeps the pointers to them. openPage calls this before adding a clip,
    // so that two pages do not lie on the panel together.
    for (auto* page : {&reactionPanel, &emojisPanel, &quickChatPanel})
        if (*page && (*page)->parent()) (*page)->parent()->removeChild(page->get());
}

namespace {
constexpr double POKER_PANEL_BOTTOM = 625;
}  // namespace

void ChatInteractions::setPanelPosition(const DisplayObjectPtr& anchor, bool isPoker) {
    if (!panel || !anchor) return;
    auto bg = clipOf(panel, "bg");
    auto parent = parent_.lock();
    const bool inChat = parent && parent->name().find("chat") != std::string::npos;
    const bool roomChatPortrait =
        GameTraits::ofExactKey(GameType::getCurrentGame().value_or("")).chatIsRoomWide &&
        !Screen::isLandscape();
    const auto bounds = anchor->getBounds(anchor->parent() ? anchor->parent() : anchor.get());
    if (inChat || roomChatPortrait) {
        // The scale is set before the height is read, since the scaled height decides the place.
        // With the anchor's top at 600 and a panel 400 high, y is 600 - 15 - 400 = 185, which
        // leaves a gap of 15 above the anchor.
        if (Screen::isLandscape()) panel->setScale(0.8);
        panel->setX(0);
        panel->setY(bounds.y - 15 - panel->height());
        if (bg) bg->gotoAndStop("default");
    } else if (isPoker) {
        // Beside the button at the felt's bottom left, its bottom 15 above the foot of the landscape stage;
        // a panel taller than the room above is made smaller: at full size its tabs lie above the stage,
        // out of reach (PokerEmojiPickerTest ThePanelLiesOnTheStageBesideItsButtonAndEveryEmojiTakesATap).
        const double room = POKER_PANEL_BOTTOM - 8;
        // The limit is 625 - 8 = 617. A panel 700 high at scale 1 gets 617 / 700, about 0.88, and
        // the next line then puts its top at 625 - 617 = 8. Multiplying by the present scale keeps
        // any scaling made earlier.
        if (panel->height() > room) panel->setScale(panel->scaleY() * room / panel->height());
        panel->setY(POKER_PANEL_BOTTOM - panel->height());
        panel->setX(bounds.x + bounds.width + 15);
        if (bg) bg->gotoAndStop("poker");
    } else {
        const bool land = Screen::isLandscape();
        if (land) panel->setScale(0.9);
        panel->setY(bounds.y + bounds.height + 15);
        panel->setX(bounds.x - panel->width() + (land ? 155 : 165));
        if (bg) bg->gotoAndStop("game");
    }
}

// The id is not used: opening the page again reads the bought and new lists afresh, so the
// purchase must be in them before this call. "quickchat" maps to the page name "msg", and an
// unknown category does nothing.
void ChatInteractions::setNewAfterBuy(const std::string& category, int) {
    if (category == "emoji")
        openPage("emoji");
    else if (category == "reaction")
        openPage("reaction");
    else if (category == "quickchat")
        openPage("msg");
}

void ChatInteractions::setArrow(const MovieClipPtr& page, const std::string& name, bool enabled,
                                std::function<void()> go) {
    auto arrow = clipOf(page, name);
    if (!arrow) return;
    arrow->gotoAndStop(enabled ? 2 : 1);
    // Cleared here as well as in onTap, because a disabled arrow never reaches onTap and would
    // keep its old action.
    arrow->removeEventListeners(MouseEvent::CLICK);
    if (enabled && go) onTap(arrow, std::move(go), panel->owner());
}

void ChatInteractions::lightDot(const MovieClipPtr& page, int dot) {
    auto pages = clipOf(page, "pages");
    if (!pages) return;
    // Dots are named page0, page1 and so on, and the first missing one ends the loop, so a gap in
    // the names would leave later dots untouched. The dot argument counts from 0.
    for (int i = 0;; ++i) {
        auto d = clipOf(pages, "page" + std::to_string(i));
        if (!d) break;
        d->gotoAndStop(i == dot ? 2 : 1);
    }
}

void ChatInteractions::markTile(MovieClip& tile, const std::string& lockName, bool locked, bool onSale,
                                bool isNew) const {
    auto lock = std::dynamic_pointer_cast<MovieClip>(tile.getChildByName(lockName));
    if (lock) {
        lock->setVisible(locked);
        lock->gotoAndStop(onSale ? 2 : 1);
    }
    // A new item shows its badge and no lock; the badge takes no taps.
    if (auto badge = std::dynamic_pointer_cast<MovieClip>(tile.getChildByName("newTag"))) {
        badge->setMouseEnabled(false);
        if (isNew) {
            badge->setVisible(true);
            badge->gotoAndStop(badgeFrame());
            // Quick-chat taps read the lock's visibility to decide whether to close the picker, so
            // hiding it here also makes a new item behave as unlocked.
            if (lock) lock->setVisible(false);
        } else {
            badge->gotoAndStop(1);
        }
    }
}

void ChatInteractions::openPage(const std::string& page) {
    auto& store = Register::getInstance();
    // Saved before the clip is looked up, so the choice is remembered even when the page cannot be
    // placed yet; init reads the same key.
    store.setValue("last_interation_type", Value(page));
    store.save();
    cleanExternalClips();
    page_ = page;
    panel->gotoAndStop(page);
    auto tabs = clipOf(panel, "tabs");
    for (const auto& [name, of] :
         {std::pair{"reactionTab", "reaction"}, std::pair{"emojiTab", "emoji"}, std::pair{"msgTab", "msg"}})
        if (auto t = clipOf(tabs, name)) t->gotoAndStop(page == of ? 2 : 1);
    MovieClipPtr clip = page == "reaction" ? ExternalMovieClipsLoader::getChatReactionsInterfaceMovieClip()
                        : page == "emoji"  ? ExternalMovieClipsLoader::getChatEmojisInterfaceMovieClip()
                                           : ExternalMovieClipsLoader::getQuickChatInterfaceMovieClip();
    auto wifi = panel->getChildByName("noWifiIcon");
    if (!clip) {
        // pagePlaced_ stays true after the first page, so the icon appears only while this picker
        // has placed none.
        if (wifi) wifi->setVisible(!pagePlaced_);
        return;
    }
    pagePlaced_ = true;
    if (wifi) wifi->setVisible(false);
    const auto b = clip->getBounds(clip.get());
    // Centres the visible art in a width of 520, allowing for an origin that is not at its left
    // edge: bounds of x -10 and width 500 give 10 + 10 = 20, so the art spans 10 to 510.
    clip->setX((520 - b.width) / 2 - b.x);
    clip->setY(72);
    panel->addChild(clip);
    ExternalMovieClipsLoader::stopAllMovieClips(clip.get());
    if (page == "reaction") {
        reactionPanel = clip;
        setupReactionPage();
    } else if (page == "emoji") {
        emojisPanel = clip;
        setupEmojiPage();
    } else {
        quickChatPanel = clip;
        setupQuickChatPage();
    }
    setShopButton();
}

// ================================================================ reactions

void ChatInteractions::setupReactionPage() {
    if (GameTraits::ofExactKey(gameType_).chatReactionsOnly && reactionPanel->totalFrames() >= 2)
        reactionPanel->gotoAndStop(2);
    const auto enabled = getReactionList();
    // Rounds up: 20 reactions at 9 a page give (20 + 8) / 9 = 3 pages.
    const int pages = static_cast<int>((enabled.size() + REACTIONS_PER_PAGE - 1) / REACTIONS_PER_PAGE);
    // The enabled list bounds the paging, whatever recent names the display order holds besides.
    reactionPages_ = pages;
    auto dots = clipOf(reactionPanel, "pages");
    std::weak_ptr<ChatInteractions> weak = weak_from_this();
    if (pages > 1) {
        setArrow(reactionPanel, "btn_left", false, nullptr);
        setArrow(reactionPanel, "btn_right", true, [weak] {
            if (auto p = weak.lock()) p->reactionPaging(1);
        });
        if (dots) {
            dots->setVisible(true);
            dots->gotoAndStop("pages_" + std::to_string(pages));
        }
        lightDot(reactionPanel, 0);
    } else {
        for (const char* a : {"btn_left", "btn_right"})
            if (auto arrow = reactionPanel->getChildByName(a)) arrow->setVisible(false);
        if (dots) dots->setVisible(false);
    }
    reactionsPage = 0;
    // The order is seeded once per picker; opening the page again only moves entries forward in
    // it.
    if (!reactionsOrdered_) {
        navigationReactions = enabled;
        reactionsOrdered_ = true;
    }
    // Names are moved one by one, so the last in the stored list ends up first. The new items
    // below are moved after them and so come out ahead of the recent ones.
    if (auto recent = Register::getInstance().getValue("lastReactionUsed"); recent.isList())
        for (const auto& name : *recent.list()) toFront(navigationReactions, "/reaction" + name.toText());
    const auto newOnes = getReactionsBought();
    const auto& names = reactionNames();
    for (int id : currentReactionsReadyToBeSelling)
        if (holds(newOnes, id) && id >= 1 && id <= static_cast<int>(names.size()))
            toFront(navigationReactions, "/reaction" + names[static_cast<size_t>(id - 1)]);
    fillReactions();
}

void ChatInteractions::fillReactions() {
    const auto newOnes = getReactionsBought();
    const bool vip = isVip();
    std::weak_ptr<ChatInteractions> weak = weak_from_this();
    for (int i = 0; i < REACTIONS_PER_PAGE; ++i) {
        auto tile = clipOf(reactionPanel, "reaction" + std::to_string(i));
        if (!tile) continue;
        // On the second page (reactionsPage 1) tile 2 shows entry 2 + 9 = 11. Tiles past the end
        // of the order are hidden, and come back when a fuller page is filled.
        const size_t at = static_cast<size_t>(i + reactionsPage * REACTIONS_PER_PAGE);
        if (at >= navigationReactions.size()) {
            tile->setVisible(false);
            continue;
        }
        const std::string entry = navigationReactions[at];
        const std::string name = reactionName(entry);
        tile->setVisible(true);
        if (tile->frameOfLabel(name) > 0)
            tile->gotoAndStop(name);
        else
            tile->gotoAndStop(static_cast<int>(at) + 1);
        if (auto inner = clipOf(tile, "reaction")) inner->gotoAndStop("reactionPlaceHolder");
        auto badge = clipOf(tile, "newTag");
        if (badge) badge->setVisible(false);
        auto lock = clipOf(tile, "vipBlock");
        // The frame number serves as the reaction's id in the tests below, so it must be read
        // after the tile has moved to its frame.
        const int frame = tile->currentFrame();
        bool locked = false;
        // The first test that holds decides: a new item gets its badge and no lock, a bought one
        // neither, and the rest are locked for guests and for users without the pass unless the
        // reaction is free.
        if (holds(newOnes, frame)) {
            if (badge) {
                badge->setVisible(true);
                badge->gotoAndStop(badgeFrame());
            }
        } else if (hasBoughtReaction(frame)) {
        } else if ((DIVUUser::isNotLogged() || !vip) && !getReactionUnlocked(name)) {
            locked = true;
            if (lock) lock->gotoAndStop(holds(currentReactionsReadyToBeSelling, frame) ? 2 : 1);
        }
        if (lock) lock->setVisible(locked);
        std::weak_ptr<MovieClip> weakTile = tile;
        onTap(
            tile,
            [weak, weakTile, entry] {
                auto p = weak.lock();
                auto t = weakTile.lock();
                if (!p || !t) return;
                auto chat = p->chat_.lock();
                // A locked tile leaves the picker open, and the tap still goes to the chat. The
                // strong pointers taken above keep picker, tile and chat alive while closePanel
                // lets the table drop the picker.
                auto lockClip = t->getChildByName("vipBlock");
                if (!lockClip || !lockClip->visible()) p->closePanel();
                if (chat) chat->sendReaction(t, entry);
            },
            panel->owner());
    }
}

void ChatInteractions::reactionPaging(int step) {
    // With 3 pages last is 2, and a step from page 1 to 2 disables the right arrow and enables the
    // left one. The opposite arrow is enabled without a test, which holds because steps come only
    // from arrows wired when there is more than one page.
    const int last = std::max(0, reactionPages_ - 1);
    std::weak_ptr<ChatInteractions> weak = weak_from_this();
    auto fwd = [weak] {
        if (auto p = weak.lock()) p->reactionPaging(1);
    };
    auto back = [weak] {
        if (auto p = weak.lock()) p->reactionPaging(-1);
    };
    reactionsPage += step;
    if (step > 0) {
        if (reactionsPage >= last) {
            reactionsPage = last;
            setArrow(reactionPanel, "btn_right", false, nullptr);
        } else {
            setArrow(reactionPanel, "btn_right", true, fwd);
        }
        setArrow(reactionPanel, "btn_left", true, back);
    } else {
        if (reactionsPage <= 0) {
            reactionsPage = 0;
            setArrow(reactionPanel, "btn_left", false, nullptr);
        } else {
            setArrow(reactionPanel, "btn_left", true, back);
        }
        setArrow(reactionPanel, "btn_right", true, fwd);
    }
    lightDot(reactionPanel, reactionsPage);
    fillReactions();
}

// ================================================================ emojis

void ChatInteractions::setupEmojiPage() {
    emojiPage = 0;
    const auto first = clipOf(emojisPanel, "emoji1");
    // Each frame of the first tile is one emoji, so its frame count is the number of emojis: 60
    // frames make (60 + 24) / 25 = 3 pages. With no such tile there is still one page, without
    // entries.
    const int n = first ? first->totalFrames() : 0;
    const int pages = std::max(1, (n + EMOJIS_PER_PAGE - 1) / EMOJIS_PER_PAGE);
    if (auto dots = clipOf(emojisPanel, "pages")) dots->gotoAndStop("pages_" + std::to_string(pages));
    lightDot(emojisPanel, 0);
    std::weak_ptr<ChatInteractions> weak = weak_from_this();
    setArrow(emojisPanel, "btn_right", pages > 1, [weak] {
        if (auto p = weak.lock()) p->emojiPaging(1);
    });
    setArrow(emojisPanel, "btn_left", false, nullptr);
    if (!emojisOrdered_) {
        navigationEmojis.clear();
        for (int id = 1; id <= n; ++id) navigationEmojis.push_back(id);
        emojisOrdered_ = true;
    }
    const auto bought = boughtItems("emojiMobile");
    // Bought ids go to the front first and unowned ones on sale after them, so sale items lead.
    // With five emojis, 2 and 4 bought and 5 on sale, the order becomes 4, 2, 1, 3, 5 and then 5,
    // 4, 2, 1, 3. The holds test drops ids that have no frame.
    for (int id : bought)
        if (holds(navigationEmojis, id)) toFront(navigationEmojis, id);
    if (!DIVUUser::isNotLogged())
        for (int id : currentEmojisReadyToBeSelling)
            if (holds(navigationEmojis, id) && !holds(bought, id)) toFront(navigationEmojis, id);
    fillEmojis();
}

void ChatInteractions::fillEmojis() {
    const auto newOnes = newItems("emoji");
    const bool vip = isVip();
    std::weak_ptr<ChatInteractions> weak = weak_from_this();
    const int n = static_cast<int>(navigationEmojis.size());
    for (int k = 1; k <= EMOJIS_PER_PAGE; ++k) {
        auto tile = clipOf(emojisPanel, "emoji" + std::to_string(k));
        if (!tile) continue;
        if (k + emojiPage * EMOJIS_PER_PAGE > n) {
            tile->setVisible(false);
            continue;
        }
        // k counts from 1: on the second page (emojiPage 1) tile 3 reads index 3 - 1 + 25 = 27.
        // The entry is both the item id and the frame to show.
        const int id = navigationEmojis[static_cast<size_t>(k - 1 + emojiPage * EMOJIS_PER_PAGE)];
        tile->gotoAndStop(id);
        tile->setVisible(true);
        tile->setMouseChildren(false);
        auto lock = clipOf(tile, "vip2");
        const bool free = id <= unlockedEmojis || vip || hasBoughtEmoji(id);
        markTile(*tile, "vip2", !free, holds(currentEmojisReadyToBeSelling, id), holds(newOnes, id));
        std::weak_ptr<MovieClip> weakTile = tile;
        onTap(
            tile,
            [weak, weakTile] {
                auto p = weak.lock();
                auto t = weakTile.lock();
                if (!p || !t) return;
                // The picker is not closed here, unlike after an unlocked reaction or quick chat.
                // Only the tile is passed, so its frame has to tell the chat which emoji was
                // tapped.
                if (auto chat = p->chat_.lock()) chat->sendEmoji(t);
            },
            panel->owner());
    }
}

void ChatInteractions::emojiPaging(int step) {
    const int n = static_cast<int>(navigationEmojis.size());
    // The last page counts from 0: 50 emojis give 49 / 25 = 1 and 51 give 2. An empty list gives
    // -1 / 25, which truncates to 0.
    const int last = std::max(0, (n - 1) / EMOJIS_PER_PAGE);
    emojiPage += step;
    if (emojiPage <= 0) emojiPage = 0;
    if (emojiPage > last) emojiPage = last;
    std::weak_ptr<ChatInteractions> weak = weak_from_this();
    setArrow(emojisPanel, "btn_right", emojiPage < last, [weak] {
        if (auto p = weak.lock()) p->emojiPaging(1);
    });
    setArrow(emojisPanel, "btn_left", emojiPage > 0, [weak] {
        if (auto p = weak.lock()) p->emojiPaging(-1);
    });
    lightDot(emojisPanel, emojiPage);
    fillEmojis();
}

// ================================================================ quick chats

void ChatInteractions::setupQuickChatPage() {
    quickChatIdOrderList = getQuickChatList();
    // quickChatPage counts from 1, unlike the page numbers of the other two, so lightDot gets it
    // less 1. 32 entries at 8 a page give 39 / 8 = 4 pages.
    msgMaxPages = std::max(
        1, static_cast<int>((quickChatIdOrderList.size() + QUICK_CHATS_PER_PAGE - 1) / QUICK_CHATS_PER_PAGE));
    quickChatPage = 1;
    if (auto dots = clipOf(quickChatPanel, "pages"))
        dots->gotoAndStop("pages_" + std::to_string(msgMaxPages));
    lightDot(quickChatPanel, 0);
    std::weak_ptr<ChatInteractions> weak = weak_from_this();
    setArrow(quickChatPanel, "btn_left", false, nullptr);
    setArrow(quickChatPanel, "btn_right", msgMaxPages > 1, [weak] {
        if (auto p = weak.lock()) p->quickChatPaging(1);
    });
    fillQuickChats();
}

void ChatInteractions::fillQuickChats() {
    const auto newOnes = newItems("quickchat");
    const bool vip = isVip();
    const auto& keys = quickChatTextList();
    const auto& ids = quickChatIdList();
    std::weak_ptr<ChatInteractions> weak = weak_from_this();
    // All tiles are hidden first, so the loop below can stop early or skip an entry and leave no
    // message of the previous page on show.
    for (int k = 1; k <= QUICK_CHATS_PER_PAGE; ++k)
        if (auto tile = clipOf(quickChatPanel, "msg" + std::to_string(k))) {
            tile->setVisible(false);
            if (auto lock = clipOf(tile, "vip")) lock->gotoAndStop(1);
        }
    for (int k = 1; k <= QUICK_CHATS_PER_PAGE; ++k) {
        const size_t at = static_cast<size_t>((quickChatPage - 1) * QUICK_CHATS_PER_PAGE + k - 1);
        if (at >= quickChatIdOrderList.size()) break;
        auto tile = clipOf(quickChatPanel, "msg" + std::to_string(k));
        if (!tile) continue;
        int n = 0;
        try {
            // stoi throws on an empty or non-numeric piece and on one too large for an int; that
            // entry is skipped and its tile stays hidden. A number with text after it, such as
            // "7x", still reads as 7.
            n = std::stoi(quickChatIdOrderList[at]);
        } catch (const std::exception&) {
            continue;
        }
        // The number is a position in the two tables rather than an id. While the tables are whole
        // the two are equal; once a row is erased, the positions after it hold larger ids, and
        // numbers past the shortened end are skipped.
        if (n < 1 || n > static_cast<int>(keys.size())) continue;
        const std::string key = keys[static_cast<size_t>(n - 1)];
        const int id = ids[static_cast<size_t>(n - 1)];
        if (tile->frameOfLabel(key) > 0) tile->gotoAndStop(key);
        if (auto desc = std::dynamic_pointer_cast<TextField>(tile->getChildByName("desc")))
            desc->setText(ResourceBundle::get(key));
        tile->setVisible(true);
        auto lock = clipOf(tile, "vip");
        const bool unlocked = vip || hasBoughtQuickChat(id);
        markTile(*tile, "vip", !unlocked, holds(currentQuickChatsReadyToBeSelling, id), holds(newOnes, id));
        std::weak_ptr<MovieClip> weakTile = tile;
        onTap(
            tile,
            [weak, weakTile, id, key] {
                auto p = weak.lock();
                auto t = weakTile.lock();
                if (!p || !t) return;
                auto chat = p->chat_.lock();
                auto lockClip = t->getChildByName("vip");
                if (!lockClip || !lockClip->visible()) p->closePanel();
                if (chat) chat->sendPremadeMsg(t, id, key);
            },
            panel->owner());
    }
}

void ChatInteractions::quickChatPaging(int step) {
    // The floor of 1 on msgMaxPages matters here: clamp needs its upper bound to be no less than
    // its lower one.
    quickChatPage = std::clamp(quickChatPage + step, 1, msgMaxPages);
    lightDot(quickChatPanel, quickChatPage - 1);
    std::weak_ptr<ChatInteractions> weak = weak_from_this();
    setArrow(quickChatPanel, "btn_left", quickChatPage > 1, [weak] {
        if (auto p = weak.lock()) p->quickChatPaging(-1);
    });
    setArrow(quickChatPanel, "btn_right", quickChatPage < msgMaxPages, [weak] {
        if (auto p = weak.lock()) p->quickChatPaging(1);
    });
    fillQuickChats();
}

// ================================================================ store button

void ChatInteractions::setShopButton() {
    auto button = clipOf(panel, "goToStoreBtn");
    if (!button) return;
    if (ChatShop::hooks().storeButtonEnabled()) {
        button->setVisible(true);
        for (const char* t : {"btnTextBlack", "btnTextWhite"})
            if (auto tf = std::dynamic_pointer_cast<TextField>(button->getChildByName(t)))
                tf->setText(ResourceBundle::get("openStoreBtn"));
        std::weak_ptr<ChatInteractions> weak = weak_from_this();
        onTap(
            button,
            [weak] {
                if (auto p = weak.lock()) p->goToStoreScreenItens();
            },
            panel->owner());
    } else {
        button->setVisible(false);
        if (auto tabs = panel->getChildByName("tabs")) tabs->setY(60);
    }
}

void ChatInteractions::goToStoreScreenItens() {
    cleanExternalClips();
    if (DIVUUser::isNotLogged()) {
        // A guest gets the login screen, when there is one and a screen to put it on, and does not
        // reach the analytics or the store.
        if (auto login = ScreenHooks::hooks().openLoginScreen(); login && Screen::activeScreen())
            Screen::activeScreen()->addScreen(login, true);
        return;
    }
    EventAnalytics e("click_items_store");
    e.params.put("button_items_location", page_.empty() ? std::string("chat") : "chat_" + page_);
    ExtensionManager::getAnalytics().trackEventObject(e);
    auto parent = parent_.lock();
    // The parent name test of setPanelPosition decides who closes: inside the chat panel the chat
    // closes its own panels, elsewhere the picker closes itself. The store opens only after that.
    if (auto chat = chat_.lock(); chat && parent && parent->name().find("chat") != std::string::npos) {
        chat->closePanels();
    } else {
        closePanel();
    }
    ChatShop::hooks().openStore();
}

}  // namespace zt
