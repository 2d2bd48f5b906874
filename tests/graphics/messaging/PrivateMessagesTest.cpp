/*
 * Checks how one user's messages, chat partners, unread counts, silences and notifications are
 * kept as entries of a key-value store that several accounts use at once. Keys built from the
 * owner's nick, and from the partner's where one is involved, keep the accounts apart. The tests
 * write through a PrivateMessages bound to a nick, then read back through it, through another
 * nick's instance, or straight from the store by key. The later tests cover the text form of a
 * notification, the status that belongs to no account, and stored values of the wrong type.
 */
#include <gtest/gtest.h>

#include "../../utils/CoreFixture.h"
#include "graphics/chat/messaging/PrivateMessages.h"
#include "utils/Register.h"

using zt::NotificationRecord;
using zt::PrivateMessages;
using zt::Register;

namespace {

class PrivateMessagesTest : public zt::test::CoreTest {
  protected:
    Register& store() { return Register::getInstance(); }
    // The checks for absent keys and empty lists need a store that holds nothing of ana's when a
    // test starts.
    PrivateMessages ana{store(), "ana"};
};

TEST_F(PrivateMessagesTest, AliasesWithoutJoiningCharactersKeepTheirKeys) {
    // The history key ends with the owner, so the partner comes first here, while the unread and
    // silence keys name the owner first.
    EXPECT_EQ(PrivateMessages::historyKey("ana", "bia"), "falatrix_msg_bia_ana");
    EXPECT_EQ(PrivateMessages::partnersKey("ana"), "ana_chat_nicks");
    EXPECT_EQ(PrivateMessages::unreadKey("ana", "bia"), "unread_messages_ana_bia");
    EXPECT_EQ(PrivateMessages::silenceKey("ana", "bia"), "silence_ana-bia");
    EXPECT_EQ(PrivateMessages::notificationsKey("ana"), "local_notification_ana");
    // A key of one alias names one user whatever the alias holds.
    EXPECT_EQ(PrivateMessages::partnersKey("ana_b"), "ana_b_chat_nicks");
    EXPECT_EQ(PrivateMessages::notificationsKey("ana_b"), "local_notification_ana_b");
    // A hyphen joins the two nicks of this key, so the underscore in ana_b stays as it is.
    EXPECT_EQ(PrivateMessages::silenceKey("ana_b", "bia"), "silence_ana_b-bia");
}

TEST_F(PrivateMessagesTest, AliasesWithJoiningCharactersCannotCollide) {
    // Unescaped, two accounts of one device, "a_b" talking to "c" and "a" talking to "b_c",
    // would share one history key.
    EXPECT_NE(PrivateMessages::historyKey("c", "a_b"), PrivateMessages::historyKey("b_c", "a"));
    // Joined plainly, both sides would read silence_a-b-c.
    EXPECT_NE(PrivateMessages::silenceKey("a-b", "c"), PrivateMessages::silenceKey("a", "b-c"));
    EXPECT_NE(PrivateMessages::unreadKey("a", "b_c"), PrivateMessages::unreadKey("a_b", "c"));
    PrivateMessages ab(store(), "a_b");
    PrivateMessages a(store(), "a");
    ab.storeReceived("c", "to a_b", 1);
    EXPECT_TRUE(PrivateMessages(store(), "b_c").history("a").empty());
    a.storeReceived("b_c", "to a", 2);
    ASSERT_EQ(ab.history("c").size(), 1u);
    EXPECT_EQ(ab.history("c")[0].text, "to a_b");
}

TEST_F(PrivateMessagesTest, MessagesPartnersAndCountsLiveUnderTheirUser) {
    ana.storeReceived("bia", "oi", 1000);
    ana.storeSent("bia", "olá", 2000);
    ana.addPartner("bia");
    ana.addPartner("caio");
    // Adding bia again neither duplicates nor moves the entry: the list stays bia, caio.
    ana.addPartner("bia");
    ana.countUnread("bia");
    ana.countUnread("bia");
    auto h = ana.history("bia");
    ASSERT_EQ(h.size(), 2u);
    EXPECT_FALSE(h[0].mine);
    EXPECT_EQ(h[0].time, 1000);
    EXPECT_TRUE(h[1].mine);
    EXPECT_EQ(ana.partners(), (std::vector<std::string>{"bia", "caio"}));
    EXPECT_EQ(ana.unread("bia"), 2);
    ana.resetUnread("bia");
    EXPECT_EQ(ana.unread("bia"), 0);
    // Another account on the device sees none of it.
    PrivateMessages bia(store(), "bia");
    EXPECT_TRUE(bia.history("bia").empty());
    EXPECT_TRUE(bia.partners().empty());
}

TEST_F(PrivateMessagesTest, ClearingKeepsTheKeyAndTheOtherPartnersInOrder) {
    for (const char* p : {"a", "b", "c"}) ana.addPartner(p);
    ana.storeReceived("b", "x", 1);
    ana.clearConversation("b");
    // The emptied history keeps its key, so a present key does not mean that there are messages.
    EXPECT_TRUE(store().hasKey(PrivateMessages::historyKey("ana", "b")));
    EXPECT_TRUE(ana.history("b").empty());
    EXPECT_EQ(ana.partners(), (std::vector<std::string>{"a", "c"}));
}

TEST_F(PrivateMessagesTest, SilenceTogglesAndNotificationsOfOneSenderGoTogether) {
    EXPECT_FALSE(ana.silenced("bia"));
    ana.toggleSilence("bia");
    EXPECT_TRUE(ana.silenced("bia"));
    ana.toggleSilence("bia");
    EXPECT_FALSE(ana.silenced("bia"));
    // Removing from a user who has no notifications must not create an empty entry.
    ana.removeNotificationsOf("bia");
    EXPECT_FALSE(store().hasKey(PrivateMessages::notificationsKey("ana")));
    // Three of the four come from bia, and one follows caio's, so a single removal has to go
    // through the whole list and leave one.
    for (const char* s : {"bia", "bia", "caio", "bia"})
        ana.addNotification(
            {std::string("from ") + s, PrivateMessages::COLOUR, PrivateMessages::LINK, s, "social"});
    EXPECT_TRUE(ana.hasNotificationOf("caio"));
    ana.removeNotificationsOf("bia");
    auto left = ana.notifications();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].sender, "caio");
}

