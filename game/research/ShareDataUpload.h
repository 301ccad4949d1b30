#pragma once

#include "DataSender.h"
#include "DeploymentSettings.h"
#include "eShareDataOutcome.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <functional>
#include <string>
#include <vector>

// Uploads every record of every registered record file on the worker thread, watches it once per frame and
// stores whether the data still has to be sent under Constants::TAG_FAILEDTOSHAREDATA. With no records
// nothing is sent; settings that name no database fail before any connection. The share-data button calls
// ShareData(true) once the player confirms and shows its notification from OnShareDataFinished; the retry at
// start calls ShareData(false).
class ShareDataUpload : public Component
{
public:
    // Raised on the main thread when an upload asked for with a notification has ended.
    Event<eShareDataOutcome> OnShareDataFinished;

    void ShareData(bool inShowNotification);
    // From the start of an upload of this component until its outcome is stored.
    bool IsUploading() const { return IsRoutineRunning(_routine); }

    // The data folder's DeploymentSettings.json unless set.
    void SetDeploymentSettingsFile(std::string inFile) { _deploymentSettingsFile = std::move(inFile); }

private:
    // Ends with the component: the upload then still runs to its end, but its outcome is not stored.
    Routine RefreshAssetBundlesRoutine(DeploymentSettings inSettings,
                                       std::vector<DataSender::TableRows> inTables,
                                       std::function<void(bool)> inCompletionAction);
    void CompleteUpload(bool inShowNotification, eShareDataOutcome inOutcome);

    std::string _deploymentSettingsFile;
    RoutineHandle _routine;
};
