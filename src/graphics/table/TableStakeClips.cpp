// The clips of ranked-pro stakes: a seat's stake panel, the local player's
// bet slider, the dimming layer behind them, the coins of an ante or a
// raise, and the coins that fly to the winners at the end of a stake match.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "graphics/table/TableClips.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/ClipLibrary.h"

namespace zt {

using namespace pf;

namespace {

constexpr double STAKE_PANEL_W = 270, STAKE_PANEL_H = 150;
constexpr double BAR_X = 62, BAR_W = STAKE_PANEL_W - 124, BAR_Y = 100;
constexpr double BET_TEXT_W = 100, LIMIT_TEXT_W = 44;

/// A two-frame coin marker (frame 1 plain, frame 2 with a light ring).
MovieClipPtr coinMarker(const std::string& name, double radius) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(2);
    mc->placeChild(ClipArt::coin(radius), 1, 1);
    auto ringed = std::make_shared<Sprite>();
    ringed->graphics().lineStyle(3, 0xFFFFFF, 0.9);
    ringed->graphics().drawCircle(0, 0, radius + 3);
    ringed->addChild(ClipArt::coin(radius));
    mc->placeChild(ringed, 2, 2);
    mc->gotoAndStop(1);
    return mc;
}

/// A seat's stake panel: nick, current bet, balance outside the match and the bet bar.
MovieClipPtr playerInfo() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("RankeadaProPlayerInfo");
    mc->addChild(ClipArt::panel(STAKE_PANEL_W, STAKE_PANEL_H, 0x24344D, 20));
    auto nome = ClipArt::text("nome", "", 22, 0xFFFFFF, true, "center", STAKE_PANEL_W - 24, 32);
    nome->setX(12);
    nome->setY(10);
    mc->addChild(nome);
    auto saldoLabel = ClipArt::text("", "Saldo", 18, 0xB8C4D6, false, "left", 100, 26);
    saldoLabel->setX(20);
    saldoLabel->setY(42);
    mc->addChild(saldoLabel);
    auto saldo = ClipArt::text("saldo", "", 19, ClipArt::GOLD, true, "right", 150, 26);
    saldo->setX(STAKE_PANEL_W - 170);
    saldo->setY(42);
    mc->addChild(saldo);
    auto apostaLabel = ClipArt::text("", "Aposta", 18, 0xB8C4D6, false, "left", 100, 26);
    apostaLabel->setX(20);
    apostaLabel->setY(66);
    mc->addChild(apostaLabel);
    auto track = ClipArt::roundRect(BAR_W, 10, 5, 0x0F1A2B);
    track->setName("track");
    track->setX(BAR_X);
    track->setY(BAR_Y);
    mc->addChild(track);
    auto fill = std::make_shared<Sprite>();
    fill->setName("maskbar");
    fill->addChild(ClipArt::roundRect(BAR_W, 10, 5, ClipArt::GOLD));
    fill->setX(BAR_X);
    fill->setY(BAR_Y);
    mc->addChild(fill);
    auto coin = coinMarker("moeda", 11);
    coin->setX(BAR_X);
    coin->setY(BAR_Y + 5);
    mc->addChild(coin);
    // The bet under the coin, moved with it along the bar.
    auto aposta = ClipArt::text("aposta", "", 15, ClipArt::GOLD, true, "center", BET_TEXT_W, 20);
    aposta->setX(BAR_X - BET_TEXT_W / 2);
    aposta->setY(BAR_Y + 18);
    mc->addChild(aposta);
    // The limits at the bar's two ends.
    for (const auto& [name, align, x] : {std::tuple{"min", "right", BAR_X - 16 - LIMIT_TEXT_W},
                                         std::tuple{"max", "left", BAR_X + BAR_W + 16}}) {
        auto t = ClipArt::text(name, "", 14, 0xB8C4D6, false, align, LIMIT_TEXT_W, 20);
        t->setX(x);
        t->setY(BAR_Y - 5);
        mc->addChild(t);
    }
    return mc;
}

