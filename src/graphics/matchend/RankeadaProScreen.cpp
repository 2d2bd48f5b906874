/*
 * Runs the stake lobby: it joins the room over the `shared` endpoint, asks for level rows and
 * player counts, draws the level tiles from them and leads a tap through the fee dialog into a
 * table. The two answers may come in either order, so each is stored and drawn with whatever the
 * other has left. A tap passes levelTapped(), showPayGameDialog(), onGotMaxLevelFromServer(),
 * confirmLevel() and enterRoom(), with `selectedPlayLevel` carrying the choice between them.
 * `clickEnabled_` blocks that path while the list is dragged. "RANKEADAPRO" rooms enter a table
 * through the endpoint, while other room types give the endpoint up and open a table list.
 */
#include "graphics/matchend/RankeadaProScreen.h"

#include <algorithm>
#include <cctype>

#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "game/GameTraits.h"
#include "game/GameType.h"
#include "graphics/component/DragableObject.h"
#include "graphics/matchend/PayGameDialog.h"
#include "graphics/matchend/RankeadaProArt.h"
#include "graphics/matchend/StakeArt.h"
#include "graphics/menu/TopMenu.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/RewardVideoButton.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/CoinsManager.h"
#include "graphics/shell/UserCredit.h"
#include "graphics/table/GameMenu.h"
#include "graphics/table/TablePanels.h"
#include "graphics/table/TableText.h"
#include "graphics/util/AnimationPlayer.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/MouseEvent.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Tween.h"
#include "utils/AppShell.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

using namespace pf;

namespace {

Logger& rankeadaLog() {
    return Logger::getLogger("graphics::RankeadaProScreen");
}

// Null, unparsable and out-of-range values become 0. std::stod stops at the first character that
// doesn't fit, so "5K" reads as 5 and "10.000" as 10; drawn amounts therefore need their
// separators removed first.
double number(const Value& v) {
    if (v.isNullish()) return 0;
    try {
        return std::stod(v.toText());
    } catch (const std::exception&) {
        return 0;
    }
}

/// The level number after the underscore of a level name ("RANKEADAPRO_3" gives "3").
std::string levelNumber(const std::string& name) {
    // The rest may hold more than digits: "ABONADOS_1SL" gives "1SL". A name without an underscore
    // gives an empty string.
    const auto at = name.find('_');
    return at == std::string::npos ? std::string() : name.substr(at + 1);
}

bool levelsEnterDirectly(const std::string& game) {
    return GameTraits::of(game).rankedLevelsEnterDirectly;
}

std::string selectedGame() {
    return LobbySelection::selectedGameType.value_or("");
}

// Gives null both when the child is missing and when it has another type, so callers test the
// result once.
template <class T = DisplayObject>
std::shared_ptr<T> rankeadaChild(const DisplayObjectContainer& in, const std::string& name) {
    return std::dynamic_pointer_cast<T>(in.getChildByName(name));
}

void rankeadaSetText(const DisplayObjectContainer& in, const std::string& name, const std::string& text) {
    if (auto t = rankeadaChild<TextField>(in, name)) t->setText(text);
}

}  // namespace

// The spinner is requested 0.01 s later through owner() instead of inside the constructor. The
// first valid list of level rows takes it away again.
RankeadaProScreen::RankeadaProScreen() {
    curClassName = "DIVURoomSystemListener";
    owner().delayedCall(0.01, [] { Screen::showSimpleLoading(); });
}

RankeadaProScreen::~RankeadaProScreen() = default;

// Methods are registered here under text names, so renaming a method in C++ must leave its string
// alone. The table is built on the first call and then reused, with the entries of Screen added to
// its own.
const MethodTable& RankeadaProScreen::methodTable() const {
    static const MethodTable t = MethodTable::of<RankeadaProScreen>()
                                     .add("onUserMessage", &RankeadaProScreen::onUserMessage)
                                     .add("onErrorMessage", &RankeadaProScreen::onErrorMessage)
                                     .add("setPages", &RankeadaProScreen::setPages)
                                     .extend(Screen::baseMethodTable());
    return t;
}

// The order matters: build() picks a frame by `roomType`, joinRoom() does nothing without
// `shared`, and updateRooms() would create the endpoint and join by itself if none existed yet.
// setUpBackground() needs the clips that build() made.
void RankeadaProScreen::init() {
    Screen::init();
    roomType = LobbySelection::selectedRoomType.value_or("RANKEADAPRO");
    lastOri = isLandscape();
    build();
    if (!shared) createShared();
    joinRoom();
    updateRooms();
    setUpBackground();
    removePayGameDialogOverlay();
    // A brand-new account is led to its first level at once (through the fee dialog).
    auto user = DIVUUser::getInstance();
    // A creation date of 0 or less doesn't count as new, while one slightly ahead of the local
    // clock does, since the difference is then negative. The flag is used up when the level rows
    // arrive.
    if (user && user->creationDate > 0 &&
        static_cast<double>(EventLoop::current().wallNow()) - user->creationDate < 30000)
        directRoomPlay = true;
}

