#include "streak/StreakClips.h"

#include <string>
#include <vector>

#include "domino/DominoPiece.h"
#include "graphics/cards/Card.h"
#include "graphics/matchend/cosmetics/CustomItemsSelectionArt.h"
#include "graphics/shell/ShellClipKit.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "streak/ScratchCard.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace pf;
using K = ShellClipKit;

namespace {

constexpr uint32_t STREAK_NIGHT = 0x1B2440;
constexpr uint32_t STREAK_PANEL = 0x2A3763;
constexpr double SLOT_W = 110, SLOT_H = 160, SLOT_GAP = 16;
// The prize's place under the cover is 300 by 150.
constexpr double PRIZE_FELT_W = 190, PRIZE_FELT_H = 90;
constexpr double PRIZE_DECK_W = 190, PRIZE_DECK_H = 130;
constexpr double PRIZE_TILE_SCALE = 1.25;

MovieClipPtr clip(const std::string& name, int frames = 1) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(frames);
    return mc;
}

TextFieldPtr label(const std::string& name, const std::string& text, double size, uint32_t color, double w,
                   double h = 0) {
    auto t = ClipArt::text(name, text, size, color, true, "center", w, h, h > 0);
    t->setMouseEnabled(false);
    return t;
}

/// A joker face: a violet card with a star.
SpritePtr jokerFace(double w, double h) {
    auto s = std::make_shared<Sprite>();
    s->addChild(K::roundRect(w, h, 10, 0x7B4BD8, 1, 3, 0xFFFFFF));
    auto star = label("star", "J", h * 0.4, K::GOLD, w);
    star->setY(h * 0.22);
    s->addChild(star);
    auto j = label("j", "JOKER", h * 0.11, 0xFFFFFF, w);
    j->setY(h * 0.72);
    s->addChild(j);
    return s;
}

/// A card back of one of 24 designs: a colour of the wheel with a diamond lattice.
SpritePtr backDesign(int n, double w, double h) {
    auto s = std::make_shared<Sprite>();
    static const uint32_t colours[] = {0xC0392B, 0x2980B9, 0x27AE60, 0x8E44AD, 0xD35400, 0x16A085,
                                       0x2C3E50, 0xB7950B, 0x7D3C98, 0x1F618D, 0xA93226, 0x117A65};
    const uint32_t c = colours[(n - 1) % 12];
    s->addChild(K::roundRect(w, h, 10, c, 1, 3, 0xFFFFFF));
    auto lattice = std::make_shared<Shape>();
    auto& g = lattice->graphics();
    g.lineStyle(2, n > 12 ? K::GOLD : 0xFFFFFF, 0.45);
    for (double d = -h; d < w + h; d += 18) {
        g.moveTo(d, 8);
        g.lineTo(d + h - 16, h - 8);
        g.moveTo(d + h - 16, 8);
        g.lineTo(d, h - 8);
    }
    g.lineStyle();
    auto maskShape = K::roundRect(w - 12, h - 12, 6, 0xFFFFFF);
    maskShape->setX(6);
    maskShape->setY(6);
    s->addChild(maskShape);
    s->addChild(lattice);
    lattice->setMask(maskShape);
    return s;
}

/// A card clip (drawn centred on its origin) fitted into a slot.
void fitCard(Card& card) {
    card.setScaleX(SLOT_W / 160);
    card.setScaleY(SLOT_W / 160);
    card.setX(SLOT_W / 2);
    card.setY(SLOT_H / 2);
}

/// A slot of the week: frame 1 at rest, frames 2 to 10 the card landing; its `card` shows a
/// playing card (frame 1) or the joker (frame 2).
MovieClipPtr slot(const std::string& name) {
    auto mc = clip(name, 10);
    mc->placeChild(K::roundRect(SLOT_W, SLOT_H, 12, 0xFFFFFF, 0.12, 2, 0xFFFFFF), 1, -1);
    auto face = clip("card", 2);
    auto card = std::make_shared<Card>(std::string("buraco"));
    card->setName("card");
    fitCard(*card);
    face->placeChild(card, 1, 1);
    face->placeChild(jokerFace(SLOT_W, SLOT_H), 2, 2);
    face->gotoAndStop(1);
    mc->placeChild(face, 2, -1);
    for (int f = 2; f <= 10; ++f) {
        const double t = (f - 1) / 9.0;
        mc->setKeyframe(face.get(), f, {.y = -30 * (1 - t), .alpha = t});
    }
    mc->gotoAndStop(1);
    return mc;
}

