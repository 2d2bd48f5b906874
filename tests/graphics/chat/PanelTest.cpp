// The panel's history, the bubble's layouts, the time label, the picker's marks and the
// purchase of chat items, on a table of the app's own.
#include <ctime>

#include "ChatFixture.h"
#include "platform/display/SoftKeyboardEvent.h"
#include "game/GameFactory.h"
#include "graphics/chat/ChatText.h"
#include "graphics/component/DragableObject.h"
#include "graphics/chat/MessageScreen.h"
#include "graphics/account/AccountSeams.h"
#include "graphics/account/LoginScreen.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/DialogKit.h"
#include "graphics/shell/Entry.h"
#include "graphics/shell/UserCredit.h"
#include "support/FakeRemoteConfig.h"

using namespace zt;
using zt::test::ChatTest;

namespace {

// Holds the table as a member so that it outlives the call that opened it. Tests that need lines
// to wait in the queue set `table` themselves and call `openChat()` later; the lobby tests leave
// it empty.
class Panel : public ChatTest {
  protected:
    // Returns the chat already open, so a line appended afterwards becomes a bubble at once. Tests
    // that measure positions still run the clock before they read them.
    std::shared_ptr<Chat> openPanel() {
        table = onlineTable();
        auto chat = chatOf(*table);
        chat->openChat();
        return chat;
    }
    std::shared_ptr<TrucoGameScreen> table;
};

// A screen that keeps a chat panel in its background opens it with the base opener and brings it to the
// front.
TEST_F(Panel, TheBaseChatOpenerOpensThePanelOfTheScreensBackground) {
    auto screen = std::make_shared<Screen>();
    screen->background = std::make_shared<pf::MovieClip>();
    screen->addChild(screen->background);
    auto chat = Chat::create(screen);
    screen->background->addChild(chat->clip());
    auto other = std::make_shared<pf::Sprite>();
    screen->background->addChild(other);  // drawn over the panel
    ASSERT_FALSE(chat->isOpen());
    screen->openChat();
    EXPECT_TRUE(chat->isOpen());
    // The last child is drawn on top. The panel was added before `other`, so it can be last here
    // only if opening moved it.
    EXPECT_EQ(screen->background->children().back(), chat->clip());
}

// The panel drops its oldest bubbles while the text kept for reports goes on growing. Of 35 lines
// the first 6 lose their bubbles, so the oldest one left is "linha 7", yet `chatText` still has 35
// entries.
TEST_F(Panel, ThirtyFiveLinesLeaveTheNewestTwentyNineWhileTheReportKeepsAll) {
    auto chat = openPanel();
    for (int i = 1; i <= 35; ++i) chat->appendMsg("bia", "linha " + std::to_string(i));
    auto all = bubbles(*chat);
    ASSERT_EQ(all.size(), 29u);
    EXPECT_EQ(all.front()->bubbleMessage, "linha 7");
    EXPECT_EQ(all.back()->bubbleMessage, "linha 35");
    EXPECT_EQ(chat->chatText.size(), 35u);
    // The list holds a name once, however many lines that user wrote: 35 lines from "bia" make one
    // entry.
    EXPECT_EQ(chat->userList.size(), 1u);
}

// Each opening moves a list taller than its area 30 units on towards its end, whether or not it
// shows its end already.
TEST_F(Panel, AnOpeningScrollsALongListThirtyUnitsOn) {
    auto chat = openPanel();
    advance(400);
    for (int i = 1; i <= 35; ++i) chat->appendMsg("bia", "linha " + std::to_string(i));
    advance(1000);
    chat->closeChat();
    advance(400);
    ASSERT_TRUE(chat->scrollPanel && chat->scrollPanel->_container);
    auto list = chat->scrollPanel->_container;
    // How much of the list does not fit in the area. A list 1000 tall in an area of 400 gives 600,
    // and at y -600 its end meets the bottom of the area.
    const double over = list->height() - chat->scrollPanel->panelBounds().height;
    ASSERT_GT(over, 0);
    // The list is placed by hand while the panel is closed, so the move measured below comes from
    // the opening alone.
    list->setY(-over);  // the newest entry shows at the bottom
    const double y = list->y();
    chat->openChat();
    advance(1000);
    // The step is not held back at the end of the list: in the example of 1000 in 400, y goes from
    // -600 to -630.
    EXPECT_DOUBLE_EQ(chat->scrollPanel->_container->y(), y - 30);
}

// Before the first opening a line is queued and makes no entry, whichever of the four kinds it is.
// Opening turns the queue into bubbles in the order the lines came.
TEST_F(Panel, LinesBeforeTheFirstOpeningAreAddedInOrderThen) {
    table = onlineTable();
    auto chat = chatOf(*table);
    chat->appendMsg("bia", "primeira");
    chat->appendEmojis("bia", {"(Y)"});
    chat->appendPremadeMsg("bia", "/zz");
    chat->appendSystemMsg("a mesa vai fechar");
    EXPECT_TRUE(chat->entries().empty());
    chat->openChat();
    auto all = bubbles(*chat);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0]->bubbleMessage, "primeira");
    // The code "/zz" is looked up, and the bubble holds the ready-made text in the user's language
    // instead of the code.
    EXPECT_EQ(all[2]->bubbleMessage, ResourceBundle::get("premadeZZZMsg"));
    EXPECT_EQ(all[3]->bubbleNick, ResourceBundle::get("system"));
    // A system line carries the name of "system", and a tap on it reports that name.
    tap(all[3]);
    // The tap on the bubble is what creates the report dialog, so both the reporter and its dialog
    // are checked before their contents are read.
    ASSERT_TRUE(table->flagra() && table->flagra()->dialog());
    ASSERT_EQ(table->flagra()->usersComboBox().size(), 1u);
    // The report is made from the tapped line alone: "primeira" from "bia" was shown too, but
    // neither her text nor her name is in it.
    EXPECT_EQ(table->flagra()->chatText(), (std::vector<std::string>{"a mesa vai fechar"}));
}

