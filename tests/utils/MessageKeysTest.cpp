#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "CoreFixture.h"
#include "game/AvatarBotChooser.h"
#include "game/GameType.h"
#include "support/SourceTree.h"

namespace {

namespace fs = std::filesystem;
using zt::ResourceBundle;

std::string slurp(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

/// Message keys named as literals in the app's code.
std::set<std::string> literalKeysInCode() {
    std::set<std::string> keys;
    const std::regex use(R"re((?:ResourceBundle::get|getMessages\([a-z]*\)->getString)\(\s*"([^"]+)")re");
    const std::regex refusal(R"re((?:errorMessage|SysError)\(\s*"([a-z][a-z0-9_]*)")re");
    for (const auto& e : fs::recursive_directory_iterator(zt::test::sourcePath("src"))) {
        if (!e.is_regular_file()) continue;
        auto ext = e.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        std::string text = slurp(e.path());
        for (std::sregex_iterator it(text.begin(), text.end(), use), end; it != end; ++it)
            keys.insert((*it)[1]);
        // An engine's refusal carries its message key as the error text, and the table shows that
        // key's text; only key-shaped texts are keys (the rest are plain diagnostics).
        for (std::sregex_iterator it(text.begin(), text.end(), refusal), end; it != end; ++it)
            keys.insert((*it)[1]);
    }
    return keys;
}

/// Keys the code builds from tables: game names, bot names, month names and rule texts.
std::set<std::string> tableKeys() {
    std::set<std::string> keys;
    for (auto k : zt::GameType::ALL()) {
        for (auto& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        keys.insert(k);
    }
    for (const auto& k : zt::GameType::ALL())
        for (const auto& r : zt::GameType::getGameRules(k)) keys.insert(r);
    for (const auto& b : zt::AvatarBotChooser::ordinaryBots()) keys.insert(b);
    for (const auto& b : zt::AvatarBotChooser::peopleBots()) keys.insert(b);
    for (const char* m : {"January", "February", "March", "April", "May", "June", "July", "August",
                          "September", "October", "November", "December"})
        keys.insert(m);
    return keys;
}

class MessageKeysTest : public zt::test::CoreTest {};

TEST_F(MessageKeysTest, CodeUsesOnlyKeysOfTheBaseBundle) {
    auto keys = literalKeysInCode();
    EXPECT_FALSE(keys.empty());  // the scan itself works
    auto base = ResourceBundle::getMessages();
    ASSERT_TRUE(base->isLoaded());
    for (const auto& k : keys) EXPECT_FALSE(base->getEntry(k).empty()) << "missing in the base bundle: " << k;
}

TEST_F(MessageKeysTest, EveryUsedKeyHasATextInEveryLocale) {
    auto keys = literalKeysInCode();
    auto built = tableKeys();
    keys.insert(built.begin(), built.end());
    for (const auto& locale : ResourceBundle::availableLangs()) {
        ResourceBundle bundle(ResourceBundle::messagesFile(locale), locale);
        ASSERT_TRUE(bundle.isLoaded()) << locale;
        for (const auto& k : keys) EXPECT_FALSE(bundle.getEntry(k).empty()) << locale << " lacks " << k;
    }
}

// Features add their keys in blocks of their own and the bundles merge by union, so a
// key written twice would let a later text silently replace an earlier one.
TEST_F(MessageKeysTest, NoBundleDefinesAKeyTwice) {
    const std::regex entry(R"re(^\s*([^#!\s=:][^=:\s]*)\s*[=:])re");
    for (const auto& e : fs::directory_iterator(zt::test::sourcePath("res/bundles"))) {
        if (e.path().extension() != ".properties") continue;
        std::istringstream lines(slurp(e.path()));
        std::set<std::string> seen;
        std::smatch m;
        for (std::string line; std::getline(lines, line);) {
            if (!std::regex_search(line, m, entry)) continue;
            EXPECT_TRUE(seen.insert(m[1]).second) << e.path().filename() << " defines twice: " << m[1];
        }
    }
}

}  // namespace
