// The Truco table clip: the standard table with the Truco parts laid out for
// its orientation, and the table's small parts (the manilha panel, the
// answer balloons, the sign bubbles, the score balloons, the hints).
#include "truco/TrucoClips.h"

#include <cmath>

#include "graphics/cards/Card.h"
#include "graphics/screen/Screen.h"
#include "graphics/table/TableClipAssembly.h"
#include "graphics/table/TableClips.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"
#include "truco/FlipCardButton.h"
#include "truco/GlassBreakMovie.h"
#include "truco/TrucoClipArt.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace pf;
using namespace detail::trucoclips;

namespace {

void setPos(const DisplayObjectPtr& o, Point p) {
    if (!o) return;
    o->setX(p.x);
    o->setY(p.y);
}

// ------------------------------------------------------------------ the layout of the table

/// Places every part the layout moves: the standard table's markers, lights and chat balloons,
/// and the Truco parts of the table clip. The portrait clip runs it again for "portrait_ads".
void layOut(MovieClip& table, Layout l, bool twoPlayers) {
    auto get = [&](const std::string& name) { return table.getChildByName(name); };
    for (const auto& seat : seatNames()) {
        const std::string s = lower(seat);
        const SeatSpots spot = seatSpots(l, seat, twoPlayers);
        // The light and the ring go with the avatar in play, at the distance the standard table keeps;
        // the waiting places stay the standard table's.
        auto mini = get("avatar_mini_" + s);
        auto light = get("current_player_" + s);
        if (mini && light) {
            const double dx = light->x() - mini->x(), dy = light->y() - mini->y();
            setPos(light, {spot.avatar.x + dx, spot.avatar.y + dy});
        }
        setPos(mini, spot.avatar);
        if (s == "south") setPos(get("avatar_off_south"), spot.avatar);
        setPos(get("msg_" + s), spot.chat);
        setPos(get("discard_" + s), spot.discard);
        for (int i = 0; i < 3; ++i) setPos(get("hand_" + s + "_" + std::to_string(i)), spot.hand[i]);
        setPos(get("ballon_" + s), spot.balloon);
        setPos(get("smile_" + s), spot.sign);
        setPos(get("score_balloon_" + s), spot.score);
    }
    const PileSpots pile = pileSpots(l);
    setPos(get("deck"), pile.deck);
    setPos(get("flop"), pile.flop);
    setPos(get("deckArea"), {pile.area.x, pile.area.y});
    setPos(get("manilhas_panel"), pile.manilhas);
    setPos(get("hide_help"), pile.hideHelp);
    setPos(get("play_help"), pile.playHelp);
    const Rectangle zone = playZone(l);
    if (auto area = std::dynamic_pointer_cast<Sprite>(get("playArea"))) {
        area->graphics().clear();
        area->graphics().beginFill(WHITE, 0.07);
        area->graphics().drawRoundRect(0, 0, zone.width, zone.height, 48);
        area->graphics().endFill();
        setPos(area, {zone.x, zone.y});
    }
    setPos(get("results_dialog"), tableCentre(l));
    if (auto hand = std::dynamic_pointer_cast<MovieClip>(get("player_hand"))) {
        setPos(hand, handSpots(l).panel);
        hand->gotoAndStop(layoutName(l) + "1");
        // Each layout has its own signs panel; the other two stay out of sight.
        for (Layout other : {Layout::Landscape, Layout::Portrait, Layout::PortraitAds})
            if (auto signs = hand->getChildByName("smilePanel_" + layoutName(other)))
                signs->setVisible(other == l);
    }
}

/// The placeholder advert of the layout with the advert strip: the strip's own picture while no
/// banner shows.
DisplayObjectPtr defaultAd() {
    auto ad = std::make_shared<Sprite>();
    ad->setName("default_ad");
    auto& g = ad->graphics();
    g.beginFill(BOARD);
    g.drawRect(0, 0, PORT_W, ADS_STRIP);
    g.endFill();
    g.beginFill(WHITE, 0.06);
    g.drawRoundRect(12, 10, PORT_W - 24, ADS_STRIP - 20, 24);
    g.endFill();
    for (int i = 0; i < 3; ++i) miniCard(g, 52 + i * 16, 40 + (i - 1) * 2, 30, "c", false, i != 2);
    ad->addChild(
        text("text", ResourceBundle::get("trucoDefaultAd"), 20, WHITE, true, "left", 110, 25, 500, 32));
    ad->setVisible(false);
    return ad;
}

}  // namespace

