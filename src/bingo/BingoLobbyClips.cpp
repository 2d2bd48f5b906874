// The lobby's parts of the hall clip: the purchase panel with its four options and price tags, the
// prize card with the hall's figures and the balance, and the panel of the winning patterns.
#include "bingo/BingoClips.h"

#include <algorithm>
#include <vector>

#include "avatar/Avatar.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/SymbolClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace zt {

namespace {

using pf::MovieClip;
using pf::MovieClipPtr;

}  // namespace

// Builds the tag whose frames BingoLobby selects. Frames 1 to 3 widen from 70 to 84 to 100 pixels
// for totals of two, three and more characters; the green frame 4 marks the chosen option, and
// disableCardsToBuy relies on that number.
pf::MovieClipPtr BingoClips::priceTag() {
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
    // The tag takes no mouse input of its own, so a tap on the price counts as a tap on the
    // option.
    p->setMouseChildren(false);
    p->setMouseEnabled(false);
    return p;
}

// Builds one option: frame 1 is white and open, frame 2 grey and closed. BingoLobby finds the
// parts by the names card, count and price, so renaming one here leaves it without its text or
// frame.
pf::MovieClipPtr BingoClips::cardOption(int n, double w) {
    auto o = clip("card" + std::to_string(n), 2);
    o->placeChild(ClipArt::roundRect(w, 178, 16, 0xFFFFFF), 1, 1);
    o->placeChild(ClipArt::roundRect(w, 178, 16, 0xB9A8B8), 2, 2);
    auto inner = clip("card");
    // Little cards, as many as the option buys.
    for (int i = 0; i < n; ++i) {
        auto mini = ClipArt::roundRect(30, 36, 5, 0xC02C9B, 1, 2, 0xFFFFFF);
        // Cards 30 wide stand 22 apart, so a row of n measures n * 22 + 8. For n = 3 and w = 130
        // the row is 74 wide and starts at 28, with cards at 28, 50 and 72. Every second card sits
        // 6 lower.
        place(*mini, (w - (n * 22 + 8)) / 2 + i * 22, 16 + (i % 2) * 6);
        inner->addChild(mini);
    }
    auto count = label("count", "", 17, kInk, w - 8, 48);
    count->setMultiline(true);
    count->setWordWrap(true);
    place(*count, 4, 66);
    inner->addChild(count);
    auto price = priceTag();
    // Reckoned for the widest tag, 100 pixels, then moved 6 to the right. Narrower frames keep the
    // same left edge.
    place(*price, (w - 100) / 2 + 6, 132);
    inner->addChild(price);
    inner->setMouseChildren(false);
    o->addChild(inner);
    // With its children closed to the mouse, the option itself is the target of each tap, which is
    // where BingoLobby attaches its handlers.
    o->setMouseChildren(false);
    o->setButtonMode(true);
    return o;
}

// Builds the panel in three looks: frame 1 waits for a choice, frame 2 has a gold border and the
// cancel button, and frame 3 is green for cards bought. The texts start empty and BingoLobby fills
// them.
pf::MovieClipPtr BingoClips::buyPanel(double w) {
    auto p = clip("lobbyBuyCard", 3);
    p->placeChild(ClipArt::roundRect(w, 300, 22, kPanel, 0.95), 1, 1);
    p->placeChild(ClipArt::roundRect(w, 300, 22, kPanel, 0.95, 3, kGold), 2, 2);
    p->placeChild(ClipArt::roundRect(w, 300, 22, 0x3E7F3B, 0.95, 3, 0x2BB673), 3, 3);
    auto desc = label("buyCardDesc", "", 20, 0xFFFFFF, w - 20, 30);
    place(*desc, 10, 10);
    p->addChild(desc);
    // The 50 pixels are two margins and three gaps of 10 each. With w = 570 an option is 130 wide;
    // they start at 10, 150, 290 and 430, and the last ends at 560.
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
    // Placed on frame 2 alone, so the button disappears once the cards are bought.
    p->placeChild(cancel, 2, 2);
    auto automatic = hidden(clip("automaticButton"));
    auto sw = clip("automaticBtn", 2);
    // Frame 1 is on, with a green track and the knob at the right; frame 2 is off, grey with the
    // knob at the left. setAutomaticPurchase reads the state back from these frames, so their
    // order must not change.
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
    // One tap area covers both the switch and its text. It runs from x = 10 to 290, and the text
    // ends at 14 + 56 + 220 = 290. Added last, it lies above them and receives the tap.
    auto hit = ClipArt::hitbox(280, 36, "automaticPurchaseHit");
    place(*hit, 10, 248);
    hit->setButtonMode(true);
    p->addChild(hit);
    return p;
}

// Frames 1 and 3 are the full card of 150 pixels; frame 2 is a strip of 60 with the title and
// figures only. Whatever must show in the strip has to fit in those 60 pixels.
pf::MovieClipPtr BingoClips::prizeCard(double w) {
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
    // With w = 570 each column is 100 wide, starting at 150, 250, 350 and 450, which leaves 20
    // pixels at the right edge.
    const double colW = (w - 170) / 4;
    for (size_t i = 0; i < figures.size(); ++i) {
        auto f = label(figures[i], "0", 22, 0xFFFFFF, colW, 30);
        place(*f, 150 + i * colW, 6);
        p->addChild(f);
        auto dot = std::make_shared<pf::Shape>();
        dot->graphics().beginFill(BingoClips::rangeColour(static_cast<int>(i) + 1));
        dot->graphics().drawRoundRect(0, 0, colW - 20, 4, 2);
        dot->graphics().endFill();
        // The coloured bar is 20 narrower than its column and starts 10 further in, so it sits
        // centred under the figure.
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
    // The same objects are placed again on frame 3, so a text written once shows on both full
    // frames. The casts give the list a single element type.
    for (auto& o : {std::static_pointer_cast<pf::DisplayObject>(avatar),
                    std::static_pointer_cast<pf::DisplayObject>(coinTitle),
                    std::static_pointer_cast<pf::DisplayObject>(coinText)})
        p->placeChild(o, 3, 3);
    // A small board whose three frames light the middle row, the middle column and a diagonal.
    // Cells are 10 wide at steps of 12.5, so the fifth ends at 65 and leaves the same margin of 5
    // on both sides of the 70-pixel face.
    auto demo = clip("bingoDemo", 3);
    for (int f = 1; f <= 3; ++f) {
        auto face = std::make_shared<pf::Sprite>();
        face->graphics().beginFill(0xFFFFFF);
        face->graphics().drawRoundRect(0, 0, 70, 70, 10);
        face->graphics().endFill();
        for (int i = 1; i <= 25; ++i) {
            // Cells are numbered down the columns, not along the rows: cell 8 gives column 1, row
            // 2, counted from 0.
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
            // The numbers in the lists above follow this column-first order. So 3, 8, 13, 18 and
            // 23 all give row 2, a horizontal line, while 11 to 15 give column 2.
            const int col = (i - 1) / 5, row = (i - 1) % 5;
            const bool lit = std::find(kinds[k].begin(), kinds[k].end(), i) != kinds[k].end();
            face->graphics().beginFill(lit ? kMarked : 0xE4D9E3);
            face->graphics().drawRect(col * 16, row * 16, 13, 13);
            face->graphics().endFill();
        }
        // A face is 4 * 16 + 13 = 77 pixels wide. Five of them at steps of 100 start at 22 and end
        // at 499, inside the 520-pixel panel; a sixth would not fit.
        place(*face, 22 + static_cast<double>(k) * 100, 35);
        p->addChild(face);
    }
    return p;
}

}  // namespace zt
