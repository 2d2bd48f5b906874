/*
 * Puts a drawn prize on screen. renderPrize sends the container to the frame named by the prize
 * type, then one helper per type fills in its texts and clip. A missing library clip raises an
 * exception, while a missing child of the container is mostly passed over in silence. Rendering
 * also writes to the prize: a quick chat has its final value only afterwards.
 */
#include "streak/StreakPrizeView.h"

#include <algorithm>
#include <stdexcept>

#include "domino/DominoPiece.h"
#include "graphics/matchend/cosmetics/CustomItemsSelection.h"
#include "graphics/store/StoreScreen.h"
#include "graphics/util/AnimationPlayer.h"
#include "graphics/util/ExternalMovieClipsLoader.h"
#include "platform/display/TextField.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace {

/// The store's tile of an avatar part, shrunk to the prize's place on the card.
constexpr double AVATAR_TILE_SCALE = 0.55;
// How far the tile is raised above the holder's origin; it is not multiplied by the tile's scale.
constexpr double AVATAR_TILE_TOP = 50;
/// A won reaction plays its animation this many times, then rests.
constexpr int REACTION_LOOPS = 100;

// Works byte by byte, and the unsigned char keeps negative values, undefined for tolower, away
// from it.
std::string prizeLower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// A field that the current frame lacks is skipped, so the other parts of the card still show.
void setLabel(pf::MovieClip& c, const std::string& name, const std::string& text) {
    if (auto t = c.getChild<pf::TextField>(name)) t->setText(text);
}

/// The clip of a chat item, or a failure naming what is missing: the caller logs it and the card
/// offers nothing to collect.
pf::MovieClipPtr required(pf::MovieClipPtr clip, const char* what) {
    if (!clip) throw std::runtime_error(std::string("the streak prize needs the ") + what + ", not loaded");
    return clip;
}

/// Chat items are prizes here, not locked or new.
void hideMarks(pf::MovieClip& clip) {
    // Called after the clip has gone to its frame, so that the marks found are those of the item
    // shown. A mark that is absent is skipped.
    for (const char* mark : {"vipBlock", "vip", "vip2", "newTag"})
        if (auto m = clip.getChildByName(mark)) m->setVisible(false);
}

/// Puts the clip alone in the container's holder, its middle on the holder's origin.
void showInHolder(pf::MovieClip& container, const pf::MovieClipPtr& clip) {
    auto holder = container.getChild<pf::MovieClip>("item");
    if (!holder) return;
    while (holder->numChildren() > 0) holder->removeChildAt(0);
    holder->addChild(clip);
    // The bounds are in the clip's own unscaled coordinates, hence the factor in the two lines
    // below: x = -10, width 60 and scale 0.5 put the middle at 20 and the clip at -10.
    const pf::Rectangle b = clip->getBounds(clip.get());
    clip->setX(-(b.x + b.width / 2) * clip->scaleX());
    clip->setY(-(b.y + b.height / 2) * clip->scaleY());
}

void showReaction(const StreakPrize& prize, pf::MovieClip& container) {
    auto reaction = required(ExternalMovieClipsLoader::getReactionsMovieClip(), "reactions movie");
    // The value is already a frame of this movie, since the draw got it from the same clip by
    // label.
    reaction->gotoAndStop(prize.val);
    hideMarks(*reaction);
    showInHolder(container, reaction);
    // Playback begins at frame 2 and ends on frame 1, which serves as the resting picture.
    if (auto anim = reaction->getChild<pf::MovieClip>("reaction"))
        AnimationPlayer::play(anim, {.initialFrame = 2,
                                     .lastFrame = -1,
                                     .animationFPS = 30,
                                     .playInLoop = true,
                                     .loops = REACTION_LOOPS,
                                     .gotoFrameOnEnd = FrameRef(1)});
}

// Takes the prize by writable reference because the value from the draw is overwritten here.
void showQuickChat(StreakPrize& prize, pf::MovieClip& container) {
    auto phrase = required(ExternalMovieClipsLoader::getQuickChatLibMovieClip(), "quick-chat library");
    // Checked before moving: the frame reached becomes the prize's value, so an unknown label must
    // not leave the clip on another phrase.
    if (phrase->frameOfLabel(prize.frame) <= 0)
        throw std::runtime_error("the quick-chat library has no phrase " + prize.frame);
    phrase->gotoAndStop(prize.frame);
    // The server grants the phrase by its frame in the library.
    prize.val = phrase->currentFrame();
    setLabel(*phrase, "desc", prize.text);
    hideMarks(*phrase);
    showInHolder(container, phrase);
}

