#include "graphics/component/BotDificultyDialogArt.h"

#include <algorithm>
#include <cmath>

#include "graphics/screen/Screen.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/Palette.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace pf;

namespace {

/// The height of the rewarded-training button, and where its message starts, right of the play mark.
constexpr double OFFER_H = 64;
constexpr double OFFER_TEXT_X = 52;

constexpr const char* LABELS[] = {"landscape_ads", "landscape_noads", "portrait"};
constexpr const char* SUFIXES[] = {"", "_buraco", "_domino"};
constexpr const char* LOOKS[] = {"unselected", "selected", "disabled"};

struct LevelLook {
    const char* name;
    uint32_t color;
};

constexpr LevelLook LEVELS[] = {
    {"easy", ClipArt::POSITIVE}, {"medium", ClipArt::SPECIAL}, {"hard", Palette::DANGER}};

bool endsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

std::shared_ptr<TextField> botArtLabel(const std::string& name, double size, uint32_t color, bool bold,
                                       double w, double x, double y, const std::string& align = "center") {
    auto t = ClipArt::text(name, "", size, color, bold, align, w, std::ceil(size * 1.45) + 6);
    t->setX(x);
    t->setY(y);
    t->setMouseEnabled(false);
    return t;
}

/// A padlock drawn in the card's corner.
std::shared_ptr<Shape> padlock(double x, double y) {
    auto s = std::make_shared<Shape>();
    auto& g = s->graphics();
    g.lineStyle(4, Palette::TEXT_MUTED, 1);
    g.drawRoundRect(x + 6, y, 20, 24, 18);
    g.lineStyle();
    g.beginFill(Palette::TEXT_MUTED);
    g.drawRoundRect(x, y + 12, 32, 24, 8);
    g.endFill();
    return s;
}

/// The pass holders' mark beside their prize: a gold ticket with a star.
std::shared_ptr<Shape> passTicket(double x, double y) {
    auto s = std::make_shared<Shape>();
    s->setName("passIcon");
    auto& g = s->graphics();
    g.beginFill(ClipArt::GOLD);
    g.drawRoundRect(0, 0, 30, 20, 8);
    g.endFill();
    g.beginFill(0xFFFFFF);
    const double cx = 15, cy = 10.5;
    for (int i = 0; i <= 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 3.2 : 7.5;
        if (i == 0)
            g.moveTo(cx + r * std::cos(a), cy + r * std::sin(a));
        else
            g.lineTo(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    g.endFill();
    s->setX(x);
    s->setY(y);
    return s;
}

/// A level card: one look per frame label, the texts above every look.
MovieClipPtr levelCard(const LevelLook& l, double w, double h, bool row) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(l.name);
    mc->setTotalFrames(9);
    int frame = 1;
    for (const char* sufix : SUFIXES) {
        for (const char* look : LOOKS) {
            const std::string lk = look;
            mc->addLabel(lk + sufix, frame);
            auto shadow = ClipArt::roundRect(w, h, 22, ClipArt::shade(Palette::PANEL_EDGE, 0.9));
            shadow->setY(5);
            mc->placeChild(shadow, frame, frame);
            if (lk == "selected") {
                mc->placeChild(ClipArt::roundRect(w, h, 22, l.color, 1, 5, ClipArt::shade(l.color, 0.7)),
                               frame, frame);
                auto tick = ClipArt::chevron(6, 0xFFFFFF, w - 44, 26, w - 34, 36, w - 18, 16);
                mc->placeChild(tick, frame, frame);
            } else if (lk == "disabled") {
                mc->placeChild(ClipArt::roundRect(w, h, 22, 0xEEF0F3, 1, 3, Palette::DISABLED), frame, frame);
                mc->placeChild(padlock(w - 48, 14), frame, frame);
            } else {
                mc->placeChild(ClipArt::roundRect(w, h, 22, 0xFFFFFF, 1, 3, l.color), frame, frame);
            }
            ++frame;
        }
    }
    if (row) {
        // The level on the left; the prize in a column on the right.
        const double cx = w * 0.7, cw = w * 0.46;
        mc->addChild(botArtLabel("levelText", 30, Palette::TEXT, true, w * 0.42, 28, (h - 46) / 2, "left"));
        mc->addChild(botArtLabel("win", 17, Palette::TEXT_MUTED, true, cw, cx - cw / 2, 16));
        auto coin = ClipArt::coin(15);
        coin->setX(cx - 44);
        coin->setY(h / 2 - 2);
        coin->setName("coinIcon");
        mc->addChild(coin);
        mc->addChild(botArtLabel("coins", 32, Palette::TEXT, true, cw / 2 + 20, cx - 22, h / 2 - 26, "left"));
        mc->addChild(passTicket(cx - 40, h - 36));
        mc->addChild(botArtLabel("vipCoins", 17, Palette::TEXT_MUTED, true, cw / 2, cx - 4, h - 40, "left"));
    } else {
        mc->addChild(botArtLabel("levelText", 30, Palette::TEXT, true, w - 20, 10, 20));
        mc->addChild(botArtLabel("win", 17, Palette::TEXT_MUTED, true, w - 20, 10, 74));
        auto coin = ClipArt::coin(16);
        coin->setX(w / 2 - 46);
        coin->setY(124);
        coin->setName("coinIcon");
        mc->addChild(coin);
        mc->addChild(botArtLabel("coins", 34, Palette::TEXT, true, w / 2 + 10, w / 2 - 24, 100, "left"));
        mc->addChild(passTicket(w / 2 - 40, h - 36));
        mc->addChild(
            botArtLabel("vipCoins", 17, Palette::TEXT_MUTED, true, w / 2, w / 2 - 4, h - 40, "left"));
    }
    mc->setButtonMode(true);
    mc->setMouseChildren(false);
    mc->gotoAndStop(1);
    return mc;
}

/// A length choice: a pill that fills when selected.
MovieClipPtr lengthButton(const std::string& name, double w, double h) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(2);
    mc->addLabel("unselected", 1);
    mc->addLabel("selected", 2);
    mc->placeChild(ClipArt::roundRect(w, h, h / 2, 0xFFFFFF, 1, 3, Palette::PRIMARY), 1, 1);
    mc->placeChild(
        ClipArt::roundRect(w, h, h / 2, Palette::PRIMARY, 1, 3, ClipArt::shade(Palette::PRIMARY, 0.7)), 2, 2);
    mc->addChild(botArtLabel("txt", 20, Palette::TEXT, true, w - 12, 6, (h - 35) / 2));
    mc->addFrameScript(1, [weak = std::weak_ptr<MovieClip>(mc)] {
        if (auto m = weak.lock())
            if (auto t = std::dynamic_pointer_cast<TextField>(m->getChildByName("txt")))
                t->setTextColor(Palette::TEXT);
    });
    mc->addFrameScript(2, [weak = std::weak_ptr<MovieClip>(mc)] {
        if (auto m = weak.lock())
            if (auto t = std::dynamic_pointer_cast<TextField>(m->getChildByName("txt")))
                t->setTextColor(Palette::TEXT_ON_COLOR);
    });
    mc->setButtonMode(true);
    mc->setMouseChildren(false);
    mc->gotoAndStop(1);
    return mc;
}

/// The back button: frame 1 a cross, frame 2 an arrow with its label.
MovieClipPtr backButton() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("close");
    mc->setTotalFrames(2);
    auto cross = ClipArt::closeCross("cross", 24);
    cross->setX(24);
    cross->setY(24);
    mc->placeChild(cross, 1, 1);
    mc->placeChild(ClipArt::roundRect(150, 48, 24, 0xEEF0F3, 1, 2, Palette::PANEL_EDGE), 2, 2);
    mc->placeChild(ClipArt::chevron(5, Palette::TEXT, 30, 13, 20, 24, 30, 35), 2, 2);
    auto t = botArtLabel("label", 20, Palette::TEXT, true, 100, 42, 8, "left");
    mc->placeChild(t, 2, 2);
    mc->setButtonMode(true);
    mc->setMouseChildren(false);
    mc->gotoAndStop(1);
    return mc;
}

