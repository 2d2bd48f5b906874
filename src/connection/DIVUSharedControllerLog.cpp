// The controller's log forwarding: lines to the server or held until connected, errors and the log panel.
#include "connection/DIVUSharedController.h"

#include <stdexcept>

#include "connection/CallText.h"
#include "connection/DIVUSharedControllerInternal.h"
#include "platform/loop/Trace.h"
#include "platform/value/Utf8Text.h"
#include "utils/Logger.h"

namespace zt {

namespace {

/// The first n UTF-16 code units of a UTF-8 text (never splitting a character).
std::string cutUnits(const std::string& s, size_t n, bool& cut) {
    size_t units = 0, i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the character's length: 110xxxxx starts two bytes, 1110xxxx three,
        // 11110xxx four. For 0xC3, 0xC3 >> 5 is 6, so two bytes. Any other byte counts as one, so
        // the loop always moves on.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        size_t u = len == 4 ? 2 : 1;
        // A four-byte character takes two units (a surrogate pair) and goes in whole or not at
        // all: with n = 5 and four units used, it is left out and the text ends at four.
        if (units + u > n) break;
        units += u;
        i += len;
    }
    // A text of exactly n units is walked to its end and so does not count as cut.
    cut = i < s.size();
    return s.substr(0, i);
}

}  // namespace

// ---------------------------------------------------------------- log forwarding

void DIVUSharedController::log(const std::string& text, int level, bool print) {
    // The panel gets the whole text; only the line for the server is shortened.
    addLog(text);
    if (print) pf::trace(text, Logger::traceLevel(level));
    bool cut = false;
    // Bytes that start no character go as U+FFFD, as the codec would send them: the cut then counts
    // the characters the server receives.
    std::string line = cutUnits(pf::Utf8Text::valid(text) ? text : pf::Utf8Text::mended(text),
                                MAX_SERVER_LOG_CHARS, cut);
    // The marker comes on top of the limit, so a cut line is 14 characters longer than
    // MAX_SERVER_LOG_CHARS.
    if (cut) line += "...(truncated)";
    forwardLine(level, line);
}

void DIVUSharedController::forwardLine(int level, const std::string& line) {
    auto& s = detail::controllerStatics();
    auto* c = s.instance.get();
    // Lines go straight to write, without a callback, so no waiting call is registered for them.
    if (c && c->connectedAndVersionChecked && c->socket_.connected()) {
        c->write(LOG_METHOD, {}, {}, pf::List::make({level, line, ""}), nullptr, false);
    } else {
        // At the bound the oldest line makes room for the new one. The level is not kept;
        // sendPendingMessages sends held lines with level 1.
        if (s.pending.size() >= MAX_PENDING_LOG_LINES) s.pending.erase(s.pending.begin());
        s.pending.push_back(line);
    }
    if (s.services.analyticsLog) s.services.analyticsLog(line);
}

void DIVUSharedController::sendPendingMessages() {
    auto& s = detail::controllerStatics();
    auto* c = s.instance.get();
    if (!c) return;
    // The list is taken out first, so a line held while these are sent lands in the emptied list
    // and not in the one being walked.
    auto lines = std::move(s.pending);
    s.pending.clear();
    for (const auto& line : lines)
        c->write(LOG_METHOD, {}, {}, pf::List::make({1, line, ""}), nullptr, false);
}

void DIVUSharedController::logError(const std::exception& error) {
    std::string text = "Uncaught Error: ErrorID: 0 ErrorMsg: " + Logger::errorName(error) + ": " +
                       error.what() + "\n" + Logger::stackTrace();
    log(text, ERROR);
    if (detail::controllerStatics().services.recordError)
        detail::controllerStatics().services.recordError(text);
}

void DIVUSharedController::logError(std::exception_ptr error) {
    try {
        // Rethrowing is the way to get at the exception's type. A null pointer logs nothing, and
        // something that is no std::exception is logged as "unknown error".
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        logError(e);
    } catch (...) {
        std::runtime_error unknown("unknown error");
        logError(unknown);
    }
}

std::string DIVUSharedController::argsToString(const pf::Value& arguments) {
    return CallText::argsToString(arguments);
}

void DIVUSharedController::enableLogPanel(bool enabled) {
    auto& s = detail::controllerStatics();
    s.panelEnabled = enabled;
    // Once made, the panel stays made: switching it off only hides it, and addLog goes on filling
    // it. Switching off a panel that was never made does nothing to it.
    if (enabled) s.panelMade = true;
    if (s.panelMade) s.panel.setVisible(enabled);
}

void DIVUSharedController::addLog(const std::string& text) {
    auto& s = detail::controllerStatics();
    if (!s.panelEnabled && !s.panelMade) return;
    s.panelMade = true;
    s.panel.append(text);
}

LogPanel& DIVUSharedController::logPanel() {
    return detail::controllerStatics().panel;
}

bool DIVUSharedController::logPanelEnabled() {
    return detail::controllerStatics().panelEnabled;
}

const std::vector<std::string>& DIVUSharedController::pendingMsg() {
    // This is the live list, not a copy: forwardLine and sendPendingMessages change it, so
    // iterators into it must not be kept across them.
    return detail::controllerStatics().pending;
}

}  // namespace zt
