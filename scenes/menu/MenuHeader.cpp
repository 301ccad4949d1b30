#include "MenuHeader.h"

#include "MenuContext.h"

void MenuHeader::Build(MenuContext& /*ioContext*/)
{
    // The profile widgets fill the header bar: name and age, level, experience bar, diamonds.
}
