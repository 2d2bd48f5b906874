// The end-of-match screen's footer, countdown, next step, ranking rows,
// coins panel, coin rewards and close sequence.
#include <algorithm>
#include <cmath>

#include "avatar/Avatar.h"
#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "extension/WatchVideoButton.h"
#include "game/DIVUUser.h"
#include "graphics/component/BotDificultyDialog.h"
#include "graphics/matchend/GameFinalScreen.h"
#include "graphics/matchend/GameFinalScreenPlayerInfo.h"
#include "graphics/matchend/PayGameDialog.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/screen/TextTranslator.h"
#include "graphics/shell/CoinsManager.h"
#include "graphics/shell/PromisedCoins.h"
#include "graphics/shell/ShellHooks.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableText.h"
#include "graphics/util/AnimationPlayer.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "sound/GameSoundsFiles.h"
#include "utils/AppShell.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

using namespace pf;

namespace {

Logger& matchEndLog() {
    return Logger::getLogger("graphics::GameFinalScreen");
}

/// A number of the ranking text or of the coins panel as plain digits, with its minus sign.
std::string plain(double n) {
    return pf::Value(n).toText();
}

bool giveCoinsOffline() {
    return RemoteConfigFirebase::isConfEnabled("GIVE_COINS_OFFLINE", AppShell::getEnviroment() != "prod");
}

/// In a four-player free-for-all the raked amount is the pure amount less a third, plus the rake's
/// own part: pure - pure / 3 + (withRake - pure), cut toward zero.
int freeForAllRaked(int withRake, int pure) {
    // With withRake 120 and pure 100: 100 - 33.33 + 20 = 86.67, so 86. Dividing by 3.0 keeps the
    // fraction until the single cut at the end; whole-number division would give 87.
    return static_cast<int>(std::trunc(pure - pure / 3.0 + (withRake - pure)));
}

}  // namespace

// ================================================================ footer and countdown

void GameFinalScreen::tapTo(const DisplayObjectPtr& o, std::function<void()> fn) {
    if (!o) return;
    // The footer is set up more than once and its buttons change their job between frames.
    // Clearing the old click listeners keeps a tap from also running the earlier action, but it
    // drops listeners put there by others too.
    o->removeEventListeners(MouseEvent::CLICK);
    o->addEventListener(
        MouseEvent::CLICK, [fn = std::move(fn)](Event&) { fn(); }, o->owner());
    Screen::addFeedback(o.get());
}

void GameFinalScreen::footerSetup(int frame) {
    if (room() == "torneio") return;
    auto footer = std::dynamic_pointer_cast<MovieClip>(getChildByName("footer"));
    if (!footer) return;
    // Frame 2 is what showRake asks for with the coins panel; frame 1 offers the next step and
    // sharing. The buttons are looked up after the move, as a frame can bring its own children.
    footer->gotoAndStop(frame);
    auto b1 = footer->getChildByName("button1"), b2 = footer->getChildByName("button2");
    auto* t = table();
    const bool treino = room() == "treino";
    if (frame == 1) {
        tapTo(b1, [this] { nextButtonClicked(); });
        tapTo(b2, [this] { facebookShare(); });
        // A training match that was not won leads straight to the end in nextScreen, so its label
        // already offers to play again.
        setText(footer.get(), "button1Label",
                ResourceBundle::get(treino && !iWon() ? "playAgainFooter" : "continueCaps"));
        setText(footer.get(), "button2Label", ResourceBundle::get("share2"));
        // In this room nextScreen goes to the end without the coins panel, where playAgain is
        // otherwise set, so it is set here.
        if (room() == "galera" && t) t->matchEnd().playAgain = true;
    } else if (treino) {
        tapTo(b1, [this] { nextButtonClicked(); });
        setText(footer.get(), "button1Label", ResourceBundle::get("playAgainFooter"));
        for (const char* hide : {"button2", "button2Label"})
            if (auto o = footer->getChildByName(hide)) o->setVisible(false);
        // The one button stands at the right edge, its label with it.
        if (b1) {
            // Puts the button's right edge 18 short of the screen's: base width 640, button width
            // 200 and x 40 give dx 382 and x 422. The label moves by the same dx. A repeat on the
            // moved button gives 0, so nothing drifts.
            const double dx = getBaseW() - b1->width() - 18 - b1->x();
            b1->setX(b1->x() + dx);
            if (auto label = footer->getChildByName("button1Label")) label->setX(label->x() + dx);
        }
        // Moves the logo's place, which setGameLogo reads further down; the order of the two
        // matters. A place 237 wide goes to x 450.
        if (isLandscape())
            if (auto logo = footer->getChildByName("logo")) logo->setX(1137.0 / 2 - logo->width() / 2);
    } else {
        tapTo(b1, [this] { playAgainClicked(); });
        tapTo(b2, [this] { exitClicked(); });
        setText(footer.get(), "button1Label", ResourceBundle::get("playAgainFooter"));
        setText(footer.get(), "button2Label", ResourceBundle::get("exit"));
        // Holds for the countdown running out as well; exitClicked is what turns it off.
        if (t) t->matchEnd().playAgain = true;
    }
    // The labels lie over the buttons, and a label that took the tap would keep it from the
    // button.
    for (const char* name : {"button1Label", "button2Label"})
        if (auto label = std::dynamic_pointer_cast<InteractiveObject>(footer->getChildByName(name)))
            label->setMouseEnabled(false);
    if (t) setGameLogo(getGameLogoMovieClip(t->getGameType()));
    addFeedback(b1.get());
    addFeedback(b2.get());
    startCountdown();
}

