// One draw: a renderer's mesh with a material's program and values, under a pass's camera and lights.
#include <algorithm>
#include <array>

#include "engine/render/GlobalValues.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Pipeline.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Shader.hpp"
#include "engine/render/ShaderLibrary.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

namespace Engine::Detail {

namespace {

// What the last draw left bound, so that a run of draws with the same program and material skips
// the uploads. The pointers are only compared, not followed. Code that calls `glUseProgram` or
// rebinds the material's textures itself must call `ResetDrawCache` afterwards, or the next draw
// relies on bindings that are gone.
struct DrawCache {
    const Program* program = nullptr;
    const Material* material = nullptr;
    uint32_t materialVersion = 0;
    uint64_t stamp = 0;
} cache;

// The name is looked up once, on the first call, and the id is reused by later draws.
int LayerCountId() {
    static const int id = Shader::PropertyToId("_SHADER_LAYER_COUNT");
    return id;
}

// Gathers point and spot lights for the whole pass, with no regard to their distance from a mesh.
// Lights without intensity take no slot; `count` is set to the filled slots, and those past it
// stay null.
std::array<Light*, MaxSpotLights> PickSpots(int& count) {
    std::array<Light*, MaxSpotLights> spots{};
    count = 0;
    for (Light* light : Light::All()) {
        if (light->type == Light::Type::Directional || light->intensity <= 0.0f) continue;
        if (count < MaxSpotLights) {
            spots[static_cast<size_t>(count++)] = light;
            continue;
        }
        // Keep the brightest four.
        auto dimmest = std::min_element(spots.begin(), spots.end(),
                                        [](Light* a, Light* b) { return a->intensity < b->intensity; });
        // With intensities 1, 2, 3 and 4 held, a light of 2.5 replaces the 1. A light that only
        // equals the dimmest does not get in.
        if ((*dimmest)->intensity < light->intensity) *dimmest = light;
    }
    return spots;
}

// The uniforms go to the program in use, so `glUseProgram` must already have run for this one.
// OpenGL ignores a write to location -1.
void BindLights(const Program& program) {
    const Light* sun = Light::Sun();
    const Vector3 sunDirection = sun ? sun->GetTransform().Forward() : Vector3(0.0f, -1.0f, 0.0f);
    // Without a sun the colour is black and the direction points straight down, so the shader
    // still gets a unit vector.
    const Vector3 sunColor = sun ? Vector3(sun->color) * sun->intensity : Vector3(0.0f);
    glUniform3fv(program.Location(Std::SunDir), 1, &sunDirection.x);
    glUniform3fv(program.Location(Std::SunColor), 1, &sunColor.x);
    const Vector3 ambient(RenderSettings::ambientLight);
    glUniform3fv(program.Location(Std::Ambient), 1, &ambient.x);
    const Vector3 fogColor(RenderSettings::fogColor);
    glUniform3fv(program.Location(Std::FogColor), 1, &fogColor.x);
    // The end is held at least 0.01 past the start, which keeps the fog's range above zero: 50 and
    // 50 become 50 and 50.01.
    glUniform3f(program.Location(Std::FogParams), RenderSettings::fogStart,
                std::max(RenderSettings::fogEnd, RenderSettings::fogStart + 0.01f), RenderSettings::fog ? 1.0f : 0.0f);
    const Vector3 top(RenderSettings::skyTop), horizon(RenderSettings::skyHorizon), ground(RenderSettings::skyGround);
    glUniform3fv(program.Location(Std::SkyTop), 1, &top.x);
    glUniform3fv(program.Location(Std::SkyHorizon), 1, &horizon.x);
    glUniform3fv(program.Location(Std::SkyGround), 1, &ground.x);

    int count = 0;
    const auto spots = PickSpots(count);
    std::array<Vector3, MaxSpotLights> positions{}, directions{}, colors{};
    std::array<Vector4, MaxSpotLights> params{};
    for (int i = 0; i < count; ++i) {
        const Light& light = *spots[static_cast<size_t>(i)];
        positions[static_cast<size_t>(i)] = light.GetTransform().Position();
        directions[static_cast<size_t>(i)] = light.GetTransform().Forward();
        colors[static_cast<size_t>(i)] = Vector3(light.color) * light.intensity;
        const bool point = light.type == Light::Type::Point;
        const float outer = point ? -1.0f : std::cos(light.spotAngle * 0.5f * Math::Deg2Rad);
        const float inner =
            point ? -0.5f : std::cos(std::min(light.innerSpotAngle, light.spotAngle) * 0.5f * Math::Deg2Rad);
        // A narrower cone has a larger cosine, so inner must exceed outer. For a 60 degree spot
        // with an 80 degree inner angle, the inner one is cut to 60, both cosines are 0.866, and
        // inner is raised to 0.867.
        params[static_cast<size_t>(i)] = {outer, std::max(inner, outer + 1e-3f), std::max(light.range, 0.01f), 0.0f};
    }
    // The arrays go up whole, with zeros past `count`, so no values from earlier lights remain in
    // the program.
    glUniform3fv(program.Location(Std::SpotPos), MaxSpotLights, &positions[0].x);
    glUniform3fv(program.Location(Std::SpotDir), MaxSpotLights, &directions[0].x);
    glUniform3fv(program.Location(Std::SpotColor), MaxSpotLights, &colors[0].x);
    glUniform4fv(program.Location(Std::SpotParams), MaxSpotLights, &params[0].x);
    glUniform1i(program.Location(Std::SpotCount), count);
}

void SetValue(const ProgramUniform& uniform, const Vector4& v) {
    switch (uniform.type) {
        case GL_FLOAT:
            glUniform1f(uniform.location, v.x);
            break;
        case GL_FLOAT_VEC2:
            glUniform2f(uniform.location, v.x, v.y);
            break;
        case GL_FLOAT_VEC3:
            glUniform3f(uniform.location, v.x, v.y, v.z);
            break;
        case GL_FLOAT_VEC4:
            glUniform4f(uniform.location, v.x, v.y, v.z, v.w);
            break;
        case GL_INT:
            glUniform1i(uniform.location, static_cast<int>(v.x));
            break;
        default:
            break;
    }
}

// For each uniform the material's own value wins, then a global one, then the uniform's fallback.
void BindMaterial(const Program& program, const Material& material) {
    const auto& properties = material.Properties();
    int unit = 1;
    for (const ProgramUniform& uniform : program.properties) {
        const Material::Property* own = nullptr;
        for (const auto& property : properties) {
            if (property.id == uniform.property) {
                own = &property;
                break;
            }
        }
        const GlobalValue* global = own ? nullptr : FindGlobal(uniform.property);
        if (uniform.texture) {
            const Texture* texture = own ? own->texture.get() : (global ? global->texture.get() : nullptr);
            uint32_t id = texture ? texture->NativeId() : 0;
            if (id == 0) id = uniform.defaultClear ? Pipeline::ClearTexture() : Pipeline::WhiteTexture();
            // Units are handed out from 1 in the order of `program.properties`. The sampler
            // uniforms are not set here, so they have to be assigned in that same order. A missing
            // texture still takes its unit, with white or clear bound, so the ones after it do not
            // shift.
            glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit++));
            glBindTexture(GL_TEXTURE_2D, id);
            continue;
        }
        SetValue(uniform, own ? own->value : (global ? global->value : uniform.fallback));
    }
}

