// The meld area's labels: each meld's size and state (plain, clean or dirty
// canastra, canastra of 500 or 1000, Tranca red threes) on a label and the
// bar under it with the meld's points, and the score effect and stars that
// greet a new or changed canastra.
#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "buraco/BuracoGameScreen.h"
#include "buraco/BuracoMeldArea.h"
#include "buraco/BuracoMeldRules.h"
#include "game/GameType.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"

namespace zt {

namespace {

// The same two point colours are defined again beside the show-points toggle. They must match, or
// turning the points on would recolour a bar that the score effect had already coloured.
constexpr uint32_t kCleanPoints = 0x996600;
constexpr uint32_t kLabelsWhite = 0xFFFFFF;
constexpr uint32_t kRed = 0xFF0000;

/// What a meld's label shows, from the state table of the meld labels.
struct LabelState {
    // The badge takes frame, or upsideFrame when it hangs above the meld; the bar under it takes
    // extension. An empty score means no effect text is shown.
    std::string frame, upsideFrame, extension = "normal", score;
    bool red = false, stars = false, canastra = false;
};

// Works out the look from the meld as it is now, and the score from what changed since the last
// showing. A clean meld going from 6 to 7 cards gives "+200"; going on from 7 to 8 it gives no
// score, since prevSize is no longer below 7.
LabelState labelState(size_t len, bool dirty, bool has1000, bool red3, bool sideHasCanastra, int prevSize,
                      const std::string& prevState) {
    LabelState s;
    if (red3) {
        // A red-three meld changes badge once its side owns a meld of seven or more. It returns
        // before canastra is set, so it gets no effect, stars or coloured bar.
        s.frame = sideHasCanastra ? "limpa" : "red3";
        s.upsideFrame = sideHasCanastra ? "limpa2" : "red32";
        return s;
    }
    if (len <= 6) {
        s.frame = "normal";
        s.upsideFrame = "normal2";
        return s;
    }
    s.canastra = true;
    // Tests the prefix because prevState is a bar state, which ends in "_vert" when melds stand in
    // columns.
    const bool wasClean = prevState.rfind("limpa", 0) == 0;
    if (dirty) {
        s.frame = "suja";
        s.upsideFrame = "suja2";
        s.extension = "suja";
        if (prevSize < 7) {
            // A new dirty canastra is greeted with its full 100. One that was clean until now
            // shows the loss instead, 200 down to 100, in red. One that was already dirty shows
            // nothing.
            s.score = "+100";
        } else if (wasClean) {
            s.score = "-100";
            s.red = true;
        }
        return s;
    }
    s.stars = true;
    // The longer lengths are tested first, since 13 and 14 cards would also pass as a plain clean
    // canastra. Growing from 12 to 13 shows "+500", and the next card shows "+1000".
    if (has1000 && len >= 14) {
        s.frame = "mil";
        s.upsideFrame = "mil2";
        s.extension = "mil";
        if (prevSize < 14) s.score = "+1000";
    } else if (has1000 && len == 13) {
        s.frame = "mil";
        // With 13 cards the upright badge and the bar use the "mil" look, while the upside-down
        // badge stays on the clean one.
        s.upsideFrame = "limpa2";
        s.extension = "mil";
        if (prevSize < 13) s.score = "+500";
    } else {
        s.frame = "limpa";
        s.upsideFrame = "limpa2";
        s.extension = "limpa";
        // A canastra that turns from dirty to clean shows just the difference, "+100", because its
        // first 100 was greeted earlier.
        if (prevSize < 7)
            s.score = "+200";
        else if (prevState.rfind("suja", 0) == 0)
            s.score = "+100";
    }
    return s;
}

std::string labelsLowerText(std::string s) {
    // The cast to unsigned char matters: std::tolower has undefined behaviour for negative values,
    // which accented bytes can be where char is signed.
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Never returns null: an unavailable symbol gives an empty clip. Its named children may then be
// absent, which is why callers test every getChild result. Mouse input is off so that labels and
// effects don't take taps meant for the cards.
pf::MovieClipPtr makeClip(const std::string& symbol) {
    auto c = pf::ClipLibrary::createAs<pf::MovieClip>(symbol);
    if (!c) c = std::make_shared<pf::MovieClip>();
    c->setMouseEnabled(false);
    c->setMouseChildren(false);
    return c;
}

double randomIn(double lo, double hi) {
    return lo + (hi - lo) * (static_cast<double>(std::rand()) / RAND_MAX);
}

}  // namespace

// Returns two tweens, the badge's and then the bar's, or none for a negative index or an empty
// meld. The score effect of a canastra is started here too but is not in the returned list.
std::vector<pf::AnimationPtr> BuracoMeldArea::showMeldSize(const std::string& pos,
                                                           const std::vector<CardPtr>& meld, int i,
                                                           bool refresh, double delay,
                                                           bool isReturningToPlace) {
    std::vector<pf::AnimationPtr> tweens;
    if (i < 0 || meld.empty()) return tweens;
    BuracoMeldSide& side = meldSide(pos);
    const bool columns = isMeldsInColumns();
    // Reduces pos to one name per side, so the position helpers and the delayed callbacks work
    // with "SOUTH" or "EAST" alone.
    const std::string sideSeat = &side == &southSide ? "SOUTH" : "EAST";
    // The parallel lists grow together up to index i. New entries start at size 0 and "normal", so
    // a meld first shown with seven clean cards still counts as a new canastra.
    while (static_cast<int>(side.labels.size()) <= i) {
        auto label = makeClip(columns ? "MeldLabelVertical" : "MeldLabel");
        label->setVisible(false);
        auto ext = makeClip("MeldLabelExtensionWithPoints");
        // An x of 0 marks a bar that has not been placed yet; the start callback below tests for
        // it.
        ext->setX(0);
        side.labels.push_back(label);
        side.labelExtensions.push_back(ext);
        side.labelSizes.push_back(0);
        side.extensionStates.push_back("normal");
    }
    if (side.extensionYs.size() < side.labelExtensions.size())
        side.extensionYs.resize(side.labelExtensions.size());
    auto label = side.labels[static_cast<size_t>(i)];
    auto ext = side.labelExtensions[static_cast<size_t>(i)];
    label->setName(std::string(&side == &southSide ? "meld_label_south_" : "meld_label_north_") +
                   std::to_string(i));
    auto background = ext->getChild<pf::MovieClip>("background");
    auto pts = ext->getChild<pf::TextField>("ptsTxt");
    const bool small = reachedMaxLines;
    if (small) {
        label->setScaleX(0.75);
        label->setScaleY(0.75);
        if (!isShowingMeldsPoints && background) background->setHeight(10.5);
    }
    const int last = static_cast<int>(meld.size()) - 1;
    // The badge is placed from the last card and the bar from the first, so the bar spans the
    // meld.
    const double lx = getCardPositionX(sideSeat, i, last), fx = getCardPositionX(sideSeat, i, 0);
    const double y = columns ? getCardPositionY(sideSeat, i, last) : getMeldY(sideSeat, i);
    double labelX = lx - 14, labelY = y + 20;
    if (columns) {
        double baseW = 131.5;
        // The anchor can report no width, hence the fallback. At 131.5 the badge is about 63 wide
        // and 33 high, and the centring term is (78.6 - 78.9) / 2, or -0.15.
        if (auto base = table_.getObj("meld_north_base_vertical"); base && base->width() > 0)
            baseW = base->width();
        label->setWidth(baseW * 0.48);
        label->setHeight(label->width() * 0.53);
        labelX = lx - 51 + (131 * 0.6 - baseW * 0.6) / 2;
    }
    // Comes after the column branch on purpose: in the small form these values replace whichever
    // position was worked out above.
    if (small) {
        labelX = lx - 10;
        labelY = y + 15.5;
    }
    const double bgHeight = background ? background->height() : 12;
    double extX = fx - 37, extY = y + 42;
    if (columns) {
        extX = fx - 5;
        extY = labelY + label->height() - bgHeight;
    } else if (!table_.isLandscapeGame()) {
        extX = small ? fx - 27 : fx - 36;
        extY = small ? y + 32.5 : y + 42;
    }
    // With three lines of rows in landscape the badge moves above its meld, from y + 20 to y - 52,
    // and the callbacks below keep the bar hidden.
    const bool upsideDown = table_.isLandscapeGame() && !columns && side.places.lines == 3;
    if (upsideDown) labelY -= 72;
    // Records the resting y at once, while the tween may still be on its way. The points toggle
    // measures its raise from this value rather than from the bar's current y.
    side.extensionYs[static_cast<size_t>(i)] = extY;
    // The bar goes in before the badge so that the badge is drawn over it.
    labelsLayer->addChild(ext);
    labelsLayer->addChild(label);

    std::vector<std::string> ids;
    // A null card becomes an empty id instead of being skipped, so the ids keep the meld's length
    // and positions.
    for (const auto& c : meld) ids.push_back(c ? c->value() : "");
    const bool red3 = table_.gameType == GameType::TRANCA || table_.gameType == GameType::TRANCAMANO
                          ? BuracoMeldRules::isRed3Meld(ids)
                          : false;
    const bool sideHas7 = std::any_of(side.meldsSystem.begin(), side.meldsSystem.end(),
                                      [](const auto& m) { return m.size() >= 7; });
    const bool has1000 = table_.gameType != GameType::TRANCA && table_.gameType != GameType::TRANCAMANO &&
                         table_.gameType != GameType::VEXABURACO &&
                         table_.gameType != GameType::VEXABURACOMANO;
    // Both previous values are copied before the lists are updated below; read later, the size
    // would equal the new one and no score would appear.
    const int prevSize = side.labelSizes[static_cast<size_t>(i)];
    const std::string prevState = side.extensionStates[static_cast<size_t>(i)];
    // Dirty when a card of the meld as laid out acts as a wildcard.
    const bool dirty = getJokerIndexOnMeld(pos, i, &meld) != -1;
    const LabelState state = labelState(meld.size(), dirty, has1000, red3, sideHas7, prevSize, prevState);
    // The suffix applies to the bar's frame alone. The badge has no "_vert" frames, and a meld
    // short of a canastra keeps "normal" even in columns.
    const std::string extState = state.canastra && columns ? state.extension + "_vert" : state.extension;

    // The label slides to its place.
    std::weak_ptr<pf::MovieClip> weakLabel = label;
    tweens.push_back(pf::Tween::to(*label, BuracoGameScreen::getCardTime(refresh),
                                   {{"x", labelX}, {"y", labelY}},
                                   {.delay = delay,
                                    .onComplete =
                                        [weakLabel] {
                                            if (auto l = weakLabel.lock()) {
                                                l->setVisible(true);
                                                l->setAlpha(1);
                                            }
                                        },
                                    .owner = table_.owner()}));
    // A hidden bar that becomes a canastra's does not wait for the caller's delay.
    const double extDelay = !ext->visible() && state.canastra ? 0.1 : delay;
    side.labelSizes[static_cast<size_t>(i)] = static_cast<int>(meld.size());
    std::weak_ptr<pf::MovieClip> weakExt = ext;
    // Run from the bar's start callback for an ordinary meld, and from the score effect's for a
    // canastra, so the new look appears together with its score. The clips are held weakly because
    // they may be gone by then.
    auto applyState = [this, weakLabel, weakExt, state, extState, upsideDown, sideSeat, i] {
        auto l = weakLabel.lock();
        auto e = weakExt.lock();
        if (!l || !e) return;
        BuracoMeldSide& s = meldSide(sideSeat);
        // A new deal empties the lists while an effect still waits: the label is no longer the meld's.
        const auto at = static_cast<size_t>(i);
        if (at >= s.labelExtensions.size() || s.labelExtensions[at] != e || at >= s.extensionStates.size())
            return;
        l->gotoAndStop(upsideDown ? state.upsideFrame : state.frame);
        auto& known = s.extensionStates[at];
        if (known != extState) {
            known = extState;
            if (auto bg = e->getChild<pf::MovieClip>("background")) bg->gotoAndStop(extState);
        }
    };
    const int points = table_.calculateMeldPoints(ids, dirty);
    // The span between first and last card plus a margin for the card itself: a single card gives
    // 41, or 31 when small, and 26 more while points are shown.
    const double width = lx - fx + (small ? 31 : 41);
    // Known now, so the effect and the states after it read the meld as shown.
    if (!state.canastra) side.extensionStates[static_cast<size_t>(i)] = extState;
    pf::TweenVars extVars{.delay = extDelay, .owner = table_.owner()};
    // The label counts the meld's cards when they set off, not while the queue still holds them.
    const std::string count = std::to_string(meld.size());
    extVars.onStart = [this, weakExt, weakLabel, count, width, points, state, applyState, upsideDown] {
        if (auto l = weakLabel.lock())
            if (auto size = l->getChild<pf::TextField>("size")) size->setText(count);
        auto e = weakExt.lock();
        if (!e) return;
        auto bg = e->getChild<pf::MovieClip>("background");
        auto text = e->getChild<pf::TextField>("ptsTxt");
        if (text) text->setVisible(isShowingMeldsPoints);
        if (e->x() == 0) e->setVisible(false);
        labelsLayer->addChild(e);
        if (bg) {
            bg->setWidth(isShowingMeldsPoints ? width + 26 : width);
            bg->setHeight(isShowingMeldsPoints ? 37 : 12);
            if (isShowingMeldsPoints && e->x() == 0) bg->setY(bg->y() - 22);
        }
        if (!state.canastra) applyState();
        if (text)
            text->setText(std::to_string(points) + " " +
                          labelsLowerText(GameScreen::getString("pointsAbbreviation")));
        // Must follow the resizing above, as the text is fitted to the bar's current width and
        // height.
        placeMeldPointsText(*e);
        if (upsideDown) e->setVisible(false);
    };
    // Asks the bar for its current frame rather than using the captured state. If a new canastra's
    // effect has not applied its look yet, the frame still reads "normal" and, with points off,
    // the bar stays hidden until the effect shows it.
    extVars.onComplete = [this, weakExt, red3, upsideDown] {
        auto e = weakExt.lock();
        if (!e) return;
        auto bg = e->getChild<pf::MovieClip>("background");
        const std::string st = bg ? bg->currentLabel() : "normal";
        const bool show =
            (isShowingMeldsPoints || (st != "normal" && st != "normal_vert")) && !red3 && !upsideDown;
        e->setVisible(show);
        if (bg) bg->setY(show && isShowingMeldsPoints ? -22 : 0);
        placeMeldPointsText(*e);
        // The start callback added the bar to the layer again, which can cover badges, so they are
        // lifted once more.
        moveMeldLabelsToTop();
    };
    tweens.push_back(
        pf::Tween::to(*ext, BuracoGameScreen::getCardTime(refresh), {{"x", extX}, {"y", extY}}, extVars));
    // A refresh still calls the effect, with empty text and no stars, because that is the path
    // that applies a canastra's look.
    if (state.canastra)
        showMeldScoreEffect(sideSeat, i, ext, extX, extY, refresh ? "" : state.score, state.red,
                            state.stars && !refresh, isReturningToPlace, applyState);
    return tweens;
}

void BuracoMeldArea::showMeldScoreEffect(const std::string& side, int i, const pf::MovieClipPtr& extension,
                                         double x, double y, const std::string& text, bool red, bool stars,
                                         bool isReturningToPlace, std::function<void()> applyState) {
    (void)side;
    (void)i;
    auto effect = makeClip("CanastraLimpaEffect2");
    effect->setName("canastra_effect");
    const double startX = x, startY = y - 40;
    effect->setX(startX);
    effect->setY(startY);
    effect->setAlpha(0);
    std::weak_ptr<pf::MovieClip> weakEffect = effect, weakExt = extension;
    // Waits one card time, so the score starts no earlier than a card's move takes.
    pf::TweenVars in{.delay = BuracoGameScreen::getCardTime(), .owner = table_.owner()};
    in.onStart = [this, weakEffect, weakExt, text, red, stars, startX, startY, applyState] {
        auto ext = weakExt.lock();
        if (ext && !table_.handEnd().isEndMatchShowed()) ext->setVisible(true);
        // Comes before the colour choice, which reads the frame set here, and before the return on
        // empty text, so that silent changes are applied too.
        applyState();
        if (ext)
            if (auto pts = ext->getChild<pf::TextField>("ptsTxt")) {
                auto bg = ext->getChild<pf::MovieClip>("background");
                const std::string st = bg ? bg->currentLabel() : "";
                pts->setTextColor(st == "limpa" || st == "limpa_vert" ? kCleanPoints : kLabelsWhite);
            }
        auto e = weakEffect.lock();
        if (!e || text.empty()) return;
        for (const char* name : {"text", "text2"})
            if (auto t = e->getChild<pf::TextField>(name)) {
                t->setText(text);
                if (red) t->setTextColor(kRed);
            }
        // The effect joins the scoreboard layer only when there is text, so the removal at the end
        // has to check for a parent.
        table_.getScoreboardLayer()->addChild(e);
        if (stars) showCanastraStars(startX, startY);
    };
    auto first = pf::Tween::to(*effect, 0.6, {{"alpha", 1}, {"y", startY - 35}}, in);
    // The first tween ends 0.6 after the card time and this one starts at 2.3, leaving the score
    // readable for about 1.7 seconds before it drops and fades.
    auto second = pf::Tween::to(*effect, 0.3, {{"alpha", 0}, {"y", startY + 10}},
                                {.delay = BuracoGameScreen::getCardTime() + 2.3,
                                 // Holds the effect until it has played: a tween ends with its target.
                                 .onComplete =
                                     [effect] {
                                         if (effect->parent()) effect->parent()->removeChild(effect);
                                     },
                                 .owner = table_.owner()});
    // On a return to place both tweens join the table's timeline, if there is one; otherwise they
    // run on their own delays.
    if (isReturningToPlace && table_.animTimeline) table_.animTimeline->appendMultiple({first, second});
}

void BuracoMeldArea::showCanastraStars(double effectsX, double effectsY) {
    static const double dx[] = {-10, 5, 50, 110, 175, 20, 145, 45, 170};
    static const double dy[] = {50, 5, 10, 30, -20, 30, 5, 65, 45};
    std::vector<std::shared_ptr<pf::MovieClip>> stars;
    for (int s = 0; s < 9; ++s) {
        auto star = makeClip("EstrelaCanastra");
        // Stars 0 to 4 use the first frame, 5 and 6 the second, 7 and 8 the third.
        star->gotoAndStop(s < 5 ? 1 : s < 7 ? 2 : 3);
        star->setX(effectsX + dx[s]);
        star->setY(effectsY + dy[s]);
        star->setAlpha(0);
        star->setScaleX(0);
        star->setScaleY(0);
        star->setRotation(static_cast<double>(std::rand() % 180));
        table_.getScoreboardLayer()->addChild(star);
        pf::Tween::to(*star, 0.8, {{"alpha", 1}, {"scale", 1}},
                      {.delay = randomIn(0, 0.5), .owner = table_.owner()});
        // Overwrite is off because both tweens drive the same star's alpha and can overlap: a
        // fade-in delayed by 0.5 runs until 1.3, while the fade-out may start from 0.5.
        pf::Tween::to(
            *star, 0.8, {{"alpha", 0}},
            {.delay = randomIn(0.5, 1.5), .owner = table_.owner(), .overwrite = pf::Overwrite::None});
        stars.push_back(star);
    }
    // The captured list keeps the stars alive until they are removed together.
    pf::Tween::delayedCall(BuracoGameScreen::getCardTime() + 2,
                           [stars] {
                               for (const auto& s : stars)
                                   if (s->parent()) s->parent()->removeChild(s);
                           },
                           {.owner = table_.owner()});
}

// Adding a child again moves it to the front. Labels without a parent are skipped, so one already
// taken off the table is not brought back.
void BuracoMeldArea::moveMeldLabelsToTop() {
    for (BuracoMeldSide* side : {&southSide, &northSide})
        for (const auto& l : side->labels)
            if (l && l->parent()) labelsLayer->addChild(l);
}

}  // namespace zt
