// The bingo hall's voice settings: the switches, the store's keys and the hand-over to the hall.
#include "graphics/component/ConfigsBingoVoice.h"

#include "graphics/component/BingoVoiceTable.h"
#include "graphics/component/ConfigsDialog.h"
#include "graphics/component/ConfigsDialogArt.h"
#include "graphics/screen/Screen.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/MouseEvent.h"
#include "sound/SoundMananger.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace {

// Treats the frame a switch stands on, or is sliding to, as the setting itself: that number is
// read from the store, compared with `kOn` and written back on save. `init` shows defaults, lays
// the stored values over them and wires the taps. A tap goes through `turn`, which records the
// destination at once and lets the animation catch up. `onSave` takes those records, so it never
// has to wait for a slide.
constexpr int kOn = ConfigsDialogArt::SWITCH_ON;
constexpr const char* kVoiceKey = "bingoVoice";
constexpr const char* kTypeKey = "bingoTypeVoice";
constexpr const char* kJokeKey = "bingoJoke";

// Null when the active screen is not a bingo hall; `onSave` then stores the settings without
// handing them on.
BingoVoiceTable* hall() {
    return dynamic_cast<BingoVoiceTable*>(Screen::activeScreen());
}

}  // namespace

ConfigsBingoVoice::ConfigsBingoVoice(ConfigsDialog& dialog) : dialog_(dialog) {}

// Null when the row or its switch is missing, which `show`, `turn` and the wiring take as nothing
// to do. The pointer is borrowed: it is good only while the row keeps the switch.
pf::MovieClip* ConfigsBingoVoice::toggle(const std::string& row) const {
    auto r = dialog_.getChild<pf::DisplayObjectContainer>(row);
    return r ? r->getChild<pf::MovieClip>("toggle").get() : nullptr;
}

// 0 stands for a row that was never shown, and counts as not on.
int ConfigsBingoVoice::frameOf(const std::string& row) const {
    const auto it = targets_.find(row);
    return it == targets_.end() ? 0 : it->second;
}

int ConfigsBingoVoice::voiceFrame() const {
    return frameOf("bingoVoice");
}
int ConfigsBingoVoice::voiceTypeFrame() const {
    return frameOf("voiceType");
}
int ConfigsBingoVoice::jokeFrame() const {
    return frameOf("joke");
}

void ConfigsBingoVoice::init() {
    ConfigsDialogArt::setText(dialog_, "title", ResourceBundle::get("configBingoTitle"));
    for (const auto& [row, key] : {std::pair<const char*, const char*>{"bingoVoice", "configBingoVoice"},
                                   {"joke", "configBingoJoke"},
                                   {"voiceType", "configBingoTypeVoice"}})
        if (auto r = dialog_.getChild<pf::DisplayObjectContainer>(row))
            ConfigsDialogArt::setText(*r, "txt", ResourceBundle::get(key));
    if (auto save = dialog_.getChild<pf::MovieClip>("save"))
        ConfigsDialogArt::setText(*save, "buttonText",
                                  ZTStringUtils::toUpperCase(ResourceBundle::get("txtSave")));
    // Defaults come first: `previousConfig` overrides only the rows that have a stored key, and
    // reads the voice's default back through `voiceFrame()`.
    show("bingoVoice", kOn, "configOn", false);
    show("voiceType", ConfigsDialogArt::SWITCH_OFF, "configGenderMasc", false);
    show("joke", kOn, "configOn", false);
    previousConfig();

    const auto wire = [this](pf::DisplayObject* target, void (ConfigsBingoVoice::*fn)()) {
        if (!target) return;
        // The handlers hold a bare `this`. They sit on the dialog's children, and the dialog owns
        // this object.
        target->addEventListener(pf::MouseEvent::CLICK, [this, fn](pf::Event& e) {
            e.stopPropagation();
            (this->*fn)();
        });
    };
    wire(toggle("bingoVoice"), &ConfigsBingoVoice::onBingoVoice);
    wire(toggle("voiceType"), &ConfigsBingoVoice::onBingoVoiceType);
    wire(toggle("joke"), &ConfigsBingoVoice::onBingoJoke);
    wire(dialog_.getChild<pf::MovieClip>("close").get(), &ConfigsBingoVoice::onClose);
    wire(dialog_.getChild<pf::MovieClip>("save").get(), &ConfigsBingoVoice::onSave);
    wire(dialog_.getChild<pf::MovieClip>("bgOverlay").get(), &ConfigsBingoVoice::onClose);
}

void ConfigsBingoVoice::previousConfig() {
    Register& store = Register::getInstance();
    // Must run before the `show` below: `voiceFrame()` still gives the default 10 here, and that
    // is what gets stored. The other way round, the off frame 1 would be stored and the voice
    // would stay off once the sound returned.
    if (store.getBoolean("soundDisabled")) {
        // With every sound off the numbers are silent; the voice comes back on with the sound.
        store.setValue(kVoiceKey, pf::Value(voiceFrame()));
        show("bingoVoice", ConfigsDialogArt::SWITCH_OFF, "configOff", true);
        store.setValue(kJokeKey, pf::Value(0));
        store.save();
        show("joke", ConfigsDialogArt::SWITCH_OFF, "configOff", true);
    } else if (store.hasKey(kVoiceKey)) {
        const int f = static_cast<int>(store.getNumber(kVoiceKey, kOn));
        // An off switch may have been stored as 1 or as 18, so the test is against `kOn` and not
        // against one off frame.
        show("bingoVoice", f, f == kOn ? "configOn" : "configOff", f != kOn);
    }
    if (store.hasKey(kTypeKey)) {
        const int f = static_cast<int>(store.getNumber(kTypeKey, ConfigsDialogArt::SWITCH_OFF));
        show("voiceType", f, f == kOn ? "configGenderFem" : "configGenderMasc", false);
    }
    // Also runs after the muted branch above, which has just stored 0: the joke switch is then
    // shown off a second time, with the same result.
    if (store.hasKey(kJokeKey)) {
        const int f = static_cast<int>(store.getNumber(kJokeKey, kOn));
        show("joke", f, f == kOn ? "configOn" : "configOff", f != kOn);
    }
}