void RankeadaProScreen::joinRoom() {
    auto user = DIVUUser::getInstance();
    if (!user || DIVUUser::isNotLogged()) {
        rankeadaLog().error("The stake lobby needs a signed-in user");
        return;
    }
    if (!shared) return;
    // Without a game chosen in the lobby the app's own game type is joined.
    const std::string game = selectedGame().empty() ? AppShell::getAppGameType() : selectedGame();
    shared->propagateMethod(
        "MobileLoginHandler.initRoom",
        {Value(user->alias), Value(user->avatar), Value(TableText::upperKey(game)), Value(roomType)});
}

// Replaces the whole background, for the first display or after a change of orientation. The drag
// panel and the chat belong to the old background, so both are dropped first; setUpDrag() and
// lobbyChat() would otherwise keep them and build nothing for the new one.
void RankeadaProScreen::build() {
    drag_.reset();
    chat_.reset();
    if (background && background->parent() == this) removeChild(background.get());
    const bool land = isLandscape();
    background = RankeadaProArt::background(land);
    choices_ = rankeadaChild<DisplayObjectContainer>(*background, "choices");
    if (auto c = choices()) {
        if (auto clip = std::dynamic_pointer_cast<MovieClip>(c))
            clip->gotoAndStop(land ? (roomType == "ABONADOS" ? "landscape_abonados" : "landscape")
                                   : "portrait");
    }
    addChild(background);
}

// Returns the pointer saved by build() rather than searching `background`, because setUpDrag()
// moves the clip into the drag container, where a search among the background's children no longer
// finds it.
std::shared_ptr<DisplayObjectContainer> RankeadaProScreen::choices() const {
    return choices_;
}

// Runs again on each language change over the same clips, so every step has to bear repetition:
// the old click listener and the old logo are removed before new ones are added, and setUpDrag()
// returns early if its panel exists.
void RankeadaProScreen::setUpBackground() {
    initBackground();
    auto c = choices();
    if (!c) return;
    if (auto play = rankeadaChild<MovieClip>(*c, "playnowButton")) {
        if (auto label = rankeadaChild<TextField>(*play, "playNow")) {
            label->setText(TableText::upperLabel(ResourceBundle::get("bingoPlayNow")));
            if (auto event = play->getChildByName("playNowEvent")) event->setAlpha(0);
            play->removeEventListeners(MouseEvent::CLICK);
            play->addEventListener(
                MouseEvent::CLICK, [this](Event&) { playNowClicked(); }, owner());
            addFeedback(play.get());
        }
    }
    if (auto badge = rankeadaChild<DisplayObjectContainer>(*c, "fundoLogo")) {
        if (auto container = rankeadaChild<MovieClip>(*badge, "gameContainer")) {
            if (GameType::isBoardGame(TableText::upperKey(selectedGame()))) container->gotoAndStop("BOARD");
            if (auto bg = container->getChildByName("bg")) {
                // The plate's own colour is replaced through a transform, so a later call for
                // another game simply sets a new one.
                ColorTransform ct;
                ct.setColor(GameType::getIntGameColor(TableText::lowerKey(selectedGame())));
                bg->setColorTransform(ct);
            }
        }
        if (auto old = badge->getChildByName("logo")) badge->removeChild(old.get());
        if (auto logo = getGameLogoMovieClip(selectedGame())) {
            logo->setName("logo");
            // The logo is first fitted with a 110 by 85 limit and then scaled by 0.7 or 1.2. The
            // position comes last because it uses the final size: a logo 77 wide gets x = 60 -
            // 38.5 = 21.5, centred on the 120 by 96 plate.
            adjustLogo(*logo, 110, 85);
            const double more = isLandscape() ? 0.7 : 1.2;
            logo->setScaleX(logo->scaleX() * more);
            logo->setScaleY(logo->scaleY() * more);
            logo->setX(60 - logo->width() / 2);
            logo->setY(48 - logo->height() / 2);
            badge->addChild(logo);
        }
    }
    // "RANKEADAPRO" reads its title from "RANKEADAPRO_NEW_NAME", and "ABONADOS" from
    // "abonadosRoom". The description follows one pattern for both, such as "abonadosRoomDesc".
    const std::string titleKey = roomType == "RANKEADAPRO" ? TableText::upperKey(roomType) + "_NEW_NAME"
                                                           : TableText::lowerKey(roomType) + "Room";
    rankeadaSetText(*c, "title", ResourceBundle::get(titleKey));
    rankeadaSetText(*c, "desc", ResourceBundle::get(TableText::lowerKey(roomType) + "RoomDesc"));
    setUpDrag();
    // A tall upright screen takes the list a little higher and a little shorter.
    if (!isLandscape() && getMaxH() > 1137) {
        // Both values are absolute, so repeated calls don't shrink the list further. The button's
        // lower edge at 1110 moves to 1110 * 0.925 + 6, about 1033.
        c->setY(6);
        c->setScaleY(0.925);
    }
    TopMenu::placeOn(*this, topBar);
    scaleObj(topBar.get());
}

