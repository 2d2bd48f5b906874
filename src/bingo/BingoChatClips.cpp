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

// Children go in from back to front: backdrop, list, report button, input row, overlay and emoji
// area, so a later child covers an earlier one where they overlap. The names set here are the
// handles by which parts can be found again with getChildByName, so renaming one means changing
// its lookups too.
pf::MovieClipPtr BingoClips::chatPanel() {
    auto p = clip("bingoChatPanel");
    p->addChild(ClipArt::roundRect(290, 480, 20, kHallDeep, 0.95));
    // The list's viewport; the hall makes it a masked drag-scroll list.
    auto list = std::make_shared<pf::Sprite>();
    list->setName("chatContainer");
    // Clear, it gives the viewport its size and takes the drags that scroll it.
    list->graphics().beginFill(0x000000, 0);
    // Same size as LIST_W by LIST_H in BingoChat; change them together. Placed at y 50, the list
    // ends at 380, clear of the input row at 424.
    list->graphics().drawRect(0, 0, 259.8, 330);
    list->graphics().endFill();
    place(*list, 15, 50);
    p->addChild(list);
    auto flag = ClipArt::button("flagra", 40, 30, 0xE0245E, "!", 18);
    place(*flag, 244, 5);
    p->addChild(flag);
    // The input row fills the 290 width with gaps of 4: the field spans 8 to 184, the send button
    // 188 to 236, the emoji button 240 to 284. Widening one means moving the others.
    auto input = ClipArt::input("chatInput", 176, 44, 18);
    place(*input, 8, 424);
    p->addChild(input);
    auto send = ClipArt::button("clickChatSendHit", 48, 44, 0x2BB673, ">", 22);
    place(*send, 188, 424);
    p->addChild(send);
    auto emoji = ClipArt::button("openEmoji", 44, 44, kGold, ":)", 18);
    place(*emoji, 240, 424);
    p->addChild(emoji);
    // Added after the list and the input row but before the emoji area, so when shown it dims the
    // whole chat and leaves the emoji area bright.
    auto overlay = hidden(std::make_shared<pf::Sprite>());
    overlay->setName("overlay");
    overlay->graphics().beginFill(0x000000, 0.35);
    overlay->graphics().drawRect(0, 0, 290, 480);
    overlay->graphics().endFill();
    p->addChild(overlay);
    // Frame 1 carries the store button and frame 2 does not; clip() leaves the area on frame 1.
    auto area = hidden(clip("emojiPanel", 2));
    area->placeChild(ClipArt::roundRect(290, 380, 18, kPanel));
    // The emoji art goes in here: above the backdrop, below the store button, on both frames.
    auto holder = std::make_shared<pf::Sprite>();
    holder->setName("emojiHolder");
    area->placeChild(holder);
    auto store = ClipArt::button("goToStoreBtn", 200, 36, 0x2BB673);
    for (const char* t : {"btnTextBlack", "btnTextWhite"}) {
        // The std::string is needed: comparing two const char* with == would compare addresses,
        // not letters. Both labels share one spot, the white one in front.
        auto l = label(t, "", 15, std::string(t) == "btnTextBlack" ? 0x000000 : 0xFFFFFF, 200, 24);
        place(*l, 0, 6);
        store->addChild(l);
    }
    // Centred, as (290 - 200) / 2 is 45. The top at 336 stays just below the 330 that
    // EMOJI_AREA_H_WITH_STORE leaves for emojis.
    place(*store, 45, 336);
    area->placeChild(store, 1, 1);
    // From y 40 the 380 tall backdrop ends at 420, just above the input row.
    place(*area, 0, 40);
    p->addChild(area);
    return p;
}

// The frame picks only the backdrop's width; the word, name, prize and clock keep the same places
// in both layouts.
pf::MovieClipPtr BingoClips::chatBingoEntry() {
    auto e = clip("bingo_chat_bingo", 2);
    e->addLabel("landscape", 1);
    e->addLabel("portrait", 2);
    for (int f = 1; f <= 2; ++f) {
        const double w = f == 1 ? CHAT_ENTRY_W_LANDSCAPE : CHAT_ENTRY_W_PORTRAIT;
        e->placeChild(ClipArt::roundRect(w, 62, 14, kGold, 0.97), f, f);
    }
    // A nested clip with its own playhead, so choosing the layout frame does not disturb the
    // animation. It waits on frame 1 until played and stops itself on frame 14 instead of looping.
    auto anim = playOnce("bingoChatBingoAnim", 14);
    // "BINGO!" springs up once: larger in the first frames, at rest from the eighth.
    for (int f = 1; f <= 14; ++f) {
        // Frame 1 has the resting size 20, frame 2 jumps to 20 + 6 * 2 = 32 and frame 7 is down to
        // 22. The y offset shrinks along with it, from -6 to -1, then 0.
        const double size = f < 2 ? 20 : f < 8 ? 20 + (8 - f) * 2 : 20;
        auto word = label("bingoWord", "BINGO!", size, 0xE0245E, 110, 30);
        place(*word, 0, f < 8 && f > 1 ? -(8 - f) : 0);
        anim->placeChild(word, f, f);
    }
    place(*anim, 8, 4);
    e->addChild(anim);
    auto name = label("chatName", "", 16, kInk, 150, 24, "left");
    place(*name, 10, 32);
    e->addChild(name);
    auto prize = label("bingoPrizeChat", "", 18, kInk, 90, 26, "right");
    place(*prize, 120, 5);
    e->addChild(prize);
    auto clock = label("bingoChatClock", "", 12, 0x6A1D64, 60, 18, "right", false);
    place(*clock, 150, 38);
    e->addChild(clock);
    e->setMouseChildren(false);
    return e;
}

