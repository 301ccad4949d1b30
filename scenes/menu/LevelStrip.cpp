#include "LevelStrip.h"

#include "MenuContext.h"

#include "engine/core/GameObject.h"

void LevelStrip::Build(MenuContext& /*ioContext*/, GameObject& /*ioArea*/)
{
    // The matching task fills the area with its grid size label and its level buttons.
}
