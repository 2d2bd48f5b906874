// The landscape chat panel with its emoji area, the chat/history switch and the banner of another
// player's bingo.
#include "bingo/BingoClips.h"

#include "avatar/Avatar.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace zt {

namespace {

using pf::MovieClip;
using pf::MovieClipPtr;

}  // namespace

pf::MovieClipPtr BingoClips::chatPanel() {
    auto p = clip("bingoChatPanel");
    p->addChild(ClipArt::roundRect(290, 480, 20, kHallDeep, 0.95));
    auto list = std::make_shared<pf::Sprite>();
    list->setName("chatContainer");
    place(*list, 5, 40);
    p->addChild(list);
    auto mask = std::make_shared<pf::Shape>();
    mask->graphics().beginFill(0);
    mask->graphics().drawRect(5, 40, 280, 372);
    mask->graphics().endFill();
    p->addChild(mask);
    list->setMask(mask);
    auto flag = ClipArt::button("flagra", 40, 30, 0xE0245E, "!", 18);
    place(*flag, 244, 5);
    p->addChild(flag);
    auto input = ClipArt::input("chatInput", 176, 44, 18);
    place(*input, 8, 424);
    p->addChild(input);
    auto send = ClipArt::button("clickChatSendHit", 48, 44, 0x2BB673, ">", 22);
    place(*send, 188, 424);
    p->addChild(send);
    auto emoji = ClipArt::button("openEmoji", 44, 44, kGold, ":)", 18);
    place(*emoji, 240, 424);
    p->addChild(emoji);
    auto overlay = hidden(std::make_shared<pf::Sprite>());
    overlay->setName("overlay");
    overlay->graphics().beginFill(0x000000, 0.35);
    overlay->graphics().drawRect(0, 0, 290, 480);
    overlay->graphics().endFill();
    p->addChild(overlay);
    auto area = hidden(clip("emojiPanel", 2));
    area->placeChild(ClipArt::roundRect(290, 380, 18, kPanel));
    // The emoji art goes in here: above the backdrop, below the store button, on both frames.
    auto holder = std::make_shared<pf::Sprite>();
    holder->setName("emojiHolder");
    area->placeChild(holder);
    auto store = ClipArt::button("goToStoreBtn", 200, 36, 0x2BB673);
    for (const char* t : {"btnTextBlack", "btnTextWhite"}) {
        auto l = label(t, "", 15, std::string(t) == "btnTextBlack" ? 0x000000 : 0xFFFFFF, 200, 24);
        place(*l, 0, 6);
        store->addChild(l);
    }
    place(*store, 45, 336);
    area->placeChild(store, 1, 1);
    place(*area, 0, 40);
    p->addChild(area);
    return p;
}

pf::MovieClipPtr BingoClips::chatSwitch() {
    auto s = clip("bingoChatHistoric", 2);
    s->placeChild(ClipArt::roundRect(290, 40, 16, kPanel), 1, 2);
    auto on = ClipArt::roundRect(145, 40, 16, 0xC02C9B);
    s->placeChild(on, 1, 1);
    auto on2 = ClipArt::roundRect(145, 40, 16, 0xC02C9B);
    place(*on2, 145, 0);
    s->placeChild(on2, 2, 2);
    auto chat = label("chatTab", "chat", 17, 0xFFFFFF, 145, 26);
    place(*chat, 0, 7);
    s->addChild(chat);
    auto hist = label("histTab", "", 17, 0xFFFFFF, 145, 26);
    place(*hist, 145, 7);
    s->addChild(hist);
    s->setMouseChildren(false);
    s->setButtonMode(true);
    return s;
}

pf::MovieClipPtr BingoClips::feedbackBanner(double w) {
    auto b = playOnce("bingoFeedback", 90);
    auto inner = clip("feedback");
    inner->addChild(ClipArt::roundRect(w, 64, 20, 0x2BB673, 0.95));
    auto avatar = std::make_shared<Avatar>();
    avatar->setName("avatar");
    avatar->setScaleX(0.45);
    avatar->setScaleY(0.45);
    place(*avatar, 34, 32);
    inner->addChild(avatar);
    auto nick = label("nick", "", 20, 0xFFFFFF, w - 200, 30, "left");
    place(*nick, 70, 16);
    inner->addChild(nick);
    auto coin = label("coin", "", 20, kGold, 120, 30, "right");
    place(*coin, w - 130, 16);
    inner->addChild(coin);
    b->addChild(inner);
    b->setMouseChildren(false);
    b->setMouseEnabled(false);
    return hidden(b);
}

}  // namespace zt
