// The helps that guide the Buraco table's local player through a turn: hint
// balloons on a per-device delay ladder, the new-meld marker they share, and
// the blinking counters.
#include <algorithm>
#include <array>
#include <cctype>

#include "avatar/Avatar.h"
#include "buraco/BuracoClips.h"
#include "buraco/BuracoGameScreen.h"
#include "buraco/BuracoHints.h"
#include "buraco/BuracoMeldRules.h"
#include "buraco/BuracoScoreClips.h"
#include "game/GameType.h"
#include "graphics/cards/Card.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/DialogKit.h"
#include "graphics/table/TableText.h"
#include "graphics/util/AnimationPlayer.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/display/TextFormat.h"
#include "platform/tween/Tween.h"
#include "savegame/SaveGame.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

// Decides which help the local player sees at each point of a turn and how long it waits. Stored
// delays drive the buy, meld and discard balloons: a scheduler queues a delayed call, the call
// shows the balloon and stores the next longer delay, and a click retires the balloon with -1.
// Taking a card empties the queue, ends the counter blink and plans the next balloon, so
// boughtThisTurn must be set before that event. The justification tip is built first and coloured
// afterwards, from ranges kept between the two calls.
constexpr const char* BUY_TIME = "BURACO_HINT_BUY_TIME";
constexpr const char* MELD_TIME = "BURACO_HINT_MELD_TIME";
constexpr const char* DISCARD_TIME = "BURACO_HINT_DISCARD_TIME";

Register& store() {
    return Register::getInstance();
}

/// A stored delay as an integer; a missing one reads as 0.
int storedDelay(const char* key) {
    return static_cast<int>(store().getNumber(key, 0));
}

// Saves at once, so a ladder step or a retired balloon is kept without a later save.
void storeDelay(const char* key, int value) {
    store().setValue(key, value);
    store().save();
}

// The switch is kept per game type, while the three delay keys carry no game type and are shared
// by the variants.
std::string hintsKey(const std::string& gameType) {
    return TableText::lowerKey(gameType) + "_hintsOn";
}

constexpr double kBalloonHeight = 86;

/// A hint balloon: a rounded panel with a pointer, its message and the animated child "tip".
pf::MovieClipPtr hintBalloon(const std::string& name, const std::string& textKey) {
    auto b = std::make_shared<pf::MovieClip>();
    b->setName(name);
    b->addChild(ClipArt::roundRect(260, kBalloonHeight, 20, 0xFFFFFF, 0.97, 3, ClipArt::GOLD));
    auto text = ClipArt::text("lbl_" + textKey, "", 18, pf::Palette::TEXT, true, "center", 220, 70, true);
    text->setX(20);
    text->setY(12);
    b->addChild(text);
    auto tip = std::make_shared<pf::MovieClip>();
    tip->setName("tip");
    tip->setTotalFrames(12);
    // The pointing hand nods: a dot that grows and shrinks over the frames.
    for (int f = 1; f <= 12; ++f) {
        // The radius grows from 8 on frame 1 to 13 on frame 6 and falls back to 7 on frame 12, so
        // the loop closes without a jump.
        const double r = 7 + (f <= 6 ? f : 12 - f);
        auto dot = std::make_shared<pf::Shape>();
        dot->graphics().beginFill(ClipArt::GOLD);
        dot->graphics().drawCircle(0, 0, r);
        dot->graphics().endFill();
        // Each dot is placed on its own frame alone, so one size shows at a time.
        tip->placeChild(dot, f, f);
    }
    tip->setX(245);
    tip->setY(10);
    // Stays stopped until showHint plays it at the start of the slide.
    tip->stop();
    b->addChild(tip);
    b->setButtonMode(true);
    // Clicks land on the balloon itself, which carries the handler, and not on its text or tip.
    b->setMouseChildren(false);
    b->setVisible(false);
    return b;
}

// Subtracted from a card's or base's position to place the new-meld marker over it.
constexpr double kHelpOffsetX = 34.85;
constexpr double kHelpOffsetY = 47.3;

