/*
 * Runs the lobby where the player picks draw one, draw three or a duel, and hands the choice to
 * the table. createLobby builds or refreshes the clip, hooks its buttons and asks the server for
 * standings and player counts, which arrive later through callbacks. The selection is simply the
 * middle entry of modeList_: the arrows rotate that list, and the logo, selection balls, banner
 * and play button read it through getMode. animating_, started_ and closing_ keep a second tap
 * from repeating a move, a start or a fade. The ranking panel, opened from here, has its own
 * connection object, which is closed with it.
 */
#include "solitaire/SolitaireModeLobby.h"

#include "avatar/Avatar.h"
#include "connection/DIVUShared.h"
#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "graphics/account/LoginScreen.h"
#include "graphics/component/ComboBox.h"
#include "graphics/ranking/RankingPanel.h"
#include "graphics/screen/Dialog.h"
#include "graphics/shell/Entry.h"
#include "graphics/shell/StaffRestart.h"
#include "graphics/table/GameMenu.h"
#include "graphics/table/GameMenuModern.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableText.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tween.h"
#include "solitaire/SolitaireClips.h"
#include "solitaire/SolitaireGameScreen.h"
#include "solitaire/SolitaireRankings.h"
#include "sound/GameSoundsFiles.h"
#include "sound/SoundMananger.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"
#include "utils/WireNumber.h"