// Only a missing line is ignored: an empty line is a bubble, and an emoji line shows its codes as given.
TEST_F(Panel, EmptyLinesAndUnknownEmojiCodesStillMakeBubbles) {
    auto chat = openPanel();
    chat->appendMsg("bia", "");
    chat->appendSystemMsg("  ");
    chat->appendEmojis("caio", {"(Y)(Y)"});
    auto all = bubbles(*chat);
    ASSERT_EQ(all.size(), 3u);
    // Just the typed line reaches the report's text, even when it is empty, as its name and colon.
    // The blank system line and the emoji line add nothing here.
    EXPECT_EQ(chat->chatText, (std::vector<std::string>{"bia: "}));
    // Names are gathered apart from texts: "caio" is listed for an emoji line that left no text,
    // while the system line adds no name.
    EXPECT_EQ(chat->userList, (std::vector<std::string>{"bia", "caio"}));
}

// A lobby message arrives as one raw string, and its form decides its kind: codes in parentheses
// make an emoji bubble, a leading slash a ready-made text, and the rest is a plain line.
TEST_F(Panel, ALobbyRoutesQuickChatsEmojisAndText) {
    auto lobby = make("room");
    root->addScreen(lobby);
    auto chat = Chat::forLobby(lobby, *lobby);
    EXPECT_EQ(chat->msgMethod, "userSendMessage");
    chat->openChat();
    chat->onLobbyMessage("bia", "(hug)(hi)");
    chat->onLobbyMessage("bia", "/oi");
    chat->onLobbyMessage("bia", "bom dia");
    auto all = bubbles(*chat);
    ASSERT_EQ(all.size(), 3u);
    // An emoji bubble leaves its message empty, since the codes are shown as pictures. For the
    // same reason neither this line nor the ready-made one appears in `chatText` below.
    EXPECT_EQ(all[0]->bubbleMessage, "");
    EXPECT_EQ(all[1]->bubbleMessage, ResourceBundle::get("premadeHiMsg"));
    EXPECT_EQ(chat->chatText, (std::vector<std::string>{"bia: bom dia"}));
}

TEST_F(Panel, TheBubbleCutsLongTextsAndWidensForALongNick) {
    const auto own = std::make_shared<ChatDynamicTextBox>("oi", true, "09:05", std::vector<std::string>{},
                                                          496, 350, "ana");
    // The user's own bubble drops the nick it was given; bubbles of other users keep theirs.
    EXPECT_EQ(own->bubbleNick, "");
    // An own bubble is pushed right until its body ends at the width passed in, 496. The half unit
    // allows for rounding. A bubble of another user starts at x 0, as `whole` shows below.
    EXPECT_NEAR(own->x() + own->bodyWidth, 496, 0.5);
    // The limit is tested from both sides: 251 characters are cut to 250 plus three dots, and
    // exactly 250 stay as they are, without dots.
    const auto cut = std::make_shared<ChatDynamicTextBox>(std::string(251, 'a'), false, "09:05",
                                                          std::vector<std::string>{}, 496, 350, "bia");
    EXPECT_EQ(cut->bubbleMessage, std::string(250, 'a') + "...");
    const auto whole = std::make_shared<ChatDynamicTextBox>(std::string(250, 'a'), false, "09:05",
                                                            std::vector<std::string>{}, 496, 350, "bia");
    EXPECT_EQ(whole->bubbleMessage, std::string(250, 'a'));
    EXPECT_EQ(whole->x(), 0);
    const auto shortNick = std::make_shared<ChatDynamicTextBox>("ok", false, "09:05",
                                                                std::vector<std::string>{}, 496, 350, "bo");
    // Both bubbles say "ok", so a difference in width can come only from the nick.
    const auto longNick = std::make_shared<ChatDynamicTextBox>(
        "ok", false, "09:05", std::vector<std::string>{}, 496, 350, "um_apelido_bem_comprido");
    EXPECT_GT(longNick->bodyWidth, shortNick->bodyWidth);
    // An emoji-only line is never narrower than an empty text line.
    const auto emoji =
        std::make_shared<ChatDynamicTextBox>("", true, "09:05", std::vector<std::string>{"(Y)"}, 496, 350);
    EXPECT_GE(emoji->bodyWidth, 193);
    EXPECT_GT(emoji->bubbleH, 0u);
}

