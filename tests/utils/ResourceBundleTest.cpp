/*
 * Tests for ResourceBundle, which parses key=value texts and serves configuration values,
 * translated messages and the user's locale. Most lookups go through static functions that share
 * one configuration bundle, a bundle for the user's locale and one for the base locale, _pt_BR.
 * mergeOverrides() puts test values on top of what the files contain. The environment, the system
 * languages and the clock come from the fixture, so a test can change them between two reads of
 * the same key.
 */
#include "utils/ResourceBundle.h"

#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "platform/value/List.h"
#include "utils/Logger.h"

namespace {

using zt::ResourceBundle;

class ResourceBundleTest : public zt::test::CoreTest {};

TEST_F(ResourceBundleTest, ParsesLinesTheBundleWay) {
    ResourceBundle b("", "_pt_BR");
    // The first equals sign separates key and value, so "a=b=c" gives "b=c". There are no comment
    // lines: "# note" is an ordinary key. Of two lines with the same key the later one wins.
    b.parse("a=b=c\n key = value \n# note = x\nlonely\n\nurl = a=b \nmulti=Line 1\\nLine 2\ndup=1\ndup=2");
    EXPECT_EQ(b.getString("a"), "b=c");
    EXPECT_EQ(b.getString("key"), "value");
    EXPECT_EQ(b.getString("# note"), "x");
    EXPECT_TRUE(b.map().contains("lonely"));
    // A line without an equals sign puts its key in the map, yet reading it still gives the
    // caller's default.
    EXPECT_EQ(b.getEntry("lonely", "d"), "d");
    // The trailing blank survives here, while the plain "value" above is trimmed on both sides.
    EXPECT_EQ(b.getString("url"), "a=b ");
    EXPECT_EQ(b.getString("multi"), "Line 1\nLine 2");
    EXPECT_EQ(b.getString("dup"), "2");
    // All white space is ignored on both sides of the comparison, including the line break inside
    // the stored text.
    EXPECT_EQ(b.getKeyByValue("  Line1Line2 ").value(), "multi");
}

TEST_F(ResourceBundleTest, PlaceholdersFillTheFirstOccurrenceInOrder) {
    ResourceBundle b("", "_pt_BR");
    b.parse("twice={0} and {0}\nswap={1} {0}\nthree={0}-{1}-{2}");
    // Each argument replaces one occurrence only, so the second {0} stays in the text.
    EXPECT_EQ(b.getString("twice", {pf::Value("x")}), "x and {0}");
    EXPECT_EQ(b.getString("swap", {pf::Value("a"), pf::Value("b")}), "b a");
    // A single list argument is spread out, with the same result as passing its items one by one.
    // Placeholders without an argument stay as they are, and surplus arguments are ignored.
    EXPECT_EQ(b.getString("swap", {pf::Value::list({"a", "b"})}), "b a");
    EXPECT_EQ(b.getString("three", {pf::Value(1)}), "1-{1}-{2}");
    EXPECT_EQ(b.getString("swap", {pf::Value("a"), pf::Value("b"), pf::Value("c")}), "b a");
}

TEST_F(ResourceBundleTest, ConfigurationLookups) {
    auto cfg = ResourceBundle::getConfig();
    ASSERT_TRUE(cfg->isLoaded());
    cfg->mergeOverrides(pf::Map({{"nohavs", "NO HAVS"},
                                 {"num", "2.5x"},
                                 {"exp", "1e3 rounds"},
                                 {"blank", " 7"},
                                 {"word", "abc"},
                                 {"list", "a, b"},
                                 {"on", "true"},
                                 {"onish", "True"}}));
    // The text "NO HAVS" marks a missing value, so the default is returned although the key
    // exists.
    EXPECT_EQ(ResourceBundle::getConf("nohavs", "d"), "d");
    EXPECT_EQ(ResourceBundle::getConf("absent", "d"), "d");
    // Numbers are read from the start of the text as far as they go: "2.5x" gives 2.5 and "1e3
    // rounds" gives 1000. Text that does not begin with a number gives the default.
    EXPECT_EQ(ResourceBundle::getConfNumber("num"), 2.5);
    EXPECT_EQ(ResourceBundle::getConfNumber("word", 7), 7);
    EXPECT_EQ(ResourceBundle::getConfNumber("exp"), 1000);
    EXPECT_EQ(ResourceBundle::getConfNumber("blank", 3), 3);  // a blank is no number
    EXPECT_EQ(ResourceBundle::getConfList("list"), (std::vector<std::string>{"a", " b"}));
    EXPECT_TRUE(ResourceBundle::getConfList("absent").empty());
    EXPECT_TRUE(ResourceBundle::isConfEnabled("on"));
    EXPECT_FALSE(ResourceBundle::isConfEnabled("onish"));
    EXPECT_EQ(ResourceBundle::getSite(), "https://www.example.com/");
    // Only the environment changes, not the bundle, and the same keys now give other addresses.
    // The choice is therefore made at each read and must not be cached across a change.
    environment = "local";
    EXPECT_EQ(ResourceBundle::getSite(), "http://127.0.0.1:8080/");
    EXPECT_EQ(cfg->getString("site_url"), "http://127.0.0.1:8080/");
    EXPECT_EQ(ResourceBundle::getConf("server_url_local"), "127.0.0.1");
}

TEST_F(ResourceBundleTest, EveryEnvironmentHasItsAddresses) {
    ResourceBundle::getConfig();
    // Four environments with eight keys each make 32 lookups, and an environment added to the
    // configuration needs all eight.
    for (const char* env : {"prod", "homo", "dev", "local"})
        for (const char* key : {"server_url_", "server_port_", "site_url_", "site_url_simple_", "imgs_url_",
                                "path_url_sounds_bundle_", "log_level_", "server_log_level_"})
            EXPECT_FALSE(ResourceBundle::getConf(std::string(key) + env).empty()) << key << env;
    // The achievements' pictures come from the production image host.
    EXPECT_EQ(ResourceBundle::getConf("site_imgs"), ResourceBundle::getConf("imgs_url_prod"));
}

TEST_F(ResourceBundleTest, CompletionNoticeComesAfterTheConstructor) {
    auto cfg = ResourceBundle::getConfig();
    int notices = 0;
    // The listener is added after getConfig() has returned and still hears the notice, because it
    // is sent from the loop and not from within the constructor. The clock has to advance before
    // it arrives.
    cfg->addEventListener(pf::Event::COMPLETE, [&](pf::Event&) { ++notices; });
    EXPECT_EQ(notices, 0);
    advance(1);
    EXPECT_EQ(notices, 1);
}

TEST_F(ResourceBundleTest, MissingTextFallsBackToTheBaseLocale) {
    useLocale("_en_US");
    auto en = ResourceBundle::getMessages();
    en->mergeOverrides(pf::Map({{"onlyEnglish", "English"}}));
    // The argument true asks for the base bundle whatever the user's locale is.
    ResourceBundle::getMessages(true)->mergeOverrides(pf::Map({{"onlyBase", "Só em português"}}));
    // The search goes from the user's bundle to the base bundle. If both fail the result is empty,
    // or "NO HAVS" in a test environment, so that gaps show up on screen.
    EXPECT_EQ(ResourceBundle::get("onlyBase"), "Só em português");
    EXPECT_EQ(ResourceBundle::get("onlyEnglish"), "English");
    EXPECT_EQ(ResourceBundle::get("truco"), "Truco Paulista");
    EXPECT_EQ(ResourceBundle::get("chess"), "Chess");
    EXPECT_EQ(ResourceBundle::get("nowhere"), "");
    forcedTestEnvironment = true;
    EXPECT_EQ(ResourceBundle::get("nowhere"), "NO HAVS");
    // An empty value is missing in the English bundle, and empty in the base one.
    en->mergeOverrides(pf::Map({{"emptyBoth", ""}}));
    ResourceBundle::getMessages(true)->mergeOverrides(pf::Map({{"emptyBoth", ""}}));
    // The test environment is still on, yet no "NO HAVS" appears: a key that exists in the base
    // bundle counts as found even when its text is empty.
    EXPECT_EQ(ResourceBundle::get("emptyBoth"), "");
}

TEST_F(ResourceBundleTest, LocaleRuleFollowsTheSystemLanguages) {
    struct Case {
        std::vector<std::string> langs;
        const char* expected;
        // Whether the result is remembered in userPreferredLocale. A language match is; the
        // English fallback is not.
        bool held;
    };
    // Languages are tried in order and only the language part counts. For {"ja-JP", "fr-CA"}
    // Japanese is skipped and Canadian French becomes _fr_FR; a suffix such as ".UTF-8" does no
    // harm.
    for (const auto& c : std::vector<Case>{{{"ja-JP", "fr-CA"}, "_fr_FR", true},
                                           {{"pt-PT"}, "_pt_BR", true},
                                           {{"en-GB"}, "_en_US", true},
                                           {{"es-MX"}, "_es_ES", true},
                                           {{"de_DE.UTF-8"}, "_de_DE", true},
                                           {{"ja-JP"}, "_en_US", false}}) {
        // Without this, the locale remembered by the previous case would be returned for the next
        // one.
        ResourceBundle::resetAll();
        languages = c.langs;
        EXPECT_EQ(ResourceBundle::getUserPreferredLocale(), c.expected);
        EXPECT_EQ(ResourceBundle::userPreferredLocale.has_value(), c.held) << c.expected;
    }
    // Not held: the next call searches again.
    languages = {"it-IT"};
    EXPECT_EQ(ResourceBundle::getUserPreferredLocale(), "_it_IT");
}

TEST_F(ResourceBundleTest, LanguageChangeIsStoredToldAndServed) {
    std::vector<std::string> calls;
    int cacheCleans = 0;
    zt::CoreServices::hooks().propagateMethod = [&](const std::string& m, const pf::List& args) {
        calls.push_back(m + "(" + args.join() + ")");
    };
    zt::CoreServices::hooks().cleanCache = [&] { ++cacheCleans; };
    // Read once before the change, so the German text below also proves that a bundle already in
    // use is replaced.
    EXPECT_EQ(ResourceBundle::get("chess"), "Xadrez");
    ResourceBundle::setUserPreferredLocale("deutsch");
    EXPECT_EQ(ResourceBundle::get("chess"), "Schach");
    EXPECT_TRUE(ResourceBundle::isCurrentLocale("deutsch"));
    EXPECT_FALSE(ResourceBundle::isCurrentLocale("english"));
    EXPECT_FALSE(ResourceBundle::isCurrentLocale("klingon"));
    // The server side hears of the change once and the cache is cleaned once; the check for
    // "klingon" has added nothing.
    EXPECT_EQ(calls, (std::vector<std::string>{"MobileLoginHandler.setDeviceLocale(_de_DE)"}));
    EXPECT_EQ(cacheCleans, 1);
    EXPECT_EQ(zt::Register::getInstance().getValue("userPreferredLocale").text(), "_de_DE");
    // German has no frame or rules of its own here, so both fall back to English, the rules locale
    // without the leading underscore.
    EXPECT_EQ(ResourceBundle::getLocaleFrame(), "_en_US");
    EXPECT_EQ(ResourceBundle::getRulesLocale(), "en_US");
    // An unknown language name is ignored and the German choice stays.
    ResourceBundle::setUserPreferredLocale("klingon");
    EXPECT_EQ(ResourceBundle::getUserPreferredLocale(), "_de_DE");
    // The stored choice wins at the next start.
    ResourceBundle::resetAll();
    languages = {"fr-FR"};
    EXPECT_EQ(ResourceBundle::getUserPreferredLocale(), "_de_DE");
}

TEST_F(ResourceBundleTest, DrawnBaseTextsAreTranslated) {
    useLocale("_it_IT");
    EXPECT_TRUE(ResourceBundle::needTranslation());
    // Runs of blanks, tabs and line breaks are reduced before the text is looked up among the base
    // texts, whose key then leads to the Italian one. Text that is not found comes back trimmed
    // but untranslated.
    EXPECT_EQ(ResourceBundle::getI18nMessage("  Buraco   Fechado\tSujo \n"), "Burraco Chiuso Sporco");
    EXPECT_EQ(ResourceBundle::getI18nMessage("123"), "123");
    EXPECT_EQ(ResourceBundle::getI18nMessage("   "), "");
    EXPECT_EQ(ResourceBundle::getI18nMessage(" not a text of ours "), "not a text of ours");
    EXPECT_EQ(ResourceBundle::getMessageTranslatedToBaseLocale("Scacchi"), "Xadrez");
    useLocale("_pt_BR");
    // In the base locale there is nothing to translate, and the text is returned untouched, outer
    // blanks included.
    EXPECT_EQ(ResourceBundle::getI18nMessage(" Xadrez "), " Xadrez ");
}

TEST_F(ResourceBundleTest, WorkerCopyIsFilledFromAMap) {
    zt::AppShell::Facts f = zt::AppShell::facts();
    // Only this one fact is changed, in a copy of the current ones, to make the code believe it
    // runs in a worker.
    f.isPrimordial = [] { return false; };
    zt::AppShell::set(f);
    ResourceBundle::initFromMap(pf::Map({{"chess", "Xadrez"}}));
    // The bundle serves the handed-over texts but does not count as loaded, so isLoaded() cannot
    // be used to ask whether texts are available.
    EXPECT_FALSE(ResourceBundle::getMessages()->isLoaded());
    EXPECT_EQ(ResourceBundle::get("chess"), "Xadrez");
}

TEST_F(ResourceBundleTest, ResetForgetsConfigAndUserBundlesOnly) {
    useLocale("_en_US");
    // The three old bundles are held in locals across the reset, so a new bundle cannot end up at
    // an old address and spoil the pointer comparisons.
    auto base = ResourceBundle::getMessages(true);
    auto user = ResourceBundle::getMessages();
    auto cfg = ResourceBundle::getConfig();
    ResourceBundle::resetBundles();
    EXPECT_NE(ResourceBundle::getConfig().get(), cfg.get());
    EXPECT_NE(ResourceBundle::getMessages().get(), user.get());
    EXPECT_EQ(ResourceBundle::getMessages(true).get(), base.get());
}

}  // namespace

namespace {

TEST_F(ResourceBundleTest, LoggerLevelsComeFromTheConfigurationBundle) {
    ResourceBundle::installLoggerHooks();
    zt::Logger::resetLevels();
    ResourceBundle::getConfig()->mergeOverrides(pf::Map({{"log_level_prod", "ERROR"}}));
    // The threshold ERROR silences WARN and lets ERROR through.
    EXPECT_FALSE(zt::Logger::getLogger("test::Levels").enabled(zt::Logger::WARN));
    EXPECT_TRUE(zt::Logger::getLogger("test::Levels").enabled(zt::Logger::ERROR));
    environment = "local";  // TRACE in the file
    // The level follows the environment without another resetLevels() call.
    EXPECT_TRUE(zt::Logger::getLogger("test::Levels").enabled(zt::Logger::DEBUG));
    // The logger's hooks and levels are shared by the whole process, so they are cleared for the
    // tests that follow.
    zt::Logger::configure({});
    zt::Logger::resetLevels();
}

}  // namespace