/// One orientation of the bet slider on two frames: enabled, and waiting for the turn.
void sliderLayout(MovieClip& mc, int enabledFrame, bool land) {
    const int from = enabledFrame, to = enabledFrame + 1;
    const double w = land ? 780 : 620, h = land ? 130 : 180;
    const double trackX = land ? 104 : 90, trackLen = land ? 425 : 303, trackY = land ? 78 : 84;
    auto bg = ClipArt::panel(w, h, 0x24344D, 24);
    mc.placeChild(bg, from, to);
    auto value = ClipArt::text("betValue", "", 28, ClipArt::GOLD, true, "center", trackLen, 40);
    value->setX(trackX);
    value->setY(14);
    mc.placeChild(value, from, to);
    auto track = ClipArt::roundRect(trackLen, 12, 6, 0x0F1A2B);
    track->setX(trackX);
    track->setY(trackY - 6);
    mc.placeChild(track, from, to);
    auto bar = std::make_shared<Sprite>();
    bar->setName("bar");
    bar->addChild(ClipArt::roundRect(trackLen, 12, 6, ClipArt::GOLD));
    bar->setX(trackX);
    bar->setY(trackY - 6);
    mc.placeChild(bar, from, to);
    auto coin = coinMarker("moeda", 20);
    coin->setX(trackX);
    coin->setY(trackY);
    coin->setButtonMode(true);
    mc.placeChild(coin, from, to);
    auto minus = ClipArt::button("minusButton", 60, 60, ClipArt::INFO, "-", 36);
    minus->setX(trackX - 84);
    minus->setY(trackY - 30);
    mc.placeChild(minus, from, to);
    auto plus = ClipArt::button("plusButton", 60, 60, ClipArt::INFO, "+", 36);
    plus->setX(trackX + trackLen + 24);
    plus->setY(trackY - 30);
    mc.placeChild(plus, from, to);
    auto bet = std::make_shared<MovieClip>();
    bet->setName("betButton");
    bet->setTotalFrames(2);
    const double bw = land ? 140 : 110;
    bet->placeChild(ClipArt::button("", bw, 64, ClipArt::POSITIVE), 1, 1);
    bet->placeChild(ClipArt::button("", bw, 64, pf::Palette::DISABLED), 2, 2);
    auto betTxt = ClipArt::text("betTxt", "APOSTAR", 22, 0xFFFFFF, true, "center", bw, 32);
    betTxt->setY(16);
    betTxt->setMouseEnabled(false);
    bet->placeChild(betTxt);
    bet->setMouseChildren(false);
    bet->setButtonMode(true);
    bet->gotoAndStop(1);
    bet->setX(land ? w - bw - 20 : w - bw - 14);
    bet->setY(land ? 33 : 54);
    if (!land) {
        // In portrait the bet button sits under the plus button's row end.
        plus->setX(trackX + trackLen + 16);
        bet->setY(trackY + 34);
        bet->setX(w - bw - 14);
    }
    mc.placeChild(bet, from, to);
    auto wait = ClipArt::text("waitYourTurn", "", 20, 0xFFFFFF, false, "center", land ? 600 : 560, 30);
    wait->setX(land ? 20 : 30);
    wait->setY(h - 34);
    mc.placeChild(wait, to, to);
}

/// The local player's bet slider: frames 1 landscape enabled, 2 landscape waiting, 3 portrait
/// enabled, 4 portrait waiting. Its track is 425 long in landscape and 303 in portrait.
MovieClipPtr betSlider() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("RankeadaProBetSlider");
    mc->setTotalFrames(4);
    sliderLayout(*mc, 1, true);
    sliderLayout(*mc, 3, false);
    mc->gotoAndStop(1);
    return mc;
}

/// The dimming layer: frame 1 portrait, frame 2 landscape.
MovieClipPtr lightBox() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("LightBox");
    mc->setTotalFrames(2);
    mc->placeChild(ClipArt::backdrop(640, 1137, 1), 1, 1);
    mc->placeChild(ClipArt::backdrop(1137, 640, 1), 2, 2);
    mc->gotoAndStop(2);
    return mc;
}

/// A coin's amount: `betValueText` holds `yellowText` over its shadow `blackText`.
SpritePtr betValue() {
    auto value = std::make_shared<Sprite>();
    value->setName("betValueText");
    auto shadow = ClipArt::text("blackText", "", 15, 0x000000, true, "center", 90, 24);
    shadow->setX(-44);
    shadow->setY(-10);
    value->addChild(shadow);
    auto text = ClipArt::text("yellowText", "", 15, 0xFFF3B0, true, "center", 90, 24);
    text->setX(-45);
    text->setY(-11);
    value->addChild(text);
    return value;
}

