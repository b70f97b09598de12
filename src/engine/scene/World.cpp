/*
 * Holds the live objects, the scene builders and the frame's callbacks in one process-wide state.
 * Objects enter through NewObject and their components through Register. The frame phases then
 * walk the callback lists. Destroying only marks an object or component dead, so each walk has to
 * skip dead entries until FreeDestroyed drops them and releases the memory.
 */
#include "engine/scene/World.hpp"

#include <map>
#include <stdexcept>

#include "engine/log/Log.hpp"
#include "engine/task/Waits.hpp"

namespace Engine {

namespace {
// `owned` holds the memory and `order` points into it, so an object must leave `order` before it
// leaves `owned`. The callback lists hold weak refs, which read as null once the component is
// dead.
struct State {
    std::map<std::string, World::SceneBuilder, std::less<>> scenes;
    std::string active;
    std::vector<std::unique_ptr<GameObject>> owned;
    std::vector<GameObject*> order;
    std::vector<Ref<Component>> starts, updates, fixedUpdates, lateUpdates;
    bool freeing = false;
    uint64_t sweptDeaths = 0;  ///< Deaths counted at the last sweep.
};
State& S() {
    static State state;
    return state;
}

// Goes by index because a callback may register components and so reallocate the list. Nothing may
// shrink the list during the pass, since `count` is fixed at its start.
template <class Call>
void Run(std::vector<Ref<Component>>& list, Call call) {
    const size_t count = list.size();  // What is added now runs from the next frame.
    for (size_t i = 0; i < count; ++i) {
        Component* component = list[i].Get();
        if (component && component->IsActiveAndEnabled()) call(*component);
    }
}
}  // namespace

GameObject& World::NewObject(std::string name, Transform* parent, bool active) {
    State& state = S();
    state.owned.push_back(std::unique_ptr<GameObject>(new GameObject()));
    GameObject& object = *state.owned.back();
    state.order.push_back(&object);
    object.SetName(std::move(name));
    object.activeSelf_ = active;
    auto transform = std::make_unique<Transform>();
    object.transform_ = transform.get();
    transform->SetName(object.Name());
    transform->owner_ = &object;
    // The transform never passes through Register, so it is marked as awoken and started by hand.
    transform->awoken_ = true;
    transform->started_ = true;
    object.components_.push_back(std::move(transform));
    if (parent) {
        object.transform_->parent_ = parent;
        parent->children_.push_back(object.transform_);
        object.layer_ = parent->Owner().Layer();
    }
    return object;
}

// The callback bits are read just once, here, so they must be set before a component is
// registered.
void World::Register(Component& component) {
    State& state = S();
    state.starts.emplace_back(&component);
    if (component.callbacks_ & Component::UpdateCallback) state.updates.emplace_back(&component);
    if (component.callbacks_ & Component::FixedUpdateCallback) state.fixedUpdates.emplace_back(&component);
    if (component.callbacks_ & Component::LateUpdateCallback) state.lateUpdates.emplace_back(&component);
}

void World::RegisterScene(std::string name, SceneBuilder builder) { S().scenes[std::move(name)] = std::move(builder); }

bool World::HasScene(std::string_view name) { return S().scenes.contains(name); }

std::vector<std::string> World::SceneNames() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : S().scenes) names.push_back(name);
    return names;
}

const std::string& World::ActiveScene() { return S().active; }

void World::LoadSceneNow(const std::string& name) {
    State& state = S();
    auto found = state.scenes.find(name);
    // Thrown before anything is destroyed, so an unknown name leaves the running scene whole.
    if (found == state.scenes.end()) throw std::runtime_error("There is no scene named \"" + name + "\".");
    std::vector<GameObject*> roots;
    for (GameObject* object : state.order) {
        // The persistent flag is read on roots alone; on a child it does not keep anything across
        // the load.
        if (object->IsAlive() && !object->GetTransform().Parent() && !object->persistent_) roots.push_back(object);
    }
    for (GameObject* root : roots) GameObject::Destroy(root);
    // Set before the builder runs, so code in it that asks for the active scene gets the new name.
    state.active = name;
    SceneBuilder builder = found->second;  // A builder may register scenes.
    builder();
}

