/*
 * Builds the Trilha table from its clip, connects it to the controller of a training match and
 * handles the seats. trilhaMethods() holds the calls that can be made by name, and
 * serverMethodTable() is the same set less two entries. buildTable() fills the piece lists and
 * wires the points before it restores or creates a training controller, because the controller's
 * reports work on them. Without autoBot it makes no controller. The controller's link to the table
 * is emptied on replacement, in deInit() and in the destructor.
 */
#include "trilha/TrilhaGameScreen.h"

#include "avatar/Avatar.h"
#include "graphics/screen/TextTranslator.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/OfflineBotsIndexCall.h"
#include "graphics/table/TableEngineLink.h"
#include "graphics/table/TableSeats.h"
#include "platform/display/MouseEvent.h"
#include "sound/AudiosDownloader.h"
#include "trilha/TrilhaClips.h"
#include "trilha/system/TrilhaSystem.h"
#include "utils/Register.h"

namespace zt {

TrilhaGameScreen::TrilhaGameScreen(const std::string& gameType, const std::string& roomType,
                                   const std::string& playerId, const pf::Value& extraArg, bool autoBot,
                                   bool loadGame)
    : GameScreen(gameType, roomType, playerId, extraArg, autoBot), loadGame_(loadGame) {
    setName("TrilhaGameScreen");
    directions = {"NORTH", "SOUTH"};
}

TrilhaGameScreen::~TrilhaGameScreen() {
    // The controller is held by a shared pointer and may outlive the table, so its link back is
    // emptied here.
    if (engine) engine->setGui({});
}

const pf::MethodTable& TrilhaGameScreen::trilhaMethods() {
    // Built on the first call and then shared by all tables of this class: the entries are member
    // pointers and hold no state of one table.
    static const pf::MethodTable table = [] {
        auto t = pf::MethodTable::of<TrilhaGameScreen>();
        t.extend(GameScreen::tableMethods());
        addTrilhaMethods(t);
        return t;
    }();
    return table;
}

void TrilhaGameScreen::addTrilhaMethods(pf::MethodTable& t) {
    // The braced values stand in for omitted trailing arguments. A member pointer does not carry
    // C++ default arguments, so they have to be kept equal to the defaults in the header.
    t.add("showPiecesOnDrawer", &TrilhaGameScreen::showPiecesOnDrawer, {pf::Value(false)})
        .add("setCurrentPlayer", &TrilhaGameScreen::setCurrentPlayer)
        .add("showNewPlayTimeTrilha", &TrilhaGameScreen::showNewPlayTimeTrilha, {pf::Value(false)})
        .add("onPutPieceOnPanel", &TrilhaGameScreen::onPutPieceOnPanel)
        .add("movePiece", &TrilhaGameScreen::movePiece)
        .add("playerCanRemovePiece", &TrilhaGameScreen::playerCanRemovePiece, {pf::Value(true)})
        .add("opponentMill", &TrilhaGameScreen::opponentMill)
        .add("removePieceFromBoard", &TrilhaGameScreen::removePieceFromBoard)
        .add("endGameTrilha", &TrilhaGameScreen::endGameTrilha, {pf::Value("")})
        .add("refreshPiecesOnBoard", &TrilhaGameScreen::refreshPiecesOnBoard)
        .add("refreshCurrentPlayer", &TrilhaGameScreen::refreshCurrentPlayer)
        .add("setMatchStartTime", &TrilhaGameScreen::setMatchStartTime);
    addOfflineBotsIndexCall(t);
}

const pf::MethodTable& TrilhaGameScreen::serverMethodTable() const {
    // The two names stay callable through methodTable(); only this narrower table lacks them.
    static const pf::MethodTable table = trilhaMethods().without({"setMatchStartTime", "getMapByPositionOfOfflineBotsIndex"});
    return table;
}

bool TrilhaGameScreen::isLandscape() const {
    // With portrait play disabled for the game the answer is true however the screen is turned, so
    // layout code has to ask this method and not Screen.
    return Entry::isPortraitGameEnabled(gameType) ? Screen::isLandscape() : true;
}

pf::MovieClipPtr TrilhaGameScreen::getGameScreen() {
    return TrilhaClips::trilhaScreen(isLandscape());
}

void TrilhaGameScreen::createShared() {
    // A training table talks to its own controller only.
    if (!autoBot) GameScreen::createShared();
}

void TrilhaGameScreen::ultraWidePortraitAdjustChildY() {
    // Reset before the early return, so that landscape and ordinary screens leave 0 for the code
    // that adds the shift to its places.
    adjustPortraitY = 0;
    if (!gameScreen || isLandscape() || !needsUltraWideAdjust()) return;
    // With 200 units of extra height the shift is 68. It is kept in the field because the drawers'
    // open places need the same shift later.
    adjustPortraitY = (Screen::getMaxH() - Screen::getBaseH()) * 0.34;
    for (const auto& child : gameScreen->children())
        if (child->name() != "scoreboard" && child->name() != "chat")
            child->setY(child->y() + adjustPortraitY);
}

void TrilhaGameScreen::setUserVip(const std::string& position, bool isVip) {
    GameScreen::setUserVip(position, isVip);
    // Upright both badges sit at the avatar's left; sideways the south one sits at its right.
    const bool north = position == "NORTH";
    const char* badge = !isLandscape() || north ? "bottom_left" : "bottom_right";
    if (auto a = getObjAs<pf::DisplayObjectContainer>(north ? "avatar_hide_north" : "avatar_hide_south"))
        if (auto b = a->getChildByName(badge)) b->setVisible(isVip);
}

void TrilhaGameScreen::hideHand(const std::string& position) {
    playerByPosition->removeValue(position);
    const bool north = position == "NORTH";
    if (auto a = getObjAs<pf::DisplayObjectContainer>(north ? "avatar_hide_north" : "avatar_hide_south"))
        if (auto b = a->getChildByName(north ? "bottom_left" : "bottom_right")) b->setVisible(false);
    GameScreen::hideHand(position);
}

void TrilhaGameScreen::setAvatarImg(const std::string& userName, const pf::Value& avatarImg) {
    GameScreen::setAvatarImg(userName, avatarImg);
    // Without an avatar for this user name the panel keeps the picture it has.
    if (auto avatar = seats().getAvatar(userName)) matchScreen.setPlayerImage(*avatar);
}

pf::MovieClipPtr TrilhaGameScreen::clip(const std::string& name) const {
    return getObjAs<pf::MovieClip>(name);
}

void TrilhaGameScreen::buildTable() {
    if (!gameScreen) return;
    hideLoadingIcon();
    if (scoreboard) {
        scoreboard->init(gameType, this);
        scoreboard->closeScoreboard();
        scoreboard->setGameLogo(getGameLogo(), gameType);
    }
    for (const char* name :
         {"avatar_game_south", "avatar_game_north", "avatar_hide_south2", "avatar_hide_north2",
          "current_player_south", "current_player_north", "selected"})
        if (auto o = getObj(name)) o->setVisible(false);
    for (const char* name : {"avatar_hide_north", "avatar_hide_south"})
        if (auto a = clip(name)) a->gotoAndStop("placeHolder");
    if (auto s = clip("selected")) s->stop();
    // The fields start with the landscape places. Upright both drawers share one horizontal place
    // and only their vertical place tells open from closed.
    if (!isLandscape()) closedGavetaSouth = closedGavetaNorth = TrilhaClips::PORTRAIT_GAVETA_X;
    if (auto d = getObj("gaveta_south")) {
        d->setX(closedGavetaSouth);
        // Upright the closed places are set after the tall-portrait shift, and not shifted.
        if (!isLandscape()) d->setY(closedGavetaY(true));
    }
    if (auto d = getObj("gaveta_north")) {
        d->setX(closedGavetaNorth);
        if (!isLandscape()) d->setY(closedGavetaY(false));
    }
    for (const char* name : {"icon_south", "icon_north"})
        if (auto icon = clip(name)) {
            icon->setVisible(false);
            icon->setMouseEnabled(false);
        }
    const pf::Value stored = Register::getInstance().getValue("trilha_color");
    // Without a stored choice the current colour set stays. Any stored number but 1 becomes 0,
    // which keeps the value usable for the button's frame.
    if (!stored.isNullish()) pieceColors = stored.toInt() == 1 ? 1 : 0;
    pieceSounds_.clear();
    for (const char* file : {"trilha_peao_1.mp3", "trilha_peao_2.mp3", "trilha_peao_3.mp3"})
        pieceSounds_.push_back(AudiosDownloader::getIntance().getSoundByFileName(file));
    // Emptied before refilling, so that building again does not leave the previous clips in the
    // lists.
    southPieces.clear();
    northPieces.clear();
    for (int i = 1; i <= 9; ++i) {
        // The pieces inside the drawers are separate clips from the playing pieces: they are seen
        // while a drawer slides and never enter southPieces or northPieces.
        for (const auto& [drawer, seat] :
             {std::pair{"gaveta_south", "SOUTH"}, std::pair{"gaveta_north", "NORTH"}})
            if (auto d = getObjAs<pf::DisplayObjectContainer>(drawer))
                if (auto p = std::dynamic_pointer_cast<pf::MovieClip>(
                        d->getChildByName("peca" + std::to_string(i)))) {
                    p->setMouseEnabled(false);
                    updatePieceFrame(p, seat, false);
                }
        for (const char* side : {"south", "north"}) {
            if (auto ref = getObj(std::string("peca_") + side + std::to_string(i) + "_ref"))
                ref->setVisible(false);
            auto p = clip(std::string("peca_") + side + std::to_string(i));
            if (!p) continue;
            p->setVisible(false);
            // Raising each piece to the top of the child order draws it above the board, the tap
            // targets and the highlights.
            if (gameScreen) gameScreen->setChildIndex(p.get(), gameScreen->numChildren() - 1);
            (std::string(side) == "south" ? southPieces : northPieces).push_back(p);
        }
    }
    for (int i = 1; i <= 7; ++i)
        for (const char* side : {"south", "north"})
            if (auto slot = getObj(std::string("captured_") + side + std::to_string(i)))
                slot->setVisible(false);
    for (int p = 1; p <= 24; ++p) {
        if (auto target = getObj("clique" + std::to_string(p))) {
            // The target is made transparent but not hidden, because it still has to receive the
            // taps.
            target->setAlpha(0);
            // The point number is captured by value, so each target reports its own point and not
            // the loop's last one.
            target->addEventListener(
                pf::MouseEvent::MOUSE_UP, [this, p](pf::Event&) { tapPoint(p); }, owner());
        }
        if (auto light = clip("highlight" + std::to_string(p))) {
            light->setVisible(false);
            light->stop();
        }
    }
    if (auto button = clip("botao_cor")) {
        // Frames count from 1, so colour set 0 shows frame 1 and set 1 shows frame 2.
        button->gotoAndStop(pieceColors + 1);
        button->addEventListener(
            pf::MouseEvent::CLICK, [this](pf::Event&) { buttonColorClicked(); }, owner());
        TextTranslator::addClickListeners(*button);
    }
    // The pieces were just raised to the top, so the scoreboard is raised after them or they would
    // be drawn over it. setChildIndex needs a direct child, hence the test of the parent.
    if (scoreboard && gameScreen && scoreboard->parent() == gameScreen.get())
        gameScreen->setChildIndex(scoreboard.get(), gameScreen->numChildren() - 1);
    // Restoring is tried only when a saved game was asked for, and if it fails a new match is
    // created. This comes last because the controller may start to report at once.
    if (autoBot && !(loadGame_ && restoreLocalSystem())) createLocalSystem();
}

void TrilhaGameScreen::createLocalSystem() {
    if (engine) engine->setGui({});
    TableEngineLink::create<TrilhaSystem>(
        *this,
        [this](std::weak_ptr<SystemTable> link) {
            // The controller gets only a weak link to the table, so it does not keep the table
            // alive.
            return std::make_shared<TrilhaSystem>(std::move(link), TableEngineLink::timersOf(*this),
                                                  TrilhaFacts::fromApp());
        },
        [this](const std::shared_ptr<TrilhaSystem>& made) {
            engine = made;
            attachEngine();
        });
    // `engine` is set inside the callback above, so it has to have run by now. A restored match
    // does not pass here and goes on without a new confirmation.
    engine->onBeginConfirmation();
}

bool TrilhaGameScreen::restoreLocalSystem() {
    return TrilhaGameScreen::autoBot &&
           TableEngineLink::restore<TrilhaSystem>(*this, [this](const std::shared_ptr<TrilhaSystem>& saved) {
               engine = saved;
               attachEngine();
           }) != nullptr;
}

void TrilhaGameScreen::attachEngine() {
    // Callers set `engine` first, as it is used here without a test. A new controller already got
    // its timers when made; a restored one gets this table's timers here.
    engine->setTimers(TableEngineLink::timersOf(*this));
    TrilhaFacts facts = TrilhaFacts::fromApp();
    // The training choice has to go into the facts before they are moved into the controller,
    // since `facts` is not usable afterwards.
    TableEngineLink::setTrainingChoice(*this, facts);
    engine->setFacts(std::move(facts));
}

void TrilhaGameScreen::onSelectBotLevel(int level) {
    propagateMethod("onFillWithBots", pf::List::make({pf::Value(level)}));
}

std::string TrilhaGameScreen::getBeganAvatarEnter(const std::string& pos) const {
    return pos == "NORTH" ? "avatar_game_north" : "avatar_game_south";
}

void TrilhaGameScreen::enterPlayer(const std::string& position, const std::string& nick,
                                   const std::string& avatar) {
    // The seat's picture (a bot's, fetched by name); without it the seat looks empty.
    seats().handleBotAndAvatarNicks(position, nick, avatar);
    GameScreen::enterPlayer(position, nick, avatar);
    if ((position == "SOUTH" || position == "NORTH") && scoreboard) {
        // Read after the base class has entered the player, so a nick recorded for the seat wins
        // over the argument.
        const std::string shown = getNickByPosition(position).empty() ? nick : getNickByPosition(position);
        // The scoreboard names its places differently: SOUTH is entered under "north" and NORTH
        // under "east", so the table's seat names cannot be passed straight on.
        scoreboard->enterPlayerCacheta(position == "SOUTH" ? "north" : "east", shown);
    }
}

void TrilhaGameScreen::setMatchStartTime(double ms) {
    // The scoreboard's clock goes on from the resumed match's start (one before the app's own is not kept).
    if (scoreboard && ms > 0) scoreboard->start = static_cast<int64_t>(ms);
}

void TrilhaGameScreen::deInit() {
    // The link is cut before the board is emptied, so the controller cannot report moves to a
    // table that is being taken down.
    if (engine) engine->setGui({});
    piecesOnBoard.clear();
    GameScreen::deInit();
}

}  // namespace zt
