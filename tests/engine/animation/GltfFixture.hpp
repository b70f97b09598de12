/*
 * Builds a complete binary glTF asset in memory from plain lists of bones, clips and meshes,
 * without touching the disk. A test fills the lists of Glb and calls Write, which emits meshes and
 * skin first, then nodes, then animations, and last wraps the JSON and the binary data into one
 * file. The small helpers append raw bytes to a shared buffer and return the index by which the
 * JSON refers to them. Bones are numbered by their place in the list throughout, and Write alone
 * translates those numbers into node positions in the file.
 */
#pragma once
// Writes small binary glTF files from game-space data the way art/lib/gltf.py does: x mirrored, rotations
// (x, y, z, w) -> (x, -y, -z, w), triangles reversed, inverse binds as translations, events in extras.
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Assets.hpp"
#include "engine/math/Math.hpp"

namespace Fixture {

using Engine::Quaternion;
using Engine::Vector3;

// The parent is an index into Glb::bones, with -1 for a root. Position and rotation are relative
// to that parent.
struct Bone {
    std::string name;
    int parent = -1;
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// The int in each pair is a bone index. All channels share the one list of times, so each needs
// one value per time. Times must ascend, because the first and last are written as the smallest
// and largest.
struct Clip {
    std::string name;
    std::vector<float> times;
    std::vector<std::pair<int, std::vector<Quaternion>>> rotations;
    std::vector<std::pair<int, std::vector<Vector3>>> translations;
    std::vector<std::pair<float, std::string>> events;
};

// The node is a bone index, not a position in the file. A node can refer to one mesh only, so of
// two meshes on the same bone the later one is used.
struct Mesh {
    int node = 0;  ///< The node that carries it.
    std::vector<Vector3> positions;
    // Three vertex indices per triangle; a leftover one or two at the end are dropped.
    std::vector<uint32_t> triangles;
    bool skinned = false;  ///< Skinned to every bone, with rest positions as inverse binds.
};

class Glb {
public:
    std::vector<Bone> bones;
    std::vector<Clip> clips;
    std::vector<Mesh> meshes;
    /// Lists the nodes in this order in the file (parents may come after children); empty keeps bone order.
    std::vector<int> fileOrder;

