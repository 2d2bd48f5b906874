/*
 * Decides which rows the settings list shows and translates between a switch's on/off and its
 * stored flag. A fixed table supplies label, icon and store key by row, and the caller's context
 * filters the rows. Some flags are stored in the negative, so reading and writing both go through
 * storedAsDisabled and stay inverse to each other.
 */
#include "graphics/settings/ConfigRows.h"

#include "graphics/table/TableLooks.h"
#include "graphics/table/TableTurns.h"
#include "sound/SoundMananger.h"
#include "utils/Register.h"

namespace zt {

namespace {

const std::vector<ConfigRows::RowFacts>& allRows() {
    // The entries must stand in the order of the ConfigRow enum, since facts() uses the enum value
    // as the index: TimeBank is 9 and has to be the tenth entry. A new row needs its place in
    // both.
    static const std::vector<ConfigRows::RowFacts> all = {
        {ConfigRow::Sound, "sound", "sound", "soundDisabled", true},
        {ConfigRow::Music, "music", "music", "musicEnabled", true},
        {ConfigRow::Vibration, "vibration", "vibration", "vibrationDisabled", true},
        {ConfigRow::Notifications, "notifications", "canNotification", "notificationsDisabled", true},
        {ConfigRow::StayConnected, "stayConnected", "conected", "notKeepConnected", true},
        {ConfigRow::PokerLog, "pokerLog", "pokerLog", "pokerLog", true},
        {ConfigRow::ExtraAnimation, "extraAnimConfig", "extraAnimation", "extraAnimation", false},
        {ConfigRow::LobbyOrientation, "configOrientation", "rotation", "preferredOrientation", true},
        {ConfigRow::TableOrientation, "configOrientationIngame", "rotation", "preferredOrientationInGame",
         true},
        {ConfigRow::TimeBank, "configTimeBank", "timePool", "timeBankVisible", false},
        {ConfigRow::Language, "language", "language", "userPreferredLocale", true},
    };
    return all;
}

/// The rows whose stored flag says "off" when true.
bool storedAsDisabled(ConfigRow row) {
    // Switching vibration off stores vibrationDisabled = true, whereas switching music off stores
    // musicEnabled = false.
    return row == ConfigRow::Sound || row == ConfigRow::Vibration || row == ConfigRow::Notifications ||
           row == ConfigRow::StayConnected;
}

}  // namespace

const ConfigRows::RowFacts& ConfigRows::facts(ConfigRow row) {
    return allRows()[static_cast<size_t>(row)];
}

std::vector<ConfigRow> ConfigRows::rowsFor(const ConfigContext& c) {
    std::vector<ConfigRow> rows = {ConfigRow::Sound, ConfigRow::Music, ConfigRow::Vibration};
    if (c.userRecord) rows.push_back(ConfigRow::Notifications);
    rows.push_back(ConfigRow::StayConnected);
    if (c.gameType == "POKER" || c.gameType == "POKERTEXAS") rows.push_back(ConfigRow::PokerLog);
    rows.push_back(ConfigRow::ExtraAnimation);
    // A table that may rotate gets only the table orientation row and one that may not gets
    // neither. A list opened from a screen whose parent is a table gets neither as well.
    if (!c.openerIsTable && !c.openerParentIsTable) rows.push_back(ConfigRow::LobbyOrientation);
    if ((!c.openerIsTable || c.tableMayRotate) && !c.openerParentIsTable)
        rows.push_back(ConfigRow::TableOrientation);
    if (c.edition != "bingo" && c.edition != "solitaire") rows.push_back(ConfigRow::TimeBank);
    rows.push_back(ConfigRow::Language);
    return rows;
}

bool ConfigRows::switchOn(ConfigRow row) {
    auto& store = Register::getInstance();
    switch (row) {
        case ConfigRow::Sound:
            // The sound row shows the sound manager's current state, not the stored flag.
            return SoundMananger::enabled;
        case ConfigRow::Music:
            // A preference that was never stored counts as on.
            return store.get("musicEnabled", true).toBoolean();
        case ConfigRow::PokerLog:
            return store.getBoolean("pokerLog");
        case ConfigRow::ExtraAnimation:
            return TableLooks::getExtraAnimation();
        case ConfigRow::TimeBank:
            return TableTurns::isTimeBankVisible();
        default:
            return storedAsDisabled(row) ? !store.getBoolean(facts(row).storeKey) : false;
    }
}

void ConfigRows::storeSwitch(ConfigRow row, bool on) {
    // Orientation and language rows have no on/off state, so nothing is written for them.
    if (!isSwitch(row)) return;
    auto& store = Register::getInstance();
    store.setValue(facts(row).storeKey, storedAsDisabled(row) ? !on : on);
    store.save();
}

}  // namespace zt
