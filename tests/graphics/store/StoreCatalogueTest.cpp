// The store's catalogue: prices by category and tier, avatar categories and their frames, and the
// items of the day: one seed per day, a list kept per user for the day, forced lists, and a paid
// redraw that holds for the app's run.
#include <gtest/gtest.h>

#include <ctime>

#include "../AppFixture.h"
#include "game/GameType.h"
#include "graphics/matchend/cosmetics/CosmeticCatalogue.h"
#include "graphics/matchend/cosmetics/CustomItemsAvailable.h"
#include "graphics/matchend/cosmetics/ItemPrices.h"
#include "graphics/matchend/cosmetics/StoreScreenAvailableItems.h"
#include "graphics/store/StoreScreen.h"
#include "graphics/util/ExternalMovieClipsLoader.h"
#include "support/FakeRemoteConfig.h"
#include "utils/Register.h"

namespace zt::test {

namespace {

using Items = StoreScreenAvailableItems;

// Checks what the store sells, at what price, and which items it puts on rotation each day. A test
// puts a user and, where it matters, a date in place, then asks the catalogue classes for lists or
// prices. The day's seed is the date text read as a number plus the run's redraw offset, and a
// drawn list goes into Register next to its seed, under a key that ends in the user's alias. User,
// owned items, tier lists, redraw offset and remote settings are static state, so a test sets what
// it depends on and undoes what would change the prices of the next.
class StoreCatalogueTest : public AppTest {
  protected:
    // The remote settings are static and outlive a test. Resetting them in the destructor works
    // even when a failed ASSERT leaves the test body early, so forced lists and changed prices do
    // not reach the next test.
    ~StoreCatalogueTest() override { RemoteConfigFirebase::reset(); }
    /// Moves the wall clock to noon of a local date.
    void setDate(int year, int month0, int day) {
        // Months count from 0 here as in tm, so setDate(2025, 10, 1) is 1 November. Noon leaves
        // hours on either side before the running clock could change the date, and tm_isdst of -1
        // lets mktime work out whether summer time applies.
        std::tm d{};
        d.tm_year = year - 1900;
        d.tm_mon = month0;
        d.tm_mday = day;
        d.tm_hour = 12;
        d.tm_isdst = -1;
        // The cast comes before the multiplication so that the milliseconds are computed in 64
        // bits. The time already run is taken off because the wall clock shows its start plus that
        // time; without this the date would land later than noon.
        ml.clock->setWallStart(static_cast<int64_t>(std::mktime(&d)) * 1000 - ml.now());
    }
    // The id is the same for each alias, so lists kept for two users differ by alias alone. The
    // empty map means that owned lists have arrived and hold nothing, which is not the same as a
    // null one.
    void signInLocally(const std::string& alias) {
        auto u = std::make_shared<DIVUUser>("7", alias);
        DIVUUser::setInstance(u);
        DIVUUser::itemsBought = pf::Map::make();
    }
};

TEST_F(StoreCatalogueTest, PricesFollowTheCategoryAndTheRemoteSettingOfItsCommonTier) {
    struct Case {
        const char* category;
        int id;
        int price;
    };
    // With the tier lists empty the id plays no part: even card -1, the id given for a deck such
    // as VEXA, costs the common 26000.
    const Case cases[] = {
        {"card", -1, 26000},   {"card", 0, 26000},   {"card", 21, 26000},    {"dominoPiece", 3, 26000},
        {"table", 7, 32000},   {"emoji", 40, 8000},  {"quickchat", 2, 4000}, {"reaction", 9, 16000},
        {"head", 3, 2000},     {"hair", 12, 6000},   {"face", 6, 6000},      {"clothes", 15, 8000},
        {"access1", 17, 2000}, {"access2", 7, 3000}, {"beard", 5, 2000},     {"bgcolor", 4, 26000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.category) + " " + std::to_string(c.id));
        EXPECT_EQ(StoreScreen::getItemPrice(c.category, c.id), c.price);
        EXPECT_EQ(ItemPrices::tierOf(c.category, c.id), "COMMON");
    }
    // The common tier's setting prices every emoji; the rare tier's changes nothing while no id is rare.
    auto remote = FakeRemoteConfig::start(
        {{"ITEM_STORE_PRICE_EMOJI_COMMON", "9100"}, {"ITEM_STORE_PRICE_EMOJI_RARE", "1"}});
    // The setting arrives as text and takes effect on the next request: emoji cost 8000 in the
    // table above and 9100 now, so no earlier price is held back.
    EXPECT_EQ(StoreScreen::getItemPrice("emoji", 11), 9100);
    EXPECT_EQ(StoreScreen::getItemPrice("emoji", 99), 9100);
    EXPECT_EQ(CosmeticCatalogue::getItemPrice("card", 3), 26000);
    // The store's public lists start empty; an id put on one takes that tier's price.
    for (auto* list : {&StoreScreen::rareEmoji, &StoreScreen::rarestCards, &StoreScreen::rareBgColor,
                       &StoreScreen::rarestReaction})
        EXPECT_TRUE(list->empty());
    // Emoji 99 moves from 9100 to 1, the rare setting, while emoji 11 stays common. Card 3 has no
    // remote setting for its tier, so it takes the built-in 150000.
    StoreScreen::rareEmoji.push_back(99);
    StoreScreen::rarestCards.push_back(3);
    EXPECT_EQ(StoreScreen::getItemPrice("emoji", 99), 1);
    EXPECT_EQ(StoreScreen::getItemPrice("emoji", 11), 9100);
    EXPECT_EQ(ItemPrices::tierOf("card", 3), "RAREST");
    EXPECT_EQ(StoreScreen::getItemPrice("card", 3), 150000);
    // These lists are static: left filled, they would price emoji 99 and card 3 by the wrong tier
    // in later tests.
    StoreScreen::rareEmoji.clear();
    StoreScreen::rarestCards.clear();
    // A category that is not sold has no price.
    EXPECT_EQ(ItemPrices::of("costume", 1), 0);
}

TEST_F(StoreCatalogueTest, AvatarCategoriesTheirFramesAndTheirFreeParts) {
    EXPECT_EQ(Items::getAvatarCategories(),
              (std::vector<std::string>{"head", "hair", "face", "clothes", "access2", "access1", "beard",
                                        "bgcolor"}));
    // Frames start at 1 and do not follow the order of the category list: head comes first there
    // but has frame 7. A category outside that list, costume, shares frame 1 with hair.
    const std::pair<const char*, int> frames[] = {{"hair", 1},    {"face", 2},    {"clothes", 3},
                                                  {"access1", 4}, {"access2", 5}, {"beard", 6},
                                                  {"head", 7},    {"bgcolor", 8}, {"costume", 1}};
    for (const auto& [c, f] : frames) EXPECT_EQ(Items::getFrameByCategory(c), f) << c;
    const std::pair<const char*, int> free[] = {
        {"head", 2},    {"hair", 11},    {"beard", 4},   {"face", 5},    {"clothes", 14},
        {"access2", 6}, {"access1", 16}, {"bgcolor", 3}, {"costume", 3}, {"other", 5}};
    for (const auto& [c, n] : free) EXPECT_EQ(Items::getNonVipItems(c), n) << c;
    // The id is not the number in the deck's name: VEXA_20 has id 2, and VEXA yields -1.
    EXPECT_EQ(Items::getCardId("VEXA_20"), 2);
    EXPECT_EQ(Items::getCardId("VEXA"), -1);
}

TEST_F(StoreCatalogueTest, EachGameOffersItsDecksInOrderWithItsFreeOnesFirstAndItsFelts) {
    using L = std::vector<std::string>;
    // Runs of decks that several games share, written once. Their inner order counts, because the
    // whole list is compared element by element.
    const L A = {"CHRISTMAS1", "CHRISTMAS2", "EASTER1",    "EASTER2",    "EASTER3",   "HALLOWEEN2",
                 "HALLOWEEN3", "HALLOWEEN4", "HALLOWEEN5", "VEXA_COPAS", "HALLOWEEN", "VEXA_20"};
    const L S = {"SOLITAIRE1", "SOLITAIRE2", "SOLITAIRE3"};
    const L T = {"ANNIVERSARY2025", "CHRISTMAS3", "CARNAVAL2026"};
    // Joins the parts in the order given and drops no duplicates, so a deck listed twice would
    // show up as a mismatch.
    auto cat = [](std::initializer_list<L> parts) {
        L out;
        for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    struct Case {
        const char* game;
        L decks;
        int free;
    };
    // The free count refers to the front of the list. BURACO has 2 + 12 + 2 + 3 + 1 + 3 = 23
    // decks, of which the first two, VEXA and TRADICIONAL, are free.
    const Case cases[] = {
        {"BURACO", cat({{"VEXA", "TRADICIONAL"}, A, {"POKER", "TARVO_139"}, S, {"FESTAJUNINE"}, T}), 2},
        {"SCOPONE",
         cat({{"NAPOLITAN", "TRADICIONAL", "ESPANHOL"},
              A,
              {"POKER", "TARVO_139", "CONQUIAN"},
              S,
              {"FESTAJUNINE"},
              T}),
         3},
        {"CHINCHON",
         cat({{"ESPANHOL", "TRADICIONAL"},
              A,
              {"POKER", "TARVO_139", "TARVO_ESPANHOL", "CONQUIAN"},
              S,
              {"FESTAJUNINE"},
              T}),
         2},
        {"TRUCOESPANHOL", {"ESPANHOL", "CONQUIAN", "TARVO_ESPANHOL"}, 2},
        {"TRUCOMINEIRO",
         cat({{"TRADICIONAL", "ESPANHOL"},
              A,
              {"POKER", "TARVO_139", "TARVO_ESPANHOL", "CONQUIAN", "FESTAJUNINE"},
              S,
              T}),
         2},
        {"CONQUIAN",
         cat({{"TRADICIONAL", "ESPANHOL", "CONQUIAN"},
              A,
              {"POKER", "TARVO_139", "TARVO_ESPANHOL"},
              S,
              {"FESTAJUNINE"},
              T}),
         3},
        {"POKERTEXAS", cat({{"POKER", "TRADICIONAL"}, A, S, {"FESTAJUNINE"}, T}), 2},
        {"MAUMAU", cat({{"TRADICIONAL"}, A, {"POKER"}, S, {"FESTAJUNINE"}, T}), 1},
        {"SOLITAIRE", cat({S, A, {"POKER", "FESTAJUNINE"}, T}), 1},
        {"SUECA", cat({{"TRADICIONAL"}, A, {"POKER", "TARVO_139"}, S, {"FESTAJUNINE"}, T}), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game);
        EXPECT_EQ(CustomItemsAvailable::getCardsAvailable(c.game), c.decks);
        EXPECT_EQ(CustomItemsAvailable::getUnlockedCards(c.game, true), c.free);
    }
    // A pass holder has every deck free, unless the game's own count is asked for.
    DIVUUser::setInstance(nullptr);
    // Without a user the count falls back to the game's own, here 2.
    EXPECT_EQ(CustomItemsAvailable::getUnlockedCards("BURACO"), 2);
    auto vip = std::make_shared<DIVUUser>("7", "ana");
    vip->setPassportUser(true);
    DIVUUser::setInstance(vip);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game);
        // For BURACO this is 23 with the pass and 2 when the second argument asks for the game's
        // own count.
        EXPECT_EQ(CustomItemsAvailable::getUnlockedCards(c.game), static_cast<int>(c.decks.size()));
        EXPECT_EQ(CustomItemsAvailable::getUnlockedCards(c.game, true), c.free);
    }
    // The signed-in user is this same object, and the pass is looked at on each request, so
    // clearing the flag takes the count from 23 back to 2 without a new sign-in.
    vip->setPassportUser(false);
    EXPECT_EQ(CustomItemsAvailable::getUnlockedCards("BURACO"), 2);
    // All sixteen felts for the card games but poker and for dominoes; the four classic ones elsewhere.
    for (const auto& game : GameType::ALL()) {
        SCOPED_TRACE(game);
        const bool full =
            (GameType::isCardGame(game) && !GameType::isPokerFamily(game)) || GameType::isDominoFamily(game);
        const auto felts = CustomItemsAvailable::getTableAvailable(game);
        EXPECT_EQ(felts.size(), full ? 16u : 4u);
        // Stops here on an empty list, since front() on an empty vector is undefined.
        ASSERT_FALSE(felts.empty());
        EXPECT_EQ(felts.front(), "classico-green");
    }
    // The domino sets' six title keys, in set order, whether or not the season offers its set.
    EXPECT_EQ(CustomItemsAvailable::getDominoPiecesNames(),
              (std::vector<std::string>{"traditional", "dominoeskids", "dominoesblack", "dominoeswood", "dominoeschocolate",
                             "dominoescarnaval2026"}));
}

