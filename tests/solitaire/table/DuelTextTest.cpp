// The fields of the duel messages: any text, ";" and "%" included, comes back as it was sent.
#include <gtest/gtest.h>

#include "solitaire/SolitaireDuelText.h"

using zt::SolitaireDuelText;

namespace {

TEST(SolitaireDuelText, EveryFieldComesBackAsItWasSent) {
    const std::vector<std::vector<std::string>> cases = {
        {"reaction", "/reactionhappy"},
        {"win", "ana;bia", "{\"moves\":12}"},
        {"reaction", "100% sure; really"},
        {"reaction", "%3B is not a semicolon"},
        {"moves", ""},
        {"reaction", ";;;"},
    };
    for (const auto& fields : cases) {
        const std::string message = SolitaireDuelText::join(fields);
        EXPECT_EQ(SolitaireDuelText::split(message), fields) << message;
    }
}

TEST(SolitaireDuelText, AMessageSplitsOnlyAtItsOwnSeparators) {
    EXPECT_EQ(SolitaireDuelText::join({"reaction", "a;b"}), "reaction;a%3Bb");
    EXPECT_EQ(SolitaireDuelText::split("7;win;ana").size(), 3u);
    // A broken escape is kept as it stands.
    EXPECT_EQ(SolitaireDuelText::unescape("50%"), "50%");
    EXPECT_EQ(SolitaireDuelText::unescape("%3"), "%3");
}

}  // namespace
