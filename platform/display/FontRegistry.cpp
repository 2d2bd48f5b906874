/*
 * Decides which font family text is drawn with and supplies the Pango context for it. resolve()
 * asks isInstalled(), which puts fontconfig's answers in a mutex-guarded cache, and falls back to
 * defaultFamily() for an empty or absent name. Answers stay cached for the life of the process, so
 * a font installed later goes unnoticed.
 */
#include "platform/display/FontRegistry.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <strings.h>

#include <map>
#include <mutex>

#include "platform/loop/Trace.h"

namespace pf {

namespace {

// FcFontMatch returns the nearest font even when the family is absent, so a match alone proves
// nothing; its family names must be compared with the request, ignoring case.
bool fontconfigHas(const std::string& family) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    if (!pattern) return false;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    bool found = false;
    if (match) {
        FcChar8* name = nullptr;
        // A font can carry several family names, so all are tried until the index runs out.
        for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
            if (strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) == 0) {
                found = true;
                break;
            }
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return found;
}

struct Cache {
    std::mutex mutex;
    std::map<std::string, bool> installed;
};

Cache& cache() {
    static Cache c;
    return c;
}

}  // namespace

// The lock is held across the fontconfig lookup, so two threads cannot look up the same family at
// once.
bool FontRegistry::isInstalled(const std::string& family) {
    auto& c = cache();
    std::lock_guard lock(c.mutex);
    auto it = c.installed.find(family);
    if (it != c.installed.end()) return it->second;
    bool has = fontconfigHas(family);
    c.installed[family] = has;
    return has;
}

const std::string& FontRegistry::defaultFamily() {
    // Runs once, so a missing default is logged a single time.
    static const std::string family = [] {
        if (isInstalled("Open Sans")) return std::string("Open Sans");
        trace("Font \"Open Sans\" is not installed (package fonts-open-sans); using the system's sans-serif");
        return std::string("Sans");
    }();
    return family;
}

std::string FontRegistry::resolve(const std::string& family) {
    if (family.empty()) return defaultFamily();
    if (isInstalled(family)) return family;
    static std::mutex warned;
    static std::map<std::string, bool> told;
    {
        // Guards the record of families already reported; the fallback itself is returned on each
        // call.
        std::lock_guard lock(warned);
        if (!told[family]) {
            told[family] = true;
            trace("Font \"" + family + "\" is not installed; using \"" + defaultFamily() + "\"");
        }
    }
    return defaultFamily();
}

PangoContext* FontRegistry::context() {
    struct Holder {
        PangoContext* ctx = nullptr;
        Holder() {
            PangoFontMap* map = pango_cairo_font_map_get_default();
            ctx = pango_font_map_create_context(map);
            // Metrics must not depend on the scale things are drawn at.
            cairo_font_options_t* opts = cairo_font_options_create();
            cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_GRAY);
            cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
            cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
            pango_cairo_context_set_font_options(ctx, opts);
            cairo_font_options_destroy(opts);
            pango_context_set_round_glyph_positions(ctx, FALSE);
        }
        ~Holder() {
            if (ctx) g_object_unref(ctx);
        }
    };
    // One context per thread, owned by the holder and released when the thread ends; callers only
    // borrow the pointer.
    thread_local Holder holder;
    return holder.ctx;
}

}  // namespace pf
