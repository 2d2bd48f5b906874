/*
 * Swaps the texts in a clip tree through ResourceBundle lookups and hangs press listeners on the
 * clips that act as buttons. Listener ids and the opt-out mark live in a side table keyed by
 * object address, which the methods that add, remove or query feedback share. A press leads to
 * fade, which one deadline limits to a single run across the app, and a click leads to the sound.
 * Whether a clip qualifies is decided when addFeedback runs, so its own handlers must be attached
 * before that.
 */
#include "graphics/screen/TextTranslator.h"

#include <algorithm>
#include <unordered_map>

#include "game/GameFactory.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenHooks.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Trace.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tween.h"
#include "utils/CoreServices.h"
#include "utils/ResourceBundle.h"

namespace zt {

// Loop time in milliseconds at which the running fade ends; -1 lies before every clock reading, so
// the first press can fade.
int64_t TextTranslator::fadeUntil_ = -1;

namespace {

// What is remembered about one object. A listener id of 0 means that the listener is not attached.
struct Marks {
    std::weak_ptr<const void> life;
    pf::ListenerId down = 0;
    pf::ListenerId sound = 0;
    bool disable = false;
};

std::unordered_map<const pf::DisplayObject*, Marks>& marks() {
    static std::unordered_map<const pf::DisplayObject*, Marks> m;
    return m;
}

// A new object can get the address of a destroyed one. The expired life token tells them apart,
// and the stale entry is erased so the newcomer does not inherit its ids or its opt-out mark.
Marks* findMarks(const pf::DisplayObject& o) {
    auto it = marks().find(&o);
    if (it == marks().end()) return nullptr;
    if (it->second.life.expired()) {
        marks().erase(it);
        return nullptr;
    }
    return &it->second;
}

// The returned reference stays valid while other entries are added, since unordered_map does not
// move its elements; it ends when the entry is erased.
Marks& marksOf(const pf::DisplayObject& o) {
    if (auto* m = findMarks(o)) return *m;
    // Dead entries otherwise go only when their address is looked up again, so a table grown past
    // 512 is swept. Living entries stay, even if that leaves more than 512.
    if (marks().size() > 512) std::erase_if(marks(), [](const auto& e) { return e.second.life.expired(); });
    auto& m = marks()[&o];
    m = Marks{o.lifeToken()};
    return m;
}

int64_t translatorNowMs() {
    auto* loop = pf::EventLoop::currentOrNull();
    return loop ? loop->now() : 0;
}

bool tableRunning() {
    return GameFactory::currentGame != nullptr;
}

template <class Lookup>
void walkTexts(pf::DisplayObjectContainer* container, const Lookup& lookup, bool stopAtLoginField) {
    if (!container) return;
    // A copy of the child list, so the loop does not depend on the container's own list staying
    // unchanged.
    auto kids = container->children();
    for (const auto& child : kids) {
        try {
            if (auto* tf = dynamic_cast<pf::TextField*>(child.get())) {
                if (tf->length() <= 1) continue;
                if (stopAtLoginField && tf->name() == "loginToRecive") return;
                // Both formats are read before the text changes and written back afterwards, so
                // the new text keeps the look of the old.
                pf::TextFormat def = tf->defaultTextFormat();
                pf::TextFormat format = tf->getTextFormat();
                std::string translated = lookup(tf->text());
                if (!translated.empty()) tf->setText(translated);
                tf->setDefaultTextFormat(def);
                tf->setTextFormat(format);
            } else if (auto* c = dynamic_cast<pf::DisplayObjectContainer*>(child.get())) {
                walkTexts(c, lookup, stopAtLoginField);
            }
        } catch (const std::exception& e) {
            pf::trace(std::string("translateTexts: ") + e.what());
        }
    }
}

}  // namespace

void TextTranslator::translateTexts(pf::DisplayObjectContainer* container, bool addButtonFeedBack) {
    if (!container) return;
    const bool feedback = addButtonFeedBack && !tableRunning();
    // With no translation due, only the feedback is left to do, and that concerns the direct
    // children, so nothing is walked deeper.
    if (!ResourceBundle::needTranslation()) {
        if (!feedback) return;
        auto kids = container->children();
        for (const auto& child : kids)
            if (dynamic_cast<pf::MovieClip*>(child.get())) addFeedback(child.get());
        return;
    }
    auto kids = container->children();
    for (const auto& child : kids) {
        try {
            if (auto* tf = dynamic_cast<pf::TextField*>(child.get())) {
                if (tf->length() <= 1) continue;
                // Ends the loop for this container only: siblings after the field keep their text,
                // while the loops of outer containers go on.
                if (tf->name() == "loginToRecive") return;
                pf::TextFormat def = tf->defaultTextFormat();
                pf::TextFormat format = tf->getTextFormat();
                std::string translated = ResourceBundle::getI18nMessage(tf->text());
                if (!translated.empty()) tf->setText(translated);
                tf->setDefaultTextFormat(def);
                tf->setTextFormat(format);
                continue;
            }
            if (feedback && dynamic_cast<pf::MovieClip*>(child.get())) addFeedback(child.get());
            // The flag is not passed down, which keeps feedback to the direct children of the
            // first container.
            if (auto* c = dynamic_cast<pf::DisplayObjectContainer*>(child.get())) translateTexts(c, false);
        } catch (const std::exception& e) {
            pf::trace(std::string("translateTexts: ") + e.what());
        }
    }
}

void TextTranslator::translateTextsToBaseLocale(pf::DisplayObjectContainer* container) {
    walkTexts(
        container, [](const std::string& t) { return ResourceBundle::getMessageTranslatedToBaseLocale(t); },
        false);
}

void TextTranslator::addButtonFeedback(pf::DisplayObject* container) {
    if (!container || tableRunning()) return;
    addFeedback(container);
    if (auto* c = dynamic_cast<pf::DisplayObjectContainer*>(container)) {
        auto kids = c->children();
        for (const auto& child : kids)
            if (dynamic_cast<pf::DisplayObjectContainer*>(child.get())) addButtonFeedback(child.get());
    }
}

void TextTranslator::addFeedback(pf::DisplayObject* clip) {
    auto* mc = dynamic_cast<pf::MovieClip*>(clip);
    if (!mc) return;
    // A marked clip gives up its fade listener here, while a click sound attached earlier stays.
    if (disableClickFeedback(*mc)) {
        if (auto* m = findMarks(*mc); m && m->down) {
            mc->removeEventListener(m->down);
            m->down = 0;
        }
        mc->setButtonMode(false);
        return;
    }
    const bool handled =
        mc->hasEventListener(pf::MouseEvent::CLICK) || mc->hasEventListener(pf::MouseEvent::MOUSE_UP);
    if (!handled || ScreenHooks::hooks().isCardClip(*mc) || mc->height() >= 500) return;
    addClickListeners(*mc);
    mc->setButtonMode(true);
}

// The stored ids make repeated calls harmless: a listener already attached is not added twice.
void TextTranslator::addClickListeners(pf::DisplayObject& object) {
    Marks& m = marksOf(object);
    if (!m.down) m.down = object.addEventListener(pf::MouseEvent::MOUSE_DOWN, &TextTranslator::onButtonDown);
    if (!m.sound)
        m.sound = object.addEventListener(pf::MouseEvent::CLICK, &TextTranslator::onButtonDownSound);
}

// The entry itself stays in the table, so an opt-out mark outlives the removal.
void TextTranslator::removeClickListeners(pf::DisplayObject& object) {
    auto* m = findMarks(object);
    if (!m) return;
    if (m->down) object.removeEventListener(m->down);
    if (m->sound) object.removeEventListener(m->sound);
    m->down = m->sound = 0;
}

void TextTranslator::setDisableClickFeedback(pf::DisplayObject& clip, bool disable) {
    marksOf(clip).disable = disable;
}

bool TextTranslator::disableClickFeedback(const pf::DisplayObject& clip) {
    auto* m = findMarks(clip);
    return m && m->disable;
}

bool TextTranslator::hasFeedback(const pf::DisplayObject& object) {
    auto* m = findMarks(object);
    return m && m->down != 0;
}

bool TextTranslator::fadeRunning() {
    return translatorNowMs() < fadeUntil_;
}

// A press during a running fade is dropped; otherwise the half-faded alpha would be taken as the
// value to return to. The 400 ms match the two tweens, 0.3 s down and 0.1 s back. Alpha 1 dips to
// 0.6 and returns, and alpha 0.3 stops at 0.
void TextTranslator::fade(pf::DisplayObject& target) {
    if (fadeRunning()) return;
    fadeUntil_ = translatorNowMs() + 400;
    const double a = target.alpha();
    auto timeline = pf::Timeline::create({.owner = target.owner()});
    timeline->append(
        pf::Tween::to(target, 0.3, {{"alpha", std::max(a - 0.4, 0.0)}}, {.overwrite = pf::Overwrite::None}));
    timeline->append(pf::Tween::to(target, 0.1, {{"alpha", a}}, {.overwrite = pf::Overwrite::None}));
}

void TextTranslator::onButtonDown(pf::Event& e) {
    auto* target = dynamic_cast<pf::DisplayObject*>(e.currentTarget());
    if (!target) return;
    if (!target->hasEventListener(pf::MouseEvent::CLICK) &&
        !target->hasEventListener(pf::MouseEvent::MOUSE_UP))
        return;
    fade(*target);
}

void TextTranslator::onTextFieldDown(pf::Event& e) {
    if (auto* target = dynamic_cast<pf::DisplayObject*>(e.currentTarget())) fade(*target);
}

void TextTranslator::onButtonDownSound(pf::Event&) {
    // Any remote value other than exactly "true" silences the clicks; with no value set the
    // default keeps them on.
    if (CoreServices::remoteString("INTERFACE_CLICK_SOUND", "true") != "true") return;
    Screen* active = Screen::activeScreen();
    if (active && active->isGameTable()) return;
    ScreenHooks::hooks().playClickSound();
}

// Forgets the records only; listeners already attached to objects are not removed.
void TextTranslator::reset() {
    fadeUntil_ = -1;
    marks().clear();
}

}  // namespace zt