// Moves `choices` out of the background into a draggable container. Passport users and upright
// screens higher than 1200 get no panel; their `choices` stays a direct child of the background
// and `drag_` stays null.
void RankeadaProScreen::setUpDrag() {
    auto c = choices();
    // Built once per background: a language change keeps the panel it has.
    if (!c || drag_ || !background) return;
    auto user = DIVUUser::getInstance();
    const bool land = isLandscape();
    if ((user && user->passportUser()) || !(land || getMaxH() <= 1200)) return;
    const double w = getBaseW(), h = land ? 600 : 1000;
    // The fill is fully transparent: it draws nothing, but gives the holder an area over the whole
    // screen instead of only where tiles are.
    auto holder = std::make_shared<Sprite>();
    holder->setName("choicesPanel");
    holder->graphics().beginFill(0x000000, 0);
    holder->graphics().drawRect(0, 0, w, land ? getBaseH() : getMaxH());
    holder->graphics().endFill();
    // The holder takes the index of `choices` before that clip is removed, so the list keeps its
    // place in the stacking order.
    background->addChildAt(holder, background->getChildIndex(c.get()));
    background->removeChild(c.get());
    // The callbacks can outlive the screen. They hold it weakly and check alive() before touching
    // anything through `this`.
    std::weak_ptr<Screen> weak = self();
    auto alive = [weak]() -> RankeadaProScreen* {
        auto s = weak.lock();
        return s && !s->deleted ? static_cast<RankeadaProScreen*>(s.get()) : nullptr;
    };
    // A drag is no tap: the levels take taps again 0.1 s after the finger leaves.
    // The press also calls enable: a drag that starts after it cancels that pending re-enable.
    auto enable = [this, alive](Event*) {
        if (!alive()) return;
        clickReenable_.cancel();
        // The state is read when the timer fires, not when the finger leaves, so a drag running at
        // that moment keeps taps off until its own release.
        clickReenable_ = owner().delayedCall(0.1, [this] { clickEnabled_ = !drag_ || !drag_->dragging(); });
    };
    auto disable = [this, alive](Event*) {
        if (!alive()) return;
        clickReenable_.cancel();
        clickEnabled_ = false;
    };
    drag_ = std::make_unique<DragableObject>(holder, nullptr, nullptr, enable, disable, false, false,
                                             Rectangle(0, 0, w, h), -1, false);
    drag_->_container->addChild(c);
}

// Screens that setUpDrag() left without a panel ignore the call, so the chat code needn't ask
// first.
void RankeadaProScreen::setDragEnabled(bool enabled) {
    if (drag_) drag_->enabled = enabled;
}

// ================================================================ rows and counts

void RankeadaProScreen::updateRooms() {
    // Back from a table list, which took the endpoint: a new one joins the room again, and the
    // rows of this run of the app stand.
    const bool rejoined = !shared;
    // The test is made before the endpoint is created, because `rejoined` also decides below
    // whether the level rows are asked for again.
    if (rejoined) {
        createShared();
        joinRoom();
    }
    if (!shared) return;
    std::weak_ptr<Screen> weak = self();
    auto alive = [weak]() -> RankeadaProScreen* {
        auto s = weak.lock();
        return s && !s->deleted ? static_cast<RankeadaProScreen*>(s.get()) : nullptr;
    };
    // After a rejoin with rows still in `tableTypes`, only the player counts are fetched. In the
    // other cases the rows are requested too, and their answer redraws the tiles against the
    // current balance.
    if (!rejoined || tableTypes.empty())
        shared->get(
            "MobileLoginHandler.getAvaibleRankeadaProRooms",
            [alive](const Value& rows) {
                if (auto* s = alive()) s->onGotAvaibleRooms(rows);
            },
            500);
    shared->get(
        "MobileLoginHandler.getUsersOnlineAtRankeadaPro",
        [alive](const Value& counts) {
            if (auto* s = alive()) s->onGotUsersOnline(counts);
        },
        100);
}

// Takes in the level rows and brings the lobby up to date. An answer that isn't a list changes
// nothing, so the tiles and the spinner stay as they were; a list that holds only unusable rows
// still counts as an answer and empties the levels.
void RankeadaProScreen::onGotAvaibleRooms(const Value& answer) {
    if (!answer.isList()) {
        rankeadaLog().warn("The level rows are missing or not a list: {}", answer.toText());
        return;
    }
    std::vector<Row> rows;
    for (const auto& v : *answer.list()) {
        if (!v.isList() || v.list()->size() < 6) {
            rankeadaLog().warn("A level row without its six fields is skipped");
            continue;
        }
        const auto& f = *v.list();
        // A row's position in this list is its level index from here on: the tap handlers, the
        // display names and the fee dialog all use it.
        rows.push_back({f[0].toText(), number(f[1]), number(f[2]), number(f[3]), f[4].toText(),
                        static_cast<int>(number(f[5]))});
    }
    availableRoomsData = rows;
    // The reward video is offered to players who are at most 35 short of the first level's minimum
    // bet. With a minimum of 100 that means balances from 65 to 99; a negative cached balance gets
    // no offer.
    if (!rows.empty() && UserCredit::userCoinsCache >= 0 && UserCredit::userCoinsCache < rows[0].minBet &&
        UserCredit::userCoinsCache + 35 >= rows[0].minBet && ScreenHooks::hooks().isRewardedVideoReady()) {
        const std::string reward = std::to_string(static_cast<int>(rewardVideoValue()));
        showChoiceOverlay(
            ResourceBundle::get("earnMoreCredits", reward), "no", "yes", [](Event&) { closeChoiceOverlay(); },
            [](Event&) { ScreenHooks::hooks().showRewardedVideo("rankeadapro"); });
    }
    // This copy is the one updateRooms() checks after a rejoin and getTableColor() searches for a
    // page's level.
    tableTypes = rows;
    // Later answers, for example after coins arrive, must not try to re-enter a table again, so
    // this part runs once per screen.
    if (!alreadyInitializated_) {
        alreadyInitializated_ = true;
        // The first rows: the spinner goes and an interrupted game of this room is re-entered.
        owner().delayedCall(0.01, [] {
            removeSimpleLoading();
            if (reenterTable) reenterTable("MobileLoginHandler");
        });
    }
    drawLevels();
    showCounts();
    // An entry under way gets its spinner back and wins over the direct start. The direct start
    // clears its flag first, so a later refresh of the rows can't enter a second time.
    if (enteringTable) {
        showSimpleLoading();
    } else if (directRoomPlay) {
        directRoomPlay = false;
        // A new account goes straight to the level that play now picks.
        enterRoom(getPlayNowProRoom(getPlayNowLevel(usersOnline)));
    }
}

