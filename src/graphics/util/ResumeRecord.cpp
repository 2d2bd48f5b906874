/*
 * Builds, checks and stores the record of a running game as a list under one Register key. Readers
 * get either a list of the right length or null, so they can index it without checking its size.
 */
#include "graphics/util/ResumeRecord.h"

#include "utils/Logger.h"
#include "utils/Register.h"

namespace zt {

pf::ListPtr ResumeRecord::make(const std::string& gameSeed, const std::string& playerId, int seat, int table,
                               const std::string& roomType, const std::string& gameType, double startTime,
                               const std::string& alias, const pf::Value& tournamentIndex) {
    // The order must match the Index enum and the count must match LENGTH, or read will reject
    // what was written.
    return pf::List::make({pf::Value(gameSeed), pf::Value(playerId), pf::Value(seat), pf::Value(table),
                           pf::Value(roomType), pf::Value(gameType), pf::Value(startTime), pf::Value(alias),
                           tournamentIndex});
}

bool ResumeRecord::isWellFormed(const pf::Value& record) {
    // Only the shape is tested, not the types of the values.
    return record.isList() && record.list() && record.list()->size() == LENGTH;
}

pf::ListPtr ResumeRecord::read(const Register& store) {
    const pf::Value stored = store.getValue(KEY);
    if (stored.isNullish()) return nullptr;
    if (!isWellFormed(stored)) {
        Logger::getLogger("graphics::ResumeRecord")
            .warn("The resume record is damaged and is not used: {}", stored.toText());
        return nullptr;
    }
    return stored.list();
}

void ResumeRecord::write(Register& store, const pf::ListPtr& record) {
    store.setValue(KEY, pf::Value(record));
    store.save();
}

void ResumeRecord::remove(Register& store) {
    // A stored null counts as no record, so read answers null without logging a warning.
    store.setValue(KEY, pf::Value::null());
    store.save();
}

}  // namespace zt
