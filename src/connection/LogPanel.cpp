/*
 * Keeps the log as one string, which append splits into lines again each time, so an entry with
 * breaks inside counts as several lines. Text and visibility are held here even without a view,
 * and setView hands both to a new one.
 */
#include "connection/LogPanel.h"

#include <vector>

namespace zt {

void LogPanel::append(const std::string& line) {
    text_ += "\n" + line;
    // Lines end at CR LF, CR or LF.
    std::vector<std::string> lines;
    std::string cur;
    for (size_t i = 0; i < text_.size(); ++i) {
        char c = text_[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(cur);
            cur.clear();
            // CR LF is one break; without this skip it would add an empty line.
            if (c == '\r' && i + 1 < text_.size() && text_[i + 1] == '\n') ++i;
        } else {
            cur += c;
        }
    }
    lines.push_back(cur);
    if (lines.size() > MAX_LINES) {
        std::string kept;
        // With 31 lines this starts at index 1, dropping the oldest.
        for (size_t i = lines.size() - MAX_LINES; i < lines.size(); ++i) {
            if (i != lines.size() - MAX_LINES) kept += "\n";
            kept += lines[i];
        }
        text_ = kept;
    }
    if (view_.setText) view_.setText(text_);
    if (view_.bringToFront) view_.bringToFront();
}

void LogPanel::setVisible(bool v) {
    visible_ = v;
    if (view_.setVisible) view_.setVisible(v);
    if (v && view_.bringToFront) view_.bringToFront();
}

void LogPanel::setView(View view) {
    view_ = std::move(view);
    if (view_.setText) view_.setText(text_);
    if (view_.setVisible) view_.setVisible(visible_);
}

}  // namespace zt