void GameFinalScreen::startCountdown() {
    stopCountdown();
    if (room() == "treino" || room() == "torneio") return;
    auto* t = table();
    // Three sources in rising order: the remote value, the table's trait when above 0, and a fixed
    // 10 for galera. Remote 20 with a trait of 15 gives 15; a result of 0 or less means no
    // countdown.
    double seconds = RemoteConfigFirebase::getInt("FINAL_SCREEN_TIMER", 10);
    if (room() == "galera")
        seconds = 10;
    else if (t && t->gameTraits().finalScreenSeconds > 0)
        seconds = t->gameTraits().finalScreenSeconds;
    if (seconds <= 0) return;
    auto footer = std::dynamic_pointer_cast<DisplayObjectContainer>(getChildByName("footer"));
    auto b1 = footer ? std::dynamic_pointer_cast<DisplayObjectContainer>(footer->getChildByName("button1"))
                     : nullptr;
    auto bar = b1 ? b1->getChildByName("timer") : nullptr;
    if (!bar) return;
    // The bar starts one width to the left and slides in at an even pace, so its position shows
    // the time used: 200 wide, it is at -100 halfway.
    bar->setX(-bar->width());
    // The animation is the clock itself: its completion calls nextScreen, so without a timer bar
    // in the button there is no timed step.
    countdown_ = Tween::to(*bar, seconds, {{"x", 0}},
                           {.ease = Ease::linear, .onComplete = [this] { nextScreen(); }, .owner = owner()});
}

void GameFinalScreen::stopCountdown() {
    if (auto c = countdown_) {
        // The member is emptied before the kill, so a nested call finds nothing to stop, and c
        // keeps the tween alive while it is being killed, even from its own completion.
        countdown_.reset();
        c->kill();
    }
}

void GameFinalScreen::playAgainClicked() {
    stopCountdown();
    // Skips the choices of nextScreen and ends the match with playAgain as footerSetup left it.
    onGameEnded();
}

void GameFinalScreen::exitClicked() {
    if (auto* t = table()) t->matchEnd().playAgain = false;
    nextScreen();
}

// ================================================================ the next step

void GameFinalScreen::nextButtonClicked() {
    ScreenHooks::hooks().playClickSound();
    auto* t = table();
    // nextScreen decides by the points, so a tap that comes before them only raises the flag;
    // setRankingData calls nextScreen once they are in. An invalid match does not wait.
    if (room() == "rankeadapro" && !totalPoints && !(t && t->matchEnd().rankedProInvalidMatch)) {
        showSimpleLoading(20);
        waitingPointsResultToOpenNextScreen = true;
        return;
    }
    nextScreen();
    // For Solitaire nextScreen restarts the table and returns without closing anything, so the
    // screen is taken down here.
    if (t && t->screenKind() == ScreenKind::Solitaire && parent()) parent()->removeChild(this);
}

void GameFinalScreen::closeFinalScreen() {
    nextScreen();
}

void GameFinalScreen::nextScreen() {
    if (waitingPointsResultToOpenNextScreen) removeSimpleLoading();
    waitingPointsResultToOpenNextScreen = false;
    if (auto* solitaire = table(); solitaire && solitaire->screenKind() == ScreenKind::Solitaire) {
        solitaire->restartGame();
        return;
    }
    // onGameEnded and closeScreen clear the flag, so a late call, such as points that arrive after
    // the end, stops here. The tournament room is let through.
    if (!onGameFinalScreen && room() != "torneio") return;
    stopCountdown();
    auto* t = table();
    const bool won = iWon();
    // totalCoins is set by the coins panel. Before that it is empty and coinsPure, taken from the
    // ranking rows, decides.
    const bool noCoins = (!totalCoins || *totalCoins == 0) && coinsPure == 0;
    const bool noPoints = !totalPoints || *totalPoints == 0;
    const std::string label = currentLabel();
    const bool rakeShown = label == (isLandscape() ? "rake_bar" : "rake_bar_portrait");
    const bool treino = room() == "treino";
    // The coins panel is the step in between, and these cases go past it. A training win still
    // sees it without coins or points; in another room a match with neither ends at once, as does
    // one that already shows the panel.
    const bool toEnd = rakeShown || (t && t->matchEnd().rankedProInvalidMatch) || room() == "galera" ||
                       DIVUUser::isNotLogged() || (treino && !won) || (!treino && noCoins && noPoints);
    if (!toEnd) {
        showRake();
        return;
    }
    if (won && giveCoinsOffline()) {
        // The second of the pair, the pure amount. At 0 or less no dialog is opened and the match
        // ends below.
        const int coins = getRakeInfo().second;
        if (ScreenHooks::hooks().offlineMode()) {
            if (coins > 0) {
                // Kept before the dialog opens, so the prize does not hang on how the player
                // leaves it. The return matters: the match ends later, from the dialog or the
                // prompt that follows.
                PromisedCoins::keepOfflineCoins(coins);
                onGotCoinsOffline(coins, [this] { checkNoInternetReward(); });
                return;
            }
        } else if (DIVUUser::isNotLogged() && coins > 0) {
            PromisedCoins::keepOfflineCoins(coins);
            onGotCoinsOffline(coins, [this] { checkNotLoggedReward(); });
            return;
        }
    }
    onGameEnded();
}

void GameFinalScreen::showNextButton() {
    // The layouts carry their next button in the footer; nothing waits to be shown.
}

// ================================================================ ranking rows

