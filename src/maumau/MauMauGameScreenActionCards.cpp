/*
 * Shows what jacks, sevens, calls, accusations and punishments look like. Jacks, sevens, calls and
 * accusations append steps to animTimeline, so they play in turn with whatever is already queued,
 * and their clips rest at or near "animacaoPlaceholder". An own jack opens the suit chooser, whose
 * buttons send the choice and lead to endAnimationJ; showingSuitButtons links the two. The
 * punishment object supplies the count for the ball at a seat, while the message strip fades at
 * once, outside the queue.
 */
#include "graphics/table/TableSound.h"
#include "graphics/table/TableText.h"
#include "maumau/MauMauGameScreen.h"
#include "maumau/MauMauTableClip.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/value/Convert.h"
#include "sound/GameSoundsFiles.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

// Seconds on the queue: the slot for a flourish, the pause after it, and the longer hold for a
// call or an accusation.
constexpr double FLOURISH_S = 1;
constexpr double HOLD_S = 0.5;
constexpr double CALL_HOLD_S = 2.5;

bool french() {
    // The match is exact, so another French locale string counts as not French.
    return ResourceBundle::getUserPreferredLocale() == "_fr_FR";
}

}  // namespace

// ---------------------------------------------------------------------- jacks and the suit chooser

void MauMauGameScreen::showAnimationJ(const std::string& seat) {
    // For the own seat the chooser replaces the flourish. For another seat the flourish takes 1
    // second and the pause 0.5, so the next queued step waits 1.5 seconds.
    if (seat == myPlayerPos) {
        chooseSuit();
        return;
    }
    // The callback is empty and the work is in onStart, so the clip starts as its turn comes and
    // the delay only reserves time for it.
    animTimeline->append(pf::Tween::delayedCall(FLOURISH_S, [] {},
                                                {.onStart =
                                                     [this] {
                                                         TableSound::play(GameSoundsFiles::MAUMAU_J_SFX);
                                                         if (auto j = clip("animacaoJ")) {
                                                             j->setVisible(true);
                                                             j->gotoAndPlay(1);
                                                         }
                                                     },
                                                 .owner = owner()}));
    queueStep(HOLD_S, [] {});
}

void MauMauGameScreen::chooseSuit() {
    animTimeline->append(pf::Tween::delayedCall(
        FLOURISH_S, [] {},
        {.onStart =
             [this] {
                 // Looked up when the step starts. Without the clip the step returns before
                 // setting the flag, so showingSuitButtons is true only for a chooser that was
                 // really opened.
                 auto chooser = clip("animacaoJ_A");
                 if (!chooser) return;
                 TableSound::play(GameSoundsFiles::MAUMAU_J_1_SFX);
                 showingSuitButtons = true;
                 chooser->setVisible(true);
                 // The same clip serves for each jack, so the earlier listener goes first;
                 // otherwise the handler would run twice on the second jack and three times on the
                 // third.
                 chooser->removeEventListeners("MID_ANIM");
                 chooser->addEventListener(
                     "MID_ANIM",
                     [this](pf::Event&) {
                         // Found by name again instead of captured: a shared pointer to the clip
                         // inside the clip's own listener would keep it alive.
                         auto c = clip("animacaoJ_A");
                         auto buttons = c ? c->getChild<pf::DisplayObjectContainer>("buttons") : nullptr;
                         if (!buttons) return;
                         // The letter is what the server receives, so a tap on "buttonCopas" sends
                         // "c".
                         const std::vector<std::pair<std::string, std::string>> suits = {
                             {"buttonPaus", "p"},
                             {"buttonCopas", "c"},
                             {"buttonEspadas", "e"},
                             {"buttonOuros", "o"}};
                         for (const auto& [name, letter] : suits)
                             if (auto b = buttons->getChildByName(name)) {
                                 // Clears the listener of the previous opening, without which one
                                 // tap would send the choice more than once.
                                 b->removeEventListeners(pf::MouseEvent::CLICK);
                                 b->addEventListener(
                                     pf::MouseEvent::CLICK,
                                     [this, letter](pf::Event&) {
                                         // Every tap speaks: the server judges a late second choice.
                                         propagateMethod(
                                             "suitChosenMobile",
                                             pf::List::make({pf::Value(playerId), pf::Value(letter)}));
                                         // A chooser already closing is not closed twice.
                                         if (showingSuitButtons) endAnimationJ();
                                     },
                                     owner());
                                 addFeedback(b.get());
                             }
                     },
                     owner());
                 // Added straight to the table clip, the chooser comes to lie above all three
                 // layers, so its buttons can be reached.
                 gameScreen->addChild(chooser);
                 chooser->gotoAndPlay(1);
             },
         .owner = owner()}));
}

