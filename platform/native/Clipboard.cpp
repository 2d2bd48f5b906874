/*
 * Keeps the last text set here and also gives it to SDL once video has started; reading returns
 * the held text only.
 */
#include "platform/native/Clipboard.h"

#include <SDL.h>

namespace pf {

namespace {
std::string& held() {
    static std::string t;
    return t;
}
bool windowExists() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}
}  // namespace

void Clipboard::setText(const std::string& text) {
    held() = text;
    if (windowExists()) SDL_SetClipboardText(text.c_str());
}

std::string Clipboard::text() {
    return held();
}

}  // namespace pf