/// The rewarded-training offer: frame 1 the offer, frame 2 already watched.
MovieClipPtr rewardedTraining(double w, double h) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("treinoPremiado");
    mc->setTotalFrames(2);
    for (int f = 1; f <= 2; ++f) {
        const uint32_t color = f == 1 ? ClipArt::INFO : ClipArt::GOLD;
        auto b = ClipArt::button("", w, h, color);
        if (f == 1) {
            auto play = ClipArt::playTriangle(20, 24);
            play->setX(22);
            play->setY((h - 24) / 2);
            b->addChild(play);
        } else {
            b->addChild(ClipArt::chevron(5, 0xFFFFFF, 18, h / 2, 26, h / 2 + 9, 40, h / 2 - 10));
        }
        mc->placeChild(b, f, f);
    }
    // The offer reads a whole sentence: it wraps onto a second line rather than run past the button.
    auto msg = ClipArt::text("msg", "", 17, Palette::TEXT_ON_COLOR, true, "center", w - 64, h - 8, true);
    msg->setX(OFFER_TEXT_X);
    msg->setY(4);
    msg->setMouseEnabled(false);
    mc->addChild(msg);
    mc->setButtonMode(true);
    mc->setMouseChildren(false);
    mc->gotoAndStop(1);
    return mc;
}

