#include "bingo/BingoChat.h"

#include <algorithm>
#include <cmath>

#include "avatar/Avatar.h"
#include "bingo/BingoClips.h"
#include "bingo/BingoGameScreen.h"
#include "extension/AnalyticsExtension.h"
#include "extension/EventAnalytics.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "graphics/chat/Chat.h"
#include "graphics/chat/ChatClips.h"
#include "graphics/chat/ChatDynamicTextBox.h"
#include "graphics/chat/ChatInteractions.h"
#include "graphics/chat/ChatShop.h"
#include "graphics/chat/ChatText.h"
#include "graphics/chat/MessageScreen.h"
#include "graphics/component/DragableObject.h"
#include "graphics/matchend/cosmetics/CosmeticCatalogue.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/table/ChatVocabulary.h"
#include "graphics/util/AnimationPlayer.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/ExternalMovieClipsLoader.h"
#include "platform/display/MouseEvent.h"
#include "platform/loop/EventLoop.h"
#include "utils/Logger.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

Logger& chatLog() {
    static Logger& l = Logger::getLogger("bingo::BingoChat");
    return l;
}

std::string ownAlias() {
    auto user = DIVUUser::getInstance();
    return user ? user->alias : "";
}

std::string timeOfDay() {
    auto* loop = pf::EventLoop::currentOrNull();
    return MessageScreen::formatTime(loop ? loop->wallNow() : 0);
}

}  // namespace

BingoChat::BingoChat(BingoGameScreen& hall) : hall_(hall) {}
BingoChat::~BingoChat() = default;

std::string BingoChat::senderName(const std::string& label) {
    return ChatText::trim(label.substr(0, label.find(':')));
}

pf::MovieClipPtr BingoChat::panel() const {
    return hall_.hallPart("bingoChatPanel");
}

// ---------------------------------------------------------------- set-up and views

void BingoChat::setChatContainer() {
    if (!hall_.isLandscape) {
        portraitChat = Chat::forTable(hall_);
        portraitChat->msgMethod = "sendChatText";
        if (auto icon = hall_.hallPart<pf::DisplayObject>("chatIcon"))
            icon->addEventListener(
                pf::MouseEvent::CLICK, [this](pf::Event&) { openChatClicked(); }, hall_.owner());
        return;
    }
    auto p = panel();
    if (!p) return;
    // The hall's bubbles are the chat panel's own pieces.
    ChatClips::registerAll();
    const auto onTap = [&](const std::string& name, std::function<void()> fn) {
        if (auto o = BingoGameScreen::partOf<pf::DisplayObject>(p, name))
            o->addEventListener(
                pf::MouseEvent::CLICK, [fn](pf::Event&) { fn(); }, hall_.owner());
    };
    onTap("clickChatSendHit", [this] { chatTextSend(); });
    onTap("flagra", [this] { sendFlagra(); });
    onTap("openEmoji", [this] { openEmojiPanel(); });
    onTap("overlay", [this] { hideEmojiPanel(); });
    if (auto list = BingoGameScreen::partOf<pf::Sprite>(p, "chatContainer")) {
        dragObj = std::make_unique<DragableObject>(list, nullptr, nullptr, nullptr, nullptr, false, true,
                                                   pf::Rectangle(0, 0, LIST_W, LIST_H), -1, true);
        // A finger or the wheel on the list takes it from the newest line (and stops a glide to it).
        for (const char* type : {pf::MouseEvent::MOUSE_DOWN, pf::MouseEvent::MOUSE_WHEEL})
            list->addEventListener(
                type, [this](pf::Event&) { followingNewest_ = false; }, hall_.owner());
    }
    if (auto tabs = hall_.hallPart("bingoChatHistoric")) {
        BingoGameScreen::setText(tabs, "chatTab", ResourceBundle::get("bingoChat"));
        BingoGameScreen::setText(tabs, "histTab", ResourceBundle::get("bingoHistoric"));
        tabs->addEventListener(
            pf::MouseEvent::CLICK, [this](pf::Event&) { changeChat(); }, hall_.owner());
    }
}

