#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "serialization/SerializationBase.h"

namespace zt {

/// One scheduled tournament of one game as the server describes it: its kind, title, points and coins
/// per place, entry fee, start and special trophy.
class DIVUTournamentData : public SerializationBase {
  public:
    static constexpr const char* CLASS_NAME = "com.nordel.mobile.game.DIVUTournamentData";
    static constexpr const char* TYPE_NAME = "com.nordel.mobile.tournament.DIVUTournamentData";
    static constexpr const char* ANNIVERSARY = "20_anniversary";
    static constexpr const char* CUP = "worldcup_special";

    std::string type;
    std::string title;
    int32_t index = 0;
    int32_t winPoints = 0;
    int32_t secondPoints = 0;
    int32_t thirdPoints = 0;
    int32_t fourthAndOthersPoints = 0;
    int32_t finishPoints = 0;
    int32_t winCoins = 0;
    int32_t inscriptionCoins = 0;
    bool hasTopRequirement = false;
    std::string gameType;
    double date = 0;
    std::string trophyName;

    bool isAnniversary20() const { return trophyName == ANNIVERSARY; }
    bool isCup2022() const { return trophyName == CUP; }
    bool isPrivate() const { return type == "private"; }
    /// The trophy picture's frame, from 1; 0 for a kind without one.
    int getTrophyFrameNumber() const;
    /// The frame of the tournament's box in the list; landscape boxes are the portrait ones plus 5.
    int getBoxFrameNumber(bool isLandscape) const;
    /// The kind's top-rank requirement ("500", "2000"), none for the kinds without one.
    std::optional<std::string> getTopRankRequirement() const;

    static const pf::RecordType& recordTypeOf();
    const pf::RecordType& recordType() const override { return recordTypeOf(); }
};

using DIVUTournamentDataPtr = std::shared_ptr<DIVUTournamentData>;

}  // namespace zt
