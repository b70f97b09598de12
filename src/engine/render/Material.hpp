#pragma once
// How a surface is drawn: a shader by name and named values for it. Materials are shared by pointer: a
// change to a shared material shows on every renderer that uses it; `Renderer::GetMaterial` gives a renderer
// a copy of its own first.
//
// The material file assets/materials/NAME.json holds {"shader", "color", "texture", "properties",
// "transparent", "doubleSided"}; "color" is the property "_Color" and "texture" is "_MainTexture".
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "engine/assets/Assets.hpp"
#include "engine/math/Math.hpp"

namespace Engine {

class Texture;

class Material {
public:
    enum class Blend : uint8_t {
        Opaque,       ///< Written to depth, drawn before transparent surfaces.
        Transparent,  ///< Straight alpha, sorted back to front, not written to depth.
        Additive,     ///< Adds light (sparks, glows); sorted like transparent ones.
        Multiply,     ///< Darkens what is behind by its colour (contact shadows, dirt).
    };

    explicit Material(std::string shader = "standard");
    /// The shared material of assets/materials/NAME.json; a plain standard one (after a warning) when
    /// there is no such file. Every call with the same name returns the same material while it is held.
    static std::shared_ptr<Material> Load(std::string_view name);
    /// A new material with the same shader, values and states.
    std::shared_ptr<Material> Clone() const;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& ShaderName() const { return shader_; }
    void SetShader(std::string shader) { shader_ = std::move(shader); }

    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, Vector4 value);
    void SetColor(std::string_view name, Color value) { SetVector(name, value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    /// The value, or `fallback` when the material has none of that name.
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    Vector4 GetVector(std::string_view name, Vector4 fallback = Vector4(0.0f)) const;
    Color GetColor(std::string_view name, Color fallback = Color(1.0f)) const { return GetVector(name, fallback); }
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    bool HasProperty(std::string_view name) const;

    /// "_Color": linear RGBA, multiplies the picture and the vertex colour.
    Color GetColor() const { return GetColor("_Color"); }
    void SetColor(Color color) { SetColor("_Color", color); }
    /// "_MainTexture".
    std::shared_ptr<Texture> MainTexture() const { return GetTexture("_MainTexture"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTexture", std::move(texture)); }

    Blend blend = Blend::Opaque;
    bool doubleSided = false;
    bool castShadows = true;  ///< Only opaque materials cast shadows.
    int renderQueue = 0;      ///< Lower draws first within opaque, and within transparent before distance.
    /// Pulls the surface toward the camera in depth, so a decal on the ground does not flicker.
    float depthOffset = 0.0f;

    bool IsTransparent() const { return blend != Blend::Opaque; }

    struct Property {
        int id = 0;
        enum class Kind : uint8_t { Float, Vector, Texture } kind = Kind::Float;
        Vector4 value{0.0f};
        std::shared_ptr<Texture> texture;
    };
    const std::vector<Property>& Properties() const { return properties_; }
    /// Bumped on every change, for caches.
    uint32_t Version() const { return version_; }

private:
    Property& Slot(std::string_view name, Property::Kind kind);
    const Property* Find(std::string_view name) const;

    std::string name_;
    std::string shader_;
    std::vector<Property> properties_;
    uint32_t version_ = 1;
};

template <>
struct AssetReader<Material> {
    static constexpr std::string_view extensions[] = {".json"};
    static std::shared_ptr<Material> Read(const AssetFile& file);
};

}  // namespace Engine
