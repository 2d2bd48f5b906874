// On a phone taller than the design space (640 x 1386) the shared dialogs cover the whole stage and
// stand in its middle, not in the middle of the first 1137 units.
#include "ScreenFixture.h"
#include "graphics/screen/Dialog.h"
#include "platform/display/ClipLibrary.h"

using namespace zt;
using zt::test::ScreenTest;

namespace {

using TallDialogsTest = ScreenTest;

/// Where a dialog's element stands on the stage.
double stageY(const pf::DisplayObjectPtr& o) {
    return o ? o->localToGlobal({0, 0}).y : -1;
}

// What is measured on a dialog; -1 in either field means that the element was not found.
struct Placed {
    double button;
    double backdropH;
};

// Makes a new dialog on every call, so it is laid out for the stage size in force at that moment.
// Call useSize first.
Placed dialogOf(const std::string& label, const std::string& button) {
    auto d = std::make_shared<Dialog>();
    d->gotoAndStop(label);
    auto backdrop = d->element("backdrop");
    // The frames do not agree on the name of the backdrop, so both names are tried.
    if (!backdrop) backdrop = d->element("overlay");
    return {d->element(button) ? d->element(button)->y() : -1, backdrop ? backdrop->height() : -1};
}

}  // namespace

TEST_F(TallDialogsTest, TheSharedDialogsStandInTheMiddleOfATallPhone) {
    const std::vector<std::pair<std::string, std::string>> kinds = {
        {"confirm_portrait", "ok"}, {"choice_portrait", "confirm"}, {"got_coin_portrait", "ok"}};
    useSize(640, 1137, false);
    std::vector<Placed> usual;
    for (const auto& [label, button] : kinds) usual.push_back(dialogOf(label, button));
    useSize(640, 1386, false);
    for (size_t i = 0; i < kinds.size(); ++i) {
        const Placed tall = dialogOf(kinds[i].first, kinds[i].second);
        SCOPED_TRACE(kinds[i].first);
        // Rules out the -1 of a missing button before its position is used as a reference.
        ASSERT_GT(usual[i].button, 0);
        // The button moves down by half of the extra height: (1386 - 1137) / 2.0 = 124.5. Dividing
        // by the integer 2 would give 124 and fail the exact comparison.
        EXPECT_DOUBLE_EQ(tall.button, usual[i].button + (1386 - 1137) / 2.0);
        EXPECT_DOUBLE_EQ(usual[i].backdropH, 1137);
        EXPECT_DOUBLE_EQ(tall.backdropH, 1386);
    }
    // Landscape frames keep the landscape design space.
    EXPECT_DOUBLE_EQ(dialogOf("confirm_landscape", "ok").backdropH, 640);
}

TEST_F(TallDialogsTest, AMessageAndTheReportDialogOpenInTheMiddleOfATallPhone) {
    useSize(640, 1137, false);
    auto usual = Screen::showOverlay("Sem conexão");
    ASSERT_TRUE(usual);
    const double usualOk = stageY(usual->element("ok"));
    ScreenClips::ensureRegistered();
    auto usualReport = pf::ClipLibrary::createAs<pf::MovieClip>("FlagraScreen");
    ASSERT_TRUE(usualReport);
    usualReport->gotoAndStop(1);
    const double usualTitle = usualReport->getChildByName("title")->y();
    // Takes the first message off the stage before the size changes, so only the new one is shown
    // on the tall phone.
    if (usual->parent()) usual->parent()->removeChild(usual.get());

    useSize(640, 1386, false);
    auto tall = Screen::showOverlay("Sem conexão");
    ASSERT_TRUE(tall);
    EXPECT_DOUBLE_EQ(stageY(tall->element("ok")), usualOk + (1386 - 1137) / 2.0);
    auto tallReport = pf::ClipLibrary::createAs<pf::MovieClip>("FlagraScreen");
    tallReport->gotoAndStop(1);
    // The clip was never added to the stage, so its title is compared by local y instead of
    // through stageY.
    EXPECT_DOUBLE_EQ(tallReport->getChildByName("title")->y(), usualTitle + (1386 - 1137) / 2.0);
}