void GameFinalScreen::setRankingData(const MapPtr& data, const std::string& myData) {
    if (inTournament()) {
        setTournamentInfo();
        return;
    }
    if (!data) return;
    rankingGiven_ = data;
    ownRankingGiven_ = myData;
    showNextButton();
    totalPoints = GameFinalScreenPlayerInfo::ownPoints(myData);
    if (isThreePlayer) {
        setThreePlayerInfo(data);
        if (waitingPointsResultToOpenNextScreen) nextScreen();
        return;
    }
    const bool weWon = isWinner(team1points, team2points);
    for (size_t i = 0; i < players_.size(); ++i) {
        auto& p = players_[i];
        if (!p || !p->visible()) continue;
        auto nick = std::dynamic_pointer_cast<TextField>(p->getChildByName("nick"));
        if (!nick) {
            if (auto coin = p->getChildByName("coin")) coin->setVisible(false);
            continue;
        }
        fillRow(i, nick->text(), data, weWon);
    }
    // Has to come last: fillRow stores coinsPure and coinsWithRake, and nextScreen decides by
    // them.
    if (waitingPointsResultToOpenNextScreen) nextScreen();
}

void GameFinalScreen::fillRow(size_t row, const std::string& nick, const MapPtr& data, bool weWon) {
    auto& p = players_[row];
    GameFinalScreenPlayerInfo info(data, nick);
    auto show = [&](const char* name, bool v) {
        if (auto o = p->getChildByName(name)) o->setVisible(v);
    };
    setText(p.get(), "player_pos", info.getMatchPositionFormated());
    show("player_pos", true);
    double pts = 0;
    try {
        // Points come as text. Empty or unreadable text counts as 0, while stod takes a leading
        // number, so "12 pts" counts as 12.
        pts = info.getPoints().empty() ? 0 : std::stod(info.getPoints());
    } catch (const std::exception&) {
        pts = 0;
    }
    if (auto rank = std::dynamic_pointer_cast<MovieClip>(p->getChildByName("player_rank"))) {
        // Frame 1 marks gain and frame 2 loss. In pairs, rows 0 and 1 are our side: after a win
        // they get 1 and rows 2 and 3 get 2, after a loss the reverse. Otherwise the row's own
        // points decide, with 0 on the losing frame.
        if (team2names.size() >= 2 && !single)
            rank->gotoAndStop(((row < 2) != weWon) ? 2 : 1);
        else
            rank->gotoAndStop(pts > 0 ? 1 : 2);
        rank->setVisible(info.getPoints() != "0");
    }
    const double won = info.getCreditsWon(), withRake = info.getCreditsWonWithRake();
    if (won != 0) {
        show("coin", true);
        // A gain shows the amount with the rake and a loss the pure one, which brings its own
        // minus: 180 with 200 gives "+200", -100 gives "-100".
        setText(p.get(), "player_coins", won > 0 ? "+" + plain(withRake) : plain(won));
        // Row 0 is the user's own. getRakeInfo hands these two numbers to the coins panel later.
        if (row == 0) {
            coinsWithRake = static_cast<int>(withRake);
            coinsPure = static_cast<int>(won);
        }
    } else if (row == 0 && team1points == team2points && withRake > 0) {
        show("coin", true);
        setText(p.get(), "player_coins", plain(withRake));
    } else {
        show("coin", false);
        setText(p.get(), "player_coins", "");
    }
    // Runs last because it takes back what was shown above for a bot; the user's own row is
    // spared.
    if (row > 0 && nick.find("bot-") != std::string::npos)
        for (const char* hide : {"player_pos", "player_coins", "player_rank", "coin"}) show(hide, false);
}

void GameFinalScreen::setThreePlayerInfo(const MapPtr& data) {
    // The panels stand in the order of the result; each row is read by the name it shows.
    auto user = DIVUUser::getInstance();
    const std::string own = user ? user->alias : std::string();
    for (size_t row = 0; row < 3 && row < players_.size(); ++row) {
        auto& p = players_[row];
        if (!p) continue;
        auto nick = std::dynamic_pointer_cast<TextField>(p->getChildByName("nick"));
        if (!nick) continue;
        GameFinalScreenPlayerInfo info(data, nick->text());
        auto show = [&](const char* name, bool v) {
            if (auto o = p->getChildByName(name)) o->setVisible(v);
        };
        setText(p.get(), "player_pos", info.getMatchPositionFormated());
        show("player_pos", true);
        const double won = info.getCreditsWon(), withRake = info.getCreditsWonWithRake();
        // The user can stand in any of the three rows here, so the own row is found by the alias
        // and not by its index.
        if (nick->text() == own) {
            coinsWithRake = static_cast<int>(withRake);
            coinsPure = static_cast<int>(won);
        }
        const std::string& points = info.getPoints();
        if (auto rank = std::dynamic_pointer_cast<MovieClip>(p->getChildByName("player_rank"))) {
            if (points != "0") {
                rank->gotoAndStop(points.find('-') != std::string::npos ? 2 : 1);
                rank->setVisible(true);
            } else {
                rank->setVisible(false);
            }
        }
        if (won != 0) {
            show("coin", true);
            setText(p.get(), "player_coins", won > 0 ? "+" + plain(won) : plain(won));
        } else if (withRake > 0) {
            show("coin", true);
            setText(p.get(), "player_coins", (row == 2 ? "+" : "") + plain(withRake));
        } else {
            show("coin", false);
            setText(p.get(), "player_coins", "");
        }
        if (nick->text().find("bot-") != std::string::npos)
            for (const char* hide : {"player_pos", "player_coins", "player_rank", "coin"}) show(hide, false);
    }
}

// ================================================================ the coins panel

