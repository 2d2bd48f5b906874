// Match start: the waiting display, the begin confirmation and its
// countdown, pay to play, the entry-fee animation and the start of dealing;
// the table's published start calls and hooks forward here.
#include <algorithm>
#include <cstdlib>

#include "extension/AdvertsExtension.h"
#include "extension/AnalyticsExtension.h"
#include "extension/AttributionExtension.h"
#include "extension/EventAnalytics.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "graphics/component/BotDificultyDialog.h"
#include "graphics/screen/Dialog.h"
#include "graphics/shell/UserCredit.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableStart.h"
#include "graphics/table/TableWaitingInternal.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/GlowFilter.h"
#include "platform/loop/Event.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweenable.h"
#include "sound/GameSoundsFiles.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace detail::waiting;

namespace {

// The box handed to Screen::adjustLogo along with logoCentre. The line under the logo has its own
// fixed heights in waitingLineY, so a taller logo needs those numbers changed too.
constexpr double LOGO_WIDTH = 300;
constexpr double LOGO_HEIGHT = 150;

/// Where the waiting display stands: the logo's centre and the line under it, between the north
/// seat's light and the side seats.
pf::Point logoCentre(bool landscape) {
    // Dividing by 2.0 keeps the half unit: x is 568.5, where integer division would give 568.
    return landscape ? pf::Point{1137 / 2.0, 236} : pf::Point{320, 390};
}

// The line sits 86 units below the logo's centre in landscape (322 - 236) and 88 in portrait (478
// - 390). Half the logo box is 75, which leaves a gap of 11 or 13 units for a centred logo.
double waitingLineY(bool landscape) {
    return landscape ? 322 : 478;
}

/// A yellow glow whose blur widens as the tween runs.
class WideningGlow : public pf::Tweenable {
  public:
    // Holds the target weakly, so a running glow does not keep a removed clip alive.
    explicit WideningGlow(std::weak_ptr<pf::DisplayObject> target) : target_(std::move(target)) {}
    bool getNumber(std::string_view prop, double& out) const override {
        if (prop != "blur") return false;
        out = blur_;
        return true;
    }
    // Each step replaces the target's whole filter list with one new glow, so a filter set on it
    // earlier does not survive. If the target is gone, the value is still stored and nothing is
    // drawn.
    bool setNumber(std::string_view prop, double value) override {
        if (prop != "blur") return false;
        blur_ = value;
        if (auto t = target_.lock())
            t->setFilters({std::make_shared<pf::GlowFilter>(0xFFD400, 1, value, value, 2, 2)});
        return true;
    }

  private:
    std::weak_ptr<pf::DisplayObject> target_;
    double blur_ = 2;
};

}  // namespace

// The strings are the published names through which these methods are reached, so renaming a C++
// method must leave its string as it is.
void GameScreen::addStartMethods(pf::MethodTable& t) {
    t.add("beginConfirmation", &GameScreen::beginConfirmation)
        .add("wannaPayForPlay", &GameScreen::wannaPayForPlay)
        .add("onPay", &GameScreen::onPay, {"", 100, 100})
        .add("beginDistribution", &GameScreen::beginDistribution)
        .add("onRequestRankingPolicyPlay", &GameScreen::onRequestRankingPolicyPlay);
}

void GameScreen::beginConfirmation() {
    start_.beginConfirmation();
}

void GameScreen::wannaPayForPlay() {
    start_.wannaPayForPlay();
}

void GameScreen::onPay(const std::string& payer, int bet, double oldBetValue) {
    start_.onPay(payer, bet, oldBetValue);
}

void GameScreen::beginDistribution() {
    start_.beginDistribution();
}

// The button press, the countdown and the coin flight in TableStart all come back through this
// entry on the table instead of calling TableStart::begin directly.
void GameScreen::begin(const pf::DisplayObjectPtr& button) {
    start_.begin(button);
}

void GameScreen::showLogoAndWaitingPlayersText() {
    start_.showLogoAndWaitingPlayersText();
}

void GameScreen::removeGameLogo() {
    start_.removeGameLogo();
}

pf::DisplayObjectPtr GameScreen::getGameLogo() const {
    return start_.getGameLogo();
}

// ================================================================ the part

TableStart::TableStart(GameScreen& table) : table_(table) {}

TableStart::~TableStart() = default;

// ================================================================ the waiting display