    // Const for the caller, although it refills the mutable buffers. They are cleared first, so a
    // second call starts afresh instead of adding to the first.
    Engine::AssetFile Write() const {
        buffer_.clear();
        accessors_.clear();
        views_.clear();
        std::vector<int> order = fileOrder;
        if (order.empty()) {
            for (size_t i = 0; i < bones.size(); ++i) order.push_back(static_cast<int>(i));
        }
        // Maps a bone index to its node position in the file: fileOrder {2, 0, 1} gives slot {1,
        // 2, 0}. A fileOrder that is not empty must therefore list every bone exactly once; one
        // left out would keep slot 0 and pass for the first node.
        std::vector<int> slot(bones.size());
        for (size_t i = 0; i < order.size(); ++i) slot[static_cast<size_t>(order[i])] = static_cast<int>(i);

        std::string meshesJson;
        std::vector<int> meshOf(bones.size(), -1);
        std::string skinJson;
        for (size_t m = 0; m < meshes.size(); ++m) {
            const Mesh& mesh = meshes[m];
            std::vector<float> positions;
            for (const Vector3& p : mesh.positions) positions.insert(positions.end(), {-p.x, p.y, p.z});
            const int position = Floats(positions, "VEC3");
            std::vector<uint32_t> indices;
            // Mirroring x turns every triangle inside out; swapping the first and last index turns
            // it back, so {0, 1, 2} becomes {2, 1, 0}.
            for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
                indices.insert(indices.end(), {mesh.triangles[t + 2], mesh.triangles[t + 1], mesh.triangles[t]});
            }
            const int index = Indices(indices);
            std::string attributes = "\"POSITION\":" + std::to_string(position);
            if (mesh.skinned) {
                std::vector<float> weights;
                std::vector<uint8_t> joints;
                for (size_t v = 0; v < mesh.positions.size(); ++v) {
                    // Every vertex hangs with full weight on joint 0. The joint list below runs in
                    // bone order, so that is the first bone, wherever it stands in the file.
                    weights.insert(weights.end(), {1, 0, 0, 0});
                    joints.insert(joints.end(), {0, 0, 0, 0});
                }
                attributes += ",\"WEIGHTS_0\":" + std::to_string(Floats(weights, "VEC4"));
                attributes += ",\"JOINTS_0\":" + std::to_string(Bytes(joints, "VEC4"));
                std::vector<float> binds;
                std::string joints_;
                // Matrices and joints are paired by position, so both are filled in the same pass.
                // The matrices are stored column by column, which puts the translation in the last
                // four numbers. A bone at x = 0.2 is written at -0.2, and its inverse bind moves
                // it back by +0.2.
                for (size_t b = 0; b < bones.size(); ++b) {
                    const Vector3 world = WorldRest(static_cast<int>(b));
                    binds.insert(binds.end(), {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -world.x, -world.y, -world.z, 1});
                    joints_ += (b ? "," : "") + std::to_string(slot[b]);
                }
                // Assigned, not appended: the file holds a single skin, and every skinned node
                // refers to it as skin 0. The trailing comma lets the text be dropped in below, or
                // be empty when nothing is skinned.
                skinJson = "\"skins\":[{\"joints\":[" + joints_ +
                           "],\"inverseBindMatrices\":" + std::to_string(Floats(binds, "MAT4")) + "}],";
            }
            meshesJson += std::string(m ? "," : "") + "{\"name\":\"mesh" + std::to_string(m) +
                          "\",\"primitives\":[{\"attributes\":{" + attributes +
                          "},\"indices\":" + std::to_string(index) + "}]}";
            meshOf[static_cast<size_t>(mesh.node)] = static_cast<int>(m);
        }

        std::string nodes;
        std::string roots;
        for (size_t i = 0; i < order.size(); ++i) {
            const int b = order[i];
            const Bone& bone = bones[static_cast<size_t>(b)];
            std::string children;
            // Bones know only their parent while glTF lists children, so each node searches all
            // the bones for its own.
            for (size_t c = 0; c < bones.size(); ++c) {
                if (bones[c].parent == b) children += (children.empty() ? "" : ",") + std::to_string(slot[c]);
            }
            nodes += std::string(i ? "," : "") + "{\"name\":\"" + bone.name + "\",\"translation\":[" +
                     Number(-bone.position.x) + "," + Number(bone.position.y) + "," + Number(bone.position.z) +
                     "],\"rotation\":[" + Number(bone.rotation.x) + "," + Number(-bone.rotation.y) + "," +
                     Number(-bone.rotation.z) + "," + Number(bone.rotation.w) + "]";
            if (!children.empty()) nodes += ",\"children\":[" + children + "]";
            if (meshOf[static_cast<size_t>(b)] >= 0) {
                nodes += ",\"mesh\":" + std::to_string(meshOf[static_cast<size_t>(b)]);
                if (meshes[static_cast<size_t>(meshOf[static_cast<size_t>(b)])].skinned) nodes += ",\"skin\":0";
            }
            nodes += "}";
            // The loop position i already is the node's place in the file, so no lookup through
            // slot is needed here.
            if (bone.parent < 0) roots += (roots.empty() ? "" : ",") + std::to_string(i);
        }