std::pair<int, int> GameFinalScreen::getRakeInfo() const {
    auto* t = table();
    // The pair is the amount with the rake, then the pure one. Solitaire has fixed amounts, the
    // second larger than the first; that gap is the bonus showRake works out, 300 - 200 = 100.
    if (t && t->screenKind() == ScreenKind::Solitaire) return {200, 300};
    if (room() == "treino") {
        const std::string paid = "tutorial" + TableText::upperKey(t ? t->gameType : std::string()) + "coins";
        // A tutorial whose prize is already registered as paid gives nothing; showRake reads the
        // two zeros as the no-coins case.
        if (wasTutorial && Register::getInstance().getBoolean(paid)) return {0, 0};
        return BotDificultyDialog::getRakeInfo();
    }
    return {coinsWithRake, coinsPure};
}

void GameFinalScreen::showRake() {
    // The label comes first: the children read below belong to it, and nextScreen knows by it that
    // the panel has been shown.
    goToLabel(isLandscape() ? "rake_bar" : "rake_bar_portrait");
    footerSetup(2);
    auto user = DIVUUser::getInstance();
    const bool vip = user && user->passportUser();
    const auto [withRake, pure] = getRakeInfo();
    totalCoins = pure;
    // A draw counts as not won here, so it takes the lose frame and that branch's messages.
    const bool won = iWon() && myPoints != oppPoints;
    auto credits = std::dynamic_pointer_cast<MovieClip>(panel->getChildByName("credits_panel"));
    auto box = std::dynamic_pointer_cast<MovieClip>(panel->getChildByName("coin_box"));
    if (auto avatar = std::dynamic_pointer_cast<Avatar>(panel->getChildByName("avatar"))) {
        avatar->gotoAndStop("inGame");
        // The user's face: as the table showed it when it gave its widgets, else by the alias.
        if (ownFaceCopied_.lock() != avatar && user) showFace(*panel, user->alias);
        if (auto badge = avatar->getChildByName("top_right")) badge->setVisible(vip);
        avatar->setMouseEnabled(false);
        avatar->setMouseChildren(false);
    }
    if (box)
        if (auto coin = box->getChildByName("coin")) coin->setVisible(true);
    setText(panel.get(), "nick", user ? user->alias : std::string());
    const double P = totalPoints.value_or(0);
    std::string message;
    bool offerVideo = false;
    if (won) {
        if (auto pn = std::dynamic_pointer_cast<MovieClip>(panel)) pn->gotoAndStop("win");
        if (auto rakeCoins = std::dynamic_pointer_cast<MovieClip>(panel->getChildByName("rake_coins")))
            rakeCoins->gotoAndStop(2);
        const std::string r = room();
        const bool paidTutorial = wasTutorial && withRake == 0 && pure == 0;
        const bool noCoins = r == "rankeada" || r == "galera" || r == "torneio" || paidTutorial;
        // A reward video doubles up at the first stake levels and in Solitaire.
        auto* t = table();
        const std::string level = t ? t->looks().tableTypeRankeada : std::string();
        const bool videoPlace = level == "RANKEADAPRO_1" || level == "RANKEADAPRO_2" ||
                                level == "RANKEADAPRO_3" || level == "RANKEADAPRO_4" ||
                                (t && t->gameTraits().prizeVideoAtAnyLevel);
        // Three things must hold: coins are part of this result, the stake level or the game
        // allows a video, and one is ready now. videoReward asks about readiness again at the tap.
        offerVideo = !noCoins && videoPlace && ScreenHooks::hooks().isRewardedVideoReady();
        // The four frames of a paid win start with "gain_coins"; the test further down relies on
        // that prefix to start the bar.
        if (credits)
            credits->gotoAndStop(noCoins      ? "no_coins"
                                 : offerVideo ? (vip ? "gain_coins_vip" : "gain_coins")
                                 : vip        ? "gain_coins_novideo_vip"
                                              : "gain_coins_novideo");
        // No coins won, so the points come first, then the training text, then a loss of points.
        // Without known points in other rooms the message stays empty.
        if (pure <= 0) {
            if (P > 0)
                message = ResourceBundle::get("youGainPoints", plain(P));
            else if (r == "treino")
                message = ResourceBundle::get("tutorialNoCoins");
            else if (totalPoints)
                message = ResourceBundle::get("youLostPoints", plain(std::abs(P)));
        } else {
            message = ResourceBundle::get("congratulations") + "!";
        }
    } else {
        if (auto pn = std::dynamic_pointer_cast<MovieClip>(panel)) pn->gotoAndStop("lose");
        if (credits) credits->gotoAndStop("no_coins");
        const double C = pure;
        // The order matters: the second test can ask for C > 0 alone because a loss of points was
        // taken before it. C 40 and P -3 name both, C 40 and P 2 only the coins, C -50 and P -3
        // both losses with the minus signs dropped.
        if (C > 0 && P < 0)
            message = ResourceBundle::get("youGainCreditsAndLosePoints", plain(C),
                                          plain(-P));
        else if (C > 0)
            message = ResourceBundle::get("youGainCredits2", plain(C));
        else if (C < 0 && P < 0)
            message = ResourceBundle::get("youLostCreditsAndPoints", plain(-C),
                                          plain(-P));
        else if (C < 0 && P == 0)
            message = ResourceBundle::get("youLostCredits", plain(-C));
        else if (P > 0)
            message = ResourceBundle::get("youGainPoints2", plain(P));
        else
            message = ResourceBundle::get("youLostPoints", plain(std::abs(P)));
    }
    if (credits) setText(credits.get(), "congrats_text", message);
    // Amounts 200 and 300 leave a bonus of 100, and a video value of 50 loses to it. In a room
    // where the rake makes the first number larger the bonus is negative, and the video value is
    // used if it is higher.
    bonus = pure - withRake;
    rewardVideoCoins = std::max(bonus, static_cast<int>(rewardVideoValue()));
    if (auto v = credits ? std::dynamic_pointer_cast<MovieClip>(credits->getChildByName("rewardVideo"))
                         : nullptr) {
        v->setVisible(offerVideo);
        if (offerVideo) {
            v->gotoAndStop(11);
            if (auto view =
                    std::dynamic_pointer_cast<DisplayObjectContainer>(v->getChildByName("viewCoinsMc"))) {
                view->setMouseEnabled(false);
                for (int i = 0; i < 4; ++i)
                    setText(view.get(), "value" + std::to_string(i), "+" + std::to_string(rewardVideoCoins));
            }
            v->addEventListener(
                MouseEvent::CLICK, [this](Event&) { videoReward(); }, owner());
            addFeedback(v.get());
        }
    }
    // Where the rake part is not offered back, the panel shows the amount without it.
    int shownAmount = withRake;
    if (withRake > pure && !PayGameDialog::isRankeadaProDialogMoreOptionsEnabledForCost(0))
        shownAmount = single ? freeForAllRaked(withRake, pure) : withRake - pure;
    const int shown = room() == "treino" && vip ? pure : shownAmount;
    if (box)
        setText(box.get(), "player_got_coins", shownAmount > 0 ? "+" + plain(shown) : "");
    if (!won && box)
        if (auto got = box->getChildByName("player_got_coins")) got->setVisible(false);
    const std::string frame = credits ? credits->currentLabel() : std::string();
    // rfind from position 0 is a starts-with test. On these frames the cached balance stands first
    // and makeBarAnimation can count the prize onto it.
    if (frame.rfind("gain_coins", 0) == 0) {
        if (box)
            setText(box.get(), "player_coins",
                    ZTStringUtils::formatInt(user ? static_cast<double>(user->coins) : 0));
        makeBarAnimation();
    } else if (box) {
        // No prize counted here: the balance as the server has it now.
        auto coins = box->getChildByName("player_coins");
        // Hidden until the server answers, so an outdated balance is not read meanwhile.
        if (coins) coins->setVisible(false);
        // The answer may come after the screen has gone: the field is then skipped, but the user's
        // cached balance is still updated. An answer that is no number changes nothing and the
        // field stays hidden.
        std::weak_ptr<DisplayObject> weak = coins;
        CoinsManager::getCoins(
            [weak](const pf::Value& answer) {
                if (!answer.isNumeric()) return;
                const double balance = answer.toNumber();
                if (auto u = DIVUUser::getInstance()) u->coins = static_cast<int64_t>(balance);
                auto field = std::dynamic_pointer_cast<TextField>(weak.lock());
                if (!field) return;
                field->setText(ZTStringUtils::formatInt(balance));
                field->setVisible(true);
            },
            true);
    }
}

