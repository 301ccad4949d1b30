#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

#include <string>

// A button that opens a link (a browser or store page); a link SafeLink refuses is logged and not opened.
class URLButton : public Component
{
public:
    // Set up before the object is created (template code), as the editor would.
    void SetURL(std::string inUrl) { _url = std::move(inUrl); }

protected:
    void Awake() override;
    void Start() override;

private:
    void OpenLink();

    std::string _url;
    Handle<Button> _button;
};