std::vector<std::string> hintIdsOfViews(const std::vector<BuracoGameScreen::CardPtr>& cards) {
    std::vector<std::string> ids;
    ids.reserve(cards.size());
    for (const auto& c : cards)
        if (c) ids.push_back(c->value());
    return ids;
}

// Takes exactly two digits: "07" gives 7 and "00" gives 0, while "7" or "1a" gives -1.
int hintCardValueOf(const std::string& value) {
    if (value.size() != 2 || value[0] < '0' || value[0] > '9' || value[1] < '0' || value[1] > '9') return -1;
    return (value[0] - '0') * 10 + (value[1] - '0');
}

// Ranks run from 1 (ace) to 13 (king). A joker's 0 and the -1 of an unreadable value give an empty
// string, which callers take as "no rank".
std::string hintRankOf(int v) {
    static const std::array<const char*, 14> ranks = {"",  "A", "2", "3",  "4", "5", "6",
                                                      "7", "8", "9", "10", "J", "Q", "K"};
    return v >= 1 && v <= 13 ? ranks[static_cast<size_t>(v)] : "";
}

}  // namespace

// The key test is needed because a missing delay reads as 0, which would otherwise count as due.
bool BuracoHints::buyHintDue() const {
    return store().hasKey(BUY_TIME) && storedDelay(BUY_TIME) > -1;
}

// Cancels a start that is still waiting, so repeated calls leave one blink pending and restart its
// 4 seconds.
void BuracoHints::blinkCountLater() {
    countColorCall.cancel();
    countColorCall = table_.owner().delayedCall(4, [this] { changeCountColor(tweenColor); });
}

// Empties the timeline but keeps it and the counters' present tint; resetCountColor is the one
// that drops it and repaints.
void BuracoHints::stopCountBlink() {
    if (countTimeline) countTimeline->clear();
}

// ================================================================ hint settings and the ladder

int BuracoHints::nextHintDelay(int t) {
    for (int step : {0, 2, 4, 8})
        if (step > t) return step;
    return -1;
}

// Builds once and then returns early, so methods that index the list can call it freely. The order
// is a contract: 1 is the meld balloon, 2 the discard balloon, and 0, 3 and 4 are the buy balloons
// that showHintBuy picks from.
void BuracoHints::buildHints() {
    if (!hints.empty()) return;
    static const std::pair<const char*, const char*> kinds[] = {
        {"tip_draw_deck", "buracoTipDrawDeck"},
        {"tip_play_meld", "buracoTipPlayMeld"},
        {"tip_discard", "buracoTipDiscard"},
        {"tip_draw_both", "buracoTipDrawBoth"},
        {"tip_draw_deck_tranca", "buracoTipDrawDeckTranca"}};
    for (int i = 0; i < 5; ++i) {
        // A clip of that name on the game screen is preferred; the drawn balloon stands in when
        // there is none.
        auto b = table_.gameScreen ? table_.gameScreen->getChild<pf::MovieClip>(kinds[i].first) : nullptr;
        if (!b) b = hintBalloon(kinds[i].first, kinds[i].second);
        BuracoScoreClips::translate(*b, [](const std::string& key) { return ResourceBundle::get(key); });
        b->on<pf::MouseEvent>(
            pf::MouseEvent::CLICK,
            [this, i](pf::MouseEvent&) {
                // A click stores -1, which takes that kind of balloon off the ladder for later
                // turns too. The three buy balloons share one delay, so clicking one retires them
                // together.
                if (i == 1 || i == 2) {
                    // The meld and discard balloons point the selection at the melds it fits.
                    storeDelay(i == 1 ? MELD_TIME : DISCARD_TIME, -1);
                    const bool marked = showSouthMeldHints();
                    // When a meld was marked, the board markers stay and just the balloons go;
                    // otherwise the markers go too.
                    hideHintsAll(!marked);
                } else {
                    storeDelay(BUY_TIME, -1);
                    hideHintsAll(true);
                }
            },
            table_.owner());
        hints.push_back(b);
    }
}