void BingoChat::addBingoChatToScreen(const std::string&) {
    // Either view starts clear of the message banner and the winners' screen. The panels' places on
    // each view are the hall clip's own, by its frame.
    hall_.hideErrorMessage();
    if (auto p = hall_.hallPart<pf::DisplayObject>("bingoFinalScreen")) p->setVisible(false);
    if (!hall_.isLandscape) {
        auto mark = hall_.hallPart<pf::DisplayObject>("chat");
        if (mark) mark->setVisible(false);
        placePortraitChat(mark);
        return;
    }
    // The title is set at each view, so a language chosen inside the hall shows from the next view.
    BingoGameScreen::setText(hall_.historicPanel, "hist", ResourceBundle::get("bingoHistoric"));
    // Every view starts with the chat on top; an open emoji area stays open with its overlay.
    changeToChatProfile = false;
    auto area = BingoGameScreen::partOf<pf::DisplayObject>(panel(), "emojiPanel");
    if (auto overlay = BingoGameScreen::partOf<pf::DisplayObject>(panel(), "overlay"))
        overlay->setVisible(area && area->visible());
    if (auto p = panel()) p->setVisible(true);
    if (hall_.historicPanel) hall_.historicPanel->setVisible(false);
    if (auto tabs = hall_.hallPart("bingoChatHistoric")) tabs->gotoAndStop(1);
    if (auto flag = BingoGameScreen::partOf<pf::DisplayObject>(panel(), "flagra")) flag->setVisible(true);
}

void BingoChat::placePortraitChat(const pf::DisplayObjectPtr& mark) {
    if (!portraitChat || !mark || !mark->parent()) return;
    auto clip = portraitChat->clip();
    auto* layer = clip ? clip->parent() : nullptr;
    if (!layer) return;
    // The mark stands where the closed panel waits; the panel slides in from there.
    const pf::Point at = layer->globalToLocal(mark->parent()->localToGlobal(pf::Point(mark->x(), mark->y())));
    portraitChat->updateInitPosX(at.x);
    if (!portraitChat->isOpen()) clip->setX(at.x);
    clip->setY(at.y);
    portraitChat->popUp();
}

void BingoChat::changeChat() {
    if (!hall_.isLandscape) return;
    hideEmojiPanel();
    changeToChatProfile = !changeToChatProfile;
    if (auto p = panel()) p->setVisible(!changeToChatProfile);
    if (hall_.historicPanel) hall_.historicPanel->setVisible(changeToChatProfile);
    if (auto tabs = hall_.hallPart("bingoChatHistoric")) tabs->gotoAndStop(changeToChatProfile ? 2 : 1);
    if (auto flag = BingoGameScreen::partOf<pf::DisplayObject>(panel(), "flagra"))
        flag->setVisible(!changeToChatProfile);
    hall_.sounds().playSound("trocaChatHist");
}

void BingoChat::openChatClicked() {
    if (!portraitChat) return;
    portraitChat->openChat();
    portraitChat->popUp();
    if (auto icon = hall_.hallPart("chatIcon")) icon->gotoAndStop(1);
}

// ---------------------------------------------------------------- lines in and out

void BingoChat::chat(const pf::Value& line) {
    if (!line.isList() || line.list()->size() < 2) {
        chatLog().warn("A chat line that is not [sender, message]: {}", line.toText(120));
        return;
    }
    // The sender is the server's field of the line; a message that starts with a name is only text.
    const std::string name = senderName(line.list()->at(0).toText());
    const std::string message = line.list()->at(1).toText();
    const bool own = name == ownAlias();
    if (!hall_.isLandscape) {
        if (!portraitChat) return;
        if (ChatVocabulary::isValidEmoji(message))
            portraitChat->appendChatBingo(std::nullopt, std::vector<std::string>{message}, std::nullopt,
                                          name);
        else if (ChatVocabulary::isValidPremadeMsg(message))
            portraitChat->appendChatBingo(std::nullopt, std::nullopt, message, name);
        else
            portraitChat->appendChatBingo(message, std::nullopt, std::nullopt, name);
        if (!portraitChat->isOpen())
            if (auto icon = hall_.hallPart("chatIcon")) icon->gotoAndStop(3);
        return;
    }
    chatText.push_back(name + ": " + message);
    if (!own && std::find(userList.begin(), userList.end(), name) == userList.end()) userList.push_back(name);
    // A line made only of emoji codes is an emoji bubble holding the whole line as its one emoji.
    const bool emojis = ChatVocabulary::isValidEmoji(message);
    auto bubble = std::make_shared<ChatDynamicTextBox>(
        emojis ? std::string() : message, own, timeOfDay(),
        emojis ? std::vector<std::string>{message} : std::vector<std::string>{}, BUBBLE_LIST_W, BUBBLE_MAX_W,
        own ? std::string() : name, false, false, true);
    append(bubble, own);
}

