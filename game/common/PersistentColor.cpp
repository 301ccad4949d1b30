/*
 * Writes the stored colour again on each update, passing over empty handles.
 */
#include "PersistentColor.h"

void PersistentColor::Update()
{
    for (const Handle<Image>& image : _images)
    {
        if (image)
        {
            image->SetColor(_color);
        }
    }
}