// ================================================================ registration

void TrucoClips::registerAll() {
    static const bool done = [] {
        // The symbol alone is the four-seat table of the screen's orientation.
        ClipLibrary::registerSymbol("TrucoScreen", [] { return trucoScreen(false, Screen::isLandscape()); });
        ClipLibrary::registerSymbol("TrucoManilhasPanel", [] { return manilhasPanel(); });
        ClipLibrary::registerSymbol("TrucoAnswerBalloon", [] { return answerBalloon(); });
        ClipLibrary::registerSymbol("TrucoSignBubble", [] { return signBubble(); });
        ClipLibrary::registerSymbol("TrucoScoreBalloon", [] { return scoreBalloon(); });
        ClipLibrary::registerSymbol("TrucoPlayHelp", [] { return playHelp(); });
        ClipLibrary::registerSymbol("TrucoHideHelp", [] { return hideHelp(); });
        ClipLibrary::registerSymbol("TrucoHandPanel", [] { return handPanel(); });
        ClipLibrary::registerSymbol("TrucoSignsPanel", [] { return signsPanel("smilePanel_landscape"); });
        ClipLibrary::registerSymbol("TrucoSpanishDialog", [] { return spanishDialog(true); });
        ClipLibrary::registerSymbol("TrucoResultsDialog", [] { return resultsDialog(); });
        ClipLibrary::registerSymbol(GlassBreakMovie::SYMBOL,
                                    [] { return std::make_shared<GlassBreakMovie>(); });
        ClipLibrary::registerSymbol(FlipCardButton::SYMBOL,
                                    [] { return std::make_shared<FlipCardButton>(); });
        registerCallClips();
        registerTutorialClips();
        return true;
    }();
    (void)done;
}

// ================================================================ the table clip