namespace zt {

namespace {

// A parent that is no container, or a child that is absent or no text field, is passed over
// silently, so callers need not check which children a clip has.
void setText(const pf::DisplayObjectPtr& parent, const std::string& name, const std::string& text) {
    auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(parent);
    if (!c) return;
    if (auto t = std::dynamic_pointer_cast<pf::TextField>(c->getChildByName(name))) t->setText(text);
}

void send(const std::string& method, pf::List args) {
    if (auto* c = DIVUSharedController::getInstance()) c->propagateMethod(method, std::move(args));
}

// Stricter than the tests in setHighscoreBanner and selectGameMode, which look at the user's id
// but do not ask isLogged.
bool loggedOnline() {
    auto user = DIVUUser::getInstance();
    return user && user->id != "-1" && DIVUUser::isLogged() && !Entry::offlineMode;
}

}  // namespace

// Null when no lobby is open, which is how server answers arriving after the lobby has closed come
// to nothing.
pf::MovieClipPtr SolitaireModeLobby::card(const std::string& name) const {
    return buyConfig_ ? std::dynamic_pointer_cast<pf::MovieClip>(buyConfig_->getChildByName(name)) : nullptr;
}

// Binds a child of the lobby to a method. Earlier listeners of the same event type are removed
// first, so createLobby can hook the same button on each refresh without the action running twice
// per tap.
void SolitaireModeLobby::hook(const std::string& name, void (SolitaireModeLobby::*action)(), bool onPress) {
    auto o = buyConfig_ ? buyConfig_->getChildByName(name) : nullptr;
    if (!o) return;
    const char* type = onPress ? pf::MouseEvent::MOUSE_DOWN : pf::MouseEvent::CLICK;
    o->removeEventListeners(type);
    o->on<pf::MouseEvent>(
        type,
        [this, action](pf::MouseEvent& e) {
            // Keeps the event from bubbling up to the lobby clip, where closeRankingDialog may be
            // listening for clicks.
            e.stopPropagation();
            (this->*action)();
        },
        table_.owner());
}

// With refresh set, an existing clip is kept along with its card order, and only texts,
// visibility, listeners and server figures are renewed. Without it a new clip is built and
// arranged around the last mode played.
void SolitaireModeLobby::createLobby(bool refresh) {
    if (!SoundMananger::loopChannel) Screen::playSong();
    send("MobileLoginHandler.registerUserPlayingOffline", {pf::Value("SOLITAIRE1")});
    table_.roomType = "TREINO";
    table_.isDuel = false;
    table_.isLocalDuel = false;
    // Undoes the idle mode that selectGameMode sets when a draw-one or draw-three game starts.
    DIVUSharedController::restoreNetwork();
    if (!refresh || !buyConfig_) {
        // With nothing stored the value is 2, which arrange takes as the duel card in the middle.
        const int last = Register::getInstance().getValue("lastSelectedMode").isNullish()
                             ? 2
                             : Register::getInstance().getValue("lastSelectedMode").toInt();
        table_.selectedMode = last;
        buyConfig_ = SolitaireClips::lobby(Screen::isLandscape());
        started_ = false;
        closing_ = false;
    }
    table_.showFeltFrame(buyConfig_->getChildByName("table_big"));
    if (!DIVUUser::getInstance()) table_.createFakeUser();
    // Hidden up front because setHighscoreBanner leaves the visibility alone while a logged-in
    // player's standing has not arrived.
    if (auto banner = buyConfig_->getChildByName("highscoreBanner")) banner->setVisible(false);
    const bool online = loggedOnline();
    if (online) {
        // Both standings are fetched at once, so the banner can change with the arrows without
        // another request. The mode is captured because the answers come back separately.
        for (int mode : {1, 3})
            if (auto* c = DIVUSharedController::getInstance())
                c->propagateMethodCallback(
                    "MobileLoginHandler.requestMyRankingByPointsOrCredtisAllRankings",
                    [this, mode](const pf::Value& v) { gotPreRanking(mode, v.toText()); },
                    {pf::Value("SOLITAIRE" + std::to_string(mode)), pf::Value(false)});
    }
    auto header = std::dynamic_pointer_cast<pf::MovieClip>(buyConfig_->getChildByName("header"));
    if (header) {
        header->gotoAndStop(online ? 2 : 1);
        setText(header, "text", TableText::lowerKey(GameScreen::getString("enter")));
        header->removeEventListeners(pf::MouseEvent::CLICK);
        if (online) {
            // The player's picture, the pass's mark, and a tap to change the picture.
            auto user = DIVUUser::getInstance();
            if (auto avatar = std::dynamic_pointer_cast<Avatar>(header->getChildByName("avatar"))) {
                avatar->loadAvatar(user->alias, user->avatar);
                avatar->playerName = user->alias;
                if (auto vip = avatar->getChildByName("bottom_left")) vip->setVisible(user->passportUser());
            }
            hook("header", &SolitaireModeLobby::onChangeAvatar);
        } else {
            // Without a login the same header becomes the way to the login screen, as does the
            // ranking button below.
            hook("header", &SolitaireModeLobby::openLogin);
        }
    }
    if (auto coins = buyConfig_->getChildByName("coinsHeader")) coins->setVisible(online);
    if (!buyConfig_->parent()) table_.guiLayer->addChild(buyConfig_);
    hook("playButton", &SolitaireModeLobby::selectGameMode);
    showPlayButton();
    auto* c = DIVUSharedController::getInstance();
    const bool connected = c && c->isConnected();
    if (auto banner = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(
            buyConfig_->getChildByName("highscoreBanner")))
        // Only a lost connection takes the mark away; coming back does not bring it again.
        if (auto top = banner->getChildByName("topRanking"); top && !connected) top->setVisible(false);
    if (auto ranking = buyConfig_->getChildByName("rankingHitbox")) {
        ranking->setVisible(connected);
        setText(ranking, "label", TableText::lowerKey(GameScreen::getString("ranking")));
        hook("rankingHitbox", online ? &SolitaireModeLobby::showRanking : &SolitaireModeLobby::openLogin);
    }
    struct Texts {
        const char* card;
        const char* img;
        const char* title;
        const char* draw;
    };
    // The duel is labelled with " 1" because it is dealt as draw one: selectGameMode sets gameMode
    // to 1 for it. The "classic" field holds the title on each card, the duel's included.
    for (const Texts& t :
         {Texts{"container1", "img1", "classic", " 1"}, Texts{"container3", "img3", "classic", " 3"},
          Texts{"containerduel", "imgduel", "duel", " 1"}}) {
        auto m = card(t.card);
        if (!m) continue;
        // A card clip may hold the pictures of the three modes, so the two that are not its own
        // are hidden.
        for (const char* img : {"img1", "img3", "imgduel"})
            if (auto o = m->getChildByName(img)) o->setVisible(std::string(img) == t.img);
        // The count stays hidden until updateUsersOnline or setOnlineDuelPlayerCount has a number
        // to put there.
        if (auto o = m->getChildByName("online")) o->setVisible(false);
        setText(m, "classic", GameScreen::getString(t.title));
        setText(m, "modelabel", GameScreen::getString("turn") + t.draw);
        if (auto ribbon = std::dynamic_pointer_cast<pf::MovieClip>(m->getChildByName("ribbon"))) {
            ribbon->setVisible(std::string(t.card) == "containerduel" &&
                               RemoteConfigFirebase::isConfEnabled("enable_solitaire_duel_new_ribbon", true));
            const std::string locale = ResourceBundle::getUserPreferredLocale();
            // A language without its own ribbon label leaves the ribbon on the frame it already
            // shows.
            if (ribbon->frameOfLabel(locale) > 0) ribbon->gotoAndStop(locale);
        }
    }
    // Not repeated on a refresh, because arrange reads the cards' present x values as the left,
    // middle and right stops. After an arrow move the duel card may stand in the middle, and its x
    // would then be taken for the left stop.
    if (!refresh) arrange();
    hook("menu", &SolitaireModeLobby::openMenu);
    if (auto logo = std::dynamic_pointer_cast<pf::InteractiveObject>(buyConfig_->getChildByName("lobbylogo")))
        logo->setMouseEnabled(true);
    hook("lobbylogo", &SolitaireModeLobby::onLogoPressed, true);
    hook("leftarrow", &SolitaireModeLobby::changeLeftMode, true);
    hook("rightarrow", &SolitaireModeLobby::changeRightMode, true);
    // These three read the selection from modeList_, so they come after arrange has filled it.
    setGameLogo();
    setHighscoreBanner();
    setSelectionBall();
    table_.enableTips = false;
    if (auto leave = buyConfig_->getChildByName("leave")) {
        leave->setVisible(!Screen::isSingle());
        leave->removeEventListeners(pf::MouseEvent::CLICK);
        leave->on<pf::MouseEvent>(
            pf::MouseEvent::CLICK, [this](pf::MouseEvent&) { table_.onExit(); }, table_.owner());
    }
    table_.forceUpdateCoins();
    if (!refresh) table_.drawModernMenu(true, false);
    // The lobby shows no chat buttons, also when a refresh finds them shown again.
    for (auto* icon : {&table_.chat().emojiIcon, &table_.chat().chatIcon})
        if (*icon) (*icon)->setVisible(false);
    if (c) {
        c->propagateMethodCallback(
            "MobileLoginHandler.getOnlineDuelPlayerCount",
            [this](const pf::Value& v) {
                setOnlineDuelPlayerCount(WireNumber::count(v, "getOnlineDuelPlayerCount"));
            },
            {});
        c->propagateMethodCallback("MobileLoginHandler.getBingoUserOnline",
                                   [this](const pf::Value& v) { updateUsersOnline(v.map(), false); },
                                   {pf::Value("SOLITAIRE1")});
        c->propagateMethodCallback("MobileLoginHandler.getBingoUserOnline",
                                   [this](const pf::Value& v) { updateUsersOnline(v.map(), true); },
                                   {pf::Value("SOLITAIRE3")});
    }
}

// Places the last mode's card in the middle. The clip is built as duel, one, three from left to
// right, and modeList_ keeps that same left-to-right order. Mode 3 gives one, three, duel and mode
// 2 gives three, duel, one, so the cyclic order is unchanged and the arrows behave alike from each
// start. Another value, such as 1, leaves the cards where they were built.
void SolitaireModeLobby::arrange() {
    auto duel = card("containerduel"), one = card("container1"), three = card("container3");
    if (!duel || !one || !three) return;
    modeList_ = {duel, one, three};
    // The three stops are read before a card is moved, since the assignments below overwrite the x
    // values they come from.
    const double xl = duel->x(), xc = one->x(), xr = three->x();
    if (table_.selectedMode == 3) {
        three->setX(xc);
        one->setX(xl);
        duel->setX(xr);
        three->setAlpha(1);
        one->setAlpha(0.05);
        duel->setAlpha(0.05);
        modeList_ = {one, three, duel};
    } else if (table_.selectedMode == 2) {
        duel->setX(xc);
        one->setX(xr);
        three->setX(xl);
        duel->setAlpha(1);
        one->setAlpha(0.05);
        three->setAlpha(0.05);
        modeList_ = {three, duel, one};
    }
}

// The mode is the name of the middle card, given as "1", "3" or "duel". Without a full list of
// three, as after forget, the answer is "1".
std::string SolitaireModeLobby::getMode() const {
    if (modeList_.size() != 3) return "1";
    const std::string name = modeList_[1]->name();
    if (name == "container3") return "3";
    if (name == "containerduel") return "duel";
    return "1";
}

// Slides the cards one stop to the right, so the left card becomes the selection: duel, one, three
// turns into three, duel, one. The right card cannot simply slide on; it runs out to the right
// while fading, jumps, and comes in from the left through finishMove.
void SolitaireModeLobby::changeLeftMode() {
    if (animating_ || modeList_.size() != 3) return;
    TableSound::play(GameSoundsFiles::SOLITAIRE_CLICK);
    animating_ = true;
    const bool land = Screen::isLandscape();
    // The distance between two stops, wider in portrait than in landscape.
    const double step = land ? 315.55 : 389.55;
    auto left = modeList_[0], centre = modeList_[1], right = modeList_[2];
    // The card that wraps round ends at the left card's stop.
    const double p = SolitaireClips::modeCardLeftX(land);
    // The time to cover 100 units at the neighbours' speed. In landscape that is 100 / 315.55,
    // about 0.32 of MOVE_S, and the remaining 0.68 is left for the second stretch.
    const double t = 100 * MOVE_S / step;
    std::weak_ptr<pf::MovieClip> weak = right;
    playMove({pf::Tween::to(*left, MOVE_S, {{"x", left->x() + step}, {"alpha", 1}}, {.owner = table_.owner()}),
              pf::Tween::to(*centre, MOVE_S, {{"x", centre->x() + step}, {"alpha", 0.05}},
                            {.owner = table_.owner()}),
              pf::Tween::to(*right, t, {{"x", right->x() + 100}, {"alpha", 0.05}},
                            {.onComplete =
                                 [this, weak, p, step, t] {
                                     auto r = weak.lock();
                                     if (!r) return;
                                     // The jump happens when the card has faded to 0.05, and puts
                                     // it half a step left of its new stop.
                                     r->setX(p - step / 2);
                                     finishMove(*r, MOVE_S - t, p);
                                 },
                             .owner = table_.owner()})});
    // The list turns at once, ahead of the animation, so the logo, the balls and a tap on play
    // already follow the new selection. The banner is the exception: it is hidden here and returns
    // in moveDone.
    modeList_ = {right, left, centre};
    setGameLogo();
    setSelectionBall();
    if (auto banner = buyConfig_->getChildByName("highscoreBanner")) banner->setVisible(false);
}

// The mirror of changeLeftMode: the cards slide one stop to the left and the right card becomes
// the selection, so duel, one, three turns into one, three, duel.
void SolitaireModeLobby::changeRightMode() {
    if (animating_ || modeList_.size() != 3) return;
    TableSound::play(GameSoundsFiles::SOLITAIRE_CLICK);
    animating_ = true;
    const bool land = Screen::isLandscape();
    const double step = land ? 315.55 : 389.55;
    auto left = modeList_[0], centre = modeList_[1], right = modeList_[2];
    // The card that wraps round ends at the right card's stop.
    const double q = SolitaireClips::modeCardRightX(land);
    // The first stretch is 110 units here. In landscape it takes about 0.35 of MOVE_S.
    const double t = 110 * MOVE_S / step;
    std::weak_ptr<pf::MovieClip> weak = left;
    playMove({pf::Tween::to(*centre, MOVE_S, {{"x", centre->x() - step}, {"alpha", 0.05}},
                            {.owner = table_.owner()}),
              pf::Tween::to(*right, MOVE_S, {{"x", right->x() - step}, {"alpha", 1}}, {.owner = table_.owner()}),
              pf::Tween::to(*left, t, {{"x", left->x() - 110}, {"alpha", 0.05}},
                            {.onComplete =
                                 [this, weak, q, step, t] {
                                     auto l = weak.lock();
                                     if (!l) return;
                                     // The card reappears step - 110 to the right of its stop,
                                     // which is 205.55 units in landscape. That is what remains of
                                     // a full step, so it travels at the same speed as its
                                     // neighbours.
                                     l->setX(q + step - 110);
                                     finishMove(*l, MOVE_S - t, q);
                                 },
                             .owner = table_.owner()})});
    modeList_ = {centre, right, left};
    setGameLogo();
    setSelectionBall();
    if (auto banner = buyConfig_->getChildByName("highscoreBanner")) banner->setVisible(false);
}

void SolitaireModeLobby::playMove(const std::vector<pf::AnimationPtr>& tweens) {
    // The move waits for what the table has queued before it.
    if (const auto& timeline = table_.getAnimTimeline())
        timeline->appendMultiple(tweens);
}

// Second stretch of the wrapping card. Its time is MOVE_S minus that of the first, so it ends
// together with the other two cards, and moveDone can hang on this tween alone.
void SolitaireModeLobby::finishMove(pf::MovieClip& card, double seconds, double stop) {
    auto last = pf::Tween::to(card, seconds, {{"x", stop}}, {.onComplete = [this] { moveDone(); }, .owner = table_.owner()});
    // The wrapping card's second stretch follows its first at once, beside the queue.
    if (const auto& timeline = table_.getAnimTimeline()) timeline->insert(last);
}

// Frees the arrows for the next move and brings back the banner, now for the card that has reached
// the middle.
void SolitaireModeLobby::moveDone() {
    animating_ = false;
    setHighscoreBanner();
}

void SolitaireModeLobby::setSelectionBall() {
    if (!buyConfig_) return;
    const std::string mode = getMode();
    // The balls are named after the modes, "ball1", "ball3" and "ballduel"; frame 2 marks the
    // selected one.
    for (const std::string name : {"1", "3", "duel"})
        if (auto ball = std::dynamic_pointer_cast<pf::MovieClip>(buyConfig_->getChildByName("ball" + name)))
            ball->gotoAndStop(name == mode ? 2 : 1);
}

void SolitaireModeLobby::setGameLogo() {
    if (!buyConfig_) return;
    // The frame label joins the mode and the language, so the logo has to be set again when either
    // changes.
    if (auto logo = std::dynamic_pointer_cast<pf::MovieClip>(buyConfig_->getChildByName("lobbylogo")))
        logo->gotoAndStop(getMode() + ResourceBundle::getLocaleFrame());
}

// Shows the best score of the selected mode, from the server's standing for a player with an
// account and from the local register otherwise. Duels and scores of zero or less show no banner.
void SolitaireModeLobby::setHighscoreBanner() {
    if (!buyConfig_) return;
    auto banner = std::dynamic_pointer_cast<pf::MovieClip>(buyConfig_->getChildByName("highscoreBanner"));
    if (!banner) return;
    const std::string mode = getMode();
    setText(banner, "title",
            ResourceBundle::getUserPreferredLocale() == "_en_US" ? std::string("highscore")
                                                                 : GameScreen::getString("record"));
    if (mode == "duel") {
        banner->setVisible(false);
        return;
    }
    int points = 0;
    auto user = DIVUUser::getInstance();
    if (user && user->id != "-1") {
        const auto& info = mode == "3" ? myInfo3_ : myInfo1_;
        // The standing has not arrived yet; gotPreRanking calls this method again when it does.
        if (info.size() < 5) return;
        const auto dash = info[4].find('-');
        // The score is the part after the dash: a field "7-1250" gives 1250, and one without a
        // dash gives 0, which hides the banner.
        points = dash == std::string::npos ? 0 : std::atoi(info[4].c_str() + dash + 1);
    } else {
        // The duel has returned above, so the key ends in 1 or 3.
        points = Register::getInstance().getValue("localPointsSolitaire" + mode).toInt();
    }
    banner->gotoAndStop(mode);
    if (points <= 0) {
        banner->setVisible(false);
        return;
    }
    banner->setVisible(true);
    banner->setAlpha(0);
    pf::Tween::to(*banner, 0.3, {{"alpha", 1}}, {.owner = table_.owner()});
    setText(banner, "points", std::to_string(points));
}

// Stores the standing of one mode as its colon-separated fields, from which setHighscoreBanner
// reads the fifth.
void SolitaireModeLobby::gotPreRanking(int mode, const std::string& summary) {
    // An empty or short answer leaves the stored summary as it was.
    if (!SolitaireStanding::parse(summary)) return;
    std::vector<std::string> parts;
    size_t start = 0;
    // Empty fields are kept so that later ones hold their index: "a::b" gives "a", "" and "b". The
    // <= lets a trailing colon yield a last empty field.
    while (start <= summary.size()) {
        const size_t end = summary.find(':', start);
        parts.push_back(summary.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    (mode == 3 ? myInfo3_ : myInfo1_) = parts;
    // An answer for a card that is not in the middle is just stored; the banner picks it up when
    // an arrow move brings that card in.
    if (getMode() == std::to_string(mode)) setHighscoreBanner();
}

// The server sends a map of counts by room name; the draw-one and draw-three answers each use
// their own key and card.
void SolitaireModeLobby::updateUsersOnline(const pf::MapPtr& count, bool drawThree) {
    auto m = card(drawThree ? "container3" : "container1");
    if (!m || !count) return;
    const char* key = drawThree ? "treino_solitaire3" : "treino_solitaire1";
    const int n = WireNumber::count(count->get(key), std::string("the users online ") + key);
    if (auto o = m->getChildByName("online")) o->setVisible(true);
    setText(m, "online", std::to_string(n) + " online");
}

void SolitaireModeLobby::setOnlineDuelPlayerCount(int count) {
    auto m = card("containerduel");
    if (!m) return;
    if (auto o = m->getChildByName("online")) o->setVisible(true);
    setText(m, "online", std::to_string(count) + " online");
}

// Starts the mode in the middle. started_ is set only on the paths that really start a game, so
// after the dialog or the login message the player can tap play again. It is cleared when
// createLobby builds a new clip.
void SolitaireModeLobby::selectGameMode() {
    if (started_ || !buyConfig_) return;
    TableSound::play(GameSoundsFiles::SOLITAIRE_CLICK);
    const std::string mode = getMode();
    if (mode == "duel") {
        if (!RemoteConfigFirebase::isConfEnabled("solitaire_duel_enabled", true)) {
            showWhiteDoorDialog();
            return;
        }
        auto user = DIVUUser::getInstance();
        if (!user || user->id == "-1" || Entry::offlineMode) {
            table_.errorMessage("needLoginToPlayDuel");
            return;
        }
        // A duel runs as a draw-one game with isDuel set, and that flag alone tells the two apart.
        // The choice is not written to lastSelectedMode, unlike the other two modes.
        table_.selectedMode = 1;
        table_.isDuel = true;
        table_.isLocalDuel = false;
        table_.gameMode = 1;
        started_ = true;
        table_.initMatchmakingScreen();
        return;
    }
    if (mode == "3") {
        // createLobby registered the player under SOLITAIRE1 whatever card was showing, so draw
        // three has to move the registration, while draw one is already right.
        send("MobileLoginHandler.unregisterUserPlayingOffline", {pf::Value("SOLITAIRE1")});
        send("MobileLoginHandler.registerUserPlayingOffline", {pf::Value("SOLITAIRE3")});
    }
    // The duel branch has returned by now, so the connection goes idle only for the modes played
    // alone.
    DIVUSharedController::setNetworkInIdleMode();
    table_.selectedMode = mode == "3" ? 3 : 1;
    table_.isDuel = false;
    table_.isLocalDuel = false;
    table_.gameMode = table_.selectedMode;
    // A ranking panel that is still open switches to the mode about to be played.
    rankingFollowsMode(table_.gameMode);
    Register::getInstance().setValue("lastSelectedMode", table_.selectedMode);
    Register::getInstance().save();
    started_ = true;
    table_.startChosenMode();
}

// Takes the lobby away, at once or with a fade. A second fade is ignored while one is running, but
// a call without fade still goes through and removes the clip immediately.
void SolitaireModeLobby::close(bool fade) {
    if (!buyConfig_ || (fade && closing_)) return;
    // A copy is held because forget clears buyConfig_ before the clip is taken off its parent.
    auto clip = buyConfig_;
    if (!fade) {
        forget(clip);
        if (clip->parent()) clip->parent()->removeChild(clip.get());
        return;
    }
    closing_ = true;
    // The buttons stop answering during the fade, while the clip is still on the display list.
    clip->setMouseChildren(false);
    std::weak_ptr<pf::MovieClip> weak = clip;
    pf::Tween::to(*clip, MOVE_S, {{"alpha", 0}},
                  {.onComplete =
                       [this, weak] {
                           auto c = weak.lock();
                           if (!c) return;
                           forget(c);
                           if (c->parent()) c->parent()->removeChild(c.get());
                       },
                   .owner = table_.owner()});
}

void SolitaireModeLobby::forget(const pf::MovieClipPtr& clip) {
    // A lobby built since then stays.
    if (clip != buyConfig_) return;
    // The clip and the card list go together: with the list empty the arrows do nothing and
    // getMode falls back to "1".
    buyConfig_.reset();
    modeList_.clear();
    closing_ = false;
}

void SolitaireModeLobby::showWhiteDoorDialog() {
    auto d = std::make_shared<Dialog>();
    d->gotoAndStop(Screen::isLandscape() ? "white_door_landscape" : "white_door_portrait");
    d->setText("title", GameScreen::getString("whiteDoorTitle"));
    d->setText("msg", GameScreen::getString("whiteDoorDesc"));
    d->setText("label", GameScreen::getString("ok"));
    // The listeners sit on the dialog's own buttons, so a strong pointer in them would make the
    // dialog keep itself alive.
    std::weak_ptr<Dialog> weak = d;
    for (const char* name : {"okButton", "close"})
        if (auto b = d->getChildByName(name))
            b->on<pf::MouseEvent>(
                pf::MouseEvent::CLICK,
                [weak](pf::MouseEvent& e) {
                    TableSound::play(GameSoundsFiles::SOLITAIRE_CLICK);
                    if (auto dd = weak.lock(); dd && dd->parent()) dd->parent()->removeChild(dd.get());
                    e.stopPropagation();
                },
                table_.owner());
    Screen::scaleObj(d);
    if (pf::Stage* st = Screen::getStage()) st->addChild(d);
    AnimationPlayer::dialogAnimation(*d);
}

void SolitaireModeLobby::openLogin() {
    LoginScreen::clearInstance();
    if (Screen* active = Screen::activeScreen()) active->addScreen(LoginScreen::getInstance(true, true));
}

SolitaireModeLobby::SolitaireModeLobby(SolitaireGameScreen& table) : table_(table) {}

// Covers a table that goes away with the ranking still open, when closeRankingDialog has not run.
SolitaireModeLobby::~SolitaireModeLobby() {
    if (sharedRanking_) sharedRanking_->close();
}

// Opens one ranking panel at a time, over the lobby or over a running game. It needs a controller
// and the table's GUI layer, and does nothing without them.
void SolitaireModeLobby::showRanking() {
    if (rankingDialog_) return;
    auto* controller = DIVUSharedController::getInstance();
    if (!controller || !table_.guiLayer) return;
    // Over the lobby the panel follows the middle card; during a game it follows what the table is
    // playing, with isDuel checked first because a duel also has gameMode 1.
    const std::string mode = shown() ? getMode() : (table_.isDuel ? "duel" : std::to_string(table_.gameMode));
    // The panel takes the mode as a number: 2 for the duel, 3 for draw three, otherwise 1.
    const int panelMode = mode == "duel" ? 2 : (mode == "3" ? 3 : 1);
    rankingDialog_ = std::make_shared<RankingPanel>();
    // Hidden until its first answer fills it.
    rankingDialog_->setVisible(false);
    table_.guiLayer->addChild(rankingDialog_);
    if (auto close = rankingDialog_->getChildByName("close"))
        close->on<pf::MouseEvent>(
            pf::MouseEvent::CLICK,
            [this](pf::MouseEvent& e) {
                e.stopPropagation();
                closeRankingDialog();
            },
            table_.owner());
    if (buyConfig_) {
        // Armed a little later, so the tap that opened the panel does not close it.
        std::weak_ptr<pf::MovieClip> lobby = buyConfig_;
        armClose_ = table_.owner().delayedCall(RANKING_CLOSE_ARM_S, [this, lobby] {
            auto clip = lobby.lock();
            // The lobby may have been closed or rebuilt during the delay; the listener then has no
            // place on the old clip.
            if (!clip || clip != buyConfig_) return;
            lobbyCloseListener_ = clip->on<pf::MouseEvent>(
                pf::MouseEvent::CLICK, [this](pf::MouseEvent&) { closeRankingDialog(); }, table_.owner());
        });
    }
    // init receives a bare pointer to this object, so it is created first and has to outlive the
    // panel's use of it.
    sharedRanking_ = std::make_unique<DIVUShared>(*controller, &table_);
    rankingDialog_->init(sharedRanking_.get(), table_.gameType, Screen::isLandscape(), table_.guiLayer,
                         panelMode);
    rankingDialog_->requestMyRankingPage();
}

void SolitaireModeLobby::rankingFollowsMode(int mode) {
    if (rankingDialog_) rankingDialog_->setGameMode(mode);
}

// Undoes showRanking, whether it is called from the close button or from a click on the lobby.
void SolitaireModeLobby::closeRankingDialog() {
    if (!rankingDialog_) return;
    TableSound::play(GameSoundsFiles::SOLITAIRE_CLICK);
    // If the panel closes before the delay has run out, the pending call would otherwise put a
    // closing listener on the lobby with no panel open.
    armClose_.cancel();
    // Removed by its own handle, so other click listeners on the lobby clip stay.
    if (lobbyCloseListener_ && buyConfig_) buyConfig_->removeEventListener(lobbyCloseListener_);
    lobbyCloseListener_ = 0;
    if (rankingDialog_->parent()) rankingDialog_->parent()->removeChild(rankingDialog_.get());
    // The panel is let go before the connection object it was given is closed and destroyed.
    rankingDialog_.reset();
    if (sharedRanking_) sharedRanking_->close();
    sharedRanking_.reset();
}

// ---------------------------------------------------------------------- language and staff

void SolitaireModeLobby::showPlayButton() {
    auto play = card("playButton");
    if (!play) return;
    const std::string frame = ResourceBundle::getLocaleFrame();
    // The jump is made only when the button has a frame for this language; the caption below is
    // set either way.
    if (play->frameOfLabel(frame) > 0) play->gotoAndStop(frame);
    // The drawn button says its word in the player's language.
    setText(play, "caption", GameScreen::getString("playCaps"));
}

void SolitaireModeLobby::openMenu() {
    table_.openMenu();
    // The side menu comes over the lobby.
    if (table_.menuModern && table_.menuModern->parent()) table_.moveToTop(table_.menuModern);
}

void SolitaireModeLobby::onChangeAvatar() {
    GameMenu::sendPhoto();
}

// Renews the language-dependent logo, banner, play button and card texts in place, so the
// selection and the card positions stay as they are.
void SolitaireModeLobby::languageChanged() {
    if (!buyConfig_) return;
    setGameLogo();
    setHighscoreBanner();
    showPlayButton();
    // The cards keep the texts the lobby gives them when it is built: the duel card is titled
    // "duel" and labelled as the draw-one deal it is (SolitaireLobbyTest's language change).
    const std::pair<const char*, std::string> labels[] = {
        {"container1", GameScreen::getString("turn") + " 1"},
        {"container3", GameScreen::getString("turn") + " 3"},
        {"containerduel", GameScreen::getString("turn") + " 1"}};
    for (const auto& [name, text] : labels) setText(card(name), "modelabel", text);
    setText(card("container1"), "classic", GameScreen::getString("classic"));
    setText(card("container3"), "classic", GameScreen::getString("classic"));
    setText(card("containerduel"), "classic", GameScreen::getString("duel"));
}

void SolitaireModeLobby::showEnvironments() {
    // A list left from an earlier call is taken down first, so two do not lie on the stage
    // together.
    if (envList_ && envList_->parent()) envList_->parent()->removeChild(envList_.get());
    auto box = std::make_shared<ComboBox>();
    // The box stores the item handlers, so they hold it weakly; a strong pointer there would be a
    // cycle.
    std::weak_ptr<ComboBox> weak = box;
    for (const auto& env : StaffRestart::environments())
        box->addItem(env, [weak, env](pf::Event&) {
            // The restart closes this table (and its lobby): only the list is held here.
            auto hold = weak.lock();
            Logger::getLogger("solitaire::SolitaireModeLobby").info("Staff environment: {}", env);
            // The callback takes the strong pointer, which keeps the list alive until the callback
            // can remove it, even if envList_ has gone with the lobby.
            StaffRestart::restartOn(env, [hold] {
                if (hold && hold->parent()) hold->parent()->removeChild(hold.get());
            });
        });
    envList_ = box;
    if (auto* stage = Screen::getStage()) stage->addChild(box);
    Screen::scaleObj(box.get());
}

}  // namespace zt