void MauMauGameScreen::endAnimationJ() {
    // Cleared at once, not in the queued step. A second tap before the closing animation starts
    // therefore still sends its suit but does not append another closing.
    showingSuitButtons = false;
    animTimeline->append(pf::Tween::delayedCall(FLOURISH_S, [] {},
                                                {.onStart =
                                                     [this] {
                                                         TableSound::play(GameSoundsFiles::MAUMAU_J_2_SFX);
                                                         if (auto c = clip("animacaoJ_A"))
                                                             c->gotoAndPlay("suitChooser");
                                                     },
                                                 .owner = owner()}));
}

// ---------------------------------------------------------------------- sevens, calls and accusations

void MauMauGameScreen::showAnimation7(const std::string&, int combo) {
    auto seven = clip("animacao7");
    auto anchor = getObj("animacaoPlaceholder");
    if (!seven || !anchor) return;
    // The place is fixed relative to the anchor, whoever played the card: an anchor at (500, 300)
    // puts the clip at (620, 200). Only the sound depends on combo.
    seven->setX(anchor->x() + 120);
    seven->setY(anchor->y() - 100);
    animTimeline->append(pf::Tween::delayedCall(FLOURISH_S, [] {},
                                                {.onStart =
                                                     [this, combo] {
                                                         TableSound::play(
                                                             MauMauPunishment::sevenSound(combo));
                                                         if (auto s = clip("animacao7")) {
                                                             s->setVisible(true);
                                                             s->gotoAndPlay(1);
                                                         }
                                                     },
                                                 .owner = owner()}));
    queueStep(HOLD_S, [] {});
}

void MauMauGameScreen::showMaumau(const std::string& pos) {
    auto call = MauMauTableClip::callClip(french());
    auto spot = getObj("avatar_game_" + TableText::lowerKey(pos));
    auto anchor = getObj("animacaoPlaceholder");
    if (!spot || !anchor) return;
    // Stays hidden until its tween starts, as steps queued earlier may still be running and the
    // clip is not yet at the caller's seat.
    call->setVisible(false);
    interfaceLayer->addChild(call);
    // The steps below hold the clip weakly, so they do not prolong its life and do nothing once it
    // is gone.
    std::weak_ptr<pf::MovieClip> weak = call;
    const double fromX = spot->x() + 20, fromY = spot->y() + 40;
    // A step of zero length sets the starting point in queue order, just ahead of the flight to
    // the anchor.
    queueStep(0, [weak, fromX, fromY] {
        if (auto c = weak.lock()) {
            c->setX(fromX);
            c->setY(fromY);
        }
    });
    animTimeline->append(pf::Tween::to(*call, 1, {{"x", anchor->x()}, {"y", anchor->y()}},
                                       {.onStart =
                                            [weak] {
                                                // In French the clip plays without this sound.
                                                if (!french()) TableSound::play(GameSoundsFiles::MAUMAU_SFX);
                                                if (auto c = weak.lock()) {
                                                    c->setVisible(true);
                                                    c->gotoAndPlay(1);
                                                }
                                            },
                                        .owner = owner()}));
    // The clip was added for this one call, so it is taken off its parent here; otherwise it would
    // stay on interfaceLayer.
    queueStep(CALL_HOLD_S, [weak] {
        if (auto c = weak.lock(); c && c->parent()) c->parent()->removeChild(c);
    });
}

void MauMauGameScreen::showAcusate(const std::string& deduratedPos, const std::string& acusatorPos,
                                   const std::string& deduratedAlias) {
    auto accuse = clip("animacaoAcusar");
    auto from = getObj("avatar_game_" + TableText::lowerKey(acusatorPos));
    auto to = getObj("avatar_game_" + TableText::lowerKey(deduratedPos));
    auto anchor = getObj("animacaoPlaceholder");
    // Comes before the check for clips, so the punishment state records the accusation even when
    // nothing can be shown.
    punishment.onAccusation();
    if (!accuse || !from || !anchor) return;
    std::weak_ptr<pf::MovieClip> weak = accuse;
    const double fromX = from->x() + 120, fromY = from->y() + 40;
    // Queued because the accusation clip is shared: setting its position now could shift it while
    // an earlier accusation is still playing.
    queueStep(0, [weak, fromX, fromY] {
        if (auto c = weak.lock()) {
            c->setX(fromX);
            c->setY(fromY);
        }
    });
    // The clip flies from the accuser's seat to the anchor, with the same offset at both ends: an
    // accuser at (200, 100) gives a start of (320, 140).
    animTimeline->append(pf::Tween::to(*accuse, 1, {{"x", anchor->x() + 120}, {"y", anchor->y() + 40}},
                                       {.onStart =
                                            [weak] {
                                                TableSound::play(GameSoundsFiles::MAUMAU_ACCUSATION_SFX);
                                                if (auto c = weak.lock()) {
                                                    c->setVisible(true);
                                                    c->gotoAndPlay(1);
                                                }
                                            },
                                        .owner = owner()}));
    // With an alias given, or no clip for the accused seat, the accusation waits at the anchor for
    // 2.5 seconds. Otherwise it spends the same time gliding on to the accused.
    if (!deduratedAlias.empty() || !to)
        queueStep(CALL_HOLD_S, [] {});
    else
        animTimeline->append(pf::Tween::to(*accuse, CALL_HOLD_S, {{"x", to->x() + 120}, {"y", to->y() + 40}},
                                           {.owner = owner()}));
}