void TableStart::showLogoAndWaitingPlayersText() {
    // waitingText doubles as the "already shown" mark: further calls do nothing until
    // removeGameLogo resets it.
    if (waitingText) return;
    table_.bots().ensureBotsButton();
    createGameLogo();
    pf::DisplayObjectContainer* holder =
        table_.gameScreen ? static_cast<pf::DisplayObjectContainer*>(table_.gameScreen.get())
                          : static_cast<pf::DisplayObjectContainer*>(table_.gameLayer.get());
    const bool landscape = table_.isLandscape();
    waitingText = pf::ClipLibrary::createAs<pf::MovieClip>("WaitingForPlayersText");
    // Without the clip the logo stays up but no dot timer starts, and since waitingText is still
    // null the next call tries again.
    if (!waitingText) return;
    waitingText->setX(logoCentre(landscape).x);
    waitingText->setY(waitingLineY(landscape));
    waitingText->setMouseEnabled(false);
    if (table_.gameTraits().waitingTextInBox) {
        // The text goes into the table's own box, above the board.
        setLabel(*waitingText, "text", "");
        if (auto box = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(table_.getObj("waitingMsg"))) {
            setLabel(*box, "msg", GameScreen::getString("waitingOtherPlayers"));
            table_.guiLayer->addChild(std::static_pointer_cast<pf::DisplayObject>(box));
            box->setVisible(true);
        }
    } else {
        setLabel(*waitingText, "text", GameScreen::getString("waitingOtherPlayers"));
    }
    holder->addChild(waitingText);
    // The clip is hidden, not skipped, so waitingText still marks the display as shown.
    if (table_.roomType == "TREINO") waitingText->setVisible(false);
    // Stops the timer of an earlier showing before it is replaced. The new one has no repeat
    // limit; removeGameLogo is what stops it.
    if (watingTextTimer) watingTextTimer->stop();
    watingTextTimer = std::make_unique<pf::Timer>(800, 0, table_.owner());
    watingTextTimer->addEventListener(
        pf::TimerEvent::TIMER, [this](pf::Event&) { onTimerTick(); }, table_.owner());
    watingTextTimer->start();
}

// Builds the logo once and afterwards only puts it back on stage. Its position is worked out at
// that first build, from the orientation at the time.
void TableStart::createGameLogo() {
    pf::DisplayObjectContainer* holder =
        table_.gameScreen ? static_cast<pf::DisplayObjectContainer*>(table_.gameScreen.get())
                          : static_cast<pf::DisplayObjectContainer*>(table_.gameLayer.get());
    if (!gameLogo) {
        gameLogo = getGameLogo();
        if (!gameLogo) return;
        const pf::Point c = logoCentre(table_.isLandscape());
        Screen::adjustLogo(*gameLogo, LOGO_WIDTH, LOGO_HEIGHT, nullptr, c.x, c.y);
        gameLogo->setCacheAsBitmap(true);
        if (auto clip = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(gameLogo))
            clip->setMouseChildren(false);
    }
    // The holder can differ between calls, gameLayer first and gameScreen once that exists, so the
    // logo moves to the current one. When it is already there, it is not added again.
    if (gameLogo->parent() != holder) holder->addChild(gameLogo);
}

// Adds one dot per tick and strips them once there are three. "Wait" becomes "Wait.", "Wait..",
// "Wait..." and then "Wait" again, a cycle of four ticks or 3.2 seconds. A text that already ends
// in three dots loses them on the first tick.
void TableStart::onTimerTick() {
    if (!waitingText) return;
    auto field = std::dynamic_pointer_cast<pf::TextField>(waitingText->getChildByName("text"));
    if (!field) return;
    std::string text = field->text();
    if (auto dots = text.find("..."); dots != std::string::npos)
        text.erase(dots, 3);
    else
        text += ".";
    field->setText(text);
}

void TableStart::removeGameLogo() {
    table_.invites().removeFacebookFriendsButton();
    removeFromParent(gameLogo);
    if (watingTextTimer) watingTextTimer->stop();
    removeFromParent(waitingText);
    // Lets showLogoAndWaitingPlayersText build the display again, and makes onTimerTick return
    // early.
    waitingText.reset();
    if (table_.gameTraits().waitingTextInBox)
        if (auto box = table_.getObj("waitingMsg")) box->setVisible(false);
    table_.bots().resetBotsButton();
    table_.bots().removeMatchmakingScreen();
    table_.invites().closeInviteSearch();
    // A negative coin cache leaves the user's coins untouched; a cached 0 is copied like any other
    // amount.
    if (DIVUUser::isLogged())
        if (auto user = DIVUUser::getInstance(); user && UserCredit::userCoinsCache >= 0)
            user->coins = static_cast<int64_t>(UserCredit::userCoinsCache);
}