void ApplyStates(const PassState& pass, const Material& material) {
    if (material.doubleSided || pass.shadowPass) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
    }
    // Returns before blending, depth writes and polygon offset, so in a shadow pass these keep
    // whatever state was set before the draw.
    if (pass.shadowPass) return;
    switch (material.blend) {
        case Material::Blend::Opaque:
            glDisable(GL_BLEND);
            break;
        case Material::Blend::Transparent:
            glEnable(GL_BLEND);
            // Colour is mixed by source alpha, but alpha itself is added with a factor of one: 0.5
            // over an opaque 1 gives 0.5 + 1 * 0.5 = 1, so an opaque target stays opaque.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case Material::Blend::Additive:
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
        case Material::Blend::Multiply:
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
            break;
    }
    // Transparent surfaces leave the depth buffer as it was, so they do not hide what is drawn
    // behind them later. The mask outlasts this draw, and a depth clear has no effect while it is
    // off.
    glDepthMask(material.IsTransparent() ? GL_FALSE : GL_TRUE);
    if (material.depthOffset != 0.0f) {
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Negative values pull the surface toward the viewer, so a positive `depthOffset` lifts it
        // off a surface in the same plane.
        glPolygonOffset(-material.depthOffset, -material.depthOffset);
    } else {
        glDisable(GL_POLYGON_OFFSET_FILL);
    }
}

}  // namespace

void ResetDrawCache() { cache = {}; }

void BindPassValues(Program& program, const PassState& pass) {
    // Uniform values stay with their program, so each program remembers the pass it was last
    // filled for: 200 draws with 3 programs in one pass upload these values 3 times. This holds
    // only if every pass has its own stamp.
    if (program.passStamp == pass.stamp) return;
    program.passStamp = pass.stamp;
    glUniformMatrix4fv(program.Location(Std::ViewProj), 1, GL_FALSE, &pass.viewProjection[0][0]);
    glUniform3fv(program.Location(Std::CameraPos), 1, &pass.cameraPosition.x);
    const Matrix4 inverse = glm::inverse(pass.viewProjection);
    glUniformMatrix4fv(program.Location(Std::InvViewProj), 1, GL_FALSE, &inverse[0][0]);
    glUniform1f(program.Location(Std::OutputSrgb), pass.outputSrgb ? 1.0f : 0.0f);
    if (pass.shadowPass) return;
    BindLights(program);
    const ShadowState& shadow = Pipeline::Shadow();
    glUniformMatrix4fv(program.Location(Std::ShadowMatrix), 1, GL_FALSE, &shadow.worldToShadow[0][0]);
}

