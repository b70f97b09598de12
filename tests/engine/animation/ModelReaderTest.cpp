/*
 * Checks that a model file, once read, gives nodes, meshes, skins and clips in game space, where
 * +x is the figure's right and +z its front. Most tests describe a small model as a fixture, write
 * it to bytes and pass those to the reader; the others read files kept on disk. Joint places are
 * compared by adding local positions up the parent chain, which skips rotations and so needs every
 * parent to be unrotated at rest.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "GltfFixture.hpp"
#include "engine/assets/Model.hpp"
#include "engine/log/Log.hpp"

using namespace Engine;

namespace {

// The second field of a bone is its parent's index, with -1 for a root. Positions are local, so
// RightHand rests at (0.5, 1.05, 0.2) in the model. Its own yaw does not move that point, and Hips
// is unrotated.
Fixture::Glb TwoBones() {
    Fixture::Glb glb;
    glb.bones = {{"Hips", -1, {0.0f, 0.95f, 0.0f}, Math::Identity},
                 {"RightHand", 0, {0.5f, 0.1f, 0.2f}, Math::Euler(0.0f, 30.0f, 0.0f)}};
    return glb;
}

TEST(ModelReaderTest, GameSpaceSurvivesTheMirroredFile) {
    Fixture::Glb glb = TwoBones();
    // A triangle whose front (cross of its edges) faces +z in game space, on the right of the figure.
    glb.meshes.push_back({0, {{0.2f, 0.0f, 0.0f}, {0.4f, 0.0f, 0.0f}, {0.2f, 0.3f, 0.0f}}, {0, 1, 2}, true});
    // The track on bone 1 turns and the track on bone 0 travels, so each kind of channel is
    // covered. The events are given latest first to make the reader sort them.
    Fixture::Clip clip{"Walk",
                       {0.0f, 1.0f},
                       {{1, {Math::Identity, Math::Euler(0.0f, 45.0f, 0.0f)}}},
                       {{0, {Vector3(0.0f, 0.95f, 0.0f), Vector3(0.3f, 0.95f, 1.0f)}}},
                       {{0.7f, "B"}, {0.25f, "A"}}};
    glb.clips.push_back(clip);

    const auto model = AssetReader<ModelData>::Read(glb.Write());
    ASSERT_TRUE(model);
    ASSERT_EQ(model->nodes.size(), 2u);
    const NodeData& hand = model->nodes[static_cast<size_t>(model->FindNode("RightHand"))];
    EXPECT_NEAR(hand.position.x, 0.5f, 1e-5f) << "the right hand stays at +x";
    EXPECT_NEAR(hand.position.z, 0.2f, 1e-5f);
    EXPECT_NEAR(Math::EulerAngles(hand.rotation).y, 30.0f, 1e-3f) << "a yaw toward +x stays a yaw toward +x";

    // The edges from the first corner are (0.2, 0, 0) and (0, 0.3, 0), whose cross product is (0,
    // 0, 0.06), a front toward +z. Mirroring one axis turns a triangle inside out, so position and
    // winding have to be checked together.
    const MeshPrimitiveData& triangle = model->meshes.at(0).primitives.at(0);
    EXPECT_NEAR(triangle.positions[1].x, 0.4f, 1e-6f);
    EXPECT_EQ(triangle.indices, (std::vector<uint32_t>{0, 1, 2})) << "winding as the script wrote it";
    // Negating an x range also swaps its ends: 0.2 to 0.4 becomes -0.4 to -0.2. Both bounds are
    // checked so that a minimum and maximum left in each other's place would show.
    EXPECT_NEAR(triangle.boundsMax.x, 0.4f, 1e-6f);
    EXPECT_NEAR(triangle.boundsMin.x, 0.2f, 1e-6f);
    ASSERT_EQ(triangle.joints.size(), 3u);

    // Each inverse bind undoes its joint's rest placement in game space.
    ASSERT_EQ(model->skins.size(), 1u);
    const SkinData& skin = model->skins[0];
    for (size_t j = 0; j < skin.joints.size(); ++j) {
        Vector3 rest(0.0f);
        // Climbs from the joint to its root, whose parent is negative, and adds the local
        // positions on the way.
        for (int at = skin.joints[j]; at >= 0; at = model->nodes[static_cast<size_t>(at)].parent) {
            rest += model->nodes[static_cast<size_t>(at)].position;
        }
        // With w = 1 the matrix's translation takes part, so the joint's rest point must land on
        // the origin. This tests where the joint is, not how it is turned.
        const Vector4 origin = skin.inverseBinds[j] * Vector4(rest, 1.0f);
        EXPECT_NEAR(glm::length(Vector3(origin)), 0.0f, 1e-5f) << "joint " << j;
    }

    const ClipData* walk = model->FindClip("Walk");
    ASSERT_TRUE(walk);
    EXPECT_FLOAT_EQ(walk->duration, 1.0f);
    ASSERT_EQ(walk->events.size(), 2u);
    EXPECT_EQ(walk->events[0].name, "A") << "events are sorted by time";
    EXPECT_FLOAT_EQ(walk->events[1].time, 0.7f);
    for (const auto& channel : walk->channels) {
        // The last key is the one at 1 s. Both channel kinds share a four-number value, and a
        // position uses only the first three.
        const Vector4 last = channel.values.back();
        if (channel.target == ClipChannelData::Target::Position) {
            EXPECT_NEAR(last.x, 0.3f, 1e-6f) << "root travel to the right stays to the right";
        } else {
            // Rotation keys are stored as x, y, z, w, while the constructor takes w first.
            const Quaternion q(last.w, last.x, last.y, last.z);
            EXPECT_NEAR(Math::EulerAngles(q).y, 45.0f, 1e-3f);
        }
    }
}

// Written by data/handedness.py through the art pipeline's own writer.
TEST(ModelReaderTest, FileFromTheArtWriterReadsBackInGameSpace) {
    const auto path = std::filesystem::path(MORWICK_TESTS_DIR) / "engine" / "animation" / "data" / "handedness.glb";
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    AssetFile file;
    file.path = path;
    // Stream buffer iterators copy raw bytes without skipping whitespace, which binary data needs;
    // the empty braces make the end iterator.
    file.bytes.assign(std::istreambuf_iterator<char>(in), {});
    const auto model = AssetReader<ModelData>::Read(file);
    ASSERT_TRUE(model);

    // Rest place of a named node, found by adding local positions up to the root. An unknown name
    // gives a negative index, so the loop does not run and the result is zero.
    auto world = [&](std::string_view name) {
        Vector3 sum(0.0f);
        for (int at = model->FindNode(name); at >= 0; at = model->nodes[static_cast<size_t>(at)].parent) {
            sum += model->nodes[static_cast<size_t>(at)].position;
        }
        return sum;
    };
    EXPECT_NEAR(world("RightHand").x, 0.521f, 1e-4f) << "the right hand is at +x";
    EXPECT_NEAR(world("LeftHand").x, -0.521f, 1e-4f);
    EXPECT_NEAR(world("RightToes").z, 0.115f, 1e-4f) << "toes point along +z";

    const int marker = model->FindNode("Marker");
    ASSERT_GE(marker, 0);
    const MeshPrimitiveData& triangle =
        model->meshes.at(static_cast<size_t>(model->nodes[static_cast<size_t>(marker)].mesh)).primitives.at(0);
    // Corners are fetched through the indices, so the cross product below tests the winding as it
    // would be drawn, whatever order the positions are stored in.
    const Vector3 a = triangle.positions[triangle.indices[0]];
    const Vector3 b = triangle.positions[triangle.indices[1]];
    const Vector3 c = triangle.positions[triangle.indices[2]];
    EXPECT_GT(a.x, 0.5f);
    EXPECT_GT(glm::cross(b - a, c - a).z, 0.0f) << "it faces +z as the script made it";
    EXPECT_NEAR(triangle.normals[0].z, 1.0f, 1e-6f);

    const SkinData& skin = model->skins.at(0);
    for (size_t j = 0; j < skin.joints.size(); ++j) {
        const std::string& name = model->nodes[static_cast<size_t>(skin.joints[j])].name;
        const Vector4 origin = skin.inverseBinds[j] * Vector4(world(name), 1.0f);
        EXPECT_NEAR(glm::length(Vector3(origin)), 0.0f, 1e-4f) << name;
    }

    const ClipData* reach = model->FindClip("Reach");
    ASSERT_TRUE(reach);
    ASSERT_EQ(reach->events.size(), 1u);
    EXPECT_EQ(reach->events[0].name, "BallHitEvent");
    EXPECT_FLOAT_EQ(reach->events[0].time, 0.5f);
    for (const ClipChannelData& channel : reach->channels) {
        const Vector4 end = channel.values.back();
        // Only the Hips channel is read as a position here; any other channel in this clip is
        // taken for a rotation.
        if (channel.node == "Hips") {
            EXPECT_NEAR(end.x, 0.2f, 1e-6f) << "root travel to the right";
            EXPECT_NEAR(end.z, 1.0f, 1e-6f);
        } else {
            const Quaternion turn(end.w, end.x, end.y, end.z);
            // Compares the directions that the two rotations give, not their four numbers, because
            // a quaternion and its negative are the same turn.
            EXPECT_NEAR(glm::length((turn * Math::Forward) - Math::Euler(0.0f, 30.0f, 0.0f) * Math::Forward), 0.0f,
                        1e-5f)
                << "a turn of +z toward +x";
        }
    }
}

TEST(ModelReaderTest, ParentsComeBeforeChildrenWhateverTheFileOrder) {
    Fixture::Glb glb = TwoBones();
    glb.bones.push_back({"RightFinger", 1, {0.1f, 0.0f, 0.0f}, Math::Identity});
    // Writes the finger first and the hips last, so each child stands ahead of its parent in the
    // file and the reader must reorder them.
    glb.fileOrder = {2, 1, 0};
    glb.meshes.push_back({0, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2}, true});
    const auto model = AssetReader<ModelData>::Read(glb.Write());
    ASSERT_TRUE(model);
    // A root passes as well, since -1 is less than any index. With this order one forward pass
    // over the nodes meets each parent before its children.
    for (size_t i = 0; i < model->nodes.size(); ++i) EXPECT_LT(model->nodes[i].parent, static_cast<int>(i));
    EXPECT_EQ(model->nodes[0].name, "Hips");
    EXPECT_EQ(model->roots, std::vector<int>{0});
    // Skin joints follow the new order.
    const SkinData& skin = model->skins.at(0);
    // The joint list keeps the order of the fixture's bones, but its numbers must point into the
    // reordered nodes. Comparing names catches an index that still refers to the file's order.
    for (size_t j = 0; j < skin.joints.size(); ++j) {
        EXPECT_EQ(model->nodes[static_cast<size_t>(skin.joints[j])].name, glb.bones[j].name);
    }
}

TEST(ModelReaderTest, DamagedFileIsRefusedWithAnError) {
    AssetFile file = TwoBones().Write();
    // Half the bytes are gone, so the length stated in the file's header no longer matches what is
    // there.
    file.bytes.resize(file.bytes.size() / 2);
    // The error count is a running total that earlier tests may have raised, so only its growth
    // counts.
    const auto before = Log::ErrorCount();
    EXPECT_FALSE(AssetReader<ModelData>::Read(file));
    EXPECT_GT(Log::ErrorCount(), before);
}

TEST(ModelReaderTest, ClipFileOfTheAssetsKeepsItsContract) {
    const auto path = std::filesystem::path(MORWICK_ASSETS) / "animations" / "player.glb";
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "no clip file yet";
    Assets::SetRoot(MORWICK_ASSETS);
    const auto clips = Assets::Load<ModelData>("animations/player");
    ASSERT_TRUE(clips);
    EXPECT_FALSE(clips->clips.empty());
    for (const ClipData& clip : clips->clips) {
        EXPECT_GT(clip.duration, 0.0f) << clip.name;
        // Channels name their node by text, so each name must be found among the nodes of the same
        // file.
        for (const auto& channel : clip.channels) EXPECT_GE(clips->FindNode(channel.node), 0) << clip.name;
        for (const auto& event : clip.events) {
            EXPECT_GE(event.time, 0.0f) << clip.name;
            // The small allowance covers rounding for an event placed on the clip's last moment.
            EXPECT_LE(event.time, clip.duration + 1e-3f) << clip.name;
        }
    }
}

}  // namespace