void GameFinalScreen::makeBarAnimation() {
    auto credits = std::dynamic_pointer_cast<DisplayObjectContainer>(panel->getChildByName("credits_panel"));
    auto box = std::dynamic_pointer_cast<MovieClip>(panel->getChildByName("coin_box"));
    if (!credits) return;
    constexpr double STAGE = 1.5, OVERLAP = 0.1, PAUSE = 0.75, MID_W = 360.1, FULL_W = 444.1;
    auto part = [&](const char* name) { return credits->getChildByName(name); };
    auto clip = [&](const char* name) { return std::dynamic_pointer_cast<MovieClip>(part(name)); };
    auto coin = part("coin_init");
    auto counter = std::dynamic_pointer_cast<DisplayObjectContainer>(part("coins_text_init"));
    auto number =
        counter ? std::dynamic_pointer_cast<TextField>(counter->getChildByName("coins_text")) : nullptr;
    // The bar's parts follow the mask's width; the clip draws them at their full width.
    std::vector<DisplayObjectPtr> bars;
    for (const char* name : {"maskbar", "barFill", "green_bar"})
        if (auto b = part(name)) bars.push_back(b);
    for (auto& b : bars) b->setScaleX(0);
    for (const char* hidden : {"coin_mid", "coin_end", "stars_mid", "stars_end"})
        if (auto o = part(hidden)) o->setVisible(false);
    for (const char* stopped : {"coin_end", "stars_mid", "stars_end"})
        if (auto c = clip(stopped)) c->stop();
    if (number) number->setText("0");
    auto user = DIVUUser::getInstance();
    const bool vip = user && user->passportUser();
    auto [withRake, pure] = getRakeInfo();
    totalCoins = pure;
    const bool treino = room() == "treino";
    // Decides whether the bar stops at the middle mark. Training with 200 and 300 stops there at
    // 200 unless the user is VIP. A single match with 300 and 240 becomes 220 and stops, as 240 is
    // more. Equal amounts run to the end in one go.
    bool rake = false;
    if (treino) {
        rake = pure > withRake && !vip;
    } else if (withRake > pure) {
        if (single) {
            withRake = freeForAllRaked(withRake, pure);
            rake = pure > withRake;
        } else {
            rake = pure > withRake - pure;
        }
    }
    const double W = withRake, C = pure;
    if (auto green = part("green_bar")) green->setVisible(!rake);
    // Shared, not local, because the tweens read it after this method has returned, and the second
    // stage goes on from the first one's number.
    auto counted = std::make_shared<double>(0);
    // Captures by reference are used while the method still runs; the callbacks made inside hold
    // copies or shared pointers, since they run later.
    auto stage = [&, counted](double delay, double width, const char* coinMark, const char* textMark,
                              double to) {
        for (auto& b : bars)
            Tween::to(*b, STAGE, {{"scaleX", width / FULL_W}}, {.delay = delay, .owner = owner()});
        if (coin)
            if (auto mark = part(coinMark))
                Tween::to(*coin, STAGE, {{"x", mark->x()}}, {.delay = delay, .owner = owner()});
        if (counter)
            if (auto mark = part(textMark))
                Tween::to(*counter, STAGE, {{"x", mark->x()}}, {.delay = delay, .owner = owner()});
        // The number runs on from where the stage before left it.
        auto ticker = std::make_shared<Sprite>();
        // An invisible sprite whose alpha runs from 0 to 1 serves as the progress of the count;
        // onUpdate holds it. From 200 to 300, alpha 0.5 shows 250.
        ticker->setAlpha(0);
        auto from = std::make_shared<double>(0);
        std::weak_ptr<TextField> field = number;
        // The starting number is read when the stage starts, not here: both stages are set up at
        // once, before the first has counted anything.
        Tween::to(*ticker, STAGE, {{"alpha", 1}},
                  {.delay = delay,
                   .onStart = [counted, from] { *from = *counted; },
                   .onUpdate =
                       [field, ticker, counted, from, to] {
                           *counted = *from + (to - *from) * ticker->alpha();
                           if (auto t = field.lock())
                               t->setText(plain(std::floor(*counted)));
                       },
                   .owner = owner()});
    };
    // 1.5 - 0.1 + 0.75 = 2.15 seconds. The first stage ends at 1.5, so the bar rests for 0.65
    // before it goes on.
    const double second = rake ? STAGE - OVERLAP + PAUSE : 0;
    // A non-VIP user with a rake gets the first stage alone, a VIP both, and without a rake the
    // bar runs straight to the end mark.
    if (rake) stage(0, MID_W, "coin_mid", "coins_text_mid", W);
    if (vip || !rake) stage(second, FULL_W, "coin_end", "coins_text_end", treino ? C : W);
    bonus = static_cast<int>(C - W);
    rewardVideoCoins = std::max(bonus, static_cast<int>(rewardVideoValue()));
    if (auto video = clip("rewardVideo"))
        if (auto view =
                std::dynamic_pointer_cast<DisplayObjectContainer>(video->getChildByName("viewCoinsMc")))
            for (int i = 0; i < 4; ++i)
                setText(view.get(), "value" + std::to_string(i), "+" + std::to_string(rewardVideoCoins));
    const bool land = isLandscape();
    const std::string frame = credits ? std::dynamic_pointer_cast<MovieClip>(credits)->currentLabel() : "";
    const bool vipNoVideo = frame == "gain_coins_novideo_vip";
    // The stars at a mark: a frame of the stars clip and its child of the same number played once.
    auto stars = [this, coin](const MovieClipPtr& holder, int frameNumber, double delay, double length,
                              const MovieClipPtr& alsoPlayed) {
        if (!holder) return;
        owner().delayedCall(delay, [this, holder, frameNumber, alsoPlayed] {
            // The anim child is looked up after the move to the frame that carries it: frame 3
            // plays anim3.
            holder->gotoAndStop(frameNumber);
            if (auto anim = std::dynamic_pointer_cast<MovieClip>(
                    holder->getChildByName("anim" + std::to_string(frameNumber))))
                AnimationPlayer::play(anim, 2, anim->totalFrames(), 30);
            if (alsoPlayed) {
                AnimationPlayer::play(alsoPlayed, 2, alsoPlayed->totalFrames(), 30);
                alsoPlayed->setVisible(true);
            }
            holder->setVisible(true);
        });
        owner().delayedCall(delay + length, [coin] {
            if (auto c = std::dynamic_pointer_cast<MovieClip>(coin)) c->stop();
            if (coin) coin->setVisible(false);
        });
    };
    // Stars at the middle mark start at 1.4 seconds, just before the bar arrives, and the coin
    // goes at 2.4.
    if (rake && !vip) {
        const int f = land ? (frame == "gain_coins" ? 2 : vipNoVideo ? 6 : 4) : (vipNoVideo ? 4 : 2);
        stars(clip("stars_mid"), f, STAGE - OVERLAP, 1, nullptr);
    }
    // Starts at 3.55 seconds after a first stage and at 1.4 without one. In landscape stars_mid
    // carries the frame while stars_end plays beside it; in portrait stars_end does both.
    if (vip || !rake) {
        auto endStars = clip("stars_end");
        if (land)
            stars(clip("stars_mid"),
                  frame == "gain_coins" ? 3
                  : vipNoVideo          ? 7
                                        : 5,
                  second + STAGE - OVERLAP, PAUSE, endStars);
        else
            stars(endStars, vipNoVideo ? 5 : 3, second + STAGE - OVERLAP, PAUSE, endStars);
    }
    // The balance counts up by what the bar paid; the cached balance takes the whole prize at once.
    if (rake || vip) {
        // Read before the cached balance is raised. With 1000 coins, W 200, C 300 and a rake, the
        // text counts to 1200 while the cache already holds 1300.
        const double from = user ? static_cast<double>(user->coins) : 0;
        const double by = rake ? W : C;
        if (user) user->coins += static_cast<int64_t>(C);
        auto shown =
            box ? std::dynamic_pointer_cast<TextField>(box->getChildByName("player_coins")) : nullptr;
        std::weak_ptr<MovieClip> weakBox = box;
        auto rakeCoins = std::dynamic_pointer_cast<MovieClip>(panel->getChildByName("rake_coins"));
        owner().delayedCall(vip ? 2 : 3, [this, shown, from, by, weakBox, rakeCoins] {
            if (RemoteConfigFirebase::getString("FINAL_SCREEN_SOUNDS_ENABLE", "true") == "true")
                TableSound::play(GameSoundsFiles::COINS_SFX);
            if (auto b = weakBox.lock()) b->gotoAndPlay(2);
            if (rakeCoins) rakeCoins->gotoAndPlay(3);
            if (!shown) return;
            auto ticker = std::make_shared<Sprite>();
            ticker->setAlpha(0);
            Tween::to(
                *ticker, 0.5, {{"alpha", 1}},
                {.onUpdate =
                     [shown, ticker, from, by] {
                         shown->setText(ZTStringUtils::formatInt(std::floor(from + by * ticker->alpha())));
                     },
                 .owner = owner()});
        });
    }
    translateTexts(credits.get());
}

