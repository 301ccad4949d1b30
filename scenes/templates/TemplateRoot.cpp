/*
 * Lets a template's builder treat both cases alike: whichever way the root was made, it is
 * returned ready to take children.
 */
#include "TemplateRoot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"

GameObject* TemplateRoot::Create(Scene& inScene, GameObject* inParent, const char* inName)
{
    if (inParent == nullptr)
    {
        return UIBuilder::CreateCanvas(inScene, inName);
    }
    GameObject* root = UIBuilder::CreateElement(*inParent, inName);
    root->GetComponent<RectTransform>()->Stretch();
    return root;
}
