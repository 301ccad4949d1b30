/*
 * Creates the notification root with a stretched container and a NotificationManager that gets the
 * container and the build functions of both message kinds.
 */
#include "NotificationTemplate.h"

#include "BarMessageTemplate.h"
#include "FullscreenMessageTemplate.h"
#include "TemplateRoot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "game/screens/NotificationManager.h"

GameObject* NotificationTemplate::Build(Scene& inScene, GameObject* inParent)
{
    // One batch: every part is set up before any creation step runs, also when called directly.
    inScene.BeginBuild();
    GameObject* root = TemplateRoot::Create(inScene, inParent, ROOT);
    GameObject* container = UIBuilder::CreateElement(*root, CONTAINER);
    container->GetComponent<RectTransform>()->Stretch();

    auto* manager = root->AddComponent<NotificationManager>();
    manager->SetContainer(container);
    // These are function addresses, not built messages: no message object exists until the manager
    // calls one, so both functions must keep the signature it expects.
    manager->SetBarMessageTemplate(&BarMessageTemplate::Build);
    manager->SetFullscreenMessageTemplate(&FullscreenMessageTemplate::Build);
    inScene.EndBuild();
    return root;
}