// Asks Screen for the logo of the table's game type; it does not return the clip kept in gameLogo.
pf::DisplayObjectPtr TableStart::getGameLogo() const {
    return Screen::getGameLogoMovieClip(table_.gameType);
}

// Looks for each colour under two names, such as "green" and "logo_green". A mark without a frame
// labelled for the locale keeps the frame it shows.
void TableStart::translateGameLogoText(const pf::DisplayObjectPtr& divisaoCentral) {
    auto divider = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(divisaoCentral);
    if (!divider) return;
    const std::string frame = ResourceBundle::getLocaleFrame();
    for (const char* color : {"green", "blue", "red", "black"}) {
        for (const std::string& name : {std::string(color), std::string("logo_") + color}) {
            auto mark = std::dynamic_pointer_cast<pf::MovieClip>(divider->getChildByName(name));
            if (mark && mark->frameOfLabel(frame) > 0) mark->gotoAndStop(frame);
        }
    }
}

// ================================================================ the begin confirmation

void TableStart::beginConfirmation() {
    table_.invites().removeFacebookFriendsButton();
    if (table_.autoBot) {
        table_.begin();
        return;
    }
    const auto& button = takeButtonForBegin(1);
    button->setAlpha(0);
    // The button comes into view after the animations already queued (players walking in).
    table_.animTimeline->append(
        pf::Tween::to(*button, 0.5, {{"alpha", 1}},
                      {.delay = 0.1, .onComplete = [this] { loadConfirm(); }, .owner = table_.owner()}));
}

void TableStart::loadConfirm() {
    // Stops an earlier countdown, so that two of them cannot both begin the match.
    if (t) t->stop();
    // Ten ticks of 1000 ms: after 10 seconds without a press, onTimerEnd begins the match.
    t = std::make_unique<pf::Timer>(1000, 10, table_.owner());
    t->addEventListener(
        pf::TimerEvent::TIMER_COMPLETE, [this](pf::Event&) { onTimerEnd(); }, table_.owner());
    t->start();
    if (mc && mc != table_.bots().botsButton) {
        // A table's own begin button.
        mc->setVisible(true);
        table_.moveToTop(mc);
        return;
    }
    // The current frame is read before the call, so the button keeps its look even if placing it
    // again changes the frame. The call also clears the press handler, which is why okPressed is
    // attached only afterwards.
    const auto& button = takeButtonForBegin(table_.bots().ensureBotsButton()->currentFrame());
    button->setAlpha(1);
    table_.moveToTop(button);
    table_.bots().setBotsButtonPress([this] { okPressed(); });
}

// Turns the shared bots button into the begin button: stops its animations, sets frame and label,
// and records it in mc so that begin and beginDistribution can hide it. The caller sets the alpha
// and, later, the press handler.
const pf::MovieClipPtr& TableStart::takeButtonForBegin(int frame) {
    // Placed first: the waiting check that placing runs may draw the fill-with-bots button, and
    // the begin button must come out of it as the begin button, whose press only begins.
    table_.addBotsButton();
    const auto& button = table_.bots().ensureBotsButton();
    if (table_.bots().botsBarTween) {
        table_.bots().botsBarTween->kill();
        table_.bots().botsBarTween.reset();
    }
    // An earlier fade still running would go on changing the alpha that the caller sets next.
    pf::Tween::killTweensOf(*button);
    button->gotoAndStop(frame);
    button->setVisible(true);
    button->setMouseEnabled(true);
    setButtonLabel(*button, GameScreen::getString("initMatch"));
    // Pressing does nothing while the button fades in; loadConfirm or loadWannaPlay attaches the
    // real handler.
    table_.bots().setBotsButtonPress({});
    mc = button;
    return button;
}

void TableStart::okPressed() {
    table_.begin(mc);
}

void TableStart::onTimerEnd() {
    table_.begin(mc);
}

// Accepts a null button, as in the autoBot path. The countdown stops first, so a press is not
// followed by a second begin when the time runs out.
void TableStart::begin(const pf::DisplayObjectPtr& button) {
    if (t) t->stop();
    if (button) {
        // Clears the handler only on the shared button; a button of the table's own is just
        // hidden.
        if (button == table_.bots().botsButton) table_.bots().setBotsButtonPress({});
        button->setVisible(false);
    }
    TableSound::play(GameSoundsFiles::CLICK_SFX);
    // Only passes the confirmation on. The table is marked as begun later, in beginDistribution.
    table_.propagateMethod("onBeginConfirmation");
}

// ================================================================ pay to play