// Four different states give the same empty result: no user, no owned lists yet, a list with
// nothing in it, and a missing list. A caller therefore has to test the result before using it.
TEST_F(StoreCatalogueTest, TheOwnedLooksAreHandedOutOnlyWhenThereAreSome) {
    DIVUUser::setInstance(nullptr);
    EXPECT_FALSE(CustomItemsAvailable::getCardsBought());
    signInLocally("ana");
    DIVUUser::itemsBought = nullptr;
    EXPECT_FALSE(CustomItemsAvailable::getCardsBought()) << "before the owned lists came";
    DIVUUser::itemsBought =
        pf::Map::make({{"cardMobile", pf::Value(pf::List::make({pf::Value(2), pf::Value(21)}))},
                       {"tableMobile", pf::Value(pf::List::make())}});
    EXPECT_EQ(CustomItemsAvailable::getCardsBought(), (std::vector<int>{2, 21}));
    EXPECT_FALSE(CustomItemsAvailable::getTablesBought()) << "none owned";
    EXPECT_FALSE(CustomItemsAvailable::getDominoPiecesBought()) << "no list";
}

TEST_F(StoreCatalogueTest, EveryDayHasItsOwnSeedAndTheListIsKeptForTheDay) {
    signInLocally("ana");
    // 1 November and 11 January share their digits, their seed and so their list.
    setDate(2025, 10, 1);
    const auto nov = Items::dateText();
    const uint32_t novSeed = Items::seedOfTheDay();
    // The text is day, month from 0 and year, without padding: 1 November gives 1, 10, 2025 and 11
    // January gives 11, 0, 2025, both 1102025. Likewise 5 March 2026 gives 5, 2, 2026.
    EXPECT_EQ(nov, "1102025");
    const auto novList = Items::getOnRotationQuickChat();
    setDate(2025, 0, 11);
    EXPECT_EQ(Items::dateText(), nov);
    EXPECT_EQ(Items::seedOfTheDay(), novSeed);
    setDate(2026, 2, 5);
    EXPECT_EQ(Items::dateText(), "522026");

    // Quick chats need no clip: the day's list, the same on every request, kept under the alias.
    setDate(2025, 0, 11);
    const auto first = Items::getOnRotationQuickChat();
    EXPECT_EQ(first, novList);
    EXPECT_EQ(first.size(), 3u);
    EXPECT_EQ(Items::getOnRotationQuickChat(), first);
    const std::string kept = Register::getInstance().getString("randomQuickChatItemsOfTheDayana");
    // A kept list begins with the seed it was drawn from, up to the first semicolon. That is how a
    // list from another day can be told apart under the same key.
    EXPECT_EQ(kept.substr(0, kept.find(';')), std::to_string(Items::seedOfTheDay()));
    // Over a run of days the lists change with the day.
    std::set<std::vector<int>> seen;
    // The alias and so the key stay the same over the ten days; a kept list read back without
    // comparing its seed would give one list throughout.
    for (int day = 1; day <= 10; ++day) {
        setDate(2026, 2, day);
        seen.insert(Items::getOnRotationReaction());
    }
    // Two seeds may draw the same list by chance, so the test asks for more than five different
    // lists rather than ten.
    EXPECT_GT(seen.size(), 5u);
}

