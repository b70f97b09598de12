// Stand-ins for the render module's textures and interface batch, so the interface's tests link on their
// own. They are weak: when the real ones are linked in, those win. Tests check the geometry the canvases
// build, never what reaches the batch.
#include <map>
#include <memory>
#include <vector>

#include "engine/render/InterfaceBatch.hpp"
#include "engine/render/Texture.hpp"

namespace Engine {

namespace {
struct CpuTexture final : Texture {
    CpuTexture(int width, int height, Format format) : Texture(width, height, format) {}
};
// Pixels of the stand-in textures, for the preview's software drawing.
std::map<const Texture*, std::vector<uint8_t>>& Kept() {
    static std::map<const Texture*, std::vector<uint8_t>> kept;
    return kept;
}
}  // namespace

namespace Testing {
/// The pixels a stand-in texture was made from; null for a real one.
const std::vector<uint8_t>* PixelsOf(const Texture* texture) {
    auto found = Kept().find(texture);
    return found == Kept().end() ? nullptr : &found->second;
}
}  // namespace Testing

[[gnu::weak]] Texture::~Texture() = default;

[[gnu::weak]] std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::span<const uint8_t> pixels,
                                                           Format format, Settings) {
    auto texture = std::make_shared<CpuTexture>(width, height, format);
    Kept()[texture.get()].assign(pixels.begin(), pixels.end());
    return texture;
}

[[gnu::weak]] void Texture::Update(int, int, int, int, std::span<const uint8_t>) {}

[[gnu::weak]] int InterfaceBatch::AddPass(int, std::function<void()>) { return 1; }
[[gnu::weak]] void InterfaceBatch::RemovePass(int) {}
[[gnu::weak]] void InterfaceBatch::BeginList(const Matrix4&, bool) {}
[[gnu::weak]] void InterfaceBatch::AddQuad(const std::array<InterfaceVertex, 4>&, const Texture*,
                                           const std::optional<ClipRect>&) {}

}  // namespace Engine