// The switch must be read before updateHints applies it, and the balloons must exist before it
// hides them.
void BuracoHints::checkHints() {
    buildHints();
    const std::string key = hintsKey(table_.gameType);
    if (!store().hasKey(key)) {
        // The remote default counts just once per game type: it is stored here, and later calls
        // read the stored choice.
        hintsOn = RemoteConfigFirebase::getString("BURACO_HINTS_DEFAULT", "true") == "true";
        store().setValue(key, hintsOn);
    } else {
        hintsOn = store().getBoolean(key);
    }
    // Only missing delays are seeded with 2, so a ladder already climbed or retired keeps its
    // place.
    for (const char* k : {BUY_TIME, MELD_TIME, DISCARD_TIME})
        if (!store().hasKey(k)) store().setValue(k, 2);
    store().save();
    updateHints();
}

void BuracoHints::toggleHints(bool on) {
    hintsOn = on;
    store().setValue(hintsKey(table_.gameType), on);
    store().save();
    updateHints();
}

// Run this after the switch or the selection changes. The meld branch returns before "your_area"
// is hidden, because showNewMeldHelp leaves its marker alone while that area is visible.
void BuracoHints::updateHints() {
    auto area = table_.getObj("your_area");
    if (!hintsOn) {
        hideHintsAll(true);
        if (area) area->setVisible(false);
        return;
    }
    // A selection that could be laid down as a meld of its own gets the new-meld marker.
    if (table_.isMyTurn() && table_.boughtThisTurn && !table_.handView().getSelectedCards().empty() &&
        checkIfCardsAreMeld(table_.handView().getSelectedCards())) {
        showNewMeldHelp();
        return;
    }
    if (!table_.tutorial().getTutorial() && area) area->setVisible(false);
}

// Uses the delay as stored; buyHintDue is the test for a retired balloon.
void BuracoHints::scheduleHintBuy() {
    if (table_.tutorial().holdsHints()) return;
    helpCalls.push_back(table_.owner().delayedCall(storedDelay(BUY_TIME), [this] { showHintBuy(); }));
}

// Plans at most one balloon, the one with the shorter delay, and a tie goes to the meld. With both
// at 2 the meld balloon comes first and moves to 4, so the next call plans the discard balloon at
// 2.
void BuracoHints::scheduleNextHint() {
    // Earlier plans go first, even when the checks below then plan nothing.
    killDelayedCallsToHelps();
    if (!table_.boughtThisTurn || table_.tutorial().holdsHints()) return;
    const int d = storedDelay(DISCARD_TIME), m = storedDelay(MELD_TIME);
    if (d < m) {
        if (d > -1) helpCalls.push_back(table_.owner().delayedCall(d, [this] { showHintDiscard(); }));
    } else if (m > -1) {
        helpCalls.push_back(table_.owner().delayedCall(m, [this] { showHintMeld(); }));
    }
}

void BuracoHints::showHintBuy() {
    // The card may have been taken while the delay ran; the ladder then stays where it was.
    if (table_.boughtThisTurn) return;
    auto lock = table_.getScoreboardLayer()->getChildByName("tranca_lock");
    // In Tranca a visible lock means the deck-only balloon (4). Otherwise an empty pile gives the
    // deck balloon (0), and a pile with cards the one for both sources (3).
    if (table_.isTranca() && lock && lock->visible())
        showHint(4);
    else
        showHint(table_.pileView().isDiscardEmpty() ? 0 : 3);
    storeDelay(BUY_TIME, nextHintDelay(storedDelay(BUY_TIME)));
}

// A balloon already on show returns early, so a repeated call neither restarts its slide nor uses
// up a ladder step.
void BuracoHints::showHintMeld() {
    buildHints();
    if (hints[1]->visible()) return;
    showHint(1);
    storeDelay(MELD_TIME, nextHintDelay(storedDelay(MELD_TIME)));
}

// Works as showHintMeld does, with balloon 2 and its own delay.
void BuracoHints::showHintDiscard() {
    buildHints();
    if (hints[2]->visible()) return;
    showHint(2);
    storeDelay(DISCARD_TIME, nextHintDelay(storedDelay(DISCARD_TIME)));
}