        std::string animations;
        for (size_t a = 0; a < clips.size(); ++a) {
            const Clip& clip = clips[a];
            // One accessor of times serves all channels of the clip. glTF demands smallest and
            // largest values for these times, hence the bounds.
            const int clock = Floats(clip.times, "SCALAR", true);
            std::string samplers;
            std::string channels;
            int count = 0;
            // Adds one sampler and the channel that uses it, so the two always share the index
            // count. No interpolation is named, and glTF then takes it as linear.
            auto add = [&](int node, const char* path, int output) {
                samplers += std::string(count ? "," : "") + "{\"input\":" + std::to_string(clock) +
                            ",\"output\":" + std::to_string(output) + "}";
                channels += std::string(count ? "," : "") + "{\"sampler\":" + std::to_string(count) +
                            ",\"target\":{\"node\":" + std::to_string(slot[static_cast<size_t>(node)]) +
                            ",\"path\":\"" + path + "\"}}";
                ++count;
            };
            for (const auto& [node, values] : clip.rotations) {
                std::vector<float> out;
                for (const Quaternion& q : values) out.insert(out.end(), {q.x, -q.y, -q.z, q.w});
                add(node, "rotation", Floats(out, "VEC4"));
            }
            for (const auto& [node, values] : clip.translations) {
                std::vector<float> out;
                for (const Vector3& v : values) out.insert(out.end(), {-v.x, v.y, v.z});
                add(node, "translation", Floats(out, "VEC3"));
            }
            std::string events;
            for (size_t e = 0; e < clip.events.size(); ++e) {
                // Names go into the JSON as they are, with no escaping, so they must not contain
                // quotes or backslashes.
                events += std::string(e ? "," : "") + "{\"time\":" + Number(clip.events[e].first) + ",\"name\":\"" +
                          clip.events[e].second + "\"}";
            }
            animations += std::string(a ? "," : "") + "{\"name\":\"" + clip.name + "\",\"samplers\":[" + samplers +
                          "],\"channels\":[" + channels + "],\"extras\":{\"events\":[" + events + "]}}";
        }

        std::string json = "{\"asset\":{\"version\":\"2.0\"},\"scene\":0,\"scenes\":[{\"nodes\":[" + roots +
                           "]}],\"nodes\":[" + nodes + "]";
        // glTF does not allow empty lists for these two, so the keys are left out altogether.
        if (!meshesJson.empty()) json += ",\"meshes\":[" + meshesJson + "]";
        if (!animations.empty()) json += ",\"animations\":[" + animations + "]";
        json += "," + skinJson + "\"accessors\":[" + Join(accessors_) + "],\"bufferViews\":[" + Join(views_) +
                "],\"buffers\":[{\"byteLength\":" + std::to_string(buffer_.size()) + "}]}";
        while (json.size() % 4) json += ' ';

