// The bingo card clip: its faces and column heads, the 25 cells with their marks, rings and stars,
// the BINGO button, the tip badges and the claim overlays.
#include "bingo/BingoClips.h"

#include "graphics/util/ClipArt.h"
#include "graphics/util/SymbolClip.h"
#include "platform/display/Sprite.h"

namespace zt {

namespace {

using pf::MovieClip;
using pf::MovieClipPtr;

}  // namespace

// Builds one cell as a stack of named parts that BingoCards looks up by name, the marked
// background under the number and the cross, ring, star and hint over it. The cell's own frame is
// its state: 1 to 75 a number unmarked, 76 to 150 the same number marked, besides the free and
// joker frames.
pf::MovieClipPtr BingoClips::cell(int index) {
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
    // The ring is two clips of the same name: BingoCards shows or hides the outer one and plays
    // the inner one.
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
    // The star itself keeps this script, so it captures a bare pointer; a shared one would make
    // the star hold itself alive.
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
    // The pulse loops until something sends the clip past frame 30; playing on its own it does not
    // reach the fade.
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
    // The cell takes no taps; the hitboxes n1 to n25 made in card() carry the handlers.
    c->setMouseChildren(false);
    c->setMouseEnabled(false);
    BingoClips::showCell(*c, 1);
    return c;
}

// The badge is drawn round its own origin, so place() sets its centre, and the 34 wide text starts
// at -17 to sit in the middle. The text doubles as the stored tip count that
// BingoCards::tipCount() reads back, so it has to stay a plain number.
pf::MovieClipPtr BingoClips::tipBadge(const std::string& name) {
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

// Starts hidden; BingoCards fills in the text where it is empty here and plays the overlay from
// frame 2. The text is 20 narrower than the card and starts at x 10, which leaves equal margins.
pf::MovieClipPtr BingoClips::cardOverlay(const std::string& name, const std::string& text, uint32_t colour,
                                         int frames) {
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

pf::MovieClipPtr BingoClips::bingoButton() {
    auto b = std::make_shared<SymbolClip>("BingoButton");
    b->setName("bingoButton");
    // Frame 1 is the resting look, 2 to 32 the lit one and 33 the won one. Played from frame 1 the
    // clip runs through the lit frames and stops on 33; BingoCards steps 2 to 32 by hand when it
    // only calls for a claim.
    b->setTotalFrames(33);
    b->placeChild(ClipArt::roundRect(BingoClips::CARD_W - 20, 40, 20, 0x8E2A86), 1, 1);
    b->placeChild(ClipArt::roundRect(BingoClips::CARD_W - 20, 40, 20, 0xFF3D7F, 1, 3, kGold), 2, 32);
    b->placeChild(ClipArt::roundRect(BingoClips::CARD_W - 20, 40, 20, 0x2BB673), 33, 33);
    auto t = label("label", "BINGO", 22, 0xFFFFFF, BingoClips::CARD_W - 20, 32);
    place(*t, 0, 5);
    b->addChild(t);
    b->setMouseChildren(false);
    b->setButtonMode(true);
    auto* raw = b.get();
    b->addFrameScript(33, [raw] { raw->stop(); });
    b->gotoAndStop(1);
    return b;
}

pf::MovieClipPtr BingoClips::card(const std::string& letter) {
    auto c = std::make_shared<SymbolClip>("BingoCardClip");
    c->setName("card" + letter);
    // Frame 1 is the plain face, frame 2 the gold-edged one for special cards.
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
        // Cells count down the columns as in BingoCard::numberAt(): i = 8 gives column 1 and row
        // 2, so x is 12 + CELL and y is 46 + 2 * CELL.
        const int col = (i - 1) / 5, row = (i - 1) % 5;
        auto cl = cell(i);
        place(*cl, 12 + col * BingoClips::CELL, 46 + row * BingoClips::CELL);
        c->addChild(cl);
    }
    // The hitboxes have a loop of their own so that they are added after all the cells and lie
    // over them.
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
    // The countdown sits inside the wrong-claim overlay, so it shows and hides along with it.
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

void BingoClips::showCell(pf::MovieClip& cellClip, int frame) {
    // The frame, the text and its colour change here; showing or hiding the marked background is
    // left to the caller.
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
        // Frame 87 shows 87 - 75 = 12 in white, frame 12 shows 12 in kInk. The free and joker
        // frames are tested first, since this rule would print a number for them.
        const int n = frame > 75 ? frame - 75 : frame;
        num->setText(std::to_string(n));
        num->setTextColor(frame > 75 ? 0xFFFFFF : kInk);
    }
}

}  // namespace zt