// Places balloon index off the side and slides it in. It does not test hintsOn itself; the tween's
// start does.
void BuracoHints::showHint(int index) {
    buildHints();
    if (index < 0 || index >= static_cast<int>(hints.size())) return;
    auto b = hints[index];
    table_.getScoreboardLayer()->addChild(b);
    b->setVisible(true);
    auto tip = b->getChild<pf::MovieClip>("tip");
    if (tip) tip->setVisible(true);
    double sx, ex, y;
    // Landscape uses fixed places: the meld balloon slides from 1275 to 875, the others from -220
    // to 180. Upright, the height follows the divider or the discard area, and a missing one
    // counts as 0.
    if (BuracoGameScreen::isLandscape()) {
        y = index == 1 ? 250 : 370;
        sx = index == 1 ? 1275 : -220;
        ex = index == 1 ? 875 : 180;
    } else if (index == 1) {
        auto divider = table_.getObj("divisao_central_new");
        y = (divider ? divider->y() : 0) + 110;
        sx = 840;
        ex = 440;
    } else {
        auto area = table_.getScoreboardLayer()->getChildByName("discard_area");
        if (!area) area = table_.getObj("discard_area");
        y = (area ? area->y() : 0) - 25;
        sx = -300;
        ex = 100;
    }
    // Upright, the lay-a-meld balloon's end point leaves its right part, text included, past the
    // screen's edge with this table's balloon art; it then stops where it just fits
    // (BuracoTurnsTest EveryBalloonSlidesInWhollyOnTheScreenBothWaysUp).
    if (const pf::Stage* st = table_.stage(); st && st->stageWidth() > 0) {
        const auto* layer = table_.getScoreboardLayer().get();
        // The stage's right edge is converted into the layer's own coordinates, since ex is
        // measured there.
        const double right = layer->globalToLocal({static_cast<double>(st->stageWidth()), 0}).x;
        const double reach = b->getBounds(b.get()).right();
        // With a right edge at 640 and a reach of 260, an end point of 440 would run to 700, so it
        // becomes 380. The floor of 0 keeps the left side in view when the balloon is wider than
        // the layer.
        if (ex + reach > right) ex = std::max(0.0, right - reach);
    }
    b->setX(sx);
    b->setY(y);
    // The callback holds the balloon weakly, so it does not keep the balloon alive and must check
    // it before use.
    std::weak_ptr<pf::MovieClip> weak = b;
    pf::Tween::to(*b, 0.3, {{"x", ex}},
                  {.ease = pf::Ease::quartOut,
                   .onStart =
                       [this, weak, tip] {
                           auto balloon = weak.lock();
                           if (!balloon) return;
                           // A balloon shown while helps are off is taken back here, before it
                           // slides.
                           if (!hintsOn) {
                               balloon->setVisible(false);
                               return;
                           }
                           if (tip && tip->parent())
                               AnimationPlayer::play(tip, {.playInLoop = true, .clearNotVisible = true});
                       },
                   .owner = table_.owner()});
}

// Passing false leaves the marks on the melds and the new-meld marker in place, as the click
// handler needs after marking.
void BuracoHints::hideHintsAll(bool includeBoardHints) {
    for (auto& b : hints) {
        b->setVisible(false);
        if (auto tip = b->getChildByName("tip")) tip->setVisible(false);
    }
    if (includeBoardHints) hideMeldsHelp();
}

void BuracoHints::hideHints() {
    hideHintsAll(true);
}

void BuracoHints::killDelayedCallsToHelps() {
    for (auto& call : helpCalls) call.cancel();
    helpCalls.clear();
}

// The order matters: old plans are cancelled before scheduleNextHint adds the new one, which it
// does only if boughtThisTurn is already set.
void BuracoHints::onSouthTook(bool automaticRedThree) {
    hideHintsAll(true);
    killDelayedCallsToHelps();
    resetCountColor();
    if (!automaticRedThree) scheduleNextHint();
}

void BuracoHints::onCardLeavesForTable() {
    hideHintsAll(true);
    killDelayedCallsToHelps();
}

// ================================================================ board markers

bool BuracoHints::checkIfCardsAreMeld(const std::vector<CardPtr>& cardsToTest) const {
    return checkIfCardsAreMeld(hintIdsOfViews(cardsToTest));
}

