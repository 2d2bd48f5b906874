/*
 * Builds the table's clip, puts it in its resting state, registers the calls that may arrive by
 * name, and keeps chairs and looks in step with who is seated. The constructor settles the seats
 * and the size; buildTable then stacks three layers on the clip, captions the buttons and runs
 * initScreen before it listens for taps. Calls by name come in through maumauMethods, and the
 * methods find their clips through getObj by names ending in a lower-case seat letter. directions
 * and tableSize are shared state: initScreen reads both to make the hands and show the chairs,
 * while begin and updateChairs change them in training.
 */
#include "maumau/MauMauGameScreen.h"

#include "avatar/Avatar.h"
#include "graphics/cards/Card.h"
#include "graphics/cards/CosmeticChoices.h"
#include "graphics/component/BotDificultyDialog.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableInvites.h"
#include "graphics/table/TableSeats.h"
#include "graphics/table/TableText.h"
#include "graphics/table/TableTurns.h"
#include "maumau/MauMauEndScreen.h"
#include "maumau/MauMauSeats.h"
#include "maumau/MauMauTableClip.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace {

/// The special-card clips, moved into the interface layer in this order.
const std::vector<std::string>& flourishNames() {
    // The order is also the stacking order inside interfaceLayer, as addChild puts each clip above
    // the one before. The suit chooser "animacaoJ_A" is not listed, so initScreen neither hides
    // nor stops it; chooseSuit brings it forward itself.
    static const std::vector<std::string> names = {
        "animacaoMauMau", "animacaoAcusar", "animacaoQ", "animacaoA", "animacao9", "animacao7", "animacaoJ"};
    return names;
}

}  // namespace

// The first element of a list in extraArg is the table size. A list starting with 6 gives 6; an
// empty list, a value that is no list, or a size of 0 or less leaves the default of 4.
MauMauGameScreen::MauMauGameScreen(const std::string& gameType, const std::string& roomType,
                                   const std::string& playerId, const pf::Value& extraArg, bool autoBot)
    : GameScreen(gameType, roomType, playerId, extraArg, autoBot) {
    setName("MauMauGameScreen");
    directions = MauMauSeats::all();
    myPlayerPos = "A";
    if (extraArg.isList() && extraArg.list()->size() > 0) {
        const int size = extraArg.list()->at(0).toInt();
        if (size > 0) tableSize = size;
    }
}

MauMauGameScreen::~MauMauGameScreen() = default;

// The table is built on the first call and shared by every instance, so nothing that belongs to a
// single screen may be put into it.
const pf::MethodTable& MauMauGameScreen::maumauMethods() {
    static const pf::MethodTable table = [] {
        auto t = pf::MethodTable::of<MauMauGameScreen>();
        t.extend(GameScreen::tableMethods());
        addMauMauMethods(t);
        return t;
    }();
    return table;
}

void MauMauGameScreen::addMauMauMethods(pf::MethodTable& t) {
    // What the server calls beyond the table's own calls; the overridden ones (enterPlayer,
    // setCurrentPlayer, hideHand ...) reach this table through the base's entries.
    using S = MauMauGameScreen;
    // The values in braces repeat the C++ default arguments, which a pointer to a member function
    // does not carry. Keep them equal to the defaults in the class declaration.
    t.add("setTableSize", &S::setTableSize)
        .add("showNewPlayTimeMauMau", &S::showNewPlayTimeMauMau)
        .add("setPassButtonVisible", &S::setPassButtonVisible)
        .add("setDedurateButtonVisible", &S::setDedurateButtonVisible)
        .add("setMauMauButtonVisible", &S::setMauMauButtonVisible)
        .add("setSortButtonVisible", &S::setSortButtonVisible)
        .add("showButtons", &S::showButtons)
        .add("createDeck", &S::createDeck)
        .add("resetDeckSize", &S::resetDeckSize)
        .add("beginDistribution2", &S::beginDistribution2)
        .add("distributeMauMau", &S::distributeMauMau, {pf::Value(false)})
        .add("moveCardFromDeckToDiscard", &S::moveCardFromDeckToDiscard)
        .add("createCardOnDiscard", &S::createCardOnDiscard)
        .add("refreshOrientation", &S::refreshOrientation, {pf::Value(true)})
        .add("showChosenSuit", &S::showChosenSuit)
        .add("chooseSuit", &S::chooseSuit)
        .add("discardCard", &S::discardCard)
        .add("boughtFromDrawDeck", &S::boughtFromDrawDeck)
        .add("handSorted", &S::handSorted)
        .add("pass", &S::pass)
        .add("showAnimation7", &S::showAnimation7)
        .add("showMaumau", &S::showMaumau)
        .add("showAcusate", &S::showAcusate)
        .add("mustPayPunishment", &S::mustPayPunishment)
        .add("showPunishmentMessage", &S::showPunishmentMessage)
        .add("hidePunishmentMessage", &S::hidePunishmentMessage)
        .add("punishmentComplete", &S::punishmentComplete)
        .add("onMoveLastCardToTemp", &S::onMoveLastCardToTemp)
        .add("onFaceDownDiscardPile", &S::onFaceDownDiscardPile)
        .add("onDiscardToDeck", &S::onDiscardToDeck)
        .add("moveLastCardToDiscardPile", &S::moveLastCardToDiscardPile)
        .add("resetGraphicDiscard", &S::resetGraphicDiscard)
        .add("removeCardHighlights", &S::removeCardHighlights)
        .add("updateTopCard", &S::updateTopCard, {pf::Value(false)})
        .add("setCardsSelectable", &S::setCardsSelectable)
        .add("updateChairs", &S::updateChairs)
        .add("endMatch", &S::endMatch)
        // A seat named in lower case is the same seat: it is checked, and left, in upper case.
        .addRaw<S>("hideHand",
                   [](S& s, const pf::List& args) {
                       const std::string seat = TableText::upperKey(args.at(0).toText());
                       if (s.seats().acceptsSeat("hideHand", seat)) s.hideHand(seat);
                       return pf::Value();
                   })
        .addRaw<S>("adjustCardsOnHand", [](S& s, const pf::List& args) {
            // The refresh flag is the fifth argument, at index 4; those at 2 and 3 are not read.
            // With four arguments or fewer the size test comes out false and refresh stays off.
            s.adjustCardsOnHand(args.at(0).toText(), pf::fromValue<std::vector<std::string>>(args.at(1)),
                                args.size() > 4 && args.at(4).toBoolean());
            return pf::Value();
        });
}

