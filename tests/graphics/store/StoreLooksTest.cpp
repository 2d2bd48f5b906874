// The looks a table draws: kept under the user's name, and the felt read in one case whoever wrote
// it.
#include <gtest/gtest.h>

#include "../AppFixture.h"
#include "graphics/cards/CosmeticChoices.h"
#include "graphics/matchend/cosmetics/CosmeticOwnership.h"
#include "graphics/matchend/cosmetics/CustomItemsSelection.h"
#include "graphics/store/StoreScreen.h"
#include "utils/Register.h"

namespace zt::test {

namespace {

using StoreLooksTest = AppTest;

TEST_F(StoreLooksTest, TheLooksOfAUserNotSignedInAreKeptUnderThePlaceholdersName) {
    DIVUUser::setInstance(std::make_shared<DIVUUser>(DIVUUser::PLACEHOLDER_ID, "Jogador"));
    CosmeticChoices::setCardType("TRUCO", "VEXA_20a");
    CosmeticChoices::setTable("TRUCO", "fun", "blue");
    EXPECT_EQ(Register::getInstance().getString("cardType_TRUCOJogador"), "VEXA_20a");
    EXPECT_EQ(Register::getInstance().getString("tableType_TRUCOJogador"), "FUN");
    EXPECT_EQ(CosmeticChoices::getCardType("TRUCO"), "VEXA_20a");
    EXPECT_EQ(CustomItemsSelection::getTableName("TRUCO"), "fun-blue");
    // A signed-in user keeps the looks under the alias.
    DIVUUser::setInstance(std::make_shared<DIVUUser>("7", "ana"));
    CosmeticChoices::setCardType("TRUCO", "POKERb");
    EXPECT_EQ(Register::getInstance().getString("cardType_TRUCOana"), "POKERb");
}

TEST_F(StoreLooksTest, AFeltIsReadInOneCaseWhoeverWroteIt) {
    DIVUUser::setInstance(std::make_shared<DIVUUser>("7", "ana"));
    struct Case {
        const char* type;
        const char* colour;
    };
    // The table-looks overlay writes upper case, the looks chooser lower case.
    for (const Case c : {Case{"CASSINO", "BLUE"}, Case{"cassino", "blue"}, Case{"Cassino", "Blue"}}) {
        SCOPED_TRACE(std::string(c.type) + "-" + c.colour);
        Register::getInstance().setValue(CosmeticChoices::key("tableType_", "SCOPA"), pf::Value(c.type));
        Register::getInstance().setValue(CosmeticChoices::key("tableColor_", "SCOPA"), pf::Value(c.colour));
        EXPECT_EQ(CosmeticChoices::getTableColor("SCOPA"), "blue");
        EXPECT_EQ(CosmeticChoices::getTableType("SCOPA"), "cassino");
        EXPECT_EQ(CustomItemsSelection::getTableName("SCOPA"), "cassino-blue");
    }
}

TEST_F(StoreLooksTest, NewItemMarksAreKeptAsSoonAsTheyChange) {
    DIVUUser::setInstance(std::make_shared<DIVUUser>("7", "ana"));
    CosmeticOwnership::writeNewList("table", {3, 9});
    // Seen: the felt's mark goes, and a restart (the store read again from its file) agrees.
    CosmeticOwnership::writeNewList("table", {9});
    Register::resetInstance();
    EXPECT_EQ(CosmeticOwnership::newList("table"), std::vector<int>{9});
    StoreScreen::updateAvatarItemBought("hair", 14);
    StoreScreen::updateAvatarItemBought("hair", 14);
    const pf::Value marks = Register::getInstance().getValue("ananewItemsAvatar");
    ASSERT_TRUE(marks.isMap());
    EXPECT_EQ(marks.map()->get("hair").list()->size(), 2u) << "an id bought again is marked again";
}

}  // namespace

}  // namespace zt::test
