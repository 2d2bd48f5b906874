/*
 * Plays sounds and one music loop by file name, dropping rather than queueing a request made
 * before the extensions are initialised or while sound is off; stopping the loop skips that check.
 */
#include "graphics/table/TableSound.h"

#include "extension/ExtensionManager.h"
#include "sound/AudiosDownloader.h"
#include "sound/SoundMananger.h"

namespace zt {

namespace {

bool canPlay() {
    return ExtensionManager::hasInitialized() && SoundMananger::isEnabled();
}

}  // namespace

void TableSound::play(const std::string& fileName, double startMs) {
    if (canPlay()) AudiosDownloader::getIntance().playSound(fileName, startMs);
}

void TableSound::playLoop(const std::string& fileName) {
    if (canPlay()) AudiosDownloader::getIntance().playLoop(fileName);
}

void TableSound::stopLoop() {
    SoundMananger::stopLoop();
}

}  // namespace zt