TEST_F(PrivateMessagesTest, NotificationLinesEscapeTheirSeparator) {
    struct Case {
        NotificationRecord record;
        bool withCategory;
    };
    // The second record has the separator inside its text and its sender. The third has a lone
    // backslash and a backslash right before a semicolon, which must not be mistaken for an escape
    // on reading.
    const Case cases[] = {
        {{"bia sent you a message.", 65280, "app//user_message", "bia", "social"}, true},
        {{"a;b sent; you", 65280, "app//user_message", "a;b", "social"}, true},
        {{"back\\slash", 255, "app//user_message", "x\\;y", "social"}, false},
    };
    for (const auto& c : cases) {
        const auto back = PrivateMessages::fromLine(PrivateMessages::toLine(c.record, c.withCategory));
        EXPECT_EQ(back.text, c.record.text);
        EXPECT_EQ(back.colour, c.record.colour);
        EXPECT_EQ(back.link, c.record.link);
        EXPECT_EQ(back.sender, c.record.sender);
        // The third record is written without its category, so this value comes from the reader's
        // default.
        EXPECT_EQ(back.category, "social");
    }
    EXPECT_EQ(PrivateMessages::toLine(cases[0].record, false),
              "bia sent you a message.;65280;app//user_message;bia");
    // Lines of the server read as before, colours in decimal or hexadecimal.
    auto server = PrivateMessages::fromLine("Gift!;0xFF0000;app//store;system;gift");
    EXPECT_EQ(server.colour, 0xFF0000);
    EXPECT_EQ(server.category, "gift");
    // A line with a single field is still accepted, and the missing category falls back to social.
    EXPECT_EQ(PrivateMessages::fromLine("only text").category, "social");
}

TEST_F(PrivateMessagesTest, TheStatusIsSharedByTheDeviceAndReadsOnlineWhenMissing) {
    EXPECT_EQ(PrivateMessages::status(store()), "ONLINE");
    PrivateMessages::storeStatus(store(), "INVISIBLE");
    EXPECT_EQ(PrivateMessages::status(store()), "INVISIBLE");
    // An unknown status is not passed on to the caller; it reads like a missing one.
    store().setValue(PrivateMessages::STATUS_KEY, pf::Value("bogus"));
    EXPECT_EQ(PrivateMessages::status(store()), "ONLINE");
}

TEST_F(PrivateMessagesTest, DamagedValuesReadAsMissing) {
    store().setValue(PrivateMessages::historyKey("ana", "bia"), pf::Value("not a list"));
    store().setValue(PrivateMessages::partnersKey("ana"),
                     pf::Value::list({pf::Value(3), pf::Value("bia"), pf::Value::list({})}));
    // A bare text is no valid entry of this list and is dropped, although fromLine accepts a line
    // of one field.
    store().setValue(PrivateMessages::notificationsKey("ana"), pf::Value::list({pf::Value("x")}));
    EXPECT_TRUE(ana.history("bia").empty());
    // The number and the nested list are skipped one by one, without losing the valid nick between
    // them.
    EXPECT_EQ(ana.partners(), (std::vector<std::string>{"bia"}));
    EXPECT_TRUE(ana.notifications().empty());
    // Storing over the damaged value starts a new history, which then holds just this message.
    ana.storeReceived("bia", "oi", 1);
    EXPECT_EQ(ana.history("bia").size(), 1u);
}

}  // namespace