// The drawn emoji number serves directly as the frame: number 10 shows frame 10.
void showEmoji(const StreakPrize& prize, pf::MovieClip& container) {
    auto emoji = required(ExternalMovieClipsLoader::getEmojiMovieClip(), "emoji library");
    emoji->gotoAndStop(prize.val);
    hideMarks(*emoji);
    showInHolder(container, emoji);
}

void showTable(const StreakPrize& prize, pf::MovieClip& container) {
    // Cuts at the first dash: "a-b-c" gives style "a" and colour "b-c". Without a dash the whole
    // key is the style and the colour is empty.
    const auto dash = prize.frame.find('-');
    const std::string style = prize.frame.substr(0, dash);
    const std::string colour = dash == std::string::npos ? std::string() : prize.frame.substr(dash + 1);
    setLabel(container, "label", ResourceBundle::get(style + "Table"));
    if (auto table = container.getChild<pf::MovieClip>("table")) {
        // A key without a frame leaves the table's picture as it is, while both texts are still
        // set.
        if (table->frameOfLabel(prize.frame) > 0) table->gotoAndStop(prize.frame);
        setLabel(*table, "title", ResourceBundle::get(colour));
    }
}

void showDeck(const StreakPrize& prize, pf::MovieClip& container) {
    auto item = container.getChild<pf::MovieClip>("item");
    if (!item) return;
    // The item goes to its card frame before the deck is set up on it.
    item->gotoAndStop("card");
    CustomItemsSelection::setCardDisplay(prize.frame, *item, prize.game);
}

void showDominoSet(const StreakPrize& prize, pf::MovieClip& container) {
    auto peca = container.getChild<DominoPiece>("peca");
    if (!peca) return;
    // A set without a frame of its own leaves the skin alone, but the piece is still given its
    // type below.
    if (auto skin = peca->getChild<pf::MovieClip>("pedra"); skin && skin->frameOfLabel(prize.frame) > 0)
        skin->gotoAndStop(prize.frame);
    peca->setID("65");
    peca->setDominoType(prize.frame);
}

void showAvatarItem(const StreakPrize& prize, pf::MovieClip& container) {
    auto tile = required(ExternalMovieClipsLoader::getStoreItemAvatarMovieClip(), "avatar maker's movie");
    StoreScreen::configureAvatarItem(*tile, prize.category, prize.val);
    // A prize is not bought: the tile shows the part without its price.
    if (auto price = tile->getChildByName("priceButton")) price->setVisible(false);
    tile->setScale(AVATAR_TILE_SCALE);
    // Centred by its width and raised by a fixed amount, unlike showInHolder, which centres on the
    // measured bounds both ways.
    tile->setX(-tile->width() / 2);
    tile->setY(-AVATAR_TILE_TOP);
    if (auto item = container.getChild<pf::MovieClip>("item")) {
        while (item->numChildren() > 0) item->removeChildAt(0);
        item->addChild(tile);
    }
}

}  // namespace

void StreakPrizeView::renderPrize(StreakPrize& prize, pf::MovieClip* container) {
    // Without a container nothing is shown, and a quick chat keeps the value from the draw.
    if (!container) return;
    // Comes first, because the children the helpers look up are sought on the frame of this type.
    container->gotoAndStop(prize.type);
    // These names must match the types StreakPrizeManager sets; an unlisted type gets its frame
    // but no content.
    if (prize.type == "coins")
        setLabel(*container, "coins", ZTStringUtils::formatInt(prize.val));
    else if (prize.type == "joker")
        setLabel(*container, "label", std::to_string(prize.val) + " " + prizeLower(ResourceBundle::get("jokers")));
    else if (prize.type == "reaction")
        showReaction(prize, *container);
    else if (prize.type == "quickchat")
        showQuickChat(prize, *container);
    else if (prize.type == "emoji")
        showEmoji(prize, *container);
    else if (prize.type == "table")
        showTable(prize, *container);
    else if (prize.type == "card")
        showDeck(prize, *container);
    else if (prize.type == "dominoPiece")
        showDominoSet(prize, *container);
    else if (prize.type == "avatarItem")
        showAvatarItem(prize, *container);
}

}  // namespace zt
