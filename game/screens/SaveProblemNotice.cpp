/*
 * Opens a full-screen notice at start when the data folder cannot be written, unless the player
 * dismissed one earlier in the process. Trying again closes it only after a good check, while
 * dismissing it also remembers the choice.
 */
#include "SaveProblemNotice.h"

#include "engine/platform/DataFolder.h"
#include "game/common/DebugUtils.h"

void SaveProblemNotice::SetParts(const Parts& inParts)
{
    _panel = inParts.Panel;
    _folderPath = inParts.FolderPath;
    _tryAgain = inParts.TryAgain;
    _continue = inParts.Continue;
}

void SaveProblemNotice::Awake()
{
    DebugUtils::CheckAssign(_panel, "_panel");
    DebugUtils::CheckAssign(_folderPath, "_folderPath");
}

void SaveProblemNotice::Start()
{
    if (_tryAgain)
    {
        _tryAgain->OnClick.AddListener(this, &SaveProblemNotice::TryAgain);
    }
    if (_continue)
    {
        _continue->OnClick.AddListener(this, &SaveProblemNotice::Dismiss);
    }
    if (DataFolder::IsWritable() || _dismissed || !_panel)
    {
        return;
    }
    if (_folderPath)
    {
        _folderPath->SetText(DataFolder::Path());
    }
    _panel->Open();
}

void SaveProblemNotice::TryAgain()
{
    // After a failed check the panel stays open, so the player can try again.
    if (DataFolder::CheckWritable() && _panel)
    {
        _panel->Close();
    }
}

void SaveProblemNotice::Dismiss()
{
    // Set before the panel is tested, so the choice holds even without a panel.
    _dismissed = true;
    if (_panel)
    {
        _panel->Close();
    }
}