MovieClipPtr playButton(double w, double h) {
    auto mc = ClipArt::button("playButton", w, h, ClipArt::POSITIVE);
    mc->addChild(botArtLabel("playText", 28, Palette::TEXT_ON_COLOR, true, w - 20, 10, (h - 46) / 2));
    return mc;
}

}  // namespace

void BotDificultyDialogArt::addFrames(MovieClip& dialog) {
    dialog.setTotalFrames(1 + 9);
    int frame = 2;
    for (const char* sufix : SUFIXES)
        for (const char* l : LABELS) dialog.addLabel(std::string(l) + sufix, frame++);
}

void BotDificultyDialogArt::layOut(MovieClip& d, const std::string& frameLabel, size_t lengths, bool offer) {
    const bool landscape = frameLabel.rfind("landscape", 0) == 0;
    const bool ads = frameLabel.rfind("landscape_ads", 0) == 0;
    const bool withLengths =
        lengths > 0 && (endsWith(frameLabel, "_buraco") || endsWith(frameLabel, "_domino"));
    // A tall portrait screen gives more design height: the backdrop covers all of it.
    const double W = landscape ? 1137 : 640, H = landscape ? 640 : std::max(1137, Screen::getMaxH());
    auto overlay = ClipArt::backdrop(W, H, 0.6);
    overlay->setName("overlay");
    d.addChild(overlay);

    const double pw = landscape ? 900 : 600;
    const double ph = landscape ? (withLengths ? 590 : 540) : (withLengths ? 920 : 840) + (offer ? 90 : 0);
    const double px = (W - pw) / 2, py = (H - ph) / 2;
    auto bg = ClipArt::panel(pw, ph);
    bg->setName("bg");
    bg->setX(px);
    bg->setY(py);
    d.addChild(bg);
    // A coloured header band carries the title.
    auto band = ClipArt::roundRect(pw, 92, 26, ClipArt::HEADER);
    band->setX(px);
    band->setY(py);
    d.addChild(band);
    auto square = ClipArt::roundRect(pw, 40, 0, ClipArt::HEADER);
    square->setX(px);
    square->setY(py + 52);
    d.addChild(square);
    // In portrait the title keeps clear of the back button.
    auto title =
        landscape
            ? botArtLabel("matchValueTitle", 32, Palette::TEXT_ON_COLOR, true, pw - 240, px + 120, py + 22)
            : botArtLabel("matchValueTitle", 26, Palette::TEXT_ON_COLOR, true, pw - 200, px + 180, py + 26);
    title->setText(ResourceBundle::get("chooseBotLevel"));
    d.addChild(title);
    auto desc = ClipArt::text("desc", "", 20, Palette::TEXT_MUTED, false, "center", pw - 80, 56, true);
    desc->setX(px + 40);
    desc->setY(py + 104);
    desc->setMouseEnabled(false);
    d.addChild(desc);
    auto txt = botArtLabel("txt", 18, Palette::TEXT_MUTED, false, pw - 80, px + 40, py + ph - 40);
    d.addChild(txt);

    auto close = backButton();
    close->setX(px + 18);
    close->setY(py + 22);
    d.addChild(close);

    // The level cards: side by side in landscape, one under the other in portrait.
    const double top = py + 168;
    double below = 0;
    if (landscape) {
        const double cw = 250, ch = withLengths ? 196 : 226, gap = 30;
        const double x0 = px + (pw - (3 * cw + 2 * gap)) / 2;
        for (size_t i = 0; i < 3; ++i) {
            auto card = levelCard(LEVELS[i], cw, ch, false);
            card->setX(x0 + static_cast<double>(i) * (cw + gap));
            card->setY(top);
            d.addChild(card);
        }
        below = top + ch + 28;
    } else {
        const double cw = 520, ch = 150, gap = 26;
        for (size_t i = 0; i < 3; ++i) {
            auto card = levelCard(LEVELS[i], cw, ch, true);
            card->setX(px + (pw - cw) / 2);
            card->setY(top + static_cast<double>(i) * (ch + gap));
            d.addChild(card);
        }
        below = top + 3 * ch + 2 * gap + 34;
    }
    if (withLengths) {
        const double lw = landscape ? 200 : 170, lh = 56, gap = 20;
        const double total = static_cast<double>(lengths) * lw + static_cast<double>(lengths - 1) * gap;
        const double x0 = px + (pw - total) / 2;
        for (size_t i = 0; i < lengths; ++i) {
            auto b = lengthButton("duration" + std::to_string(i + 1), lw, lh);
            b->setX(x0 + static_cast<double>(i) * (lw + gap));
            b->setY(below);
            d.addChild(b);
        }
    }
    const double bh = 76;
    const double playY = py + ph - bh - (landscape ? 34 : 44);
    auto reward = rewardedTraining(landscape ? 340 : 460, OFFER_H);
    if (landscape && ads) {
        auto play = playButton(300, bh);
        const double total = 340 + 30 + 300;
        reward->setX(px + (pw - total) / 2);
        reward->setY(playY + (bh - OFFER_H) / 2);
        play->setX(reward->x() + 370);
        play->setY(playY);
        d.addChild(play);
    } else {
        auto play = playButton(landscape ? 320 : 400, bh);
        play->setX(px + (pw - play->width()) / 2);
        play->setY(playY);
        d.addChild(play);
        reward->setX(px + (pw - 460) / 2);
        reward->setY(playY - OFFER_H - 26);
    }
    // Only the layouts with room for the offer carry it.
    if (ads || !landscape) d.addChild(reward);
}