        Engine::AssetFile file;
        file.resourcePath = "fixture";
        file.path = "fixture.glb";
        // Writes the lowest byte first, as the format asks, whatever the machine's own order: 2
        // becomes 02 00 00 00.
        auto u32 = [&](uint32_t v) {
            for (int i = 0; i < 4; ++i) file.bytes.push_back(static_cast<unsigned char>(v >> (8 * i)));
        };
        // A header of 12 bytes, then two chunks with 8 bytes of header each: 400 bytes of JSON and
        // 120 of data give 548. The JSON must already be padded to a multiple of four here, since
        // its size is written twice.
        const uint32_t total = static_cast<uint32_t>(12 + 8 + json.size() + 8 + buffer_.size());
        file.bytes.insert(file.bytes.end(), {'g', 'l', 'T', 'F'});
        u32(2);
        u32(total);
        u32(static_cast<uint32_t>(json.size()));
        file.bytes.insert(file.bytes.end(), {'J', 'S', 'O', 'N'});
        file.bytes.insert(file.bytes.end(), json.begin(), json.end());
        u32(static_cast<uint32_t>(buffer_.size()));
        // Chunk types are four bytes long, so the closing zero is part of the type.
        file.bytes.insert(file.bytes.end(), {'B', 'I', 'N', '\0'});
        file.bytes.insert(file.bytes.end(), buffer_.begin(), buffer_.end());
        return file;
    }

private:
    // Adds up positions from the bone to its root and leaves rotations out, so the result is the
    // rest place only while no parent in the chain is rotated.
    Vector3 WorldRest(int bone) const {
        Vector3 sum(0.0f);
        for (int at = bone; at >= 0; at = bones[static_cast<size_t>(at)].parent)
            sum += bones[static_cast<size_t>(at)].position;
        return {-sum.x, sum.y, sum.z};  // Written mirrored; the caller negates again for the inverse.
    }
    // Keeps six decimals: 1/3 becomes 0.333333, and anything much below a millionth becomes 0.
    // This touches node transforms, time bounds and event times; values in the binary buffer keep
    // full precision.
    static std::string Number(float v) { return std::to_string(v); }
    static std::string Join(const std::vector<std::string>& parts) {
        std::string out;
        for (size_t i = 0; i < parts.size(); ++i) out += (i ? "," : "") + parts[i];
        return out;
    }
    // Appends the bytes and pads with zeros so that the next view starts on a multiple of four.
    // The recorded length leaves the padding out: 6 bytes take up 8 but are listed as 6.
    int View(const void* data, size_t bytes) const {
        const size_t offset = buffer_.size();
        const auto* p = static_cast<const unsigned char*>(data);
        buffer_.insert(buffer_.end(), p, p + bytes);
        while (buffer_.size() % 4) buffer_.push_back(0);
        views_.push_back("{\"buffer\":0,\"byteOffset\":" + std::to_string(offset) +
                         ",\"byteLength\":" + std::to_string(bytes) + "}");
        return static_cast<int>(views_.size() - 1);
    }
    // Numbers per element. Any type not listed counts as 2, so a new type needs its own case or
    // its element count comes out wrong.
    static int Width(const std::string& type) {
        return type == "SCALAR" ? 1 : type == "VEC3" ? 3 : type == "VEC4" ? 4 : type == "MAT4" ? 16 : 2;
    }
    // Divides by the width to count elements: 24 floats of type VEC4 are 6 elements. The bounds
    // are simply the first and last value, which is right only for ascending scalars.
    int Floats(const std::vector<float>& values, const std::string& type, bool bounds = false) const {
        const int view = View(values.data(), values.size() * sizeof(float));
        std::string accessor = "{\"bufferView\":" + std::to_string(view) + ",\"componentType\":5126,\"count\":" +
                               std::to_string(values.size() / static_cast<size_t>(Width(type))) + ",\"type\":\"" +
                               type + "\"";
        if (bounds && !values.empty())
            accessor += ",\"min\":[" + Number(values.front()) + "],\"max\":[" + Number(values.back()) + "]";
        accessors_.push_back(accessor + "}");
        return static_cast<int>(accessors_.size() - 1);
    }
    int Bytes(const std::vector<uint8_t>& values, const std::string& type) const {
        const int view = View(values.data(), values.size());
        accessors_.push_back("{\"bufferView\":" + std::to_string(view) + ",\"componentType\":5121,\"count\":" +
                             std::to_string(values.size() / static_cast<size_t>(Width(type))) + ",\"type\":\"" + type +
                             "\"}");
        return static_cast<int>(accessors_.size() - 1);
    }
    int Indices(const std::vector<uint32_t>& values) const {
        const int view = View(values.data(), values.size() * sizeof(uint32_t));
        accessors_.push_back("{\"bufferView\":" + std::to_string(view) + ",\"componentType\":5125,\"count\":" +
                             std::to_string(values.size()) + ",\"type\":\"SCALAR\"}");
        return static_cast<int>(accessors_.size() - 1);
    }

    // The three belong together: accessors refer to views by index, and views to the buffer by
    // offset. Clearing one without the others would leave references to the wrong data.
    mutable std::vector<unsigned char> buffer_;
    mutable std::vector<std::string> accessors_;
    mutable std::vector<std::string> views_;
};

}  // namespace Fixture
