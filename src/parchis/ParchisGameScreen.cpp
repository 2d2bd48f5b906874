/*
 * Drives the board table: it prepares the clips, seats the players, shows whose turn it is and
 * connects the table to a local engine when a training game runs offline. Engine and server reach
 * it through the names in the method table. State fields such as currentPlayerPosition change at
 * once, while most of the display is collected between beginBatch and appendBatch and plays later
 * on animTimeline. Queued steps therefore capture the values they need and test again whatever may
 * have changed. initScreen must run before an engine is attached, and setMyPlayerColor decides how
 * player ids and colours map to seats.
 */
#include "parchis/ParchisGameScreen.h"

#include "graphics/shell/Entry.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/OfflineBotsIndexCall.h"
#include "graphics/table/TableEngineLink.h"
#include "graphics/table/TableLooks.h"
#include "graphics/table/TableSeats.h"
#include "parchis/ParchisClips.h"
#include "parchis/system/ParchisSystem.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "utils/Logger.h"

namespace zt {

namespace {

// The order matters: a seat's place in this list, counted from one, is its player number in
// playerOf and in the piece names.
const std::vector<std::string>& boardSeats() {
    static const std::vector<std::string> seats = {"A", "B", "C", "D"};
    return seats;
}

// Clip names carry the seat in lower case, so "A" leads to "current_a". The cast to unsigned char
// is needed because std::tolower is undefined for negative values.
std::string lowerSeat(const std::string& seat) {
    std::string s = seat;
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

// The rotation starts at step zero and the user's seat is fixed as "A"; setMyPlayerColor later
// replaces the rotation with the one for the user's real player id.
ParchisGameScreen::ParchisGameScreen(const std::string& gameTypeP, const std::string& roomTypeP,
                                     const std::string& playerIdP, const pf::Value& extraArg, bool autoBotP,
                                     bool load)
    : GameScreen(gameTypeP, roomTypeP, playerIdP, extraArg, autoBotP), loadGame_(load) {
    setName("ParchisGameScreen");
    directions = boardSeats();
    myPlayerPos = "A";
    ids = ParchisIdRotation(isParchis(), 0);
    // Without its end screen the board's match still leaves its table, a little later than others.
    matchEnd().endWithoutFinalScreenS = 7;
    prepareSounds();
}

ParchisGameScreen::~ParchisGameScreen() {
    // The engine is held by shared pointer and may outlive the screen, so its link back is emptied
    // before the screen goes.
    if (engine) engine->setGui({});
}

const pf::MethodTable& ParchisGameScreen::parchisMethods() {
    // The table is built once, on the first call, and then shared by every screen of this class.
    static const pf::MethodTable table = [] {
        auto t = pf::MethodTable::of<ParchisGameScreen>();
        t.extend(GameScreen::tableMethods());
        addParchisMethods(t);
        return t;
    }();
    return table;
}

void ParchisGameScreen::addParchisMethods(pf::MethodTable& t) {
    const pf::Value none(""), minusOne(-1);
    t.add("onCreateDice", &ParchisGameScreen::onCreateDice)
        .add("setMyPlayerColor", &ParchisGameScreen::setMyPlayerColor)
        .add("showParchisPlayTime", &ParchisGameScreen::showParchisPlayTime)
        .addRaw<ParchisGameScreen>("errorMessage",
                                   [](ParchisGameScreen& s, const pf::List& a) {
                                       // Registered raw so that a call without arguments is
                                       // accepted too; it shows an empty message.
                                       s.errorMessage(a.empty() ? std::string() : a[0].toText());
                                       return pf::Value();
                                   })
        .add("onDiceRoll", &ParchisGameScreen::onDiceRoll, {none})
        .add("consecutiveSixes", &ParchisGameScreen::consecutiveSixes)
        .add("updatePiecesInHouse", &ParchisGameScreen::updatePiecesInHouse)
        .add("updateBoard", &ParchisGameScreen::updateBoard, {pf::Value(false)})
        .add("updateBoardOnStartTurn", &ParchisGameScreen::updateBoardOnStartTurn)
        .add("refreshCurrentPlayer", &ParchisGameScreen::refreshCurrentPlayer)
        .add("refreshPieces", &ParchisGameScreen::refreshPieces)
        .add("refreshRolledDice", &ParchisGameScreen::refreshRolledDice)
        .add("mustRoll", &ParchisGameScreen::mustRoll)
        .add("mustRollRefresh", &ParchisGameScreen::mustRollRefresh)
        .add("onExtraPlay", &ParchisGameScreen::onExtraPlay, {minusOne})
        .add("updateExtraDice", &ParchisGameScreen::updateExtraDice, {minusOne})
        .add("updateExtraPlays", &ParchisGameScreen::updateExtraPlays)
        .add("clearExtraPlaysText", &ParchisGameScreen::clearExtraPlaysText)
        .add("onNoMoves", &ParchisGameScreen::onNoMoves)
        .add("endGameParchis", &ParchisGameScreen::endGameParchis)
        .add("toggleHints", &ParchisGameScreen::toggleHints);
    addOfflineBotsIndexCall(t);
}

bool ParchisGameScreen::isLandscape() const {
    // A game without a portrait version counts as landscape whatever the shape of the screen.
    return Entry::isPortraitGameEnabled(gameType) ? Screen::isLandscape() : true;
}

pf::MovieClipPtr ParchisGameScreen::getGameScreen() {
    ParchisClips::registerAll();
    return ParchisClips::parchisScreen(isLandscape(), isParchis());
}

std::string ParchisGameScreen::getOrientationString() const {
    // The board has one frame per orientation, adverts or not.
    return std::string(isParchis() ? "" : "ludo_") + (isLandscape() ? "landscape" : "portrait");
}

double ParchisGameScreen::getCurrentMatchTime() const {
    // Measured from the moment onCreateDice stored, on the same event loop clock.
    return static_cast<double>(pf::EventLoop::current().now()) - startMatchTime;
}

int ParchisGameScreen::playerOf(const std::string& seat) {
    // "A" gives 1 and "D" gives 4. Anything else, such as "" or "AB", gives 0, which
    // setCurrentPlayer uses to refuse a seat.
    return seat.size() == 1 && seat[0] >= 'A' && seat[0] <= 'D' ? seat[0] - 'A' + 1 : 0;
}

std::string ParchisGameScreen::scoreboardRow(const std::string& seat) {
    // There is no error value: whatever is not "A", "B" or "C" lands on "EAST".
    return seat == "A" ? "SOUTH" : seat == "B" ? "WEST" : seat == "C" ? "NORTH" : "EAST";
}

pf::MovieClipPtr ParchisGameScreen::seatClip(const std::string& prefix, const std::string& seat) const {
    return clip(prefix + lowerSeat(seat));
}

std::shared_ptr<ParchisDiceCorner> ParchisGameScreen::diceCorner(const std::string& seat) const {
    // The cast gives null when the clip is missing or is of another type, so callers test the
    // result.
    return std::dynamic_pointer_cast<ParchisDiceCorner>(seatClip("animacao_dado_", seat));
}

pf::MovieClipPtr ParchisGameScreen::pieceClip(const std::string& id) const {
    // "P23", the third piece of player 2, leads to "peca_p23"; an id of any other length gives
    // null.
    return id.size() == 3 ? clip("peca_p" + id.substr(1)) : nullptr;
}

std::string ParchisGameScreen::getPieceId(const pf::MovieClip& piece) {
    // The reverse of pieceClip: the five characters of "peca_" are dropped and the rest is put in
    // capitals, so "peca_p23" becomes "P23". A name of five characters or fewer gives an empty id.
    std::string id = piece.name().size() > 5 ? piece.name().substr(5) : std::string();
    for (auto& c : id) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return id;
}

// ---------------------------------------------------------------------- batches

void ParchisGameScreen::beginBatch() {
    // Steps collected earlier but never passed to appendBatch are dropped from the list here.
    batch_.clear();
}

void ParchisGameScreen::at(double t, std::function<void()> fn) {
    // The step is only collected; it joins animTimeline when appendBatch is called.
    batch_.push_back(pf::Tween::delayedCall(t, std::move(fn), {.owner = owner()}));
}

void ParchisGameScreen::tweenAt(double t, const pf::DisplayObjectPtr& target, double duration,
                                const pf::TweenProps& props, pf::EaseFunction ease,
                                std::function<void()> onStart, std::function<void()> onEnd,
                                std::function<void()> onUpdate) {
    // Without a target the whole step is left out, so neither onStart, onUpdate nor onEnd will
    // run. Nothing essential may depend on them alone.
    if (!target) return;
    // With overwriting off, several tweens of the same clip can stand in one batch without
    // cancelling each other.
    batch_.push_back(pf::Tween::to(*target, duration, props,
                                   {.delay = t,
                                    .ease = ease ? std::move(ease) : pf::Ease::linear,
                                    .onStart = std::move(onStart),
                                    .onUpdate = std::move(onUpdate),
                                    .onComplete = std::move(onEnd),
                                    .owner = owner(),
                                    .overwrite = pf::Overwrite::None}));
}

void ParchisGameScreen::appendBatch() {
    // Emptying the list afterwards keeps a second call from appending the same steps twice.
    if (!batch_.empty()) animTimeline->appendMultiple(batch_);
    batch_.clear();
}

// ---------------------------------------------------------------------- set-up

void ParchisGameScreen::ultraWidePortraitAdjustChildY() {
    // On a tall screen the board stays whole and centred: everything moves down by half the extra
    // height, and only the controls keep their distance from the bottom in proportion.
    if (!gameScreen || !needsUltraWideAdjust()) return;
    // With a base height of 1000 and a maximum of 1200, a piece at 300 moves to 400, while the go
    // button at 900 moves to 1080. The shift is added to the current position, so running this
    // twice on the same clips would move them twice.
    const double maxH = getMaxH(), baseH = getBaseH();
    for (const auto& child : gameScreen->children()) {
        const std::string& name = child->name();
        if (name == "chat" || name == "scoreboard") continue;
        if (name == "botao_seta_left" || name == "botao_seta_right" || name == "botao_go")
            child->setY(child->y() * maxH / baseH);
        else
            child->setY(child->y() + (maxH - baseH) / 2);
    }
}

void ParchisGameScreen::buildTable() {
    // The clips must be ready first, because createLocalSystem starts the engine's confirmation at
    // once.
    initScreen();
    // A training table of a game without offline play is run by the server.
    if (!(autoBot && Entry::hasOfflineMode(gameType))) return;
    // A saved game is tried only when loading was asked for; if nothing could be restored, a new
    // engine is made instead.
    if (!(loadGame_ && restoreLocalSystem())) createLocalSystem();
}

// Brings every clip to its state before a game: hidden, unlabelled and with its listeners
// attached. Clips are looked up by name and skipped when the current layout lacks them, so both
// games and both orientations share this code.
void ParchisGameScreen::initScreen() {
    myPlayerPos = "A";
    beginBatch();
    hideLoadingIcon();
    if (scoreboard) {
        scoreboard->init(gameType, this);
        scoreboard->closeScoreboard();
        scoreboard->setGameLogo(getGameLogo(), gameType);
        scoreboard->setVisible(false);
    }
    if (errorMsg) errorMsg->setVisible(false);
    for (int k = 1; k <= 8; ++k)
        if (auto r = getObj("peca_ref_x" + std::to_string(k))) r->setVisible(false);
    for (const auto& seat : boardSeats()) {
        for (const char* prefix :
             {"avatar_game_", "current_", "dado_", "animacao_dado_", "animacao_mais1_", "brilho_avatar_"})
            if (auto o = getObj(prefix + lowerSeat(seat))) o->setVisible(false);
        if (auto avatar = seatClip("avatar_hide_", seat)) avatar->gotoAndStop("placeHolder");
        if (auto name = getObjAs<pf::TextField>("player_name_" + lowerSeat(seat))) name->setText("");
        showingPlus[seat] = false;
    }
    // Refilled in the order 11, 12 up to 44. Clips that are not found leave no gap, so a piece
    // must not be looked up by a computed index.
    pieces.clear();
    for (int p = 1; p <= 4; ++p)
        for (int n = 1; n <= 4; ++n) {
            const std::string id = std::to_string(p) + std::to_string(n);
            for (const std::string& name : {"peca_ref_p" + id, "peca_ref_f" + id})
                if (auto o = getObj(name)) o->setVisible(false);
            auto piece = clip("peca_p" + id);
            if (!piece) continue;
            piece->setVisible(false);
            // Only the user's pieces answer taps.
            piece->setMouseEnabled(p == 1);
            // Keeps the inner "peao" from becoming the target of a tap; the piece clip itself is
            // the target.
            piece->setMouseChildren(false);
            if (p == 1)
                piece->addEventListener(
                    pf::MouseEvent::CLICK, [this](pf::Event& e) { pieceTapped(e); }, owner());
            pieces.push_back(piece);
        }
    if (!isParchis()) clearExtraPlaysText();
    for (int i = 1; i <= 20; ++i)
        for (const std::string& name : {"aerobola" + std::to_string(i), "aerobola_verm" + std::to_string(i)})
            if (auto o = getObj(name)) o->setVisible(false);
    if (auto dado = getObj("dado")) dado->setVisible(false);
    wireControls();
    for (const char* name : {"selection_seta", "selection_bola"})
        if (auto o = clip(name)) {
            o->stop();
            o->setVisible(false);
        }
    hideTileSelections();
    // Pressing a destination highlight calls goButtonActivate, and does so on mouse down, not on
    // the completed click that the pieces and the dice wait for.
    for (const char* name :
         {"selecao_casa_h", "selecao_casa_v", "selecao_casa_verm_h", "selecao_casa_verm_v"})
        if (auto o = getObj(name))
            o->addEventListener(
                pf::MouseEvent::MOUSE_DOWN, [this](pf::Event&) { goButtonActivate(true); }, owner());
    if (auto tap = getObj("dado_event")) {
        // The area is made transparent, not invisible, because an invisible object receives no
        // clicks.
        tap->setAlpha(0);
        tap->addEventListener(
            pf::MouseEvent::CLICK,
            [this](pf::Event&) {
                // The listener stays attached through the whole game, so turn and permission to
                // roll are tested at the moment of the tap.
                if (myTurn() && canRoll) throwDice();
            },
            owner());
    }
    if (scoreboard) moveToTop(scoreboard);
    piecesOnTiles.clear();
    initializePositionArrays();
    nextPiecesCaptured.clear();
    nextPiecesCapturedTile.clear();
    // addChild takes each pop-up out of its former parent, so from here on they belong to guiLayer
    // and no longer to the board clip.
    for (const char* name : {"microparadinha", "fogos"})
        if (auto o = getObj(name)) guiLayer->addChild(o);
    rolled6Count = 0;
    // Both counts start at one, the same values setCurrentPlayer restores in Ludo when the turn
    // passes to another seat.
    consecutivePlaysCount = 1;
    extraPlaysCount = 1;
    if (auto hint = getObj("hint_msg")) {
        hint->setVisible(false);
        hint->addEventListener(
            pf::MouseEvent::CLICK, [this](pf::Event&) { hideHintMsg(true); }, owner());
    }
    checkHints();
}

// ---------------------------------------------------------------------- the local referee

void ParchisGameScreen::createLocalSystem() {
    // A former engine loses its link first, so it can no longer reach this screen once the new one
    // takes over.
    if (engine) engine->setGui({});
    TableEngineLink::create<ParchisSystem>(
        *this,
        [](std::weak_ptr<SystemTable> link) {
            auto made = std::make_shared<ParchisSystem>();
            made->setGui(std::move(link));
            return made;
        },
        [this](const std::shared_ptr<ParchisSystem>& made) { attachEngine(made); });
    // This uses the field that attachEngine sets, so create has to run the attaching callback
    // before it returns.
    engine->onBeginConfirmation();
}

bool ParchisGameScreen::restoreLocalSystem() {
    // True only if a saved engine came back; it gets the same wiring through attachEngine as a new
    // one.
    return TableEngineLink::restore<ParchisSystem>(
               *this, [this](const std::shared_ptr<ParchisSystem>& saved) { attachEngine(saved); }) !=
           nullptr;
}

// Used for new and restored engines alike. The timers, facts and callbacks belong to this screen,
// so a restored engine has to be given them again.
void ParchisGameScreen::attachEngine(const std::shared_ptr<ParchisSystem>& made) {
    engine = made;
    engine->setGameType(gameType);
    engine->setTimers(TableEngineLink::timersOf(*this));
    ParchisFacts facts = ParchisFacts::fromApp();
    // Passed as a function, so the answer is fetched when the engine asks and is not fixed at
    // attaching time.
    facts.cheatAllowed = [] { return Entry::isCheatAllowed(); };
    engine->setFacts(std::move(facts));
    // The referee asks for the level with the dialog alone.
    engine->setLevelDialog([this](std::function<void(int)> chosen) {
        removeGameLogo();
        // In training the two flags are set before the level is handed back, so they already hold
        // for whatever the engine does in response.
        bots().openBotLevelDialog([this, chosen = std::move(chosen)](int level) {
            if (isTreino()) {
                gameBegan = true;
                canSave = true;
            }
            chosen(level);
        });
    });
    // A bot step waits behind everything the table is showing.
    engine->setStepQueue([this](std::function<void()> step) {
        // The step goes to the end of animTimeline with a tenth of a second of its own, so a bot
        // does not act while earlier moves are still playing.
        animTimeline->append(pf::Tween::delayedCall(0.1, std::move(step), {.owner = owner()}));
    });
}

// ---------------------------------------------------------------------- seats

void ParchisGameScreen::setAvatarImg(const std::string& userName, const pf::Value& avatarImg) {
    // The base class goes first, since the avatar read back on the next line is the one it has
    // just updated.
    GameScreen::setAvatarImg(userName, avatarImg);
    if (auto avatar = seats().getAvatar(userName)) matchScreen.setPlayerImage(*avatar);
}

void ParchisGameScreen::enterPlayer(const std::string& position, const std::string& nick,
                                    const std::string& avatar) {
    // The result holds seat, nick and avatar in that order and may differ from the arguments, so
    // everything below uses these values and not the parameters.
    const auto shown = seats().handleBotAndAvatarNicks(position, nick, avatar);
    const std::string& seat = shown[0];
    const std::string& who = shown[1];
    // initScreen hid the scoreboard; it appears as soon as somebody other than the user sits down.
    if (seat != "A" && scoreboard) scoreboard->setVisible(true);
    if (auto field = getObjAs<pf::TextField>("player_name_" + lowerSeat(seat))) field->setText(who);
    GameScreen::enterPlayer(seat, who, shown[2]);
    if (!scoreboard) return;
    // The name goes straight into the field of the seat's row, and updateTeamNames must follow for
    // the scoreboard to take it up.
    const std::string row = scoreboardRow(seat);
    (row == "SOUTH"   ? scoreboard->southPlayer
     : row == "WEST"  ? scoreboard->westPlayer
     : row == "NORTH" ? scoreboard->northPlayer
                      : scoreboard->eastPlayer) = who;
    scoreboard->updateTeamNames();
}

void ParchisGameScreen::setUserVip(const std::string& seat, bool isVip) {
    GameScreen::setUserVip(seat, isVip);
    showVipBadge(seat, isVip);
}

void ParchisGameScreen::showVipBadge(const std::string& seat, bool shown) {
    // The corner toward the board's outside: the left for the seats on the left, else the right.
    auto avatar = getObjAs<pf::DisplayObjectContainer>("avatar_hide_" + lowerSeat(seat));
    // A missing avatar or badge is passed over without error, so this may be called for an empty
    // seat.
    if (!avatar) return;
    if (auto badge = avatar->getChildByName(seat == "A" || seat == "B" ? "bottom_left" : "bottom_right"))
        badge->setVisible(shown);
}

void ParchisGameScreen::hideHand(const std::string& seat) {
    // Undoes what enterPlayer and setUserVip wrote for the seat: scoreboard name, name field and
    // badge.
    GameScreen::hideHand(seat);
    if (scoreboard) {
        const std::string row = scoreboardRow(seat);
        (row == "SOUTH"   ? scoreboard->southPlayer
         : row == "WEST"  ? scoreboard->westPlayer
         : row == "NORTH" ? scoreboard->northPlayer
                          : scoreboard->eastPlayer)
            .clear();
        scoreboard->updateTeamNames();
    }
    if (auto field = getObjAs<pf::TextField>("player_name_" + lowerSeat(seat))) field->setText("");
    showVipBadge(seat, false);
}

// Turns the board so that the user always plays from seat "A". Colours and ids must come from the
// same step, otherwise pieces would be painted for one player and moved for another. Entry 0 of
// colors is the user's, so pieces 31 to 34 take entry 2.
void ParchisGameScreen::setMyPlayerColor(const std::string& serverPlayerId) {
    const int step = ParchisIdRotation::stepOfPlayer(serverPlayerId);
    colors = ParchisIdRotation::colours(isParchis(), step);
    ids = ParchisIdRotation(isParchis(), step);
    for (int p = 1; p <= 4; ++p)
        for (int n = 1; n <= 4; ++n)
            if (auto piece = clip("peca_p" + std::to_string(p) + std::to_string(n)))
                if (auto peao = getObjAs<pf::MovieClip>("peao", piece.get()))
                    peao->gotoAndStop(colors[static_cast<size_t>(p - 1)]);
    // For a red user this picks frame "red" on "board" or "ludo_red" on "board_ludo".
    if (auto b = clip(isParchis() ? "board" : "board_ludo"))
        b->gotoAndStop((isParchis() ? "" : "ludo_") + colors[0]);
}

// A negative tile means the piece has not left home; one such piece is enough.
bool ParchisGameScreen::hasPieceOnStartingTile(const std::string& seat) const {
    const int p = playerOf(seat);
    for (int n = 1; n <= 4; ++n)
        if (getTileOfPiece("P" + std::to_string(p) + std::to_string(n)) < 0) return true;
    return false;
}

// Tile 0 already counts as out, so a single piece at 0 or above makes this false.
bool ParchisGameScreen::hasAllPiecesOnStartingTile(const std::string& seat) const {
    const int p = playerOf(seat);
    for (int n = 1; n <= 4; ++n)
        if (getTileOfPiece("P" + std::to_string(p) + std::to_string(n)) >= 0) return false;
    return true;
}

bool ParchisGameScreen::playerHasPiece(const std::string& seat, const std::string& id) {
    // The second character of the id is the player number, so "P23" belongs to seat "B".
    return id.size() == 3 && playerOf(seat) == id[1] - '0';
}

std::string ParchisGameScreen::getCurrentPlayerColor() const {
    const int p = playerOf(currentPlayerPosition);
    // Gives an empty string when no seat holds the turn or colors has no entry for it.
    return p >= 1 && static_cast<size_t>(p) <= colors.size() ? colors[static_cast<size_t>(p - 1)]
                                                             : std::string();
}

// ---------------------------------------------------------------------- the game and its turns

void ParchisGameScreen::clearBoard() {
    // Pieces are hidden before they are put back, so their jump home is not seen; onCreateDice
    // shows them again.
    for (const auto& piece : pieces) {
        piece->setVisible(false);
        placeOnHome(piece);
    }
    for (const auto& seat : boardSeats()) {
        if (auto d = seatClip("animacao_dado_", seat)) d->setVisible(false);
        if (auto r = seatClip("current_", seat)) r->setVisible(false);
        showingPlus[seat] = false;
    }
    if (auto dado = getObj("dado")) dado->setVisible(false);
    piecesOnTiles.clear();
    initializePositionArrays();
    nextPiecesCaptured.clear();
    nextPiecesCapturedTile.clear();
    rolled6Count = 0;
}

// Starts a match on a cleared board. The argument is ignored. The match clock is set here, and
// getCurrentMatchTime counts from it.
void ParchisGameScreen::onCreateDice(int) {
    clearBoard();
    startMatchTime = static_cast<double>(pf::EventLoop::current().now());
    for (const auto& piece : pieces) piece->setVisible(true);
    if (auto dado = clip("dado")) dado->gotoAndStop("d6");
    for (const auto& b : {botaoGo, botaoSetaEsq, botaoSetaDir})
        if (b) b->setVisible(true);
    // Announced only after pieces, die and controls are visible again.
    propagateMethod("onReadyToPlay");
    extraPlays.clear();
    beginDistribution();
}

// Passes the turn in two stages: the fields change at once, while the display changes are queued
// behind the animations still running. An unknown seat is refused before anything is touched. A
// seat that plays again skips the farewell to its die and ring.
void ParchisGameScreen::setCurrentPlayer(const std::string& seat) {
    if (playerOf(seat) == 0) {
        Logger::getLogger("parchis::ParchisGameScreen")
            .warn("setCurrentPlayer for a seat this board has not got: " + seat);
        return;
    }
    // The board keeps its own turn display, but the framework's marks of the last turn still go.
    turns().resetPlayerBadConnection();
    removeGameLogo();
    if (seat == "A" && stakes().showingProInfo) stakes().onShowRankeadaProOptions(true);
    beginBatch();
    const std::string previous = currentPlayerPosition;
    if (!previous.empty() && previous != seat) {
        // The seat that leaves shows, as its die goes, the face it threw last.
        const int face = currentDice;
        // The face is captured by value, because currentDice may hold a newer throw by the time
        // this step runs.
        at(0.1, [this, previous, face] {
            if (auto d = diceCorner(previous)) {
                // The value must be set before the hide starts, since the corner reads it at the
                // first frame of that animation.
                d->setFace(face);
                animateHideDice(previous);
            }
            if (auto dado = getObj("dado")) dado->setVisible(false);
            hidePlusAnimation(previous);
            hideTileSelections();
            showAirportBalls(false);
            if (!isParchis()) {
                consecutivePlaysCount = 1;
                extraPlaysCount = 1;
                clearExtraPlaysText();
                updateExtraPlays(previous, 1, 1);
            }
        });
    }
    previousPlayer = previous;
    currentPlayerPosition = seat;
    // Remembered now, because canRoll may have changed before the queued step is reached.
    const bool couldRoll = canRoll;
    at(0.1, [this, previous, seat, couldRoll] {
        stopTimers();
        if (!previous.empty() && previous != seat) {
            // Sending the parts to "hide" also takes them off the label "showing", which
            // showParchisPlayTime tests before it starts them again.
            if (auto ring = seatClip("current_", previous)) {
                for (const char* part : {"circle_right", "circle_left", "background"})
                    if (auto c = getObjAs<pf::MovieClip>(part, ring.get())) c->gotoAndPlay("hide");
                ring->setVisible(false);
            }
            if (TableLooks::getExtraAnimation())
                if (auto glow = seatClip("brilho_avatar_", previous); glow && glow->visible())
                    glow->gotoAndPlay("hide");
        }
        // The second test looks at the seat current when the step runs. If the turn has passed on
        // while this was queued, myTurn stays false and the controls are not prepared.
        turns().myTurn = seat == "A" && currentPlayerPosition == "A";
        if (turns().myTurn) {
            if (couldRoll) {
                if (botaoGo) botaoGo->gotoAndStop("dice_up");
                for (const auto& a : {botaoSetaEsq, botaoSetaDir})
                    if (a) a->gotoAndStop("disabled");
            }
            if (showingNoMoveHintMsg) hideHintMsg();
        } else {
            // On another seat's turn the user's selection marks are stopped as well as hidden, so
            // they do not keep playing unseen.
            for (const char* name : {"selection_seta", "selection_bola"})
                if (auto o = clip(name)) {
                    o->stop();
                    o->setVisible(false);
                }
        }
    });
    appendBatch();
    // Called after the batch is appended, so whatever it adds to the end of the timeline follows
    // the change of turn.
    updateBoardOnStartTurn();
}

// Shows the seat's countdown as a ring of two halves, each uncovered by a rotating mask in half of
// the remaining time. The work is queued, so the time spent waiting is subtracted when it finally
// runs.
void ParchisGameScreen::showParchisPlayTime(int playTimeMs, const std::string& seat) {
    // Taken outside the queued step, so that the wait in the queue and the delay both count as
    // elapsed.
    const int64_t called = pf::EventLoop::current().now();
    beginBatch();
    double delay = 0.1;
    int time = playTimeMs;
    const std::string nick = getNickByPosition(seat);
    // A person's ring starts later and runs longer, for the way the call takes to them.
    if (seat != "A" && nick.rfind("bot", 0) != 0) {
        // For a person with 20000 ms this makes 23000. After the delay of 2 seconds, 21000 remain,
        // and each half of the ring takes 10.5 seconds.
        time += 3000;
        delay = 2;
    }
    at(delay, [this, seat, time, called] {
        auto ring = seatClip("current_", seat);
        if (!ring) return;
        const int64_t elapsed = pf::EventLoop::current().now() - called;
        auto right = getObjAs<pf::MovieClip>("circle_right", ring.get());
        if (auto m = getObj("mask_right", ring.get())) m->setRotation(0);
        if (auto m = getObj("mask_left", ring.get())) m->setRotation(180);
        if (right && right->currentLabel() != "showing")
            for (const char* part : {"circle_right", "circle_left", "background"})
                if (auto c = getObjAs<pf::MovieClip>(part, ring.get())) c->gotoAndPlay("play");
        ring->setVisible(true);
        if (TableLooks::getExtraAnimation())
            if (auto glow = seatClip("brilho_avatar_", seat)) {
                glow->setVisible(true);
                glow->gotoAndPlay("play");
            }
        // The former countdown has to end before new tweens are stored, or two would turn the same
        // masks and the older ones could no longer be stopped from here.
        stopTimers();
        // A negative time leaves the ring standing without a countdown; the call stored here does
        // nothing when it fires.
        if (time < 0) {
            playTimeTween1 = pf::Tween::delayedCall(1, [] {}, {.owner = owner()});
            return;
        }
        // Dividing by 2000 turns milliseconds into seconds and halves them in one step: 18000 ms
        // left gives 9 seconds per half.
        const double half = (time - static_cast<double>(elapsed)) / 2000.0;
        auto maskRight = getObj("mask_right", ring.get());
        auto maskLeft = getObj("mask_left", ring.get());
        if (!maskRight || !maskLeft) return;
        // If the queue took longer than the play time, half is negative; the lower bound of zero
        // then sends the masks straight to their end.
        playTimeTween1 = pf::Tween::to(*maskRight, std::max(0.0, half), {{"rotation", 180}},
                                       {.ease = pf::Ease::linear,
                                        .onStart = [maskLeft] { maskLeft->setRotation(180); },
                                        .owner = owner()});
        // The delay equals the length of the first half, so the left mask sets off when the right
        // one arrives. The turn ends just short of 360, which is the same angle as 0.
        playTimeTween2 =
            pf::Tween::to(*maskLeft, std::max(0.0, half), {{"rotation", 359.99}},
                          {.delay = std::max(0.0, half), .ease = pf::Ease::linear, .owner = owner()});
    });
    appendBatch();
}

void ParchisGameScreen::stopTimers() {
    // Both pointers are cleared after the kill, so this can be called again, or before any
    // countdown has begun, without effect.
    for (auto* t : {&playTimeTween1, &playTimeTween2}) {
        if (*t) (*t)->kill();
        t->reset();
    }
}

}  // namespace zt