bool BuracoHints::checkIfCardsAreMeld(const std::vector<std::string>& ids) const {
    if (!hintsOn) return false;
    // Whether sets of equal rank count, and which variant's rules hold, comes from the table, so
    // the same ids can pass at one table and fail at another.
    return BuracoMeldRules::cardsFormMeld(ids, table_.allowsTrincas(), table_.isTranca());
}

// Finds where the next meld would start and moves the marker there. It starts from the last meld,
// wraps when the line is full, corrects for a small marker, and lets a ghost card on the table
// override the result.
void BuracoHints::showNewMeldHelp() {
    auto help = table_.getObj("new_meld_help");
    if (!help) return;
    const bool columns = table_.melds().isMeldsInColumns();
    double x = 0, y = 0;
    bool newLine = false;
    const auto& melds = table_.melds().meldSide("SOUTH").melds;
    auto lastOf = [](const std::vector<CardPtr>& m) { return m.back(); };
    if (melds.empty() || melds.back().empty()) {
        auto anchor = table_.getObj(columns ? "meld_north_base" : "meld_south_base");
        x = (anchor ? anchor->x() : 0) - kHelpOffsetX;
        y = (anchor ? anchor->y() : 0) - kHelpOffsetY;
    } else if (columns) {
        const CardPtr first = melds.back().front();
        // The next column starts 81 to the right of the last meld's first card.
        x = first->x() - kHelpOffsetX + 81;
        y = first->y() - kHelpOffsetY;
        // Moves the marker below melds already standing in its column. It looks through the first
        // half of the list for a meld whose last card shares the reference's x. The marker stands
        // one column further right, so the following meld is measured; ownMeld measures the found
        // one instead, for a marker in the reference's own column.
        auto scan = [&](const CardPtr& reference, bool ownMeld, bool floor) {
            if (melds.size() < 2) return;
            for (size_t i = 0; i < melds.size() / 2; ++i) {
                if (melds[i].empty() || lastOf(melds[i])->x() != reference->x()) continue;
                const auto& measured = ownMeld ? melds[i] : (i + 1 < melds.size() ? melds[i + 1] : melds[i]);
                double h = 0;
                // The largest y is the card lowest on the screen. For h = 300 the marker goes to
                // 300 - 47.3 + 105 = 357.7; for h = 200 the sum is 257.7, which the floor raises
                // to 287.
                for (const auto& c : measured) h = std::max(h, c->y());
                if (std::abs(lastOf(melds[i])->y() - y) < 100)
                    y = floor ? std::max(287.0, h - kHelpOffsetY + 105) : h - kHelpOffsetY + 105;
            }
        };
        scan(first, false, true);
        auto divider = table_.getObj("divisao_central_new");
        // Past the divider by more than 60, the marker wraps to the first meld's column, 131 below
        // the last meld's end, and is scanned again against that column.
        if (divider && x > divider->x() + 60) {
            const CardPtr firstOfFirst = melds.front().front();
            x = firstOfFirst->x() - kHelpOffsetX;
            y = std::max(287.0, lastOf(melds.back())->y() + 131 - kHelpOffsetY);
            scan(firstOfFirst, true, false);
            newLine = true;
        }
    } else {
        const CardPtr last = lastOf(melds.back());
        // Melds in rows are scaled, so the marker takes the last card's scale; smallMarker below
        // depends on it.
        help->setScaleX(last->scaleX());
        help->setScaleY(last->scaleY());
        x = last->x() - kHelpOffsetX + 92;
        y = last->y() - kHelpOffsetY;
        // No room is left in the row: start again at the base's x, 111 below the last card.
        if (x > table_.melds().getMeldLimitHorizontal() - 40) {
            auto anchor = table_.getObj("meld_south_base");
            x = (anchor ? anchor->x() : 0) - kHelpOffsetX;
            y += 111;
            newLine = true;
        }
    }
    // The card offsets suit a full-size marker; under a scale of 0.4 it needs these nudges, which
    // differ for a wrapped line.
    const bool smallMarker = help->scaleX() < 0.4;
    if (smallMarker) {
        if (newLine) {
            y -= 11;
        } else {
            x -= 22;
            y += 10;
        }
    }
    // A ghost card that is on the display list replaces the position worked out above, nudges
    // included.
    if (const auto& ghost = table_.melds().getGhostCard(); ghost && ghost->parent()) {
        x = ghost->x() - kHelpOffsetX + (smallMarker ? 22 : 0);
        y = ghost->y() - kHelpOffsetY + (smallMarker ? 10 : 0);
    }
    help->setX(x);
    help->setY(y);
    auto area = table_.getObj("your_area");
    if (!area || !area->visible()) help->setVisible(true);
}

