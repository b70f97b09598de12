#pragma once
// A model placed in the scene: one object per glTF node, named as in the file, under one root.
// Drawing (render's `SpawnModel`) and animating (`Animator`) work on these objects, so a bone is an ordinary
// transform that colliders, look-at and IK can use.
#include <string_view>
#include <vector>
#include "engine/assets/Model.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

namespace Engine {

/// On the root object of a placed model.
class ModelInstance : public Component {
public:
    AssetPtr<ModelData> model;
    std::vector<Ref<Transform>> nodes;  ///< By node index.

    /// The object of the node called `name`, or null.
    Transform* FindNode(std::string_view name) const;
};

/// Builds the node objects of `model` under a new root called `name`, in the rest pose, with nothing drawn.
GameObject& InstantiateModel(AssetPtr<ModelData> model, std::string name, Transform* parent = nullptr);

}  // namespace Engine
