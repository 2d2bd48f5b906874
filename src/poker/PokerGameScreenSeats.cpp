// The poker table's players and cards apart from betting: seats taken and left, names, stacks and VIP
// badges, the dimmed avatar of a player out of the hand, the card clips and the hold'em deal, the total
// pot line, the risk meter and the hand-ranking help.
#include <algorithm>
#include <cmath>

#include "avatar/Avatar.h"
#include "graphics/screen/Screen.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableText.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "poker/PokerAmountText.h"
#include "poker/PokerClips.h"
#include "graphics/util/AnimationPlayer.h"
#include "poker/PokerGameScreen.h"
#include "utils/Logger.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace {

Logger& seatsLog() {
    static Logger& l = Logger::getLogger("poker::PokerGameScreen");
    return l;
}

// Amounts are read back from what the table shows. A missing field, or a text with nothing left
// after removeNotNumber, counts as 0, so callers pass the field on without checking it first.
double digitsOf(const pf::TextFieldPtr& t) {
    if (!t) return 0;
    const std::string d = ZTStringUtils::removeNotNumber(t->text());
    return d.empty() ? 0 : std::atof(d.c_str());
}

}  // namespace

// The user's stack is whatever the "value" text of seat A displays at this moment, not a stored
// number. Code that blanks that text has to read the cash first, as hideHand does.
double PokerGameScreen::myCash() const {
    return digitsOf(handText("A", "value"));
}

// Returns a copy of the list, so a caller can go on using it after holdCards or hideHand replaces
// the seat's entry. The result is empty both before any hand exists and for a seat without cards;
// callers can't tell the two apart from it.
std::vector<CardPtr> PokerGameScreen::handOf(const std::string& seat) const {
    if (!cardsInHand) return {};
    auto it = cardsInHand->find(seat);
    return it == cardsInHand->end() ? std::vector<CardPtr>{} : it->second;
}

// The card is added first and the seat's clips are raised after it; the other way round the new
// card would lie over them.
void PokerGameScreen::putCardOnTable(const CardPtr& card, const std::string& seat) {
    if (!gameScreen) return;
    gameScreen->addChild(card);
    raiseAboveCards(seat);
}

// Objects that are missing or sit in another container are passed over, since the raising only
// makes sense among children of gameScreen. They are raised in list order, so the risk meter,
// raised last, ends above the box, the avatar and the dealer button.
void PokerGameScreen::raiseAboveCards(const std::string& seat) {
    for (const auto& o : {std::static_pointer_cast<pf::DisplayObject>(getHand(seat)),
                          std::static_pointer_cast<pf::DisplayObject>(getPokerAvatar(seat)),
                          seatObj("dealer_button_", seat), getObj("risco")})
        if (o && o->parent() == gameScreen.get()) moveToTop(o);
}

// ---------------------------------------------------------------- players

void PokerGameScreen::enterPlayer(const std::string& position, const std::string& nick,
                                  const std::string& avatar) {
    // A seat without a box queues nothing. The queued step looks the box up again, because it runs
    // later on the timeline and the table may have changed by then.
    auto hand = getHand(position);
    if (!hand) return;
    pf::OwnerRef alive = owner();
    animTimeline->append(step(0.1, 0, [this, alive, position, nick, avatar] {
        if (!alive.alive()) return;
        auto box = getHand(position);
        if (!box) return;
        box->setVisible(true);
        if (auto n = handText(position, "nick")) n->setText(nick);
        if (auto label = box->getChildByName("label")) label->setVisible(false);
        if (auto b = handText(position, "betValue")) b->setText("");
        // The box starts transparent and its fade begins only after a delay of 1, so the texts and
        // the avatar set below are in place before it can be seen.
        box->setAlpha(0);
        if (PokerClips::textsOnRight(position))
            for (const char* t : {"nick", "value"})
                if (auto f = handText(position, t)) f->setX(-25);
        pf::Tween::to(*box, 1, {{"alpha", 1}}, {.delay = 1, .owner = owner()});
        // The base class gets the position, nick and avatar that this call returns, not the raw
        // arguments.
        auto shown = seats().handleBotAndAvatarNicks(position, nick, avatar);
        seats().setEnterDuration(0.2);
        GameScreen::enterPlayer(shown[0], shown[1], shown[2]);
        if (auto risk = getObj("risco")) moveToTop(risk);
        // cardsInHand stays null until clearLists or holdCards makes the map, so a player who
        // enters before that is left undimmed. Once the map exists, a seat without cards counts as
        // sitting out.
        if (cardsInHand && getPokerAvatar(position)) {
            if (!handOf(position).empty()) {
                setAvatarOn(position, true);
            } else {
                // Sat down while a hand runs: out of it until the next deal.
                setAvatarOn(position, false);
                updateHandFrame(position, false);
                if (auto b = handText(position, "betValue")) b->setText("");
            }
        }
    }));
}