// Marks the own melds that the selection could join and returns whether there was one. An early
// false leaves existing marks untouched.
bool BuracoHints::showSouthMeldHints() {
    if (!table_.isMyTurn() || !hintsOn || table_.handView().getSelectedCards().empty()) return false;
    bool any = false;
    const BuracoMeldSide& own = table_.melds().meldSide("SOUTH");
    // The drawn melds and their ids are kept side by side; read no further than both go.
    for (size_t i = 0; i < std::min(own.melds.size(), own.meldsSystem.size()); ++i) {
        // Selection and meld are tested together as one meld, so the selected cards must fit all
        // at once.
        std::vector<std::string> ids = table_.handView().getSelectedPieces();
        const auto& meldIds = own.meldsSystem[i];
        ids.insert(ids.end(), meldIds.begin(), meldIds.end());
        const bool fits = checkIfCardsAreMeld(ids);
        any = any || fits;
        // Sets the mark either way, so a meld that no longer fits loses its old one.
        for (const auto& c : own.melds[i])
            if (c && c->help()) c->help()->setVisible(fits);
    }
    return any;
}

void BuracoHints::hideMeldsHelp() {
    for (const auto& meld : table_.melds().meldSide("SOUTH").melds)
        for (const auto& c : meld)
            if (c && c->help()) c->help()->setVisible(false);
    if (auto help = table_.getObj("new_meld_help")) help->setVisible(false);
}

// ================================================================ the justification tip

std::string BuracoHints::justificationTip(const std::string& msg, bool& handled) {
    // Becomes true just when the black-three message has been shown here, which tells the caller
    // that the empty result needs no message of its own.
    handled = false;
    if (!table_.isClosedPile() ||
        (msg != GameScreen::getString("invalidPlay") && msg != GameScreen::getString("invalidgame")))
        return "";
    int highlighted = 0;
    std::string toJustify;
    bool hasTwo = false, hasJoker = false;
    for (const auto& c : table_.handView().handOf("SOUTH")) {
        if (!c) continue;
        const std::string v = c->getNumber();
        if (c->highlight3()) {
            ++highlighted;
            // Keeps the last highlighted card; it is used only when exactly one was counted.
            toJustify = c->value();
        }
        if (v == "02") hasTwo = true;
        if (v == "00") hasJoker = true;
        // A selected three of clubs ("p") or spades ("e") has its own message in Tranca and ends
        // the search at once.
        if (table_.isTranca() && c->selected() && v == "03" && (c->getSuit() == "p" || c->getSuit() == "e")) {
            table_.GameScreen::errorMessage(GameScreen::getString("black3"));
            handled = true;
            return "";
        }
    }
    if (!table_.boughtThisTurnDiscard || highlighted != 1 || toJustify.size() < 3) return "";
    // A card id is a suit letter and two digits: "c07" gives "07".
    const std::string value = toJustify.substr(1, 2);
    std::string tip;
    // The red pieces by their ranges in the shown text's units, for the message dialog.
    justificationRedRanges.clear();
    // Appends a piece and, if red, notes its range. With 10 units written, a red "Joker" is stored
    // as 10 to 15. Text added by any other way would shift the later ranges.
    const auto add = [&](const std::string& piece, bool red = false) {
        const int from = static_cast<int>(pf::utf16Length(tip));
        tip += piece;
        if (red && !piece.empty())
            justificationRedRanges.emplace_back(from, static_cast<int>(pf::utf16Length(tip)));
    };
    add(GameScreen::getString("youNeedToJustify") + " ");
    add(getCardTextForHumans(toJustify), true);
    add(", " + GameScreen::getString("youCanMakeNewMelds") + " ");
    if (value == "00") {
        add(GameScreen::getString(table_.allowsTrincas() ? "youCanMakeSequencesTrincasJoker"
                                                         : "youCanMakeSequencesJoker") +
            " ");
    } else if (table_.allowsTrincas() && value != "02") {
        add(GameScreen::getString("youCanMakeSequences") + " ");
        add(getSequenciaExemplo(value), true);
        add(", " + GameScreen::getString("orTrincasLike") + " ");
        add(getTrincaExemplo(value), true);
        add(". ");
    } else {
        add(GameScreen::getString("youCanMakeOnlySequences") + " ");
        add(getSequenciaExemplo(value), true);
        add(". ");
    }
    // One closing reminder at most: the card being a 2 comes first, then a 2 in hand, then a joker
    // in hand.
    if (value == "02") {
        add(GameScreen::getString("theNumberConcat") + " ");
        add("2", true);
        add(" " + GameScreen::getString("the2IsAlsoAJoker"));
    } else if (hasTwo) {
        add(GameScreen::getString("dontForgetTheCard") + " ");
        add("2", true);
        add(", " + GameScreen::getString("whichCanBeUsedAsJoker"));
    } else if (value != "00" && hasJoker) {
        add(GameScreen::getString("dontForgetTheCard") + " ");
        add("Joker", true);
        add(", " + GameScreen::getString("whichIsAJoker"));
    }
    return tip;
}