// Binds the rows to the tiles that background() drew. It runs on every rows answer, so the
// listeners of the last pass are removed first; otherwise one tap would act several times.
void RankeadaProScreen::drawLevels() {
    auto c = choices();
    for (const auto& e : rankeadaProEntries_) e->removeEventListeners(MouseEvent::CLICK);
    rankeadaProEntries_.clear();
    if (!c) return;
    const double balance = UserCredit::userCoinsCache;
    const bool showOnline = RemoteConfigFirebase::getString("SHOW_ONLINE_USERS", "true") == "true";
    for (size_t i = 0; i < availableRoomsData.size(); ++i) {
        const Row& row = availableRoomsData[i];
        // The tile is chosen by the row's name, not by its position, and a row without a tile is
        // left out.
        auto clip = rankeadaChild<MovieClip>(*c, clipOfRow(roomType, row.name));
        if (!clip) continue;
        // `needed` decides between open and blocked: a balance exactly equal to it opens the
        // level. The tile has both labels for each row name it may show.
        const bool open = balance >= row.needed;
        clip->gotoAndStop(open ? row.name : row.name + "_blocked");
        // The number is blanked until showCounts() fills it from the counts at hand. With
        // SHOW_ONLINE_USERS set to anything but "true", number and icon are hidden.
        rankeadaSetText(*clip, "players", "");
        if (auto players = clip->getChildByName("players")) players->setVisible(showOnline);
        if (auto icon = clip->getChildByName("playerIcon")) icon->setVisible(showOnline);
        const std::string display = levelDisplayName(roomType, static_cast<int>(i), selectedGame());
        std::function<void()> tap;
        if (roomType == "ABONADOS") {
            if (open) {
                rankeadaSetText(*clip, "unblocked_name", TableText::upperLabel(display));
                rankeadaSetText(*clip, "unblocked_nolimit", ResourceBundle::get("txtSL"));
                // ABONADOS passes a page number as text where RANKEADAPRO passes a level name;
                // enterRoomImpl() tells them apart by the underscore.
                const std::string page = std::to_string(row.firstPage);
                tap = [this, page] { enterRoom(page); };
            } else {
                rankeadaSetText(*clip, "blocked_name", TableText::upperLabel(display));
                rankeadaSetText(*clip, "blocked_saldo", ResourceBundle::get("txtCacife"));
                tap = [this] { showMessage("youDontHaveMoneyToPlayHere"); };
            }
        } else if (open || PayGameDialog::isRankeadaProDialogMoreOptionsEnabledForCost(
                               static_cast<unsigned>(row.needed))) {
            rankeadaSetText(*clip, "level_name", TableText::upperLabel(display));
            if (open) {
                if (auto bar = rankeadaChild<MovieClip>(*clip, "bar")) {
                    bar->gotoAndStop(row.name);
                    bar->setVisible(false);
                }
                if (auto min = rankeadaChild<TextField>(*clip, "unblocked_min")) {
                    // A drawn "10.000" is cut to "10000" and formatted for the locale, while "500"
                    // is copied as it stands. Only unblocked_max is written, so unblocked_min
                    // keeps its drawn text and the next pass starts from the same value.
                    std::string drawn = min->text();
                    if (drawn.find('.') != std::string::npos)
                        drawn =
                            ZTStringUtils::formatInt(number(Value(ZTStringUtils::removeNotNumber(drawn))));
                    rankeadaSetText(*clip, "unblocked_max", drawn);
                    min->setVisible(false);
                }
            }
            // The tap carries the row index. This branch also serves blocked levels whose cost has
            // the dialog with more options, so those open the dialog instead of the "no money"
            // message.
            tap = [this, i] { levelTapped(i); };
        } else {
            rankeadaSetText(*clip, "level_name", TableText::upperLabel(display));
            rankeadaSetText(*clip, "blocked_saldo", ResourceBundle::get("minBalance"));
            if (auto v = rankeadaChild<TextField>(*clip, "blocked_value")) {
                // A text with a "K" isn't put through number(), which would drop the letter and
                // turn "5K" into 5.
                std::string drawn = ZTStringUtils::removeInvalidCharacters(v->text());
                if (drawn.find('K') == std::string::npos)
                    drawn = ZTStringUtils::formatInt(number(Value(drawn)));
                v->setText(drawn);
            }
            tap = [this] { showMessage("youDontHaveMoneyToPlayHere"); };
        }
        clip->addEventListener(
            MouseEvent::CLICK, [tap](Event&) { tap(); }, owner());
        addFeedback(clip.get());
        // showCounts() pairs this list with the counts by position, so the tiles must be added in
        // row order.
        rankeadaProEntries_.push_back(clip);
    }
    // No ABONADOS row is mapped to the sixth tile by clipOfRow(), so in the upright column it is
    // hidden instead of standing there unfilled.
    if (!isLandscape() && roomType == "ABONADOS")
        if (auto sixth = c->getChildByName("RANKEADAPRO_6")) sixth->setVisible(false);
}