MovieClipPtr revealBack(const std::string& name) {
    auto mc = clip(name, 2);
    auto backs = clip("card", 24);
    for (int n = 1; n <= 24; ++n) backs->placeChild(backDesign(n, SLOT_W, SLOT_H), n, n);
    backs->gotoAndStop(1);
    mc->placeChild(backs, 1, 2);
    // The second look tilts the back a little: weeks alternate between the two.
    mc->setKeyframe(backs.get(), 2, {.rotation = -3});
    mc->gotoAndStop(1);
    return mc;
}

MovieClipPtr counter() {
    auto holder = clip("streakCounter");
    auto number = clip("streakCounter", 3);
    for (int d = 1; d <= 3; ++d) {
        auto digit = clip("digit" + std::to_string(d), 11);
        for (int f = 1; f <= 11; ++f) {
            auto t = label("n", f == 11 ? "-" : std::to_string(f - 1), 64, K::GOLD, 44);
            digit->placeChild(t, f, f);
        }
        digit->gotoAndStop(1);
        digit->setX((d - 1) * 44);
        number->placeChild(digit, d, 3);
    }
    number->gotoAndStop(1);
    holder->addChild(number);
    auto days = label("days_playing", "", 20, 0xFFFFFF, 180);
    days->setX(-20);
    days->setY(88);
    holder->addChild(days);
    return holder;
}

MovieClipPtr confetti(const std::string& name, double x) {
    auto mc = clip(name, 30);
    for (int f = 1; f <= 30; ++f) {
        auto s = std::make_shared<Shape>();
        auto& g = s->graphics();
        for (int i = 0; i < 14; ++i) {
            static const uint32_t colours[] = {0xF5B731, 0xE04848, 0x27AE60, 0x3C8CE0, 0xFFFFFF};
            g.beginFill(colours[i % 5]);
            g.drawRect(x + ((i * 37) % 160) - 80, f * 6 + ((i * 53) % 90) - 60, 8, 5);
            g.endFill();
        }
        mc->placeChild(s, f, f);
    }
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    mc->setVisible(false);
    mc->gotoAndStop(1);
    return mc;
}

/// A won felt: a frame per felt name, its colour under it in `title`.
MovieClipPtr tablePrize() {
    auto table = CustomItemsSelectionArt::felts(PRIZE_FELT_W, PRIZE_FELT_H);
    auto colour = label("title", "", 16, 0x2D3142, PRIZE_FELT_W);
    colour->setY(PRIZE_FELT_H + 2);
    table->addChild(colour);
    table->setX((300 - PRIZE_FELT_W) / 2);
    table->setY(34);
    return table;
}

/// A won deck: its back and a face over the area, as the store's tile shows a deck.
MovieClipPtr deckPrize() {
    auto item = clip("item");
    item->addLabel("card", 1);
    auto area = K::rect(PRIZE_DECK_W, PRIZE_DECK_H, 0xFFFFFF, 0.001);
    area->setName("area");
    item->addChild(area);
    for (const char* name : {"back", "card"}) {
        auto c = std::make_shared<Card>();
        c->setName(name);
        item->placeChild(c, 1, 1);
    }
    item->gotoAndStop(1);
    item->setX((300 - PRIZE_DECK_W) / 2);
    item->setY((150 - PRIZE_DECK_H) / 2);
    return item;
}

/// The scratch card of the week's prize: the prize under a silver cover, the collect button and
/// the check mark of a collected prize.
MovieClipPtr scratchCard() {
    auto mc = clip("scratch_card");
    mc->addChild(K::roundRect(340, 250, 22, 0xFFFDF6, 1, 4, K::GOLD));
    auto logo = clip("logo", 6);
    const std::vector<std::string> locales = {"pt_BR", "en_US", "es_ES", "it_IT", "fr_FR", "de_DE"};
    for (int f = 1; f <= 6; ++f) {
        logo->addLabel(locales[static_cast<size_t>(f - 1)], f);
        logo->placeChild(label("t", ResourceBundle::get("streak_card_title"), 20, 0x7B4BD8, 340), f, f);
    }
    logo->gotoAndStop(1);
    logo->setY(10);
    mc->addChild(logo);
    auto prize = StreakClips::prizeContainer();
    prize->setX(20);
    prize->setY(46);
    mc->addChild(prize);
    auto scratch = StreakClips::newScratch();
    mc->addChild(scratch);
    auto here = label("scratch_here", "", 18, 0x2D3142, 300);
    here->setX(20);
    here->setY(106);
    mc->addChild(here);
    auto collect = ClipArt::button("btn_collect", 220, 52, K::GREEN);
    auto collectLabel = label("label", "", 22, 0xFFFFFF, 220);
    collectLabel->setY(12);
    collect->addChild(collectLabel);
    collect->setX(60);
    collect->setY(206);
    collect->setVisible(false);
    mc->addChild(collect);
    auto check = std::make_shared<Sprite>();
    check->setName("prize_check");
    check->graphics().beginFill(K::GREEN);
    check->graphics().drawCircle(0, 0, 30);
    check->graphics().endFill();
    check->graphics().lineStyle(7, 0xFFFFFF, 1, false, "normal", "round");
    check->graphics().moveTo(-13, 0);
    check->graphics().lineTo(-3, 11);
    check->graphics().lineTo(15, -11);
    check->setX(300);
    check->setY(50);
    check->setVisible(false);
    mc->addChild(check);
    mc->addChild(confetti("confete1", 90));
    mc->addChild(confetti("confete2", 250));
    return mc;
}