// Call it with the tip justificationTip has just built, as the ranges belong to that text.
void BuracoHints::colourJustificationTip(const std::string& tip) {
    // Only a tip too long for the message strip goes to the message dialog, where it is coloured.
    if (pf::utf16Length(tip) <= 75 || !DialogKit::msgOverlay) return;
    auto field = DialogKit::msgOverlay->textField("msg");
    if (!field) return;
    pf::TextFormat red;
    red.color = kJustifyRed;
    // Ranges are cut to the field's length, since the dialog may hold a shorter text than the tip.
    for (const auto& [from, to] : justificationRedRanges)
        if (from < field->length()) field->setTextFormat(red, from, std::min(to, field->length()));
}

std::string BuracoHints::getSequenciaExemplo(const std::string& value) const {
    // An ace and a king share "Q K A". From 2 to 9 the card stands in the middle: 7 gives "6 7 8"
    // and 2 gives "A 2 3". A joker or unreadable value gives "".
    const int v = hintCardValueOf(value);
    // Without this case a 4 would fall through to "3 4 5".
    if (v == 4 && (table_.gameType == GameType::TRANCA || table_.gameType == GameType::TRANCAMANO))
        return "4 5 6";
    switch (v) {
        case 1:
        case 13:
            return "Q K A";
        case 10:
            return "9 10 J";
        case 11:
            return "10 J Q";
        case 12:
            return "J Q K";
        default:
            break;
    }
    if (v < 2 || v > 9) return "";
    return hintRankOf(v - 1) + " " + hintRankOf(v) + " " + hintRankOf(v + 1);
}

std::string BuracoHints::getTrincaExemplo(const std::string& value) {
    const int v = hintCardValueOf(value);
    // Aces, tens and court cards need the rank table ("12" gives "Q Q Q"); the others drop their
    // leading zero ("07" gives "7 7 7"). Jokers are kept away by the caller.
    const std::string rank = v == 1 || v >= 10 ? hintRankOf(v) : (value.size() == 2 ? value.substr(1) : "");
    if (rank.empty()) return "";
    return rank + " " + rank + " " + rank;
}

std::string BuracoHints::getCardTextForHumans(const std::string& cardId) {
    // An id that cannot be put into words is returned unchanged, here and below.
    if (cardId.size() < 3) return cardId;
    const std::string value = cardId.substr(1, 2);
    if (value == "00") return "Joker";
    const char suit = cardId[0];
    const char* suitKey = suit == 'c'   ? "heartsSuit"
                          : suit == 'e' ? "spadesSuit"
                          : suit == 'o' ? "diamondsSuit"
                          : suit == 'p' ? "clubsSuit"
                                        : nullptr;
    const std::string rank = hintRankOf(hintCardValueOf(value));
    if (!suitKey || rank.empty()) return cardId;
    return rank + " " + GameScreen::getString("of") + " " + GameScreen::getString(suitKey);
}

