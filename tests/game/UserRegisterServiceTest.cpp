/*
 * Runs the account calls (registration, nick check, password recovery) against a loopback HTTP
 * server and checks both the request that goes out and what the callbacks report. SetUp points the
 * shared configuration at that server, so it must run before a call is made. The calls answer
 * asynchronously: the helpers pump the loop until a callback has run and hand back its arguments
 * as plain values. Where silence is the expected result, the test waits for the running requests
 * to end instead.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include "../utils/CoreFixture.h"
#include "game/DIVUUser.h"
#include "game/UserRegisterService.h"
#include "game/WebRequest.h"
#include "support/HttpServer.h"

namespace {

using zt::DIVUUser;
using zt::UserRegisterService;

class UserRegisterServiceTest : public zt::test::CoreTest {
  protected:
    zt::test::HttpServer http;
    void SetUp() override {
        // The configuration is shared between tests, so both keys are written again each time; a
        // test that overrides one of them does not affect the next test of this fixture.
        zt::ResourceBundle::getConfig()->mergeOverrides(
            pf::Map({{"site_url_prod", http.base() + "/"}, {"register_sign_key", "abcdefghijklmno"}}));
    }
    // Runs while the fixture's members still exist, so requests are cancelled before the server
    // they talk to is destroyed.
    void TearDown() override { zt::WebRequest::cancelAll(); }

    // Needs its own done flag because the error callback may carry no key: done with neither user
    // nor error is a valid outcome, a refusal without a message.
    struct Outcome {
        bool done = false;
        std::shared_ptr<DIVUUser> user;
        std::optional<std::string> error;
    };
    Outcome registerUser(const std::string& email, const std::string& password) {
        Outcome o;
        UserRegisterService::registerUser(
            email, password,
            [&](const std::shared_ptr<DIVUUser>& u) {
                o.done = true;
                o.user = u;
            },
            [&](const std::optional<std::string>& key) {
                o.done = true;
                o.error = key;
            });
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and do not
        // compile in a function that returns one.
        EXPECT_TRUE(pumpUntil([&] { return o.done; }));
        return o;
    }
    // Takes the call as a function that receives the callback, so that calls with different
    // arguments share one wait.
    std::pair<bool, std::string> flag(const std::function<void(UserRegisterService::OnFlag)>& send) {
        bool done = false;
        std::pair<bool, std::string> out;
        send([&](bool ok, const std::string& text) {
            done = true;
            out = {ok, text};
        });
        EXPECT_TRUE(pumpUntil([&] { return done; }));
        return out;
    }
    /// The decoded fields of a form body, in order.
    static std::vector<std::pair<std::string, std::string>> form(const std::string& body) {
        std::vector<std::pair<std::string, std::string>> out;
        httplib::Params params;
        httplib::detail::parse_query_text(body, params);
        size_t start = 0;
        while (start < body.size()) {
            size_t amp = body.find('&', start);
            std::string pair = body.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
            std::string name = pair.substr(0, pair.find('='));
            out.emplace_back(name, params.find(name)->second);
            // Needed after the last pair: npos + 1 wraps to 0 and the walk would begin again.
            if (amp == std::string::npos) break;
            start = amp + 1;
        }
        return out;
    }
};

TEST_F(UserRegisterServiceTest, SignaturesAreUpperCaseHexOfHmacSha256) {
    // RFC 4231, test case 2.
    EXPECT_EQ(UserRegisterService::hashHmac("Jefe", "what do ya want for nothing?"),
              "5BDCC146BF60754E6A042426089575C75A003F089D2739839DEC58B964EC3843");
    // The text is encoded by its UTF-8 bytes: eight letters, two of them of two bytes, make ten
    // bytes and so sixteen characters with two of padding.
    EXPECT_EQ(UserRegisterService::base64("pässwörd"), "cMOkc3N3w7ZyZA==");
    EXPECT_EQ(UserRegisterService::base64(""), "");
}

TEST_F(UserRegisterServiceTest, AnAccountIsCreatedWithTheTrimmedLowerCaseMailSignedAndSent) {
    http.serve("/service/register", 200, R"({"errorCode":"0","userId":"1234","nick":"ana"})");
    auto o = registerUser("  Ana+Test@Mail.COM ", " segredo1 ");
    ASSERT_TRUE(o.user);
    EXPECT_EQ(o.user->id, "1234");
    // The alias comes from the answer's nick, while mail and password, which the answer lacks, are
    // those given by the caller after clean-up.
    EXPECT_EQ(o.user->alias, "ana");
    EXPECT_EQ(o.user->email, "ana+test@mail.com");
    EXPECT_EQ(o.user->password, "segredo1");

    // Stops the test here if nothing was sent, since the next line reads the first body.
    ASSERT_EQ(http.bodies().size(), 1u);
    auto fields = form(http.bodies()[0]);
    std::vector<std::string> names;
    for (const auto& f : fields) names.push_back(f.first);
    EXPECT_EQ(names, (std::vector<std::string>{"email", "pass", "origin", "sign_request", "package_name",
                                               "terms_accepted", "show_error", "body_response"}));
    // Form decoding reads a bare "+" as a space, so this holds only if the sender escapes it.
    EXPECT_EQ(fields[0].second, "ana+test@mail.com");  // the "+" arrives unchanged
    EXPECT_EQ(fields[1].second, UserRegisterService::base64("segredo1"));
    EXPECT_EQ(fields[2].second, "android");
    // The signature covers the cleaned mail directly followed by the plain password, with no
    // separator, and not the base64 form sent in "pass".
    EXPECT_EQ(fields[3].second,
              UserRegisterService::hashHmac("abcdefghijklmno", "ana+test@mail.comsegredo1"));
    EXPECT_EQ(fields[4].second, zt::AppShell::getAppId());
    EXPECT_EQ(fields[5].second, "true");
}

TEST_F(UserRegisterServiceTest, RefusalsOfTheSiteBecomeMessageKeys) {
    // Status 200 is no success by itself: the errorCode in the body decides here, while the 412
    // below gives the same key although its body is not JSON.
    http.serve("/service/register", 200, R"({"errorCode":"902","userId":"0"})");
    EXPECT_EQ(registerUser("a@b.com", "123456").error, "mailInUse");
    http.serve("/service/register", 412, "whatever");
    EXPECT_EQ(registerUser("a@b.com", "123456").error, "mailInUse");
    http.serve("/service/register", 418, "");
    auto unknown = registerUser("a@b.com", "123456");
    // An unlisted status still ends the call, so a caller must be ready for an error without a
    // key.
    EXPECT_TRUE(unknown.done);
    EXPECT_FALSE(unknown.error.has_value());
}

// Nothing that the site did not say reaches the caller: a lost request, an empty answer or an address
// that is not secure is only logged, and the screens end their waiting by their own time-out.
TEST_F(UserRegisterServiceTest, WithoutAnAnswerOfTheSiteTheCallerHearsNothing) {
    const std::string refused =
        "http://127.0.0.1:" + std::to_string(zt::test::HttpServer::refusedPort()) + "/";
    http.serve("/service/register", 200, "");
    http.serve("/ajax/check_nick.jsp", 200, "<ok>");
    http.serve("/ajax/forgotpassPremium.jsp", 200, "<ok>");
    for (const std::string& site : {http.base() + "/", refused, std::string("http://www.example.com/")}) {
        SCOPED_TRACE(site);
        zt::ResourceBundle::getConfig()->mergeOverrides(pf::Map({{"site_url_prod", site}}));
        int heard = 0;
        UserRegisterService::registerUser(
            "a@b.com", "123456", [&](const auto&) { ++heard; }, [&](const auto&) { ++heard; });
        // The site itself answers the other two (an empty account answer is the silent one there).
        if (site != http.base() + "/") {
            UserRegisterService::isNickAvailable("abc", [&](bool, const std::string&) { ++heard; });
            UserRegisterService::sendForgotPassEmail("ana", [&](bool, const std::string&) { ++heard; });
        }
        // There is no callback to wait for, so the count of running requests tells when it is
        // over.
        EXPECT_TRUE(pumpUntil([&] { return zt::WebRequest::running() == 0; }));
        EXPECT_EQ(heard, 0);
    }
    // Of the three sites only the first leads to this server, hence one hit.
    EXPECT_EQ(http.hits("/service/register"), 1);
}

TEST_F(UserRegisterServiceTest, WithoutASigningKeyTheRequestStillGoesUnsigned) {
    zt::ResourceBundle::getConfig()->mergeOverrides(pf::Map({{"register_sign_key", ""}}));
    http.serve("/service/register", 200, R"({"errorCode":"902","userId":"0"})");
    // Getting the site's own refusal back shows that the request was sent.
    EXPECT_EQ(registerUser("a@b.com", "123456").error, "mailInUse");
    ASSERT_EQ(http.bodies().size(), 1u);
    auto fields = form(http.bodies()[0]);
    ASSERT_GE(fields.size(), 4u);
    // The field keeps its fourth place instead of being left out.
    EXPECT_EQ(fields[3].first, "sign_request");
    EXPECT_EQ(fields[3].second, "");
}

TEST_F(UserRegisterServiceTest, OnlyASecureSiteAddressIsUsed) {
    EXPECT_TRUE(UserRegisterService::isAllowedAddress("https://www.example.com/"));
    EXPECT_TRUE(UserRegisterService::isAllowedAddress("http://localhost:8080/"));
    // The host must match as a whole; starting with the loopback address is not enough.
    EXPECT_FALSE(UserRegisterService::isAllowedAddress("http://127.0.0.1.evil.com/"));
    EXPECT_FALSE(UserRegisterService::isAllowedAddress("ftp://example.com/"));
}

TEST_F(UserRegisterServiceTest, NickAvailability) {
    http.on("/ajax/check_nick.jsp", [](const httplib::Request& req, httplib::Response& res) {
        // The nick holds a space and a non-ASCII letter, so the match also checks that it was
        // escaped properly in the query.
        res.set_content(req.get_param_value("nick") == "free é" ? "<ok>" : "<taken>", "text/plain");
    });
    auto one = flag([](auto cb) { UserRegisterService::isNickAvailable("a", cb); });
    EXPECT_EQ(one, std::make_pair(false, std::string("a")));
    // A nick of one letter is turned down on the device, without asking the site.
    EXPECT_EQ(http.hits("/ajax/check_nick.jsp"), 0);
    EXPECT_EQ(flag([](auto cb) { UserRegisterService::isNickAvailable("free é", cb); }),
              std::make_pair(true, std::string("free é")));
    EXPECT_EQ(flag([](auto cb) { UserRegisterService::isNickAvailable("taken", cb); }),
              std::make_pair(false, std::string("taken")));
    // Only the answer's text counts, whatever the status that came with it.
    http.serve("/ajax/check_nick.jsp", 500, "<ok>");
    EXPECT_EQ(flag([](auto cb) { UserRegisterService::isNickAvailable("any", cb); }),
              std::make_pair(true, std::string("any")));
}

TEST_F(UserRegisterServiceTest, PasswordRecoveryAnswers) {
    // The handler reads this variable at each request, so assigning it between two calls changes
    // the next reply.
    std::string answer;
    http.on("/ajax/forgotpassPremium.jsp",
            [&](const httplib::Request&, httplib::Response& res) { res.set_content(answer, "text/plain"); });
    auto ask = [&](const std::string& text) {
        return flag([&](auto cb) { UserRegisterService::sendForgotPassEmail(text, cb); });
    };
    answer = "<ok>;a***@mail.com";
    EXPECT_EQ(ask("ana@mail.com"), std::make_pair(true, std::string("a***@mail.com")));
    answer = "<ok>";
    // Without a ";" part the recovery still succeeds, with an empty text.
    EXPECT_EQ(ask("ana"), std::make_pair(true, std::string()));
    answer = "<nok>";
    EXPECT_EQ(ask("ana"), std::make_pair(false, std::string()));
    answer = std::string("  ") + UserRegisterService::UNKNOWN_ADDRESS_ANSWER + "\n";
    EXPECT_EQ(ask("x@y.z"), std::make_pair(false, std::string()));
    auto reqs = http.requests();
    // The same argument is sent under a different name: a mail address as email, a bare name as
    // nick.
    EXPECT_NE(reqs[0].find("?email=ana@mail.com"), std::string::npos);
    EXPECT_NE(reqs[1].find("?nick=ana"), std::string::npos);
}

TEST_F(UserRegisterServiceTest, TheFlatReaderTakesOneLevelOfTextAndNumbers) {
    auto m = UserRegisterService::jsonToMap(R"( {"errorCode":0,"userId":"1234","nick":"ana"} )");
    EXPECT_EQ(m->get("errorCode").text(), "0");
    EXPECT_EQ(m->get("userId").text(), "1234");
    EXPECT_EQ(m->get("nick").text(), "ana");
    // An entry without a value is dropped and its neighbours are kept, so two of the three remain.
    auto skip = UserRegisterService::jsonToMap(R"({"a":"1","broken","b":2})");
    EXPECT_EQ(skip->length(), 2u);
    EXPECT_EQ(skip->get("b").text(), "2");
    // Empty input gives an empty map, not a null pointer.
    EXPECT_EQ(UserRegisterService::jsonToMap("")->length(), 0u);
    EXPECT_EQ(UserRegisterService::errorKey(903), "invalidPass");
    EXPECT_EQ(UserRegisterService::errorKey(416), "invalidNick");
    EXPECT_FALSE(UserRegisterService::errorKey(200).has_value());
}

}  // namespace