/// A bet coin with its amount.
SpritePtr betCoin(const std::string& name) {
    auto coin = std::make_shared<Sprite>();
    coin->setName(name);
    coin->addChild(ClipArt::coin(26));
    coin->addChild(betValue());
    return coin;
}

/// A price paid from the own seat: the coin pops up (frames 2 to 15), spins on its own timeline
/// while its amount shows, then rises away and fades (frames 56 to the last).
MovieClipPtr initialBetSouthAnimation() {
    constexpr int frames = 70, spin = 12;
    auto mc = std::make_shared<MovieClip>();
    mc->setName("InitialBetSouthAnimation");
    mc->setTotalFrames(frames);
    auto coin = std::make_shared<MovieClip>();
    coin->setName("southCoin");
    coin->setTotalFrames(spin);
    auto face = ClipArt::coin(26);
    coin->placeChild(face);
    for (int f = 1; f <= spin; ++f)
        coin->setKeyframe(face.get(), f,
                          {.scaleX = std::max(0.1, std::abs(std::cos(M_PI * (f - 1) / (spin - 1))))});
    coin->placeChild(betValue());
    coin->gotoAndStop(1);
    mc->placeChild(coin);
    for (int f = 1; f <= frames; ++f) {
        // Clear of the button it rises from, whichever side of the button it starts.
        constexpr double pop = 90, away = 40;
        double scale = 1, y = -pop, alpha = 1;
        if (f <= 15) {
            const double p = (f - 1) / 14.0;
            scale = 0.3 + 0.7 * p;
            y = -pop * (1 - (1 - p) * (1 - p));
            alpha = p;
        } else if (f >= 56) {
            const double p = (f - 56) / static_cast<double>(frames - 56);
            y = -pop - away * p;
            alpha = 1 - p;
        }
        mc->setKeyframe(coin.get(), f, {.y = y, .scaleX = scale, .scaleY = scale, .alpha = alpha});
    }
    mc->gotoAndStop(1);
    return mc;
}

constexpr int FLIGHT_FRAMES = 18;

/// The coins of the given seats flying from their seats to the middle of the table.
MovieClipPtr coinFlight(const std::string& name,
                        const std::vector<std::pair<std::string, std::string>>& coins, bool land,
                        int seatCount) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(FLIGHT_FRAMES);
    const Point centre = land ? Point{1137 / 2.0, 640 / 2.0} : Point{640 / 2.0, 1137 / 2.0};
    for (const auto& [coinName, seat] : coins) {
        auto coin = betCoin(coinName);
        const Point from = TableClips::seatPoint(seat, land, seatCount);
        coin->setX(from.x);
        coin->setY(from.y);
        mc->placeChild(coin);
        for (int f = 1; f <= FLIGHT_FRAMES; ++f) {
            const double p = static_cast<double>(f - 1) / (FLIGHT_FRAMES - 1);
            const double e = 1 - (1 - p) * (1 - p);
            mc->setKeyframe(coin.get(), f,
                            {.x = from.x + (centre.x - from.x) * e,
                             .y = from.y + (centre.y - from.y) * e,
                             .alpha = f == FLIGHT_FRAMES ? 0.0 : 1.0});
        }
    }
    mc->gotoAndStop(1);
    return mc;
}

