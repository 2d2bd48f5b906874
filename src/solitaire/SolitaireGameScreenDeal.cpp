// The solitaire table's card clips, the stock, the deal and the touch rules of card clips.
#include <algorithm>

#include "graphics/table/TableSound.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"
#include "solitaire/SolitaireGameScreen.h"
#include "sound/GameSoundsFiles.h"

namespace zt {

// The new clip lies face down, hidden and closed to the mouse; callers show it, and enableClip
// later opens it to touch. The answer of setValue is not looked at here, so takeStockCard and
// distributeColumns set the code on the clip again themselves and check it.
CardPtr SolitaireGameScreen::createCard(const std::string& code) {
    auto card = std::make_shared<Card>(gameType);
    card->setValue(code, getCardType());
    // Size and tilt come from the stock mark, so a clip taken from the stock matches the pile.
    // Without the mark the clip keeps its own.
    if (auto deck = getObj("posdeck")) {
        card->setScale(deck->scaleX());
        card->setRotation(deck->rotation());
    }
    card->setFliped(true);
    card->showCard(false);
    card->setVisible(false);
    card->setMouseEnabled(false);
    card->setMouseChildren(false);
    putOnTable(card);
    return card;
}

void SolitaireGameScreen::putOnTable(const CardPtr& card) {
    if (card && gameScreen) gameScreen->addChild(card);
}

// A missing mark gives the origin, so callers need no null check but may place clips in the
// corner.
pf::Point SolitaireGameScreen::markPoint(const std::string& name) const {
    auto m = getObj(name);
    return m ? pf::Point{m->x(), m->y()} : pf::Point{0, 0};
}

double SolitaireGameScreen::markScale(const std::string& name) const {
    auto m = getObj(name);
    return m ? m->scaleX() : 1;
}

// The index counts from the bottom of the pile. The sideways step is applied in both modes, the
// vertical one only with undoOffset; otherwise the whole pile shares the height of the mark.
void SolitaireGameScreen::placeStockCard(const CardPtr& card, size_t index, bool undoOffset) {
    const pf::Point p = markPoint("posdeck");
    const int i = static_cast<int>(index);
    card->setX(getPileEffectX(p.x, i));
    card->setY(undoOffset ? getPileEffectY(p.y, i) : p.y);
}

// At x 100, index 0 gives 100, indexes 1 to 4 give 99 and index 5 gives 98. The divisor must stay
// a double: whole-number division would drop the quarters before the sum is cut.
int SolitaireGameScreen::getPileEffectX(double x, int index) {
    // A pile's cards step a quarter unit per card, so its height shows; the sum is cut to a whole unit.
    return static_cast<int>(x - index / 4.0);
}

int SolitaireGameScreen::getPileEffectY(double y, int index) {
    return static_cast<int>(y - index / 4.0);
}

// The clip jumps to 110 percent and shrinks back within 0.1 s. Both scales are read before the
// jump because the tween must end on them: a card at 0.5 goes to 0.55 and returns to 0.5.
void SolitaireGameScreen::cardPopAnimation(const CardPtr& card) {
    if (!card) return;
    const double sx = card->scaleX(), sy = card->scaleY();
    card->setScaleX(sx * 1.1);
    card->setScaleY(sy * 1.1);
    pf::Tween::to(*card, 0.1, {{"scaleX", sx}, {"scaleY", sy}}, {.owner = owner()});
}

// The top clip and each eighth one from the bottom are shown. With 24 clips these are indexes 0,
// 8, 16 and 23. Eight steps shift a clip by just two units, so the hidden ones in between are
// hardly missed.
void SolitaireGameScreen::showStockClips() {
    for (size_t i = 0; i < deckList.size(); ++i)
        deckList[i]->setVisible(i + 1 == deckList.size() || i % 8 == 0);
}

// The code is tried on the top clip before it leaves the list. A refused code therefore returns
// null with the stock and its count unchanged.
CardPtr SolitaireGameScreen::takeStockCard(const std::string& code) {
    if (deckList.empty() || !deckList.back()->setValue(code)) return nullptr;
    auto card = deckList.back();
    deckList.pop_back();
    // The count and the pile show what is left.
    showStockClips();
    // Must follow the pop, since the count is read from deckList.
    refreshDeckQuantity();
    return card;
}

void SolitaireGameScreen::createDeck(int deckSize) {
    if (auto mark = getObj("posdeck")) mark->setVisible(false);
    // The old clips leave the display while the list still holds them; once it is cleared, nothing
    // here could reach them.
    for (auto& c : deckList)
        if (c->parent()) c->parent()->removeChild(c.get());
    deckList.clear();
    std::vector<pf::AnimationPtr> steps;
    // Clamped before the cast, as a negative size would turn into a huge unsigned one.
    const size_t size = static_cast<size_t>(std::clamp(deckSize, 0, 52));
    for (size_t i = 0; i < size; ++i) {
        auto card = createCard();
        deckList.push_back(card);
        placeStockCard(card, i);
        // The queued step holds the clip weakly, so it does not keep a removed card alive.
        std::weak_ptr<Card> weak = card;
        steps.push_back(pf::Tween::delayedCall(0.5, [] {},
                                               {.onStart =
                                                    [this, weak, i] {
                                                        auto c = weak.lock();
                                                        // By the time the step starts, the card may have
                                                        // been dealt or dropped. Its visibility then belongs
                                                        // to whoever took it, so the step leaves it alone.
                                                        if (!c || std::find(deckList.begin(), deckList.end(),
                                                                            c) == deckList.end())
                                                            return;
                                                        // The top card is looked up when the step runs, not
                                                        // when it is queued, because the pile is still
                                                        // growing in this loop.
                                                        c->setVisible(i % 8 == 0 || c == deckList.back());
                                                    },
                                                .owner = owner()}));
    }
    refreshDeckQuantity();
    if (!steps.empty()) animTimeline->appendMultiple(steps);
}

// A negative size means "count the stock"; zero is a real count and is written as 0. The mark is
// raised last so that cards moved to the top do not cover it.
void SolitaireGameScreen::refreshDeckQuantity(int size) {
    auto mark = getObjAs<pf::DisplayObjectContainer>("deckmark");
    if (!mark) return;
    mark->setVisible(true);
    if (auto text = std::dynamic_pointer_cast<pf::TextField>(mark->getChildByName("text")))
        text->setText(std::to_string(size < 0 ? static_cast<int>(deckList.size()) : size));
    moveToTop(mark);
}

void SolitaireGameScreen::distributeColumns(const pf::MapPtr& columns, bool refresh,
                                            const pf::MapPtr& flipped) {
    // Columns are keyed "1" to "7", each with its codes from the top of the table downwards. Cards
    // are appended to cardsOnColumns, so those lists must be empty on entry, as removeCards leaves
    // them.
    if (!columns) return;
    // Unlocking and the stock stay closed during the deal; the stock reopens through a step queued
    // behind the flights.
    enableUnlock(false);
    removeDeckListener();
    // The guided deal is laid at once like a refresh, but without flights it still uses up stock
    // clips.
    const bool instant = refresh || enableTutorial;
    bool first = true;
    std::vector<pf::AnimationPtr> flights;
    for (int c = 1; c <= 7; ++c) {
        const pf::Value listValue = columns->get(std::to_string(c));
        auto codes = listValue.list();
        if (!codes) continue;
        const pf::Point anchor = markPoint("pos" + std::to_string(c));
        // The number of face-down cards in the column; no map or no entry means none.
        const int down = flipped ? flipped->get(std::to_string(c), 0).toInt() : 0;
        auto& column = cardsOnColumns[c];
        for (size_t i = 0; i < codes->size(); ++i) {
            CardPtr card;
            // A laid-again deal has no stock of card clips; the guided deal takes its cards from it.
            if (refresh || deckList.empty()) {
                card = createCard();
            } else {
                card = deckList.back();
                deckList.pop_back();
            }
            // A code the clip refuses is skipped: the clip is hidden, joins no column and does not
            // return to the stock.
            if (!card->setValue((*codes)[i].toText())) {
                card->setVisible(false);
                continue;
            }
            card->setVisible(true);
            const int index = static_cast<int>(i);
            column.push_back(card);
            if (first) {
                // The deal sound is queued once, with the first accepted card and ahead of the
                // flights.
                first = false;
                animTimeline->append(pf::Tween::delayedCall(
                    DEAL_STEP_S,
                    // The file opens on a silence the deal does not wait for.
                    [] { TableSound::play(GameSoundsFiles::SOLITAIRE_DISTRIBUTION, DEAL_SOUND_START_MS); },
                    {.owner = owner()}));
            }
            if (instant) {
                double y = anchor.y;
                if (index > 0) {
                    const auto& prev = column[column.size() - 2];
                    // The step depends on the card above. With 2 face-down cards, indexes 1 and 2
                    // follow a covered card and use offsetYFlipped; from index 3 on offsetY
                    // applies.
                    y = prev->y() + (index <= down ? offsetYFlipped : offsetY);
                }
                card->setX(anchor.x);
                card->setY(y);
                moveToTop(card);
                card->setFliped(index < down);
                card->showCard(false);
                continue;
            }
            // In a flown deal only the last card of a column lands face up; the flipped map sets
            // faces in an instant deal alone. All cards above the last are covered, so one offset
            // per index is enough.
            const bool last = i + 1 == codes->size();
            // The count a flight shows is the stock left once its card was taken.
            const int left = static_cast<int>(deckList.size());
            std::weak_ptr<Card> weak = card;
            // Raising and turning the card wait for onStart, so a card still in the pile keeps its
            // place until its own flight.
            flights.push_back(pf::Tween::to(*card, DEAL_STEP_S,
                                            {{"x", anchor.x}, {"y", anchor.y + offsetYFlipped * index}},
                                            {.onStart =
                                                 [this, weak, last, left] {
                                                     auto cd = weak.lock();
                                                     if (!cd) return;
                                                     moveToTop(cd);
                                                     cd->setFliped(!last);
                                                     cd->showCard(false);
                                                     refreshDeckQuantity(left);
                                                 },
                                             .owner = owner()}));
        }
    }
    // The deal flies card after card; each flight shows the stock it leaves.
    for (auto& f : flights) animTimeline->append(f);
    for (int c = 1; c <= 7; ++c)
        animTimeline->append(
            pf::Tween::delayedCall(DEAL_STEP_S, [this, c] { enableColumn(c); }, {.owner = owner()}));
    // Queued behind the columns, so the stock answers clicks only after the last column was
    // enabled.
    animTimeline->append(
        pf::Tween::delayedCall(DEAL_STEP_S, [this] { addDeckListener(); }, {.owner = owner()}));
    animTimeline->append(pf::Tween::delayedCall(0.01, [this] { refreshDeckQuantity(); }, {.owner = owner()}));
    if (enableTutorial && !refresh) tutorial_.showTutorial();
    // A new deal within the second restarts the wait, so tips do not come on early through the
    // previous deal's call.
    tipsAllowed_.cancel();
    tipsAllowed_ = owner().delayedCall(1, [this] { enableTips = true; });
}

void SolitaireGameScreen::removeCards() {
    // The last deal's queued steps would act on cards that are gone.
    if (animTimeline) animTimeline->clear();
    clearTipHighlight();
    auto drop = [](std::vector<CardPtr>& list) {
        for (auto& c : list) {
            // The tweens work on the card itself, so they end before the list gives up its hold on
            // it.
            pf::Tween::killTweensOf(*c);
            if (c->parent()) c->parent()->removeChild(c.get());
        }
        list.clear();
    };
    drop(deckList);
    drop(discardList);
    for (auto& [c, list] : cardsOnColumns) drop(list);
    for (auto& [s, list] : foundations) drop(list);
    highlightedUnlock.clear();
    highlightedErrorCard.reset();
    disableFinishButton();
    if (auto complete = getObj("complete")) {
        // A fade still running would write its own alpha over the zero set next.
        pf::Tween::killTweensOf(*complete);
        complete->setAlpha(0);
    }
}

// ---------------------------------------------------------------------- touch rules

void SolitaireGameScreen::enableCard(const pf::Value& value, bool force) {
    // The engine names a card by its code.
    const std::string code = value.toText();
    auto find = [&code](const std::vector<CardPtr>& list) -> CardPtr {
        for (const auto& c : list)
            if (c->value() == code) return c;
        return nullptr;
    };
    // The discard pile is searched first, then columns, then foundations, and the first match
    // wins. The stock is not searched; an unknown code leaves null, which enableClip ignores.
    CardPtr card = find(discardList);
    for (auto& [c, list] : cardsOnColumns)
        if (!card) card = find(list);
    for (auto& [s, list] : foundations)
        if (!card) card = find(list);
    enableClip(card, force);
}

void SolitaireGameScreen::enableClip(const CardPtr& card, bool force) {
    // In the guided game only forced calls pass, while a finished game blocks forced ones too.
    if (!card || gameFinished || (enableTutorial && !force)) return;
    // A press listener is taken as the sign that dragging is already set up. Repeated calls then
    // add no second release listener and merely switch the mouse on again.
    if (!card->hasEventListener(pf::MouseEvent::MOUSE_DOWN)) {
        std::weak_ptr<Screen> weak = self();
        initDragger(*card);
        card->on<pf::MouseEvent>(
            pf::MouseEvent::RELEASE_OUTSIDE,
            [weak](pf::MouseEvent& e) {
                if (auto s = weak.lock()) s->mouseUpHandler(e);
            },
            owner());
    }
    card->setMouseEnabled(true);
}

// Undoes both parts of enableClip, so a later enableClip can set them up afresh.
void SolitaireGameScreen::disableCard(const CardPtr& card) {
    if (!card) return;
    deinitDragger(*card);
    card->removeEventListeners(pf::MouseEvent::RELEASE_OUTSIDE);
    card->setMouseEnabled(false);
}

void SolitaireGameScreen::enableColumn(int column, bool force) {
    if (gameFinished) return;
    // -1 stands for the selected column. It is replaced before the range check, which also keeps
    // the map lookup from creating stray columns.
    if (column == -1) column = selectedColumn;
    if (column < 1 || column > 7) return;
    for (auto& c : cardsOnColumns[column])
        if (!c->fliped()) enableClip(c, force);
}

// Unlike enableColumn this takes no -1, and it covers face-down cards as well.
void SolitaireGameScreen::disableColumn(int column, bool force) {
    if ((enableTutorial && !force) || column < 1 || column > 7) return;
    for (auto& c : cardsOnColumns[column]) disableCard(c);
}

// Turns up the card a move has uncovered. The forced call lets it be touched in the guided game
// too.
void SolitaireGameScreen::enableLastColumnCard(std::vector<CardPtr>& cards) {
    if (cards.empty()) return;
    auto& last = cards.back();
    if (last->fliped()) {
        last->setFliped(false);
        last->showCard(true);
    }
    enableClip(last, true);
}

CardPtr SolitaireGameScreen::getLastCardOnColumn(int column) const {
    auto it = cardsOnColumns.find(column);
    if (it == cardsOnColumns.end() || it->second.empty()) return nullptr;
    return it->second.back();
}

void SolitaireGameScreen::addDeckListener() {
    auto area = getObjAs<pf::InteractiveObject>("deck_area");
    if (!area) return;
    area->setMouseEnabled(true);
    // The click listener is added once and stays; removeDeckListener just switches the mouse off.
    // Without this flag each deal would add another handler and one click would act several times.
    if (deckListening_) return;
    deckListening_ = true;
    area->on<pf::MouseEvent>(
        pf::MouseEvent::CLICK, [this](pf::MouseEvent&) { clickDeckHandler(); }, owner());
}

void SolitaireGameScreen::removeDeckListener() {
    if (auto area = getObjAs<pf::InteractiveObject>("deck_area")) area->setMouseEnabled(false);
}

}  // namespace zt
