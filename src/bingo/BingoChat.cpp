#include "bingo/BingoChat.h"

#include <algorithm>

#include "avatar/Avatar.h"
#include "bingo/BingoGameScreen.h"
#include "extension/AnalyticsExtension.h"
#include "extension/EventAnalytics.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "graphics/chat/Chat.h"
#include "graphics/chat/ChatInteractions.h"
#include "graphics/chat/ChatShop.h"
#include "graphics/chat/ChatText.h"
#include "graphics/chat/MessageScreen.h"
#include "graphics/matchend/cosmetics/CosmeticCatalogue.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/table/ChatVocabulary.h"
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
    const auto onTap = [&](const std::string& name, std::function<void()> fn) {
        if (auto o = BingoGameScreen::partOf<pf::DisplayObject>(p, name))
            o->addEventListener(
                pf::MouseEvent::CLICK, [fn](pf::Event&) { fn(); }, hall_.owner());
    };
    onTap("clickChatSendHit", [this] { chatTextSend(); });
    onTap("flagra", [this] { sendFlagra(); });
    onTap("openEmoji", [this] { openEmojiPanel(); });
    onTap("overlay", [this] { hideEmojiPanel(); });
    if (auto input = BingoGameScreen::partOf<pf::TextField>(p, "chatInput"))
        input->setMaxChars(MAX_CHARS + 1);
    if (auto tabs = hall_.hallPart("bingoChatHistoric")) {
        BingoGameScreen::setText(tabs, "chatTab", ResourceBundle::get("bingoChat"));
        BingoGameScreen::setText(tabs, "histTab", ResourceBundle::get("bingoHistoric"));
        tabs->addEventListener(
            pf::MouseEvent::CLICK, [this](pf::Event&) { changeChat(); }, hall_.owner());
    }
}

void BingoChat::addBingoChatToScreen(const std::string&) {
    if (!hall_.isLandscape) {
        if (auto mark = hall_.hallPart<pf::DisplayObject>("chat")) mark->setVisible(false);
        return;
    }
    // Every view starts with the chat on top.
    changeToChatProfile = false;
    hideEmojiPanel();
    if (auto p = panel()) p->setVisible(true);
    if (hall_.historicPanel) hall_.historicPanel->setVisible(false);
    if (auto tabs = hall_.hallPart("bingoChatHistoric")) tabs->gotoAndStop(1);
    if (auto flag = BingoGameScreen::partOf<pf::DisplayObject>(panel(), "flagra")) flag->setVisible(true);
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
    if (name.empty()) {
        chatLog().warn("A chat line without a sender: {}", line.toText(120));
        return;
    }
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
    append(textEntry(own ? "" : name, message, own), own);
}

void BingoChat::chatTextSend() {
    if (!hall_.tutorialCompleted || !hall_.isLandscape) return;
    auto input = BingoGameScreen::partOf<pf::TextField>(panel(), "chatInput");
    if (!input) return;
    // The same gates as the app's chat panel: no chat for an under-age user, no line over the limit.
    if (auto user = DIVUUser::getInstance(); user && user->isUnderage) {
        Screen::showOverlay(ResourceBundle::get("chatUnderage"));
        return;
    }
    if (ChatText::length(input->text()) > MAX_CHARS) {
        Screen::showOverlay(ResourceBundle::get("chatMessageLimit"));
        return;
    }
    const std::string text = ChatText::trim(input->text());
    if (text.empty()) return;
    hall_.propagateMethod("sendChatText", pf::List::make({pf::Value(text), pf::Value(hall_.nick)}));
    input->setText("");
}

pf::DisplayObjectPtr BingoChat::textEntry(const std::string& name, const std::string& text, bool own) {
    auto e = std::make_shared<pf::Sprite>();
    const std::string shown =
        text.size() > static_cast<size_t>(MAX_CHARS) ? text.substr(0, MAX_CHARS) + "..." : text;
    auto body = ClipArt::text("text", (name.empty() ? "" : name + ": ") + shown, 15,
                              own ? 0x2D1A2C : 0xFFFFFF, false, "left", 200, 0, true);
    body->setWordWrap(true);
    body->setAutoSize("left");
    body->setX(8);
    body->setY(4);
    auto stamp = ClipArt::text("time", timeOfDay(), 11, own ? 0x6A1D64 : 0xE9D2E6, false, "right", 50, 16);
    stamp->setX(160);
    const double h = body->height() + 24;
    stamp->setY(h - 18);
    e->addChild(ClipArt::roundRect(214, h, 12, own ? 0xFFC93C : 0x8E2A86, 0.95));
    e->addChild(body);
    e->addChild(stamp);
    e->setMouseChildren(false);
    return e;
}