// Stores the counts before anything else, since the tiles may not exist yet; the rows answer then
// shows them. A pending direct start cancels a waiting play-now click, so the player isn't given a
// dialog as well. Otherwise such a click opens the dialog now, with -1 asking for a level picked
// from these counts.
void RankeadaProScreen::onGotUsersOnline(const Value& answer) {
    if (!answer.isList()) return;
    std::vector<double> counts;
    for (const auto& v : *answer.list()) counts.push_back(number(v));
    usersOnline = counts;
    showCounts();
    if (directRoomPlay) playClicked = false;
    if (playClicked && !payGameDialog)
        showPayGameDialog(-1, usersOnline);
    else if (enteringTable)
        showSimpleLoading();
}

// Stops at the shorter of the two lists, so counts that come before the tiles, or in a different
// number, do no harm.
void RankeadaProScreen::showCounts() {
    if (!usersOnline) return;
    for (size_t i = 0; i < usersOnline->size() && i < rankeadaProEntries_.size(); ++i)
        if (auto clip = std::dynamic_pointer_cast<DisplayObjectContainer>(rankeadaProEntries_[i]))
            rankeadaSetText(*clip, "players", std::to_string(static_cast<long long>((*usersOnline)[i])));
}

// ================================================================ play now and the fee dialog

unsigned RankeadaProScreen::getPlayNowLevel(const std::optional<std::vector<double>>& counts) const {
    // Until the counts have arrived the first level, index 0, is the answer.
    if (!counts) return 0;
    const double balance = UserCredit::userCoinsCache;
    // Upper balance bounds of levels 0 to 4, each inclusive: 2000 still gives band 0, 15000 gives
    // band 2, and more than 400000 keeps band 5. Level 6 is therefore never picked automatically.
    static constexpr double limits[] = {2000, 5000, 20000, 100000, 400000};
    int band = 5;
    if (!DIVUUser::isNotLogged())
        for (int i = 0; i < 5; ++i)
            if (balance <= limits[i]) {
                band = i;
                break;
            }
    if (band == 0) return 0;
    const bool twoSeats = GameType::getDefaultNumOfChairs(TableText::upperKey(selectedGame())) == 2;
    // Searches from the band downwards for a level with company. One waiting player is enough for
    // a two-seat game, others need at least two. With band 2 and counts 5, 0, 1 a two-seat game
    // gets level 2, another game level 0.
    for (int l = band; l >= 0; --l) {
        const double n = static_cast<size_t>(l) < counts->size() ? (*counts)[static_cast<size_t>(l)] : 0;
        if (n > 1 || (twoSeats && n == 1)) return static_cast<unsigned>(l);
    }
    return 0;
}

// Levels count from 0 and names from 1, so level 2 gives "RANKEADAPRO_3".
std::string RankeadaProScreen::getPlayNowProRoom(unsigned level) {
    return "RANKEADAPRO_" + std::to_string(level + 1);
}

// Games whose ranked levels enter directly skip the fee dialog here; the others see it with the
// picked level already set.
void RankeadaProScreen::playNowClicked() {
    const unsigned level = getPlayNowLevel(usersOnline);
    if (levelsEnterDirectly(selectedGame()))
        enterRoom(getPlayNowProRoom(level));
    else
        showPayGameDialog(static_cast<int>(level));
}

void RankeadaProScreen::playNow() {
    enterRoom(getPlayNowProRoom(getPlayNowLevel(usersOnline)));
}

// The check drops the click that ends a drag, before any dialog is made.
void RankeadaProScreen::levelTapped(size_t index) {
    if (!clickEnabled_) return;
    showPayGameDialog(static_cast<int>(index));
}

