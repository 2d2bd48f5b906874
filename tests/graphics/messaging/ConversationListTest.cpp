/*
 * Checks how the conversation list merges two sources: the friends handed over as online and
 * offline nicks, and the messages and partners stored for one user. Stored messages are written
 * first, onGotFriends then brings in the friends, and rows gives the merged order. Later messages
 * and presence changes are applied to the same list and read back from it.
 */
#include <gtest/gtest.h>

#include "../../utils/CoreFixture.h"
#include "graphics/chat/messaging/ConversationList.h"
#include "graphics/chat/messaging/PrivateMessages.h"
#include "utils/Register.h"

using zt::ConversationList;
using zt::PrivateMessages;

namespace {

class ConversationListTest : public zt::test::CoreTest {
  protected:
    PrivateMessages messages{zt::Register::getInstance(), "ana"};
    // Declared after messages because it is built on it, and members are constructed in the order
    // of declaration.
    ConversationList list{messages};

    std::vector<std::string> order() const {
        std::vector<std::string> out;
        for (const auto& r : list.rows()) out.push_back(r.nick);
        return out;
    }
};

TEST_F(ConversationListTest, RowsWithMessagesComeNewestFirstThenOnlineThenOffline) {
    messages.storeReceived("caio", "old", 100);
    messages.storeReceived("dani", "same", 300);
    messages.storeReceived("edu", "same", 300);
    messages.storeReceived("bia", "new", 500);
    list.onGotFriends({"bia", "fabi", "dani"}, {"caio", "gil", "edu"});
    // Times decide first: 500, then 300 twice, then 100. In the tie dani, who is online, precedes
    // edu; fabi and gil have no messages and follow by presence.
    EXPECT_EQ(order(), (std::vector<std::string>{"bia", "dani", "edu", "caio", "fabi", "gil"}));
    // Every friend joins the partner list.
    EXPECT_EQ(messages.partners().size(), 6u);
}

TEST_F(ConversationListTest, AStoredStrangerIsAnOfflineNonFriend) {
    messages.addPartner("zeca");
    list.onGotFriends({"bia"}, {});
    auto rows = list.rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].nick, "zeca");
    EXPECT_FALSE(rows[1].isOnline);
    EXPECT_FALSE(rows[1].isFriend);
    EXPECT_TRUE(rows[1].lastText.empty());
    list.onConfirmedFriend("zeca");
    EXPECT_TRUE(list.isFriend("zeca"));
}

TEST_F(ConversationListTest, AMessageOnTheListMovesItsSenderToTheTopWithItsCount) {
    messages.storeReceived("caio", "x", 100);
    list.onGotFriends({"bia"}, {"caio"});
    list.onMessage("bia", "oi", 900);
    auto rows = list.rows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].nick, "bia");
    EXPECT_EQ(rows[0].lastText, "oi");
    EXPECT_EQ(rows[0].unread, 1);
    // A sender in neither friend list still gets a row, at the top by its time, without becoming a
    // friend.
    list.onMessage("novo", "hello", 1000);
    EXPECT_EQ(list.rows()[0].nick, "novo");
    EXPECT_FALSE(list.isFriend("novo"));
}

TEST_F(ConversationListTest, PresenceMovesANickBetweenTheLists) {
    list.onGotFriends({"bia"}, {"caio"});
    list.setOnline("caio", true);
    list.setOnline("bia", false);
    EXPECT_EQ(list.online(), std::vector<std::string>{"caio"});
    EXPECT_EQ(list.offline(), std::vector<std::string>{"bia"});
}

TEST_F(ConversationListTest, LocationsAreCutToTheLayoutsWidth) {
    const std::string loc23 = "Sala de Truco Paulista!";  // 23 characters
    EXPECT_EQ(ConversationList::cutLocation(loc23, 22), "Sala de Truco Paulista...");
    EXPECT_EQ(ConversationList::cutLocation(loc23, 31), loc23);
    // The width counts characters, not bytes: the two-byte ç is the sixth and stays whole.
    EXPECT_EQ(ConversationList::cutLocation("Mesa ção", 6), "Mesa ç...");
}

}  // namespace
