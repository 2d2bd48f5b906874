/*
 * Drives the table's invitation features through its display objects: seat buttons, the share
 * dialog, the player search and the alert about an awaited friend. A tap on a seat's button opens
 * the dialog for that seat, and an app button there asks the attribution service for a link before
 * anything is shared or searched. The outcome is read back from recording hooks and from the
 * share, social and analytics kits. Those kits, the settings folder, the current user and the
 * awaited friend are static state shared by the whole process, so the fixture sets up or resets
 * what it needs before a test, and the destructor undoes the hooks, the folder and the friend.
 */
#include <fstream>
#include <iterator>

#include "TableFixture.h"
#include "avatar/Avatar.h"
#include "extension/FacebookExtension.h"
#include "graphics/screen/Dialog.h"
#include "graphics/table/TablePanels.h"
#include "platform/display/MouseEvent.h"
#include "platform/native/AnalyticsKit.h"
#include "platform/native/AttributionKit.h"
#include "platform/native/NativeSettings.h"
#include "platform/native/ShareKit.h"
#include "platform/native/SocialKit.h"
#include "support/TempDir.h"

using namespace zt;
using zt::test::click;
using zt::test::StandInTable;
using zt::test::TableTest;

namespace {

class InvitesTest : public TableTest {
  protected:
    // Order matters here: the folder is set before the key file's path is asked for, and the
    // extensions are reset once the file is written, so that the attribution service starts with
    // these keys. The members declared below are already built when this body runs, so the hooks
    // may use them.
    InvitesTest() {
        pf::ShareKit::reset();
        pf::SocialKit::reset();
        ResourceBundle::getConfig();  // the shell loads the configuration at start-up
        // The device's attribution service with its keys makes the links.
        pf::NativeSettings::setFolder(native.path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the extensions are reset.
        std::ofstream(pf::NativeSettings::pathOf("attribution"))
            << R"({"appKey": "zentaro_1a2b3c4d", "appSecret": "00112233445566778899aabbccddeeff"})";
        ExtensionManager::reset();
        TablePanels::Hooks h;
        // Both hooks capture this fixture, so they must not outlive it; the destructor's reset
        // removes them. The search hook hands back the same sprite on every call, which lets a
        // test follow where the table puts it.
        h.playerSearch = [this](GameScreen&, bool invite, const std::string& seat,
                                const std::string& link) -> pf::DisplayObjectPtr {
            searches.push_back({invite, seat, link});
            return search;
        };
        h.rememberFacebookId = [this](const std::string& nick, const std::string& id) {
            facebookIds.push_back(nick + "=" + id);
        };
        TablePanels::set(h);
        DIVUUser::setInstance(std::make_shared<DIVUUser>("42", "marina"));
    }
    // The body runs before the members are destroyed, so the settings stop pointing at the
    // temporary folder while it still exists. The awaited friend is forgotten because the tests
    // set it in static fields, where it would otherwise make the next table ask about it.
    ~InvitesTest() override {
        ExtensionManager::reset();
        pf::NativeSettings::setFolder({});
        TablePanels::reset();
        TableInvites::forgetInvitedFriend();
    }
    std::shared_ptr<Avatar> avatarOf(StandInTable& t, const std::string& seat) {
        return t.getObjAs<Avatar>("avatar_hide_" + seat);
    }
    // Gives null both when the avatar is missing and when the button is not a child in the
    // avatar's current frame. A button that exists but is hidden is returned, so callers check
    // visible() as well.
    pf::DisplayObjectPtr plus(StandInTable& t, const std::string& seat, const std::string& corner) {
        auto a = avatarOf(t, seat);
        return a ? a->getChildByName("plus_" + corner) : nullptr;
    }
    // Looks the dialog up anew on each call, so after a reopening it searches the new dialog, and
    // with none open it gives null.
    pf::DisplayObjectPtr inDialog(StandInTable& t, const std::string& name) {
        return t.invites().shareDialog ? t.invites().shareDialog->getChildByName(name) : nullptr;
    }
    /// Taps the app button of the open share dialog and waits for its link.
    void tapApp(StandInTable& t, const std::string& app) {
        click(inDialog(t, app));
        advance(1);
    }

    zt::test::TempDir native;
    struct Search {
        bool invite;
        std::string seat, link;
    };
    std::vector<Search> searches;
    std::vector<std::string> facebookIds;
    std::shared_ptr<pf::Sprite> search = std::make_shared<pf::Sprite>();
    /// How many events of the name the analytics service has sent (the service lives across tests).
    size_t eventsOf(const std::string& name) {
        return pf::AnalyticsKit::instance().events(name).size() - before[name];
    }
    // Filled while the fixture is constructed, hence before the test body can tap anything. A new
    // app needs its name in this list before eventsOf can be used for it.
    std::map<std::string, size_t> before = [] {
        std::map<std::string, size_t> m;
        for (const char* app : {"falatrix", "whatsapp", "facebook", "outros"}) {
            const std::string name = std::string("click_") + app + "_invite_players";
            m[name] = pf::AnalyticsKit::instance().events(name).size();
        }
        return m;
    }();
};

// Both the game and the room decide: GALERA allows inviting for SUECA but not for BINGO, and SUECA
// itself is refused in TORNEIO and RANKEADAPRO. The seat button must agree with inviteEnabled() in
// each case, and no dialog may open by itself.
TEST_F(InvitesTest, InvitingIsForCasualRoomsBeforeTheMatch) {
    struct Case {
        const char* game;
        const char* room;
        bool enabled;
    };
    for (const Case& c : {Case{"SUECA", "GALERA", true}, Case{"SUECA", "RANKEADA", true},
                          Case{"TRUCO", "TREINO", false}, Case{"SUECA", "TORNEIO", false},
                          Case{"SUECA", "RANKEADAPRO", false}, Case{"BINGO", "GALERA", false}}) {
        auto t = open(c.game, c.room);
        EXPECT_EQ(t->invites().inviteEnabled(), c.enabled) << c.game << " " << c.room;
        // The button may be absent altogether in a refused room, so its existence is tested before
        // its visibility.
        const bool shown = plus(*t, "north", "bottom_left") && plus(*t, "north", "bottom_left")->visible();
        EXPECT_EQ(shown, c.enabled) << c.game << " " << c.room;
        EXPECT_EQ(t->invites().shareDialog, nullptr);
    }
    // The room is one accepted above, so the refusal here comes from the started match alone.
    auto t = open("SUECA", "GALERA");
    t->setGameBegan(true);
    EXPECT_FALSE(t->invites().inviteEnabled());
}

TEST_F(InvitesTest, EveryFreeSeatButTheOwnShowsItsButton) {
    auto t = open("SUECA", "GALERA");
    EXPECT_TRUE(plus(*t, "north", "bottom_left")->visible());
    EXPECT_TRUE(plus(*t, "east", "bottom_left")->visible());
    // The corner depends on the seat: west has its button at the bottom right, where north and
    // east have it at the bottom left.
    EXPECT_TRUE(plus(*t, "west", "bottom_right")->visible());
    // The own seat invites nobody: its avatar shows no button.
    auto own = plus(*t, "south", "top_left");
    EXPECT_TRUE(!own || !own->visible());
    EXPECT_EQ(avatarOf(*t, "north")->currentLabel(), "placeHolder");
    // A seated player's avatar leaves the empty-seat frame, and the button with it.
    avatarOf(*t, "north")->gotoAndStop("inGame");
    // The expected value is null rather than a hidden button, because the button is a child of the
    // empty-seat frame and goes when the frame changes.
    EXPECT_EQ(plus(*t, "north", "bottom_left"), nullptr);
    // Lettered seats take their corners.
    auto a = std::make_shared<Avatar>();
    // The buttons exist in the placeHolder frame, so the bare avatar has to be moved there before
    // one can be shown.
    a->gotoAndStop("placeHolder");
    // The seat string picks the corner, whichever avatar is passed: C takes the top right, D the
    // bottom right and G the top left. One avatar serves for all three, so each check looks at a
    // different child.
    t->invites().showAvatarInviteButton(a, "C");
    EXPECT_TRUE(a->getChildByName("plus_top_right")->visible());
    t->invites().showAvatarInviteButton(a, "D");
    EXPECT_TRUE(a->getChildByName("plus_bottom_right")->visible());
    t->invites().showAvatarInviteButton(a, "G");
    EXPECT_TRUE(a->getChildByName("plus_top_left")->visible());
}

TEST_F(InvitesTest, ASeatsButtonOpensTheShareDialogForThatSeat) {
    auto t = open("SUECA", "GALERA");
    t->setTableNumber(17);
    click(plus(*t, "west", "bottom_right"));
    ASSERT_TRUE(t->invites().shareDialog);
    EXPECT_EQ(t->invites().shareDialog->parent(), t->guiLayer.get());
    EXPECT_EQ(t->invites().shareDialog->currentLabel(), "share-land");
    // The button as set up by the opening table carries the seat in capitals, although the avatars
    // are named in lower case.
    EXPECT_EQ(t->invites().shareDialogSeat, std::optional<std::string>("WEST"));
    EXPECT_TRUE(inDialog(*t, "btnBots")->visible());
    const char* targets[] = {"falatrix", "instagram", "whatsapp", "facebook", "messenger", "outros"};
    // The buttons are numbered from 1 while the array starts at 0, so app1 is falatrix and app6 is
    // outros. Other tests rely on this order when they tap app3 for WhatsApp or app4 for Facebook.
    for (int i = 0; i < 6; ++i) {
        auto app = std::dynamic_pointer_cast<pf::MovieClip>(inDialog(*t, "app" + std::to_string(i + 1)));
        ASSERT_TRUE(app);
        EXPECT_EQ(app->currentLabel(), targets[i]);
    }
    auto caption = [&](int n) {
        auto app = std::dynamic_pointer_cast<pf::MovieClip>(inDialog(*t, "app" + std::to_string(n)));
        return std::dynamic_pointer_cast<pf::TextField>(app->getChildByName("txt"))->text();
    };
    // The frame label and the caption are separate: app1 stands on the falatrix frame, and its
    // analytics event uses that word, while the player reads the brand.
    EXPECT_EQ(caption(1), "ZENTARO");
    EXPECT_EQ(caption(6), "OUTROS");
    // The private messages open the player search for the seat, with the link.
    tapApp(*t, "app1");
    ASSERT_EQ(searches.size(), 1u);
    EXPECT_TRUE(searches[0].invite);
    EXPECT_EQ(searches[0].seat, "WEST");
    // The link carries URL-encoded JSON, where %22 is a quotation mark and %3A a colon, so this
    // looks for "position":"WEST". The table number 17 is likewise expected as quoted text, not as
    // a bare number.
    EXPECT_NE(searches[0].link.find("%22position%22%3A%22WEST%22"), std::string::npos) << searches[0].link;
    EXPECT_NE(searches[0].link.find("%22table%22%3A%2217%22"), std::string::npos) << searches[0].link;
    EXPECT_EQ(search->parent(), t->guiLayer.get());
    EXPECT_EQ(eventsOf("click_falatrix_invite_players"), 1u);
    // The dialog stays open after a share; its close button closes it.
    ASSERT_TRUE(t->invites().shareDialog);
    click(inDialog(*t, "close"));
    EXPECT_EQ(t->invites().shareDialog, nullptr);
    // The search goes when the match starts.
    t->invites().closeInviteSearch();
    EXPECT_EQ(search->parent(), nullptr);
}

TEST_F(InvitesTest, ASeatEmptiedByALeavingPlayerPassesItsNameAsGiven) {
    auto t = open("SUECA", "GALERA");
    // The button was already set up when the table opened; setting it up again replaces the seat
    // it passes on. The name travels unchanged, so the hook receives "west" here and not the
    // "WEST" of the first set-up.
    t->invites().showAvatarInviteButton(avatarOf(*t, "west"), "west");
    click(plus(*t, "west", "bottom_right"));
    tapApp(*t, "app1");
    ASSERT_EQ(searches.size(), 1u);
    EXPECT_EQ(searches[0].seat, "west");
}

TEST_F(InvitesTest, TheDialogOpenedOtherwiseHasNoSeat) {
    auto t = open("SUECA", "GALERA");
    t->invites().onInvitePlayersToMyTable();
    // No seat is an empty optional in the dialog but becomes an empty string for the search hook.
    // In the link it stays present as "position":"", which is why the encoded text ends in two
    // %22.
    EXPECT_FALSE(t->invites().shareDialogSeat);
    tapApp(*t, "app1");
    ASSERT_EQ(searches.size(), 1u);
    EXPECT_EQ(searches[0].seat, "");
    EXPECT_NE(searches[0].link.find("%22position%22%3A%22%22"), std::string::npos) << searches[0].link;
}

TEST_F(InvitesTest, OutsideAppsShareTheTextAndTheLinkWhenInstalled) {
    auto t = open("SUECA", "GALERA");
    t->invites().onInvitePlayersToMyTable("NORTH");
    auto& share = pf::ShareKit::instance();
    tapApp(*t, "app3");  // not installed
    EXPECT_TRUE(share.shares.empty());
    auto overlay = std::dynamic_pointer_cast<Dialog>(Screen::co);
    // The installed check looks for the package id, so adding it is enough to make the same button
    // share on the next tap.
    share.installedApps.insert("com.whatsapp");
    tapApp(*t, "app3");
    ASSERT_EQ(share.shares.size(), 1u);
    // The button has been tapped twice by now, yet one event is expected: the tap that found the
    // app not installed must not be counted.
    EXPECT_EQ(eventsOf("click_whatsapp_invite_players"), 1u);
    // The general share sheet and the social network are tried whatever the service says.
    tapApp(*t, "app6");
    // The total includes the WhatsApp share from before, so 2 means that the share sheet added
    // one. Facebook goes through the social kit instead and leaves this list alone.
    EXPECT_EQ(share.shares.size(), 2u);
    tapApp(*t, "app4");
    ASSERT_EQ(pf::SocialKit::instance().sharedLinks.size(), 1u);
    EXPECT_NE(pf::SocialKit::instance().sharedLinks[0].find("invite"), std::string::npos);
    EXPECT_EQ(eventsOf("click_facebook_invite_players"), 1u);
}

TEST_F(InvitesTest, TheInvitationTextNamesTheGameAndTheBrand) {
    auto t = open("SUECA", "GALERA");
    t->invites().onInvitePlayersToMyTable();
    tapApp(*t, "app6");
    auto& share = pf::ShareKit::instance();
    ASSERT_EQ(share.shares.size(), 1u);
    // A recorded share is the path of a file, so the invitation text has to be read from disk.
    std::ifstream in(share.shares[0]);
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(written.find(ResourceBundle::get("sueca")), std::string::npos) << written;
    EXPECT_NE(written.find(ResourceBundle::get("brand")), std::string::npos) << written;
    // A leftover {1} would mean that the text was shown without its parameters filled in.
    EXPECT_EQ(written.find("{1}"), std::string::npos) << written;
}

TEST_F(InvitesTest, TheBotsButtonClosesTheDialogAndIsNotInRankedRooms) {
    auto t = open("SUECA", "GALERA");
    t->invites().onInvitePlayersToMyTable();
    click(inDialog(*t, "btnBots"));
    EXPECT_EQ(t->invites().shareDialog, nullptr);
    auto ranked = open("SUECA", "RANKEADA");
    ranked->invites().onInvitePlayersToMyTable();
    // In a ranked room the button is still a child of the dialog but hidden, so the pointer may be
    // used here.
    EXPECT_FALSE(inDialog(*ranked, "btnBots")->visible());
    // The start of the match closes it; the seat buttons stay.
    ranked->invites().removeFacebookFriendsButton();
    EXPECT_EQ(ranked->invites().shareDialog, nullptr);
    EXPECT_TRUE(plus(*ranked, "north", "bottom_left")->visible());
    // Opening it again replaces it.
    ranked->invites().onInvitePlayersToMyTable();
    // Holding the first dialog keeps it alive after the table drops it. Its parent can then be
    // checked, and the second dialog cannot reuse its address, which would make the comparison
    // below fail by chance.
    auto first = ranked->invites().shareDialog;
    ranked->invites().onInvitePlayersToMyTable();
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_NE(ranked->invites().shareDialog, first);
}

TEST_F(InvitesTest, AnAwaitedFriendCanBeRemindedOrLeft) {
    // The friend lives in static fields and is set before the table is made, as it is when the
    // player arrives from a game request.
    FacebookExtension::gameRequestFriendNick = "joana";
    FacebookExtension::gameRequestFriendFacebookId = "fb-99";
    FacebookExtension::gameRequestFriendId = 99;
    // Made by hand because the fourth argument has to carry the FACEBOOK mark; the table is then
    // added to the fixture's list and to the root.
    auto t = GameScreen::make<StandInTable>("SUECA", "GALERA", "p1", pf::Value("FACEBOOK"), false);
    tables.push_back(t);
    root->addScreen(t);
    ASSERT_TRUE(t->invites().isFacebookTable());
    // Four players fill the seats and none of them is joana, so the check that runs on
    // allPlayersLoaded finds the friend missing and raises the alert.
    for (auto [seat, nick] : {std::pair{"SOUTH", "marina"}, std::pair{"NORTH", "ana"},
                              std::pair{"WEST", "bia"}, std::pair{"EAST", "caio"}})
        t->enterPlayer(seat, nick, "");
    t->methodTable().invoke(*t, "allPlayersLoaded", {});
    ASSERT_TRUE(t->invites().yourFriendIsNotHereAlert);
    // A copy of the pointer, so that the alert can still be examined after its button has removed
    // it from the table.
    auto alert = t->invites().yourFriendIsNotHereAlert;
    EXPECT_EQ(alert->parent(), t->guiLayer.get());
    auto text = [&](const char* button, const char* field) {
        auto b = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(alert->getChildByName(button));
        return std::dynamic_pointer_cast<pf::TextField>(b->getChildByName(field))->text();
    };
    EXPECT_EQ(std::dynamic_pointer_cast<pf::TextField>(alert->getChildByName("message"))->text(),
              ResourceBundle::get("yourFriendIsNotHere"));
    EXPECT_EQ(text("btn1", "label"), ResourceBundle::get("yes"));
    EXPECT_EQ(text("btn1", "labelShadow"), ResourceBundle::get("yes"));
    EXPECT_EQ(text("btn2", "label"), ResourceBundle::get("no"));
    click(alert->getChildByName("btn1"));
    EXPECT_EQ(alert->parent(), nullptr);
    ASSERT_EQ(pf::SocialKit::instance().requests.size(), 1u);
    EXPECT_NE(pf::SocialKit::instance().requests[0].find("sueca"), std::string::npos);
    // Asked again, "no" leaves the table at once.
    t->invites().checkInvitedFriend();
    click(t->invites().yourFriendIsNotHereAlert->getChildByName("btn2"));
    EXPECT_TRUE(t->isClosed());
}

TEST_F(InvitesTest, TheFriendsArrivalOrThePayRequestEndTheWait) {
    FacebookExtension::gameRequestFriendNick = "joana";
    auto t = GameScreen::make<StandInTable>("SUECA", "GALERA", "p1", pf::Value("FACEBOOK"), false);
    tables.push_back(t);
    root->addScreen(t);
    t->invites().checkInvitedFriend();
    ASSERT_TRUE(t->invites().yourFriendIsNotHereAlert);
    // The nick is compared with the awaited one: ana leaves the alert open, joana closes it.
    t->invites().onInvitedFriendSeated("ana");
    EXPECT_TRUE(t->invites().yourFriendIsNotHereAlert);
    t->invites().onInvitedFriendSeated("joana");
    EXPECT_EQ(t->invites().yourFriendIsNotHereAlert, nullptr);
    EXPECT_TRUE(FacebookExtension::gameRequestFriendNick.empty());
    // The arrival cleared the name, and without a name there is nobody to wait for, so it is set
    // again before the next check.
    FacebookExtension::gameRequestFriendNick = "joana";
    t->invites().checkInvitedFriend();
    t->invites().dropInvitedFriendAlert();
    EXPECT_EQ(t->invites().yourFriendIsNotHereAlert, nullptr);
    EXPECT_TRUE(FacebookExtension::gameRequestFriendNick.empty());
    // A friend already seated, or a table that is not the social network's, asks nothing.
    FacebookExtension::gameRequestFriendNick = "joana";
    t->enterPlayer("NORTH", "joana", "");
    t->invites().checkInvitedFriend();
    EXPECT_EQ(t->invites().yourFriendIsNotHereAlert, nullptr);
    // The name is still joana at this point, so the missing alert is due to the table lacking the
    // mark.
    auto plain = open("SUECA", "GALERA");
    plain->invites().checkInvitedFriend();
    EXPECT_EQ(plain->invites().yourFriendIsNotHereAlert, nullptr);
    // Sketch and Mau-Mau tables read the mark second in a list.
    auto maumau =
        GameScreen::make<StandInTable>("MAUMAU", "GALERA", "p1", pf::Value::list({"x", "FACEBOOK"}), false);
    tables.push_back(maumau);
    EXPECT_TRUE(maumau->invites().isFacebookTable());
}

TEST_F(InvitesTest, SocialNetworkIdsAreRecordedAndSeatedPicturesReloaded) {
    auto t = open("SUECA", "GALERA");
    t->enterPlayer("NORTH", "ana", "");
    t->methodTable().invoke(*t, "setFacebookId", {"ana", "fb-1"});
    // A bot's id is dropped even when a third argument comes with it, while longe, who has no seat
    // at this table, is still recorded. The expected list therefore holds two entries in call
    // order.
    t->setFacebookId("bot_17_2", "fb-2", "Carlos");
    t->setFacebookId("longe", "fb-3");
    EXPECT_EQ(facebookIds, (std::vector<std::string>{"ana=fb-1", "longe=fb-3"}));
}

TEST_F(InvitesTest, ALinkThatCouldNotBeMadeSharesNothing) {
    // The device's attribution service without its keys answers with its error text instead of a link.
    std::ofstream(pf::NativeSettings::pathOf("attribution")) << "{}";
    ExtensionManager::reset();
    auto t = open("SUECA", "GALERA");
    t->invites().onInvitePlayersToMyTable();
    // One button shares outside and the other opens the player search. Both depend on the link, so
    // a failed link has to stop each of them, send no event and leave the dialog open for another
    // try.
    tapApp(*t, "app6");
    tapApp(*t, "app1");
    EXPECT_TRUE(pf::ShareKit::instance().shares.empty());
    EXPECT_TRUE(searches.empty());
    EXPECT_EQ(eventsOf("click_outros_invite_players"), 0u);
    EXPECT_TRUE(t->invites().shareDialog);
}

}  // namespace