/// The ante and raise coins: frame 1 four players, 2 three, 3 two, 8 the lettered seats of
/// Parchís and Ludo, and one frame labelled with each seat for that seat's coin alone.
MovieClipPtr initialBetAnimation(bool land) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(land ? "InitialBetAnimationLandscape" : "InitialBetAnimationPortrait");
    const std::vector<std::string> seats = {"SOUTH", "NORTH", "EAST", "WEST", "A", "B", "C", "D"};
    mc->setTotalFrames(8 + static_cast<int>(seats.size()));
    // "southCoin" ... "westCoin" for the compass seats, "ACoin" ... "DCoin" for the lettered ones.
    auto coinName = [](const std::string& seat) {
        if (seat.size() == 1) return seat + "Coin";
        std::string n = seat;
        for (auto& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return n + "Coin";
    };
    auto place = [&](int frame, const std::vector<std::string>& group, int seatCount) {
        std::vector<std::pair<std::string, std::string>> coins;
        for (const auto& s : group) coins.emplace_back(coinName(s), s);
        mc->placeChild(coinFlight("animation", coins, land, seatCount), frame, frame);
    };
    place(1, {"SOUTH", "NORTH", "EAST", "WEST"}, 4);
    place(2, {"SOUTH", "EAST", "WEST"}, 3);
    place(3, {"SOUTH", "NORTH"}, 2);
    place(8, {"A", "B", "C", "D"}, 4);
    for (size_t i = 0; i < seats.size(); ++i) {
        const int frame = 9 + static_cast<int>(i);
        mc->addLabel(seats[i], frame);
        if (seats[i] == "SOUTH")
            mc->placeChild(coinFlight("animationSouth", {{"southCoin", "SOUTH"}}, land, 4), frame, frame);
        else
            place(frame, {seats[i]}, 4);
    }
    mc->gotoAndStop(1);
    return mc;
}

/// The burst of the winners' coins: the numbered coins spread out of the middle, from where they fly
/// to the winners.
MovieClipPtr coinBurst(bool land, const std::vector<int>& coins) {
    auto burst = std::make_shared<MovieClip>();
    burst->setName("animation");
    constexpr int frames = 15;
    burst->setTotalFrames(frames);
    const Point centre = land ? Point{1137 / 2.0, 640 / 2.0} : Point{640 / 2.0, 1137 / 2.0};
    for (const int i : coins) {
        auto coin = ClipArt::coin(18);
        coin->setName("coin" + std::to_string(i));
        burst->placeChild(coin);
        const double angle = i * 2.399963;  // the golden angle spreads the coins evenly
        const double radius = 40 + 6 * i;
        for (int f = 1; f <= frames; ++f) {
            const double p = static_cast<double>(f) / frames;
            burst->setKeyframe(coin.get(), f,
                               {.x = centre.x + std::cos(angle) * radius * p,
                                .y = centre.y + std::sin(angle) * radius * p,
                                .scaleX = 0.3 + 0.7 * p,
                                .scaleY = 0.3 + 0.7 * p});
        }
    }
    burst->gotoAndStop(1);
    return burst;
}

/// The winners' coins: frame 1 four players (coin1 to coin20), 2 three (coin1 to coin10 and coin16
/// to coin20), 3 two (coin1 to coin10). Each frame's `animation` holds only the coins that fly, so
/// that none is left in the middle of a table of fewer players.
MovieClipPtr earnedCoinsAnimation(bool land) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(land ? "EarnedCoinsAnimationLandscape" : "EarnedCoinsAnimationPortrait");
    mc->setTotalFrames(3);
    auto range = [](int from, int to) {
        std::vector<int> out;
        for (int i = from; i <= to; ++i) out.push_back(i);
        return out;
    };
    std::vector<int> three = range(1, 10);
    for (const int i : range(16, 20)) three.push_back(i);
    mc->placeChild(coinBurst(land, range(1, 20)), 1, 1);
    mc->placeChild(coinBurst(land, three), 2, 2);
    mc->placeChild(coinBurst(land, range(1, 10)), 3, 3);
    mc->gotoAndStop(1);
    return mc;
}

}  // namespace

void TableClips::registerStakeClips() {
    ClipLibrary::registerSymbol("RankeadaProPlayerInfo", [] { return playerInfo(); });
    ClipLibrary::registerSymbol("RankeadaProBetSlider", [] { return betSlider(); });
    ClipLibrary::registerSymbol("LightBox", [] { return lightBox(); });
    ClipLibrary::registerSymbol("InitialBetAnimationLandscape", [] { return initialBetAnimation(true); });
    ClipLibrary::registerSymbol("InitialBetAnimationPortrait", [] { return initialBetAnimation(false); });
    ClipLibrary::registerSymbol("EarnedCoinsAnimationLandscape", [] { return earnedCoinsAnimation(true); });
    ClipLibrary::registerSymbol("InitialBetSouthAnimation", [] { return initialBetSouthAnimation(); });
    ClipLibrary::registerSymbol("EarnedCoinsAnimationPortrait", [] { return earnedCoinsAnimation(false); });
}

}  // namespace zt
