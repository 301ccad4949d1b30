/*
 * Keeps an object's place in the hierarchy, its effective active state and its transform. Sibling
 * order is the order of the parent's child list, or of the scene's root list for an object without
 * a parent, and SiblingList hides that difference. Activity is cached per object and pushed down
 * the tree when a flag or parent changes, whereas world transforms are computed up the parent
 * chain on each call.
 */
#include "GameObject.h"

#include "Scene.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

GameObject::GameObject(Scene& inScene, std::string inName) : _scene(&inScene), _name(std::move(inName)) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool inActive)
{
    if (_activeSelf == inActive)
    {
        return;
    }
    _activeSelf = inActive;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy()
{
    const bool active = _activeSelf && (_parent == nullptr || _parent->_activeInHierarchy);
    // No change here means none below either, so the walk stops; a child whose own flag is off
    // shields its subtree when the parent is activated.
    if (active == _activeInHierarchy || _destroyed)
    {
        return;
    }
    // Stored before the children are visited, because each child reads its parent's cached value.
    _activeInHierarchy = active;
    if (active)
    {
        _scene->OnObjectActivated(*this);
    }
    else
    {
        _scene->OnObjectDeactivated(*this);
    }
    // A copy: a callback may reparent children.
    const std::vector<GameObject*> children = _children;
    for (GameObject* child : children)
    {
        child->RefreshActiveInHierarchy();
    }
}

void GameObject::Attach(std::unique_ptr<Component> inComponent)
{
    Component* raw = inComponent.get();
    // Set before registration, since the component reaches its scene and active state through this
    // pointer.
    raw->_gameObject = this;
    _components.push_back(std::move(inComponent));
    _scene->RegisterComponent(raw);
}

std::vector<GameObject*>& GameObject::SiblingList()
{
    return _parent != nullptr ? _parent->_children : _scene->RootList();
}

void GameObject::SetParent(GameObject* inParent)
{
    // The walk starts at inParent itself, so an object cannot become its own parent either.
    for (GameObject* ancestor = inParent; ancestor != nullptr; ancestor = ancestor->_parent)
    {
        if (ancestor == this)
        {
            return; // would make a cycle
        }
    }
    // SiblingList follows _parent, so the erase must come before _parent changes and the append
    // after it. The local transform is kept, so the object may move in the world.
    std::erase(SiblingList(), this);
    _parent = inParent;
    SiblingList().push_back(this);
    RefreshActiveInHierarchy();
}

int GameObject::SiblingIndex() const
{
    const auto& siblings = const_cast<GameObject*>(this)->SiblingList();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void GameObject::SetSiblingIndex(int inIndex)
{
    auto& siblings = SiblingList();
    std::erase(siblings, this);
    // Clamped after the object has been taken out: among 4 siblings 3 remain, so an index of 10
    // becomes 3, the last place.
    const auto index = static_cast<std::size_t>(std::clamp(inIndex, 0, static_cast<int>(siblings.size())));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), this);
}

void GameObject::SetAsLastSibling()
{
    auto& siblings = SiblingList();
    std::erase(siblings, this);
    siblings.push_back(this);
}

GameObject* GameObject::FindChild(const std::string& inName) const
{
    for (GameObject* child : _children)
    {
        // Only direct children are searched, and the first match in sibling order wins.
        if (child->_name == inName && !child->_destroyed)
        {
            return child;
        }
    }
    return nullptr;
}

std::string GameObject::Path() const
{
    return _parent == nullptr ? _name : _parent->Path() + "/" + _name;
}

glm::mat4 GameObject::LocalToWorld() const
{
    // Applied to a point from right to left: scale, then rotation, then translation.
    glm::mat4 local = glm::translate(glm::mat4(1.0f), LocalPosition) * glm::mat4_cast(LocalRotation) *
                      glm::scale(glm::mat4(1.0f), LocalScale);
    return _parent == nullptr ? local : _parent->LocalToWorld() * local;
}

glm::vec3 GameObject::WorldPosition() const
{
    // The fourth column of the matrix is where the local origin lands.
    return glm::vec3(LocalToWorld()[3]);
}

void GameObject::SetWorldPosition(const glm::vec3& inPosition)
{
    if (_parent == nullptr)
    {
        LocalPosition = inPosition;
        return;
    }
    // Takes the world point back into the parent's space; the w of 1 makes the parent's
    // translation count.
    LocalPosition = glm::vec3(glm::inverse(_parent->LocalToWorld()) * glm::vec4(inPosition, 1.0f));
}