TEST_F(StoreCatalogueTest, ARedrawHoldsForTheRunAndARestartBringsTheFirstListOfTheDayBack) {
    signInLocally("ana");
    setDate(2026, 4, 20);
    const auto before = Items::getOnRotationReaction();
    // An offset of 0 leaves the seed as it was, so the kept list still matches.
    Items::refreshStoreItems(0);
    EXPECT_EQ(Items::getOnRotationReaction(), before);
    Items::refreshStoreItems(37);
    const uint32_t seed = Items::seedOfTheDay();
    // 20 May 2026 reads 2042026, so the seed becomes 2042063.
    EXPECT_EQ(seed, static_cast<uint32_t>(std::stoul(Items::dateText())) + 37);
    const auto redrawn = Items::getOnRotationReaction();
    EXPECT_EQ(Items::getOnRotationReaction(), redrawn);
    // A restart starts from offset 0: the first list of the day comes back, and the redraw stays used.
    Register::resetInstance();
    // The offset is static and the process goes on running, so dropping the Register instance is
    // not enough to imitate a restart.
    Items::runRefreshOffset = 0;
    EXPECT_EQ(Items::seedOfTheDay(), static_cast<uint32_t>(std::stoul(Items::dateText())));
    // The list kept last carries seed 2042063 and no longer matches 2042026. The list is drawn
    // anew, and the same seed gives the same items as at first.
    EXPECT_EQ(Items::getOnRotationReaction(), before);
    // The date of the redraw is in the store, not in memory, so it survives the restart while the
    // offset does not.
    EXPECT_EQ(Register::getInstance().getString(Items::REFRESH_DATE_KEY), Items::dateText());
}

