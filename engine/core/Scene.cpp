/*
 * Owns game objects and drives their components from Awake to OnDestroy. RegisterComponent awakens
 * a component at once or holds it until the outermost EndBuild; Awaken then queues it for
 * RunStarts, and the update passes run only components that have started. Destroy merely records a
 * request; RunDestructions marks the due subtrees and then frees them in one sweep, so objects
 * destroyed from a callback stay in memory for the rest of that pass. Lifecycle callbacks go
 * through Call, which logs standard exceptions.
 */
#include "Scene.h"

#include "Time.h"

#include "Log.h"

#include <exception>
#include <limits>

void Scene::Call(Component* inComponent, void (Component::*inCallback)(), const char* inName)
{
    try
    {
        (inComponent->*inCallback)();
    }
    catch (const std::exception& error)
    {
        Log::Error(std::string(inName) + " of " + inComponent->GetGameObject().Path() +
                   " failed: " + error.what());
    }
}

Scene::Scene(std::string inName) : _name(std::move(inName)) {}

Scene::~Scene()
{
    // Called here so that OnDisable and OnDestroy run while the scene's members still exist.
    Unload();
}

GameObject* Scene::CreateObject(std::string inName, GameObject* inParent)
{
    auto object = std::make_unique<GameObject>(*this, std::move(inName));
    GameObject* raw = object.get();
    _objects.push_back(std::move(object));
    ++_objectCount;
    _roots.push_back(raw);
    if (inParent != nullptr)
    {
        raw->SetParent(inParent);
    }
    return raw;
}

GameObject* Scene::Instantiate(const Template& inTemplate, GameObject* inParent)
{
    BeginBuild();
    GameObject* root = nullptr;
    try
    {
        root = inTemplate(*this, inParent);
    }
    catch (...)
    {
        // The batch is closed on failure too, since a depth left above zero would hold back each
        // later Awake of this scene. Objects built before the exception stay in the scene and are
        // awakened here.
        EndBuild();
        throw;
    }
    EndBuild();
    return root;
}

void Scene::Destroy(GameObject* inObject, float inDelay)
{
    if (inObject == nullptr)
    {
        return;
    }
    // Without a delay the time is minus infinity, which is due at the next RunDestructions
    // whatever the clock reads. At 12.0 seconds a delay of 1.5 falls due in the first pass at or
    // after 13.5.
    const double at =
        inDelay > 0.0f ? Time::TimeSinceStart() + inDelay : -std::numeric_limits<double>::infinity();
    _pendingDestroy.push_back({Handle<GameObject>(inObject), at});
}

// Takes one name per round: for "World/Door" the first round picks the first live root named
// "World" and the second asks it for a child "Door". A second root of the same name is not tried
// when that child is missing. An empty path looks for a root with an empty name.
GameObject* Scene::Find(const std::string& inPath) const
{
    GameObject* current = nullptr;
    std::size_t start = 0;
    while (start <= inPath.size())
    {
        const std::size_t slash = inPath.find('/', start);
        const std::string name =
            inPath.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (current == nullptr)
        {
            for (GameObject* root : _roots)
            {
                if (root->Name() == name && !root->_destroyed)
                {
                    current = root;
                    break;
                }
            }
        }
        else
        {
            current = current->FindChild(name);
        }
        if (current == nullptr || slash == std::string::npos)
        {
            return current;
        }
        start = slash + 1;
    }
    return current;
}

void Scene::BeginBuild()
{
    ++_buildDepth;
}

void Scene::EndBuild()
{
    // When a template calls Instantiate itself, the inner EndBuild only lowers the depth from 2 to
    // 1; the step to 0 awakens the whole batch.
    if (--_buildDepth > 0)
    {
        return;
    }
    // Awake may add components, which join the batch.
    for (std::size_t i = 0; i < _pendingAwake.size(); ++i)
    {
        Component* component = _pendingAwake[i].Get();
        // A component on an inactive object leaves the batch without its Awake; OnObjectActivated
        // makes up for it when the object is switched on.
        if (component != nullptr && component->GetGameObject().ActiveInHierarchy())
        {
            Awaken(component);
        }
    }
    _pendingAwake.clear();
}