// A `level` of 0 or more is a definite choice, and a negative one has getPlayNowLevel() pick from
// `counts`. The original value is handed on as `clicked`, because the later steps name the table
// differently for an automatic pick.
void RankeadaProScreen::showPayGameDialog(int level, const std::optional<std::vector<double>>& counts) {
    if (!clickEnabled_) return;
    const unsigned chosen = level >= 0 ? static_cast<unsigned>(level) : getPlayNowLevel(counts);
    selectedPlayLevel = chosen;
    // The top level asks the server first how high this player may go, with the spinner up
    // meanwhile. The dialog follows in the answer's callback.
    if (chosen == 6 && !levelsEnterDirectly(selectedGame())) {
        showSimpleLoading();
        auto* c = DIVUSharedController::getInstance();
        if (!c) return;
        std::weak_ptr<Screen> weak = self();
        c->propagateMethodCallback("MobileLoginHandler.getRankeadaProMaxLevel",
                                   [weak, level](const Value& answer) {
                                       auto s = std::static_pointer_cast<RankeadaProScreen>(weak.lock());
                                       if (!s || s->deleted) return;
                                       removeSimpleLoading();
                                       // The answer is held at 0 or above before the cast, because
                                       // converting a negative double to unsigned is undefined.
                                       s->onGotMaxLevelFromServer(
                                           static_cast<unsigned>(std::max(0.0, number(answer))), level);
                                   },
                                   {Value(roomType), Value(selectedGame())});
        return;
    }
    // Below the top level no question is asked: the chosen level stands in as its own maximum,
    // which never stops confirmLevel().
    onGotMaxLevelFromServer(chosen, level);
}

// Builds and shows the fee dialog for `selectedPlayLevel`. `maxLevel` isn't judged here but
// travels in the dialog's callback to confirmLevel(), so the player sees the fee before hearing of
// a limit.
void RankeadaProScreen::onGotMaxLevelFromServer(unsigned maxLevel, int clicked) {
    // Fewer rows than levels pull the choice down to the last row: with five rows, level 5 becomes
    // 4. With no rows at all the choice stands, the name is built from the number and the cost is
    // 0.
    if (selectedPlayLevel >= availableRoomsData.size() && !availableRoomsData.empty())
        selectedPlayLevel = static_cast<unsigned>(availableRoomsData.size() - 1);
    const std::string name = selectedPlayLevel < availableRoomsData.size()
                                 ? availableRoomsData[selectedPlayLevel].name
                                 : getPlayNowProRoom(selectedPlayLevel);
    auto dialog = std::make_shared<PayGameDialog>();
    dialog->rankedTable = clicked >= 0 ? name : getPlayNowProRoom(selectedPlayLevel);
    dialog->cost = selectedPlayLevel < availableRoomsData.size()
                       ? static_cast<unsigned>(availableRoomsData[selectedPlayLevel].minBet)
                       : 0;
    dialog->init(selectedGame());
    if (dialog->textField("roomNameTxt"))
        dialog->textField("roomNameTxt")
            ->setText(TableText::upperLabel(
                levelDisplayName(roomType, static_cast<int>(selectedPlayLevel), selectedGame())));
    dialog->setCallBack([this, maxLevel, clicked] { confirmLevel(maxLevel, clicked); });
    if (!dialog->isRankeadaProDialogMoreOptionsEnabled()) {
        if (auto coin = dialog->element<MovieClip>("coin_value")) {
            // The frame is changed only if the coin clip knows this label; other row names leave
            // it where it is.
            if (coin->frameOfLabel(name) > 0) coin->gotoAndStop(name);
            if (auto bonus = rankeadaChild<TextField>(*coin, "bonus"))
                bonus->setText(ZTStringUtils::formatInt(dialog->cost));
        }
        auto user = DIVUUser::getInstance();
        dialog->changeDesc(ResourceBundle::get(user && user->passportUser() ? "winBet" : "winThisGame"));
    }
    // The dialog may already be closed after its setup. It is then neither kept nor shown, so
    // goBack() finds no dialog to remove.
    if (dialog->closed) return;
    payGameDialog = dialog;
    Screen* host = activeScreen();
    // Over the weekly streak the dialog goes on the screen under it.
    if (host && host->typeName() == "UserStreakScreen" && host->parentScreen()) host = host->parentScreen();
    // Without an active screen the dialog goes on this one. As the parent can be another screen,
    // removal has to go through the dialog's own parent().
    if (!host) host = this;
    host->addChild(dialog);
    scaleObj(dialog);
    const bool land = isLandscape();
    auto panel = dialog->element(land ? "saldoInfoLand" : "saldoInfo");
    // The balance panel is invisible during the dialog's animation and fades in within 0.1 s from
    // its callback. The tween belongs to the dialog's owner, not to the lobby.
    if (panel) panel->setAlpha(0);
    AnimationPlayer::dialogAnimation(*dialog, [dialog, panel, land] {
        if (auto overlay = dialog->element(land ? "overlayLand" : "overlayPort"))
            overlay->setY(land ? 67 : 100);
        if (panel) Tween::to(*panel, 0.1, {{"alpha", 1}}, {.owner = dialog->owner()});
    });
}

void RankeadaProScreen::confirmLevel(unsigned maxLevel, int clicked) {
    // Only level 6 with a server answer of 5 stops the entry, and the player is told the hours
    // still required. With an answer of 6 the same tap goes on to enterRoom().
    if (selectedPlayLevel == 6 && maxLevel == 5) {
        auto* c = DIVUSharedController::getInstance();
        if (!c) return;
        c->propagateMethodCallback("MobileLoginHandler.getRankeadaRequiredHours",
                                   [](const Value& hours) {
                                       showOverlay(ResourceBundle::get("needMoreHours", hours.toText()),
                                                   false, true);
                                   },
                                   {Value(roomType), Value(selectedGame())});
        return;
    }
    const std::string name = clicked >= 0 && selectedPlayLevel < availableRoomsData.size()
                                 ? availableRoomsData[selectedPlayLevel].name
                                 : getPlayNowProRoom(selectedPlayLevel);
    enterRoom(name);
}