// ================================================================ coin rewards of offline winners

void GameFinalScreen::onGotCoinsOffline(int coins, std::function<void()> followUp) {
    // Returns without calling followUp, so the caller has to move on by itself; nextScreen asks
    // only with coins above 0.
    if (coins <= 0) return;
    if (auto old = coinDialog) {
        coinDialog.reset();
        if (old->parent()) old->parent()->removeChild(old.get());
    }
    auto d = std::make_shared<Dialog>();
    d->gotoAndStop(isLandscape() ? "got_coin_landscape" : "got_coin_portrait");
    d->setText("you_win_text", ResourceBundle::get("youWonCoins", ZTStringUtils::formatInt(coins)));
    d->setText("congrats", ResourceBundle::get("congratulations") + "!");
    if (auto l = d->element<InteractiveObject>("labelYes")) l->setMouseEnabled(false);
    d->func = followUp;
    d->coins = coins;
    coinDialog = d;
    // A child of the stage and not of this screen, which is why closeScreen has to remove it
    // itself.
    if (auto* st = getStage()) st->addChild(d);
    scaleObj(d);
    AnimationPlayer::dialogAnimation(*d);
    // The button's listener lives inside the dialog, so a strong pointer there would keep the
    // dialog alive through itself.
    std::weak_ptr<Dialog> weak = d;
    tapTo(d->element("ok"), [this, weak] {
        auto dialog = weak.lock();
        if (!dialog) return;
        if (dialog->parent()) dialog->parent()->removeChild(dialog.get());
        coinDialog.reset();
        // The local pointer keeps the dialog, and so its func, alive through this call, after
        // coinDialog has let go of it.
        if (auto f = dialog->func) f();
    });
    // Closing skips the sign-in or connection prompt and ends the match; the coins were already
    // kept by nextScreen.
    tapTo(d->element("close"), [this, weak] {
        auto dialog = weak.lock();
        if (dialog && dialog->parent()) dialog->parent()->removeChild(dialog.get());
        coinDialog.reset();
        onGameEnded();
    });
}

