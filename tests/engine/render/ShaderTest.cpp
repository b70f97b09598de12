#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/assets/Assets.hpp"
#include "engine/log/Log.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/Shader.hpp"
#include "engine/render/ShaderLibrary.hpp"

using namespace Engine;

namespace {

// A shader that does not compile shows only when something first draws with it, maybe late in a match:
// build them all here, rigid and skinned.
TEST(ShaderTest, EveryShaderCompilesAndLinks) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Assets::SetRoot(MORWICK_ASSETS);
    auto window = Window::Open({.width = 64, .height = 64, .vsync = false});
    if (!window) GTEST_SKIP() << Window::LastError();
    const std::string_view extensions[] = {".frag"};
    const auto shaders = Assets::List("shaders", extensions);
    ASSERT_GE(shaders.size(), 11u);
    const uint64_t errorsBefore = Log::ErrorCount();
    for (const std::string& path : shaders) {
        const std::string name = path.substr(path.rfind('/') + 1);
        EXPECT_TRUE(Shader::Exists(name)) << name;
        for (uint32_t variant : {0u, static_cast<uint32_t>(Detail::Skinned)}) {
            EXPECT_NE(Detail::GetProgram(name, variant), nullptr) << name << " variant " << variant;
        }
    }
    EXPECT_NE(Detail::GetProgram("sky", Detail::FullScreen), nullptr);
    EXPECT_EQ(Log::ErrorCount(), errorsBefore);
}

}  // namespace
