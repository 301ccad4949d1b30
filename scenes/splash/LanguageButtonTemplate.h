#pragma once

class GameObject;
class Scene;

// A language button for LanguageSpawner: a white tile with the language's icon in a disc of its colour and
// its name below, carrying a LanguageDisplay, a Button and the fade of the spawner's one-by-one fade-in.
class LanguageButtonTemplate
{
public:
    static constexpr float WIDTH = 200.0f;
    static constexpr float HEIGHT = 250.0f;

    static GameObject* Build(Scene& inScene, GameObject* inParent);
};
