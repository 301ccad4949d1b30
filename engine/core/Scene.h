#pragma once

#include "GameObject.h"
#include "Handle.h"
#include "Template.h"

#include <memory>
#include <string>
#include <vector>

// Owns the objects of one scene and runs their lifecycle. While a build is open (scene loading, Instantiate)
// the creation steps wait, so that every Awake of the batch runs before any of its components starts.
class Scene
{
public:
    explicit Scene(std::string inName);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }

    GameObject* CreateObject(std::string inName, GameObject* inParent = nullptr);
    // Builds the template's tree as one batch and returns its root.
    GameObject* Instantiate(const Template& inTemplate, GameObject* inParent = nullptr);
    // Removes the object and its children at the end of this frame, or once inDelay seconds of game time
    // passed.
    void Destroy(GameObject* inObject, float inDelay = 0.0f);

    // An object by its names from the root, separated by '/'; nullptr when none.
    GameObject* Find(const std::string& inPath) const;
    const std::vector<GameObject*>& Roots() const { return _roots; }
    std::size_t ObjectCount() const { return _objectCount; }

    // Holds creation steps back until the outermost EndBuild.
    void BeginBuild();
    void EndBuild();

    // The phases of a frame, called by the engine in order.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunRoutines(bool inEndOfFrame);
    void RunDestructions();

    // Ends every object now: disables, destroys, and ends routines.
    void Unload();

private:
    friend class GameObject;
    friend class Component;

    struct PendingDestroy
    {
        Handle<GameObject> Target;
        double AtTime;
    };

    // A failing callback is logged and the frame goes on, so one faulty component cannot stop the game.
    static void Call(Component* inComponent, void (Component::*inCallback)(), const char* inName);
    void RegisterComponent(Component* inComponent);
    void OnObjectActivated(GameObject& inObject);
    void OnObjectDeactivated(GameObject& inObject);
    void Awaken(Component* inComponent);
    void QueueStart(Component* inComponent);
    void DestroyNow(GameObject* inObject);
    void CollectSubtree(GameObject* inObject, std::vector<GameObject*>& outObjects);
    void FreeDestroyed();
    std::vector<GameObject*>& RootList() { return _roots; }

    std::string _name;
    std::vector<std::unique_ptr<GameObject>> _objects;
    std::size_t _objectCount = 0;
    std::vector<GameObject*> _roots;
    std::vector<Component*> _components;
    std::vector<Handle<Component>> _pendingAwake;
    std::vector<Component*> _pendingStart;
    std::vector<PendingDestroy> _pendingDestroy;
    int _buildDepth = 0;
    bool _hasDestroyed = false;
};
