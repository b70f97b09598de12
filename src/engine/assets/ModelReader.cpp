// Reads glTF 2.0 (.glb, or .gltf with its buffers beside it or embedded) into game space.
//
// Our files are right-handed as the format demands, written with x mirrored; mirroring x back means
// positions (x, y, z) -> (-x, y, z), rotations (x, y, z, w) -> (x, -y, -z, w), matrices S·M·S with
// S = diag(-1, 1, 1), and every triangle wound the other way.
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

#include "engine/assets/Model.hpp"
#include "engine/log/Log.hpp"

#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Weverything"
#endif
#include <tiny_gltf.h>
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

namespace Engine {

namespace {

// Also used for normals: a mirror keeps their length, so they need no normalising.
Vector3 MirrorPoint(Vector3 v) { return {-v.x, v.y, v.z}; }
// The constructor takes w first. A turn about x stays as it is, while a turn about y or z
// reverses: 90 degrees about y becomes -90.
Quaternion MirrorRotation(Quaternion q) { return Quaternion(q.w, q.x, -q.y, -q.z); }
Matrix4 MirrorMatrix(const Matrix4& m) {
    Matrix4 s(1.0f);
    s[0][0] = -1.0f;
    // S is its own inverse, so this is a change of basis. With S on one side only, the result
    // would itself contain a mirror and could not be split into rotation and scale.
    return s * m * s;
}

/// Reads accessor element components as floats, undoing normalisation of integer types.
class AccessorReader {
public:
    // Each check that fails returns with `data_` still null, which `Valid` and `Count` report. An
    // index of -1 stands for an absent attribute and ends here as well.
    AccessorReader(const tinygltf::Model& model, int index) {
        if (index < 0 || index >= static_cast<int>(model.accessors.size())) return;
        accessor_ = &model.accessors[static_cast<size_t>(index)];
        if (accessor_->bufferView < 0) return;
        const auto& view = model.bufferViews[static_cast<size_t>(accessor_->bufferView)];
        const auto& buffer = model.buffers[static_cast<size_t>(view.buffer)];
        components_ = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(accessor_->type));
        componentSize_ = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(accessor_->componentType));
        if (components_ <= 0 || componentSize_ <= 0) return;
        // The distance from one element to the next, which exceeds the element's own size when
        // attributes are interleaved.
        stride_ = accessor_->ByteStride(view);
        const size_t offset = view.byteOffset + accessor_->byteOffset;
        // The last element needs only its own bytes, not a full stride: three float vectors of 12
        // bytes at stride 32 need 2 * 32 + 12 = 76 bytes, not 96.
        const size_t needed = accessor_->count == 0 ? 0
                                                    : (accessor_->count - 1) * static_cast<size_t>(stride_) +
                                                          static_cast<size_t>(components_ * componentSize_);
        if (stride_ <= 0 || offset + needed > buffer.data.size()) return;
        data_ = buffer.data.data() + offset;
    }

    // An accessor with no elements is valid although it has no data to point at.
    bool Valid() const { return data_ != nullptr || (accessor_ && accessor_->count == 0); }
    size_t Count() const { return accessor_ && Valid() ? accessor_->count : 0; }
    int Components() const { return components_; }

    // `element` must be below `Count()`; it is not checked here. Components the file lacks read as
    // 0, and the fourth as 1, so an RGB colour becomes opaque.
    float Get(size_t element, int component) const {
        if (component >= components_) return component == 3 ? 1.0f : 0.0f;
        const unsigned char* at =
            data_ + element * static_cast<size_t>(stride_) + static_cast<size_t>(component * componentSize_);
        const bool normalized = accessor_->normalized;
        switch (accessor_->componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: {
                float value;
                // Copied rather than cast, because the bytes need not be aligned for the type.
                std::memcpy(&value, at, sizeof value);
                return value;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                return normalized ? at[0] / 255.0f : at[0];
            case TINYGLTF_COMPONENT_TYPE_BYTE: {
                const auto value = static_cast<int8_t>(at[0]);
                // Signed bytes reach one step further down than up: -128 / 127 is about -1.008,
                // which the clamp brings back to -1.
                return normalized ? std::max(value / 127.0f, -1.0f) : value;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                uint16_t value;
                std::memcpy(&value, at, sizeof value);
                return normalized ? value / 65535.0f : value;
            }
            case TINYGLTF_COMPONENT_TYPE_SHORT: {
                int16_t value;
                std::memcpy(&value, at, sizeof value);
                return normalized ? std::max(value / 32767.0f, -1.0f) : value;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
                uint32_t value;
                std::memcpy(&value, at, sizeof value);
                return static_cast<float>(value);
            }
            default:
                return 0.0f;
        }
    }
    // Kept apart from `Get` because a float holds whole numbers exactly only up to 16777216; a
    // larger vertex index would be rounded to a neighbour.
    uint32_t GetIndex(size_t element) const {
        const unsigned char* at = data_ + element * static_cast<size_t>(stride_);
        switch (accessor_->componentType) {
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                return at[0];
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                uint16_t value;
                std::memcpy(&value, at, sizeof value);
                return value;
            }
            default: {
                uint32_t value;
                std::memcpy(&value, at, sizeof value);
                return value;
            }
        }
    }
    Vector2 Vec2(size_t i) const { return {Get(i, 0), Get(i, 1)}; }
    Vector3 Vec3(size_t i) const { return {Get(i, 0), Get(i, 1), Get(i, 2)}; }
    Vector4 Vec4(size_t i) const { return {Get(i, 0), Get(i, 1), Get(i, 2), Get(i, 3)}; }

private:
    const tinygltf::Accessor* accessor_ = nullptr;
    const unsigned char* data_ = nullptr;
    int components_ = 0;
    int componentSize_ = 0;
    int stride_ = 0;
};