void ConfigsBingoVoice::show(const std::string& row, int frame, const std::string& word, bool offLook) {
    auto* t = toggle(row);
    if (!t) return;
    // A stored 0 (jokes cleared while the sound was off) stands on the first frame.
    t->gotoAndStop(frame < 1 ? 1 : frame);
    // Read back from the clip, so the record is the frame really shown: a stored 0 is kept as 1.
    targets_[row] = t->currentFrame();
    if (auto face = t->getChild<pf::MovieClip>("bt")) {
        face->gotoAndStop(offLook ? 2 : 1);
        ConfigsDialogArt::setText(*face, "txt", ResourceBundle::get(word));
    }
}

void ConfigsBingoVoice::turn(const std::string& row, bool on, const std::string& word) {
    auto* t = toggle(row);
    if (!t) return;
    auto clip = std::static_pointer_cast<pf::MovieClip>(t->shared_from_this());
    // A switch tapped again mid-slide starts over from its new side.
    if (auto running = players_[row].lock()) running->clear(true, false);
    // Off has two frames that look alike. Turning on plays 1 to 10, turning off plays 10 to 18,
    // and a switch resting on 18 can start again from 1 without its knob jumping.
    players_[row] = AnimationPlayer::play(clip, on ? "off" : "on", on ? "on" : "off2", 30);
    // Set before the slide ends, so that a second tap or a save in mid-slide acts on the new side.
    targets_[row] = on ? kOn : ConfigsDialogArt::SWITCH_OFF2;
    if (auto face = t->getChild<pf::MovieClip>("bt")) {
        // The voice type has no off look: both its sides are choices.
        face->gotoAndStop(on || row == "voiceType" ? 1 : 2);
        ConfigsDialogArt::setText(*face, "txt", ResourceBundle::get(word));
    }
}

// Turning the voice on leaves the jokes as they are; only turning it off reaches over to them.
void ConfigsBingoVoice::onBingoVoice() {
    if (voiceFrame() != kOn) {
        turn("bingoVoice", true, "configOn");
        return;
    }
    turn("bingoVoice", false, "configOff");
    // Jokes need the voice.
    if (jokeFrame() == kOn) turn("joke", false, "configOff");
}

void ConfigsBingoVoice::onBingoVoiceType() {
    const int f = voiceTypeFrame();
    // Masculine is frame 1 before any tap and frame 18 after a slide back, so both are tested.
    if (f == ConfigsDialogArt::SWITCH_OFF || f == ConfigsDialogArt::SWITCH_OFF2)
        turn("voiceType", true, "configGenderFem");
    else
        turn("voiceType", false, "configGenderMasc");
}

void ConfigsBingoVoice::onBingoJoke() {
    if (jokeFrame() == kOn) {
        turn("joke", false, "configOff");
        return;
    }
    turn("joke", true, "configOn");
    // The other half of the rule in `onBingoVoice`: jokes on with the voice off would be silent,
    // so the voice is switched on too.
    if (voiceFrame() != kOn) turn("bingoVoice", true, "configOn");
}

void ConfigsBingoVoice::removeDialog() {
    if (auto* p = dialog_.parent()) p->removeChild(&dialog_);
}

void ConfigsBingoVoice::onSave() {
    // The parent may hold the last reference to the dialog, and the dialog owns this object.
    // Without `keep`, removing it could destroy both while this method is still running.
    auto keep = dialog_.shared_from_this();
    // Where the switches go, even while one is still sliding there.
    const int voice = voiceFrame(), type = voiceTypeFrame(), joke = jokeFrame();
    removeDialog();
    Register& store = Register::getInstance();
    store.setValue(kVoiceKey, pf::Value(voice));
    store.setValue(kTypeKey, pf::Value(type));
    store.setValue(kJokeKey, pf::Value(joke));
    BingoVoiceTable* table = hall();
    const bool spoken = voice == kOn;
    if (table) {
        table->setBingoVoice(spoken);
        if (Screen::isLandscape())
            if (auto* button = table->configLoc()) button->gotoAndStop(spoken ? 1 : 2);
    }
    // Saving with the voice on also lifts the general mute; saving with it off leaves the mute as
    // it was.
    if (spoken) {
        SoundMananger::enabled = true;
        store.setValue("soundDisabled", pf::Value(false));
    }
    if (table) {
        table->setBingoFunny(joke == kOn ? "" : "_alt");
        table->setBingoVoiceType(type == kOn ? "fem" : "masc");
    }
    store.save();
    // Comes last, once the hall has all three settings and the store is saved.
    if (table) table->saveVocSound();
}

void ConfigsBingoVoice::onClose() {
    auto keep = dialog_.shared_from_this();
    removeDialog();
}

}  // namespace zt