// Acts only while the avatar is on its "inGame" frame; an empty place on "placeHolder" is left
// alone. The child "avatarOff" is the dimming itself, so it is visible exactly when the seat is
// off. The VIP badge is applied again afterwards from the stored state.
void PokerGameScreen::setAvatarOn(const std::string& seat, bool on) {
    auto a = getPokerAvatar(seat);
    if (!a || a->currentFrameLabel() != "inGame") return;
    if (auto off = a->getChildByName("avatarOff")) off->setVisible(!on);
    setUserVip(seat, seats().getUserVip(seat));
}

// Chooses the box frame from the orientation, the seat's side and the state. In portrait, a seat
// with its texts on the right that goes off gets "right_off"; the same seat in landscape gets
// plain "off".
void PokerGameScreen::updateHandFrame(const std::string& seat, bool on) {
    auto hand = getHand(seat);
    if (!hand) return;
    const bool right = !isLandscape() && PokerClips::textsOnRight(seat);
    // The texts are the box's own children: a frame change keeps them and their places.
    hand->gotoAndStop(std::string(right ? "right_" : "") + (on ? "on" : "off"));
}

// The badge sits on the side that matches the seat's texts, and only that one is switched here.
// The base class is told first, even when the seat has no avatar to carry a badge.
void PokerGameScreen::setUserVip(const std::string& seat, bool isVip) {
    GameScreen::setUserVip(seat, isVip);
    auto a = getPokerAvatar(seat);
    if (!a) return;
    const bool right = PokerClips::textsOnRight(seat);
    if (auto badge = a->getChildByName(right ? "bottom_right" : "bottom_left")) badge->setVisible(isVip);
}

// Empties a seat in stages: the box fades out, the badges and cards go at once, and the checks for
// a lost or won game follow.
void PokerGameScreen::hideHand(const std::string& position) {
    if (auto hand = getHand(position)) {
        // The fade holds the box weakly, so a box that is dropped in the meantime is not kept
        // alive by its own animation. The stack text is blanked only when the fade ends, and
        // updatePlayerCash later takes a blank text as a sign to write the amount without
        // counting.
        std::weak_ptr<pf::MovieClip> weak = hand;
        pf::Tween::to(*hand, 1, {{"alpha", 0}},
                      {.onComplete =
                           [this, weak, position] {
                               if (auto value = handText(position, "value")) value->setText("");
                               if (auto h = weak.lock()) h->setVisible(false);
                           },
                       .owner = owner()});
    }
    if (auto a = getPokerAvatar(position))
        for (const char* badge : {"bottom_right", "bottom_left"})
            if (auto b = a->getChildByName(badge)) b->setVisible(false);
    // Read before the base class handles the departure, because the amount exists only as text in
    // the box. The test for a lost training game below depends on it.
    const double cash = position == "A" ? myCash() : 0;
    GameScreen::hideHand(position);
    if (cardsInHand) {
        for (const auto& card : handOf(position))
            if (card->parent()) card->parent()->removeChild(card.get());
        (*cardsInHand)[position] = {};
    }
    if (position == "A" && isTreino() && cash <= 0) iLost();
    // Outside training, when one player remains after someone other than the user leaves, the
    // board is cleared after a pause of 5. In training this path is not taken.
    if (playerByPosition->length() == 1 && position != "A" && !isTreino()) {
        pf::OwnerRef alive = owner();
        owner().delayedCall(5, [this, alive] {
            if (alive.alive()) clearBoard(false);
        });
    }
    pf::OwnerRef alive = owner();
    // The win test waits 1, then looks at the seats other than A. The first avatar found on a
    // frame other than "placeHolder" ends it, so iWon is reached only when the rest are empty; a
    // seat with no avatar at all counts as empty.
    owner().delayedCall(1, [this, alive] {
        if (!alive.alive()) return;
        for (const auto& seat : PokerClips::seats()) {
            if (seat == "A") continue;
            auto a = getPokerAvatar(seat);
            if (a && a->currentFrameLabel() != "placeHolder") return;
        }
        iWon();
    });
}

