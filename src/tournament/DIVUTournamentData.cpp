/*
 * Maps the named fields of one tournament to its members and derives picture frames and a rank
 * requirement from them. The field table is built once and shared by all records of the type. The
 * frame methods compare trophyName first and then type by exact text, so a special trophy outranks
 * the kind, and a kind they do not list gives 0.
 */
#include "tournament/DIVUTournamentData.h"

namespace zt {

const pf::RecordType& DIVUTournamentData::recordTypeOf() {
    using T = DIVUTournamentData;
    static const pf::RecordType t =
        pf::RecordType::of<T>(CLASS_NAME, {TYPE_NAME})
            .versioned()
            .field("type", &T::type)
            .field("title", &T::title)
            .field("index", &T::index)
            .field("winPoints", &T::winPoints)
            .field("secondPoints", &T::secondPoints)
            .field("thirdPoints", &T::thirdPoints)
            .field("fourthAndOthersPoints", &T::fourthAndOthersPoints)
            .field("finishPoints", &T::finishPoints)
            .field("winCoins", &T::winCoins)
            .field("inscriptionCoins", &T::inscriptionCoins)
            .field("hasTopRequirement", &T::hasTopRequirement)
            .field("gameType", &T::gameType)
            .field(
                "date", [](const pf::Record& r) { return pf::Value(static_cast<const T&>(r).date); },
                // The server may send the start as a date entry or as its milliseconds.
                [](pf::Record& r, const pf::Value& v) {
                    static_cast<T&>(r).date = v.isDate() ? v.date().ms : v.toNumber();
                    // NaN is the one value unequal to itself, so a start that does not read as a
                    // number is kept as 0.
                    if (!(static_cast<T&>(r).date == static_cast<T&>(r).date)) static_cast<T&>(r).date = 0;
                })
            .field("trophyName", &T::trophyName);
    return t;
}

int DIVUTournamentData::getTrophyFrameNumber() const {
    // With the anniversary trophy an "advanced" tournament gives 6, not 1; a trophy name that is
    // neither special one falls through to the kind.
    if (!trophyName.empty()) {
        if (isAnniversary20()) return 6;
        if (isCup2022()) return 7;
    }
    if (type == "advanced") return 1;
    if (type == "intermediary") return 2;
    if (type == "beginner") return 3;
    if (type == "freeLevel") return 4;
    if (type == "proLevel") return 5;
    return 0;
}

int DIVUTournamentData::getBoxFrameNumber(bool isLandscape) const {
    // The shift applies to listed boxes alone: the cup box is 5 in portrait and 10 in landscape,
    // while "advanced" without a special trophy stays 0 both ways.
    const int shift = isLandscape ? 5 : 0;
    if (isAnniversary20()) return 4 + shift;
    if (isCup2022()) return 5 + shift;
    if (type == "proLevel") return 1 + shift;
    if (type == "beginner") return 2 + shift;
    if (type == "private") return 3 + shift;
    return 0;
}

std::optional<std::string> DIVUTournamentData::getTopRankRequirement() const {
    if (type == "advanced") return "500";
    if (type == "intermediary") return "2000";
    return std::nullopt;
}

}  // namespace zt