MovieClipPtr TrucoClips::trucoScreen(bool twoPlayers, bool landscape) {
    // The standard table's parts move over into a clip of the class the menu and the tests know.
    auto mc = symbol("TrucoScreen", TableClipAssembly::FRAMES);
    TableClipAssembly::fill(*mc, seatNames(), landscape);
    const Layout layout = landscape ? Layout::Landscape : Layout::Portrait;

    // Under everything the code moves: the zones and places.
    auto area = std::make_shared<Sprite>();
    area->setName("deckArea");
    const Rectangle pileArea = pileSpots(layout).area;
    area->graphics().beginFill(WHITE, 0);
    area->graphics().drawRect(0, 0, pileArea.width, pileArea.height);
    area->graphics().endFill();
    area->setMouseEnabled(false);
    mc->addChild(area);
    auto playArea = std::make_shared<Sprite>();
    playArea->setName("playArea");
    mc->addChild(playArea);
    const double pileScale = pileSpots(layout).scale;
    mc->addChild(place("deck", 0, 0, pileScale));
    auto flop = std::make_shared<Card>();
    flop->setName("flop");
    flop->setScale(pileScale);
    flop->setRotation(10);
    flop->setVisible(false);
    flop->setMouseEnabled(false);
    mc->addChild(flop);
    for (const auto& seat : seatNames()) {
        const std::string s = lower(seat);
        const SeatSpots spot = seatSpots(layout, seat, twoPlayers);
        mc->addChild(place("discard_" + s, 0, 0, spot.discardScale));
        if (s == "south") continue;
        for (int i = 0; i < 3; ++i)
            mc->addChild(
                place("hand_" + s + "_" + std::to_string(i), 0, 0, spot.handScale, spot.handRotation[i]));
    }
    // Above the cards' places: the panels, the hand, the seats' balloons.
    // The manilha panel and the hand show once a hand is dealt.
    auto manilhas = manilhasPanel();
    manilhas->gotoAndStop(landscape ? 1 : 2);
    manilhas->setVisible(false);
    mc->addChild(manilhas);
    mc->addChild(resultsDialog());
    auto hand = handPanel();
    hand->setVisible(false);
    mc->addChild(hand);
    for (const auto& seat : seatNames()) {
        const std::string s = lower(seat);
        auto score = scoreBalloon();
        score->setName("score_balloon_" + s);
        score->gotoAndStop(seatSpots(layout, seat, twoPlayers).scoreFrame);
        mc->addChild(score);
        auto answer = answerBalloon(seatSpots(layout, seat, twoPlayers).balloonTail);
        answer->setName("ballon_" + s);
        mc->addChild(answer);
        auto sign = signBubble();
        sign->setName("smile_" + s);
        mc->addChild(sign);
    }
    auto hide = hideHelp();
    mc->addChild(hide);
    auto play = playHelp();
    if (landscape) play->gotoAndStop("landscape_help");
    mc->addChild(play);
    auto ad = defaultAd();
    ad->setY(PORT_H - ADS_STRIP);
    mc->addChild(ad);

    layOut(*mc, layout, twoPlayers);
    if (!landscape) {
        // The layout with the advert strip lifts what stands in the lower part of the table.
        std::weak_ptr<MovieClip> weak = mc;
        mc->addFrameScript(3, [weak, twoPlayers] {
            if (auto table = weak.lock()) layOut(*table, Layout::PortraitAds, twoPlayers);
        });
    }
    return mc;
}

// ================================================================ the manilha panel

MovieClipPtr TrucoClips::manilhasPanel() {
    // Narrow enough to lie wholly under the open scoreboard, so that no edge of it shows beside it.
    constexpr double W = 224, H = 96, HEAD = 28, SLOT = 49;
    auto mc = symbol("TrucoManilhasPanel", 2);
    mc->setName("manilhas_panel");
    mc->addLabel("landscape", 1);
    mc->addLabel("portrait", 2);
    auto bg = std::make_shared<Sprite>();
    auto& g = bg->graphics();
    raised(g, 0, 0, W, H, 18, WHITE, 1, 0, 0, 4);
    g.beginFill(BOARD);
    g.drawRoundRectComplex(0, 0, W, HEAD, 18, 18, 0, 0);
    g.endFill();
    g.beginFill(0xECE8DE);
    for (int i = 1; i < 4; ++i) g.drawRect(10 + i * (SLOT + 2) - 2, HEAD + 10, 1.5, H - HEAD - 20);
    g.endFill();
    mc->addChild(bg);
    mc->addChild(text("title", ResourceBundle::get("manilhaTruco"), 15, WHITE, true, "center", 0, 3, W, 24));
    static const char* suits[4] = {"p", "c", "e", "o"};
    for (int i = 0; i < 4; ++i) {
        const double cx = 10 + i * (SLOT + 2) + SLOT / 2;
        auto suit = suitClip("manilha" + std::to_string(i + 1) + "_suit", 24);
        suit->gotoAndStop(suits[i]);
        suit->setX(cx);
        suit->setY(HEAD + 20);
        mc->addChild(suit);
        const uint32_t color = i % 2 == 1 ? CARD_RED : INK;
        mc->addChild(text("manilha" + std::to_string(i + 1) + "_text", "", 24, color, true, "center",
                          cx - SLOT / 2, HEAD + 32, SLOT, 34));
    }
    mc->gotoAndStop(1);
    mc->setMouseChildren(false);
    return mc;
}