void BingoChat::chatTextSend() {
    if (!hall_.tutorialCompleted || !hall_.isLandscape) return;
    auto input = BingoGameScreen::partOf<pf::TextField>(panel(), "chatInput");
    if (!input) return;
    // An under-age user has no chat: the same access check the hall's upright panel makes for the
    // same user, without which this panel would let a minor send text
    // (BingoChatTest.AnUnderAgeUserGetsTheNoticeAndSendsNothing).
    if (auto user = DIVUUser::getInstance(); user && user->isUnderage) {
        Screen::showOverlay(ResourceBundle::get("chatUnderage"));
        return;
    }
    const std::string text = input->text();
    if (text.empty()) return;
    hall_.propagateMethod("sendChatText", pf::List::make({pf::Value(text), pf::Value(hall_.nick)}));
    input->setText("");
    // A tap on the send button took the focus: the next line is typed straight away.
    if (auto* stage = Screen::getStage()) stage->setFocus(input.get());
}

void BingoChat::append(const pf::DisplayObjectPtr& entry, bool own) {
    if (!dragObj) return;
    const auto heightOf = [](const pf::DisplayObjectPtr& e) {
        const auto* box = dynamic_cast<const ChatDynamicTextBox*>(e.get());
        return box ? static_cast<double>(box->bubbleH) : e->height();
    };
    const auto* box = dynamic_cast<const ChatDynamicTextBox*>(entry.get());
    const double width = box ? static_cast<double>(box->bubbleW) : entry->width();
    const auto& list = dragObj->_container;
    double y = 20;
    // The list stands at its end while it follows the newest line, shows that line's foot, or can be
    // dragged no further towards it.
    bool atEnd = true;
    if (!entries.empty()) {
        y = entries.back()->y() + heightOf(entries.back()) + 5;
        atEnd =
            followingNewest_ || y - 5 + list->y() <= LIST_H + 1 || list->y() <= LIST_H - list->height() + 1;
    }
    // Own bubbles keep to the right with a margin of 5, the others to the left.
    entry->setX(own ? BUBBLE_LIST_W - 5 - width : 5);
    entry->setY(y);
    list->addChild(entry);
    entries.push_back(entry);
    const double h = heightOf(entry);
    if (!atEnd) {
        // The user reads older lines: they move up by the new entry's height.
        dragObj->scrollToBottom(static_cast<int>(std::ceil(h)));
        return;
    }
    // At its end the list glides up so that the newest entry's foot meets the view's: by the entry's
    // height once the list is full, and by all that is left when lines come faster than a glide. By
    // the entry's height alone the gaps and the glides cut short add up, and the newest lines sink out
    // of view (BingoChatTest.LinesComeAndGoWithinTheChatsLimits).
    followingNewest_ = true;
    const double below = y + h + list->y() - LIST_H;
    if (below > 0) dragObj->scrollToBottom(static_cast<int>(std::ceil(below)));
}

void BingoChat::appendHallEntry(const pf::DisplayObjectPtr& entry) {
    if (portraitChat) {
        portraitChat->appendChatBingo(std::nullopt, std::nullopt, std::nullopt, "", entry);
        return;
    }
    append(entry, false);
}