MovieClipPtr awardCard() {
    auto mc = clip("awardCard", StreakClips::AWARD_FRAMES);
    mc->addLabel("scratchCard", StreakClips::AWARD_FRAMES);
    auto card = scratchCard();
    mc->placeChild(card, 1, -1);
    for (int f = 1; f <= StreakClips::AWARD_FRAMES; ++f) {
        const double t = std::min(1.0, f / 16.0);
        mc->setKeyframe(card.get(), f,
                        {.y = 60 * (1 - t), .scaleX = 0.6 + 0.4 * t, .scaleY = 0.6 + 0.4 * t, .alpha = t});
    }
    // On its way in, the card takes the user's language: the logo of the locale and its call to scratch.
    const auto dress = [c = card.get()] {
        if (auto logo = std::dynamic_pointer_cast<MovieClip>(c->getChildByName("logo")))
            logo->gotoAndStop(StreakClips::logoFrame());
        if (auto here = std::dynamic_pointer_cast<TextField>(c->getChildByName("scratch_here")))
            here->setText(ResourceBundle::get("streak_scratch_here"));
    };
    mc->addFrameScript(16, dress);
    mc->addFrameScript(StreakClips::AWARD_FRAMES, dress);
    mc->gotoAndStop(1);
    return mc;
}

MovieClipPtr dialog(bool land) {
    const double w = land ? 800 : 600, h = land ? 230 : 400;
    auto mc = clip("dialog", 11);
    const std::vector<std::string> labels = {"firstPlay",      "streakReset", "jokerUsed",
                                             "streakComplete", "newDeck",     "buy2Jokers"};
    const std::vector<std::string> texts = {"streakFirstPlay",     "streakResetText",
                                            "streakJokerUsedText", "",
                                            "streakNewDeckText",   "streakBuyJokersText"};
    for (size_t i = 0; i < labels.size(); ++i) mc->addLabel(labels[i], static_cast<int>(6 + i));
    // The scratch card stands on its own, without the box.
    mc->placeChild(K::roundRect(w, h, 24, STREAK_PANEL, 0.96, 3, 0x4A5A90), 2, 8);
    mc->placeChild(K::roundRect(w, h, 24, STREAK_PANEL, 0.96, 3, 0x4A5A90), 10, 11);
    for (int i = 0; i < 6; ++i) {
        const int f = 6 + i;
        if (!texts[static_cast<size_t>(i)].empty()) {
            auto t = label("dialogTxt", ResourceBundle::get(texts[static_cast<size_t>(i)]), 24, 0xFFFFFF,
                           w - 60, 90);
            t->setX(30);
            t->setY(24);
            mc->placeChild(t, f, f);
        }
        auto skip = ClipArt::button("skip", 220, 54, K::GREEN, ResourceBundle::get("streak_continue"), 22);
        skip->setX((w - 220) / 2);
        skip->setY(h - 74);
        mc->placeChild(skip, f, f);
    }
    auto reaction = clip("reaction", 68);
    for (int f = 1; f <= 68; ++f) {
        auto s = label("r", "X", 40 + (f % 10), K::RED, 80);
        reaction->placeChild(s, f, f);
    }
    reaction->gotoAndStop(1);
    reaction->setX(w - 110);
    reaction->setY(10);
    mc->placeChild(reaction, 7, 7);
    auto award = awardCard();
    award->setX((w - 340) / 2);
    award->setY(land ? -250 : -300);
    mc->placeChild(award, 9, 9);
    for (int i = 1; i <= 7; ++i) {
        auto back = revealBack("card" + std::to_string(i));
        back->setScaleX(0.45);
        back->setScaleY(0.45);
        back->setX(30 + (i - 1) * ((w - 60) / 7));
        back->setY(land ? 96 : 130);
        mc->placeChild(back, 10, 10);
    }
    auto buy = ClipArt::button("buyBtn", 220, 54, K::GOLD);
    auto price = label("price", "", 24, 0x2D3142, 220);
    price->setY(12);
    buy->addChild(price);
    buy->setX(w / 2 - 240);
    buy->setY(h - 74);
    mc->placeChild(buy, 11, 11);
    auto play = ClipArt::button("playButton", 220, 54, K::GREEN, ResourceBundle::get("streak_play"), 22);
    play->setX(w / 2 + 20);
    play->setY(h - 74);
    mc->placeChild(play, 11, 11);
    auto feedback = clip("buyFeedBack", 66);
    auto txt = clip("txt");
    txt->addChild(label("txt", "", 26, K::GOLD, w - 60));
    txt->setX(30);
    txt->setY(h - 130);
    feedback->placeChild(txt, 19, 66);
    feedback->addFrameScript(19, [f = feedback.get()] {
        if (auto holder = f->getChild<MovieClip>("txt"))
            if (auto t = holder->getChild<TextField>("txt")) t->setText(ResourceBundle::get("purchasedItem"));
    });
    feedback->addFrameScript(66, [f = feedback.get()] { f->stop(); });
    feedback->gotoAndStop(1);
    mc->placeChild(feedback, 11, 11);
    mc->gotoAndStop(1);
    return mc;
}

