// The rules of a ticket: which kinds a report lists, the text length, the spacing, and the fixed
// trumps question that gets its answer instead of a ticket.
#include <gtest/gtest.h>

#include "graphics/report/BugReportKinds.h"

namespace zt {

namespace {

using K = BugReportKinds::Kind;

// Credits, Written and Other appear in every row. Photo joins them for a user record with either
// vip or the unlocked photo right. Frozen needs a table in play, and neither a bingo table nor a
// TREINO room gets it. Fields not named in a context keep their defaults.
TEST(BugReportKindsTest, TheListFollowsTheTableTheRoomAndThePhotoRight) {
    struct Case {
        BugReportKinds::Context c;
        std::vector<K> kinds;
    };
    const std::vector<Case> cases = {
        {{}, {K::Credits, K::Written, K::Other}},
        {{.userRecord = true, .vip = true}, {K::Credits, K::Written, K::Photo, K::Other}},
        {{.userRecord = true, .photosUnlocked = true}, {K::Credits, K::Written, K::Photo, K::Other}},
        {{.tableInPlay = true, .game = "truco", .room = "GALERA"},
         {K::Credits, K::Frozen, K::Written, K::Other}},
        {{.tableInPlay = true, .game = "truco", .room = "TREINO"}, {K::Credits, K::Written, K::Other}},
        {{.tableInPlay = true, .game = "bingo", .room = "GALERA"}, {K::Credits, K::Written, K::Other}},
        {{.tableInPlay = false, .game = "truco", .room = "GALERA"}, {K::Credits, K::Written, K::Other}},
    };
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(BugReportKinds::listed(cases[i].c), cases[i].kinds) << i;
}

TEST(BugReportTicketTest, LengthSpacingAndTheFixedTrumpsQuestion) {
    // Thirty is still too short; the first length accepted is 31.
    EXPECT_FALSE(BugReportTicket::longEnough(std::string(30, 'x')));
    EXPECT_TRUE(BugReportTicket::longEnough(std::string(31, 'x')));
    // Characters, not bytes: 30 accented letters are still 30.
    std::string accents;
    // Each of these letters takes two bytes in UTF-8, so a count of bytes would see 60 and accept
    // the text.
    for (int i = 0; i < 30; ++i) accents += "ã";
    EXPECT_FALSE(BugReportTicket::longEnough(accents));
    // A last ticket at 0 means there was none, so 1000 ms after it is allowed.
    EXPECT_TRUE(BugReportTicket::spacingAllows(1000, 0));
    EXPECT_FALSE(BugReportTicket::spacingAllows(1000 + 119000, 1000));
    // The limit itself passes: 119000 ms apart is refused, exactly 120000 is accepted.
    EXPECT_TRUE(BugReportTicket::spacingAllows(1000 + 120000, 1000));
    struct Case {
        const char* text;
        const char* game;
        const char* locale;
        bool answered;
    };
    // The word is looked for as a part of the text and without regard to case, so "virar" matches
    // through its first four letters while "virou" does not. Another game or another language
    // turns the same question into an ordinary ticket.
    const Case cases[] = {
        {"qual é a vira?", "trucomineiro", "_pt_BR", true},
        {"A VIRA não apareceu", "trucomineiro", "_pt_BR", true},
        {"não deu para virar", "trucomineiro", "_pt_BR", true},
        {"a carta virou", "trucomineiro", "_pt_BR", false},
        {"qual é a vira?", "truco", "_pt_BR", false},
        {"qual é a vira?", "trucomineiro", "_en_US", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BugReportTicket::asksAboutFixedTrumps(c.text, c.game, c.locale), c.answered) << c.text;
}

}  // namespace

}  // namespace zt