TEST_F(Panel, TheOldAndCompactLayoutsKeepTheirOwnMeasures) {
    // The last three flags of the constructor choose among layouts: the ninth argument selects the
    // old one, the tenth the compact one.
    const auto old = std::make_shared<ChatDynamicTextBox>("ola", false, "09:05", std::vector<std::string>{},
                                                          640, 398, "", false, true);
    EXPECT_EQ(old->bubbleNick, "");
    // The old layout leaves `bubbleMessage` empty although it was given "ola", so the height is
    // what shows that something was laid out.
    EXPECT_EQ(old->bubbleMessage, "");
    EXPECT_GT(old->bubbleH, 0u);
    const auto compact = std::make_shared<ChatDynamicTextBox>(
        "ola", true, "09:05", std::vector<std::string>{}, 260, 210, "", false, false, true);
    EXPECT_GT(compact->bubbleW, 0u);
    // The compact layout keeps even an own bubble at x 0, where the usual layout would move it to
    // the right edge.
    EXPECT_EQ(compact->x(), 0);
}

TEST_F(Panel, TheTimeLabelIsTheClockTodayAndTheDayAndMonthOtherwise) {
    std::tm day{};
    // `std::tm` counts years from 1900 and months from 0, so these fields mean 5 March 2026 at
    // 12:00 local time.
    day.tm_year = 2026 - 1900;
    day.tm_mon = 2;
    day.tm_mday = 5;
    day.tm_hour = 12;
    const int64_t noon = static_cast<int64_t>(std::mktime(&day)) * 1000;
    // Builds a moment in milliseconds, as `formatTime` takes it, on the test's day or some days
    // away. `mktime` puts a day out of range right by itself: 5 - 7 gives day -2 of March, which
    // is 26 February.
    auto at = [&](int h, int m, int dayShift = 0) {
        std::tm t = day;
        t.tm_hour = h;
        t.tm_min = m;
        t.tm_mday += dayShift;
        return static_cast<int64_t>(std::mktime(&t)) * 1000;
    };
    EXPECT_EQ(MessageScreen::formatTime(at(9, 5), noon), "09:05");
    // This moment lies after `noon` and still shows as a clock time: the calendar day decides, not
    // whether the moment has passed.
    EXPECT_EQ(MessageScreen::formatTime(at(23, 59), noon), "23:59");
    EXPECT_EQ(MessageScreen::formatTime(at(0, 0), noon), "00:00");
    const std::string yesterday = MessageScreen::formatTime(at(10, 0, -1), noon);
    // `rfind(text, 0)` looks at position 0 alone, so a result of 0 means the label starts with
    // that text. The day has no leading zero: "4 ", not "04 ".
    EXPECT_EQ(yesterday.rfind("4 ", 0), 0u) << yesterday;
    EXPECT_NE(yesterday.find("mar"), std::string::npos) << yesterday;
    EXPECT_EQ(MessageScreen::formatTime(at(10, 0, -7), noon).rfind("26 ", 0), 0u);
}

TEST_F(Panel, TheTextHelpersCountCharactersNotBytes) {
    // The string has three bytes, but the last two encode one letter, so the length is 2.
    EXPECT_EQ(ChatText::length("a\xC3\xA9"), 2u);
    // 250 kept characters of one byte each plus three dots make 253 bytes.
    EXPECT_EQ(ChatText::cut(std::string(251, 'b')).size(), 253u);
    bool valid = true;
    // The byte FF cannot occur in UTF-8. It is replaced by the replacement character U+FFFD, whose
    // three bytes are expected here, and the flag reports that the input was not valid.
    EXPECT_EQ(ChatText::sanitized("\xFF", &valid), "\xEF\xBF\xBD");
    EXPECT_FALSE(valid);
}

