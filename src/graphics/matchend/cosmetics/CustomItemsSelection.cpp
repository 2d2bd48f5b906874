// The play-now looks chooser: building it, the closed box and its opening and closing.
#include "graphics/matchend/cosmetics/CustomItemsSelection.h"

#include "domino/DominoPiece.h"

#include <algorithm>
#include <optional>

#include "domino/DominoPiece.h"
#include "game/DIVUUser.h"
#include "game/GameTraits.h"
#include "game/GameType.h"
#include "graphics/cards/Card.h"
#include "graphics/cards/CosmeticChoices.h"
#include "graphics/matchend/cosmetics/CustomItemsAvailable.h"
#include "graphics/matchend/cosmetics/CustomItemsSelectionArt.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/Screen.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableText.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Rectangle.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Tween.h"
#include "sound/GameSoundsFiles.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace pf;

namespace {

// Four frames at the 30 frames a second of the box animation, about 0.13 s. It is well below the
// 0.5 s waits that end an opening or a closing, so these fades are over before the box takes its
// next tap.
constexpr double SELECTION_FADE = 4.0 / 30;

/// The chooser's own reading of a look: the key of the current user record (the game key alone
/// without one), as the chooser writes it; an empty text counts as nothing. It moves nothing.
std::optional<std::string> stored(const std::string& kind, const std::string& game) {
    const Value v = Register::getInstance().getValue(CosmeticChoices::key(kind, TableText::upperKey(game)));
    if (v.isNullish()) return std::nullopt;
    std::string text = v.toText();
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace

// The game key is upper-cased before anything reads it, since the traits lookup below uses the
// member. The resting scale of the close button and the resting places of the arrows are noted
// here, before any tween moves them; opening and closing aim at these values, so repeated use does
// not make the buttons drift.
CustomItemsSelection::CustomItemsSelection(const std::string& game) : gameType(TableText::upperKey(game)) {
    isDomino = GameTraits::of(gameType).looksAreTiles;
    customItemsSelection = CustomItemsSelectionArt::contents(Screen::isLandscape());
    if (auto c = contents("")) c->setVisible(false);
    if (auto close = contents("close_btn")) closeScale_ = close->scaleX();
    if (auto p = contents("previous_page")) prevX_ = p->x();
    if (auto n = contents("next_page")) nextX_ = n->x();
}

// The preview hangs under a parent of its own rather than under the root clip, so removing the
// root would leave it on the stage.
CustomItemsSelection::~CustomItemsSelection() {
    if (previewItemDialog && previewItemDialog->parent())
        previewItemDialog->parent()->removeChild(previewItemDialog.get());
}

// Null when the root or the child is missing; callers test the result, so a layout may lack a
// part.
DisplayObjectPtr CustomItemsSelection::part(const std::string& name) const {
    return customItemsSelection ? customItemsSelection->getChildByName(name) : nullptr;
}

// An empty name gives the "contents" layer itself. A missing layer needs no test here, because
// childOf answers null for a null container.
DisplayObjectPtr CustomItemsSelection::contents(const std::string& name) const {
    auto layer = part("contents");
    return name.empty() ? layer : childOf(layer, name);
}

// ================================================================ looks of a game

std::string CustomItemsSelection::getCardType(const std::string& g) {
    if (auto deck = stored("cardType_", g)) return *deck;
    return CosmeticChoices::defaultCardType(TableText::upperKey(g));
}

std::string CustomItemsSelection::getDominoType(const std::string& g) {
    return stored("dominoType_", g).value_or(dominoDefault);
}

std::string CustomItemsSelection::getTableType(const std::string& g) {
    return stored("tableType_", g).value_or("classico");
}

std::string CustomItemsSelection::getTableColor(const std::string& g) {
    return stored("tableColor_", g).value_or("green");
}

// Type and colour are stored under separate keys and joined here, so "Fun" and "Blue" give
// "fun-blue". With nothing stored the two defaults join to "classico-green", the same as
// tableDefault. The result doubles as a frame label of the felt clips, which is why it is in lower
// case.
std::string CustomItemsSelection::getTableName(const std::string& g) {
    const std::string type = TableText::lowerKey(getTableType(g)),
                      colour = TableText::lowerKey(getTableColor(g));
    if (type.empty() || colour.empty()) return tableDefault;
    return type + "-" + colour;
}

// ================================================================ drawing a look

void CustomItemsSelection::buracoGlyphLayout(Card& card, const std::string& style) {
    // The style must come in upper case, as it is compared with the deck names as listed. Scale
    // and place are set outright rather than multiplied, so drawing the same tile again does not
    // enlarge the glyphs further, and a change of deck puts them back.
    struct Layout {
        double scale, x, y;
    };
    // The clip's own layout; the traditional face and the other decks of the Buraco list stand their
    // large value and suit bigger and nearer the middle, so that they read on a small tile.
    Layout layout{1, 0, 0};
    const auto decks = CustomItemsAvailable::getCardsAvailable("BURACO");
    const bool listed = std::find(decks.begin(), decks.end(), style) != decks.end();
    // Tested before the list, so the traditional face gets 1.2 at (8, 14) even when it is listed
    // too. Other listed decks get 1.1 at (4, 8); TARVO_139 and unlisted styles keep scale 1 at the
    // origin.
    if (style == "TRADICIONAL")
        layout = {1.2, 8, 14};
    else if (listed && style != "TARVO_139")
        layout = {1.1, 4, 8};
    for (const char* name : {"valorBuraco", "naipeBuraco"})
        if (auto glyph = card.getChildByName(name)) {
            glyph->setScaleX(layout.scale);
            glyph->setScaleY(layout.scale);
            glyph->setX(layout.x);
            glyph->setY(layout.y);
        }
}

// Draws the same card twice, once face up and once as its back, and fans the two inside the tile.
// The tile must already be on a frame that holds "card" and "back"; without both nothing is drawn.
// An empty cardType shows the default deck.
void CustomItemsSelection::setCardDisplay(const std::string& cardType, MovieClip& tile,
                                          const std::string& g) {
    const std::string style = TableText::lowerKey(cardType.empty() ? std::string(cardDefault) : cardType);
    auto card = std::dynamic_pointer_cast<Card>(tile.getChildByName("card"));
    auto back = std::dynamic_pointer_cast<Card>(tile.getChildByName("back"));
    auto area = tile.getChildByName("area");
    if (!card || !back) return;
    // The "area" child gives the room to fill; a tile without one is taken as 120 by 90.
    const double w = area ? area->width() : 120, h = area ? area->height() : 90;
    card->setGameType(g);
    card->setValue("o01a01", style);
    card->setFliped(false);
    card->showCard(false);
    if (TableText::upperKey(cardType) == "NAPOLITAN")
        if (auto suit = card->getChildByName("suit")) suit->setVisible(false);
    if (auto pts = card->getChildByName("belotePts")) pts->setVisible(false);
    // The style was lower-cased for the card, so it is raised again for the comparison with the
    // deck names.
    if (GameType::isBuracoFamily(g)) buracoGlyphLayout(*card, TableText::upperKey(style));
    back->setGameType(g);
    back->setValue("o01a01", style);
    back->setFliped(true);
    back->showBackside();
    // The back behind on the left, the face over its right half, both fitting the tile.
    for (const auto& c : {back, card}) {
        c->setScaleX(1);
        c->setScaleY(1);
        c->setRotation(0);
    }
    // Measured in the card's own coordinates, after the face is set up, so that the size fits the
    // deck being shown.
    const Rectangle natural = card->getBounds(card.get());
    // The smaller of the two fits wins, and the floor of 1 avoids a division by zero on empty
    // bounds. For a 100 by 140 card in a 120 by 90 area, height allows 82.8 / 140 = 0.59 and width
    // 68.6 / 100 = 0.69, so 0.59 is used and the card becomes about 59 by 83.
    const double scale =
        std::min(h * 0.92 / std::max(1.0, natural.height), w / 1.75 / std::max(1.0, natural.width));
    const double cw = natural.width * scale, ch = natural.height * scale;
    // The face starts 0.6 of a card width after the back, so the pair is 1.6 widths wide. Fitting
    // by 1.75 above leaves some room for the tilt. In the example the pair is 94.6 wide, the back
    // starts at 12.7 and the face at 48.2.
    const double left = (w - cw * 1.6) / 2;
    auto place = [&](const std::shared_ptr<Card>& c, double x, double y, double angle) {
        c->setScaleX(scale);
        c->setScaleY(scale);
        // A card's origin need not be its top left corner. With bounds starting at -50 and a scale
        // of 0.6, the origin goes 30 to the right of x, which brings the visible edge to x.
        c->setX(x - natural.x * scale);
        c->setY(y - natural.y * scale);
        c->setRotation(angle);
    };
    place(back, left, (h - ch) / 2 + 2, -6);
    place(card, left + cw * 0.6, (h - ch) / 2, 6);
    // Taps are listened for on the tile, so the cards drawn in it take no mouse input.
    card->setMouseEnabled(false);
    back->setMouseEnabled(false);
}

// The frame is chosen first because the piece is looked up among the children of the "domino"
// frame.
void CustomItemsSelection::setDominoDisplay(MovieClip& tile, const std::string& dominoType) {
    tile.gotoAndStop("domino");
    auto peca = std::dynamic_pointer_cast<DominoPiece>(tile.getChildByName("peca"));
    auto pedra = peca ? peca->part("pedra") : nullptr;
    if (!pedra) return;
    const std::string set = dominoType.empty() ? std::string(dominoDefault) : dominoType;
    peca->setID("65");
    // A set without a frame label in the "pedra" clip falls back to the normal one, so a stored
    // name that the art does not know still draws a tile.
    peca->setDominoType(pedra->frameOfLabel(set) > 0 ? set : std::string(dominoDefault));
    peca->setMouseEnabled(false);
}

void CustomItemsSelection::setCustomTableDisplay(MovieClip& tile, const std::string& tableType) {
    tile.gotoAndStop("table");
    auto table = std::dynamic_pointer_cast<MovieClip>(tile.getChildByName("table"));
    if (!table) return;
    // Lower-cased to match the frame labels. An empty or unknown felt shows the classic green.
    const std::string felt = tableType.empty() ? std::string(tableDefault) : TableText::lowerKey(tableType);
    table->gotoAndStop(table->frameOfLabel(felt) > 0 ? felt : std::string(tableDefault));
}

// ================================================================ play-now mode

void CustomItemsSelection::setPreConfig() {
    selectedTable = getTableName(gameType);
    if (isDomino)
        selectedDomino = getDominoType(gameType);
    else
        selectedCard = getCardType(gameType);
}

// Must run on a chooser already held by a shared_ptr, because the tap handlers take
// weak_from_this; this is why the work is not done in the constructor. The stored looks are read
// before onChangeStuff and refreshTiles, which work from the selections.
void CustomItemsSelection::initPlayNow(const DisplayObjectPtr& ref) {
    auto root = customItemsSelection;
    root->gotoAndStop(Screen::isLandscape() ? "landscape" : "portrait");
    if (ref) {
        root->setScaleX(ref->scaleX());
        root->setScaleY(ref->scaleY());
        root->setX(ref->x());
        root->setY(ref->y());
        if (auto host = ref->parent()) {
            // Held weakly, so the chooser does not keep its host alive. It stays empty when no ref
            // is given, and the "color" clip is then left alone.
            host_ = std::static_pointer_cast<DisplayObjectContainer>(host->shared_from_this());
            host->addChild(root);
        }
    } else if (Screen* active = Screen::activeScreen()) {
        active->addChild(root);
    }
    isClosed = true;
    auto user = DIVUUser::getInstance();
    hasPassport = user && user->passportUser();
    owned.read();
    setPreConfig();
    onChangeStuff();
    for (int i = 0; i < ITEMS; ++i)
        if (auto r = part("item_ref_" + std::to_string(i))) r->setVisible(false);
    if (auto dots = contents("pages")) dots->setAlpha(0);
    refreshTiles();
    // A felt with no label in the host's clip leaves that clip on its present frame.
    if (auto color = childOf<MovieClip>(host_.lock(), "color"))
        if (color->frameOfLabel(selectedTable) > 0) color->gotoAndStop(selectedTable);
    // The root holds the listeners and the chooser holds the root, so a strong pointer in a
    // listener would be a cycle that keeps both alive.
    std::weak_ptr<CustomItemsSelection> weak = weak_from_this();
    for (int side : {LEFT, RIGHT})
        if (auto tile = part("item" + std::to_string(side))) {
            tile->addEventListener(
                MouseEvent::CLICK,
                [weak, side](Event&) {
                    if (auto self = weak.lock()) self->itemSelectionShow(side);
                },
                owner_);
            Screen::addFeedback(tile.get());
        }
    Screen::translateTexts(root.get());
}

void CustomItemsSelection::refreshTiles() {
    if (auto item1 = std::dynamic_pointer_cast<MovieClip>(part("item1"))) {
        // A game that is neither a card game nor played with tiles also lands here. Its
        // selectedDomino is empty, which setDominoDisplay turns into the normal set.
        if (isDomino || !GameType::isCardGame(gameType)) {
            setDominoDisplay(*item1, selectedDomino);
        } else {
            item1->gotoAndStop("cards");
            setCardDisplay(selectedCard, *item1, gameType);
        }
    }
    if (auto item2 = std::dynamic_pointer_cast<MovieClip>(part("item2")))
        setCustomTableDisplay(*item2, selectedTable);
}

// Parts missing from the layout are left out, so callers can move every entry without a null test.
std::vector<DisplayObjectPtr> CustomItemsSelection::sideParts(int side) const {
    const std::string n = std::to_string(side);
    std::vector<DisplayObjectPtr> out;
    for (const std::string& name : {"item" + n, "item_selection_" + n})
        if (auto p = part(name)) out.push_back(p);
    return out;
}

// Opens in steps: the other side slides off, the pages are worked out, the frame plays, then
// showButtons brings in the controls and ends the busy state. A tap while the box is open or
// moving, or a side other than the two, is ignored.
void CustomItemsSelection::itemSelectionShow(int side) {
    // isClosed stays true until the opening has finished, so busy_ is what stops a second tap in
    // between.
    if (!isClosed || busy_ || (side != LEFT && side != RIGHT)) return;
    busy_ = true;
    TableSound::play(GameSoundsFiles::CUSTOM_BOX_OPEN_SFX);
    openSide = side;
    const int other = side == LEFT ? RIGHT : LEFT;
    // The other side moves away from the one that opens: with the left open, a right part at x 400
    // goes to 430. itenSelectionHide applies the opposite offset, so the two amounts must be
    // changed together.
    const double away = side == LEFT ? 30 : -30;
    for (const auto& p : sideParts(other)) {
        Tween::killTweensOf(*p);
        Tween::to(*p, SELECTION_FADE, {{"x", p->x() + away}, {"alpha", 0}}, {.owner = owner_});
    }
    // Has to come before showButtons, which reads lastPage to decide whether the arrows slide in.
    setCustomItemsPages();
    auto frame = std::dynamic_pointer_cast<MovieClip>(part("item_selection_" + std::to_string(side)));
    std::weak_ptr<CustomItemsSelection> weak = weak_from_this();
    // In landscape the left side's buttons come in along with the frame animation. In the other
    // cases they wait for its end, or come at once when there is no frame clip; each path calls
    // showButtons once.
    const bool atOnce = side == LEFT && Screen::isLandscape();
    if (atOnce) showButtons();
    if (frame)
        AnimationPlayer::play(frame, {.initialFrame = "open_start",
                                      .lastFrame = "open_end",
                                      .animationFPS = 30,
                                      .callbackOnEnd =
                                          [weak, atOnce] {
                                              auto self = weak.lock();
                                              if (self && !atOnce) self->showButtons();
                                          },
                                      .gotoFrameOnEnd = FrameRef("open_end")});
    else if (!atOnce)
        showButtons();
    Screen::translateTexts(customItemsSelection.get());
}

// Brings in the close button, the arrows and the layer together, and attaches the taps and item
// cards only when the layer has faded in. The last step, half a second after this call, marks the
// box as open.
void CustomItemsSelection::showButtons() {
    auto layer = contents("");
    if (!layer) return;
    layer->setVisible(true);
    layer->setAlpha(0);
    auto close = contents("close_btn");
    if (close) {
        // Grows from 70 percent to the noted resting scale rather than to 1, so a button scaled in
        // the layout keeps its size.
        close->setScaleX(closeScale_ * 0.7);
        close->setScaleY(closeScale_ * 0.7);
        Tween::to(*close, SELECTION_FADE, {{"scale", closeScale_}}, {.owner = owner_});
    }
    // Pages count from 0, so a lastPage of 0 means a single page; the arrows then stay 50 outside
    // their resting places.
    const bool pages = lastPage > 0;
    if (auto p = contents("previous_page")) {
        p->setX(prevX_ - 50);
        if (pages) Tween::to(*p, SELECTION_FADE, {{"x", prevX_}}, {.owner = owner_});
    }
    if (auto n = contents("next_page")) {
        n->setX(nextX_ + 50);
        if (pages) Tween::to(*n, SELECTION_FADE, {{"x", nextX_}}, {.owner = owner_});
    }
    // Seen as they slide in, where there is a page to go to.
    setArrows();
    std::weak_ptr<CustomItemsSelection> weak = weak_from_this();
    Tween::to(*layer, SELECTION_FADE, {{"alpha", 1}},
              {.onComplete =
                   [weak] {
                       auto self = weak.lock();
                       // The chooser may be gone or the side closed by the time the fade ends;
                       // nothing is wired up then.
                       if (!self || self->openSide == 0) return;
                       if (auto c = self->contents("close_btn")) {
                           // The box can be opened many times on the same clip. Clearing first
                           // keeps one listener, so one tap asks for one closing.
                           c->removeEventListeners(MouseEvent::CLICK);
                           c->addEventListener(
                               MouseEvent::CLICK,
                               [weak](Event&) {
                                   if (auto s = weak.lock()) s->itenSelectionHide();
                               },
                               self->owner_);
                           Screen::addFeedback(c.get());
                       }
                       self->wireStoreButton();
                       // The list is fetched again right before the cards are built, so they match
                       // the offer at this moment.
                       self->setCustomItemsPages();
                       self->showCards();
                       self->setArrows();
                   },
               .owner = owner_});
    // Counted from this call and not from the tap, so a side that waits for its frame animation
    // stays busy for that long as well. Only after this does itenSelectionHide accept a call.
    owner_.delayedCall(0.5, [weak] {
        if (auto self = weak.lock()) {
            self->isClosed = false;
            self->busy_ = false;
        }
    });
}

// Runs the opening backwards: the controls fade, the frame plays in reverse, and the other side
// slides back when that is done. Ignored unless the box is fully open.
void CustomItemsSelection::itenSelectionHide() {
    if (isClosed || busy_ || openSide == 0) return;
    busy_ = true;
    // Copied because openSide is reset after 0.5 s, while the code that brings the other side back
    // may run later than that.
    const int side = openSide;
    std::weak_ptr<CustomItemsSelection> weak = weak_from_this();
    // Until this fires isClosed is false and busy_ is true, so neither opening nor closing can
    // start.
    owner_.delayedCall(0.5, [weak] {
        if (auto self = weak.lock()) {
            self->isClosed = true;
            self->busy_ = false;
            // Until now the fading cards took their taps for the side they show.
            self->openSide = 0;
            self->itemCards.clear();
        }
    });
    TableSound::play(GameSoundsFiles::CUSTOM_BOX_OPEN_SFX);
    removeCards();
    if (auto dots = contents("pages")) Tween::to(*dots, SELECTION_FADE, {{"alpha", 0}}, {.owner = owner_});
    if (auto p = contents("previous_page")) {
        // Removed at once rather than after the fade, so a tap on an arrow that is sliding out
        // cannot turn the page.
        p->removeEventListeners(MouseEvent::CLICK);
        Tween::to(*p, SELECTION_FADE, {{"x", prevX_ - 50}}, {.owner = owner_});
    }
    if (auto n = contents("next_page")) {
        n->removeEventListeners(MouseEvent::CLICK);
        Tween::to(*n, SELECTION_FADE, {{"x", nextX_ + 50}}, {.owner = owner_});
    }
    for (const char* name : {"close_btn", "store_btn"})
        if (auto c = contents(name)) c->removeEventListeners(MouseEvent::CLICK);
    if (auto layer = contents(""))
        Tween::to(*layer, SELECTION_FADE, {{"alpha", 0}},
                  {.onComplete =
                       [weak] {
                           // Hidden once the fade is over, as the constructor left it; showButtons
                           // makes the layer visible again.
                           if (auto self = weak.lock())
                               if (auto l = self->contents("")) l->setVisible(false);
                       },
                   .owner = owner_});
    // Undoes the shift made on opening: with the left side closing, a right part at 430 returns to
    // 400 and fades in. Running tweens are stopped first so that they do not compete for x and
    // alpha.
    auto back = [weak, side] {
        auto self = weak.lock();
        if (!self) return;
        const int other = side == LEFT ? RIGHT : LEFT;
        const double home = side == LEFT ? -30 : 30;
        for (const auto& p : self->sideParts(other)) {
            Tween::killTweensOf(*p);
            Tween::to(*p, SELECTION_FADE, {{"x", p->x() + home}, {"alpha", 1}}, {.owner = self->owner_});
        }
    };
    auto frame = std::dynamic_pointer_cast<MovieClip>(part("item_selection_" + std::to_string(side)));
    // The other side returns only after the frame has closed, so the two do not overlap. Without a
    // frame clip it returns at once.
    if (frame)
        AnimationPlayer::play(frame, {.initialFrame = "open_end",
                                      .lastFrame = "open_start",
                                      .animationFPS = 30,
                                      .callbackOnEnd = back,
                                      .gotoFrameOnEnd = FrameRef("open_start"),
                                      .reverse = true});
    else
        back();
}

}  // namespace zt