void TableStart::wannaPayForPlay() {
    table_.invites().dropInvitedFriendAlert();
    table_.invites().removeFacebookFriendsButton();
    if (table_.autoBot) {
        table_.begin();
        return;
    }
    const auto& button = takeButtonForBegin(2);
    button->setAlpha(0);
    // Puts the mask one mask width to the left of the bar: a bar at x 10 with a mask 120 wide
    // gives x -110, so the bar starts uncovered when both are drawn from their left edge.
    if (auto bar = button->getChildByName("bar"))
        if (auto mask = button->getChildByName("bar_mask")) mask->setX(bar->x() - mask->width());
    table_.animTimeline->append(
        pf::Tween::to(*button, 0.5, {{"alpha", 1}},
                      {.delay = 0.1, .onComplete = [this] { loadWannaPlay(); }, .owner = table_.owner()}));
}

void TableStart::loadWannaPlay() {
    if (mc && mc != table_.bots().botsButton) {
        mc->setVisible(true);
        table_.moveToTop(mc);
        return;
    }
    const auto& button = table_.bots().ensureBotsButton();
    button->setVisible(true);
    button->setAlpha(1);
    table_.moveToTop(button);
    // No countdown: this match never begins by itself.
    table_.bots().setBotsButtonPress([this] { payToPlay(); });
}

void TableStart::payToPlay() {
    // Cleared before anything else, because the coin's flight and glow take two seconds and a
    // second press in that time would count off another play.
    table_.bots().setBotsButtonPress({});
    pf::DisplayObjectPtr button = mc ? mc : pf::DisplayObjectPtr(table_.bots().ensureBotsButton());
    auto credits = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(table_.getObj("tableCredits"));
    auto coin = credits ? table_.getObj("coin", credits.get()) : nullptr;
    auto plays =
        credits ? std::dynamic_pointer_cast<pf::TextField>(table_.getObj("plays", credits.get())) : nullptr;
    auto coinSlot = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(
        table_.getObj("coinSlot", dynamic_cast<pf::DisplayObjectContainer*>(button.get())));
    pf::DisplayObjectPtr slot = coinSlot ? table_.getObj("slot", coinSlot.get()) : nullptr;
    // Aims at the inner "slot" when there is one, otherwise at the whole coinSlot.
    if (!slot) slot = coinSlot ? std::static_pointer_cast<pf::DisplayObject>(coinSlot) : nullptr;
    if (plays) {
        // Lowers the displayed count only, and never below 0: "3" becomes "2", while "0" or a text
        // that is not a number becomes "0". This happens even when no coin can fly.
        const int left = std::max(0, std::atoi(plays->text().c_str()) - 1);
        plays->setText(std::to_string(left));
    }
    // A table without the credits display or the slot shows no flight and begins at once.
    if (!coin || !slot) {
        table_.begin(button);
        return;
    }
    playCoinIntoSlot(coin, slot, button);
}

// Flies a coin from the credits display to the slot in one second, lets it glow for another, then
// removes it and begins the match with the given button.
void TableStart::playCoinIntoSlot(const pf::DisplayObjectPtr& creditsCoin, const pf::DisplayObjectPtr& slot,
                                  const pf::DisplayObjectPtr& button) {
    constexpr double R = 20;
    pf::DisplayObjectPtr flying;
    if (pf::ClipLibrary::has("TableMc")) {
        if (auto clip = pf::ClipLibrary::createAs<pf::MovieClip>("TableMc")) {
            clip->gotoAndStop(2);
            flying = clip;
        }
    }
    if (!flying) flying = ClipArt::coin(R);
    // Both ends are measured in the animation layer's coordinates, because the coin and the slot
    // sit under different parents.
    const auto from = creditsCoin->getBounds(table_.animationLayer.get());
    const auto to = slot->getBounds(table_.animationLayer.get());
    const auto own = flying->getBounds(flying.get());
    // A clip with empty bounds would make the scale a division by zero, so the drawn coin's
    // diameter of 40 stands in.
    const double w = own.width > 0 ? own.width : 2 * R;
    table_.animationLayer->addChild(flying);
    flying->setScale(from.width / w);
    // Lines up the centres wherever the clip's origin lies. With own.x -20, own width 40, from.x
    // 100 and from.width 30, the scale is 0.75, the clip's own centre is 0 and x becomes 115.
    flying->setX(from.x + from.width / 2 - (own.x + own.width / 2) * flying->scaleX());
    flying->setY(from.y + from.height / 2 - (own.y + own.height / 2) * flying->scaleY());
    const double endScale = to.width / w;
    std::weak_ptr<pf::DisplayObject> weak = flying;
    // The end position uses endScale, not the current scale, because the coin changes size on the
    // way and must be centred at its final size.
    pf::Tween::to(*flying, 1,
                  {{"x", to.x + to.width / 2 - (own.x + own.width / 2) * endScale},
                   {"y", to.y + to.height / 2 - (own.y + own.height / 2) * endScale},
                   {"scaleX", endScale},
                   {"scaleY", endScale}},
                  {.ease = pf::Ease::quadInOut,
                   .onComplete =
                       [this, weak, button] {
                           // The tween works on a reference to the glow; capturing the shared
                           // pointer in its completion handler keeps the glow alive until then.
                           auto glow = std::make_shared<WideningGlow>(weak);
                           TableSound::play(GameSoundsFiles::TURN_LOST_SFX);
                           pf::Tween::to(*glow, 1, {{"blur", 24}},
                                         {.onComplete =
                                              [this, glow, weak, button] {
                                                  // The match begins even if the coin has already
                                                  // gone.
                                                  if (auto f = weak.lock()) removeFromParent(f);
                                                  table_.begin(button);
                                              },
                                          .owner = table_.owner()});
                       },
                   .owner = table_.owner()});
}

