/*
 * Reduces typed text to a short ASCII nick in two stages: ICU folds the accents, then a byte
 * filter drops whatever is not a letter or digit and cuts the length.
 */
#include "graphics/account/NickFilter.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <memory>
#include <mutex>

#include "utils/Logger.h"

namespace zt {

namespace {

icu::Transliterator* folder() {
    static std::unique_ptr<icu::Transliterator> t;
    static std::once_flag once;
    std::call_once(once, [] {
        // NFD splits "ã" into "a" and a combining mark, the mark is removed, and Latin-ASCII
        // handles letters that do not split, such as "ø".
        UErrorCode status = U_ZERO_ERROR;
        t.reset(icu::Transliterator::createInstance("NFD; [:Nonspacing Mark:] Remove; NFC; Latin-ASCII",
                                                    UTRANS_FORWARD, status));
        if (U_FAILURE(status)) {
            Logger::getLogger("graphics::NickFilter")
                .error("accent folding unavailable: {}", u_errorName(status));
            t.reset();
        }
    });
    return t.get();
}

}  // namespace

std::string NickFilter::foldAccents(const std::string& text) {
    auto* t = folder();
    // Without a transliterator the text passes unfolded, so filter turns "João" into "Joo".
    if (!t) return text;
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(text);
    t->transliterate(u);
    std::string out;
    u.toUTF8String(out);
    return out;
}

std::string NickFilter::filter(const std::string& text) {
    std::string out;
    for (char c : foldAccents(text)) {
        unsigned char u = static_cast<unsigned char>(c);
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')) out.push_back(c);
    }
    // Only one-byte characters are left, so cutting by bytes cannot split one.
    if (out.size() > MAX_LENGTH) out.resize(MAX_LENGTH);
    return out;
}

}  // namespace zt
