/*
 * Places a model in the scene as a tree of objects, one for each node, and answers lookups by
 * name. `InstantiateModel` builds the tree and records each transform under its node index;
 * `ModelInstance::FindNode` then turns a name into that index through the model.
 */
#include "engine/assets/ModelInstance.hpp"

namespace Engine {

Transform* ModelInstance::FindNode(std::string_view name) const {
    if (!model) return nullptr;
    const int index = model->FindNode(name);
    return index >= 0 ? nodes[static_cast<size_t>(index)].Get() : nullptr;
}

// `model` must not be null. The component shares ownership, so the data lives as long as the
// instance does.
GameObject& InstantiateModel(AssetPtr<ModelData> model, std::string name, Transform* parent) {
    GameObject& root = GameObject::Create(std::move(name), parent);
    auto& instance = root.AddComponent<ModelInstance>();
    instance.model = model;
    instance.nodes.resize(model->nodes.size());
    for (size_t i = 0; i < model->nodes.size(); ++i) {
        const NodeData& node = model->nodes[i];
        // Works because parents precede their children in the list, so the parent's slot is
        // already filled.
        Transform* nodeParent =
            node.parent >= 0 ? instance.nodes[static_cast<size_t>(node.parent)].Get() : &root.GetTransform();
        Transform& transform = GameObject::Create(node.name, nodeParent).GetTransform();
        transform.SetLocalPosition(node.position);
        transform.SetLocalRotation(node.rotation);
        transform.SetLocalScale(node.scale);
        instance.nodes[i] = &transform;
    }
    return root;
}

const ClipData* ModelData::FindClip(std::string_view name) const {
    // The first match wins. The pointer leads into this model and is valid only while the model
    // lives.
    for (const auto& clip : clips) {
        if (clip.name == name) return &clip;
    }
    return nullptr;
}

int ModelData::FindNode(std::string_view name) const {
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace Engine
