/*
 * Tests the user record and the static state around it: the current instance, the bought lists,
 * the age check and the flags kept in Register. Making a user current sends requests through a
 * server hook, which FakeServer records together with their callbacks. A test then picks a
 * recorded call and runs its callback by hand, so an answer arrives exactly when the test wants
 * it. Because that state is static, the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include "../utils/CoreFixture.h"
#include "game/DIVUUser.h"
#include "serialization/Serializer.h"

namespace {

using pf::Value;
using zt::DIVUUser;
using zt::Register;

/// A record of the calls the user record makes to the server, answered by the test.
struct FakeServer {
    // Keeps both callbacks beside the arguments, so a test can answer a request long after it was
    // sent, with success, failure or one after the other.
    struct Call {
        std::string method;
        pf::List args;
        DIVUUser::ResultCallback onResult, onError;
    };
    std::vector<Call> calls;
    DIVUUser::Server hook() {
        DIVUUser::Server s;
        // The lambda holds this, so the FakeServer has to outlive every use of the hook it
        // returns.
        s.call = [this](const std::string& m, pf::List a, DIVUUser::ResultCallback r,
                        DIVUUser::ResultCallback e) {
            calls.push_back({m, std::move(a), std::move(r), std::move(e)});
        };
        return s;
    }
    // Returns copies in the order the calls were made: back() is the latest request, and a copy
    // stays usable after calls is cleared or grows.
    std::vector<Call> of(const std::string& m) const {
        std::vector<Call> out;
        for (const auto& c : calls)
            if (c.method == m) out.push_back(c);
        return out;
    }
};

class DIVUUserTest : public zt::test::CoreTest {
  protected:
    FakeServer server;
    void SetUp() override {
        DIVUUser::resetAll();
        DIVUUser::setServer(server.hook());
    }
    void TearDown() override { DIVUUser::resetAll(); }

    static std::shared_ptr<DIVUUser> user(const std::string& id = "42",
                                          const std::string& email = "ana@x.com") {
        auto u = std::make_shared<DIVUUser>(id, "ana", "pw", email);
        return u;
    }
};

TEST_F(DIVUUserTest, GuestAccountsAreTheOnesWhoseMailHoldsTheGuestDomain) {
    EXPECT_FALSE(DIVUUser::isLoggedAsGuestUser());
    DIVUUser::setInstance(user("42", "x123@guest.example.com"));
    EXPECT_TRUE(DIVUUser::isLoggedAsGuestUser());
    // No domain here equals the one above, yet "old@guestbook" behind a second address still
    // counts, so the rule is a looser text match and not a comparison of whole domains.
    DIVUUser::setInstance(user("42", "a@b.c, old@guestbook"));
    EXPECT_TRUE(DIVUUser::isLoggedAsGuestUser());
    // An empty mail means not a guest, but the user is still logged in; only the placeholder below
    // counts as not logged.
    DIVUUser::setInstance(user("42", ""));
    EXPECT_FALSE(DIVUUser::isLoggedAsGuestUser());
    EXPECT_TRUE(DIVUUser::isLogged());
    DIVUUser::setInstance(DIVUUser::makePlaceholder());
    EXPECT_FALSE(DIVUUser::isLogged());
    EXPECT_TRUE(DIVUUser::isNotLogged());
    EXPECT_FALSE(DIVUUser::canAccessAdultFeatures());
}

TEST_F(DIVUUserTest, EveryChangeOfUserRefreshesTheBoughtListsButThePlaceholderAsksNothing) {
    // Even a null user causes one request. The placeholder adds none, so the count stays at 1, and
    // itemsBought is left as an empty map rather than a null pointer.
    DIVUUser::setInstance(nullptr);
    ASSERT_EQ(server.of("MobileLoginHandler.getBoughtItems").size(), 1u);
    DIVUUser::setInstance(DIVUUser::makePlaceholder());
    EXPECT_EQ(server.of("MobileLoginHandler.getBoughtItems").size(), 1u);
    ASSERT_TRUE(DIVUUser::itemsBought);
    EXPECT_EQ(DIVUUser::itemsBought->length(), 0u);

    DIVUUser::setInstance(user());
    auto call = server.of("MobileLoginHandler.getBoughtItems").back();
    // The answer names its lists "emojiMobile" and "cardMobile", while isItemBought takes the
    // short "emoji". Each kind has its own list: 3 is a bought emoji, but with no reaction list in
    // the answer it is not a bought reaction.
    auto answer = pf::Map::make({{"emojiMobile", Value::list({3, 5})}, {"cardMobile", Value::list({1})}});
    call.onResult(Value(answer));
    EXPECT_TRUE(DIVUUser::isEmojiBought(5));
    EXPECT_FALSE(DIVUUser::isEmojiBought(4));
    EXPECT_FALSE(DIVUUser::isReactionBought(3));
    EXPECT_TRUE(DIVUUser::isItemBought("emoji", 3));

    // A failed answer empties the lists.
    call.onError(Value("boom"));
    EXPECT_FALSE(DIVUUser::isEmojiBought(5));
    DIVUUser::onGotItemsBought(Value::null());
    EXPECT_EQ(DIVUUser::itemsBought->length(), 0u);
}

TEST_F(DIVUUserTest, StylesAreBoughtByTheirPositionInTheForSaleLists) {
    // The server sends positions counted from 0, and these hooks supply the names behind them.
    // Card 1 is therefore "gold" and domino piece 0 is "ivory"; reordering a for-sale list would
    // change what a user owns.
    DIVUUser::hooks().forSaleCards = [] { return std::vector<std::string>{"classic", "gold", "neon"}; };
    DIVUUser::hooks().forSaleDomino = [] { return std::vector<std::string>{"ivory", "wood"}; };
    EXPECT_FALSE(DIVUUser::isCardBought("gold"));  // no lists yet
    DIVUUser::onGotItemsBought(
        Value(pf::Map::make({{"cardMobile", Value::list({1})}, {"dominoPieceMobile", Value::list({0})}})));
    EXPECT_TRUE(DIVUUser::isCardBought("gold"));
    EXPECT_FALSE(DIVUUser::isCardBought("neon"));
    // A name absent from the for-sale list has no position and so counts as not bought, and the
    // same goes for an empty name.
    EXPECT_FALSE(DIVUUser::isCardBought("unknown"));
    EXPECT_TRUE(DIVUUser::hasBoughtDominoPiece("ivory"));
    EXPECT_FALSE(DIVUUser::hasBoughtDominoPiece(""));
    EXPECT_FALSE(DIVUUser::isTableBought("green"));
}

TEST_F(DIVUUserTest, TheAgeStatusDecidesWhetherTheUserIsUnderAge) {
    struct Case {
        std::string status;
        bool underage;
    };
    // Only "supervised" and "declined" mean under age. An unknown, empty or "null" status leaves
    // the user an adult.
    for (const auto& c : std::vector<Case>{{"verified", false},
                                           {"selfDeclared", false},
                                           {"unknown", false},
                                           {"", false},
                                           {"null", false},
                                           {"supervised", true},
                                           {"declined", true}}) {
        std::function<void(const std::string&)> answer;
        // The hook only stores the callback, so the status arrives after setInstance has returned,
        // as from a slow service. The assertion below stops the test if the hook was not asked,
        // since calling an empty std::function throws.
        DIVUUser::hooks().ageRange = [&](auto onStatus, auto) { answer = onStatus; };
        // Each turn must see its own single update, so the calls of the turn before are dropped.
        server.calls.clear();
        auto u = user("77");
        DIVUUser::setInstance(u);
        ASSERT_TRUE(answer) << c.status;
        answer(c.status);
        EXPECT_EQ(u->isUnderage, c.underage) << c.status;
        EXPECT_EQ(u->ageRange, c.status);
        auto sent = server.of("MobileLoginHandler.updateAgeStatus");
        ASSERT_EQ(sent.size(), 1u) << c.status;
        // The id is the text "77" in the record but travels as an integer; the third argument
        // carries the under-age result.
        EXPECT_TRUE(sent[0].args[0].isInt());
        EXPECT_EQ(sent[0].args[0].asInt(), 77);
        EXPECT_EQ(sent[0].args[2].asBool(), c.underage);
    }
}

TEST_F(DIVUUserTest, AFailedAgeCheckCountsAsNotUnderAgeAndThePlaceholderIsNotChecked) {
    int asked = 0;
    DIVUUser::hooks().ageRange = [&](auto, auto onError) {
        ++asked;
        onError("service missing");
    };
    auto u = user();
    // Both fields start with values that reveal what the error touches: the flag goes from true to
    // false, while the earlier ageRange stays as it was.
    u->isUnderage = true;
    u->ageRange = "verified";
    DIVUUser::setInstance(u);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(u->isUnderage);
    EXPECT_EQ(u->ageRange, "verified");
    DIVUUser::setInstance(DIVUUser::makePlaceholder());
    EXPECT_EQ(asked, 1);
}

TEST_F(DIVUUserTest, ARealUserKeepsItsPlayPassAndAReceivedFalsePassDeletesIt) {
    auto u = user();
    u->playPass = true;
    DIVUUser::setInstance(u);
    EXPECT_TRUE(Register::getInstance().getBoolean("play_pass"));

    // A record from the wire with "passportUser" false.
    auto map = pf::Map::make({{"id", "9"}, {"alias", "bia"}, {"passportUser", false}, {"bogus", 1}});
    // This record never becomes the current user, yet reading it removes the "play_pass" key
    // stored by the user above. The unknown key "bogus" has to be tolerated.
    DIVUUser received;
    received.fromMap(*map);
    EXPECT_EQ(received.alias, "bia");
    EXPECT_FALSE(received.passportUser());
    EXPECT_FALSE(Register::getInstance().hasKey("play_pass"));
    EXPECT_FALSE(Register::getInstance().getBoolean("passportUser"));
    received.setPassportUser(true);
    EXPECT_TRUE(Register::getInstance().getBoolean("passportUser"));
}

TEST_F(DIVUUserTest, DaysSinceCreationCountTheFraction) {
    DIVUUser u;
    // The date is in milliseconds, taken from the fixture's clock: 36 hours back is 36 / 24 = 1.5
    // days, with no rounding to whole days.
    u.creationDate = static_cast<double>(ml.loop.wallNow()) - 36.0 * 3600 * 1000;
    EXPECT_DOUBLE_EQ(u.getDaysSinceCreation(), 1.5);
}

TEST_F(DIVUUserTest, TheRecordTravelsWithItsWireClassName) {
    // The class is registered before reading, so that the class name in the bytes can be turned
    // back into a DIVUUser.
    DIVUUser::registerRecord();
    auto u = user();
    u->setPassportUser(true);
    u->coins = 1234567;
    auto bytes = zt::Serializer::serialize(Value(u));
    Value back = zt::Serializer::deserialize(*bytes);
    auto r = back.recordAs<DIVUUser>();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->getClassName(), DIVUUser::CLASS_NAME);
    EXPECT_EQ(r->alias, "ana");
    EXPECT_EQ(r->coins, 1234567);
    EXPECT_TRUE(r->passportUser());
}

}  // namespace
