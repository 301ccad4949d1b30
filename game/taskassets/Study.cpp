#include "Study.h"

#include "engine/core/AssetFields.h"
#include "engine/core/AssetStore.h"

void Study::Load(const AssetFields& inFields)
{
    inFields.RefuseOtherFields({"id", "Version", "SettingsLocked"});
    Version = inFields.Get<int>("Version");
    if (Version < 1)
    {
        inFields.Fail("Version", "must be 1 or more, found " + std::to_string(Version));
    }
    SettingsLocked = inFields.Get<bool>("SettingsLocked");
}

const Study* Study::Current()
{
    const std::vector<Study*> studies = AssetStore::All<Study>();
    return studies.empty() ? nullptr : studies.back();
}