/// Lists nodes so that each parent comes before its children, depth first from the scene's roots.
std::vector<int> ParentFirstOrder(const tinygltf::Model& model, std::vector<int>& parentOf) {
    // Returns file indices in their new order and fills `parentOf`, which is indexed by the file's
    // numbering with -1 for a node without a parent. If node 2 has child 0 and node 1 stands
    // alone, `parentOf` is [2, -1, -1] and the order is [1, 2, 0].
    const size_t count = model.nodes.size();
    parentOf.assign(count, -1);
    for (size_t i = 0; i < count; ++i) {
        for (int child : model.nodes[i].children) {
            if (child >= 0 && static_cast<size_t>(child) < count)
                parentOf[static_cast<size_t>(child)] = static_cast<int>(i);
        }
    }
    std::vector<int> order;
    std::vector<bool> seen(count, false);
    std::function<void(int)> visit = [&](int node) {
        // A node listed under two parents is still placed only once.
        if (seen[static_cast<size_t>(node)]) return;
        seen[static_cast<size_t>(node)] = true;
        order.push_back(node);
        for (int child : model.nodes[static_cast<size_t>(node)].children) visit(child);
    };
    for (size_t i = 0; i < count; ++i) {
        // Starts from each node that no other names as its child, whichever scene it belongs to.
        if (parentOf[i] < 0) visit(static_cast<int>(i));
    }
    return order;
}

// A node gives either a matrix or separate parts, and the matrix wins. Parts that are missing keep
// the defaults of `NodeData`, which together mean no transform.
void ReadNodeTransform(const tinygltf::Node& source, NodeData& node) {
    if (source.matrix.size() == 16) {
        Matrix4 m;
        for (int c = 0; c < 4; ++c) {
            // Stored column by column, as glm holds it, so element 13 lands in m[3][1], the y
            // translation.
            for (int r = 0; r < 4; ++r) m[c][r] = static_cast<float>(source.matrix[static_cast<size_t>(c * 4 + r)]);
        }
        m = MirrorMatrix(m);
        node.position = Vector3(m[3]);
        // The length of each basis column is the scale along that axis. Dividing it out leaves
        // unit columns, which `quat_cast` needs: (0, 2, 0) gives scale 2 and column (0, 1, 0).
        node.scale = {glm::length(Vector3(m[0])), glm::length(Vector3(m[1])), glm::length(Vector3(m[2]))};
        glm::mat3 basis(Vector3(m[0]) / node.scale.x, Vector3(m[1]) / node.scale.y, Vector3(m[2]) / node.scale.z);
        node.rotation = glm::normalize(glm::quat_cast(basis));
        return;
    }
    if (source.translation.size() == 3) {
        node.position =
            MirrorPoint({static_cast<float>(source.translation[0]), static_cast<float>(source.translation[1]),
                         static_cast<float>(source.translation[2])});
    }
    if (source.rotation.size() == 4) {
        // The file stores x, y, z, w, but the constructor wants w first.
        const Quaternion q(static_cast<float>(source.rotation[3]), static_cast<float>(source.rotation[0]),
                           static_cast<float>(source.rotation[1]), static_cast<float>(source.rotation[2]));
        node.rotation = MirrorRotation(q);
    }
    if (source.scale.size() == 3) {
        // Not mirrored: two sign changes along the same axis cancel, so a scale is the same in
        // both spaces.
        node.scale = {static_cast<float>(source.scale[0]), static_cast<float>(source.scale[1]),
                      static_cast<float>(source.scale[2])};
    }
}