// ================================================================ counter blink

namespace {

// Reads the tint back from the colour offsets. An untinted object gives 0, which the blink methods
// replace with defaultColor.
uint32_t tintOf(const pf::DisplayObject& o) {
    const auto& ct = o.colorTransform();
    const auto r = static_cast<uint32_t>(ct.redOffset), g = static_cast<uint32_t>(ct.greenOffset),
               b = static_cast<uint32_t>(ct.blueOffset);
    return (r << 16) | (g << 8) | b;
}

}  // namespace

// Blinks by calling itself: the tint read before the tween becomes the target of the next one, so
// the two colours swap every half second. The chain ends at the first step after the turn is over
// or a card was taken.
void BuracoHints::changeCountColor(uint32_t color) {
    if (!table_.turns().myTurn || table_.boughtThisTurn) return;
    auto counter = table_.getObjAs<pf::DisplayObjectContainer>("count_back");
    auto back = counter ? counter->getChildByName("back") : nullptr;
    if (!back) return;
    uint32_t nextColor = tintOf(*back);
    if (nextColor == 0) nextColor = defaultColor;
    if (!countTimeline) countTimeline = pf::Timeline::create({.owner = table_.owner()});
    std::vector<pf::AnimationPtr> steps;
    steps.push_back(pf::Tween::to(
        *back, 0.5, {{"tint", static_cast<double>(color)}},
        {.onComplete = [this, nextColor] { changeCountColor(nextColor); }, .owner = table_.owner()}));
    auto lock = table_.getScoreboardLayer()->getChildByName("tranca_lock");
    // The pile's counter blinks along only while the pile has cards and no lock shows. Its tween
    // has no completion call, so a single chain goes on.
    if (!(lock && lock->visible()) && table_.pileView().getDiscardSize() > 0)
        if (auto pile = table_.getObjAs<pf::DisplayObjectContainer>("count_discard_back"))
            if (auto pileBack = pile->getChildByName("back"))
                steps.push_back(pf::Tween::to(*pileBack, 0.5, {{"tint", static_cast<double>(color)}},
                                              {.owner = table_.owner()}));
    countTimeline->appendMultiple(steps);
    countTimeline->play();
}

// The same swap for the pile's counter alone, kept up while exactly one card is selected on the
// own turn. It stops at whatever tint it has reached.
void BuracoHints::changeDiscardCountColor(uint32_t color) {
    if (!table_.turns().myTurn || table_.handView().getSelectedCards().size() != 1) return;
    auto pile = table_.getObjAs<pf::DisplayObjectContainer>("count_discard_back");
    auto back = pile ? pile->getChildByName("back") : nullptr;
    if (!back) return;
    uint32_t nextColor = tintOf(*back);
    if (nextColor == 0) nextColor = defaultColor;
    if (!countTimeline) countTimeline = pf::Timeline::create({.owner = table_.owner()});
    countTimeline->append(pf::Tween::to(
        *back, 0.5, {{"tint", static_cast<double>(color)}},
        {.onComplete = [this, nextColor] { changeDiscardCountColor(nextColor); }, .owner = table_.owner()}));
    countTimeline->play();
}

// Kills and drops the timeline, so the next blink creates a new one, and cancels a start still
// waiting. Repainting comes last, after the tweens that change the tint are gone.
void BuracoHints::resetCountColor() {
    if (countTimeline) {
        countTimeline->pause();
        countTimeline->clear();
        countTimeline->kill();
        countTimeline.reset();
    }
    countColorCall.cancel();
    for (const char* name : {"count_back", "count_discard_back"})
        if (auto c = table_.getObjAs<pf::DisplayObjectContainer>(name))
            if (auto back = c->getChildByName("back"))
                back->setColorTransform(pf::ColorTransform::tint(defaultColor));
}

}  // namespace zt