MovieClipPtr panel(bool land) {
    const double w = land ? K::LAND_W : K::LAND_H, h = land ? K::LAND_H : K::LAND_W * 1.0;
    auto mc = clip("panel", StreakClips::PANEL_FRAMES);
    mc->addLabel("last", StreakClips::PANEL_FRAMES);
    mc->placeChild(K::rect(w, land ? h : 1137, STREAK_NIGHT), 1, -1);
    auto title = label("title", ResourceBundle::get("streak"), 34, 0xFFFFFF, 500);
    title->setX((w - 500) / 2);
    title->setY(land ? 30 : 40);
    mc->placeChild(title, 1, -1);
    auto close = ClipArt::closeCross("streak_close", 26);
    close->setX(w - 46);
    close->setY(land ? 44 : 60);
    mc->placeChild(close, 1, -1);
    auto count = counter();
    count->setX(land ? 70 : 50);
    count->setY(land ? 24 : 120);
    mc->placeChild(count, 1, -1);
    auto icon = clip("jokerIcon", 2);
    auto grey = jokerFace(44, 62);
    grey->setAlpha(0.35);
    icon->placeChild(grey, 1, 1);
    icon->placeChild(jokerFace(44, 62), 2, 2);
    icon->gotoAndStop(1);
    icon->setButtonMode(true);
    icon->setX(land ? 930 : 470);
    icon->setY(land ? 62 : 130);
    mc->placeChild(icon, 1, -1);
    auto jokers = ClipArt::text("jokers", "0", 34, 0xFFFFFF, true, "left", 70);
    jokers->setX(land ? 986 : 526);
    jokers->setY(land ? 72 : 140);
    mc->placeChild(jokers, 1, -1);
    const double rowScale = land ? 1 : 0.7;
    const double rowW = 7 * SLOT_W + 6 * SLOT_GAP;
    auto slots = clip("streak_slots");
    auto reveal = clip("streakCardsReveal", 30);
    for (int i = 1; i <= 7; ++i) {
        auto s = slot("card0" + std::to_string(i));
        s->setX((i - 1) * (SLOT_W + SLOT_GAP));
        slots->addChild(s);
        auto b = revealBack("card" + std::to_string(i));
        b->setX((i - 1) * (SLOT_W + SLOT_GAP));
        reveal->placeChild(b, 2, -1);
        for (int f = 2; f <= 30; ++f)
            reveal->setKeyframe(b.get(), f, {.alpha = std::min(1.0, (f - 1) / 10.0)});
    }
    auto today = clip("todayCard", 2);
    auto todayFace = std::make_shared<Card>(std::string("buraco"));
    todayFace->setName("card");
    fitCard(*todayFace);
    auto shadow = K::roundRect(SLOT_W, SLOT_H, 12, 0x000000, 0.35);
    shadow->setName("shadow");
    shadow->setX(6);
    shadow->setY(8);
    today->placeChild(shadow, 1, 1);
    today->placeChild(todayFace, 1, 1);
    today->placeChild(jokerFace(SLOT_W, SLOT_H), 2, 2);
    today->gotoAndStop(1);
    today->setX(3 * (SLOT_W + SLOT_GAP));
    today->setY(SLOT_H + 30);
    reveal->placeChild(today, 12, -1);
    for (int f = 12; f <= 30; ++f)
        reveal->setKeyframe(today.get(), f, {.alpha = std::min(1.0, (f - 11) / 8.0)});
    reveal->gotoAndStop(1);
    for (const auto& row : {slots, reveal}) {
        row->setScaleX(rowScale);
        row->setScaleY(rowScale);
        row->setX((w - rowW * rowScale) / 2);
        row->setY(land ? 150 : 300);
        mc->placeChild(row, 1, -1);
    }
    auto dlg = dialog(land);
    dlg->setX(land ? (w - 800) / 2 : 20);
    dlg->setY(land ? 396 : 690);
    mc->placeChild(dlg, 1, -1);
    auto skip = ClipArt::button("skip", 170, 48, 0x4A5A90, ResourceBundle::get("streak_skip"), 20);
    skip->setX(w - 190);
    skip->setY(land ? 580 : 1070);
    mc->placeChild(skip, 2, StreakClips::PANEL_FRAMES - 1);
    mc->gotoAndStop(1);
    return mc;
}

}  // namespace

