// Card: the highlight levels, the trick marks and their effect, and the marks of Conquián and Belote.
#include "graphics/cards/Card.h"

#include "graphics/cards/CardInternal.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "utils/Random.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace detail::card;

// Runs on three clocks: the mark's run at 0.1 s, the swell from 0 to 0.2 s, and the return to size
// from 0.7 to 1 s. That return restores the scale alone, so the added turn stays on the card.
void Card::playTrickEffect() {
    CardParts& p = *parts_;
    const double turn = 11 - 4 * Random().getNext();
    pf::OwnerRef ref = owner();
    pf::TweenVars at;
    at.owner = ref;
    // Read now and captured by value, so a flag that changes during the 0.1 s wait does not switch
    // the run. Manilha goes before simples, and the draw run needs both to have given no clip.
    const bool manilha = vazaManilha_, simples = vazaSimples_, draw = vazaDraw_;
    auto flareClip = p.flare;
    auto win = manilha ? p.vazaWinAnimation : simples ? p.vazaWinSimpleAnimation : nullptr;
    auto tie = p.vazaDrawAnimation;
    pf::Tween::delayedCall(
        0.1,
        [win, flareClip, tie, draw, ref] {
            if (win) {
                playRun(win.get(), 2, 30, ref);
                toFront(flareClip);
                playRun(flareClip.get(), 2, 30, ref);
            } else if (draw) {
                playRun(tie.get(), 2, 30, ref);
            }
        },
        at);
    // Call this on a card at rest: the scale it has at this moment is the one it settles back to.
    const double sx = scaleX(), sy = scaleY();
    pf::TweenVars grow;
    grow.owner = ref;
    pf::Tween::to(*this, 0.2, {{"scaleX", sx * 1.1}, {"scaleY", sy * 1.1}, {"rotation", rotation() + turn}},
                  grow);
    if (draw) {
        const double x0 = x();
        // Pairs of delay and offset from the start x. Each step lasts 0.05 s, so they follow end
        // to end from 0.4 to 0.55 s, and the last one lands on x0 again.
        const double steps[3][2] = {{0.4, -5}, {0.45, 5}, {0.5, 0}};
        for (const auto& step : steps) {
            pf::TweenVars shake;
            shake.delay = step[0];
            shake.owner = ref;
            pf::Tween::to(*this, 0.05, {{"x", x0 + step[1]}}, shake);
        }
    }
    pf::TweenVars settle;
    settle.delay = 0.7;
    settle.ease = pf::Ease::quadInOut;
    settle.owner = ref;
    pf::Tween::to(*this, 0.3, {{"scaleX", sx}, {"scaleY", sy}}, settle);
}

void Card::setHighlight(bool v) {
    highlight_[0] = v;
    // Switching the main highlight off drops the four further levels too; switching it on leaves
    // them as they are.
    if (!v)
        for (int i = 1; i < 5; ++i) highlight_[i] = false;
    showCard(false);
}

void Card::setLevel(int index, bool v) {
    // The index must be 0 to 4; slot 0 is the one setHighlight writes.
    highlight_[index] = v;
    showCard(false);
}

void Card::setHighlightShade(bool v) {
    highlightShade_ = v;
    showCard(false);
}

void Card::setHighlightError(bool v) {
    highlightError_ = v;
    showCard(false);
}

void Card::setTrickMark(bool& flag, bool v) {
    flag = v;
    showCard(false);
}

void Card::setHighlightVazaWinnerManilha(bool v) {
    setTrickMark(vazaManilha_, v);
}

void Card::setHighlightVazaWinnerSimples(bool v) {
    setTrickMark(vazaSimples_, v);
}

void Card::setHighlightVazaDraw(bool v) {
    setTrickMark(vazaDraw_, v);
}

void Card::enableShade() {
    show(parts_->card->getChildByName("disablefx"), true);
}

void Card::setForzado(bool v) {
    const CardParts& p = *parts_;
    show(p.forzado, v);
    if (v && p.forzado)
        setText(p.forzado->getChild<pf::TextField>("forzarText"),
                ResourceBundle::get("conquianForzarCardText"));
}

void Card::placeWinningMark(bool cardMaker) {
    if (auto& mark = parts_->beloteWinning) {
        mark->setX(cardMaker ? WINNING_MAKER_X : WINNING_X);
        mark->setY(cardMaker ? WINNING_MAKER_Y : WINNING_Y);
    }
}

void Card::showBelotePts(bool showIt, int pts, bool trunfo, bool winning) {
    CardParts& p = *parts_;
    if (fliped_) {
        show(p.belotePts, false);
        show(p.beloteWinning, false);
        return;
    }
    if (p.belotePts) {
        if (showIt) {
            toFront(p.belotePts);
            // A negative pts means no value: the old text stays and the badge is hidden below.
            // Zero is a value and shows as "0".
            if (pts > -1) setText(p.belotePts->getChild<pf::TextField>("pts"), std::to_string(pts));
        }
        show(p.belotePts, showIt && pts > -1);
        p.belotePts->gotoAndStop(trunfo ? "green" : "gray");
    }
    auto& mark = p.beloteWinning;
    if (!mark) return;
    if (showIt) {
        toFront(mark);
        placeWinningMark(cardTypeRegister_ == TARVO_139);
    }
    // Read before the mark is moved. It is true once the entrance has run and stopped at "out",
    // and it decides whether the entrance still has to play or an exit is due.
    const bool restsAtOut = mark->currentFrameLabel() == "out" && !mark->isPlaying();
    show(mark, false);
    if (!showIt) return;
    if (winning) {
        if (auto crown = mark->getChild<pf::MovieClip>("crown"))
            crown->gotoAndStop(trunfo ? "green" : "gray");
        // A crown already resting keeps its pose, so repeated calls do not replay the entrance.
        if (!restsAtOut) mark->gotoAndPlay("in");
        show(mark, true);
    } else if (restsAtOut) {
        // The exit starts from the rest pose at "out".
        mark->gotoAndPlay(mark->frameOfLabel("out") + 1);
        // The mark must be visible while it fades. A mark that neither wins nor rests at "out"
        // stays hidden.
        show(mark, true);
    }
}

}  // namespace zt