// ---------------------------------------------------------------- the hall's entries

void BingoChat::setBingoToChat(const std::string& name, std::optional<int> prize) {
    const std::string coins = prize ? std::to_string(*prize) : std::string();
    if (name != ownAlias() && hall_.isOnGameScreen()) {
        auto banner = hall_.hallPart("bingoFeedback");
        const bool playing = banner && banner->visible() && bannerPlayer_ && bannerPlayer_->isRunning();
        if (banner && !playing) {
            auto inner = BingoGameScreen::partOf(banner, "feedback");
            BingoGameScreen::setText(inner, "nick", name);
            BingoGameScreen::setText(inner, "coin", coins);
            if (auto avatar = BingoGameScreen::partOf<Avatar>(inner, "avatar"))
                avatar->loadAvatar(name, pf::Value::null());
            banner->setVisible(true);
            // A banner hidden halfway (the view changed) starts over from its own player.
            if (bannerPlayer_) bannerPlayer_->clear(true, false);
            bannerPlayer_ = AnimationPlayer::play(banner, 2, -1, BANNER_FPS);
        }
    }
    auto entry = BingoClips::chatBingoEntry();
    const bool portrait = !hall_.isLandscape;
    entry->gotoAndStop(portrait ? "portrait" : "landscape");
    BingoGameScreen::setText(entry, "chatName", name);
    BingoGameScreen::setText(entry, "bingoPrizeChat", coins);
    BingoGameScreen::setText(entry, "bingoChatClock", timeOfDay());
    // Upright the entry is wider: the prize and the time keep to its right edge.
    const double w = portrait ? BingoClips::CHAT_ENTRY_W_PORTRAIT : BingoClips::CHAT_ENTRY_W_LANDSCAPE;
    if (auto p = entry->getChildByName("bingoPrizeChat")) p->setX(w - 100);
    if (auto c = entry->getChildByName("bingoChatClock")) c->setX(w - 70);
    if (auto anim = BingoGameScreen::partOf(entry, "bingoChatBingoAnim")) anim->gotoAndPlay(2);
    appendHallEntry(entry);
}

void BingoChat::setPositionText(const std::vector<std::string>& winners, const std::vector<int>& prizes) {
    if (winners.empty()) return;
    const bool portrait = !hall_.isLandscape;
    const double w = portrait ? BingoClips::CHAT_ENTRY_W_PORTRAIT : BingoClips::CHAT_ENTRY_W_LANDSCAPE;
    auto entry = std::make_shared<pf::Sprite>();
    entry->setName("bingoWinnersEntry");
    const size_t rows = winners.size() + 1;
    for (size_t i = 0; i < rows; ++i) {
        auto row = BingoClips::positionWinnerRow();
        const bool title = i == 0;
        row->gotoAndStop(title ? (portrait ? "titlePortrait" : "title")
                               : (portrait ? "portrait" : "landscape"));
        const std::string place = title ? "top" : i + 1 == rows ? "bottom" : "mid";
        if (auto bg = BingoGameScreen::partOf(row, "bg"))
            bg->gotoAndStop(place + (portrait ? "Portrait" : ""));
        // The winners' rows take the light tint and white in turns, the tint first.
        if (auto tint = row->getChildByName("tint")) {
            tint->setVisible(i % 2 == 1);
            tint->setScaleX(w / BingoClips::CHAT_ENTRY_W_PORTRAIT);
        }
        if (auto t = row->getChildByName("winners")) {
            t->setVisible(title);
            t->setWidth(w);
        }
        for (const char* part : {"positionMedal", "psotionTextName", "prize"})
            if (auto p = row->getChildByName(part)) p->setVisible(!title);
        if (title) {
            BingoGameScreen::setText(row, "winners", ResourceBundle::get("bingoWinnners"));
        } else {
            const size_t n = i - 1;
            auto medal = BingoGameScreen::partOf(row, "positionMedal");
            if (medal) {
                medal->setVisible(n < 3);
                if (n < 3) medal->gotoAndStop(static_cast<int>(n) + 1);
            }
            BingoGameScreen::setText(row, "psotionTextName", winners[n]);
            BingoGameScreen::setText(row, "prize", std::to_string(n < prizes.size() ? prizes[n] : 0));
            if (auto p = row->getChildByName("prize")) p->setX(w - 68);
        }
        row->setY(BingoClips::POSITION_ROW_H * static_cast<double>(i));
        entry->addChild(row);
    }
    appendHallEntry(entry);
}

