/*
 * Spawns the footballer model and turns a Look into what is seen on him: which nodes are active
 * and what his materials hold. SpawnDressed first switches nodes such as hair, beard, flag and
 * body on or off, then walks the skinned renderers and picks by shader name which colours and
 * textures to write. The back print is rendered before that walk, so one number texture and one
 * name texture serve all the matching materials. SkinTone stands apart: callers use it beforehand
 * to fill a Look's skin colour.
 */
#include "sheets/Look.hpp"

#include <memory>
#include "core/graphics/TextCreator.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "engine/render/SpawnModel.hpp"
#include "engine/render/Texture.hpp"

namespace Sheets {

using namespace Engine;

Color SkinTone(float tone) {
    // Light to dark in linear colour; the steps are closer at the light end, where the eye tells more apart.
    static const Color stops[] = {{0.92f, 0.70f, 0.58f, 1}, {0.84f, 0.58f, 0.44f, 1}, {0.70f, 0.46f, 0.32f, 1},
                                  {0.52f, 0.32f, 0.20f, 1}, {0.36f, 0.21f, 0.13f, 1}, {0.24f, 0.14f, 0.09f, 1},
                                  {0.15f, 0.09f, 0.06f, 1}};
    const float t = Math::Clamp(tone, 0.0f, 6.0f);
    // The cap at 5 keeps i + 1 inside the seven stops: a tone of 6 gives i = 5 and f = 1, the last
    // stop in full, while 1.5 gives an even mix of stops 1 and 2.
    const int i = std::min(static_cast<int>(t), 5);
    const float f = t - static_cast<float>(i);
    return stops[i] * (1.0f - f) + stops[i + 1] * f;
}

namespace {

// Nodes are numbered from 1, so a shown of 0 hides them all, which is how bald and beardless come
// about. A node the model lacks is passed over.
void ShowOnly(GameObject& figure, const char* prefix, int count, int shown) {
    for (int i = 1; i <= count; ++i) {
        if (Transform* node = figure.GetTransform().FindDeep(prefix + std::to_string(i)))
            node->Owner().SetActive(i == shown);
    }
}

std::shared_ptr<Texture> Print(const std::string& text, Color color, float size) {
    using Morwick::Graphics::RenderTextureCreators::TextCreator;
    // Made again for each sheet, since a sheet ends by clearing the world.
    static Ref<TextCreator> creator;
    if (!creator) creator = &TextCreator::Create();
    return creator->Render(text, color, size);
}

}  // namespace

GameObject* SpawnDressed(const Look& look) {
    GameObject* figure = SpawnModel("models/footballer");
    if (!figure) return nullptr;
    ShowOnly(*figure, "Hair", 6, look.hair);
    ShowOnly(*figure, "Beard", 3, look.beard);
    if (Transform* flag = figure->GetTransform().FindDeep("Flag")) flag->Owner().SetActive(look.flag);
    // A sheet's camera is close, so the body for distance is shown by hand, in place of the near one.
    if (look.distance) {
        if (Transform* near = figure->GetTransform().FindDeep("Body")) near->Owner().SetActive(false);
        if (Transform* far = figure->GetTransform().FindDeep("BodyLod")) {
            if (auto* renderer = far->Owner().GetComponent<SkinnedMeshRenderer>())
                renderer->lod = Renderer::Lod::Always;
        }
    }

    std::vector<SkinnedMeshRenderer*> renderers;
    figure->GetComponentsInChildren(renderers, true);
    auto pattern = Assets::Load<Texture>("textures/kits/" + look.pattern);
    std::shared_ptr<Texture> number, name;
    // A number of 0 leaves both textures null, so the name is not printed either.
    if (look.number > 0) {
        // Dark print on a light kit, as the match does.
        const Color mean = (look.first + look.second) * 0.5f;
        // The default red and white average to a luminance of about 0.64 and so get black ink.
        const float luminance = 0.299f * mean.r + 0.587f * mean.g + 0.114f * mean.b;
        const Color ink = luminance > 0.6f ? Color(0, 0, 0, 1) : Color(1, 1, 1, 1);
        number = Print(std::to_string(look.number), ink, 3.0f);
        name = Print(look.name, ink, 0.75f);
    }
    for (SkinnedMeshRenderer* renderer : renderers) {
        Material& material = renderer->GetMaterial();
        if (material.ShaderName() == "hair") {
            material.SetColor("_Color", look.hairColor);
            continue;
        }
        if (material.ShaderName() != "footballer") continue;
        material.SetColor("_FirstColor", look.first);
        material.SetColor("_SecondColor", look.second);
        if (pattern) material.SetTexture("_MaskTexture", std::const_pointer_cast<Texture>(pattern));
        material.SetColor("_SkinColor", look.skin);
        material.SetColor("_BootColor", look.boots);
        material.SetColor("_SockAccessoriesColor", look.socks);
        Color gloves = look.gloveColor;
        // The alpha tells whether gloves are worn, so whatever alpha gloveColor came with is
        // replaced.
        gloves.a = look.gloves ? 1.0f : 0.0f;
        material.SetColor("_GKGlovesColor", gloves);
        if (number) material.SetTexture("_PlayerNumberRenderTexture", number);
        if (name) material.SetTexture("_PlayerNameRenderTexture", name);
    }
    return figure;
}

}  // namespace Sheets
