#include "graphics/trophies/TrophyFilter.h"

#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

struct Kind {
    const char* labelKey;
    const char* word;
};
constexpr Kind kKinds[] = {{"all", "All"}, {"ranking", "Ranking"}, {"tournament", "Tournament"}};

pf::TextFieldPtr slotText(pf::MovieClip& box, const char* slot) {
    auto s = box.getChild<pf::MovieClip>(slot);
    return s ? s->getChild<pf::TextField>("text") : nullptr;
}

std::string shownIn(pf::MovieClip& box, const char* slot) {
    auto t = slotText(box, slot);
    return t ? t->text() : std::string();
}

void show(pf::MovieClip& box, const char* slot, const std::string& text) {
    if (auto t = slotText(box, slot)) t->setText(text);
}

}  // namespace

std::string TrophyFilter::keyOf(const std::string& shown) {
    for (const auto& k : kKinds)
        if (ResourceBundle::get(k.labelKey) == shown) return k.word;
    return kKinds[0].word;
}

void TrophyFilter::toggle(pf::MovieClip& box) {
    if (box.currentFrame() == 2) {
        box.gotoAndStop(1);
        return;
    }
    // In front of what shares its holder, so the open slots cover the rows beneath.
    if (auto* holder = box.parent()) holder->setChildIndex(box.shared_from_this(), holder->numChildren() - 1);
    box.gotoAndStop(2);
    const std::string shown = shownIn(box, "a");
    const std::string all = ResourceBundle::get("all"), ranking = ResourceBundle::get("ranking"),
                      tournament = ResourceBundle::get("tournament");
    show(box, "b", shown == ranking ? all : ranking);
    show(box, "c", shown == tournament ? all : tournament);
}

void TrophyFilter::wire(const pf::MovieClipPtr& box, pf::Owner& owner,
                        std::function<void(const std::string&)> chosen) {
    if (!box) return;
    box->gotoAndStop(1);
    show(*box, "a", ResourceBundle::get("all"));
    // The offers stand only on the open frame, so the box takes their taps as a whole and asks
    // which slot the finger was on.
    std::weak_ptr<pf::MovieClip> weak = box;
    box->addEventListener(
        pf::MouseEvent::CLICK,
        [weak, chosen](pf::Event& e) {
            // A tap on the box goes no further, as on the chrome's other controls.
            e.stopPropagation();
            auto b = weak.lock();
            if (!b) return;
            auto* target = dynamic_cast<pf::DisplayObject*>(e.target());
            const char* slot = nullptr;
            for (const char* name : {"a", "b", "c"}) {
                auto s = b->getChildByName(name);
                for (auto* o = target; s && o && o != b.get(); o = o->parent())
                    if (o == s.get()) slot = name;
            }
            if (!slot) return;
            if (std::string(slot) == "a") {
                toggle(*b);
                return;
            }
            const std::string text = shownIn(*b, slot);
            b->gotoAndStop(1);
            show(*b, "a", text);
            if (chosen) chosen(keyOf(text));
        },
        owner);
}

}  // namespace zt
