// The texts of the duel messages: fields joined by ";" as they stand, as the other table reads them,
// and the fields that may hold a ";" read as the rest of the message.
#include <gtest/gtest.h>

#include "solitaire/SolitaireDuelMessage.h"
#include "solitaire/SolitaireDuelText.h"

using zt::SolitaireDuelMessage;
using zt::SolitaireDuelText;

namespace {

TEST(SolitaireDuelText, FieldsGoOutAsTheyStand) {
    EXPECT_EQ(SolitaireDuelText::join({"reaction", "/reaction a;b"}), "reaction;/reaction a;b");
    EXPECT_EQ(SolitaireDuelText::join({"reaction", "100% sure"}), "reaction;100% sure");
    EXPECT_EQ(SolitaireDuelText::join({"requestInfo"}), "requestInfo");
    EXPECT_EQ(SolitaireDuelText::split("7;win;ana").size(), 3u);
    EXPECT_EQ(SolitaireDuelText::split("0;moves;%3B")[2], "%3B");
    EXPECT_EQ(SolitaireDuelText::after("7;reaction;/reaction a;b", 2), "/reaction a;b");
    EXPECT_EQ(SolitaireDuelText::after("7;requestInfo", 2), "");
}

TEST(SolitaireDuelText, AWinReadsItsAliasAndFiguresWhateverTheyHold) {
    struct Case {
        const char* message;
        const char* alias;
        const char* figures;
    };
    for (const auto& c : std::vector<Case>{
             {"9;win;bia;{moves=3, progress=100}", "bia", "{moves=3, progress=100}"},
             {"9;win;b;i;a;{moves=3, nick=x;y}", "b;i;a", "{moves=3, nick=x;y}"},
             {"9;win;bia", "bia", ""},
             {"9;win;bia;", "bia", ""},
             {"9;win;{moves=3}", "", "{moves=3}"},
             {"9;win", "", ""},
         }) {
        const auto claim = SolitaireDuelMessage::winClaim(c.message);
        EXPECT_EQ(claim.alias, c.alias) << c.message;
        EXPECT_EQ(claim.figures, c.figures) << c.message;
    }
}

}  // namespace
