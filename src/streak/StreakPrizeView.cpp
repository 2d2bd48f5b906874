#include "streak/StreakPrizeView.h"

#include <algorithm>
#include <stdexcept>

#include "graphics/chat/ChatInteractions.h"
#include "graphics/store/StoreScreen.h"
#include "graphics/util/ExternalMovieClipsLoader.h"
#include "graphics/table/ChatVocabulary.h"
#include "platform/display/TextField.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace {

/// The store's tile of an avatar part, shrunk to the prize's place on the card.
constexpr double AVATAR_TILE_SCALE = 0.55;
constexpr double AVATAR_TILE_TOP = 50;

std::string prizeLower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

void setLabel(pf::MovieClip& c, const std::string& name, const std::string& text) {
    if (auto t = c.getChild<pf::TextField>(name)) t->setText(text);
}

}  // namespace

void StreakPrizeView::renderPrize(StreakPrize& prize, pf::MovieClip* container) {
    if (!container) return;
    container->gotoAndStop(prize.type);
    if (prize.type == "coins") {
        setLabel(*container, "coins", ZTStringUtils::formatInt(prize.val));
    } else if (prize.type == "joker") {
        setLabel(*container, "label",
                 std::to_string(prize.val) + " " + prizeLower(ResourceBundle::get("jokers")));
    } else if (prize.type == "emoji") {
        const auto& codes = ChatVocabulary::emojiCodes();
        auto item = container->getChild<pf::MovieClip>("item");
        if (item && prize.val >= 0 && static_cast<size_t>(prize.val) < codes.size())
            if (auto emoji = ChatInteractions::newEmoji(codes[static_cast<size_t>(prize.val)])) {
                while (item->numChildren() > 0) item->removeChildAt(0);
                item->addChild(emoji);
            }
        setLabel(*container, "label", ResourceBundle::get("streakPrizeEmoji"));
    } else if (prize.type == "reaction") {
        const auto& names = ChatVocabulary::reactionNames();
        const std::string name = prize.val >= 1 && static_cast<size_t>(prize.val) <= names.size()
                                     ? names[static_cast<size_t>(prize.val - 1)]
                                     : std::string();
        setLabel(*container, "label", ResourceBundle::get("streakPrizeReaction") + " " + name);
    } else if (prize.type == "quickchat") {
        setLabel(*container, "label", "\"" + prize.text + "\"");
    } else if (prize.type == "table") {
        setLabel(*container, "label", ResourceBundle::get("streakPrizeTable") + " " + prize.frame);
    } else if (prize.type == "card") {
        setLabel(*container, "label", ResourceBundle::get("streakPrizeDeck") + " " + prize.frame);
    } else if (prize.type == "dominoPiece") {
        setLabel(*container, "label", ResourceBundle::get("streakPrizeDomino") + " " + prize.frame);
    } else if (prize.type == "avatarItem") {
        auto tile = ExternalMovieClipsLoader::getStoreItemAvatarMovieClip();
        if (!tile) throw std::runtime_error("the avatar prize needs the avatar maker's movie, not loaded");
        StoreScreen::configureAvatarItem(*tile, prize.category, prize.val);
        // A prize is not bought: the tile shows the part without its price.
        if (auto price = tile->getChildByName("priceButton")) price->setVisible(false);
        tile->setScale(AVATAR_TILE_SCALE);
        tile->setX(-tile->width() / 2);
        tile->setY(-AVATAR_TILE_TOP);
        if (auto item = container->getChild<pf::MovieClip>("item")) {
            while (item->numChildren() > 0) item->removeChildAt(0);
            item->addChild(tile);
        }
        setLabel(*container, "label", "");
    }
}

}  // namespace zt