TEST_F(Panel, APickerShowsLocksForAUserWithoutPassAndNoneForAPassHolder) {
    auto chat = openPanel();
    tap(at(chat->clip(), "bottom/emojiButton"));
    auto picker = chat->chatInteraction;
    ASSERT_TRUE(picker);
    tap(at(picker->getPanel(), "tabs/emojiTab"));
    // The lock clip has another name on each page ("vip2", "vip", "vipBlock"), so the caller
    // passes it. A lock counts when it exists and is visible; a missing tile or lock reads as not
    // locked.
    auto locked = [&](const pf::MovieClipPtr& page, const std::string& tile, const std::string& lock) {
        auto l = at(page, tile + "/" + lock);
        return l && l->visible();
    };
    // Emojis 1 to 10 are free.
    EXPECT_FALSE(locked(picker->emojisPanel, "emoji10", "vip2"));
    EXPECT_TRUE(locked(picker->emojisPanel, "emoji11", "vip2"));
    tap(at(picker->getPanel(), "tabs/msgTab"));
    EXPECT_TRUE(locked(picker->quickChatPanel, "msg1", "vip"));
    tap(at(picker->getPanel(), "tabs/reactionTab"));
    EXPECT_FALSE(locked(picker->reactionPanel, "reaction0", "vipBlock"));
    EXPECT_TRUE(locked(picker->reactionPanel, "reaction2", "vipBlock"));
    // The pass is granted while the picker is up. The tabs are tapped again before the marks are
    // read, so that the pages are shown anew with the pass in force.
    user->setPassportUser(true);
    tap(at(picker->getPanel(), "tabs/emojiTab"));
    EXPECT_FALSE(locked(picker->emojisPanel, "emoji11", "vip2"));
    tap(at(picker->getPanel(), "tabs/msgTab"));
    EXPECT_FALSE(locked(picker->quickChatPanel, "msg1", "vip"));
}

// Signed out, the picker's store button opens the sign-in as the store's own road does: the quick game
// set-up of a first visit is switched off.
TEST_F(Panel, SignedOutThePickersStoreButtonOpensTheSignInAndEndsTheFirstVisitsQuickGame) {
    AccountSeams::install();
    // Starts from the hooks now in force and replaces one of them, so the fixture's empty rotation
    // stays in place.
    auto shop = ChatShop::hooks();
    shop.storeButtonEnabled = [] { return true; };
    ChatShop::set(shop);
    // Set to true first, so that the false read at the end shows a change made by the tap.
    Register::getInstance().setValue("first_access_fast_game_config_enable", true);
    auto chat = openPanel();
    // The table is opened by "ana", and the placeholder user takes her place only afterwards. The
    // picker is then made with nobody signed in.
    DIVUUser::setInstance(std::make_shared<DIVUUser>(DIVUUser::PLACEHOLDER_ID, "guest"));
    tap(at(chat->clip(), "bottom/emojiButton"));
    auto picker = chat->chatInteraction;
    ASSERT_TRUE(picker);
    auto store = at(picker->getPanel(), "goToStoreBtn");
    ASSERT_TRUE(store && store->visible());
    tap(store);
    EXPECT_TRUE(dynamic_cast<LoginScreen*>(Screen::activeScreen()));
    EXPECT_FALSE(Register::getInstance().getBoolean("first_access_fast_game_config_enable"));
    // The sign-in screen is kept as a shared instance, so it is dropped here and does not stay
    // behind for a later test.
    LoginScreen::clearInstance();
}

TEST_F(Panel, ThePickerPagesAndRemembersTheLastPage) {
    auto chat = openPanel();
    tap(at(chat->clip(), "bottom/emojiButton"));
    auto picker = chat->chatInteraction;
    tap(at(picker->getPanel(), "tabs/msgTab"));
    // The tap on a tab writes the page's name to the register. The picker made further down reads
    // its first page from there.
    EXPECT_EQ(Register::getInstance().getString("last_interation_type"), "msg");
    const auto enabled = ChatInteractions::getQuickChatList().size();
    // A page holds 8 messages, and adding 7 before the division rounds up: 32 messages give 39 / 8
    // = 4 pages, 33 would give 5.
    EXPECT_EQ(picker->msgMaxPages, static_cast<int>((enabled + 7) / 8));
    ASSERT_GT(picker->msgMaxPages, 1);
    tap(at(picker->quickChatPanel, "btn_right"));
    // Quick chat pages count from 1, so one tap to the right leads to page 2. The reaction pages,
    // tested further down, count from 0.
    EXPECT_EQ(picker->quickChatPage, 2);
    tap(at(picker->quickChatPanel, "btn_left"));
    EXPECT_EQ(picker->quickChatPage, 1);
    // The table's next picker opens on the page used last.
    tap(at(chat->clip(), "bottom/emojiButton"));
    // The emoji button is a toggle: the second tap closes the panel's picker and drops the
    // reference to it.
    EXPECT_FALSE(chat->chatInteraction);
    table->openInteractions(nullptr);
    auto tablePicker = std::dynamic_pointer_cast<ChatInteractions>(table->chat().interactions);
    ASSERT_TRUE(tablePicker);
    EXPECT_EQ(tablePicker->pageOnShow(), "msg");
}

