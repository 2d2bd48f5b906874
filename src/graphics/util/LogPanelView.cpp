/*
 * Connects the shared log panel to a text field on the stage. attach builds the field once and
 * gives the panel three hooks for setting text, showing and raising; detach removes the field and
 * replaces the hooks with empty ones.
 */
#include "graphics/util/LogPanelView.h"

#include "connection/DIVUSharedController.h"
#include "connection/LogPanel.h"

namespace zt {

namespace {

struct View {
    // Held weakly so that the panel does not keep the stage alive.
    std::weak_ptr<pf::Stage> stage;
    std::shared_ptr<pf::TextField> field;
};

View& view() {
    static View v;
    return v;
}

}  // namespace

std::shared_ptr<pf::TextField> LogPanelView::field() {
    return view().field;
}

void LogPanelView::attach(const pf::StagePtr& stage) {
    auto& v = view();
    v.stage = stage;
    // A second attach reuses the field and only changes its stage and width.
    if (!v.field) {
        auto tf = std::make_shared<pf::TextField>();
        tf->setName("logPanel");
        pf::TextFormat f;
        f.size = 13;
        f.color = LogPanel::TEXT_COLOR;
        tf->setDefaultTextFormat(f);
        tf->setBackground(true);
        tf->setBackgroundColor(LogPanel::BACKGROUND);
        tf->setAlpha(LogPanel::ALPHA);
        tf->setMultiline(true);
        tf->setWordWrap(true);
        tf->setSelectable(false);
        tf->setMouseEnabled(false);
        tf->setHeight(LogPanel::HEIGHT);
        v.field = tf;
    }
    v.field->setWidth(stage->stageWidth());
    LogPanel::View hooks;
    // The hooks look up the shared view on each call instead of capturing the field, so after
    // detach they would find null and do nothing.
    hooks.setText = [](const std::string& text) {
        if (auto f = view().field) {
            f->setText(text);
            // Scrolls to the end so that the newest lines show.
            f->setScrollV(f->maxScrollV());
        }
    };
    hooks.setVisible = [](bool visible) {
        auto f = view().field;
        auto s = view().stage.lock();
        if (!f || !s) return;
        if (visible) {
            f->setWidth(s->stageWidth());
            s->addChild(f);
        } else if (f->parent()) {
            f->parent()->removeChild(f.get());
        }
    };
    hooks.bringToFront = [] {
        auto f = view().field;
        auto s = view().stage.lock();
        // Adding the child again raises it; the parent test keeps a hidden panel from appearing
        // this way.
        if (f && s && f->parent() == s.get()) s->addChild(f);
    };
    DIVUSharedController::logPanel().setView(std::move(hooks));
}

void LogPanelView::detach() {
    auto& v = view();
    if (v.field && v.field->parent()) v.field->parent()->removeChild(v.field.get());
    v.field.reset();
    v.stage.reset();
    DIVUSharedController::logPanel().setView({});
}

}  // namespace zt
