/*
 * Keeps at most one button focused by listening to the focus event of the buttons it is given and
 * defocusing the rest. The pointers passed in must not be null.
 */
#include "GameModeSelectorGroup.h"

GameModeSelectorGroup::GameModeSelectorGroup(const std::vector<GameModeSelectorButton*>& inButtons)
    : _buttons(inButtons.begin(), inButtons.end())
{
    // The listeners hold copies of the handles, so the group itself need not outlive its buttons.
    for (GameModeSelectorButton* button : inButtons)
    {
        button->OnFocused().AddPersistentListener(
            [focused = Handle<GameModeSelectorButton>(button), group = *this]
            {
                for (const Handle<GameModeSelectorButton>& other : group._buttons)
                {
                    if (other && other.Get() != focused.Get())
                    {
                        // Defocus fires the defocus event, which the group does not listen to, so
                        // this cannot loop. With buttons A, B and C, focusing B defocuses A and C.
                        other->Defocus();
                    }
                }
            });
    }
}

void GameModeSelectorGroup::DefocusAll() const
{
    for (const Handle<GameModeSelectorButton>& button : _buttons)
    {
        if (button && button->Focused())
        {
            button->Defocus();
        }
    }
}