// Closing the panel makes the table forget its picker without closing it: the picker stays up and
// answers taps, and the next tap on the table's icon makes a new one.
TEST_F(Panel, ClosingThePanelLeavesTheTablesPickerUpButForgotten) {
    auto chat = openPanel();
    advance(400);
    table->openInteractions(nullptr);
    // A weak pointer, so that the test itself does not keep the picker alive. That it can still be
    // locked after the panel closes shows that something else holds it.
    std::weak_ptr<ChatInteractions> shown = std::dynamic_pointer_cast<ChatInteractions>(table->chat().interactions);
    ASSERT_TRUE(shown.lock());
    tap(at(chat->clip(), "hitbox"));
    EXPECT_FALSE(chat->isOpen());
    EXPECT_EQ(table->chat().interactions, nullptr);
    auto picker = shown.lock();
    ASSERT_TRUE(picker);
    // Having a parent means the picker is still part of the display tree, although the table's
    // reference to it is gone.
    EXPECT_TRUE(picker->getPanel()->parent());
    tap(at(picker->getPanel(), "tabs/msgTab"));
    EXPECT_EQ(picker->pageOnShow(), "msg");
    table->openInteractions(nullptr);
    ASSERT_TRUE(table->chat().interactions);
    // `picker` is still held here, so the new picker cannot have been given the same address, and
    // comparing the pointers is enough to tell the two apart.
    EXPECT_NE(table->chat().interactions.get(), picker.get());
}

// Closing the panel's own picker on a table clears the table's picker reference too.
TEST_F(Panel, ClosingThePanelsPickerMakesTheTableForgetItsOwn) {
    auto chat = openPanel();
    advance(400);
    tap(at(chat->clip(), "bottom/emojiButton"));
    ASSERT_TRUE(chat->chatInteraction);
    table->openInteractions(nullptr);
    std::weak_ptr<ChatInteractions> tables = std::dynamic_pointer_cast<ChatInteractions>(table->chat().interactions);
    ASSERT_TRUE(tables.lock());
    tap(at(chat->clip(), "bottom/emojiButton"));
    EXPECT_FALSE(chat->chatInteraction);
    EXPECT_EQ(table->chat().interactions, nullptr);
    auto picker = tables.lock();
    ASSERT_TRUE(picker);
    EXPECT_TRUE(picker->getPanel()->parent());
    // A picker that closes itself is let go.
    picker->closePanel();
    EXPECT_FALSE(picker->getPanel()->parent());
    // Gives up the test's own reference. If the weak pointer is then empty, nothing else was
    // holding the closed picker.
    picker.reset();
    EXPECT_FALSE(tables.lock());
}

// Reactions used once that the enabled list lacks come first, yet the pages end where the enabled
// list's do.
TEST_F(Panel, RecentReactionsOutsideTheEnabledListAddNoPage) {
    auto gone = pf::List::make();
    // Five names that the enabled list does not have, stored as if they had been used lately.
    for (int i = 1; i <= 5; ++i) gone->push_back(pf::Value("gone" + std::to_string(i)));
    Register::getInstance().setValue("lastReactionUsed", pf::Value(gone));
    auto chat = openPanel();
    tap(at(chat->clip(), "bottom/emojiButton"));
    auto picker = chat->chatInteraction;
    ASSERT_TRUE(picker);
    tap(at(picker->getPanel(), "tabs/reactionTab"));
    const int pages = static_cast<int>((ChatInteractions::getReactionList().size() + 8) / 9);
    ASSERT_GT(pages, 1);
    ASSERT_EQ(picker->navigationReactions.size(), ChatInteractions::getReactionList().size() + 5);
    // Makes sure the five extra names would fill one more page if they were counted; otherwise the
    // test would show nothing. With 14 enabled reactions there are 2 pages, while 19 names would
    // need 3.
    ASSERT_GT((picker->navigationReactions.size() + 8) / 9, static_cast<size_t>(pages));
    // Pages count from 0, so `pages - 1` taps reach the last one and the remaining three must
    // change nothing.
    for (int i = 0; i < pages + 2; ++i) tap(at(picker->reactionPanel, "btn_right"));
    EXPECT_EQ(picker->reactionsPage, pages - 1);
    auto right = std::dynamic_pointer_cast<pf::MovieClip>(at(picker->reactionPanel, "btn_right"));
    ASSERT_TRUE(right);
    EXPECT_EQ(right->currentFrame(), 1);
}

/// How a tap on a locked emoji on sale ends, by the server's answer and the balance.
struct Purchase {
    const char* what;
    // What the server's handler returns for the call. The last case gives a null value, which must
    // end like a refusal.
    std::optional<pf::Value> answer;
    double balance;
    // The resource key of the text expected in the dialog. When it is empty, the dialog is not
    // looked at.
    std::string message;
    // Whether emoji 42 must end up as the newest of the user's new items.
    bool bought;
    bool running = false;
};

