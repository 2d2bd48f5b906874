/*
 * Builds the Scala 40 table's screen and connects it to whatever drives the game. Clips are looked
 * up by name, set to their starting look and given tap handlers, while addScala40Methods lists the
 * calls an engine may make by name. At a training table with offline mode, buildTable then
 * restores or creates a local engine, and attachEngine gives it timers and callbacks into the
 * table. The layout has to be ready before an engine is attached, because the engine's calls
 * change the same clips and card lists. Later calls seat players and start a deal, and the
 * remaining methods handle the sort and hint switches, badge colours and tall portrait screens.
 */
#include "scala40/Scala40GameScreen.h"

#include <algorithm>

#include "graphics/component/BotDificultyDialog.h"
#include "graphics/screen/Screen.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableEngineLink.h"
#include "graphics/table/TableSeats.h"
#include "graphics/table/TableText.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Tween.h"
#include "scala40/Scala40Clips.h"
#include "scala40/Scala40TableLog.h"
#include "scala40/system/Scala40System.h"
#include "utils/Register.h"

namespace zt {

// The list is built on the first call and lives until the program ends, so callers may hold the
// reference.
const Scala40GameScreen::Ids& Scala40GameScreen::jokers() {
    static const Ids codes = {"x00a00", "x00b00", "y00a00", "y00b00", "z00a00", "z00b00",
                              "x00a20", "x00b20", "y00a20", "y00b20", "z00a20", "z00b20"};
    return codes;
}

Scala40GameScreen::Scala40GameScreen(const std::string& type, const std::string& room,
                                     const std::string& player, const pf::Value& extra, bool bot, bool load)
    : RummyGameScreen("Scala40GameScreen", type, room, player, extra, bot, load) {}

Scala40GameScreen::~Scala40GameScreen() {
    // The engine is held by a shared pointer and may outlive this screen, so its link to the table
    // is emptied here.
    if (engine) engine->setGui({});
}

// ---------------------------------------------------------------------- calls

void Scala40GameScreen::addScala40Methods(pf::MethodTable& t) {
    // The braces after a method hold the values for its last parameters when a call leaves them
    // out. A beginDistributionScala40 with two arguments, for example, runs with refresh false and
    // 101 points. A changed parameter list needs its defaults changed here too.
    const pf::Value null = pf::Value::null();
    t.add("enterPlayer", &Scala40GameScreen::enterPlayer, {pf::Value("")})
        .add("setCurrentPlayer", &Scala40GameScreen::setCurrentPlayer)
        .add("beginDistributionScala40", &Scala40GameScreen::beginDistributionScala40,
             {pf::Value(false), pf::Value(101)})
        .add("distributeCardsScala40", &Scala40GameScreen::distributeCardsScala40,
             {pf::Value(""), pf::Value(""), pf::Value(false), pf::Value(""), pf::Value(true)})
        .add("createDeck", &Scala40GameScreen::createDeck, {pf::Value(false)})
        .add("moveTrashToDrawDeck", &Scala40GameScreen::moveTrashToDrawDeck)
        .add("moveFirstCardToTrash", &Scala40GameScreen::moveFirstCardToTrash, {pf::Value("")})
        .add("handSorted", &Scala40GameScreen::handSorted)
        .add("updateScore", &Scala40GameScreen::updateScore, {pf::Value(false)})
        .add("boughtFromDrawDeck", &Scala40GameScreen::boughtFromDrawDeck, {null})
        .add("boughtDiscardPile", &Scala40GameScreen::boughtDiscardPile)
        .add("discardCard", &Scala40GameScreen::discardCard, {pf::Value(0)})
        .add("showOnGoodBaloon", &Scala40GameScreen::showOnGoodBaloon, {pf::Value("")})
        .add("showChooseSuitDialog", &Scala40GameScreen::showChooseSuitDialog)
        .add("setSuitReplace", &Scala40GameScreen::setSuitReplace)
        .add("moveMeldToBoard", &Scala40GameScreen::moveMeldToBoard, {pf::Value(-1)})
        .add("moveJokerToHand", &Scala40GameScreen::moveJokerToHand)
        .add("endMatch", &Scala40GameScreen::endMatch)
        .add("endGameScala40", &Scala40GameScreen::endGameScala40, {null})
        .add("beginRefresh", &Scala40GameScreen::beginRefresh)
        .add("endRefresh", &Scala40GameScreen::endRefresh)
        .add("finishLoading", &Scala40GameScreen::finishLoading)
        .add("refreshCardToJustify", &Scala40GameScreen::refreshCardToJustify)
        .add("updateLoserPlayers", &Scala40GameScreen::updateLoserPlayers)
        .add("hidePlayTime", &Scala40GameScreen::hidePlayTime, {pf::Value("SOUTH")})
        .add("setShowTutorial", &Scala40GameScreen::setShowTutorial, {pf::Value(true)})
        .add("setScoreboardElapsed", &Scala40GameScreen::setScoreboardElapsed)
        .addRaw<Scala40GameScreen>("hideLoadingIcon", [](Scala40GameScreen& s, const pf::List&) {
            s.hideLoadingIcon();
            return pf::Value();
        });
}

const std::vector<std::string>& Scala40GameScreen::engineOnlyMethods() {
    // The spelling must match the name registered in addScala40Methods, since the two are tied
    // together only by this string.
    static const std::vector<std::string> names = {"setScoreboardElapsed"};
    return names;
}

bool Scala40GameScreen::hasClassAvailableForInvocation(const std::string& className) const {
    return className == "Scala40ScreenUserInterface";
}

pf::MovieClipPtr Scala40GameScreen::getGameScreen() {
    Scala40Clips::registerAll();
    // The orientation is read here for the layout and again in initScreen for the card spacing, so
    // both must run under the same orientation.
    return Scala40Clips::scala40Screen(Screen::isLandscape());
}

// ---------------------------------------------------------------------- text

void Scala40GameScreen::setText(const pf::DisplayObjectPtr& parent, const std::string& child,
                                const std::string& text) {
    // A null parent, a parent that holds no children, a missing child and a child that is no text
    // field all end quietly without a change, so callers need not check first.
    auto holder = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(parent);
    if (!holder) return;
    if (auto field = std::dynamic_pointer_cast<pf::TextField>(holder->getChildByName(child)))
        field->setText(text);
}

// ---------------------------------------------------------------------- construction and layout

void Scala40GameScreen::buildTable() {
    search_ = Scala40TableSearch::fromApp();
    // This has to come before any engine exists: it empties the card lists and hides the piles and
    // hands, which would wipe out a deal the engine had already put on the table.
    initScreen();
    // Past this line the table owns its engine; a table without bots, outside training or without
    // offline mode waits for calls from elsewhere.
    if (!autoBot || !isTreino() || !Entry::hasOfflineMode(gameType)) return;
    // A saved game is tried only when loading was asked for, and a failed restore falls through to
    // a new engine.
    if (loadGame_ && restoreLocalSystem()) return;
    createLocalSystem();
}

void Scala40GameScreen::initScreen() {
    hideLoadingIcon();
    if (scoreboard) {
        scoreboard->init(gameType, this);
        scoreboard->closeScoreboard();
        scoreboard->setGameLogo(getGameLogo(), gameType);
        scoreboard->setVisible(false);
    }
    // The bar's width and scale are recorded as laid out, before a turn's timer changes them, so
    // they can serve as its full size.
    if (auto light = getObjAs<pf::DisplayObjectContainer>("current_player_south"))
        if (auto bar = light->getChildByName("bar")) {
            timerBarWidth = bar->width();
            timerBarScaleX = bar->scaleX();
        }
    const bool landscape = Screen::isLandscape();
    // Thirteen cards at these steps span 12 × 61 = 732 units from first to last in the 1137 wide
    // layout, and 12 × 44 = 528 in the 640 wide upright one. A larger step has to be checked
    // against both widths.
    southHandCardSpacing = landscape ? 61 : 44;
    cardSpaceVertical = landscape ? 10 : 12;
    for (const char* name : {"deck", "deck2", "count_back", "count_discard_back", "myPlayerArea"})
        hideChild(name);
    // The board area and the discard pile's place are drop targets: unseen, but kept on the display
    // list, where their bounds are measured.
    for (const char* name : {"meldsArea", "discard"})
        if (auto o = getObj(name)) o->setAlpha(0);
    // These pictures and counts give up the mouse so that a press on them goes to what lies
    // beneath.
    for (const char* name :
         {"deck", "count_back", "deck_size_text", "count_discard_back", "discard_size_text"})
        if (auto o = getObjAs<pf::InteractiveObject>(name)) o->setMouseEnabled(false);
    for (const char* name : {"deck_size_text", "discard_size_text"}) setText(gameScreen, name, "");
    if (auto dialog = getObjAs<pf::MovieClip>("suitChoiceAnime")) {
        dialog->setVisible(false);
        dialog->stop();
    }
    if (auto east = getObjAs<pf::DisplayObjectContainer>("east_points"))
        if (auto shadow = std::dynamic_pointer_cast<pf::MovieClip>(east->getChildByName("shadow")))
            shadow->gotoAndStop(2);
    for (const auto& seat : directions) {
        // Clip names carry the seat in lower case, so "SOUTH" leads to "hand_south" and
        // "south_points".
        const std::string s = TableText::lowerKey(seat);
        for (const std::string& name : {"avatar_mini_" + s, "avatar_hide_" + s + "2", "avatar_show_" + s})
            hideChild(name);
        if (auto avatar = getObjAs<pf::MovieClip>("avatar_hide_" + s)) avatar->gotoAndStop("placeHolder");
        hideChild("hand_" + s);
        if (auto hand = getObjAs<pf::InteractiveObject>("hand_" + s)) hand->setMouseEnabled(false);
        hideChild("current_player_" + s);
        if (auto points = getObjAs<pf::MovieClip>(s + "_points")) {
            points->setVisible(false);
            // Frame 5 lies outside the 1 to 4 that colorFrame returns, so a badge without points
            // yet shows none of the points colours.
            points->gotoAndStop(5);
        }
        if (seat != myPlayerPos) hideChild(s + "_hitbox");
        for (const std::string& name : {s + "NameTxt", "fundo_nome_" + s}) {
            hideChild(name);
            if (auto plate = getObjAs<pf::InteractiveObject>(name)) plate->setMouseEnabled(false);
        }
        if (auto balloon = getObjAs<pf::MovieClip>("na_boa_ballon_" + s); balloon && Screen::isLandscape()) {
            balloon->setVisible(false);
            balloon->stop();
        }
    }
    // The hand's resting x is kept because beginDistributionScala40 puts the hand back there at
    // the start of each deal.
    if (auto hand = getObj("hand_south")) handCardsPositionInitialX = hand->x();
    hideChild("trash_area");
    // Taps on the discard pile are handled by `discard_area`, so these two clips must not catch
    // them. Children are switched off separately, because disabling a container's own mouse input
    // leaves its children active.
    for (const char* name : {"discard", "trash_area"}) {
        if (auto o = getObjAs<pf::InteractiveObject>(name)) o->setMouseEnabled(false);
        if (auto c = getObjAs<pf::DisplayObjectContainer>(name)) c->setMouseChildren(false);
    }
    hideChild("sort_button");
    if (auto open = getObjAs<pf::MovieClip>("scala40_open")) {
        open->setVisible(false);
        open->stop();
        open->setButtonMode(true);
        // The handler captures this, so owner() goes along with it to tie the listener to the
        // screen's life. The other listeners here follow the same rule.
        open->on<pf::MouseEvent>(
            pf::MouseEvent::CLICK, [this](pf::MouseEvent& e) { onGoodClicked(&e); }, owner());
        Screen::addFeedback(open.get());
    }
    if (auto area = getObjAs<pf::DisplayObjectContainer>("meldsArea"))
        if (auto first = area->getChildByName("firstMeldCard")) first->setVisible(false);
    deckList.clear();
    discardList.clear();
    southHandList.clear();
    westHandList.clear();
    northHandList.clear();
    eastHandList.clear();
    if (auto felt = getObj("table"))
        felt->on<pf::MouseEvent>(
            pf::MouseEvent::CLICK, [this](pf::MouseEvent&) { onClickedBoard(); }, owner());
    if (auto area = getObj("discard_area"))
        area->on<pf::MouseEvent>(
            pf::MouseEvent::CLICK, [this](pf::MouseEvent&) { onDiscardAreaClicked(); }, owner());
    // One listener on the whole screen receives clicks that bubble up from its children, and the
    // target tells onTableTapped what was hit. The cast gives null when the target is not a
    // display object, so the handler must accept null.
    if (gameScreen)
        gameScreen->on<pf::MouseEvent>(
            pf::MouseEvent::CLICK,
            [this](pf::MouseEvent& e) { onTableTapped(dynamic_cast<pf::DisplayObject*>(e.target())); },
            owner());
    updateScoreboardIndex();
    auto& store = Register::getInstance();
    // The hint switch is looked up in order: the choice stored for this game type, then
    // SCALA40_TIPS, then on. With nothing stored and SCALA40_TIPS false, hints start off, and that
    // result is written back, so from then on the game type's own entry decides.
    const pf::Value tips = store.getValue("SCALA40_TIPS");
    const bool tipsDefault = tips.isNullish() ? true : tips.toBoolean();
    const pf::Value stored = store.getValue(gameType + "_hintsOn");
    helpEnabled = stored.isNullish() ? tipsDefault : stored.toBoolean();
    store.setValue(gameType + "_hintsOn", pf::Value(helpEnabled));
    if (auto help = getObjAs<pf::MovieClip>("help_btn")) {
        help->setVisible(false);
        help->gotoAndStop(helpEnabled ? 1 : 2);
        help->setButtonMode(true);
        help->on<pf::MouseEvent>(
            pf::MouseEvent::CLICK, [this](pf::MouseEvent&) { onHelpClicked(); }, owner());
        Screen::addFeedback(help.get());
    }
    if (auto dialog = getObjAs<pf::DisplayObjectContainer>("suitChoiceAnime"))
        for (int i = 1; i <= 2; ++i)
            if (auto choice = dialog->getChildByName("suit" + std::to_string(i)))
                choice->on<pf::MouseEvent>(
                    pf::MouseEvent::CLICK,
                    [this, i](pf::MouseEvent&) {
                        // Choice 1 stands for suits[0] and choice 2 for suits[1]. A tap is dropped
                        // when fewer suits are on offer or the dialog is no longer showing, so one
                        // question cannot be answered twice.
                        if (static_cast<size_t>(i) > suits.size() || !suitDialogVisible()) return;
                        // The suit and the meld are copied before the dialog closes, so the play
                        // sent below does not depend on what closing leaves in the fields.
                        const std::string chosen = suits[static_cast<size_t>(i - 1)];
                        const Ids meld = suitDialogMeld;
                        closeSuitDialog();
                        // No card and no meld index go with this play; the meld travels in the
                        // list beside the suit. The last argument forces the play.
                        scala40Play(nullptr, Scala40System::CHOOSE_SUIT,
                                    pf::Value(pf::List::make({pf::Value(chosen), pf::toValue(meld)})), -1,
                                    true);
                        if (!chooseSuitQueue.empty()) {
                            // Questions that arrived while the dialog was busy wait in the queue
                            // and are asked one at a time, oldest first. The entry is copied out
                            // before the erase destroys it.
                            auto next = chooseSuitQueue.front();
                            chooseSuitQueue.erase(chooseSuitQueue.begin());
                            showChooseSuitDialog(next.first, next.second);
                        }
                    },
                    owner());
    isMyPlayerKicked = false;
    hideChild("batidaAnim");
}

// ---------------------------------------------------------------------- the local engine

void Scala40GameScreen::createLocalSystem() {
    // An engine from an earlier game is cut off first, so that it no longer calls this table
    // beside the new one.
    if (engine) engine->setGui({});
    TableEngineLink::create<Scala40System>(
        *this,
        [this](std::weak_ptr<SystemTable> link) {
            // The engine gets only a weak link to the table, so the two do not keep each other
            // alive.
            return std::make_shared<Scala40System>(std::move(link), gameType);
        },
        [this](const std::shared_ptr<Scala40System>& made) {
            // The field must be set before attachEngine, which works on it without a null check.
            engine = made;
            attachEngine();
        });
    // The game starts only once timers and facts are in place. This line also relies on create
    // having already run the callback that sets the engine.
    engine->onBeginConfirmation();
}

bool Scala40GameScreen::restoreLocalSystem() {
    // The result is false when nothing could be restored, and buildTable then creates a new
    // engine. A restored one is not sent onBeginConfirmation.
    return TableEngineLink::restore<Scala40System>(*this,
                                                   [this](const std::shared_ptr<Scala40System>& saved) {
                                                       engine = saved;
                                                       // A new engine gets the game type through its
                                                       // constructor; a restored one is given this table's
                                                       // type here, before it is attached.
                                                       saved->setGameType(gameType);
                                                       attachEngine();
                                                   }) != nullptr;
}

void Scala40GameScreen::attachEngine() {
    engine->setTimers(TableEngineLink::timersOf(*this));
    Scala40Facts facts = Scala40Facts::fromApp();
    // The engine may still hold these callbacks after the screen is gone, so those that touch the
    // table check this reference before using this.
    pf::OwnerRef alive = owner();
    // The game type is copied so that drawBots needs nothing from the screen and can do without
    // the check.
    const std::string game = gameType;
    facts.drawBots = [game] {
        auto map = TableSeats::getMapByPositionOfOfflineBotsIndex(game);
        // The bots' indexes are returned in the fixed order west, north, east, and whoever reads
        // the vector depends on it.
        return std::vector<int>{map->get("WEST").toInt(), map->get("NORTH").toInt(),
                                map->get("EAST").toInt()};
    };
    facts.chooseDifficulty = [this, alive](std::function<void(int)> done) {
        // If the screen is gone, done is never called and no level is chosen.
        if (!alive.alive()) return;
        // A dialog still on display from an earlier request is removed first, so two cannot lie on
        // top of each other.
        if (bots().botDificultyDialog && bots().botDificultyDialog->parent())
            bots().botDificultyDialog->parent()->removeChild(bots().botDificultyDialog);
        auto dialog = std::make_shared<BotDificultyDialog>();
        dialog->setName("BotDificultyDialog");
        dialog->init([this, alive, done](int level) {
            if (!alive.alive()) return;
            bots().botDificultyDialog.reset();
            // Saving is switched on before done runs, so the game that goes on from here can
            // already be saved.
            canSave = true;
            done(level);
        });
        bots().botDificultyDialog = dialog;
        guiLayer->addChild(dialog);
    };
    facts.skipLevelChoice = [] { BotDificultyDialog::ignoreSelection(); };
    facts.setCanSave = [this, alive](bool on) {
        if (alive.alive()) canSave = on;
    };
    facts.setElapsed = [this, alive](double ms) {
        if (alive.alive()) setScoreboardElapsed(ms);
    };
    // The facts are moved into the engine, so every callback has to be set above this line.
    engine->setFacts(std::move(facts));
}

void Scala40GameScreen::setScoreboardElapsed(double elapsedMs) {
    // The test is written as a negated range so that NaN is refused as well, since every
    // comparison with it is false. The bounds also keep the conversion to a 64-bit integer below
    // within range.
    if (!(elapsedMs > -1e15 && elapsedMs < 1e15) || !scoreboard) return;
    // The scoreboard keeps a start time, not a duration. At a clock of 500000 with 90000 ms
    // elapsed, the start becomes 410000, and the time shown runs on from there.
    scoreboard->start = static_cast<int64_t>(static_cast<double>(pf::EventLoop::current().now()) - elapsedMs);
}

// ---------------------------------------------------------------------- seats and the start of a deal

void Scala40GameScreen::enterPlayer(const std::string& position, const std::string& nick,
                                    const std::string& avatar) {
    const auto handled = seats().handleBotAndAvatarNicks(position, nick, avatar);
    // The handler may replace seat, name and picture; an entry missing from its answer falls back
    // to the value passed in. Everything below must use these three and not the parameters.
    const std::string seat = handled.size() > 0 ? handled[0] : position;
    const std::string name = handled.size() > 1 ? handled[1] : nick;
    const std::string picture = handled.size() > 2 ? handled[2] : avatar;
    if (scoreboard) scoreboard->enterPlayerCacheta(seat, name);
    if (auto clip = getObjAs<pf::MovieClip>("avatar_hide_" + TableText::lowerKey(seat)))
        clip->gotoAndStop("inGame");
    GameScreen::enterPlayer(seat, name, picture);
}

void Scala40GameScreen::beginDistributionScala40(const Ids& positions,
                                                 const pf::MapPtr& initialPlayersByPosition, bool refresh,
                                                 int points) {
    // A limit of zero or less is replaced by 101, because the badge colours are worked out as
    // shares of this number.
    maxPoints = points > 0 ? points : 101;
    hideChild("batidaAnim");
    isOpeningAndKnocking = false;
    isCardsSelectable = false;
    totalOfPlayerCards = 0;
    // A null map leaves the seating of the previous deal in place.
    if (initialPlayersByPosition) playerByPosition = initialPlayersByPosition;
    if (auto hand = getObj("hand_south")) hand->setX(handCardsPositionInitialX);
    // The avatars' moves are queued ahead of what the base class adds for the deal. On a refresh
    // they take 0 seconds, so a rebuilt table does not replay them.
    queueGroup(avatarsToGameSpots(positions, refresh ? 0 : 1));
    GameScreen::beginDistribution();
}

std::vector<pf::AnimationPtr> Scala40GameScreen::avatarsToGameSpots(const Ids& positions, double duration) {
    std::vector<pf::AnimationPtr> moves;
    for (const auto& seat : positions) {
        const std::string s = TableText::lowerKey(seat);
        auto avatar = getObj("avatar_hide_" + s);
        auto mini = getObj("avatar_mini_" + s);
        // The mini avatar only marks the target place and size, so a seat that lacks either clip
        // is left out.
        if (!avatar || !mini) continue;
        // An earlier tween on the same avatar would pull against the new move, so it is stopped
        // first.
        pf::Tween::killTweensOf(*avatar);
        // The move may wait in the queue, and the avatar can be gone by the time it starts; a weak
        // pointer lets the start step notice that.
        std::weak_ptr<pf::DisplayObject> weak = avatar;
        moves.push_back(pf::Tween::to(
            *avatar, duration,
            {{"x", mini->x()}, {"y", mini->y()}, {"scaleX", mini->scaleX()}, {"scaleY", mini->scaleY()}},
            {.onStart =
                 [this, weak] {
                     if (auto a = weak.lock()) {
                         a->setVisible(true);
                         moveToTop(a);
                     }
                 },
             .owner = owner()}));
    }
    return moves;
}

// ---------------------------------------------------------------------- keys and the play guard

void Scala40GameScreen::onKeyDown(pf::KeyboardEvent& e) {
    // Outside "prod" this key shows all cards and is used up here. In "prod" it goes on to the
    // base class like any other key.
    if (e.keyCode == 113 && Entry::getEnviroment() != "prod") {
        showAllCards();
        return;
    }
    GameScreen::onKeyDown(e);
}

void Scala40GameScreen::showLoadingIcon(pf::Event* e, double x, double y) {
    GameScreen::showLoadingIcon(e, x, y);
    lastLoadingStart = static_cast<double>(pf::EventLoop::current().now());
}

bool Scala40GameScreen::isProcessingLastPlay() const {
    const double now = static_cast<double>(pf::EventLoop::current().now());
    // Both conditions must hold. If the icon appeared at 2000 ms, plays are held back until just
    // before 12000 ms; from then on a new one is let through even with the icon still showing, so
    // an unanswered play cannot lock the table.
    return tools().isLoadingIconVisible() && now - lastLoadingStart < PLAY_GUARD_MS;
}

void Scala40GameScreen::updateScoreboardIndex() {
    if (scoreboard && scoreboard->parent()) moveToTop(scoreboard);
}

// ---------------------------------------------------------------------- sort and hint switches

void Scala40GameScreen::showSortButton() {
    if (auto sort = getObjAs<pf::MovieClip>("sort_button")) {
        sort->setVisible(true);
        moveToTop(sort);
        // The hand turns over on the press; shown again each deal, the button keeps one listener.
        sort->removeEventListeners(pf::MouseEvent::MOUSE_DOWN);
        sort->on<pf::MouseEvent>(
            pf::MouseEvent::MOUSE_DOWN, [this](pf::MouseEvent&) { toggleSortMode(); }, owner());
    }
}

void Scala40GameScreen::toggleSortMode() {
    // The mode changes before orderCards is called, so the sort already follows the new order.
    orderBySuit = !orderBySuit;
    if (auto sort = getObjAs<pf::MovieClip>("sort_button")) sort->gotoAndPlay(1);
    orderCards(southHandList, true, true);
}

void Scala40GameScreen::onHelpClicked() {
    setHelpEnabled(!helpEnabled);
}

void Scala40GameScreen::toggleHints(bool on) {
    setHelpEnabled(on);
}

void Scala40GameScreen::labelOpenButton(bool open) {
    auto button = getObjAs<pf::DisplayObjectContainer>("scala40_open");
    if (!button) return;
    setText(button, "txt", getString(open ? "scala40_open" : "scala40_draw"));
    // The points line appears only on the opening label and only with hints on. The main text then
    // moves up 8 units, from -15.35 to -23.35, to make room for it.
    const bool points = open && helpEnabled;
    if (auto txt = button->getChildByName("txt")) txt->setY(points ? -23.35 : -15.35);
    if (auto pts = button->getChildByName("pts")) pts->setVisible(points);
}

void Scala40GameScreen::setHelpEnabled(bool on) {
    // The field is set before anything else because labelOpenButton reads it to decide whether the
    // points show.
    helpEnabled = on;
    auto& store = Register::getInstance();
    store.setValue(gameType + "_hintsOn", pf::Value(on));
    store.save();
    if (auto help = getObjAs<pf::MovieClip>("help_btn")) help->gotoAndStop(on ? 1 : 2);
    // A hand of 13 or more cards is taken as one that has laid nothing down yet. With 12 or fewer,
    // the button keeps its present label.
    const bool notOpened = southHandList.size() >= static_cast<size_t>(HAND_SIZE);
    if (on) {
        if (notOpened) labelOpenButton(true);
        // Forgetting the last request lets the same hand be searched again; otherwise an unchanged
        // hand could pass for one already asked about.
        lastHintRequest_.clear();
        // The search waits its turn in the animation queue and reads the hand when it runs, so
        // cards still on their way at the press are counted.
        queue(0.01, [this] { showMeldsInHand(southHandList); });
        return;
    }
    if (notOpened) labelOpenButton(true);
    // Switching off takes effect at once and clears every card's highlight and meld mark. The mark
    // may be null on a card, hence the check.
    for (const auto& c : southHandList) {
        c->setHighlight(false);
        if (c->cardMeldMark()) c->cardMeldMark()->setVisible(false);
    }
    totalPoints = 0;
}

// ---------------------------------------------------------------------- badge colours

int Scala40GameScreen::colorFrame(int points, int max) {
    // With a limit of 101 the steps lie at 60.6 and 80.8: 60 points give frame 1, 61 to 80 give 2,
    // 81 to 100 give 3, and 101 or more give 4. The highest step is tested first, so the order of
    // the lines matters.
    if (points >= max) return 4;
    if (points > 0.8 * max) return 3;
    if (points > 0.6 * max) return 2;
    return 1;
}

uint32_t Scala40GameScreen::colorFont(int points, int max) {
    // These steps must stay equal to those in colorFrame, or a seat's colour level would change
    // merely because the turn passes.
    if (points >= max) return 0xF52514;
    if (points > 0.8 * max) return 0xFFAE00;
    if (points > 0.6 * max) return 0x2AB6FF;
    return 0x00DB00;
}

// ---------------------------------------------------------------------- tall portrait screens

void Scala40GameScreen::ultraWidePortraitAdjustChildY() {
    if (!gameScreen || !needsUltraWideAdjust()) return;
    // The frame is switched before any position is read, so the shifts are worked out from this
    // frame's layout.
    gameScreen->gotoAndStop("ultrawide");
    const double f = Screen::getMaxH() / 1386.0;
    std::vector<pf::DisplayObject*> moved;
    for (const auto& seat : directions) {
        const std::string s = TableText::lowerKey(seat);
        auto hand = getObj("hand_" + s);
        if (!hand) continue;
        // The hand's shift is applied to its whole seat, which keeps the distances inside the
        // seat. With a maximum height of 1732.5, f is 1.25, and a hand at y 800 moves the seat's
        // clips down by 200.
        const double dy = hand->y() * f - hand->y();
        std::vector<std::string> names = {"hand_" + s, "current_player_" + s, s + "_points",
                                          "avatar_mini_" + s};
        // The user's own hit box is not moved with the seat; the loop at the end scales it by its
        // own y.
        if (seat != myPlayerPos) names.push_back(s + "_hitbox");
        // The piles and the open and sort buttons move by the same amount as the user's hand, so
        // their places relative to it stay the same.
        if (seat == myPlayerPos)
            for (const char* n : {"discard", "trash_area", "discard_area", "count_discard_back",
                                  "discard_size_text", "deck_area", "deck", "deck2", "count_back",
                                  "deck_size_text", "scala40_open", "sort_button"})
                names.push_back(n);
        for (const auto& name : names)
            if (auto o = getObj(name)) {
                o->setY(o->y() + dy);
                // The raw pointers serve only for comparison in the loop below and are not kept
                // after this method.
                moved.push_back(o.get());
            }
        hideChild("current_player_" + s);
    }
    for (int i = 0; i < gameScreen->numChildren(); ++i) {
        auto child = gameScreen->getChildAt(i);
        // Clips with a negative y and the scoreboard keep their places.
        if (!child || child->y() < 0 || child->name() == "scoreboard") continue;
        // A clip already shifted with its seat must not be scaled as well, or it would move twice.
        if (std::find(moved.begin(), moved.end(), child.get()) != moved.end()) continue;
        // The scaling starts from the present y, so running it again on the same layout would
        // stretch the table further.
        child->setY(child->y() * f);
    }
}

}  // namespace zt