// ================================================================ the seats' balloons

MovieClipPtr TrucoClips::answerBalloon(int tail) {
    auto mc = symbol("TrucoAnswerBalloon", 2);
    mc->addLabel("accept", 1);
    mc->addLabel("run", 2);
    for (int f = 1; f <= 2; ++f) {
        const bool accept = f == 1;
        const uint32_t color = accept ? GREEN : RED;
        auto pop = clip(accept ? "accept" : "run", 10);
        auto body = std::make_shared<Sprite>();
        auto& g = body->graphics();
        balloon(g, -46, -28, 92, 56, 22, tail, WHITE);
        g.beginFill(color);
        g.drawCircle(0, 0, 22);
        g.endFill();
        if (accept) {
            check(g, 0, 0, 26, WHITE);
        } else {
            // A white flag: the hand is given up.
            stroke(g, 4, WHITE, {{-8, 14}, {-8, -14}});
            g.beginFill(WHITE);
            g.moveTo(-7, -14);
            g.cubicCurveTo(0, -18, 4, -8, 12, -11);
            g.lineTo(12, 2);
            g.cubicCurveTo(4, 5, 0, -5, -7, -1);
            g.lineTo(-7, -14);
            g.endFill();
        }
        pop->placeChild(body);
        animate(*pop, body.get(), 1, 10, [](double t) {
            MovieClip::KeyProps k;
            const double s = 0.4 + 0.6 * easeOutBack(std::min(1.0, t * 1.4));
            k.scaleX = k.scaleY = s;
            k.rotation = (1 - std::min(1.0, t * 1.4)) * -12;
            return k;
        });
        stopAtEnd(pop);
        mc->placeChild(pop, f, f);
    }
    mc->gotoAndStop(1);
    mc->setVisible(false);
    inert(*mc);
    return mc;
}

MovieClipPtr TrucoClips::signBubble() {
    auto mc = symbol("TrucoSignBubble", 5);
    for (int f = 1; f <= 5; ++f) {
        auto s = std::make_shared<Shape>();
        auto& g = s->graphics();
        g.beginFill(0x000000, 0.25);
        g.drawCircle(1, 2, 22);
        g.endFill();
        g.beginFill(f == 1 ? WHITE : GOLD);
        g.drawCircle(0, 0, 22);
        g.endFill();
        signFace(g, f - 1, 0, 0, 17);
        mc->placeChild(s, f, f);
    }
    mc->gotoAndStop(1);
    mc->setVisible(false);
    inert(*mc);
    return mc;
}

MovieClipPtr TrucoClips::scoreBalloon() {
    constexpr double W = 76, H = 52;
    auto mc = symbol("TrucoScoreBalloon", 4);
    for (int f = 1; f <= 4; ++f) {
        // The body leans away from its tail, so that the tail's tip is the balloon's origin.
        double x = -W / 2, y = -H / 2;
        if (f == 1) x = 14;
        if (f == 2) y = 14;
        if (f == 3) x = -W - 14;
        if (f == 4) y = -H - 14;
        auto number = clip("balloon_number", 2);
        number->addLabel("win", 1);
        number->addLabel("lose", 2);
        for (int k = 1; k <= 2; ++k) {
            auto s = std::make_shared<Shape>();
            balloon(s->graphics(), x, y, W, H, 18, f, k == 1 ? GREEN : 0x5B6577, WHITE, 3);
            number->placeChild(s, k, k);
        }
        number->gotoAndStop(1);
        mc->placeChild(number, f, f);
        mc->placeChild(text("score", "", 28, WHITE, true, "center", x, y + 7, W, 38), f, f);
    }
    mc->gotoAndStop(1);
    mc->setVisible(false);
    inert(*mc);
    return mc;
}

// ================================================================ the hints

