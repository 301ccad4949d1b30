#include "URLButton.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"

void URLButton::Awake()
{
    _button = GetGameObject().GetComponent<Button>();
}

void URLButton::Start()
{
    if (_button)
    {
        _button->OnClick.AddListener(this, &URLButton::OpenLink);
    }
}

void URLButton::OpenLink()
{
    // An empty link is the platform's to refuse.
    Application::OpenURL(_url);
}