// A blank text gets the amount at once. Otherwise a count from the shown number to the new one is
// queued: with 1500 on show and a value of 1200 it runs from 1500 to 1200 over 0.5. The starting
// number is read here, when the count is queued.
void PokerGameScreen::updatePlayerCash(const std::string& seat, double value) {
    if (!knownSeat("updatePlayerCash", seat) || !amountShown("updatePlayerCash", value)) return;
    auto text = handText(seat, "value");
    if (!text) return;
    if (text->text().empty()) {
        PokerAmountText::write(*text, PokerAmountText::format(value));
        return;
    }
    animTimeline->append(countText(text, digitsOf(text), value, 0.5));
}

// ---------------------------------------------------------------- cards

void PokerGameScreen::keepSpareCards() {
    // Fills the pool one card per frame, so the cost of building cards is spread out instead of
    // falling on the deal. The flag lets only one request wait at a time, however often createCard
    // asks.
    if (spareComing_) return;
    spareComing_ = true;
    pf::OwnerRef alive = owner();
    owner().delayedFrames(1, [this, alive] {
        if (!alive.alive()) return;
        // Cleared before the call at the end of this function; with the flag still set, that call
        // would return at once and the pool would stop after one card.
        spareComing_ = false;
        // The larger seat count sets the target. With 9 seats, hold'em keeps 9 * 2 + 5 = 23 spares
        // and the other game 9 * 5 + 5 = 50.
        const size_t seats = std::max(tempDirections.size(), PokerClips::seats().size());
        if (spareCards_.size() >= seats * (isTexas() ? 2 : 5) + 5) return;
        auto card = std::make_shared<Card>(gameType);
        card->setValue("o01", getCardType());
        card->setFliped(true);
        card->showCard(false);
        spareCards_.push_back(card);
        keepSpareCards();
    });
}

// Takes a spare if there is one and builds a card only when the pool is empty. The caller gets a
// card that is face down, invisible, deaf to the mouse and not yet on the table; it must place and
// show it, which the deals do when the card's move starts.
CardPtr PokerGameScreen::createCard(const std::string& code) {
    CardPtr card;
    if (spareCards_.empty()) {
        card = std::make_shared<Card>(gameType);
    } else {
        card = spareCards_.back();
        spareCards_.pop_back();
    }
    keepSpareCards();
    card->setValue(code, getCardType());
    // The card takes over the deck's size, place and rotation. The deals then overwrite x and y
    // with dealOrigin, but the scale stays as the starting value of the move.
    if (auto deck = getObj("deck")) {
        card->setScaleX(deck->scaleX());
        card->setScaleY(deck->scaleY());
        card->setX(deck->x());
        card->setY(deck->y());
        card->setRotation(deck->rotation());
    }
    card->setFliped(true);
    card->showCard(false);
    card->setVisible(false);
    card->setMouseEnabled(false);
    card->setMouseChildren(false);
    // Cards that look alike (the face-down ones of a deal) are rasterised once between them.
    card->setSharesPicture(true);
    if (auto high = card->pokerHigh()) high->setVisible(false);
    card->addEventListener(
        pf::MouseEvent::CLICK, [this](pf::Event& e) { bar_.onCardPressed(e); }, owner());
    return card;
}

void PokerGameScreen::clearLists() {
    for (const auto& card : communityCards)
        if (card->parent()) card->parent()->removeChild(card.get());
    communityCards.clear();
    // At most five cards of each hand are taken off here; the sweep at the end removes a card
    // beyond that if it lies on gameScreen.
    if (cardsInHand)
        for (const auto& [seat, cards] : *cardsInHand)
            for (size_t i = 0; i < cards.size() && i < 5; ++i)
                if (cards[i]->parent()) cards[i]->parent()->removeChild(cards[i].get());
    // A new empty map rather than null: from here on enterPlayer treats a newcomer without cards
    // as sitting out.
    cardsInHand = std::make_shared<std::map<std::string, std::vector<CardPtr>>>();
    leavingCards_.clear();
    // Whatever card a muddled call left on the table, held by no hand, goes with the hand too.
    if (!gameScreen) return;
    // Runs from the last child down, because removing a child shifts the later ones. Going up,
    // with cards at 3 and 4, removing 3 would move the other to 3 and the loop would step over it.
    for (int i = gameScreen->numChildren() - 1; i >= 0; --i)
        if (std::dynamic_pointer_cast<Card>(gameScreen->getChildAt(i))) gameScreen->removeChildAt(i);
}

// The hold'em deal calls this once for each card that lands, with the seat's full list both times.
// The second call finds the same cards in the list and so removes nothing.
void PokerGameScreen::holdCards(const std::string& seat, const std::vector<CardPtr>& cards) {
    if (!cardsInHand) cardsInHand = std::make_shared<std::map<std::string, std::vector<CardPtr>>>();
    // A seat dealt again keeps only its new cards on the table.
    for (const auto& old : (*cardsInHand)[seat])
        if (std::find(cards.begin(), cards.end(), old) == cards.end() && old->parent())
            old->parent()->removeChild(old.get());
    (*cardsInHand)[seat] = cards;
}