TEST_F(Panel, BuyingALockedEmojiOnSaleIsBoughtOrRefusedForWantOfCoins) {
    ChatShop::Hooks sale;
    // The hook is asked by category, so just emoji 42 is on sale and other categories get an empty
    // list.
    sale.onRotation = [](const std::string& c) {
        return c == "emoji" ? std::vector<int>{42} : std::vector<int>{};
    };
    ChatShop::set(sale);
    const std::vector<Purchase> cases = {
        {"bought", pf::Value(true), 9000, "", true},
        // Every refusal says the coins were short, whatever the balance.
        {"refused with coins enough", pf::Value(false), 90000, "youDontHaveMoneyToBuyItem", false},
        {"refused at a running game", pf::Value(false), 9000, "youDontHaveMoneyToBuyItem", false, true},
        {"answered with no value", pf::Value::null(), 9000, "youDontHaveMoneyToBuyItem", false},
    };
    auto chat = openPanel();
    for (const auto& c : cases) {
        // The key is the user's name followed by "new_emoji", where bought emojis are noted.
        // Without deleting it, the 42 of the first case would make the refusals after it look like
        // purchases.
        Register::getInstance().deleteKey("ananew_emoji");
        UserCredit::userCoinsCache = c.balance;
        table->setGameBegan(c.running);
        if (c.running)
            GameFactory::currentGame = table;
        else
            GameFactory::currentGame.reset();
        // A refusal leaves its dialog up. It is closed here so that it cannot pass for the dialog
        // of the next case.
        Screen::closeChoiceOverlay();
        server.onCall("MobileLoginHandler.buyItem", [&c](const zt::test::ReceivedCall&) { return c.answer; });
        tap(at(chat->clip(), "bottom/emojiButton"));
        auto picker = chat->chatInteraction;
        ASSERT_TRUE(picker) << c.what;
        tap(at(picker->getPanel(), "tabs/emojiTab"));
        // The emoji on sale comes first and shows the on-sale lock.
        auto tile = std::dynamic_pointer_cast<pf::MovieClip>(at(picker->emojisPanel, "emoji1"));
        // The tile's name gives its place on the page and its frame gives the emoji: "emoji1" is
        // the first place, and frame 42 is the item on sale.
        ASSERT_EQ(tile->currentFrame(), 42) << c.what;
        auto lock = std::dynamic_pointer_cast<pf::MovieClip>(at(tile, "vip2"));
        ASSERT_TRUE(lock && lock->visible()) << c.what;
        EXPECT_EQ(lock->currentFrame(), 2) << c.what;
        tap(tile);
        ASSERT_TRUE(chat->previewItemDialog) << c.what;
        EXPECT_EQ(chat->previewItemDialog->currentLabel(), "item_preview_nocolor_landscape_no_vip_store");
        // Calls of earlier cases stay in the server's record, so the wait below is for the count
        // to grow, not for a call to exist.
        const size_t before = server.callsOf("MobileLoginHandler.buyItem").size();
        tap(at(chat->previewItemDialog, "buyButton"));
        ASSERT_TRUE(ml.pumpUntil([&] {
            return server.callsOf("MobileLoginHandler.buyItem").size() > before;
        })) << c.what;
        // The wait above ends when the call reaches the server. The round trip gives the answer
        // time to come back and be handled before the results are read.
        ASSERT_TRUE(server.roundTrip(ml)) << c.what;
        const auto calls = server.callsOf("MobileLoginHandler.buyItem");
        ASSERT_FALSE(calls.empty()) << c.what;
        auto args = calls.back().args;
        ASSERT_EQ(args.size(), 9u);
        EXPECT_EQ(args[0].toInt(), 42);
        EXPECT_EQ(args[1].toText(), "emoji");
        EXPECT_EQ(args[2].toInt(), 8000);
        const auto fresh = ChatInteractions::newItems("emoji");
        // Compares two truth values, so it fails both when a purchase is not noted and when a
        // refusal is. The empty check comes first because `back()` must not be called on an empty
        // list.
        EXPECT_EQ(!fresh.empty() && fresh.back() == 42, c.bought) << c.what;
        if (!c.message.empty()) {
            EXPECT_TRUE(Screen::isChoiceOverlayVisible()) << c.what;
            auto shown =
                zt::DialogKit::choiceOverlay ? zt::DialogKit::choiceOverlay->textField("desc") : nullptr;
            ASSERT_TRUE(shown) << c.what;
            // The resource text goes through the dialog's own conversion first, since that is the
            // form the field holds.
            EXPECT_EQ(shown->text(), zt::Dialog::shownText(ResourceBundle::get(c.message))) << c.what;
        }
        chat->closePreviewItem();
        // The emoji button is a toggle, so a picker left open would be closed by the next round's
        // first tap instead of being opened.
        chat->closePanels();
    }
    // The current game is a global that holds the table, so it is let go before the test ends.
    GameFactory::currentGame.reset();
}

