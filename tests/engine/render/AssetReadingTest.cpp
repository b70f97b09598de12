// Reading pictures and material files, without a GL context: only what they say is checked.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "engine/assets/Assets.hpp"
#include "engine/assets/Json.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SpawnModel.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/World.hpp"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// A white 6 x 4 picture.
constexpr unsigned char TinyPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x06, 0x00, 0x00, 0x00, 0x04, 0x08, 0x06, 0x00, 0x00, 0x00, 0xad, 0x04, 0x4e, 0x43, 0x00, 0x00, 0x00,
    0x0f, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0x8f, 0x03, 0x30, 0x50, 0x4f, 0x02, 0x00, 0xae, 0xb2,
    0x5f, 0xa1, 0xb5, 0x99, 0x34, 0x22, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// Gives each test a small asset folder of its own, with shader files, a picture and room for
// materials. The asset root is shared by the whole program, so it is pointed at this folder for
// the test and back to the real assets afterwards.
class AssetReadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes that run at the same time out of each
        // other's files.
        root = fs::temp_directory_path() / ("morwick-render-" + std::to_string(::getpid()));
        fs::create_directories(root / "shaders");
        fs::create_directories(root / "materials");
        fs::create_directories(root / "textures");
        // Empty files are enough, because these tests need the shader names to exist and compile
        // nothing.
        for (const char* file : {"standard.vert", "standard.frag", "net.vert", "net.frag"})
            Write("shaders/" + std::string(file), "");
        // The stream is a temporary, so it is closed and the picture fully written when this
        // statement ends.
        std::ofstream(root / "textures/crowd.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(TinyPng), sizeof TinyPng);
        Assets::SetRoot(root);
        DataErrors::Reset();
    }
    void TearDown() override {
        // Clears the scene while the test's folder still exists, then restores the root before the
        // folder is removed.
        World::Clear();
        Assets::SetRoot(MORWICK_ASSETS);
        fs::remove_all(root);
        DataErrors::Reset();
    }
    // Opening a file does not create its folders, so the path must lie in one made by SetUp.
    void Write(const std::string& path, const std::string& text) { std::ofstream(root / path) << text; }
    fs::path root;
};

TEST_F(AssetReadingTest, MaterialFileGivesShaderValuesPicturesAndStates) {
    // The shape of each property decides its kind: one number is a float, four are a vector and a
    // string is a picture's path.
    Write("materials/goalnet.json", R"({"shader": "net", "color": [1, 1, 1, 0.8], "texture": "textures/crowd.png",
        "properties": {"_CordWidth": 0.2, "_Cells": [30, 12, 0, 0], "_MaskTexture": "textures/crowd.png"},
        "transparent": true, "doubleSided": true})");
    auto material = Material::Load("goalnet");
    ASSERT_TRUE(material);
    EXPECT_EQ(material->ShaderName(), "net");
    EXPECT_EQ(material->GetColor(), Color(1, 1, 1, 0.8f));
    ASSERT_TRUE(material->MainTexture());
    EXPECT_EQ(material->MainTexture()->Width(), 6);
    EXPECT_FLOAT_EQ(material->GetFloat("_CordWidth"), 0.2f);
    EXPECT_EQ(material->GetVector("_Cells"), Vector4(30, 12, 0, 0));
    EXPECT_TRUE(material->GetTexture("_MaskTexture"));
    EXPECT_EQ(material->blend, Material::Blend::Transparent);
    EXPECT_TRUE(material->doubleSided);
    EXPECT_FALSE(material->castShadows) << "transparent surfaces cast none unless told";
    // Compares the pointers, not the contents, so a second load must return the very same object.
    EXPECT_EQ(Material::Load("goalnet"), material) << "one shared material per file";
    EXPECT_EQ(DataErrors::Count(), 0);
}

TEST_F(AssetReadingTest, BadMaterialDataIsReportedWithTheFileAndKey) {
    // The three faults lie in separate keys, so a count of three also shows that reading goes on
    // after each one.
    Write("materials/broken.json",
          R"({"shader": "sparkle", "properties": {"_Bad": [1, 2], "_Gone": "textures/none.png"}})");
    Material::Load("broken");
    EXPECT_EQ(DataErrors::Count(), 3) << "unknown shader, a two-number value, a missing picture";
    // A material with no file still draws, plainly, and every user shares the stand-in.
    auto missing = Material::Load("nothing-here");
    EXPECT_EQ(missing->ShaderName(), "standard");
    EXPECT_EQ(Material::Load("nothing-here"), missing);
}

TEST_F(AssetReadingTest, NearAndFarMeshesOfAModelSwapByDistance) {
    auto model = std::make_shared<ModelData>();
    // The two meshes are alike, and only their names, Body and BodyLod, mark one as the near
    // version and the other as the far one.
    model->meshes.push_back({"Body", {Meshes::Box(Vector3(1.0f))}});
    model->meshes.push_back({"BodyLod", {Meshes::Box(Vector3(1.0f))}});
    NodeData body, lod, bone;
    body.name = "Body", body.mesh = 0;
    lod.name = "BodyLod", lod.mesh = 1;
    bone.name = "Hips";
    // All three nodes are roots, and Find looks them up directly below the spawned object. The
    // bone comes first, so node and mesh indices differ: Body is node 1 with mesh 0.
    model->nodes = {bone, body, lod};
    model->roots = {0, 1, 2};
    GameObject& root = SpawnModel(model, "Figure");
    const auto* nearRenderer = root.GetTransform().Find("Body")->Owner().GetComponent<Renderer>();
    const auto* farRenderer = root.GetTransform().Find("BodyLod")->Owner().GetComponent<Renderer>();
    ASSERT_TRUE(nearRenderer && farRenderer);
    EXPECT_EQ(nearRenderer->lod, Renderer::Lod::Near);
    EXPECT_EQ(farRenderer->lod, Renderer::Lod::Far);
    // A node without a mesh still becomes an object, but gets no Renderer.
    EXPECT_EQ(root.GetTransform().Find("Hips")->Owner().GetComponent<Renderer>(), nullptr);
}

}  // namespace

TEST(PictureChannels, TheLineMaskKeepsOneChannelAndColourPicturesFour) {
    // This test has no fixture, so it sets the root to the real assets itself.
    Assets::SetRoot(MORWICK_ASSETS);
    const auto markings = Assets::Load<Texture>("textures/stadium/markings_mask");
    ASSERT_TRUE(markings);
    // At 4096 pixels wide the channel count matters: one byte a pixel takes a quarter of the
    // memory of four.
    EXPECT_EQ(markings->PixelFormat(), Texture::Format::Alpha8) << "the pitch's lines, one number a pixel";
    EXPECT_EQ(markings->Width(), 4096);
    const auto crowd = Assets::Load<Texture>("textures/stadium/crowd");
    ASSERT_TRUE(crowd);
    EXPECT_EQ(crowd->PixelFormat(), Texture::Format::Rgba8);
}