// Turns the requested positions into distinct known seats, in the order given. A seat kept twice
// would be given two sets of cards by the deal. A null list gives an empty result.
std::vector<std::string> PokerGameScreen::dealtSeats(const std::string& call,
                                                     const pf::ListPtr& positions) const {
    std::vector<std::string> seats;
    if (!positions) return seats;
    for (const auto& p : *positions) {
        const std::string seat = p.toText();
        // Any seat of the table's art is dealt, in use or not; a name that is no seat has no places.
        const auto& known = PokerClips::seats();
        if (std::find(known.begin(), known.end(), seat) == known.end()) {
            seatsLog().warn("{}: {} is no seat of the table; it is dealt no cards", call, seat);
            continue;
        }
        if (std::find(seats.begin(), seats.end(), seat) != seats.end()) {
            seatsLog().warn("{}: seat {} is named twice; it is dealt once", call, seat);
            continue;
        }
        seats.push_back(seat);
    }
    return seats;
}

// An empty result means "deal it face down", whether the list is missing, too short or holds an
// unknown code. The index counts from 0, while the warning counts from 1.
std::string PokerGameScreen::userCardCode(const std::string& call, const pf::ListPtr& codes, size_t i) const {
    if (!codes || codes->size() <= i) {
        seatsLog().warn("{}: no code for the user's card {}; it is dealt face down", call, i + 1);
        return "";
    }
    const std::string code = codes->at(i).toText();
    return knownCard(call, code) ? code : "";
}

// Adds the flight of one card to the group, ending at the scale and rotation of the place as well
// as its position. If the place is missing nothing is added, so neither callback runs: such a card
// is never shown or held through this move.
void PokerGameScreen::dealMove(const CardPtr& card, const pf::DisplayObjectPtr& place, double duration,
                               double delay, std::vector<pf::AnimationPtr>& group,
                               std::function<void()> started, std::function<void()> ended) {
    if (!place) return;
    group.push_back(pf::Tween::to(*card, duration,
                                  {{"x", place->x()},
                                   {"y", place->y()},
                                   {"scaleX", place->scaleX()},
                                   {"scaleY", place->scaleY()},
                                   {"rotation", place->rotation()}},
                                  {.delay = delay,
                                   .onStart = std::move(started),
                                   .onComplete = std::move(ended),
                                   .owner = owner(),
                                   .overwrite = pf::Overwrite::None}));
}

// Cards fly from a point 20 right of and 20 below the dealer's avatar place, so a place at (300,
// 100) gives (320, 120). With no dealer known, seat A stands in; with no place found, the origin
// is (0, 0).
pf::Point PokerGameScreen::dealOrigin() const {
    auto place = seatObj("avatar_show_", posDealer.empty() ? "A" : posDealer);
    return place ? pf::Point{place->x() + 20, place->y() + 20} : pf::Point{0, 0};
}

void PokerGameScreen::distributePokerTexas(const pf::ListPtr& positions, const pf::ListPtr& southHand,
                                           bool refresh) {
    if (!forThisGame("distributePokerTexas", true)) return;
    myUserFolded = false;
    if (!positions) return;
    // Stored, not just used here, so later calls of dealOrigin in this hand agree with the deal.
    if (posDealer.empty()) posDealer = "A";
    std::vector<pf::AnimationPtr> group;
    const pf::Point origin = dealOrigin();
    for (const auto& seat : dealtSeats("distributePokerTexas", positions)) {
        // Both flights of a seat share this list. It is complete before the group is queued, so
        // whichever card lands first already hands both to holdCards.
        auto clips = std::make_shared<std::vector<CardPtr>>();
        for (int i = 0; i < 2; ++i) {
            // A user's card whose code is missing or unknown stays face down, as the others' do.
            const std::string code =
                seat == "A" ? userCardCode("distributePokerTexas", southHand, static_cast<size_t>(i)) : "";
            auto card = createCard(code.empty() ? "o01" : code);
            card->setX(origin.x);
            card->setY(origin.y);
            clips->push_back(card);
            const bool faceUp = !code.empty();
            pf::OwnerRef alive = owner();
            // The delay depends on the card, not the seat: all seats get their first card together
            // and the second 0.1 later. A refresh drops the delay and shortens the flight to 0.1.
            dealMove(
                card, seatObj("cardt" + std::to_string(i + 1), seat), refresh ? 0.1 : 0.3,
                refresh ? 0 : 0.1 * i, group,
                [this, alive, card, seat, faceUp] {
                    if (!alive.alive() || !gameScreen) return;
                    putCardOnTable(card, seat);
                    card->setVisible(true);
                    card->setRotation(0);
                    card->setFliped(!faceUp);
                    card->showCard(false);
                    if (bar_.amIEnabled()) {
                        checkBoxesEnabled = true;
                        checkBoxMesaMode = posBigBlind == "A";
                        bar_.updateCheckboxes();
                    }
                },
                [this, alive, clips, seat] {
                    if (!alive.alive()) return;
                    holdCards(seat, *clips);
                    playCardSoundDistribution();
                    // The user's cards are held once they land: the boxes are offered from then on.
                    // At a move's start a fresh deal holds no cards yet, so without this the boxes
                    // would never show in the first betting round of a hand
                    // (PokerBetBarTest TheAutoActionBoxesTickOneAtATimeAndFireOnTheTurn).
                    if (seat == "A" && bar_.amIEnabled()) {
                        checkBoxesEnabled = true;
                        checkBoxMesaMode = posBigBlind == "A";
                        bar_.updateCheckboxes();
                    }
                });
        }
    }
    // One group for the whole deal, so the seats are served side by side and not one after
    // another.
    queueGroup(group);
}