// ---------------------------------------------------------------- emoji panel (landscape)

int BingoChat::emojiCount() const {
    auto slot = BingoGameScreen::partOf(externalEmojisPanel, "emoji1");
    return slot ? slot->totalFrames() : static_cast<int>(ChatVocabulary::emojiCodes().size());
}

void BingoChat::openEmojiPanel() {
    auto p = panel();
    auto movie = ExternalMovieClipsLoader::getChatEmojisInterfaceMovieClip();
    if (!p || !movie) return;
    if (auto tabs = hall_.hallPart<pf::InteractiveObject>("bingoChatHistoric")) tabs->setMouseEnabled(false);
    emojiPage = 0;
    auto area = BingoGameScreen::partOf(p, "emojiPanel");
    if (!area) return;
    if (externalEmojisPanel && externalEmojisPanel->parent())
        externalEmojisPanel->parent()->removeChild(externalEmojisPanel.get());
    externalEmojisPanel = movie;
    const bool store = CosmeticCatalogue::isBtnGoToStoreEnabled();
    area->gotoAndStop(store ? 1 : 2);
    placeEmojiMovie(*area, movie, store);
    for (int i = 1; i <= EMOJIS_PER_PAGE; ++i)
        if (auto slot = BingoGameScreen::partOf<pf::DisplayObject>(movie, "emoji" + std::to_string(i)))
            slot->addEventListener(
                pf::MouseEvent::CLICK, [this, i](pf::Event&) { sendEmoji(i); }, hall_.owner());
    if (auto left = BingoGameScreen::partOf(movie, "btn_left")) {
        left->gotoAndStop(2);
        left->setVisible(false);
        left->addEventListener(
            pf::MouseEvent::CLICK, [this](pf::Event&) { turnPage(-1); }, hall_.owner());
    }
    if (auto right = BingoGameScreen::partOf(movie, "btn_right")) {
        right->gotoAndStop(2);
        right->setVisible(true);
        right->addEventListener(
            pf::MouseEvent::CLICK, [this](pf::Event&) { turnPage(1); }, hall_.owner());
    }
    if (auto marks = BingoGameScreen::partOf(movie, "pages")) marks->gotoAndStop(6);
    fillEmojiSlots();
    area->setVisible(true);
    if (auto overlay = BingoGameScreen::partOf<pf::DisplayObject>(p, "overlay")) overlay->setVisible(true);
    for (const auto& child : movie->children())
        if (auto clip = std::dynamic_pointer_cast<pf::MovieClip>(child)) clip->stop();
    if (auto btn = BingoGameScreen::partOf(area, "goToStoreBtn")) {
        btn->setVisible(store);
        btn->removeEventListeners(pf::MouseEvent::CLICK);
        if (store) {
            BingoGameScreen::setText(btn, "btnTextBlack", ResourceBundle::get("openStoreBtn"));
            BingoGameScreen::setText(btn, "btnTextWhite", ResourceBundle::get("openStoreBtn"));
            btn->addEventListener(
                pf::MouseEvent::CLICK,
                [this](pf::Event& e) {
                    e.stopPropagation();
                    goToStoreScreenItens();
                },
                hall_.owner());
        }
    }
}

void BingoChat::goToStoreScreenItens() {
    if (DIVUUser::isNotLogged()) {
        if (auto login = ScreenHooks::hooks().loginScreen(true); login && Screen::activeScreen())
            Screen::activeScreen()->addScreen(login, true);
        return;
    }
    // The hall's store button is of the type "bingo".
    EventAnalytics e("click_items_store");
    e.params.put("button_items_location", pf::Value("bingo"));
    ExtensionManager::getAnalytics().trackEventObject(e);
    ChatShop::hooks().openStore();
}

