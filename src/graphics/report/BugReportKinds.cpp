/*
 * Decides which problem kinds a report lists and whether a ticket's text may go, using only the
 * arguments passed in. Credits, Written and Other are listed unconditionally; Frozen and Photo
 * depend on the context, and the order built here is the order shown.
 */
#include "graphics/report/BugReportKinds.h"

#include <cctype>

namespace zt {

std::vector<BugReportKinds::Kind> BugReportKinds::listed(const Context& c) {
    std::vector<Kind> out = {Kind::Credits};
    const bool bingo = c.game == "bingo" || c.game == "BINGO";
    if (c.tableInPlay && !c.game.empty() && !bingo && !c.room.empty() && c.room != "TREINO")
        out.push_back(Kind::Frozen);
    out.push_back(Kind::Written);
    if (c.userRecord && (c.vip || c.photosUnlocked)) out.push_back(Kind::Photo);
    out.push_back(Kind::Other);
    return out;
}

const char* BugReportKinds::labelKey(Kind kind) {
    switch (kind) {
        case Kind::Credits:
            return "txtBugReportOpt1";
        case Kind::Frozen:
            return "txtBugReportOptFreeze";
        case Kind::Written:
            return "txtBugReportOpt2";
        case Kind::Photo:
            return "txtBugReportOpt4";
        case Kind::Other:
            return "txtBugReportOpt3";
    }
    return "";
}

const char* BugReportTicket::FIXED_TRUMPS_NOTICE =
    "No Truco Mineiro as manilhas são fixas: Da mais forte para a mais fraca: 4 de Paus, 7 de Copas, Ás de "
    "Espadas e 7 de Ouros";

// Times are in milliseconds: after a ticket at 1000000, one at 1119999 is refused and one at
// 1120000 passes.
bool BugReportTicket::spacingAllows(double nowMs, double lastTicketMs) {
    return lastTicketMs <= 0 || nowMs - lastTicketMs >= SPACING_MS;
}

bool BugReportTicket::longEnough(const std::string& text) {
    // Characters, not bytes: an accented letter counts once.
    size_t chars = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped: "é" is C3 A9, so C3 counts
    // and A9 does not.
    for (unsigned char ch : text)
        if ((ch & 0xC0) != 0x80) ++chars;
    // Strictly more than the minimum: 30 characters fail, 31 pass.
    return chars > MIN_TEXT;
}

bool BugReportTicket::asksAboutFixedTrumps(const std::string& text, const std::string& game,
                                           const std::string& locale) {
    if (game != "trucomineiro" || locale != "_pt_BR") return false;
    std::string lower;
    for (unsigned char ch : text) lower.push_back(static_cast<char>(std::tolower(ch)));
    // Matches inside longer words too, so "Virada" counts.
    return lower.find("vira") != std::string::npos;
}

}  // namespace zt
