/*
 * Gathers what the prize draw needs from the app's services into one StreakDrawFacts. Plain fields
 * such as the VIP status, the lists and the bought reactions are read once, while fromApp runs.
 * The function fields ask their service again whenever the draw calls them, so a kept result mixes
 * a snapshot with live answers. The lookups that need a movie depend on what is loaded at the
 * moment they are called.
 */
#include "streak/StreakFacts.h"

#include <algorithm>
#include <stdexcept>

#include "game/DIVUUser.h"
#include "game/GameType.h"
#include "graphics/chat/ChatInteractions.h"
#include "graphics/matchend/cosmetics/CosmeticCatalogue.h"
#include "graphics/matchend/cosmetics/CustomItemsAvailable.h"
#include "graphics/matchend/cosmetics/StoreScreenAvailableItems.h"
#include "graphics/store/avatarmaker/AvatarMakerScreen.h"
#include "graphics/table/ChatVocabulary.h"
#include "graphics/util/ExternalMovieClipsLoader.h"
#include "platform/value/Value.h"
#include "utils/Random.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

// An absent list counts as owning nothing, so the item stays open to the draw; {3, 7} with id 7
// gives true.
bool ownedAmong(const std::optional<std::vector<int>>& ids, int id) {
    return ids && std::find(ids->begin(), ids->end(), id) != ids->end();
}

}  // namespace

StreakDrawFacts StreakFacts::fromApp() {
    StreakDrawFacts f;
    auto user = DIVUUser::getInstance();
    // With no user the draw runs as for a user without VIP.
    f.vip = user && user->passportUser();
    f.emojiCount = static_cast<int>(ChatVocabulary::emojiCodes().size());
    f.ownsEmoji = [](int n) { return ChatInteractions::hasBoughtEmoji(n); };
    f.reactions = ChatVocabulary::getReactionList();
    f.reactionFrame = [](const std::string& name) {
        // The value granted is the reaction's frame in the reactions movie, as the server numbers it.
        auto reactions = ExternalMovieClipsLoader::getReactionsMovieClip();
        // Nothing in the draw catches this, so it leaves randomPrize and no other category is
        // tried.
        if (!reactions) throw std::runtime_error("the reaction prize needs the reactions movie, not loaded");
        const int frame = reactions->frameOfLabel(name);
        // Zero or less is taken as a label that is not there, so it never becomes a prize value.
        if (frame <= 0) throw std::runtime_error("the reactions movie has no reaction " + name);
        return frame;
    };
    f.reactionsBought = ChatInteractions::getReactionsBought();
    f.quickChats = ChatInteractions::getQuickChatList();
    f.quickChatKeys = ChatInteractions::quickChatTextList();
    f.ownsQuickChat = [](int n) { return ChatInteractions::hasBoughtQuickChat(n); };
    f.message = [](const std::string& key) { return ResourceBundle::get(key); };
    f.avatarMovieLoaded = ExternalMovieClipsLoader::isLoaded(ExternalMovieClipsLoader::AVATAR_MAKER);
    f.avatarItemCount = [](const std::string& category) {
        // The parts of a category are the frames of its page in the store's selection clip.
        auto selection = ExternalMovieClipsLoader::getStoreSelectionAvatarItemMovieClip();
        // The draw turns down a category whose count is negative, so -1 offers nothing instead of
        // failing.
        if (!selection) return -1;
        // The clip goes to the category's page before the child is looked up, because the child is
        // sought on the page being shown.
        selection->gotoAndStop(StoreScreenAvailableItems::getFrameByCategory(category));
        auto items = selection->getChild<pf::MovieClip>("selection" + category);
        return items ? items->totalFrames() : -1;
    };
    f.freeAvatarItems = [](const std::string& category) {
        return AvatarMakerScreen::getNonVipItems(category);
    };
    f.ownsAvatarItem = [](const std::string& category, int item) {
        return DIVUUser::isItemBought(category, pf::Value(item));
    };
    f.games = GameType::allGamesList;
    // A new generator serves each call, so choosing a game uses up no number of the seeded
    // sequence.
    f.unseeded = [] { return Random(0).getNext(); };
    f.tablesOf = [](const std::string& game) { return CustomItemsAvailable::getTableAvailable(game); };
    f.tableId = [](const std::string& t) { return CosmeticCatalogue::getTableId(t); };
    // The bought list is fetched anew for each id, so a purchase made after fromApp can still
    // count.
    f.ownsTable = [](int id) { return ownedAmong(CustomItemsAvailable::getTablesBought(), id); };
    f.isDominoGame = [](const std::string& game) { return GameType::isDominoFamily(game); };
    f.dominoSets = CustomItemsAvailable::getDominoPieces();
    f.dominoId = [](const std::string& s) { return CosmeticCatalogue::getDominoId(s); };
    f.ownsDomino = [](int id) { return ownedAmong(CustomItemsAvailable::getDominoPiecesBought(), id); };
    f.decksOf = [](const std::string& game) { return CustomItemsAvailable::getCardsAvailable(game); };
    f.freeDecks = [](const std::string& game) { return CustomItemsAvailable::getUnlockedCards(game, true); };
    f.deckId = [](const std::string& style) { return CosmeticCatalogue::getCardId(style); };
    f.ownsDeck = [](int id) { return ownedAmong(CustomItemsAvailable::getCardsBought(), id); };
    return f;
}

}  // namespace zt
