#pragma once

#include "Component.h"
#include "Object.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Scene;

// A named object of a scene with an active flag, a transform (parent, children in sibling order, local
// position, rotation and scale) and components. Created and destroyed through its scene.
class GameObject : public Object
{
public:
    GameObject(Scene& inScene, std::string inName);
    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string inName) { _name = std::move(inName); }
    Scene& GetScene() const { return *_scene; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    // Deactivating disables every component below it and ends their routines.
    void SetActive(bool inActive);

    // Adds a component; on a live, active object its Awake and OnEnable run at once.
    template <class T, class... A> T* AddComponent(A&&... inArgs)
    {
        auto component = std::make_unique<T>(std::forward<A>(inArgs)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    template <class T> T* GetComponent() const
    {
        for (const auto& component : _components)
        {
            if (auto* typed = dynamic_cast<T*>(component.get()); typed != nullptr && !component->_destroyed)
            {
                return typed;
            }
        }
        return nullptr;
    }

    template <class T> T* GetComponentInChildren() const
    {
        if (T* own = GetComponent<T>())
        {
            return own;
        }
        for (GameObject* child : _children)
        {
            if (T* found = child->GetComponentInChildren<T>())
            {
                return found;
            }
        }
        return nullptr;
    }

    template <class T> T* GetComponentInParent() const
    {
        for (const GameObject* object = this; object != nullptr; object = object->_parent)
        {
            if (T* found = object->GetComponent<T>())
            {
                return found;
            }
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Hierarchy.
    GameObject* Parent() const { return _parent; }
    const std::vector<GameObject*>& Children() const { return _children; }
    // Appends as the last child of inParent (nullptr: a root of the scene).
    void SetParent(GameObject* inParent);
    int SiblingIndex() const;
    void SetSiblingIndex(int inIndex);
    void SetAsLastSibling();
    GameObject* FindChild(const std::string& inName) const;
    // The names from the scene root down to this object, joined by '/'.
    std::string Path() const;

    // Transform.
    glm::vec3 LocalPosition = glm::vec3(0.0f);
    glm::quat LocalRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    glm::vec3 LocalScale = glm::vec3(1.0f);
    glm::mat4 LocalToWorld() const;
    glm::vec3 WorldPosition() const;
    void SetWorldPosition(const glm::vec3& inPosition);

private:
    friend class Scene;
    void Attach(std::unique_ptr<Component> inComponent);
    void RefreshActiveInHierarchy();
    std::vector<GameObject*>& SiblingList();

    Scene* _scene;
    std::string _name;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyed = false;
    GameObject* _parent = nullptr;
    std::vector<GameObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
};