// Two playheads work together: the row's own frame names its role and layout, while the nested
// "bg" frame picks corners and width. Moving one does not move the other, so both must be set to
// matching layouts.
pf::MovieClipPtr BingoClips::positionWinnerRow() {
    auto r = clip("bingo_position_winner", 4);
    r->addLabel("title", 1);
    r->addLabel("titlePortrait", 2);
    r->addLabel("landscape", 3);
    r->addLabel("portrait", 4);
    auto bg = clip("bg", 6);
    const char* names[] = {"top", "mid", "bottom", "topPortrait", "midPortrait", "bottomPortrait"};
    for (int f = 1; f <= 6; ++f) {
        bg->addLabel(names[f - 1], f);
        const double w = f <= 3 ? CHAT_ENTRY_W_LANDSCAPE : CHAT_ENTRY_W_PORTRAIT;
        // For example f = 5 gives 4 % 3 = 1, a middle row, at the portrait width because f is
        // above 3.
        const int kind = (f - 1) % 3;  // top, mid, bottom
        // The top row rounds its upper corners, the bottom row its lower ones.
        auto shape = std::make_shared<pf::Shape>();
        shape->graphics().beginFill(0xFFFFFF, 0.97);
        const double top = kind == 0 ? 12 : 0, bottom = kind == 2 ? 12 : 0;
        // Radii run top left, top right, bottom left, bottom right. A middle row gets all zeros,
        // so stacked rows join without notches.
        shape->graphics().drawRoundRectComplex(0, 0, w, POSITION_ROW_H, top, top, bottom, bottom);
        shape->graphics().endFill();
        bg->placeChild(shape, f, f);
    }
    r->addChild(bg);
    auto tint = std::make_shared<pf::Shape>();
    tint->setName("tint");
    tint->graphics().beginFill(kGold, 0.3);
    tint->graphics().drawRect(0, 0, CHAT_ENTRY_W_PORTRAIT, POSITION_ROW_H);
    tint->graphics().endFill();
    r->addChild(tint);
    auto title = label("winners", "", 16, kInk, CHAT_ENTRY_W_LANDSCAPE, POSITION_ROW_H - 6);
    place(*title, 0, 4);
    r->addChild(title);
    // The frame is the place: 1, 2 or 3 shows that numeral on its own disc colour.
    auto medal = clip("positionMedal", 3);
    const uint32_t medals[] = {0xE8B923, 0xB8C2CC, 0xC7803A};
    for (int f = 1; f <= 3; ++f) {
        auto disc = std::make_shared<pf::Shape>();
        disc->graphics().beginFill(medals[f - 1]);
        disc->graphics().drawCircle(0, 0, 10);
        disc->graphics().endFill();
        medal->placeChild(disc, f, f);
        auto n = label("n", std::to_string(f), 12, kInk, 20, 16);
        place(*n, -10, -8);
        medal->placeChild(n, f, f);
    }
    // The disc is drawn around the clip's origin, so this sets its centre: with radius 10 it spans
    // x 8 to 28, clear of the name at 34.
    place(*medal, 18, POSITION_ROW_H / 2);
    r->addChild(medal);
    auto name = label("psotionTextName", "", 15, kInk, 150, POSITION_ROW_H - 6, "left");
    place(*name, 34, 4);
    r->addChild(name);
    auto prize = label("prize", "", 15, 0x6A1D64, 60, POSITION_ROW_H - 6, "right");
    // Measured from the landscape width, leaving 8 at the right edge there; the portrait frame
    // does not move it.
    place(*prize, CHAT_ENTRY_W_LANDSCAPE - 68, 4);
    r->addChild(prize);
    r->setMouseChildren(false);
    return r;
}

// Frame 1 lights the left half for the chat, frame 2 the right half for the history. With the
// children's mouse off the bar is a single target, so a tap does not tell which half was hit.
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

// At BANNER_FPS the 90 frames last three seconds. The banner comes back hidden and parked on frame
// 1, so it has to be both shown and played.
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
    // The nick's box ends at w - 130, right where the coin's begins. With w = 500 they span 70 to
    // 370 and 370 to 490.
    auto nick = label("nick", "", 20, 0xFFFFFF, w - 200, 30, "left");
    place(*nick, 70, 16);
    inner->addChild(nick);
    auto coin = label("coin", "", 20, kGold, 120, 30, "right");
    place(*coin, w - 130, 16);
    inner->addChild(coin);
    b->addChild(inner);
    b->setMouseChildren(false);
    // Turning off the children alone would leave the banner itself as a target; with both off,
    // taps pass through to what lies beneath.
    b->setMouseEnabled(false);
    return hidden(b);
}

}  // namespace zt