void DrawRenderer(const PassState& pass, Renderer& renderer, const Material& material, bool skipMaterial) {
    const Mesh* mesh = renderer.DrawMesh();
    if (!mesh) return;
    DrawMesh(pass, {*mesh, renderer.DrawMatrix(), renderer.BoneRows(), renderer.receiveShadows}, material,
             skipMaterial);
}

void DrawMesh(const PassState& pass, const MeshDraw& draw, const Material& material, bool skipMaterial) {
    const Mesh* mesh = &draw.mesh;
    if (mesh->IndexCount() == 0 || !mesh->NativeVertexArray()) return;
    const auto bones = draw.bones;
    // A skinned mesh that comes without bone rows is drawn rigid, with the plain variant of the
    // program.
    const bool skinned = mesh->Skinned() && !bones.empty();
    const std::string_view shader =
        pass.shadowPass ? std::string_view("depth") : std::string_view(material.ShaderName());
    Program* program = GetProgram(shader, skinned ? Skinned : 0);
    if (!program) return;
    if (cache.program != program) {
        glUseProgram(program->id);
        cache.program = program;
        // The new program holds its own uniform values, so even the same material must be bound
        // again.
        cache.material = nullptr;
    }
    BindPassValues(*program, pass);
    // Comparing the stamp makes a material bind again in each new pass, which also picks up
    // globals changed since the last one.
    if (!skipMaterial &&
        (cache.material != &material || cache.materialVersion != material.Version() || cache.stamp != pass.stamp)) {
        BindMaterial(*program, material);
        cache.material = &material;
        cache.materialVersion = material.Version();
        cache.stamp = pass.stamp;
    }
    ApplyStates(pass, material);

    const Matrix4& model = draw.model;
    glUniformMatrix4fv(program->Location(Std::Model), 1, GL_FALSE, &model[0][0]);
    // Normals need the inverse transpose to stay perpendicular under uneven scale: a model scaled
    // by (2, 1, 1) scales its normals by (0.5, 1, 1). The model must be invertible, so no axis may
    // have zero scale.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    glUniformMatrix3fv(program->Location(Std::NormalMatrix), 1, GL_FALSE, &normalMatrix[0][0]);
    if (skinned) glUniform4fv(program->Location(Std::Bones), static_cast<GLsizei>(bones.size()), &bones[0].x);
    if (!pass.shadowPass) {
        const ShadowState& shadow = Pipeline::Shadow();
        // Set on every draw, outside the pass values, because `receiveShadows` differs between
        // meshes that share a program.
        const float strength = shadow.active && draw.receiveShadows ? shadow.strength : 0.0f;
        glUniform4f(program->Location(Std::ShadowParams), strength, shadow.texel, 0.0f, 0.0f);
    }

    int instances = 1;
    if (program->Location(Std::LayerCount) >= 0 && !pass.shadowPass) {
        const GlobalValue* global = FindGlobal(LayerCountId());
        const float layers = material.GetFloat("_SHADER_LAYER_COUNT", global ? global->value.x : 1.0f);
        // The material's own count comes before the global one, and 1 is used when neither is set.
        // A count of 16 draws 16 instances, 0 is raised to 1 and 100 is cut to 64; the shader is
        // told the clamped number, so both agree.
        instances = std::clamp(static_cast<int>(layers), 1, 64);
        glUniform1f(program->Location(Std::LayerCount), static_cast<float>(instances));
    }
    glBindVertexArray(mesh->NativeVertexArray());
    if (instances > 1) {
        glDrawElementsInstanced(GL_TRIANGLES, mesh->IndexCount(), GL_UNSIGNED_INT, nullptr, instances);
    } else {
        glDrawElements(GL_TRIANGLES, mesh->IndexCount(), GL_UNSIGNED_INT, nullptr);
    }
    FrameStats& stats = Pipeline::Stats();
    ++stats.drawCalls;
    // Instances count in full: 36 indices drawn 16 times add 12 * 16 = 192 triangles, but one draw
    // call.
    stats.triangles += static_cast<int64_t>(mesh->IndexCount() / 3) * instances;
    if (pass.shadowPass) ++stats.shadowCasters;
}

}  // namespace Engine::Detail