void BingoChat::placeEmojiMovie(pf::MovieClip& area, const pf::MovieClipPtr& movie, bool withStoreButton) {
    // The shared emoji art is drawn for the table chat's wider panel: here it is scaled into the
    // hall's panel, clear of the store button's strip.
    const double width = EMOJI_AREA_W, height = withStoreButton ? EMOJI_AREA_H_WITH_STORE : EMOJI_AREA_H;
    movie->setScale(1);
    const double w = movie->width(), h = movie->height();
    const double scale = w > 0 && h > 0 ? std::min(1.0, std::min(width / w, height / h)) : 1.0;
    movie->setScale(scale);
    movie->setX((width - w * scale) / 2);
    movie->setY(0);
    if (auto holder = area.getChild<pf::Sprite>("emojiHolder"))
        holder->addChild(movie);
    else
        area.addChild(movie);
}

void BingoChat::fillEmojiSlots() {
    if (!externalEmojisPanel) return;
    auto user = DIVUUser::getInstance();
    const bool vip = user && user->passportUser();
    const int count = emojiCount();
    for (int i = 1; i <= EMOJIS_PER_PAGE; ++i) {
        auto slot = BingoGameScreen::partOf(externalEmojisPanel, "emoji" + std::to_string(i));
        if (!slot) continue;
        const int id = i + EMOJIS_PER_PAGE * emojiPage;
        slot->setVisible(id <= count);
        slot->gotoAndStop(id);
        if (auto lock = BingoGameScreen::partOf<pf::DisplayObject>(slot, "vip2"))
            lock->setVisible(id > unlockedEmojis && !vip);
    }
    const int pages = (count + EMOJIS_PER_PAGE - 1) / EMOJIS_PER_PAGE;
    auto marks = BingoGameScreen::partOf(externalEmojisPanel, "pages");
    for (int i = 0; i < pages && marks; ++i)
        if (auto m = BingoGameScreen::partOf(marks, "page" + std::to_string(i)))
            m->gotoAndStop(i == emojiPage ? 2 : 1);
}

void BingoChat::turnPage(int by) {
    const int last = (emojiCount() - 1) / EMOJIS_PER_PAGE;
    emojiPage = std::clamp(emojiPage + by, 0, last);
    if (auto left = BingoGameScreen::partOf<pf::DisplayObject>(externalEmojisPanel, "btn_left"))
        left->setVisible(emojiPage > 0);
    if (auto right = BingoGameScreen::partOf<pf::DisplayObject>(externalEmojisPanel, "btn_right"))
        right->setVisible(emojiPage < last);
    fillEmojiSlots();
}

void BingoChat::sendEmoji(int slotIndex) {
    auto slot = BingoGameScreen::partOf(externalEmojisPanel, "emoji" + std::to_string(slotIndex));
    if (!slot) return;
    const int id = slot->currentFrame();
    auto user = DIVUUser::getInstance();
    // Only the first emojis are free here: what was bought in the store unlocks nothing in the hall.
    if (id > unlockedEmojis && !(user && user->passportUser())) return;
    hall_.propagateMethod("sendChatText", pf::List::make({pf::Value(ChatInteractions::getEmojiText(*slot)),
                                                          pf::Value(hall_.nick)}));
    hideEmojiPanel();
    ScreenHooks::hooks().playClickSound();
}

void BingoChat::hideEmojiPanel() {
    if (auto tabs = hall_.hallPart<pf::InteractiveObject>("bingoChatHistoric")) tabs->setMouseEnabled(true);
    auto p = panel();
    for (const char* part : {"emojiPanel", "overlay"})
        if (auto o = BingoGameScreen::partOf<pf::DisplayObject>(p, part)) o->setVisible(false);
    emojiPage = 0;
    if (externalEmojisPanel) fillEmojiSlots();
}

void BingoChat::sendFlagra() {
    if (Screen* active = Screen::activeScreen()) active->openFlagra(userList, chatText);
}

}  // namespace zt
