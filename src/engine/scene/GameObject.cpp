/*
 * Runs the life of scene objects: waking, enabling, disabling and destroying them together with
 * the subtree below. SetActive and Attach lead to Awake and OnEnable; Destroy goes through Kill,
 * which disables the whole subtree before the first OnDestroy. Callbacks may change the scene
 * while a walk is under way, so the walks go by index, test state again and mark things dead
 * rather than free them. The layer table at the end stands apart from this.
 */
#include "engine/scene/GameObject.hpp"

#include <map>

#include "engine/scene/World.hpp"
#include "engine/task/Waits.hpp"

namespace Engine {

GameObject& GameObject::Create(std::string name, Transform* parent, bool active) {
    return World::NewObject(std::move(name), parent, active);
}

namespace {

/// Visits the children as they were on entry, since a callback may add, move or destroy some. The lists
/// of all the nested walks share one stack, which stops allocating once it has grown.
template <class Visit>
void ForEachChild(const Transform& parent, const Visit& visit) {
    static std::vector<Transform*> stack;
    const size_t start = stack.size();
    stack.insert(stack.end(), parent.Children().begin(), parent.Children().end());
    const size_t end = stack.size();
    // Read by index from the shared stack: a nested walk may grow and move it but puts its size
    // back, so this walk's range stays intact.
    for (size_t i = start; i < end; ++i) visit(*stack[i]);
    stack.resize(start);
}

}  // namespace

bool GameObject::ActiveInHierarchy() const { return ChainActive() && IsAlive(); }

bool GameObject::ChainActive() const {
    // The answer is cached with the epoch it was worked out in. One bump of the shared epoch makes
    // every object's cache stale without walking the tree.
    if (activeEpoch_ != hierarchyEpoch_) {
        const Transform* parent = transform_->Parent();
        chainActive_ = activeSelf_ && (!parent || parent->Owner().ChainActive());
        activeEpoch_ = hierarchyEpoch_;
    }
    return chainActive_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || !IsAlive()) return;
    bool was = ActiveInHierarchy();
    activeSelf_ = active;
    // Must come before the second ActiveInHierarchy, which would otherwise return the cached
    // answer. Under an inactive parent both answers are false and no callback runs.
    ++hierarchyEpoch_;
    bool now = ActiveInHierarchy();
    if (!was && now) Activate();
    if (was && !now) Deactivate();
}

void GameObject::SetLayerRecursively(int layer) {
    layer_ = layer;
    for (Transform* child : transform_->Children()) child->Owner().SetLayerRecursively(layer);
}

void GameObject::DontDestroyOnLoad() {
    if (transform_->Parent()) transform_->SetParent(nullptr);
    persistent_ = true;
}

bool GameObject::Persistent() const {
    const Transform* root = transform_;
    while (root->Parent()) root = root->Parent();
    return root->Owner().persistent_;
}

void GameObject::Attach(std::unique_ptr<Component> component, uint8_t callbacks) {
    Component& added = *component;
    added.owner_ = this;
    added.callbacks_ = callbacks;
    components_.push_back(std::move(component));
    ForgetLookups();
    World::Register(added);
    if (!ActiveInHierarchy()) return;
    added.awoken_ = true;
    added.Awake();
    // Awake may have destroyed, disabled or deactivated this component, or already enabled it
    // through SetEnabled, so all of that is tested again.
    if (added.IsAlive() && added.enabled_ && ActiveInHierarchy() && !added.enabledCalled_) {
        added.enabledCalled_ = true;
        added.OnEnable();
    }
}

// Awake goes round all the components, disabled ones too, before the OnEnable pass starts, and
// children follow their parent. It stops once a callback has made the object inactive.
void GameObject::Activate() {
    // Indices, not iterators: a callback may add components or children.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (!component.IsAlive() || component.awoken_) continue;
        component.awoken_ = true;
        component.Awake();
        if (!ActiveInHierarchy()) return;
    }
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (!component.IsAlive() || !component.enabled_ || component.enabledCalled_) continue;
        component.enabledCalled_ = true;
        component.OnEnable();
        if (!ActiveInHierarchy()) return;
    }
    ForEachChild(*transform_, [this](Transform& child) {
        if (child.IsAlive() && child.Owner().activeSelf_ && ActiveInHierarchy()) child.Owner().Activate();
    });
}

void GameObject::Deactivate() {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        // The flag allows one OnDisable per OnEnable, so Kill can come through here again for each
        // child without repeating the call.
        if (!component.IsAlive() || !component.enabledCalled_) continue;
        component.enabledCalled_ = false;
        Detail::StopRoutines(&component);
        component.OnDisable();
    }
    ForEachChild(*transform_, [](Transform& child) {
        if (child.IsAlive()) child.Owner().Deactivate();
    });
}

void GameObject::Kill() {
    Deactivate();
    ForEachChild(*transform_, [](Transform& child) {
        if (child.IsAlive()) child.Owner().Kill();
    });
    // Children have gone first; components follow in reverse order of attachment. One that never
    // woke gets no OnDestroy. They are marked dead together afterwards, so siblings still count as
    // alive during these calls.
    for (size_t i = components_.size(); i-- > 0;) {
        Component& component = *components_[i];
        if (!component.IsAlive()) continue;
        if (component.awoken_) component.OnDestroy();
    }
    for (auto& component : components_) component->MarkDead();
    ForgetLookups();
    MarkDead();
}

void GameObject::Destroy(GameObject* object) {
    if (!object || !object->IsAlive()) return;
    object->Kill();
    // Leave the parent at once so that its children no longer list a dead object.
    Transform& transform = *object->transform_;
    if (Transform* parent = transform.Parent()) {
        std::erase(parent->children_, &transform);
        transform.parent_ = nullptr;
        ++hierarchyEpoch_;
    }
}

void GameObject::Destroy(Component* component) {
    if (!component || !component->IsAlive()) return;
    if (dynamic_cast<Transform*>(component)) {
        Destroy(&component->Owner());
        return;
    }
    if (component->enabledCalled_) {
        component->enabledCalled_ = false;
        Detail::StopRoutines(component);
        component->OnDisable();
    }
    if (component->awoken_) component->OnDestroy();
    component->MarkDead();
    component->Owner().ForgetLookups();
}

namespace Layers {
namespace {
std::map<std::string, int, std::less<>>& Table() {
    static std::map<std::string, int, std::less<>> table{{"Default", 0}, {"UI", 5}};
    return table;
}
}  // namespace

int Index(std::string_view name) {
    auto& table = Table();
    if (auto found = table.find(name); found != table.end()) return found->second;
    int next = 8;
    // One past the highest index in use, but at least 8: the first new name gets 8, the next 9.
    for (const auto& [_, index] : table) next = std::max(next, index + 1);
    table.emplace(std::string(name), next);
    return next;
}

// A name not seen before is given an index on the way. "Default" and "UI" make 1 << 0 | 1 << 5 =
// 33.
int Mask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names) mask |= 1 << Index(name);
    return mask;
}
}  // namespace Layers

}  // namespace Engine