TEST_F(StoreCatalogueTest, ForcedListsAreReturnedAsGivenAndNothingIsKept) {
    signInLocally("ana");
    // Entries are separated by semicolons; looks and avatar parts put a comma between category and
    // item.
    auto remote = FakeRemoteConfig::start({{"FORCED_EMOJI_ITEMS_STORE", "3;17;25"},
                                           {"FORCED_CUSTOM_ITEMS_STORE", "card,VEXA_20;table,fun-red"},
                                           {"FORCED_AVATAR_ITEMS_STORE", "hair,15;face,x;face,7"}});
    EXPECT_EQ(Items::getOnRotationEmoji(), (std::vector<int>{3, 17, 25}));
    EXPECT_EQ(Items::getOnRotationCustom(),
              (std::vector<Items::Look>{{"card", "VEXA_20"}, {"table", "fun-red"}}));
    // An entry that is no id is left out with a log line.
    EXPECT_EQ(Items::getOnRotationAvatarItems(), (std::vector<Items::Pair>{{"hair", 15}, {"face", 7}}));
    // Were a forced list kept under the day's seed, it would go on being read back after the
    // setting was lifted.
    EXPECT_TRUE(Register::getInstance().getValue("randomEmojiItemsOfTheDayana").isNullish());
    EXPECT_TRUE(Register::getInstance().getValue("randomCustomItemsOfTheDayana").isNullish());
}

