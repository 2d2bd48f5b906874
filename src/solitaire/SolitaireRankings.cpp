/*
 * Turns a ranking answer into places and points per period, and picks the one message the result
 * panel shows after a deal. Parsing rejects short answers whole, so choosing works on complete
 * standings from before and after the deal.
 */
#include "solitaire/SolitaireRankings.h"

#include "platform/value/Value.h"
#include "utils/WireNumber.h"

namespace zt {

namespace {

// Empty pieces are kept and the result has at least one piece: "a::b" gives "a", "" and "b", and
// an empty text gives one empty piece. That is why the parser may read the first piece unchecked.
std::vector<std::string> split(const std::string& text, char at) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(at, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

/// A place that is smaller than before; 0 is no place, and nothing is smaller than it, so a player
/// entering a ranking for the first time is judged by the rows that follow.
bool better(int post, int pre) {
    return post != 0 && post < pre;
}

}  // namespace

std::optional<SolitaireStanding> SolitaireStanding::parse(const std::string& answer) {
    if (answer.empty()) return std::nullopt;
    const auto fields = split(answer, ':');
    if (fields.size() < PERIODS) return std::nullopt;
    SolitaireStanding s;
    for (size_t i = 0; i < PERIODS; ++i) {
        const auto pieces = split(fields[i], '-');
        s.position[i] = WireNumber::toIntOr(pf::Value(pieces[0]), 0, "a ranking position");
        // A field without a dash still gives its place: "12" is place 12 with 0 points, "3-500" is
        // place 3 with 500.
        s.points[i] = pieces.size() > 1 ? WireNumber::toIntOr(pf::Value(pieces[1]), 0, "ranking points") : 0;
    }
    return s;
}

SolitaireRankingMessage SolitaireRankingMessage::choose(const SolitaireStanding& pre,
                                                        const SolitaireStanding& post, int points,
                                                        const std::string& highscoreText) {
    using S = SolitaireStanding;
    const int all = post.position[S::ALL];
    // The all-time place outranks the rest, and the first limit that fits wins: rising from 40 to
    // 8 passes the test for 1 and gives the argument "10".
    if (better(all, pre.position[S::ALL])) {
        if (all == 1) return {"topAll", {"1"}, false, 9, 20};
        if (all <= 10) return {"topAll", {"10"}, false, 9, 20};
        if (all <= 100) return {"topAll", {"100"}, false, 8, 20};
        if (all <= 500) return {"topAll", {"500"}, false, 7, 20};
        return {"bestPersonalScore", {}, false, 0, 16};
    }
    // Reached when the all-time place did not improve, or was 0 before the deal.
    if (points > pre.points[S::ALL]) return {"bestPersonalScore", {}, false, 0, 0};
    struct Row {
        S::Period period;
        const char* top;
        const char* personal;
    };
    // The longer period goes first, so a month's gain hides one of the week or day. Rising from 4
    // to 1 in the month gives the top key, from 4 to 3 the personal one.
    for (const Row& r : {Row{S::MONTH, "bestMonthlyScore", "bestPersonalMonthly"},
                         Row{S::WEEK, "bestWeeklyScore", "bestPersonalWeekly"},
                         Row{S::DAY, "bestDailyScore", "bestPersonalDaily"}}) {
        const int now = post.position[r.period];
        if (now != 0 && (better(now, pre.position[r.period]) || points > pre.points[r.period]))
            return {now == 1 ? r.top : r.personal, {}, false, 12, 0};
    }
    // The points did not beat the earlier all-time best, so that best is still the one to show.
    return {highscoreText + ": " + std::to_string(pre.points[S::ALL]), {}, true, 6, 19};
}

}  // namespace zt