pf::MovieClipPtr MauMauGameScreen::getGameScreen() {
    return MauMauTableClip::maumauScreen(landscape());
}

// A game type without portrait play counts as landscape however the screen is held; only the
// others follow the screen. getGameScreen and ownSpan both go by this, so the clip and the width
// of the own row agree.
bool MauMauGameScreen::landscape() const {
    return !Entry::isPortraitGameEnabled(gameType) || Screen::isLandscape();
}

double MauMauGameScreen::ownSpan() const {
    return landscape() ? MauMauHandLayout::FULL_SPAN : MauMauHandLayout::PORTRAIT_SPAN;
}

// The table clip wins over the avatars layer when both have the name. The second lookup is needed
// for what has been moved, such as the "chosenSuit" badge, and it also runs when a given parent
// lacks the name, so a result need not be a child of that parent.
pf::DisplayObjectPtr MauMauGameScreen::getObj(const std::string& name,
                                              pf::DisplayObjectContainer* parent) const {
    if (auto found = GameScreen::getObj(name, parent)) return found;
    return avatarsLayer ? GameScreen::getObj(name, avatarsLayer.get()) : nullptr;
}

std::vector<std::string> MauMauGameScreen::getDirections() const {
    return MauMauSeats::all();
}

std::string MauMauGameScreen::getRealName() const {
    return ZTStringUtils::capitalize(gameType);
}

void MauMauGameScreen::buildTable() {
    // Cards lie lowest, then avatars, then the interface, because later children are drawn on top.
    gameScreen->addChild(cardsLayer);
    gameScreen->addChild(avatarsLayer);
    gameScreen->addChild(interfaceLayer);
    for (const auto& name : flourishNames())
        if (auto f = getObj(name)) interfaceLayer->addChild(f);
    // The buttons' captions, each frame's two texts alike.
    const std::vector<std::pair<std::string, std::string>> captions = {{"sort_button", "maumauSort"},
                                                                       {"pass_button", "maumauPass"},
                                                                       {"maumau_button", "maumauCall"},
                                                                       {"acusate_button", "maumauAccuse"}};
    for (const auto& [name, key] : captions)
        if (auto b = clip(name)) {
            // The field name is built from the part before the underscore: "pass_button" gives
            // "passButtonTxt" and "passButtonTxt2".
            const std::string field = name.substr(0, name.find('_')) + "ButtonTxt";
            for (const std::string& f : {field, field + "2"})
                if (auto t = b->getChild<pf::TextField>(f)) t->setText(getString(key));
        }
    // Runs after the layers are on the clip and the flourishes have moved, since it hides those
    // clips and puts the suit badge on avatarsLayer.
    initScreen();
    for (const char* name : {"table", "discard"})
        if (auto spot = getObj(name))
            spot->addEventListener(
                pf::MouseEvent::CLICK, [this](pf::Event& e) { onTableTap(e); }, owner());
    if (auto deck = getObj("deck"))
        deck->addEventListener(
            pf::MouseEvent::CLICK, [this](pf::Event&) { onDeckTap(); }, owner());
}