// The member is cleared before the dialog leaves its parent, and the local pointer keeps the
// dialog alive until then. Without a dialog nothing happens, so callers needn't check.
void RankeadaProScreen::removePayGameDialogOverlay() {
    if (auto d = payGameDialog) {
        payGameDialog.reset();
        if (d->parent()) d->parent()->removeChild(d.get());
    }
}

// ================================================================ entering and leaving

void RankeadaProScreen::enterRoom(const std::string& name) {
    // Play now without a dialog arrives here directly, so the drag check is repeated for that
    // path.
    if (!clickEnabled_) return;
    std::weak_ptr<Screen> weak = self();
    // The entry may have to wait until an advertisement closes, and the screen can be gone by
    // then; the weak pointer turns the late call into nothing.
    auto go = [weak, name] {
        auto s = std::static_pointer_cast<RankeadaProScreen>(weak.lock());
        if (s && !s->deleted) s->enterRoomImpl(name);
    };
    auto& h = ScreenHooks::hooks();
    // The callback is set before the advertisement is requested, so its closing can't be missed.
    // If none is shown, the callback is cleared before entering at once; otherwise the next
    // advertisement to close would enter the room again.
    h.interestialOnCloseCallBack(go);
    if (!h.showAdInterestitial(false)) {
        h.interestialOnCloseCallBack({});
        go();
    }
}

void RankeadaProScreen::enterRoomImpl(const std::string& name) {
    if (roomType == "RANKEADAPRO") {
        // Entering any level but the first is recorded and saved in the register under
        // "playedHighTable".
        if (levelNumber(name) != "1") {
            Register::getInstance().setValue("playedHighTable", true);
            Register::getInstance().save();
        }
        // While this is set, answers for rows and counts put the spinner back instead of starting
        // something new. The reply to the entry request clears it.
        enteringTable = true;
        lastRankeadaProLevel = name;
        std::weak_ptr<Screen> weak = self();
        if (shared)
            shared->propagateMethodCallback(
                "MobileLoginHandler.enterRankeadaPro",
                [weak](const Value&) {
                    if (auto s = std::static_pointer_cast<RankeadaProScreen>(weak.lock()))
                        s->enteringTable = false;
                },
                {Value(name)});
        showSimpleLoading();
        if (watchVideo) watchVideo->closeWatch();
        return;
    }
    // An "ABONADOS" level opens the room's table list.
    if (shared) {
        // Dropping the pointer as well as closing the endpoint matters: updateRooms() takes a null
        // `shared` as the sign that it must connect and join again.
        shared->close();
        shared.reset();
    }
    // "ABONADOS_2" counts as a level name and goes with page 1, while "12" means page 12. Numbers
    // below 1 and unreadable text also give page 1.
    const bool levelName = name.find('_') != std::string::npos;
    int page = 1;
    if (!levelName) {
        try {
            page = std::max(1, std::stoi(name));
        } catch (const std::exception&) {
            page = 1;
        }
    }
    if (openTableList) openTableList(*this, roomType, page, levelName);
}

// The leave message is sent before the endpoint closes. Exceptions end here in the log, so
// goBack() still gets to close() and the player can leave.
void RankeadaProScreen::exitRoom() {
    try {
        auto user = DIVUUser::getInstance();
        if (shared) {
            shared->propagateMethod("MobileLoginHandler.exitRoom",
                                    {Value(user ? user->alias : std::string())});
            shared->close();
            shared.reset();
        }
    } catch (const std::exception& e) {
        rankeadaLog().error("Leaving the stake lobby failed: {}", e.what());
    }
}

// Brings the lobby back after another screen. With the same orientation the background and tiles
// stay and only the data is refreshed; a turned screen needs other art, so init() builds
// everything anew and records the new orientation.
void RankeadaProScreen::reinit() {
    CoinsManager::forceUpdate = true;
    if (lastOri == isLandscape()) {
        Screen::init();
        updateRooms();
        updateCoins();
        // Set after updateRooms(), which may have made a new endpoint in the meantime.
        if (shared) shared->setListener(this);
        removePayGameDialogOverlay();
    } else {
        init();
    }
    updateGotCoinsDialog();
}

// More coins can open blocked levels, so the rows are refreshed along with the shown balance
// before the base class does its part and receives `fn`.
void RankeadaProScreen::onGotCoins(double coins, std::function<void()> fn) {
    updateCoins();
    updateRooms();
    Screen::onGotCoins(coins, std::move(fn));
}

// One press undoes one layer: a choice from the profile menu, then the side menu, the bug report
// and the fee dialog. Only with none of them open is the room left, and during loading the press
// is ignored.
void RankeadaProScreen::goBack() {
    if (hasSimpleLoading() || hasLoadingBanner()) return;
    // A choice opened from the profile menu goes back to that menu.
    if (GameMenu::choice && !sideMenuProfile) {
        if (auto top = getTopMenu()) top->openMenuPerfil(false);
        GameMenu::closeChoiceOverlay();
        return;
    }
    if (closeSideMenuOnBack()) return;
    if (ScreenHooks::hooks().closeBugReportScreenLayer()) return;
    if (payGameDialog) {
        removePayGameDialogOverlay();
        return;
    }
    exitRoom();
    close();
}