// Positions decide the vertex count, and each other attribute is kept only when it has exactly
// that many elements. The arrays in `out` are therefore either empty or run parallel to the
// positions.
bool ReadPrimitive(const tinygltf::Model& model, const tinygltf::Primitive& source, MeshPrimitiveData& out,
                   const std::string& where) {
    if (source.mode != TINYGLTF_MODE_TRIANGLES && source.mode != -1) {
        Log::Warning("{}: a primitive that is not triangles is skipped", where);
        return false;
    }
    // Only the name is taken; the look itself is found by that name later. Without a material it
    // stays empty.
    if (source.material >= 0 && static_cast<size_t>(source.material) < model.materials.size()) {
        out.material = model.materials[static_cast<size_t>(source.material)].name;
    }
    auto attribute = [&](const char* name) {
        const auto found = source.attributes.find(name);
        // A missing attribute gives a reader with a count of 0, which fails the count tests below
        // because `count` is at least 1.
        return AccessorReader(model, found == source.attributes.end() ? -1 : found->second);
    };
    const AccessorReader positions = attribute("POSITION");
    if (!positions.Valid() || positions.Count() == 0) {
        Log::Error("{}: a primitive without positions", where);
        return false;
    }
    const size_t count = positions.Count();
    out.positions.resize(count);
    for (size_t i = 0; i < count; ++i) out.positions[i] = MirrorPoint(positions.Vec3(i));
    // Taken from the mirrored points; mirroring finished bounds would swap their ends, as x from 1
    // to 3 becomes -3 to -1. Starting at the first point is possible because an empty primitive
    // was refused above.
    out.boundsMin = out.boundsMax = out.positions[0];
    for (const Vector3& p : out.positions) {
        out.boundsMin = glm::min(out.boundsMin, p);
        out.boundsMax = glm::max(out.boundsMax, p);
    }
    if (const auto normals = attribute("NORMAL"); normals.Count() == count) {
        out.normals.resize(count);
        for (size_t i = 0; i < count; ++i) out.normals[i] = MirrorPoint(normals.Vec3(i));
    }
    if (const auto uv = attribute("TEXCOORD_0"); uv.Count() == count) {
        out.uv0.resize(count);
        for (size_t i = 0; i < count; ++i) out.uv0[i] = uv.Vec2(i);
    }
    if (const auto uv = attribute("TEXCOORD_1"); uv.Count() == count) {
        out.uv1.resize(count);
        for (size_t i = 0; i < count; ++i) out.uv1[i] = uv.Vec2(i);
    }
    if (const auto colors = attribute("COLOR_0"); colors.Count() == count) {
        out.colors.resize(count);
        for (size_t i = 0; i < count; ++i) out.colors[i] = colors.Vec4(i);  // A missing alpha reads as 1.
    }
    const auto joints = attribute("JOINTS_0");
    const auto weights = attribute("WEIGHTS_0");
    // Kept only as a pair: joints without weights, or the reverse, leave the mesh rigid.
    if (joints.Count() == count && weights.Count() == count) {
        out.joints.resize(count);
        out.weights.resize(count);
        for (size_t i = 0; i < count; ++i) {
            // Joint numbers pass through float without loss, since 16-bit values fit it exactly.
            // They index the skin's joint list, not the nodes, so reordering the nodes does not
            // touch them.
            for (int c = 0; c < 4; ++c) out.joints[i][static_cast<size_t>(c)] = static_cast<uint16_t>(joints.Get(i, c));
            out.weights[i] = weights.Vec4(i);
        }
    }
    if (source.indices >= 0) {
        const AccessorReader indices(model, source.indices);
        out.indices.resize(indices.Count());
        for (size_t i = 0; i < indices.Count(); ++i) out.indices[i] = indices.GetIndex(i);
    } else {
        // Without indices, each three vertices in turn form a triangle, so the list simply counts
        // up.
        out.indices.resize(count);
        for (size_t i = 0; i < count; ++i) out.indices[i] = static_cast<uint32_t>(i);
    }
    // Drops an incomplete triangle at the end: 8 / 3 * 3 = 6 indices are kept.
    out.indices.resize(out.indices.size() / 3 * 3);
    // Mirroring turns triangles inside out; swapping the outer corners turns (0, 1, 2) into (2, 1,
    // 0) and the front faces outward again.
    for (size_t i = 0; i + 2 < out.indices.size(); i += 3) std::swap(out.indices[i], out.indices[i + 2]);
    for (uint32_t index : out.indices) {
        // Checked here once so that later users can index the vertex arrays directly. One bad
        // index refuses the primitive, and `Read` then gives no model.
        if (index >= count) {
            Log::Error("{}: index {} is past the {} vertices", where, index, count);
            return false;
        }
    }
    return true;
}