void MauMauGameScreen::showLogoAndWaitingPlayersText() {
    // Read before the base call, because afterwards a first showing could no longer be told from a
    // repeat. On a repeat the positions are left alone.
    const bool fresh = !start().waitingText;
    GameScreen::showLogoAndWaitingPlayersText();
    auto logo = start().gameLogo;
    if (!fresh || !logo || !table) return;
    // The base centres the logo on the design space; this felt's middle is half its size in.
    const pf::Rectangle felt = table->getBounds(logo->parent());
    // Both rectangles are measured in the logo's parent, so the distance between their middles can
    // be added straight to x and y wherever the logo's own point lies. With the felt's middle at
    // 500 and the logo's at 400, x grows by 100.
    const pf::Rectangle at = logo->getBounds(logo->parent());
    logo->setX(logo->x() + felt.x + felt.width / 2 - (at.x + at.width / 2));
    logo->setY(logo->y() + felt.y + felt.height / 2 - (at.y + at.height / 2));
    if (auto text = start().waitingText) {
        // The text is centred on its x, and the logo's own point is its middle.
        const pf::Rectangle placed = logo->getBounds(logo->parent());
        // The bounds are read again because the earlier ones predate the move. A logo from 400 to
        // 600 with its lower edge at 300 puts the text at x 480 and y 305.
        text->setX(placed.x + placed.width / 2 - WAITING_TEXT_LEFT);
        text->setY(placed.bottom() + WAITING_TEXT_BELOW);
    }
}

Logger& MauMauGameScreen::log() {
    static Logger& l = Logger::getLogger("MauMauGameScreen");
    return l;
}

// ---------------------------------------------------------------------- the table clip

void MauMauGameScreen::hide(const std::string& name) {
    // A name that is not found is skipped, so callers can list clips that a given seat or layout
    // lacks.
    if (auto o = getObj(name)) o->setVisible(false);
}

// Returns the clip to its state before a match: special clips, timers, seats and buttons hidden,
// hands emptied, and punishment reset. It then shows the chairs that belong to the table.
void MauMauGameScreen::initScreen() {
    for (const auto& name : flourishNames())
        if (auto f = clip(name)) {
            f->setVisible(false);
            f->stop();
        }
    // Only its position is used: the special-card animations take their resting point from its x
    // and y.
    if (auto anchor = getObj("animacaoPlaceholder")) anchor->setVisible(false);
    if (auto strip = getObj("errorMessage")) {
        errorMsg = strip;
        strip->setVisible(false);
    }
    for (const char* name : {"playTime", "sentido"})
        if (auto o = getObjAs<pf::DisplayObjectContainer>(name)) {
            o->setVisible(false);
            // With both switched off, taps go through these clips to whatever lies beneath.
            o->setMouseEnabled(false);
            o->setMouseChildren(false);
        }
    hideAllTimers();
    hands.clear();
    // Indexing creates an empty hand for the seat, so each seat in directions has an entry before
    // any card arrives.
    for (const auto& seat : directions) hands[seat];
    for (const auto& seat : directions) {
        const std::string s = TableText::lowerKey(seat);
        hide("card_" + s + "_base");
        if (seat != "A") {
            hide("card_" + s + "_base1");
            hide("card_" + s + "_base2");
            hide("msg_" + s);
            // This must come before the loop below, which hides "avatar_game_" as well; after it
            // the test would fail for every seat and the name would stay on show.
            if (auto game = getObj("avatar_game_" + s); game && game->visible()) hide("name_" + s);
        }
        for (const std::string& name :
             {"avatar_game_" + s, "avatar_hide_" + s, "maumau_baloon_" + s, "bola_" + s})
            hide(name);
    }
    // Chairs were all hidden above; those the table uses come back here. Occupied seats are looked
    // up over all letters, not just directions, and tablePositions answers in lower case, as the
    // clip names need.
    std::vector<std::string> occupied;
    for (const auto& seat : MauMauSeats::all())
        if (!getNickByPosition(seat).empty()) occupied.push_back(seat);
    for (const auto& s : MauMauSeats::tablePositions(roomType, tableSize, playerId, occupied))
        if (auto frame = getObj("avatar_hide_" + s)) {
            frame->setVisible(true);
            // The own chair keeps its frame; the others start as empty places.
            if (s != "a")
                if (auto mc = std::dynamic_pointer_cast<pf::MovieClip>(frame)) mc->gotoAndStop("placeHolder");
        }
    for (const char* name : {"sort_button", "pass_button", "maumau_button", "acusate_button"}) {
        if (auto b = clip(name)) {
            b->setVisible(false);
            b->stop();
        }
        addButtonFeedback(name);
    }
    // Comes after the loop has stopped the button, and picks the frame whose label
    // getMauMauButtonLabel returns for "normal".
    if (auto b = clip("maumau_button")) b->gotoAndStop(getMauMauButtonLabel("normal"));
    if (auto badge = getObj("chosenSuit")) {
        badge->setVisible(false);
        // On the avatars layer the badge is drawn above the cards; getObj still finds it there.
        avatarsLayer->addChild(badge);
    }
    hide("menu_background");
    showingSuitButtons = false;
    punishment.reset();
}