void RankeadaProScreen::onUserMessage(const std::string& nick, const std::string& message) {
    if (auto chat = lobbyChat())
        chat->onLobbyMessage(nick, message);
    else
        rankeadaLog().info("Lobby chat from {}: {}", nick, message);
}

// Creates the panel at its first use, which may be an incoming message instead of the chat button.
// It is made for the current background, and build() drops it with that background; the result can
// be null.
std::shared_ptr<TableChatPanel> RankeadaProScreen::lobbyChat() {
    if (!chat_ && background) {
        chat_ = TablePanels::hooks().lobbyChatPanel(*this, *background);
        // The chat's own close lets the level list be dragged again.
        if (auto clip = background->getChildByName("chat"))
            clip->addEventListener(
                Event::CLOSE, [this](Event&) { setDragEnabled(true); }, owner());
    }
    return chat_;
}

void RankeadaProScreen::onErrorMessage(const std::string& message) {
    // An entry under way still waits for its answer.
    removeSimpleLoading();
    showOverlay(message);
}

void RankeadaProScreen::showMessage(const std::string& key) {
    showOverlay(ResourceBundle::get(key));
}

void RankeadaProScreen::openChat() {
    if (!canOpenChat()) return;
    auto chat = lobbyChat();
    if (!chat) return;
    // The same call closes an open chat and gives the list its dragging back.
    if (chat->isOpen()) {
        chat->closeChat();
        setDragEnabled(true);
        return;
    }
    // The list holds still under the open chat.
    setDragEnabled(false);
    chat->openChat();
    chat->popUp();
    // The chat lives on the background, so the whole background is raised above its siblings;
    // otherwise those would cover the open chat.
    if (background && background->parent())
        background->parent()->setChildIndex(background.get(), background->parent()->numChildren() - 1);
}

void RankeadaProScreen::languageChanged() {
    Screen::languageChanged();
    // Rewrites the texts in the new language on the existing clips; no new background is built.
    setUpBackground();
}

void RankeadaProScreen::scale() {
    if (background) scaleObj(background);
    if (topBar) scaleObj(topBar.get());
}

// ================================================================ statics

std::string RankeadaProScreen::getTableColor(int page) {
    // Finds the last row that starts at or before `page`, and stops at the first later one, so the
    // rows must be sorted by `firstPage`. With starts 1, 5 and 9, page 6 belongs to the second
    // row. No match gives an empty string.
    const Row* passed = nullptr;
    for (const auto& row : tableTypes) {
        if (row.firstPage > page) break;
        passed = &row;
    }
    if (!passed) return "";
    const std::string rest = levelNumber(passed->name);
    int n = 0;
    // Reads only the leading digits, so "1SL" gives 1 and the same colour as "1". Numbers outside
    // 1 to 4 have no colour.
    for (char ch : rest) {
        if (!std::isdigit(static_cast<unsigned char>(ch))) break;
        n = n * 10 + (ch - '0');
    }
    static const char* colours[] = {"green", "blue", "red", "black"};
    return n >= 1 && n <= 4 ? colours[n - 1] : "";
}

// `index` is the row's position, not the number in its name. ABONADOS has six names, in a separate
// set for games with hold'em level names. Other rooms pair the levels: index 2 gives the
// "limited2" text with " I", index 3 the same with " II", and index 6 is "unlimited". Indexes
// outside these give an empty string.
std::string RankeadaProScreen::levelDisplayName(const std::string& room, int index, const std::string& game) {
    if (room == "ABONADOS") {
        const bool texas = GameTraits::of(game).holdemLevelNames;
        static const char* other[] = {"txtPingo50",  "txtPingo50", "txtPingo250",
                                      "txtPingo250", "txtPingo1k", "txtPingo10k"};
        static const char* holdem[] = {"txtPingoTexas50",  "txtPingoTexas50", "txtPingoTexas250",
                                       "txtPingoTexas250", "txtPingoTexas1k", "txtPingoTexas10k"};
        if (index < 0 || index > 5) return "";
        return ResourceBundle::get(texas ? holdem[index] : other[index]);
    }
    static const char* keys[] = {"limited1", "limited1", "limited2", "limited2", "limited3", "limited3"};
    if (index >= 0 && index < 6) return ResourceBundle::get(keys[index]) + (index % 2 == 0 ? " I" : " II");
    if (index == 6) return ResourceBundle::get("unlimited");
    return "";
}

// ABONADOS borrows the RANKEADAPRO tiles, so "ABONADOS_2" is drawn on the third one. Every name
// not listed falls to the seventh tile, so two such rows would share it.
std::string RankeadaProScreen::clipOfRow(const std::string& room, const std::string& row) {
    if (room != "ABONADOS") return row;
    if (row == "ABONADOS_1") return "RANKEADAPRO_1";
    if (row == "ABONADOS_1SL") return "RANKEADAPRO_2";
    if (row == "ABONADOS_2") return "RANKEADAPRO_3";
    if (row == "ABONADOS_2SL") return "RANKEADAPRO_4";
    if (row == "ABONADOS_3") return "RANKEADAPRO_5";
    return "RANKEADAPRO_7";
}

}  // namespace zt
