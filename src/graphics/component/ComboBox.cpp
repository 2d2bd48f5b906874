/*
 * Builds a popup list over a dimming overlay and lets its rows be dragged within a masked area.
 * The constructor sets up the overlay, the masks and the drag panel; addItem then stacks rows into
 * the panel's container, moving a running offset down. Centring waits until the box is added to
 * the stage, when the number of rows is known and decides whether a click on the list closes it.
 * Closing detaches the box before it sends the close event.
 */
#include "graphics/component/ComboBox.h"

#include "game/DIVUUser.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenClips.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"

namespace zt {

ComboBox::ComboBox(int64_t backgroundColor) : initY(Screen::isLandscape() ? 60 : 160) {
    ScreenClips::ensureRegistered();
    setName("comboBox");
    overlay = pf::ClipLibrary::createAs<pf::MovieClip>("LightBox");
    overlay->setName("overlay");
    overlay->gotoAndStop(Screen::isLandscape() ? 2 : 1);
    overlay->setAlpha(0.95);
    overlay->addEventListener(
        pf::MouseEvent::CLICK, [this](pf::Event&) { close(); }, owner());
    overlay->addEventListener(
        pf::MouseEvent::MOUSE_DOWN, [](pf::Event& e) { e.stopPropagation(); }, owner());
    addChild(overlay);

    mc = std::make_shared<pf::Sprite>();
    mc->setName("list");
    addChild(mc);
    auto user = DIVUUser::getInstance();
    // A missing user, the id "-1" or a user without a passport gets a list 100 units shorter: a
    // maximum height of 800 gives 700.
    const double maskH =
        (user && user->id != "-1" && user->passportUser()) ? Screen::getMaxH() : Screen::getMaxH() - 100;
    cbm = pf::ClipLibrary::createAs<pf::Sprite>("ComboBoxMask");
    cbm->setName("cbm");
    cbm->setWidth(Screen::getBaseW());
    cbm->setHeight(maskH);
    mc->addChild(cbm);
    mc->setMask(cbm);
    // An invisible twin of the mask serves as the hit area, so the gaps between rows also take the
    // mouse.
    cbm2 = pf::ClipLibrary::createAs<pf::Sprite>("ComboBoxMask");
    cbm2->setName("cbm2");
    cbm2->setWidth(Screen::getBaseW());
    cbm2->setHeight(maskH);
    cbm2->setVisible(false);
    mc->addChild(cbm2);
    mc->setHitArea(cbm2);
    backgroundHeight = static_cast<int>(maskH);

    dragObj_ = std::make_unique<DragableObject>(
        mc, [] {}, [] {}, [this](pf::Event*) { setInput(true); }, [this](pf::Event*) { setInput(false); },
        false, false, pf::Rectangle(0, 0, 0, maskH - 200), backgroundColor);
    dragObj_->_panelCount = 1;
    addEventListener(
        pf::Event::ADDED_TO_STAGE, [this](pf::Event&) { onAddedToStage(); }, owner());
}

ComboBox::~ComboBox() = default;

// Both switches are needed, because disabling the box alone would leave its rows clickable.
void ComboBox::setInput(bool on) {
    setMouseEnabled(on);
    setMouseChildren(on);
}

void ComboBox::addItem(const std::string& item, std::function<void(pf::Event&)> callback, bool selected) {
    auto row = pf::ClipLibrary::createAs<pf::MovieClip>("ComboBoxItem");
    row->setName("item" + std::to_string(itens.size()));
    itens.push_back(row);
    if (itens.size() == 1) {
        row->gotoAndStop(1);
        if (item.empty()) selected = true;
    } else {
        row->gotoAndStop(3);
        // The previous last row becomes a middle one, but the first row keeps frame 1. Three rows
        // thus go from 1, 3 to 1, 2, 3.
        if (itens.size() > 2) itens[itens.size() - 2]->gotoAndStop(2);
    }
    auto radioOf = [](const pf::MovieClip& r) { return r.getChild<pf::MovieClip>("radio"); };
    if (selected) {
        // Every radio is cleared before this row's is marked, so the last row added as selected
        // wins.
        for (const auto& other : itens)
            if (auto r = radioOf(*other)) r->gotoAndStop(1);
        if (auto r = radioOf(*row)) r->gotoAndStop(2);
    } else if (auto r = radioOf(*row)) {
        r->gotoAndStop(1);
    }
    row->setX((width() - row->width()) / 2);
    row->setY(initY + yOffset);
    if (auto t = row->getChild<pf::TextField>("item")) t->setText(item);
    if (callback) row->addEventListener(pf::MouseEvent::CLICK, std::move(callback), owner());
    dragObj_->_container->addChild(row);
    // In landscape each row overlaps the one before by 2 units.
    yOffset += row->height() - (Screen::isLandscape() ? 2 : 0);
    centered = false;
}

void ComboBox::centerVertically() {
    if (centered) return;
    centered = true;
    // For a height of 700, five rows start at 350 - 257.5 = 92.5, while eight would start at -62
    // and are held at 60. The masks move by the same distance as the rows.
    const double wanted =
        std::max(60.0, backgroundHeight / 2.0 - static_cast<double>(itens.size()) * ROW_HEIGHT / 2);
    const double diff = wanted - initY;
    for (const auto& row : itens) row->setY(row->y() + diff);
    cbm->setY(cbm->y() + diff);
    cbm2->setY(cbm2->y() + diff);
}

void ComboBox::onAddedToStage() {
    centerVertically();
    // Five rows still close on a click, six do not. The flag keeps the handlers from being added
    // twice.
    if (itens.size() <= 5 && !closeOnClick_) {
        closeOnClick_ = true;
        mc->addEventListener(
            pf::MouseEvent::MOUSE_DOWN, [](pf::Event& e) { e.stopPropagation(); }, owner());
        mc->addEventListener(
            pf::MouseEvent::CLICK, [this](pf::Event&) { close(); }, owner());
    }
}

void ComboBox::close() {
    // Leaving the parent may drop the last other reference, so this one keeps the box alive until
    // the event is sent.
    auto keep = shared_from_this();
    if (parent()) parent()->removeChild(this);
    dispatchEvent(pf::Event::CLOSE);
}

}  // namespace zt