void BingoChat::append(const pf::DisplayObjectPtr& entry, bool own) {
    auto list = BingoGameScreen::partOf<pf::Sprite>(panel(), "chatContainer");
    if (!list) return;
    double y = 20;
    if (!entries.empty()) {
        const auto& last = entries.back();
        y = last->y() + last->height() + 5;
    }
    entry->setX(own ? 280 - 5 - entry->width() : 5);
    entry->setY(y);
    list->addChild(entry);
    entries.push_back(entry);
    // The list scrolls so that its newest entry stands at the foot of the view.
    const double bottom = entry->y() + entry->height();
    if (bottom > 372) list->setY(40 - (bottom - 372));
}

// ---------------------------------------------------------------- the hall's entries

void BingoChat::setBingoToChat(const std::string& name, std::optional<int> prize) {
    const std::string coins = prize ? std::to_string(*prize) : std::string();
    if (name != ownAlias() && hall_.isOnGameScreen()) {
        auto banner = hall_.hallPart("bingoFeedback");
        if (banner && (!banner->visible() || banner->currentFrame() >= banner->totalFrames())) {
            auto inner = BingoGameScreen::partOf(banner, "feedback");
            BingoGameScreen::setText(inner, "nick", name);
            BingoGameScreen::setText(inner, "coin", coins);
            if (auto avatar = BingoGameScreen::partOf<Avatar>(inner, "avatar"))
                avatar->loadAvatar(name, pf::Value::null());
            banner->setVisible(true);
            banner->gotoAndPlay(2);
        }
    }
    const std::string text = "BINGO! " + name + (prize ? " +" + coins : std::string());
    if (portraitChat) {
        portraitChat->appendSystemMsg(text);
        return;
    }
    append(textEntry("", text, false), false);
}

void BingoChat::setPositionText(const std::vector<std::string>& winners, const std::vector<int>& prizes) {
    if (winners.empty()) return;
    std::string text = ResourceBundle::get("bingoWinnners");
    for (size_t i = 0; i < winners.size(); ++i)
        text += "\n" + (i < 3 ? std::to_string(i + 1) + ". " : std::string("   ")) + winners[i] + "  " +
                std::to_string(i < prizes.size() ? prizes[i] : 0);
    if (portraitChat) {
        portraitChat->appendSystemMsg(text);
        return;
    }
    append(textEntry("", text, false), false);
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
        left->setVisible(false);
        left->addEventListener(
            pf::MouseEvent::CLICK, [this](pf::Event&) { turnPage(-1); }, hall_.owner());
    }
    if (auto right = BingoGameScreen::partOf(movie, "btn_right")) {
        right->setVisible(true);
        right->addEventListener(
            pf::MouseEvent::CLICK, [this](pf::Event&) { turnPage(1); }, hall_.owner());
    }
    fillEmojiSlots();
    // The open panel reaches past the chat over the lobby's card options: it stands above them
    // while open, and goes back to its place among the hall's panels when it closes.
    if (auto* parent = p->parent()) {
        emojiPanelIndex_ = parent->getChildIndex(p.get());
        parent->setChildIndex(p.get(), parent->numChildren() - 1);
    }
    area->setVisible(true);
    if (auto overlay = BingoGameScreen::partOf<pf::DisplayObject>(p, "overlay")) overlay->setVisible(true);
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
    hideEmojiPanel();
    if (DIVUUser::isNotLogged()) {
        if (auto login = ScreenHooks::hooks().loginScreen(true); login && Screen::activeScreen())
            Screen::activeScreen()->addScreen(login, true);
        return;
    }
    // The button carries no location of its own: the hall names itself.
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
    if (emojiPanelIndex_ >= 0 && p && p->parent() && emojiPanelIndex_ < p->parent()->numChildren())
        p->parent()->setChildIndex(p.get(), emojiPanelIndex_);
    emojiPanelIndex_ = -1;
    emojiPage = 0;
    if (externalEmojisPanel) fillEmojiSlots();
}

void BingoChat::sendFlagra() {
    if (Screen* active = Screen::activeScreen()) active->openFlagra(userList, chatText);
}

}  // namespace zt
