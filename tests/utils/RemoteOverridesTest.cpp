/*
 * Tests for two services that talk HTTP: the per-file text overrides of RemoteConfig and the
 * connection check of InternetChecker. A local server plays the remote side, and the event loop is
 * pumped until an answer has been handled. Override answers are kept in the Register under keys
 * built from the file name, and the stored version goes out with the next request. InternetChecker
 * holds its state in statics that outlive a single request, so its tests reset them before and
 * after.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "CoreFixture.h"
#include "platform/loop/Trace.h"
#include "support/HttpServer.h"
#include "utils/InternetChecker.h"

namespace {

using zt::Register;
using zt::RemoteConfig;
using zt::ResourceBundle;

// Gives each test its own HTTP server and points the override service at it. Requested files
// appear there under /ov/ with the prefix zt_.
class RemoteOverridesTest : public zt::test::CoreTest {
  protected:
    zt::test::HttpServer server;
    void SetUp() override { RemoteConfig::setServiceBase(server.base() + "/ov/"); }

    /// Runs one override request for a file; the pairs handed over, if any.
    std::optional<pf::Map> fetch(const std::string& file) {
        // Stays empty if the callback never runs, which is how tests tell "nothing handed over"
        // from an empty map.
        std::optional<pf::Map> got;
        RemoteConfig rc(file, [&](const pf::Map& m) { got = m; });
        // The request object is a local and its callback writes to got, so both must live until
        // the request has finished; returning earlier would cut it off.
        EXPECT_TRUE(pumpUntil([&] { return rc.finished(); }));
        return got;
    }
};

TEST(RemoteConfigParse, LinesAndColons) {
    auto m = RemoteConfig::parse(
        "key: one: two\ntitle: Line 1\\nLine 2\n  spaced  :  v  \nnocolon\n_CONFIG_VERSION: 7");
    // A line is cut at its colons and only the second piece is kept, so "one: two" loses its tail.
    // Key and value are trimmed, a written \n becomes a real line break, and a line without a
    // colon becomes a key with an empty value.
    EXPECT_EQ(m->get("key").text(), "one");
    EXPECT_EQ(m->get("title").text(), "Line 1\nLine 2");
    EXPECT_EQ(m->get("spaced").text(), "v");
    EXPECT_EQ(m->get("nocolon").text(), "");
    EXPECT_EQ(m->get("_CONFIG_VERSION").text(), "7");
}

TEST(RemoteConfigAddress, ARunAsksTheBuiltInServiceOverHttpsUnlessTheEnvironmentNamesAnother) {
    const char* had = std::getenv("ZT_BUNDLE_OVERRIDES_URL");
    // Copied into a string because the pointer from getenv may become invalid once the variable is
    // changed below.
    const std::optional<std::string> saved = had ? std::optional<std::string>(had) : std::nullopt;
    unsetenv("ZT_BUNDLE_OVERRIDES_URL");
    EXPECT_EQ(RemoteConfig::defaultServiceBase(), RemoteConfig::DEFAULT_SERVICE_BASE);
    // rfind with start position 0 can only match at the beginning, so this is a prefix test.
    EXPECT_EQ(RemoteConfig::defaultServiceBase().rfind("https://", 0), 0u);
    setenv("ZT_BUNDLE_OVERRIDES_URL", "http://127.0.0.1:1/ov/", 1);
    EXPECT_EQ(RemoteConfig::defaultServiceBase(), "http://127.0.0.1:1/ov/");
    // The environment belongs to the whole process, so the earlier state is put back, including
    // the case where the variable was not set.
    if (saved)
        setenv("ZT_BUNDLE_OVERRIDES_URL", saved->c_str(), 1);
    else
        unsetenv("ZT_BUNDLE_OVERRIDES_URL");
}

TEST_F(RemoteOverridesTest, AnswerIsStoredWithItsVersionAndSentNextTime) {
    server.serve("/ov/zt_messages_en_US.properties", 200, "hello: Hi\n_CONFIG_VERSION: 12");
    auto got = fetch("messages_en_US.properties");
    ASSERT_TRUE(got);
    EXPECT_EQ(got->get("hello").text(), "Hi");
    // Nothing is stored yet, so the request carries version 0. After the answer, the version 12
    // and the whole raw text are stored separately.
    EXPECT_EQ(server.requests().at(0), "GET /ov/zt_messages_en_US.properties?version=0");
    auto& reg = Register::getInstance();
    EXPECT_EQ(reg.getValue("RemoteConfigVersion_messages_en_US.properties").text(), "12");
    EXPECT_EQ(reg.getValue("RemoteConfigData_messages_en_US.properties").text(),
              "hello: Hi\n_CONFIG_VERSION: 12");
    // Saved: a fresh start sees it.
    Register::resetInstance();
    EXPECT_EQ(Register::getInstance().getValue("RemoteConfigVersion_messages_en_US.properties").text(), "12");

    // An empty answer to a request that carried a version leads to the stored copy being handed
    // over, and the stored version stays 12.
    server.serve("/ov/zt_messages_en_US.properties", 200, "");
    auto again = fetch("messages_en_US.properties");
    EXPECT_EQ(server.requests().at(1), "GET /ov/zt_messages_en_US.properties?version=12");
    ASSERT_TRUE(again);  // the stored copy
    EXPECT_EQ(again->get("hello").text(), "Hi");
    EXPECT_EQ(Register::getInstance().getValue("RemoteConfigVersion_messages_en_US.properties").text(), "12");
}

TEST_F(RemoteOverridesTest, EmptyAnswerWithoutCopyHandsNothing) {
    // The same empty answer, but with no copy to fall back on: the callback is not called and no
    // data entry is created.
    server.serve("/ov/zt_config_pt_BR.properties", 200, "");
    EXPECT_FALSE(fetch("config_pt_BR.properties"));
    EXPECT_EQ(server.hits("/ov/zt_config_pt_BR.properties"), 1);
    EXPECT_TRUE(Register::getInstance().getValue("RemoteConfigData_config_pt_BR.properties").isNull());
}

TEST_F(RemoteOverridesTest, AnswerWithoutVersionSendsZeroNextTime) {
    // A version can be stored without data. The request sends this 5, but the answer names no
    // version, so the stored one is not kept and the next request sends 0.
    Register::getInstance().setValue("RemoteConfigVersion_a.properties", "5");
    server.serve("/ov/zt_a.properties", 200, "k: v");
    ASSERT_TRUE(fetch("a.properties"));
    fetch("a.properties");
    EXPECT_EQ(server.requests().at(0), "GET /ov/zt_a.properties?version=5");
    EXPECT_EQ(server.requests().at(1), "GET /ov/zt_a.properties?version=0");
}

TEST_F(RemoteOverridesTest, WithoutNetworkNothingIsHandedOverThoughACopyIsStored) {
    Register::getInstance().setValue("RemoteConfigData_b.properties", "k: stored");
    // A port that refuses connections makes the request fail. Unlike the empty answer, a failure
    // does not bring out the stored copy, and it leaves that copy unchanged.
    RemoteConfig::setServiceBase("http://127.0.0.1:" + std::to_string(zt::test::HttpServer::refusedPort()) +
                                 "/");
    EXPECT_FALSE(fetch("b.properties"));
    EXPECT_EQ(Register::getInstance().getValue("RemoteConfigData_b.properties").text(), "k: stored");
}

// A request that cannot start says so with its address, and that is all it says.
TEST_F(RemoteOverridesTest, ARequestThatCannotStartWritesItsAddressOnly) {
    // An ftp address keeps the request from starting, which is a different path from a refused
    // connection.
    RemoteConfig::setServiceBase("ftp://127.0.0.1/ov/");
    std::vector<std::string> console;
    auto old = pf::setTraceSink([&](const std::string& l) { console.push_back(l); });
    EXPECT_FALSE(fetch("d.properties"));
    // The sink refers to the local console, so it is taken out before any assertion can leave the
    // test early.
    pf::setTraceSink(old);
    std::vector<std::string> failures;
    for (const auto& l : console)
        if (l.find("Error loading") != std::string::npos) failures.push_back(l);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("Error loading URL: ftp://127.0.0.1/ov/zt_d.properties?version=0"),
              std::string::npos)
        << failures[0];
}

TEST_F(RemoteOverridesTest, ErrorStatusIsAFailureNotAnAnswer) {
    // The body would parse as a valid pair, so only the status 500 can be the reason that it is
    // neither handed over nor stored.
    server.serve("/ov/zt_c.properties", 500, "k: broken page");
    EXPECT_FALSE(fetch("c.properties"));
    EXPECT_TRUE(Register::getInstance().getValue("RemoteConfigData_c.properties").isNull());
}

TEST_F(RemoteOverridesTest, OverridesWinOverTheFileInABundle) {
    server.serve("/ov/zt_messages_pt_BR.properties", 200, "chess: Xadrez Clássico\nnewKey: Novo");
    // Getting the bundle also starts its override request. Texts from the file are served at once
    // and are replaced when the answer is merged.
    auto messages = ResourceBundle::getMessages();
    EXPECT_EQ(ResourceBundle::get("chess"), "Xadrez");  // the file, until the answer arrives
    ASSERT_TRUE(pumpUntil([] { return ResourceBundle::get("newKey") == "Novo"; }));
    EXPECT_EQ(ResourceBundle::get("chess"), "Xadrez Clássico");
    // The reverse lookup ignores blanks, and it has to know the overridden text, not just the one
    // from the file.
    EXPECT_EQ(messages->getKeyByValue("XadrezClássico").value(), "chess");
}

// Reuses the server of the base fixture but replaces its SetUp: here the site address in the
// configuration points at the server, because the status page is looked up below the site and not
// below the override service.
class InternetCheckerTest : public RemoteOverridesTest {
  protected:
    void SetUp() override {
        RemoteConfig::setServiceBase("");
        zt::InternetChecker::reset();
        ResourceBundle::getConfig()->mergeOverrides(pf::Map({{"site_url_prod", server.base() + "/"}}));
    }
    void TearDown() override { zt::InternetChecker::reset(); }
};

TEST_F(InternetCheckerTest, AnswersTheTextOfThePreviousCheck) {
    using zt::InternetChecker;
    const std::string noInternet = ResourceBundle::get("noInternet");
    server.serve("/grid_status.jsp", 200, "false;Servidores em manutenção");
    // check() answers at once from the last known state and starts a request whose result only the
    // next call can report. After a reset that state is "no internet".
    EXPECT_EQ(InternetChecker::check(), noInternet);
    EXPECT_FALSE(InternetChecker::internetOk);
    // The page answers "flag;text", and the flag false is the good case: it turns internetOk on.
    ASSERT_TRUE(pumpUntil([] { return InternetChecker::internetOk; }));
    EXPECT_EQ(server.requests().at(0).rfind("GET /grid_status.jsp?", 0), 0u);
    EXPECT_NE(server.requests().at(0).find("hl=pt_BR"), std::string::npos);
    EXPECT_EQ(InternetChecker::check(), "Servidores em manutenção");

    server.serve("/grid_status.jsp", 200, "false;OK");
    ASSERT_TRUE(pumpUntil([&] { return server.hits("/grid_status.jsp") == 2; }));
    // The hit is counted on the server side, so a second wait is needed until the client has
    // handled the answer.
    ASSERT_TRUE(pumpUntil([] { return InternetChecker::internetMsg == std::string("OK"); }));
    // The message "OK" is not passed on; the caller gets the no-internet text instead. This call
    // also starts the third request, which meets the page served next.
    EXPECT_EQ(InternetChecker::check(), noInternet);

    server.serve("/grid_status.jsp", 200, "true;x");
    ASSERT_TRUE(pumpUntil([] { return !InternetChecker::internetOk; }));
    // With the flag true, the text "x" from the page is dropped and the no-internet text takes its
    // place.
    EXPECT_EQ(InternetChecker::internetMsg.value(), noInternet);
}

// A newer check does not cancel an older one still waiting: the older answer, coming last, is the one
// that holds.
TEST_F(InternetCheckerTest, AnEarlierCheckStillUpdatesTheStateWhenItsAnswerComesLast) {
    using zt::InternetChecker;
    server.serveHeld("/grid_status.jsp", "false;Servidores em manutenção");
    InternetChecker::check();
    // The first request must have reached the server before the page is replaced, or it would get
    // the 503 instead of the held answer.
    ASSERT_TRUE(pumpUntil([&] { return server.hits("/grid_status.jsp") == 1; }));
    server.serve("/grid_status.jsp", 503, "down");
    // Set by hand so that the drop to false below shows that the second request's failure has been
    // handled.
    InternetChecker::internetOk = true;
    InternetChecker::check();
    ASSERT_TRUE(pumpUntil([] { return !InternetChecker::internetOk; }));
    // Now the older answer arrives last and turns the state on again, with its own message.
    server.release();
    ASSERT_TRUE(pumpUntil([] { return InternetChecker::internetOk; }));
    EXPECT_EQ(InternetChecker::internetMsg.value(), "Servidores em manutenção");
}

TEST_F(InternetCheckerTest, UnreachablePageMeansNoInternet) {
    using zt::InternetChecker;
    // The state after a reset is already false, so it is raised first; otherwise the wait below
    // would pass without any answer.
    InternetChecker::internetOk = true;
    server.serve("/grid_status.jsp", 503, "down");
    InternetChecker::check();
    ASSERT_TRUE(pumpUntil([] { return !InternetChecker::internetOk; }));
}

}  // namespace