MovieClipPtr StreakClips::prizeContainer() {
    auto mc = clip("prize");
    const std::vector<std::string> types = {"coins", "joker", "reaction",    "quickchat", "emoji",
                                            "table", "card",  "dominoPiece", "avatarItem"};
    mc->setTotalFrames(static_cast<int>(types.size()));
    for (size_t i = 0; i < types.size(); ++i) mc->addLabel(types[i], static_cast<int>(i + 1));
    auto coins = label("coins", "", 44, 0xD08A00, 300);
    coins->setY(46);
    mc->placeChild(coins, 1, 1);
    auto coin = ClipArt::coin(22);
    coin->setX(150);
    coin->setY(120);
    mc->placeChild(coin, 1, 1);
    auto text = label("label", "", 30, 0x2D3142, 300);
    text->setY(84);
    mc->placeChild(text, 2, 2);
    auto joker = jokerFace(52, 72);
    joker->setX(124);
    joker->setY(8);
    mc->placeChild(joker, 2, 2);
    // Reactions, quick chats, emojis and avatar parts: a holder the shown clip goes into.
    for (int f : {3, 4, 5, 9}) {
        auto holder = clip("item");
        holder->setX(150);
        holder->setY(f == 9 ? 60 : 75);
        mc->placeChild(holder, f, f);
    }
    mc->placeChild(tablePrize(), 6, 6);
    auto tableName = label("label", "", 22, 0x2D3142, 300);
    tableName->setY(4);
    mc->placeChild(tableName, 6, 6);
    mc->placeChild(deckPrize(), 7, 7);
    auto peca = std::make_shared<DominoPiece>();
    peca->setName("peca");
    peca->setScale(PRIZE_TILE_SCALE);
    peca->setX(150);
    peca->setY(75);
    peca->setMouseEnabled(false);
    mc->placeChild(peca, 8, 8);
    mc->gotoAndStop(1);
    return mc;
}

std::string StreakClips::logoFrame() {
    const std::string locale = ResourceBundle::getUserPreferredLocale();
    return locale.size() > 1 && locale[0] == '_' ? locale.substr(1) : locale;
}

std::shared_ptr<ScratchCard> StreakClips::newScratch() {
    auto scratch = std::make_shared<ScratchCard>();
    scratch->setName("scratch");
    auto cover = std::make_shared<Sprite>();
    cover->setName("bmp");
    cover->addChild(K::roundRect(300, 150, 14, 0xB8BCC6));
    auto stripes = std::make_shared<Shape>();
    stripes->graphics().lineStyle(3, 0xD5DAE3, 1);
    for (double x = 24; x < 300; x += 22) {
        stripes->graphics().moveTo(x, 6);
        stripes->graphics().lineTo(x - 14, 144);
    }
    cover->addChild(stripes);
    scratch->addChild(cover);
    scratch->setX(20);
    scratch->setY(46);
    return scratch;
}

MovieClipPtr StreakClips::screen() {
    auto mc = clip("UserStreakScreen", 2);
    mc->placeChild(panel(false), 1, 1);
    mc->placeChild(panel(true), 2, 2);
    mc->gotoAndStop(1);
    return mc;
}

void StreakClips::registerAll() {
    ClipLibrary::registerSymbol("UserStreakScreen", [] { return screen(); });
}

}  // namespace zt
