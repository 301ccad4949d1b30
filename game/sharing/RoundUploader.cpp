/*
 * Turns the creation of a packet into a flag that Update polls, so the upload starts from the
 * frame loop and not inside the event. Rounds that end during an upload share the one flag and go
 * out together.
 */
#include "RoundUploader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/common/DebugUtils.h"
#include "game/research/DeploymentSettings.h"
#include "game/research/PacketData.h"
#include "game/research/ShareDataUpload.h"

void RoundUploader::Awake()
{
    DebugUtils::CheckAssign(_shareDataButton, "_shareDataButton");
    _roundToken = PacketData::OnPacketCreated.AddListener([this] { _roundUnsent = true; });
}

void RoundUploader::Update()
{
    if (!_roundUnsent || !_shareDataButton || _shareDataButton->IsSharing())
    {
        return;
    }
    // Cleared before the service check, so that without a service the settings are loaded once per
    // round, not every frame.
    _roundUnsent = false;
    // The database's path keeps its own pace: "Send data" and the retry at start.
    const auto* upload = _shareDataButton->GetGameObject().GetComponent<ShareDataUpload>();
    if (upload == nullptr || !DeploymentSettings::Load(upload->DeploymentSettingsFile()).UsesService())
    {
        return;
    }
    Log::Info("Sending the records of the round just played");
    _shareDataButton->ShareData(false);
}

void RoundUploader::OnDestroy()
{
    // The event is static and its listener holds a bare this, so it must not stay registered after
    // this component is gone.
    PacketData::OnPacketCreated.RemoveListener(_roundToken);
}