void Scene::RegisterComponent(Component* inComponent)
{
    // The order of registration is also the order in which the update passes call the components.
    _components.push_back(inComponent);
    if (_buildDepth > 0)
    {
        _pendingAwake.emplace_back(inComponent);
    }
    else if (inComponent->GetGameObject().ActiveInHierarchy())
    {
        Awaken(inComponent);
    }
}

void Scene::OnObjectActivated(GameObject& inObject)
{
    if (_buildDepth > 0)
    {
        return;
    }
    // Walked by index with the size read each round, because a callback may add components to this
    // very object.
    for (std::size_t i = 0; i < inObject._components.size(); ++i)
    {
        Component* component = inObject._components[i].get();
        // Asked again before each component, as the previous callback may have switched the object
        // off.
        if (!inObject.ActiveInHierarchy())
        {
            return;
        }
        if (!component->_awoken)
        {
            Awaken(component);
        }
        else if (component->_enabled && !component->_destroyed)
        {
            Call(component, &Component::OnEnable, "OnEnable");
            QueueStart(component);
        }
    }
}

void Scene::OnObjectDeactivated(GameObject& inObject)
{
    for (std::size_t i = 0; i < inObject._components.size(); ++i)
    {
        Component* component = inObject._components[i].get();
        // A component that was never awoken had no OnEnable, so it gets no OnDisable either.
        if (component->_awoken && component->_enabled && !component->_destroyed)
        {
            component->StopAllRoutines();
            Call(component, &Component::OnDisable, "OnDisable");
        }
    }
}

void Scene::Awaken(Component* inComponent)
{
    if (inComponent->_awoken || inComponent->_destroyed)
    {
        return;
    }
    // Set before the call, so that an Awake which leads back here does not run a second time.
    inComponent->_awoken = true;
    Call(inComponent, &Component::Awake, "Awake");
    // Tested after Awake, which may itself have disabled or destroyed the component or switched
    // its object off.
    if (inComponent->_enabled && !inComponent->_destroyed && inComponent->GetGameObject().ActiveInHierarchy())
    {
        Call(inComponent, &Component::OnEnable, "OnEnable");
        QueueStart(inComponent);
    }
}

void Scene::QueueStart(Component* inComponent)
{
    // Switching an object off and on comes through here again; the two flags keep Start to one run
    // and the list free of duplicates.
    if (inComponent->_started || inComponent->_startQueued)
    {
        return;
    }
    inComponent->_startQueued = true;
    _pendingStart.push_back(inComponent);
}

void Scene::RunStarts()
{
    // Components queued by a Start begin in the next frame's pass.
    std::vector<Component*> starting;
    starting.swap(_pendingStart);
    for (Component* component : starting)
    {
        component->_startQueued = false;
        // A component that is inactive at its turn leaves the list unstarted. As _startQueued is
        // already cleared, OnObjectActivated can queue it again.
        if (!component->_started && component->IsActiveAndEnabled())
        {
            component->_started = true;
            Call(component, &Component::Start, "Start");
        }
    }
}

void Scene::RunFixedUpdate()
{
    // The count is fixed up front, so components added by a callback wait for the next pass.
    // Indexing still works when such an addition moves the list's storage, which an iterator would
    // not survive.
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        Component* component = _components[i];
        if (component->_started && component->IsActiveAndEnabled())
        {
            Call(component, &Component::FixedUpdate, "FixedUpdate");
        }
    }
}

void Scene::RunUpdate()
{
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        Component* component = _components[i];
        if (component->_started && component->IsActiveAndEnabled())
        {
            Call(component, &Component::Update, "Update");
        }
    }
}