void GameFinalScreen::openPrompt(const std::string& kind, const std::string& title, const std::string& desc) {
    auto d = std::make_shared<Dialog>();
    d->gotoAndStop(kind + (isLandscape() ? "_landscape" : "_portrait"));
    d->setText("title", ResourceBundle::get(title));
    d->setText("desc", ResourceBundle::get(desc));
    for (const char* l : {"labelYes", "labelNo"})
        if (auto t = d->element<InteractiveObject>(l)) t->setMouseEnabled(false);
    d->setText("labelYes", ResourceBundle::get("continueCaps"));
    d->setText("labelNo", ResourceBundle::get("exit"));
    offlineDialog = d;
    addChild(d);
    AnimationPlayer::dialogAnimation(*d);
    tapTo(d->element("enterButton"), [this] { checkOfflineReward(); });
    tapTo(d->element("cancel"), [this] { closeOfflineDialog(); });
    tapTo(d->element("close"), [this] { closeOfflineDialog(); });
}

void GameFinalScreen::checkNotLoggedReward() {
    openPrompt("logged_out", "accessYourAccount", "loginToGetPrize");
}

void GameFinalScreen::checkNoInternetReward() {
    openPrompt("offline", "noInternetHC", "connectToGetPrize");
}

void GameFinalScreen::closeOfflineDialog() {
    if (auto d = offlineDialog) {
        offlineDialog.reset();
        if (d->parent()) d->parent()->removeChild(d.get());
    }
    onGameEnded();
}

void GameFinalScreen::checkOfflineReward() {
    // Closing the table below may release this screen, so both are held until the method ends.
    auto keep = self();
    auto tableRef = screen.lock();
    // With this and the false passed to onGameEnded, the end of the match puts no advert between
    // the claim and the sign-in.
    if (tableRef) tableRef->canShowAd = false;
    if (auto d = offlineDialog) {
        offlineDialog.reset();
        if (d->parent()) d->parent()->removeChild(d.get());
    }
    // The table goes first; what the close sequence then finds of it is its own affair.
    if (tableRef && !tableRef->deleted) tableRef->close();
    // The table is already closed here, so a failure is logged and the sign-in can still open.
    try {
        onGameEnded(false);
    } catch (const std::exception& e) {
        matchEndLog().warn("The end of the match after a claimed prize failed: {}", e.what());
    }
    // The rooms' sign-in: the login screen after a full account, else the profile question.
    if (!ScreenHooks::hooks().offlineMode() && DIVUUser::isNotLogged())
        if (auto& openSignIn = ShellHooks::hooks().openSignIn) openSignIn();
}