MovieClipPtr TrucoClips::playHelp() {
    // Two lines of text beside a gold arrow towards the middle of the table: straight up in portrait,
    // up and right in landscape, where the cards lie at the bottom left.
    constexpr double W = 360, H = 58;
    auto mc = symbol("TrucoPlayHelp", 2);
    mc->setName("play_help");
    mc->addLabel("portrait_help", 1);
    mc->addLabel("landscape_help", 2);
    for (int f = 1; f <= 2; ++f) {
        auto s = std::make_shared<Shape>();
        auto& g = s->graphics();
        g.beginFill(0x000000, 0.72);
        g.drawRoundRect(-W / 2, -H / 2, W, H, H);
        g.endFill();
        const double cx = -W / 2 + H / 2, a = f == 1 ? 0 : 0.785398;  // the arrow's lean
        g.beginFill(GOLD);
        g.drawCircle(cx, 0, 17);
        g.endFill();
        const double dx = std::sin(a), dy = -std::cos(a);
        stroke(g, 3.5, INK, {{cx - dx * 9, -dy * 9}, {cx + dx * 8, dy * 8}});
        stroke(g, 3.5, INK,
               {{cx + dx * 8 - (dx * 7 - dy * 6), dy * 8 - (dy * 7 + dx * 6)},
                {cx + dx * 8, dy * 8},
                {cx + dx * 8 - (dx * 7 + dy * 6), dy * 8 - (dy * 7 - dx * 6)}});
        mc->placeChild(s, f, f);
    }
    mc->placeChild(text("subtitle", ResourceBundle::get("trucoPlayCardHelp"), 15, WHITE, true, "center",
                        -W / 2 + H - 4, -21, PLAY_HELP_TEXT_W, 42, true));
    mc->gotoAndStop(1);
    mc->setVisible(false);
    inert(*mc);
    return mc;
}

MovieClipPtr TrucoClips::hideHelp() {
    // The body stands mostly right of the tip, so that it stays on the screen over a pile at the left.
    constexpr double W = 300, H = 58, LEFT = -60;
    auto mc = symbol("TrucoHideHelp");
    mc->setName("hide_help");
    auto s = std::make_shared<Shape>();
    auto& g = s->graphics();
    g.beginFill(0x000000, 0.72);
    g.drawRoundRect(LEFT, -H - 12, W, H, H);
    g.moveTo(-9, -13);
    g.lineTo(0, 0);
    g.lineTo(9, -13);
    g.endFill();
    miniCard(g, LEFT + 28, -12 - H / 2, 24, "", false, true);
    mc->addChild(s);
    mc->addChild(text("subtitle", ResourceBundle::get("trucoHideCardHelp"), 15, WHITE, true, "center",
                      LEFT + 48, -12 - H + 8, HIDE_HELP_TEXT_W, 42, true));
    mc->setVisible(false);
    inert(*mc);
    return mc;
}

// ================================================================ the keys

const std::vector<std::string>& TrucoClips::messageKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k = {
            // shown by the clips themselves
            "manilhaTruco", "doWhat", "trucoPlayCardHelp", "trucoHideCardHelp", "trucoDefaultAd",
            // the Spanish dialog's labels, read by the table
            "trucar", "retruco", "valeQuatro", "flor", "contraFlor", "contraFlorResto", "aceito", "recuso",
            "envido", "realEnvido", "faltaEnvido",
            // what the table writes into the dialogs and banners
            "playerAsked", "playValue", "teamWin", "opponentWin", "pointsForTeam", "teamRequested",
            "waitingOtherPlayers", "opponent_accepted_bet", "you_accepted_bet", "team_accepted_bet",
            "opponent_runaway_bet", "you_runaway_bet", "team_runaway_bet", "manilhaTutorialTruco"};
        const auto& tutorial = tutorialMessageKeys();
        k.insert(k.end(), tutorial.begin(), tutorial.end());
        return k;
    }();
    return keys;
}

}  // namespace zt