// ---------------------------------------------------------------------- punishments

void MauMauGameScreen::mustPayPunishment(const std::string& position) {
    const std::string s = TableText::lowerKey(position);
    queueStep(0.1, [this, s] {
        hideAllTimers();
        auto ring = clip("current_player_" + s);
        if (ring) ring->gotoAndStop("red");
        if (auto ball = clip("bola_" + s)) {
            auto inner = ball->getChild<pf::MovieClip>("bola");
            // The count is read when the step runs, not when the call came, so it includes changes
            // made in between. A count of 4 shows as "+4", and a ball already on show gets the new
            // number too.
            if (auto count = inner ? inner->getChild<pf::TextField>("numero") : nullptr)
                count->setText("+" + std::to_string(punishment.count()));
            // The entrance plays only for a hidden ball with a punishment pending, so a rise from
            // +2 to +4 does not replay it.
            if (!ball->visible() && punishment.pending()) {
                ball->gotoAndPlay("in");
                ball->setVisible(true);
                gameScreen->addChild(ball);
            }
        }
        // Shown last, after hideAllTimers has run, so that call cannot hide the red ring again.
        if (ring) ring->setVisible(true);
    });
}

void MauMauGameScreen::showPunishmentMessage(const std::string& position) {
    auto strip = getObjAs<pf::DisplayObjectContainer>("errorMessage");
    if (!strip) return;
    const std::string text = position == myPlayerPos
                                 ? getString("maumauPunishment")
                                 : getString("maumauPlayerPunishment", {getNickByPosition(position)});
    auto mc = std::dynamic_pointer_cast<pf::MovieClip>(strip);
    // Back to the first frame before measuring, since a long text may have left the strip on the
    // second.
    if (mc) mc->gotoAndStop(1);
    auto msg = strip->getChild<pf::TextField>("msg");
    if (msg) {
        msg->setText(text);
        // A text 420 wide in a field of 400 moves the strip to frame 2. The field is fetched and
        // filled again there, because another frame may hold a different "msg".
        if (mc && msg->textWidth() > msg->width()) {
            mc->gotoAndStop(2);
            if (auto wide = strip->getChild<pf::TextField>("msg")) wide->setText(text);
        }
    }
    strip->setVisible(true);
    // Adding the strip to its own parent again raises it above its siblings.
    if (auto parent = strip->parent()) parent->addChild(strip);
    strip->setAlpha(0);
    pf::Tween::to(*strip, 0.17, {{"alpha", 1}}, {.owner = owner()});
}

void MauMauGameScreen::hidePunishmentMessage() {
    auto strip = getObj("errorMessage");
    if (!strip || !strip->visible()) return;
    // Only the alpha changes: the strip stays visible but fully transparent until
    // punishmentComplete puts it away.
    pf::Tween::to(*strip, 0.5, {{"alpha", 0}}, {.owner = owner()});
}

void MauMauGameScreen::punishmentComplete() {
    auto strip = getObj("errorMessage");
    if (!strip) return;
    // Stops a running fade first, which would otherwise go on changing the alpha after it is
    // reset. The strip ends hidden but opaque, ready for the next message that merely makes it
    // visible.
    pf::Tween::killTweensOf(*strip);
    strip->setVisible(false);
    strip->setAlpha(1);
}

void MauMauGameScreen::putOutBolaPunishment(const std::string& seat) {
    // Acts at once, outside the queue. A seat whose ball is missing or hidden is left as it is, so
    // the call does no harm for a player without a punishment.
    if (auto ball = clip("bola_" + TableText::lowerKey(seat)); ball && ball->visible())
        ball->gotoAndPlay("out");
}

}  // namespace zt