TEST_F(StoreCatalogueTest, TheDaysEmojisReadBackWhileTheEmojiLibraryIsNotLoadedAndNoneAreDrawnThen) {
    signInLocally("ana");
    ExternalMovieClipsLoader::reset();
    ASSERT_FALSE(ExternalMovieClipsLoader::getEmojiMovieClip());
    auto& store = Register::getInstance();
    // No list kept: nothing to draw from yet, and nothing kept.
    EXPECT_TRUE(Items::getOnRotationEmoji().empty());
    // An empty result for want of the library must not be kept, or the user would have no emojis
    // for the rest of the day even once it had loaded.
    EXPECT_TRUE(store.getValue("randomEmojiItemsOfTheDayana").isNullish());
    // The day's kept list reads back all the same.
    store.setValue("randomEmojiItemsOfTheDayana", std::to_string(Items::seedOfTheDay()) + ";12,40");
    EXPECT_EQ(Items::getOnRotationEmoji(), (std::vector<int>{12, 40}));
}

TEST_F(StoreCatalogueTest, AnEmptyDrawOfLooksIsKeptForTheDay) {
    signInLocally("ana");
    auto remote = FakeRemoteConfig::start({{"QUANTITY_RANDOM_CARD_ITEMS_STORE", "0"}});
    EXPECT_TRUE(Items::getOnRotationCustom().empty());
    // A quantity of 0 is a real draw with no items, so it is kept as the seed and a bare
    // semicolon. That reads back as an empty list, unlike a missing entry, which calls for a draw.
    EXPECT_EQ(Register::getInstance().getString("randomCustomItemsOfTheDayana"),
              std::to_string(Items::seedOfTheDay()) + ";");
    EXPECT_TRUE(Items::getOnRotationCustom().empty());
}

TEST_F(StoreCatalogueTest, TheListsOfAUserNotSignedInDoNotDependOnTheLanguage) {
    // The placeholder's alias is a translated word; its lists are kept under no alias.
    auto u = std::make_shared<DIVUUser>(DIVUUser::PLACEHOLDER_ID, ResourceBundle::get("player"));
    DIVUUser::setInstance(u);
    EXPECT_EQ(Items::cacheAlias(), "");
    Items::getOnRotationQuickChat();
    // The key ends right after its fixed part. With the translated word in it, a change of
    // language would lead to another key.
    EXPECT_FALSE(Register::getInstance().getString("randomQuickChatItemsOfTheDay").empty());
}

TEST_F(StoreCatalogueTest, TheLooksOfTheDayAreSoldItemsOfTheEdition) {
    signInLocally("ana");
    setDate(2026, 6, 4);
    const auto looks = Items::getOnRotationCustom();
    EXPECT_EQ(looks.size(), 6u);
    for (const auto& [category, name] : looks) {
        SCOPED_TRACE(category + " " + name);
        // Any category other than card and dominoPiece is looked up among the felts, so a look of
        // an unexpected category fails the search below.
        const auto& full = category == "card"          ? Items::getForSaleCards()
                           : category == "dominoPiece" ? Items::getForSaleDomino()
                                                       : Items::getForSaleTable();
        EXPECT_NE(std::find(full.begin(), full.end(), name), full.end());
    }
    // No look twice, and the same looks on the next request of the day.
    std::set<Items::Look> distinct(looks.begin(), looks.end());
    // Looks are compared as pairs of category and name, so one name in two categories would count
    // as two looks.
    EXPECT_EQ(distinct.size(), looks.size());
    EXPECT_EQ(Items::getOnRotationCustom(), looks);
    EXPECT_EQ(CosmeticCatalogue::getOnRotationCustom(), looks);
}

}  // namespace

}  // namespace zt::test
