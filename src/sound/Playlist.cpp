/*
 * Plays queued sounds in turn: the front entry is the one playing, and its completion event
 * removes it and starts the next. addAndPlay() starts playback only if the queue was empty.
 */
#include "sound/Playlist.h"

#include "platform/native/Sound.h"
#include "platform/native/SoundChannel.h"

namespace zt {

void Playlist::addAndPlay(std::shared_ptr<pf::Sound> snd) {
    playList.push_back(std::move(snd));
    if (playList.size() == 1) startFront();
}

void Playlist::startFront() {
    while (!playList.empty()) {
        auto& front = playList.front();
        sndChanel = front ? front->play() : nullptr;
        if (sndChanel) {
            sndChanel->addEventListener(
                pf::SoundChannel::SOUND_COMPLETE,
                [this](pf::Event&) {
                    if (!playList.empty()) playList.erase(playList.begin());
                    startFront();
                },
                owner_);
            return;
        }
        playList.erase(playList.begin());
    }
}

void Playlist::stop() {
    // The listener goes first, so the stopped sound's completion cannot start the next one.
    owner_.cancelAll();
    if (sndChanel) sndChanel->stop();
    playList.clear();
}

}  // namespace zt
