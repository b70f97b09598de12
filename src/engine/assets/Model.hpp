#pragma once
// A model as read from a glTF file: nodes, meshes, skins and clips, already in game space (left-handed,
// y up: the file's x is mirrored on import). This is plain data; drawing it and animating it are done by
// the scene objects that `SpawnModel` (render) and `Animator` (animation) build from it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>
#include "engine/assets/Assets.hpp"
#include "engine/math/Math.hpp"

namespace Engine {

struct MeshPrimitiveData {
    std::string material;  ///< Looked up as materials/NAME.json.
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv0;                     ///< (0, 0) is the picture's top left. May be empty.
    std::vector<Vector2> uv1;                     ///< May be empty.
    std::vector<Color> colors;                    ///< Linear RGBA. May be empty.
    std::vector<std::array<uint16_t, 4>> joints;  ///< Indices into the skin's joints. Empty when rigid.
    std::vector<Vector4> weights;
    std::vector<uint32_t> indices;  ///< Triangles, wound clockwise seen from the front in game space.
    Vector3 boundsMin{0.0f};
    Vector3 boundsMax{0.0f};
};

struct MeshData {
    std::string name;
    std::vector<MeshPrimitiveData> primitives;
};

struct SkinData {
    std::vector<int> joints;            ///< Node indices.
    std::vector<Matrix4> inverseBinds;  ///< One per joint.
};

struct NodeData {
    std::string name;
    int parent = -1;  ///< Always before its children in the list.
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 scale{1.0f};
    int mesh = -1;
    int skin = -1;
};

struct AnimationEventData {
    float time = 0.0f;  ///< Seconds from the clip's start.
    std::string name;
};

struct ClipChannelData {
    enum class Target : uint8_t { Position, Rotation, Scale };
    std::string node;  ///< Bone name: clips bind by name, so one clip drives any model with the skeleton.
    Target target = Target::Rotation;
    bool step = false;  ///< Held values rather than blended.
    std::vector<float> times;
    std::vector<Vector4> values;  ///< xyz, or a quaternion as (x, y, z, w).
};

struct ClipData {
    std::string name;
    float duration = 0.0f;  ///< Seconds.
    std::vector<ClipChannelData> channels;
    std::vector<AnimationEventData> events;  ///< Sorted by time.
};

struct ModelData {
    std::vector<NodeData> nodes;
    std::vector<int> roots;
    std::vector<MeshData> meshes;
    std::vector<SkinData> skins;
    std::vector<ClipData> clips;

    const ClipData* FindClip(std::string_view name) const;
    int FindNode(std::string_view name) const;
};

template <>
struct AssetReader<ModelData> {
    static constexpr std::string_view extensions[] = {".glb", ".gltf"};
    static std::shared_ptr<ModelData> Read(const AssetFile& file);
};

}  // namespace Engine
