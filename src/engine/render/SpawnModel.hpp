#pragma once
// Places a model in the scene with everything drawn: the node objects of `InstantiateModel`, a renderer on
// each mesh node (skinned where the node has a skin) and each primitive's material from
// assets/materials/NAME.json. A node called "XLod" shows beyond the quality level's LOD distance and its
// sibling "X" within it.
#include <cstddef>
#include <string>
#include <string_view>
#include "engine/assets/Model.hpp"
#include "engine/scene/GameObject.hpp"

namespace Engine {

/// Loads `resourcePath` (such as "models/footballer") and spawns it; the root is named after the file.
/// Returns null (after the loader's error) when the model cannot be read.
GameObject* SpawnModel(std::string_view resourcePath, Transform* parent = nullptr);
GameObject& SpawnModel(AssetPtr<ModelData> model, std::string name, Transform* parent = nullptr);
/// GPU meshes the spawner shares out, one per primitive of each model still placed or held; for leak checks.
size_t SpawnedMeshCount();

/// Merges the rigid meshes below `root` that share a material into one mesh each, in `root`'s space, and
/// disables the renderers they came from: scenery that never moves then costs one draw per material. What
/// of it casts shadows is merged once more, whatever the material, into one caster that only the sun's
/// shadow map draws, so the scenery costs the shadow map a single draw. Returns how many merged renderers
/// were made, that caster not counted.
int CombineStatic(GameObject& root);

}  // namespace Engine