void BotDificultyDialogArt::colourLevel(MovieClip& button, const std::string& look) {
    const bool on = look == "selected", off = look == "disabled";
    uint32_t levelColor = Palette::TEXT;
    for (const auto& l : LEVELS)
        if (button.name() == l.name) levelColor = ClipArt::shade(l.color, 0.85);
    const auto colour = [&](const char* name, uint32_t c) {
        if (auto t = std::dynamic_pointer_cast<TextField>(button.getChildByName(name))) t->setTextColor(c);
    };
    colour("levelText", on ? Palette::TEXT_ON_COLOR : off ? Palette::DISABLED : levelColor);
    colour("win", on ? Palette::TEXT_ON_COLOR : Palette::TEXT_MUTED);
    colour("coins", on ? Palette::TEXT_ON_COLOR : off ? Palette::DISABLED : Palette::TEXT);
    colour("vipCoins", on ? Palette::TEXT_ON_COLOR : Palette::TEXT_MUTED);
}

void BotDificultyDialogArt::setOfferText(MovieClip& offer, const std::string& text) {
    auto msg = std::dynamic_pointer_cast<TextField>(offer.getChildByName("msg"));
    if (!msg) return;
    msg->setText(text);
    // Two even lines rather than one word left alone on the second. The field keeps its middle, so its
    // whole width, from the play mark to as far on the other side, is found again for every text.
    ClipArt::balanceLines(*msg, 2 * (msg->x() + msg->width() / 2 - OFFER_TEXT_X));
    // One line or two, the text stands in the middle of the button.
    const double h = OFFER_H;
    msg->setHeight(std::min(h - 4, std::ceil(msg->textHeight()) + 4));
    msg->setY(std::round((h - msg->height()) / 2));
}

void BotDificultyDialogArt::setText(DisplayObjectContainer& in, const std::string& name,
                                    const std::string& text) {
    if (auto t = std::dynamic_pointer_cast<TextField>(in.getChildByName(name))) {
        t->setText(text);
        return;
    }
    for (const auto& child : in.children())
        if (auto c = std::dynamic_pointer_cast<DisplayObjectContainer>(child)) {
            if (auto t = std::dynamic_pointer_cast<TextField>(c->getChildByName(name))) {
                t->setText(text);
                return;
            }
        }
}

}  // namespace zt
