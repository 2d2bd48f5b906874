#include "bingo/BingoClips.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bingo/BingoPowerUps.h"
#include "utils/ResourceBundle.h"

#include <algorithm>

#include "avatar/Avatar.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/SymbolClip.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace zt {

namespace {

using pf::MovieClip;
using pf::MovieClipPtr;

constexpr uint32_t kHall = 0x4B1248;
constexpr uint32_t kHallDeep = 0x2E0B2C;
constexpr uint32_t kPanel = 0x6A1D64;
constexpr uint32_t kInk = 0x2D1A2C;
constexpr uint32_t kGold = 0xFFC93C;
constexpr uint32_t kCardFace = 0xFFFFFF;
constexpr uint32_t kMarked = 0xFF8A3D;

void place(pf::DisplayObject& o, double x, double y) {
    o.setX(x);
    o.setY(y);
}

template <class T>
std::shared_ptr<T> hidden(std::shared_ptr<T> o) {
    o->setVisible(false);
    return o;
}

MovieClipPtr clip(const std::string& name, int frames = 1) {
    auto m = std::make_shared<MovieClip>();
    m->setName(name);
    m->setTotalFrames(frames);
    m->gotoAndStop(1);
    return m;
}

/// A clip that plays once from frame 2 to its last frame and stays there.
MovieClipPtr playOnce(const std::string& name, int frames) {
    auto m = clip(name, frames);
    MovieClip* raw = m.get();
    m->addFrameScript(frames, [raw] { raw->stop(); });
    return m;
}

std::shared_ptr<pf::TextField> label(const std::string& name, const std::string& text, double size,
                                     uint32_t colour, double w, double h = 0,
                                     const std::string& align = "center", bool bold = true) {
    auto t = ClipArt::text(name, text, size, colour, bold, align, w, h > 0 ? h : size * 1.5);
    t->setMouseEnabled(false);
    return t;
}

// ---------------------------------------------------------------- cards

MovieClipPtr cell(int index) {
    auto c = std::make_shared<SymbolClip>("BingoCell");
    c->setName("number" + std::to_string(index));
    c->setTotalFrames(BingoClips::JOKER_FRAME);
    c->addChild(ClipArt::roundRect(BingoClips::CELL - 4, BingoClips::CELL - 4, 8, 0xF4EEF4));
    auto selected = playOnce("selectedBg", 10);
    selected->addChild(ClipArt::roundRect(BingoClips::CELL - 4, BingoClips::CELL - 4, 8, kMarked));
    c->addChild(hidden(selected));
    auto num = label("num", "", 20, kInk, BingoClips::CELL - 4, 30);
    place(*num, 0, 7);
    c->addChild(num);
    auto wrong = clip("wrong");
    wrong->graphics().lineStyle(4, 0xE0245E);
    wrong->graphics().moveTo(6, 6);
    wrong->graphics().lineTo(BingoClips::CELL - 10, BingoClips::CELL - 10);
    wrong->graphics().lineStyle();
    c->addChild(hidden(wrong));
    auto ring = clip("lastBall");
    auto inner = playOnce("lastBall", 15);
    inner->graphics().lineStyle(3, 0x19B5FE);
    inner->graphics().drawCircle((BingoClips::CELL - 4) / 2, (BingoClips::CELL - 4) / 2, 19);
    inner->graphics().lineStyle();
    ring->addChild(inner);
    c->addChild(hidden(ring));
    auto star = std::make_shared<SymbolClip>("bingo_boa_star_377");
    star->setName("star");
    star->setTotalFrames(15);
    star->gotoAndStop(1);
    SymbolClip* rawStar = star.get();
    star->addFrameScript(15, [rawStar] { rawStar->stop(); });
    auto radial = std::make_shared<pf::Sprite>();
    radial->setName("radial");
    radial->graphics().beginFill(kGold, 0.55);
    radial->graphics().drawCircle((BingoClips::CELL - 4) / 2, (BingoClips::CELL - 4) / 2, 21);
    radial->graphics().endFill();
    radial->setMouseEnabled(false);
    star->addChild(radial);
    c->addChild(hidden(star));
    auto hint = clip("giftHint", 51);
    hint->addChild(
        ClipArt::roundRect(BingoClips::CELL - 4, BingoClips::CELL - 4, 8, 0x19B5FE, 0.35, 3, 0x19B5FE));
    // Frames 2 to 29 pulse; from 31 it fades out, and on 51 it stops and hides.
    MovieClip* rawHint = hint.get();
    hint->addFrameScript(30, [rawHint] { rawHint->gotoAndPlay(2); });
    hint->addFrameScript(51, [rawHint] {
        rawHint->stop();
        rawHint->setVisible(false);
    });
    c->addChild(hidden(hint));
    auto joker = playOnce("jokerCard", 12);
    joker->graphics().beginFill(0x19B5FE, 0.5);
    joker->graphics().drawCircle((BingoClips::CELL - 4) / 2, (BingoClips::CELL - 4) / 2, 22);
    joker->graphics().endFill();
    joker->setMouseEnabled(false);
    c->addChild(hidden(joker));
    c->setMouseChildren(false);
    c->setMouseEnabled(false);
    BingoClips::showCell(*c, 1);
    return c;
}

MovieClipPtr tipBadge(const std::string& name) {
    auto b = playOnce(name, 8);
    b->graphics().beginFill(0xE0245E);
    b->graphics().drawCircle(0, 0, 17);
    b->graphics().endFill();
    auto t = label("tipNumber", "0", 16, 0xFFFFFF, 34, 24);
    place(*t, -17, -11);
    b->addChild(t);
    b->setMouseChildren(false);
    b->setMouseEnabled(false);
    return hidden(b);
}

MovieClipPtr cardOverlay(const std::string& name, const std::string& text, uint32_t colour, int frames) {
    auto o = playOnce(name, frames);
    o->addChild(ClipArt::roundRect(BingoClips::CARD_W, BingoClips::CARD_H, 18, colour, 0.88));
    auto t = label("text", text, 26, 0xFFFFFF, BingoClips::CARD_W - 20, 80);
    t->setMultiline(true);
    t->setWordWrap(true);
    place(*t, 10, 110);
    o->addChild(t);
    o->setMouseChildren(false);
    return hidden(o);
}

MovieClipPtr bingoButton() {
    auto b = std::make_shared<SymbolClip>("BingoButton");
    b->setName("bingoButton");
    b->setTotalFrames(33);
    b->placeChild(ClipArt::roundRect(BingoClips::CARD_W - 20, 40, 20, 0x8E2A86), 1, 1);
    b->placeChild(ClipArt::roundRect(BingoClips::CARD_W - 20, 40, 20, 0xFF3D7F, 1, 3, kGold), 2, 32);
    b->placeChild(ClipArt::roundRect(BingoClips::CARD_W - 20, 40, 20, 0x2BB673), 33, 33);
    auto t = label("label", "BINGO", 22, 0xFFFFFF, BingoClips::CARD_W - 20, 32);
    place(*t, 0, 5);
    b->addChild(t);
    b->setMouseChildren(false);
    b->setButtonMode(true);
    b->gotoAndStop(1);
    return b;
}

MovieClipPtr card(const std::string& letter) {
    auto c = std::make_shared<SymbolClip>("BingoCardClip");
    c->setName("card" + letter);
    c->setTotalFrames(2);
    c->placeChild(ClipArt::roundRect(BingoClips::CARD_W, BingoClips::CARD_H, 18, kCardFace, 1, 3, 0xC02C9B),
                  1, 1);
    c->placeChild(ClipArt::roundRect(BingoClips::CARD_W, BingoClips::CARD_H, 18, 0xFFF1C2, 1, 4, kGold), 2,
                  2);
    // The column heads B I N G O in their range colours.
    static const char* heads[] = {"B", "I", "N", "G", "O"};
    for (int col = 0; col < 5; ++col) {
        auto head = std::make_shared<pf::Sprite>();
        head->graphics().beginFill(BingoClips::rangeColour(col + 1));
        head->graphics().drawRoundRect(0, 0, BingoClips::CELL - 4, 30, 8);
        head->graphics().endFill();
        auto t = label("head", heads[col], 20, 0xFFFFFF, BingoClips::CELL - 4, 28);
        place(*t, 0, 1);
        head->addChild(t);
        place(*head, 12 + col * BingoClips::CELL, 10);
        head->setMouseChildren(false);
        c->addChild(head);
    }
    auto letterText = label("letter", letter, 12, 0x8E2A86, 20, 16);
    place(*letterText, 2, 0);
    c->addChild(letterText);
    for (int i = 1; i <= 25; ++i) {
        const int col = (i - 1) / 5, row = (i - 1) % 5;
        auto cl = cell(i);
        place(*cl, 12 + col * BingoClips::CELL, 46 + row * BingoClips::CELL);
        c->addChild(cl);
    }
    for (int i = 1; i <= 25; ++i) {
        const int col = (i - 1) / 5, row = (i - 1) % 5;
        auto hit = ClipArt::hitbox(BingoClips::CELL - 4, BingoClips::CELL - 4, "n" + std::to_string(i));
        place(*hit, 12 + col * BingoClips::CELL, 46 + row * BingoClips::CELL);
        hit->setButtonMode(true);
        c->addChild(hit);
    }
    auto button = bingoButton();
    place(*button, 10, BingoClips::CARD_H - 52);
    c->addChild(button);
    auto down = tipBadge("tipDown");
    place(*down, BingoClips::CARD_W - 6, BingoClips::CARD_H - 8);
    c->addChild(down);
    auto up = tipBadge("tipUp");
    place(*up, BingoClips::CARD_W - 6, 6);
    c->addChild(up);
    c->addChild(cardOverlay("cardWinnerOverlay", "BINGO!", 0x2BB673, 20));
    auto wrong = cardOverlay("wrongOverlay", "", 0xE0245E, 20);
    auto counterBox = clip("textCounter");
    auto counter = label("counter", "", 44, 0xFFFFFF, 100, 60);
    counterBox->addChild(counter);
    place(*counterBox, (BingoClips::CARD_W - 100) / 2, 200);
    wrong->addChild(counterBox);
    c->addChild(wrong);
    c->addChild(cardOverlay("noMorePrize", "", 0x5B5B7A, 20));
    c->addChild(cardOverlay("changeCardOverlay", "", 0x19B5FE, 12));
    c->gotoAndStop(1);
    return c;
}

// ---------------------------------------------------------------- lobby

MovieClipPtr priceTag() {
    auto p = clip("price", 4);
    p->placeChild(ClipArt::roundRect(70, 30, 15, kGold), 1, 1);
    p->placeChild(ClipArt::roundRect(84, 30, 15, kGold), 2, 2);
    p->placeChild(ClipArt::roundRect(100, 30, 15, kGold), 3, 3);
    p->placeChild(ClipArt::roundRect(100, 30, 15, 0x2BB673, 1, 3, 0xFFFFFF), 4, 4);
    auto coin = ClipArt::coin(9);
    place(*coin, 14, 15);
    p->addChild(coin);
    auto t = label("priceText", "", 17, kInk, 70, 26, "left");
    place(*t, 26, 3);
    p->addChild(t);
    p->setMouseChildren(false);
    p->setMouseEnabled(false);
    return p;
}

MovieClipPtr cardOption(int n, double w) {
    auto o = clip("card" + std::to_string(n), 2);
    o->placeChild(ClipArt::roundRect(w, 178, 16, 0xFFFFFF), 1, 1);
    o->placeChild(ClipArt::roundRect(w, 178, 16, 0xB9A8B8), 2, 2);
    auto inner = clip("card");
    // Little cards, as many as the option buys.
    for (int i = 0; i < n; ++i) {
        auto mini = ClipArt::roundRect(30, 36, 5, 0xC02C9B, 1, 2, 0xFFFFFF);
        place(*mini, (w - (n * 22 + 8)) / 2 + i * 22, 16 + (i % 2) * 6);
        inner->addChild(mini);
    }
    auto count = label("count", "", 17, kInk, w - 8, 48);
    count->setMultiline(true);
    count->setWordWrap(true);
    place(*count, 4, 66);
    inner->addChild(count);
    auto price = priceTag();
    place(*price, (w - 100) / 2 + 6, 132);
    inner->addChild(price);
    inner->setMouseChildren(false);
    o->addChild(inner);
    o->setMouseChildren(false);
    o->setButtonMode(true);
    return o;
}

MovieClipPtr buyPanel(double w) {
    auto p = clip("lobbyBuyCard", 3);
    p->placeChild(ClipArt::roundRect(w, 300, 22, kPanel, 0.95), 1, 1);
    p->placeChild(ClipArt::roundRect(w, 300, 22, kPanel, 0.95, 3, kGold), 2, 2);
    p->placeChild(ClipArt::roundRect(w, 300, 22, 0x3E7F3B, 0.95, 3, 0x2BB673), 3, 3);
    auto desc = label("buyCardDesc", "", 20, 0xFFFFFF, w - 20, 30);
    place(*desc, 10, 10);
    p->addChild(desc);
    const double optW = (w - 50) / 4;
    for (int n = 1; n <= 4; ++n) {
        auto o = cardOption(n, optW);
        place(*o, 10 + (n - 1) * (optW + 10), 48);
        p->addChild(o);
    }
    auto cancel = ClipArt::button("buyCardCancelBtn", 150, 40, 0xE0245E);
    auto txt = label("txt", "", 18, 0xFFFFFF, 150, 26);
    place(*txt, 0, 7);
    cancel->addChild(txt);
    place(*cancel, w - 160, 246);
    p->placeChild(cancel, 2, 2);
    auto automatic = hidden(clip("automaticButton"));
    auto sw = clip("automaticBtn", 2);
    sw->placeChild(ClipArt::roundRect(48, 26, 13, 0x2BB673), 1, 1);
    sw->placeChild(ClipArt::roundRect(48, 26, 13, 0x8C96A8), 2, 2);
    auto knobOn = std::make_shared<pf::Shape>();
    knobOn->graphics().beginFill(0xFFFFFF);
    knobOn->graphics().drawCircle(35, 13, 10);
    knobOn->graphics().endFill();
    sw->placeChild(knobOn, 1, 1);
    auto knobOff = std::make_shared<pf::Shape>();
    knobOff->graphics().beginFill(0xFFFFFF);
    knobOff->graphics().drawCircle(13, 13, 10);
    knobOff->graphics().endFill();
    sw->placeChild(knobOff, 2, 2);
    automatic->addChild(sw);
    auto autoText = label("automaticText", "", 16, 0xFFFFFF, 220, 24, "left", false);
    place(*autoText, 56, 2);
    automatic->addChild(autoText);
    automatic->setMouseChildren(false);
    place(*automatic, 14, 252);
    p->addChild(automatic);
    auto hit = ClipArt::hitbox(280, 36, "automaticPurchaseHit");
    place(*hit, 10, 248);
    hit->setButtonMode(true);
    p->addChild(hit);
    return p;
}

MovieClipPtr prizeCard(double w) {
    auto p = clip("prizeCard", 3);
    p->placeChild(ClipArt::roundRect(w, 150, 22, kPanel, 0.95), 1, 1);
    p->placeChild(ClipArt::roundRect(w, 60, 16, kPanel, 0.95), 2, 2);
    p->placeChild(ClipArt::roundRect(w, 150, 22, kPanel, 0.95), 3, 3);
    auto title = label("bingoPrizeText", "", 16, kGold, 140, 24, "left");
    place(*title, 16, 8);
    p->addChild(title);
    // The four figures in a row: players online, cards sold, prizes left/total, the prize value.
    const std::vector<std::string> figures = {"bingoOnlinePlayer", "bingoCardSold", "bingoPrizeLeft",
                                              "bingoPrizeValue"};
    const double colW = (w - 170) / 4;
    for (size_t i = 0; i < figures.size(); ++i) {
        auto f = label(figures[i], "0", 22, 0xFFFFFF, colW, 30);
        place(*f, 150 + i * colW, 6);
        p->addChild(f);
        auto dot = std::make_shared<pf::Shape>();
        dot->graphics().beginFill(BingoClips::rangeColour(static_cast<int>(i) + 1));
        dot->graphics().drawRoundRect(0, 0, colW - 20, 4, 2);
        dot->graphics().endFill();
        place(*dot, 160 + i * colW, 38);
        p->addChild(dot);
    }
    auto avatar = clip("userAvatar");
    auto image = std::make_shared<Avatar>();
    image->setName("avatarImage");
    image->setScaleX(0.6);
    image->setScaleY(0.6);
    place(*image, 40, 40);
    avatar->addChild(image);
    place(*avatar, 16, 56);
    p->placeChild(avatar, 1, 1);
    auto coinTitle = label("userCoinTitle", "", 15, 0xE9D2E6, 160, 22, "left", false);
    place(*coinTitle, 110, 66);
    p->placeChild(coinTitle, 1, 1);
    auto coinText = label("userCoinText", "", 26, kGold, 200, 36, "left");
    place(*coinText, 110, 90);
    p->placeChild(coinText, 1, 1);
    for (auto& o : {std::static_pointer_cast<pf::DisplayObject>(avatar),
                    std::static_pointer_cast<pf::DisplayObject>(coinTitle),
                    std::static_pointer_cast<pf::DisplayObject>(coinText)})
        p->placeChild(o, 3, 3);
    auto demo = clip("bingoDemo", 3);
    for (int f = 1; f <= 3; ++f) {
        auto face = std::make_shared<pf::Sprite>();
        face->graphics().beginFill(0xFFFFFF);
        face->graphics().drawRoundRect(0, 0, 70, 70, 10);
        face->graphics().endFill();
        for (int i = 1; i <= 25; ++i) {
            const int col = (i - 1) / 5, row = (i - 1) % 5;
            const bool lit = (f == 1 && row == 2) || (f == 2 && col == 2) || (f == 3 && row == col);
            face->graphics().beginFill(lit ? kMarked : 0xE4D9E3);
            face->graphics().drawRect(5 + col * 12.5, 5 + row * 12.5, 10, 10);
            face->graphics().endFill();
        }
        demo->placeChild(face, f, f);
    }
    place(*demo, w - 90, 66);
    demo->setMouseChildren(false);
    demo->setButtonMode(true);
    p->placeChild(demo, 1, 1);
    p->placeChild(demo, 3, 3);
    return p;
}

// ---------------------------------------------------------------- balls and history

MovieClipPtr ball(const std::string& name, double radius) {
    auto b = clip(name, 5);
    for (int f = 1; f <= 5; ++f) {
        auto face = std::make_shared<pf::Shape>();
        face->graphics().beginFill(BingoClips::rangeColour(f));
        face->graphics().drawCircle(0, 0, radius);
        face->graphics().endFill();
        face->graphics().beginFill(0xFFFFFF);
        face->graphics().drawCircle(0, 0, radius * 0.68);
        face->graphics().endFill();
        b->placeChild(face, f, f);
    }
    auto t = label("ballNumber", "", radius * 0.75, kInk, radius * 2, radius * 1.1);
    place(*t, -radius, -radius * 0.55);
    b->addChild(t);
    b->setMouseChildren(false);
    return hidden(b);
}

std::shared_ptr<pf::TextField> historyNumber(int n, double w, double h) {
    auto t = label("n" + std::to_string(n), std::to_string(n), h * 0.55, BingoClips::NOT_CALLED, w, h * 0.8);
    return t;
}

MovieClipPtr messageStrip(double w, double y) {
    auto m = std::make_shared<SymbolClip>("BingoMessage");
    m->setName("errorMessage");
    m->setTotalFrames(2);
    m->placeChild(ClipArt::roundRect(w, 48, 14, 0x24344D, 0.94), 1, 1);
    m->placeChild(ClipArt::roundRect(w, 84, 14, 0x24344D, 0.94), 2, 2);
    auto t = ClipArt::text("msg", "", 18, 0xFFFFFF, true, "center", w - 20, 72, true);
    place(*t, 10, 10);
    m->addChild(t);
    m->setY(y);
    m->setMouseChildren(false);
    m->gotoAndStop(1);
    return m;
}

MovieClipPtr finalScreen(double x, double y, double w, double dragW) {
    auto f = clip("bingoFinalScreen", 2);
    auto dim = ClipArt::backdrop(2000, 2000, 0.55);
    place(*dim, -x - 400, -y - 400);
    f->placeChild(dim);
    f->placeChild(ClipArt::panel(w, 470, 0x5E1758));
    auto anim = playOnce("bingoFinalAnim", 30);
    anim->addChild(ClipArt::coin(40));
    place(*anim, w / 2, 70);
    f->placeChild(anim, 1, 1);
    auto reward = label("bingoFinalReward", "", 28, kGold, w - 40, 40);
    place(*reward, 20, 118);
    f->placeChild(reward, 1, 1);
    auto fim = clip("fimRodada");
    auto fimText = label("fimText", "", 34, 0xFFFFFF, w - 40, 48);
    fim->addChild(fimText);
    place(*fim, 20, 60);
    f->placeChild(fim, 2, 2);
    auto prizes = label("bingoFinalPrizes", "", 20, 0xFFFFFF, w - 40, 30);
    place(*prizes, 20, 166);
    f->placeChild(prizes);
    auto drag = std::make_shared<pf::Sprite>();
    drag->setName("bingoFinalDrag");
    drag->graphics().beginFill(0x000000, 0.18);
    drag->graphics().drawRoundRect(0, 0, dragW, 229, 16);
    drag->graphics().endFill();
    place(*drag, (w - dragW) / 2, 204);
    f->placeChild(drag);
    auto close = ClipArt::closeCross("bingoFinalClose", 22);
    place(*close, w - 28, 28);
    f->placeChild(close);
    auto time = label("bingoFinalTime", "", 16, 0xE9D2E6, w - 40, 24);
    place(*time, 20, 440);
    f->placeChild(time);
    place(*f, x, y);
    return hidden(f);
}

// ---------------------------------------------------------------- power-ups

MovieClipPtr giftMeter(double radius) {
    auto m = clip("animatedGift");
    auto back = std::make_shared<pf::Shape>();
    back->graphics().lineStyle(radius * 0.22, 0x000000, 0.3);
    back->graphics().drawCircle(0, 0, radius);
    back->graphics().lineStyle();
    m->addChild(back);
    auto ring = std::make_shared<pf::Shape>();
    ring->setName("ring");
    m->addChild(ring);
    for (const char* half : {"mask_right", "mask_left"}) {
        auto h = clip(half);
        h->setMouseEnabled(false);
        m->addChild(h);
    }
    m->setMouseChildren(false);
    m->setMouseEnabled(false);
    return m;
}

MovieClipPtr giftBallClip(const std::string& name, double radius) {
    auto g = playOnce(name, 24);
    auto box = ClipArt::roundRect(radius * 1.1, radius * 0.9, 8, 0xE0245E);
    place(*box, -radius * 0.55, -radius * 0.3);
    g->addChild(box);
    auto ribbon = std::make_shared<pf::Shape>();
    ribbon->graphics().beginFill(kGold);
    ribbon->graphics().drawRect(-radius * 0.1, -radius * 0.45, radius * 0.2, radius * 1.05);
    ribbon->graphics().drawRect(-radius * 0.55, -radius * 0.05, radius * 1.1, radius * 0.16);
    ribbon->graphics().endFill();
    g->addChild(ribbon);
    g->setMouseChildren(false);
    g->setMouseEnabled(false);
    return g;
}

MovieClipPtr slotMarker(int i, double x, double y) {
    auto m = hidden(clip("pu_ref_" + std::to_string(i)));
    place(*m, x, y);
    m->setMouseEnabled(false);
    return m;
}

MovieClipPtr powerUpInfoPanel() {
    auto p = clip("powerUpInfo", 4);
    p->addChild(ClipArt::panel(300, 200, 0x5E1758));
    static const char* titles[] = {"bingoPowerUpName1", "bingoPowerUpName2", "bingoPowerUpName4",
                                   "bingoPowerUpName3"};
    static const char* texts[] = {"bingoPowerUpInfo1", "bingoPowerUpInfo2", "bingoPowerUpInfo3",
                                  "bingoPowerUpInfo4"};
    for (int f = 1; f <= 4; ++f) {
        auto t = label("title", ResourceBundle::get(titles[f - 1]), 20, kGold, 280, 28);
        place(*t, 10, 14);
        p->placeChild(t, f, f);
        auto d = label("desc", ResourceBundle::get(texts[f - 1]), 16, 0xFFFFFF, 270, 110, "center", false);
        d->setMultiline(true);
        d->setWordWrap(true);
        place(*d, 15, 56);
        p->placeChild(d, f, f);
    }
    auto close = ClipArt::closeCross("closeInfo", 18);
    place(*close, 278, 22);
    p->addChild(close);
    return hidden(p);
}

MovieClipPtr lobbyGifsInfo(double w, double h) {
    auto g = clip("lobbyGifsInfo");
    g->addChild(ClipArt::roundRect(w, h, 22, kPanel, 0.95));
    auto title = label("title", "", 18, kGold, w - 20, 26);
    place(*title, 10, 10);
    g->addChild(title);
    static const char* keys[] = {BingoPowerUps::JOKER, BingoPowerUps::TIME, BingoPowerUps::CHOOSE,
                                 BingoPowerUps::CHANGE};
    const double slotW = (w - 50) / 4;
    for (int i = 1; i <= 4; ++i) {
        auto slide = clip("powerSlide" + std::to_string(i), 2);
        slide->placeChild(ClipArt::roundRect(slotW, 64, 14, 0xFFFFFF, 0.12), 1, 1);
        slide->placeChild(ClipArt::roundRect(slotW, 64, 14, 0xFFFFFF, 0.32, 3, kGold), 2, 2);
        auto icon = BingoClips::powerUpIcon(keys[i - 1]);
        icon->setName("icon");
        place(*icon, slotW / 2, 32);
        slide->addChild(icon);
        slide->setMouseChildren(false);
        slide->setButtonMode(true);
        place(*slide, 10 + (i - 1) * (slotW + 10), 44);
        g->addChild(slide);
    }
    auto name = label("powerTittle", "", 20, 0xFFFFFF, w - 20, 28);
    place(*name, 10, 120);
    g->addChild(name);
    auto desc = label("powerDesc", "", 16, 0xE9D2E6, w - 30, h - 220, "center", false);
    desc->setMultiline(true);
    desc->setWordWrap(true);
    place(*desc, 15, 156);
    g->addChild(desc);
    auto how = label("powerHowUse", "", 15, kGold, w - 20, 24, "center", false);
    place(*how, 10, h - 40);
    g->addChild(how);
    return g;
}

// ---------------------------------------------------------------- chat (landscape) and the winner banner

MovieClipPtr chatPanel() {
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

MovieClipPtr chatSwitch() {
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

MovieClipPtr feedbackBanner(double w) {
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

// ---------------------------------------------------------------- the tutorial

/// A clip that plays its frames over and over, counting each pass through its last frame, and
/// rests there after the given number of passes.
MovieClipPtr idleLoop(const std::string& symbol, int frames, int passes) {
    auto m = std::make_shared<SymbolClip>(symbol);
    m->setName(symbol);
    m->setTotalFrames(frames);
    MovieClip* raw = m.get();
    auto count = std::make_shared<int>(0);
    m->addFrameScript(frames, [raw, count, passes] {
        if (++*count >= passes) raw->stop();
    });
    return m;
}

/// The practice round's guide: a round face under a hat, who pops in at each step (`anim` plays
/// once) while its eyes blink and the hat's tassel swings on their own for a while.
MovieClipPtr tutorialCharacter() {
    auto anim = playOnce("anim", 20);
    auto body = std::make_shared<pf::Sprite>();
    body->setName("character");
    auto face = std::make_shared<pf::Shape>();
    face->graphics().beginFill(kGold);
    face->graphics().drawCircle(40, 80, 30);
    face->graphics().endFill();
    face->graphics().lineStyle(3, kInk);
    face->graphics().moveTo(28, 92);
    face->graphics().curveTo(40, 102, 52, 92);
    face->graphics().lineStyle();
    face->graphics().beginFill(0xC02C9B);
    face->graphics().drawRoundRect(14, 48, 52, 10, 6, 6);
    face->graphics().drawRoundRect(24, 26, 32, 26, 8, 8);
    face->graphics().endFill();
    body->addChild(face);
    // The eyes: open for most of the loop, shut for a few frames near its end.
    auto eyes = idleLoop("bingo_tutorial_character_eyes_364", 75, 30);
    auto open = std::make_shared<pf::Shape>();
    open->graphics().beginFill(kInk);
    open->graphics().drawCircle(30, 74, 4.5);
    open->graphics().drawCircle(50, 74, 4.5);
    open->graphics().endFill();
    eyes->placeChild(open, 1, 68);
    eyes->placeChild(open, 73, 75);
    auto shut = std::make_shared<pf::Shape>();
    shut->graphics().lineStyle(3, kInk);
    shut->graphics().moveTo(25, 75);
    shut->graphics().lineTo(35, 75);
    shut->graphics().moveTo(45, 75);
    shut->graphics().lineTo(55, 75);
    eyes->placeChild(shut, 69, 72);
    body->addChild(eyes);
    // The hat's tassel swings left and right over its loop.
    auto hat = idleLoop("bingo_tutorial_character_hat_detail_362", 30, 30);
    for (int f = 1; f <= 30; ++f) {
        const double swing = std::sin((f - 1) / 30.0 * 2 * std::numbers::pi) * 6;
        auto tassel = std::make_shared<pf::Shape>();
        tassel->graphics().lineStyle(2, kGold);
        tassel->graphics().moveTo(56, 30);
        tassel->graphics().lineTo(62 + swing, 44);
        tassel->graphics().lineStyle();
        tassel->graphics().beginFill(kGold);
        tassel->graphics().drawCircle(62 + swing, 46, 4);
        tassel->graphics().endFill();
        hat->placeChild(tassel, f, f);
    }
    body->addChild(hat);
    anim->placeChild(body);
    // It springs up over the first frames of each step.
    for (int f = 1; f <= 20; ++f) {
        const double rise = f < 8 ? (8 - f) * 2.5 : 0;
        anim->setKeyframe(body.get(), f, {.y = rise});
    }
    return anim;
}

/// Where each step of the practice round points, in the hall's own coordinates: the options at the
/// card choice, the cards, the side panels, the balls, the gift, the power-ups and card B. A step
/// that points at nothing has no frame label, so its highlight hides.
struct Spot {
    int step;
    double x, y, w, h;
};

std::vector<Spot> tutorialSpots(bool landscape, bool tall) {
    if (landscape)
        return {{3, 325, 283, 490, 188},  {4, 316, 236, 508, 308},  {6, 314, 134, 522, 346},
                {7, 8, 72, 302, 540},     {8, 855, 120, 270, 210},  {10, 314, 134, 522, 346},
                {11, 8, 72, 302, 490},    {12, 8, 72, 302, 540},    {13, 314, 134, 522, 346},
                {15, 925, 380, 100, 100}, {16, 925, 380, 100, 100}, {20, 815, 505, 310, 70},
                {21, 819, 134, 312, 212}, {22, 815, 505, 310, 70},  {23, 574, 134, 262, 346},
                {24, 574, 134, 262, 346}, {25, 574, 134, 262, 346}, {27, 574, 134, 262, 346},
                {28, 584, 416, 242, 52}};
    // The tall portrait screen lays the cards lower.
    const double top = tall ? 400 : 350;
    return {{3, 25, 305, 590, 188},       {4, 16, 258, 608, 308},       {6, 52, top - 6, 536, 694},
            {8, 12, 160, 520, 116},       {10, 52, top - 6, 536, 694},  {11, 14, 284, 612, 52},
            {12, 564, 4, 68, 56},         {13, 52, top - 6, 536, 694},  {15, 535, 168, 100, 100},
            {16, 535, 168, 100, 100},     {20, 0, 1050, 640, 80},       {22, 0, 1050, 640, 80},
            {23, 326, top - 6, 262, 346}, {24, 326, top - 6, 262, 346}, {25, 326, top - 6, 262, 346},
            {27, 326, top - 6, 262, 346}, {28, 336, top + 278, 242, 52}};
}

/// The highlight clip of the practice round: one labelled frame per step frame that points at
/// something, a glowing ring round it. It sits in the panel, so the rings are drawn back from the
/// panel's place (px, py) to the hall's coordinates.
MovieClipPtr tutorialHighlights(bool landscape, double px, double py) {
    // Hidden until a step with a ring shows it.
    auto overlay = hidden(clip("overlay", 93));
    overlay->setMouseEnabled(false);
    overlay->setMouseChildren(false);
    auto layout = [&](int base, bool tall) {
        for (const Spot& s : tutorialSpots(landscape, tall)) {
            const int frame = base + s.step;
            auto ring = std::make_shared<pf::Shape>();
            auto& g = ring->graphics();
            g.lineStyle(12, kGold, 0.25);
            g.drawRoundRect(s.x - px, s.y - py, s.w, s.h, 28, 28);
            g.lineStyle(4, kGold, 1);
            g.drawRoundRect(s.x - px, s.y - py, s.w, s.h, 24, 24);
            overlay->placeChild(ring, frame, frame);
            overlay->addLabel("overlay" + std::to_string(frame), frame);
        }
    };
    if (landscape) {
        layout(0, false);
    } else {
        layout(31, false);
        layout(62, true);
    }
    return overlay;
}

/// The portrait steps that speak of the power-up tray (the power-up won, the choose power-up to
/// use), and where the panel stands for them: between the prize card and the cards, clear of both.
constexpr int kTrayFirstStep = 20, kTrayLastStep = 22;
constexpr double kTutorialTrayStepsY = 136;

/// The practice round's panel: 93 frames, three layouts of 31 steps (landscape, portrait, tall
/// portrait). Every step frame holds the texts, the Next button and the close button; the
/// intro-with-reward frames the reward line; steps 17 to 19 the exit button; the last frame of each
/// layout the reward panel.
MovieClipPtr tutorialClip(bool landscape) {
    auto t = clip("tutorial", 93);
    // In portrait the panel's foot, border and all, ends inside the 1137-high screen.
    const double w = landscape ? 510 : 600, x = landscape ? 320 : 20, y = landscape ? 482 : 984;
    // The rings lie under the panel: its text stays clear where a ring runs behind it.
    t->placeChild(tutorialHighlights(landscape, x, y));
    // Every part of the panel, so that a step can lay the whole panel elsewhere.
    std::vector<pf::DisplayObjectPtr> parts;
    auto back = ClipArt::roundRect(w, 150, 20, 0xFFFFFF, 0.97, 3, 0xC02C9B);
    back->setName("panelBack");
    auto guide = tutorialCharacter();
    t->placeChild(back);
    t->placeChild(guide);
    parts.push_back(back);
    parts.push_back(guide);
    auto title = label("title", "", 19, 0xC02C9B, w - 110, 26, "left");
    place(*title, 90, 10);
    t->placeChild(title);
    auto desc = label("desc", "", 15, kInk, w - 110, 74, "left", false);
    desc->setMultiline(true);
    desc->setWordWrap(true);
    place(*desc, 90, 38);
    t->placeChild(desc);
    parts.push_back(title);
    parts.push_back(desc);
    for (int layout = 0; layout < 3; ++layout) {
        auto next = ClipArt::button("nextBtn", 120, 34, 0x2BB673);
        auto nextText = label("nextText", "", 16, 0xFFFFFF, 120, 24);
        place(*nextText, 0, 5);
        next->addChild(nextText);
        place(*next, w - 132, 108);
        auto close = ClipArt::closeCross("close", 14);
        place(*close, w - 14, 14);
        auto exit = ClipArt::button("exit", 90, 30, 0x8C96A8, "x", 16);
        place(*exit, 90, 112);
        auto sub = label("subscriptionTxt", "", 15, kInk, 200, 22, "left", false);
        place(*sub, 90, 112);
        auto price = label("price", "", 18, 0xE0245E, 60, 24, "left");
        place(*price, 290, 110);
        auto coin = clip("gotCoin", 3);
        coin->addChild(ClipArt::panel(w, 150, 0x5E1758));
        auto coinAnim = playOnce("coin", 20);
        coinAnim->addChild(ClipArt::coin(26));
        place(*coinAnim, 44, 75);
        coin->addChild(coinAnim);
        for (auto [name, ty, size] :
             {std::tuple{"congrats", 12.0, 20.0}, {"you_win_text", 44.0, 18.0}, {"t3", 76.0, 15.0}}) {
            auto l = label(name, "", size, name == std::string("congrats") ? kGold : 0xFFFFFF, w - 110,
                           size * 1.5, "left");
            place(*l, 90, ty);
            coin->addChild(l);
        }
        auto ok = ClipArt::button("ok", 100, 34, 0x2BB673, "OK", 18);
        place(*ok, w - 112, 108);
        coin->addChild(ok);
        auto coinClose = ClipArt::closeCross("close", 14);
        place(*coinClose, w - 14, 14);
        coin->addChild(coinClose);
        const int base = layout * 31;
        t->placeChild(next, base + 1, base + 30);
        t->placeChild(close, base + 1, base + 30);
        t->placeChild(exit, base + 17, base + 19);
        t->placeChild(sub, base + 2, base + 2);
        t->placeChild(price, base + 2, base + 2);
        t->placeChild(coin, base + 31, base + 31);
        parts.insert(parts.end(), {next, close, exit, sub, price, coin});
    }
    if (!landscape) {
        // In portrait the panel's place at the foot covers the power-up tray and the lower cards'
        // claim buttons: while the steps speak of the tray, it stands in the band above the cards.
        const double dy = kTutorialTrayStepsY - y;
        for (int base : {31, 62})
            for (const auto& part : parts) {
                const double py = part->y();
                t->setKeyframe(part.get(), base + 1, {.y = py});
                t->setKeyframe(part.get(), base + kTrayFirstStep, {.y = py + dy});
                t->setKeyframe(part.get(), base + kTrayLastStep + 1, {.y = py});
            }
    }
    place(*t, x, y);
    return hidden(t);
}

}  // namespace

uint32_t BingoClips::rangeColour(int frame) {
    static const uint32_t colours[] = {0x19B5FE, 0xE0245E, 0x8E44AD, 0x2BB673, 0xFF8A00};
    return colours[std::clamp(frame, 1, 5) - 1];
}

void BingoClips::showCell(pf::MovieClip& cellClip, int frame) {
    cellClip.gotoAndStop(frame);
    auto num = cellClip.getChild<pf::TextField>("num");
    if (!num) return;
    if (frame == FREE_FRAME) {
        num->setText("*");
        num->setTextColor(0xC02C9B);
    } else if (frame == JOKER_FRAME) {
        num->setText("J");
        num->setTextColor(0x19B5FE);
    } else {
        const int n = frame > 75 ? frame - 75 : frame;
        num->setText(std::to_string(n));
        num->setTextColor(frame > 75 ? 0xFFFFFF : kInk);
    }
}

pf::MovieClipPtr BingoClips::kindsPanel() {
    auto p = std::make_shared<SymbolClip>("bingoKindsPanel");
    p->setName("bingoKindsPanel");
    p->addChild(ClipArt::panel(520, 150, 0xFFFFFF));
    // The winning lines: a row, a column, each diagonal and the four corners.
    const std::vector<std::vector<int>> kinds = {
        {3, 8, 13, 18, 23}, {11, 12, 13, 14, 15}, {1, 7, 13, 19, 25}, {5, 9, 13, 17, 21}, {1, 5, 21, 25}};
    for (size_t k = 0; k < kinds.size(); ++k) {
        auto face = std::make_shared<pf::Shape>();
        for (int i = 1; i <= 25; ++i) {
            const int col = (i - 1) / 5, row = (i - 1) % 5;
            const bool lit = std::find(kinds[k].begin(), kinds[k].end(), i) != kinds[k].end();
            face->graphics().beginFill(lit ? kMarked : 0xE4D9E3);
            face->graphics().drawRect(col * 16, row * 16, 13, 13);
            face->graphics().endFill();
        }
        place(*face, 22 + static_cast<double>(k) * 100, 35);
        p->addChild(face);
    }
    return p;
}

std::shared_ptr<BingoPowerUpIcon> BingoClips::powerUpIcon(const std::string& key) {
    auto icon = std::make_shared<BingoPowerUpIcon>(key);
    icon->setName(key);
    icon->setTotalFrames(45);
    uint32_t colour = 0x8E44AD;
    std::string mark = "?";
    if (key == BingoPowerUps::CHOOSE)
        colour = 0x2BB673, mark = "1";
    else if (key == BingoPowerUps::CHANGE)
        colour = 0x19B5FE, mark = "\u21BB";
    else if (key == BingoPowerUps::JOKER)
        colour = 0xFF8A00, mark = "J";
    else if (key == BingoPowerUps::TIME)
        colour = 0xE0245E, mark = "12s";
    auto idle = std::make_shared<pf::Shape>();
    idle->graphics().beginFill(colour);
    idle->graphics().drawCircle(0, 0, 26);
    idle->graphics().endFill();
    icon->placeChild(idle, 1, 1);
    auto busy = std::make_shared<pf::Shape>();
    busy->graphics().lineStyle(4, kGold);
    busy->graphics().beginFill(colour);
    busy->graphics().drawCircle(0, 0, 28);
    busy->graphics().endFill();
    busy->graphics().lineStyle();
    icon->placeChild(busy, 2, 45);
    auto t = label("mark", mark, 18, 0xFFFFFF, 52, 26);
    place(*t, -26, -13);
    icon->addChild(t);
    icon->setMouseChildren(false);
    icon->setButtonMode(true);
    icon->gotoAndStop(1);
    BingoPowerUpIcon* raw = icon.get();
    icon->addFrameScript(45, [raw] { raw->gotoAndPlay(2); });
    return icon;
}

void BingoClips::drawMeterRing(pf::MovieClip& meter, int level) {
    auto ring = meter.getChild<pf::Shape>("ring");
    if (!ring) return;
    auto& g = ring->graphics();
    g.clear();
    if (level <= 0) return;
    g.lineStyle(12, kGold);
    const double end = -M_PI / 2 + 2 * M_PI * std::min(level, 100) / 100.0;
    ClipArt::arc(g, 0, 0, 40, -M_PI / 2, end);
    g.lineStyle();
}

void BingoClips::showBall(pf::MovieClip& b, int number) {
    b.gotoAndStop((number - 1) / 15 + 1);
    if (auto t = b.getChild<pf::TextField>("ballNumber")) t->setText(std::to_string(number));
}

pf::MovieClipPtr BingoClips::historicPanel(bool portrait) {
    if (portrait) {
        auto p = clip("historicBallsPortrait", 3);
        p->addLabel("ultraWide", 1);
        p->addLabel("wideClosed", 2);
        p->addLabel("wideOpen", 3);
        p->placeChild(ClipArt::roundRect(600, 236, 18, kHallDeep, 0.95), 1, 1);
        p->placeChild(ClipArt::roundRect(600, 40, 14, kHallDeep, 0.95), 2, 2);
        p->placeChild(ClipArt::roundRect(600, 236, 18, kHallDeep, 0.98), 3, 3);
        auto numbers = std::make_shared<pf::Sprite>();
        numbers->setName("numbers");
        for (int n = 1; n <= 75; ++n) {
            auto t = historyNumber(n, 40, 44);
            place(*t, ((n - 1) % 15) * 40, 48 + ((n - 1) / 15) * 37);
            p->placeChild(t, 1, 1);
            p->placeChild(t, 3, 3);
        }
        auto hit = ClipArt::hitbox(600, 40, "hitBox");
        hit->setButtonMode(true);
        p->placeChild(hit);
        auto handle = ClipArt::chevron(4, 0xE9D2E6, 290, 14, 300, 24, 310, 14);
        p->placeChild(handle);
        return p;
    }
    auto p = clip("bingoHistoricPanel");
    p->addChild(ClipArt::roundRect(290, 480, 20, kHallDeep, 0.95));
    auto title = label("hist", "", 18, kGold, 270, 28);
    place(*title, 10, 8);
    p->addChild(title);
    for (int n = 1; n <= 75; ++n) {
        auto t = historyNumber(n, 54, 36);
        place(*t, 10 + ((n - 1) / 15) * 54, 44 + ((n - 1) % 15) * 28.5);
        p->addChild(t);
    }
    return p;
}

pf::MovieClipPtr BingoClips::winnerEntry() {
    auto e = std::make_shared<SymbolClip>("bingo_final_screen_winner");
    e->setTotalFrames(2);
    e->placeChild(ClipArt::roundRect(WINNER_W, WINNER_H - 8, 14, 0xFFFFFF, 0.16), 1, 1);
    e->placeChild(ClipArt::roundRect(WINNER_W, WINNER_H - 8, 14, 0xC02C9B, 1, 3, kGold), 2, 2);
    auto avatar = std::make_shared<Avatar>();
    avatar->setName("bingoAvatarFinal");
    avatar->setScaleX(0.45);
    avatar->setScaleY(0.45);
    place(*avatar, 32, (WINNER_H - 8) / 2);
    e->addChild(avatar);
    auto name = label("bingoFinalName", "", 16, 0xFFFFFF, WINNER_W - 66, 22, "left");
    place(*name, 64, 6);
    e->addChild(name);
    auto coins = label("bingoFinalWinnerCoins", "", 16, kGold, WINNER_W - 66, 22, "left");
    place(*coins, 64, 32);
    e->addChild(coins);
    auto vip = hidden(clip("vip"));
    vip->addChild(ClipArt::roundRect(30, 16, 8, kGold));
    place(*vip, WINNER_W - 36, 4);
    e->addChild(vip);
    e->setMouseChildren(false);
    e->gotoAndStop(1);
    return e;
}

pf::MovieClipPtr BingoClips::hallScreen(bool landscape) {
    auto h = std::make_shared<SymbolClip>("BingoScreen");
    h->setTotalFrames(6);
    h->addLabel("lobbyLandscape", 1);
    h->addLabel("lobbyPortrait", 2);
    h->addLabel("lobbyPortraitUltraWide", 3);
    h->addLabel("gameLandscape", 4);
    h->addLabel("gamePortrait", 5);
    h->addLabel("gamePortraitNoAds", 6);
    const double W = landscape ? 1137 : 640, H = landscape ? 640 : 1400;
    auto bg = std::make_shared<pf::Shape>();
    bg->graphics().beginFill(kHall);
    bg->graphics().drawRect(0, 0, W, H);
    bg->graphics().endFill();
    bg->graphics().beginFill(kHallDeep, 0.6);
    bg->graphics().drawRect(0, 0, W, 64);
    bg->graphics().endFill();
    h->placeChild(bg);
    auto logo = label("hallTitle", "BINGO", 34, kGold, 300, 50);
    place(*logo, (W - 300) / 2, 8);
    h->placeChild(logo);

    if (landscape) {
        auto history = historicPanel(false);
        place(*history, 14, 78);
        h->placeChild(history);
        auto chat = chatPanel();
        place(*chat, 14, 78);
        h->placeChild(chat);
        auto tabs = chatSwitch();
        place(*tabs, 14, 566);
        h->placeChild(tabs);
    }
    auto prize = prizeCard(landscape ? 500 : 600);
    place(*prize, landscape ? 320 : 20, landscape ? 78 : 96);
    h->placeChild(prize);
    h->setKeyframe(prize.get(), 4, {.y = landscape ? 70.0 : 76.0});

    auto buy = buyPanel(landscape ? 500 : 600);
    place(*buy, landscape ? 320 : 20, landscape ? 240 : 262);
    h->placeChild(buy, 1, 3);
    auto timeLeft = label("timeLeftToBegin", "", 24, 0xFFFFFF, landscape ? 500 : 600, 34);
    place(*timeLeft, landscape ? 320 : 20, landscape ? 552 : 578);
    h->placeChild(timeLeft, 1, 3);

    // The game view: the cards, the last ball and the six before it.
    for (const char* letter : {"A", "B", "C", "D"}) h->placeChild(hidden(card(letter)), 4, 6);
    auto last = ball("lastBall", landscape ? 62 : 52);
    place(*last, landscape ? 975 : 74, landscape ? 190 : 218);
    h->placeChild(last, 4, 6);
    for (int i = 1; i <= 6; ++i) {
        auto b = ball("lastBall" + std::to_string(i), 24);
        if (landscape)
            place(*b, 880 + (i - 1) * 44 + (i > 3 ? 0 : 0), 300 + ((i - 1) / 3) * 0);
        else
            place(*b, 160 + (i - 1) * 62, 218);
        h->placeChild(b, 4, 6);
    }
    // The gift meter, its ball and the tray of power-ups on the game view.
    {
        const double mx = landscape ? 975 : 585, my = landscape ? 430 : 218;
        auto gift = giftMeter(40);
        place(*gift, mx, my);
        h->placeChild(gift, 4, 6);
        auto ball = giftBallClip(landscape ? "bingoGiftBall" : "giftBall", 40);
        place(*ball, mx, my);
        h->placeChild(ball, 4, 6);
        for (int i = 0; i <= 5; ++i) {
            const double x =
                landscape ? (i == 0 ? mx : 850 + (i - 1) * 62) : (i == 0 ? 30 : 120 + (i - 1) * 110);
            h->placeChild(slotMarker(i, x, landscape ? 540 : 1090), 4, 6);
        }
        if (landscape) {
            auto info = powerUpInfoPanel();
            place(*info, 825, 140);
            h->placeChild(info, 4, 6);
        }
    }
    auto gifs = lobbyGifsInfo(landscape ? 290 : 600, landscape ? 480 : 250);
    place(*gifs, landscape ? 835 : 20, landscape ? 78 : 616);
    h->placeChild(gifs, 1, 3);
    if (landscape) {
        auto shade = std::make_shared<pf::Sprite>();
        shade->setName("alphaCard");
        shade->graphics().beginFill(kHall, 0.75);
        shade->graphics().drawRect(320, 490, 510, 150);
        shade->graphics().endFill();
        shade->setMouseEnabled(false);
        h->placeChild(hidden(shade), 4, 6);
        auto swap = ClipArt::button("nextCardsDown", 120, 40, 0xC02C9B, "v ^", 20);
        place(*swap, 845, 580);
        h->placeChild(hidden(swap), 4, 6);
        auto config = ClipArt::button("configLoc", 56, 44, kPanel, "♪", 22);
        // Frame 1: the voice on; frame 2: off, the note struck through.
        config->setTotalFrames(2);
        auto slash = std::make_shared<pf::Shape>();
        slash->graphics().lineStyle(4, 0xE04848);
        slash->graphics().moveTo(14, 34);
        slash->graphics().lineTo(42, 10);
        config->placeChild(slash, 2, 2);
        config->gotoAndStop(1);
        place(*config, 990, 10);
        h->placeChild(config);
    } else {
        auto history = historicPanel(true);
        place(*history, 20, 878);
        h->placeChild(history);
        h->setKeyframe(history.get(), 4, {.y = 290.0});
        auto menu = ClipArt::button("gameMenu", 56, 44, kPanel, "≡", 26);
        place(*menu, 14, 10);
        h->placeChild(menu);
        auto chatIcon = clip("chatIcon", 3);
        chatIcon->placeChild(ClipArt::roundRect(56, 44, 14, kPanel), 1, 2);
        chatIcon->placeChild(ClipArt::roundRect(56, 44, 14, 0xE0245E), 3, 3);
        auto bubble = label("glyph", "...", 22, 0xFFFFFF, 56, 30);
        place(*bubble, 0, 2);
        chatIcon->addChild(bubble);
        chatIcon->setMouseChildren(false);
        chatIcon->setButtonMode(true);
        place(*chatIcon, 570, 10);
        h->placeChild(chatIcon);
        auto chatMark = hidden(clip("chat"));
        place(*chatMark, 0, 64);
        h->placeChild(chatMark);
    }
    auto banner = feedbackBanner(landscape ? 500 : 600);
    place(*banner, landscape ? 320 : 20, landscape ? 70 : 290);
    h->placeChild(banner, 4, 6);
    auto percent = hidden(label("downloadPercent", "", 16, 0xE9D2E6, 300, 24));
    place(*percent, (W - 300) / 2, 44);
    h->placeChild(percent);
    h->placeChild(messageStrip(landscape ? 640 : 600, landscape ? 300 : 520));
    h->getChildByName("errorMessage")->setX(landscape ? (1137 - 640) / 2.0 : 20);
    h->placeChild(landscape ? finalScreen(178, 90, 780, 732) : finalScreen(0, 300, 640, 628));
    h->placeChild(tutorialClip(landscape));
    h->gotoAndStop(1);
    return h;
}

void BingoClips::registerAll() {
    pf::ClipLibrary::registerSymbol("BingoScreen", [] { return hallScreen(true); });
    pf::ClipLibrary::registerSymbol("bingo_final_screen_winner", [] { return winnerEntry(); });
    pf::ClipLibrary::registerSymbol("bingoHistoricPanel", [] { return historicPanel(false); });
    pf::ClipLibrary::registerSymbol("bingoKindsPanel", [] { return kindsPanel(); });
}

}  // namespace zt
