#pragma once

#include <string>

#include "platform/display/MovieClip.h"
#include "platform/value/Value.h"

namespace zt {

/// Fills the room choice's player panels from the server's rows: the
/// performance (counters, time, ranking, points, trophies, achievements and
/// the level with its bar), up to four achievements (those in progress
/// first) and the last winners of the ranking with their trophies and
/// pictures. Rows that do not have the expected shape are logged and leave
/// the panel as it was.
class RoomChoiceScreenFiller {
  public:
    static void populatePerformancePanel(const pf::Value& data, pf::MovieClip& mc, const std::string& game);
    static void populateAchievementPanel(const pf::Value& data, pf::DisplayObjectContainer& container,
                                         int max, bool landscape);
    static void populateLastWinners(const pf::Value& data, pf::DisplayObjectContainer& winners,
                                    const std::string& rankingType);
    /// The message key of a ranking period's name.
    static std::string periodKey(const std::string& rankingType);
};

}  // namespace zt