TEST_F(Panel, ALockedEmojiNotOnSaleOnlyShowsTheVipNote) {
    auto chat = openPanel();
    tap(at(chat->clip(), "bottom/emojiButton"));
    tap(at(chat->chatInteraction->getPanel(), "tabs/emojiTab"));
    // Emoji 12 lies beyond the ten free ones, and the fixture puts nothing on sale, so the tap
    // leads to the preview for pass holders' items, with no button to buy.
    tap(at(chat->chatInteraction->emojisPanel, "emoji12"));
    ASSERT_TRUE(chat->previewItemDialog);
    EXPECT_EQ(chat->previewItemDialog->currentLabel(), "item_preview_nocolor_landscape_no_vip_chat");
    EXPECT_FALSE(at(chat->previewItemDialog, "buyButton"));
    auto note = std::dynamic_pointer_cast<pf::TextField>(at(chat->previewItemDialog, "btnText"));
    ASSERT_TRUE(note);
    EXPECT_EQ(note->text(), ResourceBundle::get("freeForVip"));
    EXPECT_TRUE(note->visible() && note->stage());
    // The note stands where a button's text would be but takes no mouse input.
    EXPECT_FALSE(note->mouseEnabled());
    EXPECT_TRUE(sent("TrucoController.onUserMessage").empty());
}

TEST_F(Panel, SendingAnEmojiPutsItFirstInTheRecentList) {
    // With the pass the emojis used below are not locked for this user.
    user->setPassportUser(true);
    auto chat = openPanel();
    tap(at(chat->clip(), "bottom/emojiButton"));
    tap(at(chat->chatInteraction->getPanel(), "tabs/emojiTab"));
    auto tile = std::dynamic_pointer_cast<pf::MovieClip>(at(chat->chatInteraction->emojisPanel, "emoji1"));
    // The tile's frame is the number of the emoji that gets sent, so one tile can stand for
    // several by changing frame.
    tile->gotoAndStop(42);
    chat->sendEmoji(tile);
    tile->gotoAndStop(5);
    chat->sendEmoji(tile);
    auto recent = Register::getInstance().getValue("recentEmojiUsed");
    ASSERT_TRUE(recent.isList());
    // The latest goes to the front: 42 is sent first and 5 second, so 5 leads and 42 follows,
    // ahead of the entries that were not sent here. 5 is in the list once.
    EXPECT_EQ(recent.list()->join(","), "5,42,10,9,6,4,3");
}

TEST_F(Panel, TheQuickChatListFollowsTheSeasonsInProductionAndTheRemoteList) {
    // The clock stands in January 2026: an event held back by its switch has its items off.
    struct Case {
        std::vector<std::pair<std::string, std::string>> remote;
        std::string env;
        // The expected number of messages. It also tells the cases apart below: 2 marks the one
        // whose list is set remotely.
        size_t size;
    } cases[] = {{{}, "prod", 32},
                 {{{"WORLDCUP_2026_ITEM_ENABLED", "true"}}, "prod", 20},
                 {{{"EASTER_2026_ITEM_ENABLED", "true"}}, "prod", 18},
                 {{{"EASTER_2026_ITEM_ENABLED", "true"}, {"WORLDCUP_2026_ITEM_ENABLED", "true"}}, "prod", 20},
                 {{{"EASTER_2026_ITEM_ENABLED", "true"}}, "homo", 32},
                 {{{"QUICKCHAT_LIST_ENABLED", "3, 1"}}, "prod", 2}};
    // `FORCE_ENV` is shared by the whole program, so the value found here is put back after the
    // loop.
    const auto savedEnv = Entry::FORCE_ENV;
    for (const auto& c : cases) {
        // Clears the switches of the case before, so that one event's setting does not leak into
        // the next count.
        RemoteConfigFirebase::reset();
        zt::test::FakeRemoteConfig::start({c.remote.begin(), c.remote.end()});
        Entry::FORCE_ENV = c.env;
        const auto list = ChatInteractions::getQuickChatList();
        EXPECT_EQ(list.size(), c.size) << c.env << " " << (c.remote.empty() ? "" : c.remote[0].first);
        if (c.size == 2) {
            // The remote list is split at the commas and keeps its order, and the space after a
            // comma stays part of the entry.
            EXPECT_EQ(list, (std::vector<std::string>{"3", " 1"}));
        } else if (!list.empty()) {
            // In the other cases the ids run without a gap at the end of the list: its last entry
            // equals its length, so a list of 20 ends in "20".
            EXPECT_EQ(list.back(), std::to_string(c.size));
        }
    }
    Entry::FORCE_ENV = savedEnv;
}

TEST_F(Panel, AQuickChatGoesOutInTheSendersLanguage) {
    const auto saved = ResourceBundle::userPreferredLocale;
    // The code depends on both language and id: 5 is "/bravo" in French and "/complimenti" in
    // Italian. Ids 0 and 33 lie just outside the range, whose last id is 32, and give an empty
    // code.
    struct Case {
        const char* locale;
        int id;
        const char* code;
    } cases[] = {{"_fr_FR", 5, "/bravo"},   {"_it_IT", 5, "/complimenti"},
                 {"_de_DE", 3, "/bd"},      {"_en_US", 3, "/gm"},
                 {"_es_ES", 4, "/jaja"},    {"_pt_BR", 13, "/buu"},
                 {"_pt_BR", 32, "/trophy"}, {"_pt_BR", 33, ""},
                 {"_pt_BR", 0, ""}};
    for (const auto& c : cases) {
        ResourceBundle::userPreferredLocale = c.locale;
        EXPECT_EQ(ChatInteractions::getPremadeMsgCode(c.id), c.code) << c.locale << " " << c.id;
    }
    // The preferred locale is shared state, so it is restored for the tests that follow.
    ResourceBundle::userPreferredLocale = saved;
}

