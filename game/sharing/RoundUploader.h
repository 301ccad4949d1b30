#pragma once

#include "ShareDataButton.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

// Sends the records soon after each round, silently as the retry at start does, when they go through the
// upload service: a browser may clear a site's storage, so records should not wait there for "Send data". A
// round that ends while an upload runs goes with the next upload, once that one has ended. A failed upload is
// left to the retry at the next start.
class RoundUploader : public Component
{
public:
    // Set up before the object is created (template code), as the editor would.
    void SetShareDataButton(Handle<ShareDataButton> inButton) { _shareDataButton = inButton; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Handle<ShareDataButton> _shareDataButton;
    ListenerToken _roundToken;
    bool _roundUnsent = false;
};
