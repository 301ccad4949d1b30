#include "MenuFixture.h"

#include <array>

namespace
{
const std::array<const char*, 4> MAIN_PANELS{"Home", "Profile", "Statistics", "Settings"};

TEST_F(MenuTest, OpensOnHomeAlone)
{
    EXPECT_TRUE(IsOpen("Home"));
    for (const char* name : {"Profile", "Statistics", "Settings", "MemoryList", "Matching", "Score"})
    {
        EXPECT_FALSE(IsOpen(name)) << name;
    }
}

TEST_F(MenuTest, EachBottomBarTabShowsItsPanelAsTheOnlyOne)
{
    for (const char* tab : MAIN_PANELS)
    {
        TapOn(std::string("Menu/BottomBar/") + tab);
        RunFor(0.5f);
        for (const char* panel : MAIN_PANELS)
        {
            EXPECT_EQ(IsOpen(panel), std::string(panel) == tab) << "tab " << tab << ", panel " << panel;
        }
    }
}

TEST_F(MenuTest, PanelTitlesAreLocalized)
{
    EXPECT_EQ(TextOf("Menu/Panels/Settings/Title"), "Settings");
    EXPECT_EQ(TextOf("Menu/BottomBar/Statistics/Label"), "Statistics");
}
} // namespace