// ================================================================ the entry fee

void TableStart::onPay(const std::string& payer, int bet, double oldBetValue) {
    // No old bet counts as an unchanged one, so a first payment of 100 is an entry fee and not a
    // raise from 0.
    if (oldBetValue == 0) oldBetValue = bet;
    if (payer.empty()) return;
    // A bet of 200 over an old 100 is queued here; an equal or lower one goes on to the entry fee.
    // A second raise by a waiting payer is dropped, and the first amount stays.
    if (bet > oldBetValue) {
        // A raise waits for the bet dialog to close; one per player until then.
        if (std::find(betAnimationPosition.begin(), betAnimationPosition.end(), payer) ==
            betAnimationPosition.end()) {
            // The two lists run in parallel, payer and amount at the same index, so they must grow
            // and be cleared together.
            betAnimationPosition.push_back(payer);
            betAnimationValues.push_back(bet);
        }
        return;
    }
    // One animation already covers every seat, so the payments of the other players that follow
    // add nothing.
    if (playedPayBetAnimation) return;
    playedPayBetAnimation = true;
    // The first payment: the coins of every seat fly with the entry fee.
    table_.stakes().playBetAnimation(payer, bet, true);
}

// ================================================================ dealing begins

void TableStart::beginDistribution(bool startsAMatch) {
    if (table_.scoreboard) table_.scoreboard->setVisible(true);
    table_.gameBegan = true;
    table_.canSave = true;
    table_.matchEnd().playAgain = false;
    table_.bots().resetBotsButton();
    if (table_.isLandscape() && table_.hasAds()) table_.bots().removeMatchmakingScreen();
    ExtensionManager::getAds().loadRewardedVideo();
    // Only the analytics depend on this flag; the rest of the setup runs for every deal.
    if (startsAMatch) {
        try {
            // For a game type "buraco" in landscape the events are start_match, play_BURACO and
            // play_BURACO_land. An exception in one skips those after it and the attribution call,
            // but the deal goes on.
            const std::string g = upper(table_.gameType);
            for (const std::string& name : {std::string("start_match"), "play_" + g,
                                            "play_" + g + (table_.isLandscape() ? "_land" : "_port")}) {
                EventAnalytics event(name);
                ExtensionManager::getAnalytics().trackEventObject(event);
            }
            ExtensionManager::getAttributionExtension().setRegisterStartMatch(
                g, table_.roomType, table_.isTreino(), BotDificultyDialog::currentDificultyName());
        } catch (...) {
            // Analytics never stop a deal.
        }
    }
    removeGameLogo();
    // The match starts: nobody is invited any more.
    table_.invites().removeFacebookFriendsButton();
    table_.invites().closeInviteSearch();
    // Hides the begin button also when dealing starts without a press or a countdown having gone
    // through begin.
    if (mc) mc->setVisible(false);
    if (!table_.gameTraits().keepsLoopOnDeal) TableSound::stopLoop();
    // The match clock starts with the deal.
    if (table_.scoreboard) table_.scoreboard->startMatchTimer();
    auto& store = Register::getInstance();
    store.setValue("first_access_fast_game_config_enable", pf::Value(false));
    store.save();
    // Raises still waiting belong to the time before this deal and must not play during it.
    betAnimationPosition.clear();
    betAnimationValues.clear();
}

}  // namespace zt