void Scene::RunRoutines(bool inEndOfFrame)
{
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        Component* component = _components[i];
        // Neither _started nor the enabled state is asked here; routines of a switched-off object
        // are gone because OnObjectDeactivated stopped them.
        if (!component->_routines.empty() && !component->_destroyed)
        {
            component->ResumeRoutines(inEndOfFrame);
        }
    }
}

void Scene::RunDestructions()
{
    const double now = Time::TimeSinceStart();
    // Due targets are gathered before any is destroyed, because the callbacks of DestroyNow may
    // call Destroy, which would change _pendingDestroy in the middle of erase_if. Requests made
    // that way wait for the next call.
    std::vector<Handle<GameObject>> due;
    std::erase_if(_pendingDestroy,
                  [&](const PendingDestroy& inPending)
                  {
                      if (!inPending.Target)
                      {
                          return true;
                      }
                      if (inPending.AtTime <= now)
                      {
                          due.push_back(inPending.Target);
                          return true;
                      }
                      return false;
                  });
    for (const auto& target : due)
    {
        if (GameObject* object = target.Get())
        {
            // A target that went along with its parent earlier in this loop does no harm, as
            // DestroyNow returns at once for a marked object.
            DestroyNow(object);
        }
    }
    FreeDestroyed();
}

void Scene::CollectSubtree(GameObject* inObject, std::vector<GameObject*>& outObjects)
{
    // A parent is listed before its children, so the callbacks of a destruction run from the top
    // of the tree down.
    outObjects.push_back(inObject);
    for (GameObject* child : inObject->_children)
    {
        CollectSubtree(child, outObjects);
    }
}

void Scene::DestroyNow(GameObject* inObject)
{
    if (inObject->_destroyed)
    {
        return;
    }
    std::vector<GameObject*> subtree;
    CollectSubtree(inObject, subtree);
    for (GameObject* object : subtree)
    {
        // The whole subtree is marked before the first callback runs, so that no callback meets a
        // half-marked tree.
        object->_destroyed = true;
    }
    for (GameObject* object : subtree)
    {
        if (object->_activeInHierarchy)
        {
            OnObjectDeactivated(*object);
        }
    }
    for (GameObject* object : subtree)
    {
        for (std::size_t i = 0; i < object->_components.size(); ++i)
        {
            Component* component = object->_components[i].get();
            component->StopAllRoutines();
            // OnDestroy is kept for components that were awoken. The others are only marked below,
            // which FreeDestroyed needs to drop them from its lists.
            if (component->_awoken && !component->_destroyed)
            {
                component->_destroyed = true;
                Call(component, &Component::OnDestroy, "OnDestroy");
            }
            component->_destroyed = true;
        }
    }
    // Detach the subtree from its parent (or the roots) so lookups no longer find it.
    auto& siblings = inObject->SiblingList();
    std::erase(siblings, inObject);
    inObject->_parent = nullptr;
    _hasDestroyed = true;
}

void Scene::FreeDestroyed()
{
    if (!_hasDestroyed)
    {
        return;
    }
    _hasDestroyed = false;
    // The raw pointer lists are swept before _objects. Erasing an object frees its components, and
    // the two tests on _destroyed would then read freed memory.
    std::erase_if(_components, [](Component* inComponent) { return inComponent->_destroyed; });
    std::erase_if(_pendingStart, [](Component* inComponent) { return inComponent->_destroyed; });
    std::erase_if(_objects, [](const std::unique_ptr<GameObject>& inObject) { return inObject->_destroyed; });
    _objectCount = _objects.size();
}

void Scene::Unload()
{
    while (!_roots.empty())
    {
        // DestroyNow takes the root out of _roots, which is what brings the loop to its end. Roots
        // are taken from the back, and one created by a callback meanwhile is taken as well.
        DestroyNow(_roots.back());
    }
    _pendingDestroy.clear();
    _pendingAwake.clear();
    FreeDestroyed();
}