// ---------------------------------------------------------------- the total pot, the risk meter, the help

void PokerGameScreen::setTotalPotText(double pot, bool visible) {
    auto t = tableText("total_pot");
    if (!t) return;
    PokerAmountText::write(*t, getString("pote") + ": " + PokerAmountText::format(pot));
    t->setVisible(visible);
}

// Levels count from 0 and clip frames from 1, so level 0 shows frame 1. A level out of range is
// clamped to the nearest end and the meter is still shown.
void PokerGameScreen::updateRisco(int index) {
    auto risk = tableClip("risco");
    if (!risk) return;
    if (index < 0 || index >= PokerClips::RISK_LEVELS) {
        seatsLog().warn("updateRisco: level {} is not one of the meter's {}; clamped", index,
                        PokerClips::RISK_LEVELS);
        index = std::clamp(index, 0, PokerClips::RISK_LEVELS - 1);
    }
    const auto go = [&](const pf::MovieClipPtr& c) {
        if (c) c->gotoAndStop(index + 1);
    };
    go(risk->getChild<pf::MovieClip>("smile"));
    go(risk->getChild<pf::MovieClip>("escala"));
    if (auto dialog = risk->getChild<pf::MovieClip>("dialog")) {
        go(dialog);
        go(dialog->getChild<pf::MovieClip>("smile"));
        // Translated after the frame change, so the texts worked on are those of the frame now
        // showing.
        Screen::translateTexts(dialog.get());
    }
    risk->setVisible(true);
}

// Flips only the explanation; the meter itself stays as updateRisco left it.
void PokerGameScreen::toggleRiskDialog() {
    auto risk = tableClip("risco");
    if (!risk) return;
    if (auto dialog = risk->getChildByName("dialog")) dialog->setVisible(!dialog->visible());
}

void PokerGameScreen::toggleHandTypesDialog() {
    auto& dialog = hand_types_dialog;
    if (!dialog) return;
    const std::string orientation = isLandscape() ? "landscape" : "portrait";
    if (dialog->visible()) {
        dialog->setVisible(false);
        dialog->gotoAndStop(orientation);
        return;
    }
    // The suffix selects the picture with the hands in the order now in force. FULL_HOUSE first
    // and FLUSH second gives, in landscape, "landscape_fh_fl_q". Any other start, or fewer than
    // two entries, keeps the default. The entries come from showHandsOrder.
    std::string suffix = "_fl_fh_q";
    if (handsOrder.size() >= 2 && handsOrder[0] == "FULL_HOUSE") {
        if (handsOrder[1] == "FLUSH") suffix = "_fh_fl_q";
        if (handsOrder[1] == "FOK") suffix = "_fh_q_fl";
    }
    guiLayer->addChild(dialog);
    // Its opening animation, from the orientation's label to the end of its opening.
    dialog->gotoAndStop(orientation);
    AnimationPlayer::play(dialog, orientation, orientation + "_end");
    if (auto bg = dialog->getChild<pf::MovieClip>("background")) bg->gotoAndStop(orientation);
    if (auto comps = dialog->getChild<pf::MovieClip>("components")) {
        comps->gotoAndStop(orientation + suffix);
        Screen::translateTexts(comps.get());
    }
    dialog->setVisible(true);
}

}  // namespace zt
