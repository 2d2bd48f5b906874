#pragma once

#include <string>
#include <vector>

namespace zt {

/// The rows of the settings list, in list order.
enum class ConfigRow {
    Sound,
    Music,
    Vibration,
    Notifications,
    StayConnected,
    PokerLog,
    ExtraAnimation,
    LobbyOrientation,
    TableOrientation,
    TimeBank,
    Language,
};

/// Where the list is opened from; decides once which rows it holds.
struct ConfigContext {
    std::string gameType;     // upper-case game key, or empty
    bool userRecord = false;  // a user record exists
    bool openerIsTable = false;
    bool openerParentIsTable = false;
    bool tableMayRotate = false;  // the opening table's game allows orientation change
    std::string edition;          // the edition's game key
};

/// Each row's label, icon and stored preference, and how a switch row reads
/// and writes it. Every value lives in the local store; nothing is cached.
class ConfigRows {
  public:
    struct RowFacts {
        ConfigRow row;
        const char* labelKey;
        const char* iconFrame;
        const char* storeKey;
        bool upperLabel;
    };
    static const RowFacts& facts(ConfigRow row);
    static std::vector<ConfigRow> rowsFor(const ConfigContext& context);

    static bool isSwitch(ConfigRow row) {
        return row != ConfigRow::LobbyOrientation && row != ConfigRow::TableOrientation &&
               row != ConfigRow::Language;
    }
    /// What a switch row shows: true is on.
    static bool switchOn(ConfigRow row);
    /// Stores the switch's new state (on is the row's positive sense) and saves the store.
    static void storeSwitch(ConfigRow row, bool on);
};

}  // namespace zt
