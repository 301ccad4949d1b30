/*
 * Checks that focusing one mode button takes the focus from the others, and that a group can clear
 * the focus altogether. The fixture puts three buttons in the test scene, and a
 * GameModeSelectorGroup built over them ties them together. Each test then calls Focus on the
 * buttons themselves and compares the focus of all three as one list, in the order of creation.
 */
#include "tests/engine/core/EngineTestFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "game/screens/GameModeSelectorButton.h"
#include "game/screens/GameModeSelectorGroup.h"

#include <string>
#include <vector>

namespace
{
// Three bare mode buttons: the group must hold for any number of tasks, not only for a pair.
class GameModeSelectorGroupTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        for (const char* name : {"First", "Second", "Third"})
        {
            _modes.push_back(TheScene().CreateObject(name)->AddComponent<GameModeSelectorButton>());
        }
    }

    std::vector<bool> Focused() const
    {
        std::vector<bool> focused;
        for (const GameModeSelectorButton* mode : _modes)
        {
            focused.push_back(mode->Focused());
        }
        return focused;
    }

    // The bare buttons lack their parts, which the buttons log.
    LogCapture _log;
    std::vector<GameModeSelectorButton*> _modes;
};

TEST_F(GameModeSelectorGroupTest, FocusingOneDefocusesEveryOther)
{
    const GameModeSelectorGroup group(_modes);
    _modes[0]->Focus();
    EXPECT_EQ(Focused(), (std::vector<bool>{true, false, false}));
    _modes[2]->Focus();
    EXPECT_EQ(Focused(), (std::vector<bool>{false, false, true}));
    _modes[1]->Focus();
    EXPECT_EQ(Focused(), (std::vector<bool>{false, true, false}));
}

TEST_F(GameModeSelectorGroupTest, DefocusAllLeavesNoneFocusedAndOutlivesTheGroupObject)
{
    {
        const GameModeSelectorGroup group(_modes);
        _modes[1]->Focus();
        group.DefocusAll();
        EXPECT_EQ(Focused(), (std::vector<bool>{false, false, false}));
    }
    // The group object is gone by now. The second Focus still clears the first button, so the tie
    // between the buttons does not depend on that object's lifetime.
    _modes[0]->Focus();
    _modes[2]->Focus();
    EXPECT_EQ(Focused(), (std::vector<bool>{false, false, true}));
}
} // namespace