// Events are our own addition in the animation's extras: a list called "events" of objects with a
// time and a name. Having none is normal and gives no message; a malformed entry is skipped with a
// warning and the rest are kept.
void ReadEvents(const tinygltf::Value& extras, ClipData& clip, const std::string& where) {
    if (!extras.IsObject() || !extras.Has("events")) return;
    const tinygltf::Value& events = extras.Get("events");
    if (!events.IsArray()) {
        Log::Warning("{}: clip {}: extras.events is not a list", where, clip.name);
        return;
    }
    for (size_t i = 0; i < events.ArrayLen(); ++i) {
        const tinygltf::Value& event = events.Get(static_cast<int>(i));
        if (!event.IsObject() || !event.Has("time") || !event.Has("name") || !event.Get("name").IsString() ||
            !event.Get("time").IsNumber()) {
            Log::Warning("{}: clip {}: event {} needs a time and a name", where, clip.name, i);
            continue;
        }
        clip.events.push_back(
            {static_cast<float>(event.Get("time").GetNumberAsDouble()), event.Get("name").Get<std::string>()});
    }
    // Stable, so events at the same time keep the order of the file.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEventData& a, const AnimationEventData& b) { return a.time < b.time; });
}

// A channel that cannot be used is left out and the others remain, so a clip can come back with
// fewer channels than the file has, or none.
ClipData ReadClip(const tinygltf::Model& model, const tinygltf::Animation& source, const std::string& where) {
    ClipData clip;
    clip.name = source.name;
    for (const auto& channel : source.channels) {
        if (channel.sampler < 0 || static_cast<size_t>(channel.sampler) >= source.samplers.size()) continue;
        if (channel.target_node < 0 || static_cast<size_t>(channel.target_node) >= model.nodes.size()) continue;
        const auto& sampler = source.samplers[static_cast<size_t>(channel.sampler)];
        ClipChannelData out;
        // `target_node` uses the file's numbering, so it is looked up in the file's own node list
        // and not in the reordered one.
        out.node = model.nodes[static_cast<size_t>(channel.target_node)].name;
        if (channel.target_path == "translation")
            out.target = ClipChannelData::Target::Position;
        else if (channel.target_path == "rotation")
            out.target = ClipChannelData::Target::Rotation;
        else if (channel.target_path == "scale")
            out.target = ClipChannelData::Target::Scale;
        else
            continue;  // Morph weights: nothing in the game uses them.
        // Any other interpolation leaves this false.
        out.step = sampler.interpolation == "STEP";
        const bool cubic = sampler.interpolation == "CUBICSPLINE";
        const AccessorReader times(model, sampler.input);
        const AccessorReader values(model, sampler.output);
        const size_t keys = times.Count();
        // A cubic channel needs three values for each key, the others one; more than that is
        // accepted and ignored.
        if (keys == 0 || values.Count() < keys * (cubic ? 3 : 1)) {
            Log::Warning("{}: clip {}: a channel of {} has too few values", where, clip.name, out.node);
            continue;
        }
        out.times.resize(keys);
        out.values.resize(keys);
        for (size_t k = 0; k < keys; ++k) {
            out.times[k] = times.Get(k, 0);
            // Only the middle value is kept and the tangents are dropped: key 2 reads element 7.
            Vector4 v = values.Vec4(cubic ? k * 3 + 1 : k);  // Cubic keys hold (in-tangent, value, out-tangent).
            // The same mirroring as for the nodes, on values held as (x, y, z, w); scales stay
            // untouched.
            if (out.target == ClipChannelData::Target::Position) v.x = -v.x;
            if (out.target == ClipChannelData::Target::Rotation) v = {v.x, -v.y, -v.z, v.w};
            out.values[k] = v;
        }
        // The clip lasts as long as its longest channel, taking the last key as the latest.
        // Channels skipped above do not count, and events do not lengthen it.
        clip.duration = std::max(clip.duration, out.times.back());
        clip.channels.push_back(std::move(out));
    }
    ReadEvents(source.extras, clip, where);
    return clip;
}