// ================================================================ the reward video

void GameFinalScreen::videoReward() {
    auto& hooks = ScreenHooks::hooks();
    if (!hooks.isRewardedVideoReady()) {
        showOverlayInStage(ResourceBundle::get("yourAdFailed"));
        return;
    }
    // The video pays the coins the panel offers; the rewards service credits them.
    WatchVideoButton::forceNextRewardValue = rewardVideoCoins;
    // Has to follow the amount set above: the reward may come in at any time after the video
    // starts.
    hooks.showRewardedVideo("game_final");
    // For a player who is leaving, the watched video also rules out the advert that onGameEnded
    // could otherwise show.
    if (auto* t = table(); t && !t->matchEnd().playAgain) t->canShowAd = false;
}

// ================================================================ closing

bool GameFinalScreen::showEndAdvert(bool inGame) {
    if (ExtensionManager::hasInitialized()) {
        auto& ads = ExtensionManager::getAds();
        if (ads.canShowRewardedInterstitial() && ads.showRewardedInterstitial()) return true;
    }
    return ScreenHooks::hooks().showAdInterestitial(inGame);
}

void GameFinalScreen::stopChild(DisplayObjectContainer& container) {
    // Goes down the whole tree. A container that is no MovieClip keeps its own listeners, but its
    // children are still visited.
    for (const auto& child : container.children()) {
        if (auto clip = std::dynamic_pointer_cast<MovieClip>(child)) {
            clip->stop();
            TextTranslator::removeClickListeners(*clip);
        }
        if (auto inner = std::dynamic_pointer_cast<DisplayObjectContainer>(child)) stopChild(*inner);
    }
}

void GameFinalScreen::onGameEnded(bool showAds) {
    // The buttons, the countdown and the dialogs lead here; the first to arrive ends the match and
    // the rest are dropped.
    if (closing_) return;
    closing_ = true;
    stopCountdown();
    stopTournamentTimer();
    // Clips are stopped and their taps taken off before the close, which may be delayed, so a tap
    // on a clip does not start another step in the wait.
    stopChild(*this);
    players_.clear();
    facebook.reset();
    score.reset();
    TableSound::stopLoop();
    auto* t = table();
    if (room() == "treino" && t && t->canShowAd && t->gameTraits().endOfMatchAdverts) {
        auto credits =
            panel ? std::dynamic_pointer_cast<DisplayObjectContainer>(panel->getChildByName("credits_panel"))
                  : nullptr;
        if (credits) {
            for (const char* name : {"coin_init", "coin_mid", "coin_end"})
                if (auto c = std::dynamic_pointer_cast<MovieClip>(credits->getChildByName(name))) c->stop();
            credits->setVisible(false);
        }
    }
    onGameFinalScreen = false;
    if (room() == "treino" && t && t->canShowAd && showAds && t->gameTraits().endOfMatchAdverts) {
        std::weak_ptr<Screen> weak = self();
        owner().delayedCall(0.1, [this, weak] {
            if (!weak.lock()) return;
            if (showEndAdvert(false)) {
                owner().delayedCall(3, [this] { onCloseFinalScreen(); });
                return;
            }
            onCloseFinalScreen();
        });
        return;
    }
    onCloseFinalScreen();
}

void GameFinalScreen::onCloseFinalScreen() {
    auto tableRef = screen.lock();
    if (!tableRef) return;
    ScreenHooks::hooks().stopLoop(false);
    tableRef->setVisible(true);
    tableRef->matchEnd().rankingData.reset();
    if (parentScreen() && !deleted) {
        // Dropping the table and closing can let go of this screen while the method still runs.
        auto keep = self();
        screen.reset();
        // A table that closed first (a claimed prize) has nothing to come back to.
        if (tableRef->deleted) {
            close(false);
            return;
        }
        // The table hears of the end while the screen still stands; the music it starts again
        // then keeps playing as the screen goes.
        tableRef->onGameEnded();
        closeScreen(true, false);
        if (room() == "treino") tableRef->showStreak();
    }
}

void GameFinalScreen::closeQuietly() {
    close();
}

void GameFinalScreen::close(bool showParent) {
    closeScreen(showParent, true);
}

void GameFinalScreen::closeScreen(bool showParent, bool stopMusic) {
    auto keep = self();
    stopCountdown();
    stopTournamentTimer();
    afterAdvert_.cancel();
    onGameFinalScreen = false;
    // The coin dialog on the stage goes with the screen whose steps it would run.
    if (auto d = coinDialog) {
        coinDialog.reset();
        if (d->parent()) d->parent()->removeChild(d.get());
    }
    // The table stepped back while the screen stood over it, and the banner gave way to it;
    // whatever the road, both come back.
    auto* t = dynamic_cast<GameScreen*>(parentScreen());
    // The parent is asked first because onCloseFinalScreen has already let go of its own pointer
    // to the table.
    if (!t) t = table();
    // Done before the early return, so the table is shown again even if this screen has no parent
    // or is already deleted.
    if (t) t->setVisible(true);
    if (!parentScreen() || deleted) return;
    if (ExtensionManager::hasInitialized()) ExtensionManager::getAds().setGlobalBannerEnabled(true);
    if (stopMusic) TableSound::stopLoop();
    Screen::close(showParent);
}

void GameFinalScreen::goBack() {
    // The screen stands over its table, which takes the back key as its own.
    if (auto* t = table()) t->goBack();
}

}  // namespace zt