// ---------------------------------------------------------------------- seats and chairs

void MauMauGameScreen::setTableSize(int size) {
    // Only the number is stored. The chairs on show do not change until initScreen or, in
    // training, updateChairs works them out again.
    tableSize = size;
}

void MauMauGameScreen::enterPlayer(const std::string& position, const std::string& nick,
                                   const std::string& avatar) {
    // The helper returns position, nick and avatar in that order, possibly altered. Everything
    // below uses those values, so the name field, the invites and the base agree on who sits
    // there.
    const auto shown = seats().handleBotAndAvatarNicks(position, nick, avatar);
    if (auto name = getObjAs<pf::TextField>("name_" + TableText::lowerKey(shown[0]))) {
        name->setText(shown[1]);
        name->setVisible(true);
    }
    // Adding a child again moves it to the end of the list, which puts the interface back above
    // anything added to the clip since.
    gameScreen->addChild(interfaceLayer);
    invites().onInvitedFriendSeated(shown[1]);
    GameScreen::enterPlayer(shown[0], shown[1], shown[2]);
}

void MauMauGameScreen::setUserVip(const std::string& position, bool isVip) {
    GameScreen::setUserVip(position, isVip);
    // The badge sits in a corner that depends on the seat, so vipCorner chooses which child is
    // switched.
    if (auto frame = getObjAs<pf::DisplayObjectContainer>("avatar_hide_" + TableText::lowerKey(position)))
        if (auto corner = frame->getChildByName(MauMauSeats::vipCorner(position))) corner->setVisible(isVip);
}

void MauMauGameScreen::hideHand(const std::string& position) {
    const std::string s = TableText::lowerKey(position);
    // The avatars layer is searched first, then the default lookup, so the chair is found whether
    // or not it has been moved there.
    auto frame =
        std::dynamic_pointer_cast<pf::DisplayObjectContainer>(getObj("avatar_hide_" + s, avatarsLayer.get()));
    if (!frame) frame = getObjAs<pf::DisplayObjectContainer>("avatar_hide_" + s);
    if (frame)
        for (const char* corner : {"bottom_left", "bottom_right"})
            if (auto c = frame->getChildByName(corner)) c->setVisible(false);
    hide("name_" + s);
    if (!gameBegan) invites().showFacebookButton();
    // The framework's seat map is keyed by capital letters: the seat leaves it in that case.
    GameScreen::hideHand(TableText::upperKey(position));
}

// In training the number of seats follows the chosen difficulty, so it is settled only when play
// begins, and the chairs are then redrawn to match.
void MauMauGameScreen::begin(const pf::DisplayObjectPtr& button) {
    GameScreen::begin(button);
    if (!isTreino()) return;
    tableSize = MauMauSeats::trainingSize(BotDificultyDialog::currentDificultyName(), tableSize);
    updateChairs(tableSize);
}

// Hides all the chairs before showing those for the size, so going from a larger table to a
// smaller one leaves none behind. It also replaces directions, which initScreen loops over.
// Outside training it does nothing, even when called by name.
void MauMauGameScreen::updateChairs(int size) {
    if (!isTreino()) return;
    for (const auto& seat : MauMauSeats::all()) hide("avatar_hide_" + TableText::lowerKey(seat));
    directions = MauMauSeats::trainingDirections(size);
    for (const auto& seat : directions)
        if (auto frame = getObj("avatar_hide_" + TableText::lowerKey(seat))) frame->setVisible(true);
}

// ---------------------------------------------------------------------- looks

void MauMauGameScreen::setTableType(const std::string& tableType, bool useTypeForColor) {
    GameScreen::setTableType(tableType, useTypeForColor);
    // The panel's frame comes from the colour stored for this game type, not from the arguments.
    if (auto panel = clip("menu_background"))
        panel->gotoAndStop(MauMauSeats::menuFrame(CosmeticChoices::getTableColor(gameType)));
}

void MauMauGameScreen::changeCardType(const std::string& cardType) {
    // Before the match has begun the call has no effect on card views.
    if (!gameBegan) return;
    // The braces copy the three lists, but the copies hold the same shared cards, so the change
    // reaches the faces and both piles of backs.
    for (const auto& list : {cards, deckCardBacks1, deckCardBacks2})
        for (const auto& c : list)
            if (c) c->changeCardType(cardType);
}

}  // namespace zt