// Returning true tells the loader that the picture was handled, so a file that contains some can
// still load.
bool NoImages(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
    return true;  // Pictures come from materials/*.json, never from inside a model.
}

}  // namespace

// Parses the file, renumbers its nodes so that parents come first, then copies meshes, skins and
// clips. What refers to nodes by number must pass through `newIndex`; what refers to meshes and
// skins keeps its number, as those lists keep the file's order. A null result has been logged.
std::shared_ptr<ModelData> AssetReader<ModelData>::Read(const AssetFile& file) {
    const std::string where = file.path.string();
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(NoImages, nullptr);
    tinygltf::Model model;
    std::string error;
    std::string warning;
    // The content decides, not the extension: binary files begin with these four bytes. The size
    // test comes first so that a shorter file is not read past its end.
    const bool binary = file.bytes.size() >= 4 && std::memcmp(file.bytes.data(), "glTF", 4) == 0;
    // The text form also gets the file's folder, from which buffers stored beside it are resolved.
    const bool ok = binary ? loader.LoadBinaryFromMemory(&model, &error, &warning, file.bytes.data(),
                                                         static_cast<unsigned int>(file.bytes.size()))
                           : loader.LoadASCIIFromString(
                                 &model, &error, &warning, reinterpret_cast<const char*>(file.bytes.data()),
                                 static_cast<unsigned int>(file.bytes.size()), file.path.parent_path().string());
    // Written before the result is checked, since a file that loads can carry warnings too.
    if (!warning.empty()) Log::Warning("{}: {}", where, warning);
    if (!ok) {
        Log::Error("{}: not a readable glTF file: {}", where, error);
        return nullptr;
    }

    auto data = std::make_shared<ModelData>();
    std::vector<int> parentOf;
    const std::vector<int> order = ParentFirstOrder(model, parentOf);
    // Maps a file index to its place in the new list: the order [1, 2, 0] gives [2, 0, 1]. A node
    // that was not placed keeps -1.
    std::vector<int> newIndex(model.nodes.size(), -1);
    for (size_t i = 0; i < order.size(); ++i) newIndex[static_cast<size_t>(order[i])] = static_cast<int>(i);

    for (int old : order) {
        const tinygltf::Node& source = model.nodes[static_cast<size_t>(old)];
        NodeData node;
        node.name = source.name;
        const int parent = parentOf[static_cast<size_t>(old)];
        // The parent was placed earlier, so its new number is already known.
        node.parent = parent >= 0 ? newIndex[static_cast<size_t>(parent)] : -1;
        ReadNodeTransform(source, node);
        node.mesh = source.mesh;
        node.skin = source.skin;
        // The size before the push is the index this node is about to get.
        if (node.parent < 0) data->roots.push_back(static_cast<int>(data->nodes.size()));
        data->nodes.push_back(std::move(node));
    }

    for (const auto& mesh : model.meshes) {
        MeshData out;
        out.name = mesh.name;
        for (const auto& primitive : mesh.primitives) {
            MeshPrimitiveData part;
            if (!ReadPrimitive(model, primitive, part, where + ": mesh " + mesh.name)) return nullptr;
            out.primitives.push_back(std::move(part));
        }
        data->meshes.push_back(std::move(out));
    }

    for (const auto& skin : model.skins) {
        SkinData out;
        // Joints keep their order within the skin and only their node numbers are translated, so
        // the vertices' joint indices still fit.
        for (int joint : skin.joints) out.joints.push_back(joint >= 0 ? newIndex[static_cast<size_t>(joint)] : -1);
        const AccessorReader binds(model, skin.inverseBindMatrices);
        // Identity is what the format prescribes when a skin has no bind matrices. Too few of them
        // are ignored as a whole, so the list still has one for each joint.
        out.inverseBinds.assign(out.joints.size(), Matrix4(1.0f));
        if (binds.Count() >= out.joints.size()) {
            for (size_t j = 0; j < out.joints.size(); ++j) {
                Matrix4 m;
                // Component c goes to column c / 4 and row c % 4: c = 13 fills m[3][1].
                for (int c = 0; c < 16; ++c) m[c / 4][c % 4] = binds.Get(j, c);
                out.inverseBinds[j] = MirrorMatrix(m);
            }
        }
        data->skins.push_back(std::move(out));
    }

    for (const auto& animation : model.animations) data->clips.push_back(ReadClip(model, animation, where));
    return data;
}

}  // namespace Engine
