// Stand-ins for the render module's textures and interface batch, so the shell's tests link on their own.
// They are weak: once the real ones are linked in, those win.
#include <memory>

#include "engine/render/InterfaceBatch.hpp"
#include "engine/render/Texture.hpp"

namespace Engine {

namespace {
struct CpuTexture final : Texture {
    CpuTexture(int width, int height, Format format) : Texture(width, height, format) {}
};
}  // namespace

[[gnu::weak]] Texture::~Texture() = default;
[[gnu::weak]] std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::span<const uint8_t>,
                                                           Format format, Settings) {
    return std::make_shared<CpuTexture>(width, height, format);
}
[[gnu::weak]] void Texture::Update(int, int, int, int, std::span<const uint8_t>) {}
[[gnu::weak]] int InterfaceBatch::AddPass(int, std::function<void()>) { return 1; }
[[gnu::weak]] void InterfaceBatch::RemovePass(int) {}
[[gnu::weak]] void InterfaceBatch::BeginList(const Matrix4&, bool) {}
[[gnu::weak]] void InterfaceBatch::AddQuad(const std::array<InterfaceVertex, 4>&, const Texture*,
                                           const std::optional<ClipRect>&) {}

}  // namespace Engine
