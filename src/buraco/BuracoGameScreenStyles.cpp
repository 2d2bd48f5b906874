// The Buraco family table's looks and screen shape: the card style and the
// backs of the stock and feet, the felt and the centre divider, the enlarged
// avatars, the meld room of portrait screens, the matchmaking tags and the
// replay attached to a support ticket.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "buraco/BuracoClips.h"
#include "buraco/BuracoGameScreen.h"
#include "buraco/system/BuracoReplay.h"
#include "buraco/system/BuracoSystem.h"
#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "game/GameType.h"
#include "graphics/cards/CardStyle.h"
#include "graphics/cards/Card.h"
#include "graphics/cards/CosmeticChoices.h"
#include "graphics/screen/DesignSpace.h"
#include "graphics/screen/Screen.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/TableCardViews.h"
#include "graphics/table/TableText.h"
#include "graphics/util/StageMetrics.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Tween.h"
#include "utils/Logger.h"
#include "utils/Register.h"

namespace zt {

namespace {

Logger& stylesLog() {
    static Logger& l = Logger::getLogger("buraco::BuracoGameScreen");
    return l;
}

// Lowers byte by byte; the cast to unsigned char is needed because tolower is undefined for
// negative char values. Stored looks pass through here before they are compared, so
// "TABLETYPE_CLASSIC" becomes "tabletype_classic".
std::string stylesLowerText(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

/// A store key of this table's looks: the prefix, the game type and, for a signed-in user, the alias.
std::string looksKey(const std::string& prefix, const std::string& gameType) {
    return CosmeticChoices::key(prefix, gameType);
}

/// Restyles the card views inside a pile clip (the stock, a foot, a foot marker).
void restylePile(const pf::DisplayObjectPtr& pile, const std::string& style) {
    // A missing pile ends here too, since casting a null pointer gives null. Cards are restyled
    // directly, and the recursion enters only a container named "back", so other artwork in the
    // clip is left alone.
    auto clip = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(pile);
    if (!clip) return;
    for (int i = 0; i < clip->numChildren(); ++i) {
        if (auto card = std::dynamic_pointer_cast<Card>(clip->getChildAt(i)))
            card->changeCardType(style);
        else if (auto back = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(clip->getChildAt(i));
                 back && back->name() == "back")
            restylePile(back, style);
    }
}

}  // namespace

// ================================================================ card style

std::string BuracoGameScreen::getCardType() const {
    std::string style = "vexa";
    try {
        // The first hand card that carries a style decides and the store is not read, so the
        // answer follows the cards in hand. The store counts only while no such card is held, and
        // "vexa" when the store has nothing.
        for (const auto& c : handView_.getCards())
            if (c && !c->cardTypeRegister().empty()) return c->cardTypeRegister();
        style = Register::getInstance().getString(looksKey("cardType_", gameType), "vexa");
        if (style.empty()) style = "vexa";
        // The Tarvo styles are for pass holders only.
        auto user = DIVUUser::getInstance();
        // rfind from position 0 tests for a prefix: "Tarvo_x" is lowered and matches, "x_tarvo"
        // does not. With no user record the stored style stands.
        if (user && !user->passportUser() && stylesLowerText(style).rfind("tarvo", 0) == 0) style = "vexa";
    } catch (const std::exception& e) {
        stylesLog().exception("the card style could not be read", e);
    }
    return style;
}

bool BuracoGameScreen::isAdjustableCard() const {
    return getCardType() != Card::TARVO_139;
}

bool BuracoGameScreen::isTraditionalStyle() const {
    return CardStyle::upper(getCardType()) == Card::TRADICIONAL;
}

// Puts the foot clips back on frame 1, which undoes the animation moveFootToHand may have played
// on them, then gives the stock and foot piles the style getCardType reports.
void BuracoGameScreen::updateDeckAndFootCardBack() {
    for (const char* foot : {"foot1", "foot2"})
        if (auto f = getObjAs<pf::MovieClip>(foot)) f->gotoAndStop(1);
    std::string style = getCardType();
    if (!Card::cardTypeExists(style)) {
        style = Card::VEXA;
        Register::getInstance().setValue(looksKey("cardType_", gameType), pf::Value(style));
    }
    std::vector<std::string> piles = {
        "deck1", "deck2", "foot1", "foot2", "anim_morto_monte1", "anim_morto_monte2"};
    // Each seat adds its two foot markers, for example SOUTH gives "foot_south1" and
    // "foot_south2". Names without a clip on this table are skipped by restylePile.
    for (const auto& seat : BuracoClips::seatNames())
        for (const char* n : {"1", "2"}) piles.push_back("foot_" + TableText::lowerKey(seat) + n);
    for (const auto& name : piles) restylePile(getObj(name), style);
}

// The order matters: updateDeckAndFootCardBack takes no argument and asks getCardType, which looks
// at the hand first. Restyling the hand before it lets the backs follow the new faces; with an
// empty hand they follow the stored style instead.
void BuracoGameScreen::changeCardType(const std::string& style) {
    TableCardViews::restyle(handView_.getCards(), style);
    updateDeckAndFootCardBack();
    // The new faces draw their corner marks at full size: they are fitted again to where the cards
    // lie, the hand at once and the melds in rows once the faces are drawn.
    std::vector<std::string> hand;
    for (const auto& c : handView_.handOf("SOUTH"))
        if (c) hand.push_back(c->value());
    handView_.adjustCardsValueAndSuitOnHand("SOUTH", hand);
    melds_.refitCornerMarks();
}

// ================================================================ felt and divider

void BuracoGameScreen::setTableType(const std::string& type, bool /*useTypeForColor*/) {
    looks().tableTypeRankeada = type;
    if (has(type, "RANKEADA")) looks().originalTableTypeRankeada = type;
    if (auto felt = getObj("table")) felt->setVisible(true);
    Register& store = Register::getInstance();
    std::string colour = store.getString(looksKey("tableColor_", gameType));
    // The colour is settled by rank: a colour named in the type wins, then the stored one, then
    // the ranked level's, then green. "RANKEADAPRO_5" gives red with nothing stored but blue when
    // blue is stored; a type containing "black" gives black either way.
    if (has(type, "RANKEADA") && colour.empty()) {
        static const std::vector<std::pair<std::string, std::string>> ranked = {
            {"RANKEADAPRO_1", "green"}, {"RANKEADAPRO_2", "green"}, {"RANKEADAPRO_3", "blue"},
            {"RANKEADAPRO_4", "blue"},  {"RANKEADAPRO_5", "red"},   {"RANKEADAPRO_6", "red"},
            {"RANKEADAPRO_7", "black"}};
        for (const auto& [k, c] : ranked)
            if (has(type, k)) colour = c;
    }
    for (const char* c : {"green", "blue", "red", "black"})
        if (has(type, c)) {
            colour = c;
            break;
        }
    if (colour.empty()) colour = store.getString(looksKey("tableColor_", gameType), "green");
    if (colour.empty()) colour = "green";
    colour = stylesLowerText(colour);
    const std::string look =
        stylesLowerText(store.getString(looksKey("tableType_", gameType), "TABLETYPE_CLASSIC"));
    tableColor = colour;
    const bool land = isLandscape();
    const std::string prefix = land ? std::string("vexa_") + (isMeldsVertical() ? "vert_" : "horiz_")
                                    : std::string("faixa_portrait_");
    std::string frame;
    // Themed looks are tested first and name their own frame without the colour:
    // "tabletype_halloween" in landscape gives "tabletype_halloween_landscape". The others are
    // built from the colour, so red gives "red_new" for cassino, "red_pattern" for fun and
    // "red_landscape" otherwise, with portrait names of their own.
    const bool themed = has(look, "halloween") || has(look, "christmas1") || has(look, "christmas2") ||
                        has(look, "carnaval2026");
    const bool cassino = !themed && has(look, "cassino");
    if (themed)
        frame = look + (land ? "_landscape" : "_portrait");
    else if (cassino)
        frame = colour + (land ? "_new" : "_portrait_new");
    else if (has(look, "fun"))
        frame = colour + (land ? "_pattern" : "_pattern_port");
    else
        frame = colour + (land ? "_landscape" : "_portrait");
    if (cassino) looks().isNewTable = true;
    feltFrame = frame;
    if (auto felt = getObjAs<pf::MovieClip>("table")) {
        if (felt->frameOfLabel(frame) > 0)
            felt->gotoAndStop(frame);
        else
            stylesLog().warn("the felt has no frame " + frame);
    }
    try {
        auto oldDivider = getObjAs<pf::MovieClip>("divisao_central");
        auto newDivider = getObjAs<pf::MovieClip>("divisao_central_new");
        std::string dividerLook = colour;
        // A themed look overrides the divider's colour, while tableColor keeps the one settled
        // above. In landscape with horizontal melds, christmas2 gives "vexa_horiz_red"; in
        // portrait, "faixa_portrait_red".
        if (!cassino) {
            if (has(look, "carnaval2026"))
                dividerLook = "black";
            else if (has(look, "christmas1"))
                dividerLook = "green";
            else if (has(look, "christmas2"))
                dividerLook = "red";
            else if (has(look, "halloween"))
                dividerLook = "halloween";
        }
        dividerFrame = prefix + dividerLook;
        auto shown = cassino ? newDivider : oldDivider;
        auto hidden = cassino ? oldDivider : newDivider;
        if (hidden) hidden->setVisible(false);
        // At most one of the two dividers is left showing, and before the game begins neither is:
        // the chosen one still gets its frame, so that it is right once shown.
        if (shown) {
            if (shown->frameOfLabel(dividerFrame) > 0) shown->gotoAndStop(dividerFrame);
            shown->setVisible(gameBegan);
        }
    } catch (const std::exception& e) {
        stylesLog().error(std::string("Aconteceu um erro ao tentar setar o marcador da mesa: ") + e.what());
    }
    updateScoreColor();
    if (Entry::getEnviroment() != "prod") drawVersionAndSeed();
}

// ================================================================ avatars

void BuracoGameScreen::moveToTop(const pf::DisplayObjectPtr& obj) {
    // Adding a child again to its own parent moves it to the end of the drawing order, above its
    // siblings. The parent test keeps an object that lives in another container from being pulled
    // out of it.
    if (obj && gameScreen && obj->parent() == gameScreen.get()) gameScreen->addChild(obj);
}

void BuracoGameScreen::hideHand(const std::string& position) {
    GameScreen::hideHand(position);
    setScoreboardNick(position, "");
    if (auto badge = getObj("avatar_hide_" + TableText::lowerKey(position)))
        if (auto box = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(badge))
            if (auto vip = box->getChildByName("bottom_right")) vip->setVisible(false);
}

// The spots are placeholder clips whose place and scale are the target of the tween. showPlayers
// and hidePlayers share this with different prefixes; a seat lacking its avatar or its spot is
// skipped.
void BuracoGameScreen::moveAvatars(const std::string& spotPrefix) {
    for (const auto& seat : getDirections()) {
        const std::string s = TableText::lowerKey(seat);
        auto avatar = getObj("avatar_hide_" + s);
        auto spot = getObj(spotPrefix + s);
        if (!avatar || !spot) continue;
        moveToTop(avatar);
        pf::Tween::to(
            *avatar, 0.5,
            {{"x", spot->x()}, {"y", spot->y()}, {"scaleX", spot->scaleX()}, {"scaleY", spot->scaleY()}},
            {.owner = owner()});
    }
}

void BuracoGameScreen::showPlayers() {
    if (!gameBegan || isShowingPlayers) return;
    isShowingPlayers = true;
    moveAvatars("avatar_show_");
}

// Unlike showPlayers this does not ask for gameBegan, so avatars enlarged during a hand can still
// go back after it ends. The shared flag makes repeated calls do nothing.
void BuracoGameScreen::hidePlayers() {
    if (!isShowingPlayers) return;
    isShowingPlayers = false;
    moveAvatars("avatar_off_");
}

// ================================================================ screen shape and meld room

bool BuracoGameScreen::isReducedCards(int lines) const {
    if (isLandscape()) return false;
    return lines == (hasAds() ? 4 : 5);
}

bool BuracoGameScreen::canReach6Lines() const {
    if (!needsUltraWideAdjust()) return false;
    // The cast keeps the fraction. A height of 1386 gives about 2.166 and passes; 1360 gives 2.125
    // and does not.
    return static_cast<double>(Screen::getMaxH()) / 640.0 > 2.14;
}

void BuracoGameScreen::ultraWidePortraitAdjustChildY() {
    if (gameScreen && needsUltraWideAdjust()) {
        if (auto clip = std::dynamic_pointer_cast<pf::MovieClip>(gameScreen);
            clip && clip->frameOfLabel("ultrawide") > 0)
            clip->gotoAndStop("ultrawide");
        const double ratio = Screen::getMaxH() / 1386.0;
        // The frame is set first because the scaling starts from its positions. The ratio is
        // applied to the present y, so a second pass over the same layout would stretch it again.
        // At a height of 1500 a child at 700 goes to about 757.6; children parked above the screen
        // keep their negative y.
        for (const auto& child : gameScreen->children()) {
            if (child->y() < 0 || child->name() == "table_big" || child->name() == "scoreboard") continue;
            child->setY(child->y() * ratio);
        }
        auto trash = getObj("trash");
        if (trash) {
            // These two sit at fixed distances from the trash, so they are placed again after the
            // scaling has moved it and stretched the gaps.
            if (auto discard = getObj("discard")) discard->setY(trash->y() + 49);
            if (auto counter = getObj("count_discard_back")) counter->setY(trash->y() + 66);
        }
    }
    if (auto base = getObj("card_south_base")) handView_.setSouthCardDefaultY(base->y());
}

void BuracoGameScreen::scaleGameScreen() {
    auto base = getObj("card_south_base");
    const int64_t now = pf::EventLoop::currentOrNull() ? pf::EventLoop::current().now() : 0;
    const double usable = Screen::getMaxH() - DesignSpace::getPortraitBlackbarH();
    // The framework's scaling is used unless the game has begun, more than 3000 ms have passed
    // since startTime, the screen needs the ultra-wide adjustment and the south row's lower edge
    // plus 20 goes past the usable height.
    if (!gameBegan || !needsUltraWideAdjust() || now - startTime <= 3000 || !base ||
        base->y() + base->height() / 2 + 20 <= usable) {
        GameScreen::scaleGameScreen();
        return;
    }
    // The bottom row would leave the screen: it moves up instead.
    const double newY = std::trunc(Screen::getMaxH() - 20 - base->height() / 2);
    // Everything listed below moves by this one shift, which keeps the gaps between them. With a
    // height of 1386 and a base 200 high at y 1290, newY is 1266 and the shift 24. The default y
    // of the hand must follow, or cards laid out later would return to the old row.
    const double shift = std::trunc(base->y() - newY);
    base->setY(newY);
    for (const char* name : {"discard", "count_discard_back", "trash", "current_player_south",
                             "avatar_hide_south", "deck1", "deck2", "anim_morto_monte1", "anim_morto_monte2",
                             "foot_south1", "foot_south2", "foot1", "foot2", "count_back", "deck_area"})
        if (auto o = getObj(name)) o->setY(o->y() - shift);
    auto area = scoreboardLayer->getChildByName("discard_area");
    if (!area) area = getObj("discard_area");
    if (area) area->setY(area->y() - shift);
    handView_.setSouthCardDefaultY(newY);
    std::vector<pf::AnimationPtr> moves;
    auto lift = [&](const CardPtr& card) {
        if (card) moves.push_back(pf::Tween::to(*card, 0, {{"y", card->y() - shift}}, {.owner = owner()}));
    };
    for (const auto& card : handView_.handOf("SOUTH")) lift(card);
    for (const auto& card : pileView_.getDiscardViews()) lift(card);
    if (!moves.empty() && animTimeline) animTimeline->appendMultiple(moves);
}

// ================================================================ tags, ticket, training dialog

void BuracoGameScreen::initMatchmakingTags(const std::vector<std::string>& /*tags*/) {
    // The caller's tags are ignored: the list is built from the table itself. A four-player tranca
    // table gets geral, cartas, buracos, tranca and buracosduplas.
    std::vector<std::string> mine = {"geral", "cartas", "buracos"};
    if (gameType == GameType::BURACO) mine.push_back("buraco");
    if (isTranca()) mine.push_back("tranca");
    if (isFourPlayers()) mine.push_back("buracosduplas");
    matchmakingTags = mine;
    GameScreen::initMatchmakingTags(mine);
}

void BuracoGameScreen::sendTicket(const std::string& text, const std::optional<std::string>& eventData,
                                  TicketCallback onOk, TicketCallback onError, pf::DisplayObject* overlay) {
    // The replay is logged before the framework handles the ticket, between markers that let it be
    // found in the log. Without an engine the ticket goes out without it.
    if (engine_) {
        DIVUSharedController::log(
            "BEGIN_BURACOREPLAY\n" + BuracoReplay::get().toString(true) + "\nEND_BURACOREPLAY",
            DIVUSharedController::INFO);
        engine_->getGameStateAsString(true);
    }
    GameScreen::sendTicket(text, eventData, std::move(onOk), std::move(onError), overlay);
}

void BuracoGameScreen::addToScoreboardLayer(const pf::DisplayObjectPtr& dialog) {
    if (!dialog) return;
    scoreboardLayer->addChild(dialog);
    bots().botDificultyDialog = dialog;
}

}  // namespace zt
