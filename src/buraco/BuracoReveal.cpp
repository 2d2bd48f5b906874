// The reveal at the end of a Buraco hand: the other seats' cards laid face up
// in rows, and per seat a points badge that runs over the cards left in hand,
// counting them, with a bar growing behind it and each card's own points
// floating up beside it. Also the rows of the staff face-up view.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "buraco/BuracoClips.h"
#include "buraco/BuracoGameScreen.h"
#include "buraco/BuracoMeldRules.h"
#include "buraco/BuracoReveal.h"
#include "buraco/BuracoRevealClips.h"
#include "graphics/cards/Card.h"
#include "graphics/cards/CardPartArt.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableText.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/TextField.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "sound/GameSoundsFiles.h"
#include "utils/Logger.h"

namespace zt {

namespace {

Logger& revealLog() {
    static Logger& l = Logger::getLogger("buraco::BuracoGameScreen");
    return l;
}

constexpr double kRevealScale = 0.479;

/// The spacing rule of the reveal and of the staff face-up view: at most 30, centred when 30.
double rowSpacing(double start, double end, int count) {
    return count > 1 ? std::min(30.0, (end - start) / (count - 1)) : 30.0;
}
double rowPosition(double start, double end, int index, int count, bool centre) {
    if (count <= 1) return centre ? (start + end) / 2 : start;
    double spacing = (end - start) / (count - 1);
    double first = start;
    if (spacing >= 30) {
        spacing = 30;
        if (centre) first = start + (end - start - 30.0 * (count - 1)) / 2;
    }
    return first + index * spacing;
}

/// A card view's size on the table.
struct Size {
    double w, h;
};
Size sizeOf(const pf::DisplayObject& card) {
    return {160 * std::abs(card.scaleX()), 228 * std::abs(card.scaleY())};
}

}  // namespace

void BuracoReveal::clearRevealedCards() {
    for (auto& card : revealedCards)
        if (card && card->parent()) card->parent()->removeChild(card);
    revealedCards.clear();
}

int BuracoReveal::revealedCardPoints(const std::string& id) const {
    // The Ludara edition counts a Vexa joker 30.
    if (table_.isVexaBuraco() && BuracoMeldRules::valueOf(id) == 0 &&
        Entry::getAppId().find("ludara") != std::string::npos)
        return 30;
    return table_.cardPointsOf(id);
}

void BuracoReveal::showHandsCards() {
    if (!table_.gameScreen) return;
    if (table_.chat().chatIcon) table_.chat().chatIcon->setVisible(false);
    if (table_.chat().emojiIcon) table_.chat().emojiIcon->setVisible(false);
    BuracoHandView& hands = table_.handView();
    if (table_.isFourPlayers()) {
        hands.sortCardLayers("WEST", hands.getCardsOnHand("WEST"));
        hands.sortCardLayers("EAST", hands.getCardsOnHand("EAST"));
    } else {
        hands.sortCardLayers("NORTH", hands.getCardsOnHand("NORTH"));
    }
    if (table_.scoreboard) table_.scoreboard->closeScoreboard();
    const std::vector<std::string> seats =
        table_.isFourPlayers() ? table_.getDirections() : std::vector<std::string>{"NORTH", "SOUTH"};
    for (const auto& seat : seats) {
        if (seat == "SOUTH") {
            // The user's cards stay where they are, face up already; a two-line hand gets no badge.
            if (static_cast<int>(hands.getSouthHand().size()) <= hands.getSecondLineLimit())
                runRevealBadge(seat, hands.handOf("SOUTH"));
            continue;
        }
        runRevealBadge(seat, layRevealedRow(seat));
    }
}

BuracoReveal::RevealRow BuracoReveal::revealRow(const std::string& seat, int cards) const {
    const bool land = BuracoGameScreen::isLandscape();
    const double cardW = 160 * kRevealScale, cardH = 228 * kRevealScale;
    RevealRow r{};
    // A side row's x is its outer edge, the north row's y its top: the row's places are card
    // corners, and cards are centred on their origin, so each lies half its size inwards.
    if (seat == "WEST") {
        r = {land ? 90.0 : 390.0, land ? 470.0 : 770.0, 9.9, true, true};
    } else if (seat == "EAST") {
        r = {land ? 110.0 : 390.0, land ? 490.0 : 790.0, land ? 1127.4 : 630.4, true, true};
    } else {
        r = {land ? 500.0 : -20.0, land ? 1080.0 : 740.0, 2.5, false, !land};
    }
    // A long north row would run past the screen's edges: only then is it fitted into the screen,
    // its spacing shortened where it must be (BuracoRevealLookTest RevealedRowsStayOnTheScreen).
    // A row that fits keeps its places.
    const double length = r.vertical ? cardH : cardW;
    const double screen = r.vertical ? (land ? 640.0 : 1137.0) : (land ? 1137.0 : 640.0);
    const double first = rowPosition(r.start, r.end, 0, cards, r.centre);
    const double last = rowPosition(r.start, r.end, std::max(0, cards - 1), cards, r.centre);
    if (first >= 0 && last + length <= screen) return r;
    r.start = std::max(r.start, 0.0);
    r.end = std::max(r.start, std::min(r.end, screen - length));
    return r;
}

std::vector<BuracoReveal::CardPtr> BuracoReveal::layRevealedRow(const std::string& seat) {
    std::vector<std::string> ids = table_.handView().getCardsOnHand(seat);
    const auto& views = table_.handView().handOf(seat);
    if (ids.empty())
        for (const auto& v : views)
            if (v && !v->value().empty()) ids.push_back(v->value());
    const int n = static_cast<int>(ids.size());
    const RevealRow place = revealRow(seat, n);
    const double start = place.start, end = place.end, fixed = place.fixed;
    const bool vertical = place.vertical, centre = place.centre;
    std::vector<CardPtr> row;
    for (int i = 0; i < n; ++i) {
        CardPtr card = i < static_cast<int>(views.size()) ? views[i] : nullptr;
        if (!card) {
            card = std::make_shared<Card>(table_.gameType);
            revealedCards.push_back(card);
        }
        pf::Tween::killTweensOf(*card);
        if (!card->setValue(ids[i]))
            revealLog().warn("a revealed card that the card clip refuses: " + ids[i]);
        card->setName("revealed_" + ids[i]);
        card->setRotation(0);
        card->setScale(kRevealScale);
        card->setHighlight(false);
        card->setSelected(false);
        card->setLastFlip(true);
        card->setFliped(false);
        card->setVisible(true);
        card->setAlpha(1);
        const Size s = sizeOf(*card);
        const double along = rowPosition(start, end, i, n, centre);
        if (vertical) {
            card->setX(seat == "EAST" ? fixed - s.w / 2 : fixed + s.w / 2);
            card->setY(along + s.h / 2);
        } else {
            card->setX(along + s.w / 2);
            card->setY(fixed + s.h / 2);
        }
        table_.gameScreen->addChild(card);
        row.push_back(card);
    }
    // Views the seat held beyond the cards it showed go.
    for (size_t i = row.size(); i < views.size(); ++i)
        if (views[i]) views[i]->setVisible(false);
    // A row of one card has the widest spacing; its marks are then those of a lone card.
    if (n > 0 && table_.isAdjustableCard())
        table_.handView().adjustCardValueAndSuitAll(rowSpacing(start, end, n), row, kRevealScale, false,
                                                    true);
    return row;
}

void BuracoReveal::runRevealBadge(const std::string& seat, const std::vector<CardPtr>& views) {
    const std::string s = TableText::lowerKey(seat);
    auto badge = table_.gameScreen->getChild<pf::MovieClip>("pontuacao_final_" + s);
    auto bar = table_.gameScreen->getChild<pf::MovieClip>("pontuacao_final_bar_" + s);
    if (!badge || !bar) return;
    auto mask = bar->getChildByName("mascara");
    const int n = static_cast<int>(views.size());
    badge->setVisible(n > 0);
    bar->setVisible(n > 0);
    if (n == 0) return;
    table_.moveToTop(bar);
    table_.moveToTop(badge);
    const bool land = BuracoGameScreen::isLandscape();
    // The cards by their top left corners, in the order the badge passes them: the reveal's places
    // are card corners (the rows above), so every seat's cards, the user's too, are read by theirs.
    struct Spot {
        double x, y;
        CardPtr card;
    };
    std::vector<Spot> spots;
    for (const auto& v : views) {
        const Size sz = sizeOf(*v);
        spots.push_back({v->x() - sz.w / 2, v->y() - sz.h / 2, v});
    }
    std::stable_sort(spots.begin(), spots.end(), [&](const Spot& a, const Spot& b) {
        if (seat == "SOUTH") return a.x < b.x;
        if (seat == "NORTH") return a.x > b.x;
        if (seat == "WEST") return a.y < b.y;
        return a.y > b.y;
    });
    const Size card = sizeOf(*views.front());
    auto base = table_.getObj("card_south_base");
    const double southY = (base ? base->y() : table_.handView().getSouthCardDefaultY()) + 40;
    const double eastX = land ? 1109.45 : 612.6;
    const auto targetOf = [&](double px, double py) -> std::pair<double, double> {
        if (seat == "SOUTH") return {px, southY};
        if (seat == "NORTH") return {px + 47, 27.2};
        if (seat == "WEST") return {27, py};
        return {eastX, py + 70};
    };
    const bool horizontal = seat == "SOUTH" || seat == "NORTH";
    const auto first = targetOf(spots[0].x - 40, spots[0].y - 40);
    const double origin = horizontal ? first.first : first.second;
    // The badge and its bar at the first card. Our clips carry no resting place of their own: the
    // coordinate the art would give is the one of the badge's way (south and north y, side bars' x,
    // and the south bar's left end in landscape, where its mask's width is measured from).
    const double p0x = spots[0].x - 40, p0y = spots[0].y - 40;
    double badgeX = p0x, badgeY = 0, barX = 0, barY = 0;
    if (seat == "SOUTH") {
        badgeY = barY = southY;
        barX = land ? 232.8 : badgeX;
    } else if (seat == "NORTH") {
        badgeX = barX = p0x + 80;
        badgeY = barY = first.second;
    } else if (seat == "WEST") {
        badgeX = barX = 27;
        badgeY = barY = p0y;
    } else {
        badgeX = barX = land ? 1109.45 : 604.45;
        badgeY = barY = p0y + 80;
    }
    badge->setX(badgeX);
    badge->setY(badgeY);
    bar->setX(barX);
    bar->setY(barY);
    const double badgeStartX = badge->x();
    AnimationPlayer::play(badge, 1, BuracoRevealClips::BADGE_BUMP - 1);
    bar->gotoAndStop(2);
    if (mask) mask->setScaleX(0);
    const std::string textName = "points_" + s;
    auto writeTotal = [badge, textName](int total, bool clearAll) {
        if (clearAll)
            for (const char* t : {"points_south", "points_north", "points_west", "points_east"})
                if (auto f = BuracoRevealClips::badgeText(*badge, t)) f->setText("");
        if (auto f = BuracoRevealClips::badgeText(*badge, textName)) f->setText(std::to_string(total));
    };
    // Empty until the first card is counted.
    for (const char* t : {"points_south", "points_north", "points_west", "points_east"})
        if (auto f = BuracoRevealClips::badgeText(*badge, t)) f->setText("");
    int running = 0;
    const double step = 1.0 / n;
    for (int j = 0; j <= n; ++j) {
        const double duration = j == 0 ? 0.2 : step;
        const double delay = std::max(0.0, duration * (j - 1) + 0.1);
        double px, py;
        if (j < n) {
            px = spots[j].x - 40;
            py = spots[j].y - 40;
        } else {
            // One step past the last card: its point moved by 0.3625 of a card down and right.
            px = spots[n - 1].x - 40 + 0.3625 * card.w;
            py = spots[n - 1].y - 40 + 0.3625 * card.h;
        }
        auto [tx, ty] = targetOf(px, py);
        double moveTime = duration;
        const double barTo = horizontal ? tx : ty;
        if (j < n) {
            running += revealedCardPoints(spots[j].card->value());
            const int total = running;
            const bool bump = j > 0;
            pf::Tween::to(*badge, duration, {{"x", tx}, {"y", ty}},
                          {.delay = delay,
                           .ease = pf::Ease::linear,
                           .onStart =
                               [this, badge, bump, total, writeTotal] {
                                   table_.moveToTop(badge);
                                   if (bump) AnimationPlayer::play(badge, BuracoRevealClips::BADGE_BUMP);
                                   writeTotal(total, true);
                               },
                           .owner = table_.owner()});
            const CardPtr view = spots[j].card;
            const int index = j;
            double cx, cy;
            if (seat == "SOUTH") {
                cx = tx + 0.35 * card.w;
                cy = ty - 80;
            } else if (seat == "NORTH") {
                cx = tx;
                cy = spots[j].y + 45;
            } else if (seat == "WEST") {
                cx = spots[j].x + 50;
                cy = ty;
            } else {
                cx = spots[j].x + 50;
                cy = ty - 75;
            }
            table_.owner().delayedCall(std::max(0.0, delay - 0.2), [this, view, cx, cy, index, seat] {
                showCardPoints(view, cx, cy, index, seat, false);
            });
        } else {
            double toX = tx, toY = ty;
            if (seat == "SOUTH") {
                moveTime = duration * 0.7;
            } else if (seat == "NORTH") {
                moveTime = duration * 0.8;
                toX = tx - 70;
            } else if (seat == "WEST") {
                moveTime = duration * 2;
                toY = ty - 10;
            } else {
                moveTime = duration * 1.5;
                toY = ty - 110;
            }
            pf::Tween::to(*badge, moveTime, {{"x", toX}, {"y", toY}},
                          {.delay = delay, .ease = pf::Ease::linear, .owner = table_.owner()});
        }
        if (!mask) continue;
        double width;
        if (seat == "SOUTH")
            width = land ? barTo - 232.8 : barTo - badgeStartX;
        else if (seat == "NORTH")
            width = std::abs(origin - barTo) + 47;
        else if (seat == "WEST")
            width = std::abs(origin - barTo) + 15;
        else
            width = std::abs(origin - barTo) + 20;
        const int total = running;
        pf::Tween::to(*mask, moveTime, {{"scaleX", std::max(0.0, width)}},
                      {.delay = delay,
                       .ease = pf::Ease::linear,
                       .onStart =
                           [badge, total, writeTotal] {
                               badge->gotoAndStop(BuracoRevealClips::BADGE_REST);
                               writeTotal(total, false);
                           },
                       .owner = table_.owner()});
    }
}

std::vector<pf::TweenPtr> BuracoReveal::showCardPoints(const CardPtr& cardDeck, double xC, double yC,
                                                       int cardIndex, const std::string& pos,
                                                       bool gameRunning) {
    std::vector<pf::TweenPtr> out;
    if (!cardDeck) return out;
    auto popup = BuracoRevealClips::cardPoints();
    popup->setAlpha(0);
    popup->setX(xC + (table_.isMeldsVertical() ? 55 : 20));
    popup->setY(yC - 25);
    const std::string id = cardDeck->value();
    uint32_t colour = gameRunning ? 0xFFCE26 : 0xFF0000;
    // The card's points as the table counts them; a Tranca three laid while the hand runs brings
    // its 100 with it, or takes them off while the side has no canastra.
    int points = table_.cardPointsOf(id);
    if (gameRunning && table_.isTranca() && BuracoMeldRules::valueOf(id) == 3) {
        bool canastra = false;
        for (const auto& m : table_.melds().meldSide(pos).meldsSystem) canastra = canastra || m.size() >= 7;
        points += canastra ? 100 : -100;
        if (!canastra) colour = 0xFF0000;
    }
    if (!gameRunning) points = -points;
    const std::string text = std::to_string(points);
    if (auto t = popup->getChild<pf::TextField>("points")) {
        t->setText(text);
        t->setTextColor(colour);
    }
    if (auto t = popup->getChild<pf::TextField>("points2")) t->setText(text);
    double tx = popup->x(), ty = yC - 35;
    if (!gameRunning) {
        if (pos == "NORTH") {
            tx = xC + 10;
            ty = yC + 35;
        } else if (pos == "WEST") {
            tx = xC + 25;
            ty = yC + 35;
        } else if (pos == "EAST") {
            tx = xC - 70;
            ty = yC + 85;
        } else {
            tx = popup->x() - 45;
            ty = yC - 15;
        }
    }
    table_.getScoreboardLayer()->addChild(popup);
    const double start = gameRunning ? BuracoGameScreen::getCardTime() : 0;
    const bool mine = table_.isMyTeam(pos);
    std::weak_ptr<pf::MovieClip> weak = popup;
    auto in =
        pf::Tween::to(*popup, 0.2, {{"alpha", 1}, {"x", tx}, {"y", ty}},
                      {.delay = start,
                       .onStart =
                           [cardIndex, mine] {
                               if (cardIndex == 0)
                                   TableSound::play(mine ? GameSoundsFiles::PLAY_MANILHA_SFX
                                                         : GameSoundsFiles::BURACO_CANASTRA_OPPONENT_SFX);
                           },
                       .owner = table_.owner(),
                       .paused = gameRunning});
    auto outTween = pf::Tween::to(*popup, 0.2, {{"alpha", 0}, {"y", ty + 10}},
                                  {.delay = start + (gameRunning ? 1.0 : 1.5),
                                   .onComplete =
                                       [weak] {
                                           if (auto p = weak.lock(); p && p->parent())
                                               p->parent()->removeChild(p);
                                       },
                                   .owner = table_.owner(),
                                   .paused = gameRunning});
    if (gameRunning) {
        out.push_back(in);
        out.push_back(outTween);
    }
    return out;
}

int BuracoReveal::getCardFaceUpX(const std::string& seat, int index, int handSize) const {
    if (seat != "NORTH") return 0;
    const double shift = BuracoGameScreen::isLandscape() ? 0 : -360;
    return static_cast<int>(rowPosition(230 + shift, 990 + shift, index, handSize, true));
}

int BuracoReveal::getCardFaceUpY(const std::string& seat, int index, int handSize) const {
    if (seat != "WEST" && seat != "EAST") return 0;
    double start = seat == "WEST" ? 90 : 110, end = seat == "WEST" ? 470 : 490;
    if (!BuracoGameScreen::isLandscape()) {
        start += 250;
        end += 250;
        if (table_.hasAds()) {
            start -= 70;
            end -= 80;
        }
    }
    return static_cast<int>(rowPosition(start, end, index, handSize, true));
}

pf::Point BuracoReveal::getCardFaceUpPlace(const std::string& seat0, int index, int handSize) const {
    // The other seat of a two-seat table sits north, whatever name its hand comes under.
    const std::string seat = table_.isTwoPlayers() && seat0 == "EAST" ? "NORTH" : seat0;
    auto base = table_.handView().seatBase(seat);
    if (!base) return {};
    // Beside the base card: north 8 below its line, east 10 left of its column, west 10 right of it.
    if (seat == "NORTH") return {static_cast<double>(getCardFaceUpX(seat, index, handSize)), base->y() + 8};
    if (seat == "EAST") return {base->x() - 10, static_cast<double>(getCardFaceUpY(seat, index, handSize))};
    return {base->x() + 10, static_cast<double>(getCardFaceUpY(seat, index, handSize))};
}

}  // namespace zt