Task<> World::LoadScene(std::string name) {
    // The body runs at the call up to its first wait, so a wrong name fails the task at once, not
    // a frame later.
    if (!HasScene(name)) throw std::runtime_error("There is no scene named \"" + name + "\".");
    co_await NextFrame();
    LoadSceneNow(name);
}

GameObject* World::FindWithTag(std::string_view tag) {
    for (GameObject* object : S().order) {
        // Inactive objects are passed over here, while FindRoot also finds those.
        if (object->IsAlive() && object->ActiveInHierarchy() && object->CompareTag(tag)) return object;
    }
    return nullptr;
}

GameObject* World::FindRoot(std::string_view name) {
    for (GameObject* object : S().order) {
        if (object->IsAlive() && !object->GetTransform().Parent() && object->Name() == name) return object;
    }
    return nullptr;
}

const std::vector<GameObject*>& World::Objects() { return S().order; }

void World::BroadcastApplicationPause(bool paused) {
    // Handlers may create or destroy objects, so the components are gathered first and each one is
    // checked again before its call.
    std::vector<Ref<Component>> all;
    for (GameObject* object : S().order) {
        if (!object->IsAlive() || !object->ActiveInHierarchy()) continue;
        for (const auto& component : object->Components()) all.emplace_back(component.get());
    }
    for (Ref<Component>& component : all) {
        if (component && component->IsActiveAndEnabled()) component->OnApplicationPause(paused);
    }
}

void World::RunStarts() {
    State& state = S();
    for (size_t i = 0; i < state.starts.size(); ++i) {  // Components made by Start also start now.
        Component* component = state.starts[i].Get();
        if (!component || component->started_ || !component->IsActiveAndEnabled()) continue;
        // Set before the call, so that a Start which throws or leads back here is not run twice.
        component->started_ = true;
        component->Start();
    }
    // Components that are disabled stay in the list and get their Start in the first pass that
    // finds them enabled.
    std::erase_if(state.starts, [](const Ref<Component>& ref) {
        const Component* component = ref.Get();
        return !component || component->started_;
    });
}

void World::RunFixedUpdates() {
    Run(S().fixedUpdates, [](Component& c) {
        // A component made after this frame's RunStarts is already listed but must not be updated
        // before its Start.
        if (c.started_) c.FixedUpdate();
    });
}
void World::RunUpdates() {
    Run(S().updates, [](Component& c) {
        if (c.started_) c.Update();
    });
}
void World::RunLateUpdates() {
    Run(S().lateUpdates, [](Component& c) {
        if (c.started_) c.LateUpdate();
    });
}

void World::FreeDestroyed() {
    State& state = S();
    // Most frames nobody dies, and then there is nothing to sweep.
    const uint64_t deaths = Object::DeathCount();
    if (deaths == state.sweptDeaths) return;
    // Stored before the sweep, so deaths caused by destructors during it are caught by the next
    // call.
    state.sweptDeaths = deaths;
    auto dead = [](const Ref<Component>& ref) { return !ref; };
    std::erase_if(state.updates, dead);
    std::erase_if(state.fixedUpdates, dead);
    std::erase_if(state.lateUpdates, dead);
    // Must come before `owned` is swept, because the test reads the object.
    std::erase_if(state.order, [](GameObject* object) { return !object->IsAlive(); });
    for (auto& object : state.owned) {
        if (!object->IsAlive()) continue;
        std::erase_if(object->components_, [](const auto& component) { return !component->IsAlive(); });
    }
    std::erase_if(state.owned, [](const auto& object) { return !object->IsAlive(); });
}

void World::Clear() {
    State& state = S();
    std::vector<GameObject*> roots;
    for (GameObject* object : state.order) {
        if (object->IsAlive() && !object->GetTransform().Parent()) roots.push_back(object);
    }
    for (GameObject* root : roots) GameObject::Destroy(root);
    // Tasks of the destroyed objects end while the memory of those objects is still there. The
    // registered builders stay, so scenes can be loaded again afterwards.
    Detail::SweepTasks();
    FreeDestroyed();
    state.active.clear();
    state.starts.clear();
}

}  // namespace Engine
