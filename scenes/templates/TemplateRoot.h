#pragma once

class GameObject;
class Scene;

// The root object of a template that lives either inside a given parent or on a canvas of its own.
class TemplateRoot
{
public:
    // An element named inName stretched over inParent, or a new canvas of inScene when inParent is null.
    static GameObject* Create(Scene& inScene, GameObject* inParent, const char* inName);
};
