/*
 * Gives one active state to each listed object that still exists.
 */
#include "SceneObjectInitializer.h"

void SceneObjectInitializer::Awake()
{
    for (const Handle<GameObject>& object : _objects)
    {
        if (object)
        {
            object->SetActive(_setActive);
        }
    }
}