TEST_F(Panel, TheBingoHallsLinesWaitBehindThePlainOnesAndItsOwnEntriesStandApart) {
    table = onlineTable();
    auto chat = chatOf(*table);
    auto readyMade = std::make_shared<pf::Sprite>();
    readyMade->graphics().beginFill(0x336699);
    readyMade->graphics().drawRect(0, 0, 200, 40);
    readyMade->graphics().endFill();
    // An entry that brings its own display object and no text. On opening, that same object is
    // placed in the list instead of a bubble built for it.
    chat->appendChatBingo(std::nullopt, std::nullopt, std::nullopt, "bia", readyMade);
    chat->appendChatBingo(std::string("oi"), std::nullopt, std::nullopt, "bia");
    chat->appendMsg("caio", "primeiro");
    // Lines of both kinds count together while they wait: two from the hall and one plain.
    EXPECT_EQ(chat->queuedLines(), 3u);
    chat->openChat();
    const auto entries = chat->entries();
    ASSERT_EQ(entries.size(), 3u);
    auto first = std::dynamic_pointer_cast<ChatDynamicTextBox>(entries[0]);
    ASSERT_TRUE(first);
    // The plain line was appended last but comes first, because the plain lines are emptied before
    // the hall's. The hall's two entries keep their own order behind it.
    EXPECT_EQ(first->bubbleMessage, "primeiro");
    // The hall's own entry stands 38 to the right, 10 below the line before it.
    EXPECT_EQ(entries[1], readyMade);
    EXPECT_DOUBLE_EQ(readyMade->x(), 38);
    // A bubble at y 0 that is 60 tall would put this entry at 70.
    EXPECT_DOUBLE_EQ(readyMade->y(), first->y() + first->bubbleH + 10);
    auto last = std::dynamic_pointer_cast<ChatDynamicTextBox>(entries[2]);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->bubbleMessage, "oi");
}

// The keyboard goes down again before the lift counts as active: the panel stays lifted, and a tap on
// its background still lowers it once the flag is set.
TEST_F(Panel, AKeyboardThatDropsAtOnceLeavesAPanelATapStillLowers) {
    auto lobby = make("room");
    root->addScreen(lobby);
    auto chat = Chat::forLobby(lobby, *lobby);
    chat->openChat();
    advance(400);
    auto bg = at(chat->clip(), "bg");
    ASSERT_TRUE(bg);
    // Read after the opening has had time to finish, so that the lift below is measured from the
    // panel's resting place.
    const double rest = bg->y();
    tap(at(chat->clip(), "bottom/chatImputHitBox"));
    auto input = std::dynamic_pointer_cast<pf::TextField>(at(chat->clip(), "bottom/chatInput"));
    ASSERT_TRUE(input);
    // Sent right after the tap, with no time run in between, so it arrives while the lift has only
    // begun and the flag is not yet set.
    pf::SoftKeyboardEvent down(pf::SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE);
    input->dispatchEvent(down);
    advance(300);
    // y grows downwards, so a lifted background has the smaller value.
    EXPECT_DOUBLE_EQ(bg->y(), rest - Chat::LIFT);
    EXPECT_TRUE(Chat::KEYBOARD_ACTIVE());
    tap(bg);
    advance(300);
    EXPECT_DOUBLE_EQ(bg->y(), rest);
    EXPECT_FALSE(Chat::KEYBOARD_ACTIVE());
}

TEST_F(Panel, TheSoftKeyboardLiftsALobbyPanelAndATapOnItsBackgroundLowersIt) {
    auto lobby = make("room");
    root->addScreen(lobby);
    auto chat = Chat::forLobby(lobby, *lobby);
    chat->openChat();
    advance(400);
    auto bg = at(chat->clip(), "bg");
    ASSERT_TRUE(bg);
    const double rest = bg->y();
    tap(at(chat->clip(), "bottom/chatImputHitBox"));
    // `activated` is set by the tap itself, before any time has run. The shared keyboard flag is
    // read only after the lift has had its time.
    EXPECT_TRUE(chat->activated);
    advance(300);
    EXPECT_DOUBLE_EQ(bg->y(), rest - Chat::LIFT);
    EXPECT_TRUE(Chat::KEYBOARD_ACTIVE());
    // With the flag set, a tap on the background alone brings the panel back to its place and
    // clears the flag; no keyboard event is sent here.
    tap(bg);
    advance(300);
    EXPECT_DOUBLE_EQ(bg->y(), rest);
    EXPECT_FALSE(Chat::KEYBOARD_ACTIVE());
}

}  // namespace
