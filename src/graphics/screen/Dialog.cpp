/*
 * Turns a list of labels into the timeline of one dialog clip and keeps long messages within
 * bounds. The constructor gives each label a frame and a script; going to a label runs that
 * script, which draws the layout on the first visit only and stops the clip there. Named buttons
 * and texts belong to the current frame, so a caller goes to a label first and looks up elements
 * afterwards.
 */
#include "graphics/screen/Dialog.h"

#include "graphics/screen/DesignSpace.h"
#include "platform/display/Utf8.h"

#include "graphics/util/DialogArt.h"

namespace zt {

const std::vector<std::string>& Dialog::seasonalEvents() {
    static const std::vector<std::string> events = {"carnaval",  "easter",      "christmas",
                                                    "halloween", "festaJunina", "anniversary",
                                                    "worldcup",  "blackfriday", "newyear"};
    return events;
}

const std::vector<std::string>& Dialog::labels() {
    static const std::vector<std::string> all = [] {
        std::vector<std::string> v;
        auto both = [&](const std::string& kind) {
            v.push_back(kind + "_landscape");
            v.push_back(kind + "_portrait");
        };
        both("confirm");
        // Orientation comes before the extras, as in choice_portrait_notitle_largebt. DialogKit
        // joins its labels in the same order, so a change here must be made there too.
        for (const char* o : {"landscape", "portrait"})
            for (const char* extra : {"", "_largebt", "_notitle", "_notitle_largebt"})
                v.push_back(std::string("choice_") + o + extra);
        for (const char* k : {"choice_checkbox", "got_coin", "logged_out", "offline", "login_to_play",
                              "need_wifi", "tutorial", "report_problem", "news_dialog"})
            both(k);
        for (const auto& e : seasonalEvents()) both(e);
        for (const char* k : {"subscription", "nocoins_subscription", "tournament_started", "push", "achiev",
                              "copa_cards", "savegame", "white_door", "load_savegame",
                              "report_photo_selection", "report_photo", "tournament_audience"})
            both(k);
        v.push_back("maintenance_land");
        v.push_back("maintenance_port");
        for (const char* k : {"remember_tournament", "solitaire_lose"}) both(k);
        for (const char* k : {"preview_table_new_landscape", "preview_table_new_portrait",
                              "preview_table_landscape_vip", "preview_table_portrait_vip"})
            v.push_back(k);
        for (const char* color : {"", "_nocolor"})
            for (const char* o : {"_landscape", "_portrait"})
                for (const char* vip : {"_vip", "_no_vip"})
                    v.push_back(std::string("item_preview") + color + o + vip + "_store");
        v.push_back("item_preview_nocolor_landscape_no_vip_chat");
        v.push_back("item_preview_nocolor_portrait_no_vip_chat");
        v.push_back("item_preview_landscape_adquirido");
        v.push_back("item_preview_portrait_adquirido");
        both("confirm_buy");
        return v;
    }();
    return all;
}

Dialog::Dialog() : SymbolClip("Dialog") {
    const auto& all = labels();
    setTotalFrames(static_cast<int>(all.size()) + 1);
    for (size_t i = 0; i < all.size(); ++i) {
        // Label i sits on frame i + 2, because frame 1 stays empty and unlabelled:
        // confirm_landscape is frame 2, confirm_portrait 3 and choice_landscape 4.
        const int frame = static_cast<int>(i) + 2;
        addLabel(all[i], frame);
        const std::string label = all[i];
        addFrameScript(frame, [this, frame, label] { enterLabel(frame, label); });
    }
    gotoAndStop(1);
}

void Dialog::enterLabel(int frame, const std::string& label) {
    // insert reports true only for a frame not seen before, so a second visit adds no second set
    // of children. The portrait height is read at that first visit.
    if (built_.insert(frame).second) DialogArt::build(*this, frame, label, DesignSpace::portraitHeight());
    stop();
    for (const auto& name : DialogArt::buttonTexts())
        if (auto t = element<pf::InteractiveObject>(name)) t->setMouseEnabled(false);
}

std::string Dialog::shownText(const std::string& text) {
    return pf::Utf8::ellipsize(text, MAX_SHOWN_UNITS);
}

void Dialog::endVisibleText(pf::TextField& field) {
    // The last visible line depends on the scroll position, so the field goes back to its top
    // before measuring.
    field.setScrollV(1);
    const int visible = field.bottomScrollV();
    if (visible >= field.numLines()) return;
    // Cut at the start of the first hidden line, then give back characters
    // until the ellipsis fits on the last visible one.
    int cut = field.getLineOffset(visible);
    const std::string ellipsis = pf::Utf8::ELLIPSIS;
    // Each pass replaces everything from cut onwards, the previous ellipsis included, so only one
    // ellipsis remains. With 3 of 5 lines visible, the cut starts at the fourth line and moves
    // back one unit per pass until the field has 3 lines, for 64 passes at most.
    for (int tries = 0; cut > 0 && tries < 64; ++tries) {
        field.replaceText(cut, field.length(), ellipsis);
        if (field.numLines() <= visible) return;
        --cut;
    }
}

void Dialog::setText(const std::string& name, const std::string& text) const {
    if (auto t = textField(name)) t->setText(shownText(text));
}

}  // namespace zt
