#include "engine/render/Material.hpp"

#include <map>

#include "engine/assets/Json.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/Shader.hpp"
#include "engine/render/Texture.hpp"

namespace Engine {

Material::Material(std::string shader) : shader_(std::move(shader)) {}

std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(*this);
    // The copy has its own list of values but points at the same textures. Its count starts over,
    // so a version number means something only together with the material it came from.
    copy->version_ = 1;
    return copy;
}

// The reference points into `properties_`, so use it before the next `Slot` call, which may grow
// the list and move its entries.
Material::Property& Material::Slot(std::string_view name, Property::Kind kind) {
    const int id = Shader::PropertyToId(name);
    // Raised even when the caller then writes the value already there.
    ++version_;
    for (auto& property : properties_) {
        if (property.id == id) {
            property.kind = kind;
            return property;
        }
    }
    properties_.push_back({id, kind, Vector4(0.0f), nullptr});
    return properties_.back();
}

const Material::Property* Material::Find(std::string_view name) const {
    const int id = Shader::PropertyToId(name);
    for (const auto& property : properties_) {
        if (property.id == id) return &property;
    }
    return nullptr;
}

void Material::SetFloat(std::string_view name, float value) {
    Slot(name, Property::Kind::Float).value = Vector4(value, 0, 0, 0);
}
void Material::SetVector(std::string_view name, Vector4 value) { Slot(name, Property::Kind::Vector).value = value; }
void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    Slot(name, Property::Kind::Texture).texture = std::move(texture);
}

float Material::GetFloat(std::string_view name, float fallback) const {
    const Property* property = Find(name);
    // Floats are stored in x, so this also reads the first part of a vector: (2, 3, 4, 1) gives 2.
    return property && property->kind != Property::Kind::Texture ? property->value.x : fallback;
}

Vector4 Material::GetVector(std::string_view name, Vector4 fallback) const {
    const Property* property = Find(name);
    return property && property->kind != Property::Kind::Texture ? property->value : fallback;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    const Property* property = Find(name);
    return property && property->kind == Property::Kind::Texture ? property->texture : nullptr;
}

bool Material::HasProperty(std::string_view name) const { return Find(name) != nullptr; }

std::shared_ptr<Material> Material::Load(std::string_view name) {
    // One stand-in per missing name, so every user of it shares it as they would the real one, and the
    // missing file is reported once.
    static std::map<std::string, std::weak_ptr<Material>, std::less<>> missing;
    if (auto found = missing.find(name); found != missing.end()) {
        if (auto alive = found->second.lock()) return alive;
    }
    const std::string path = "materials/" + std::string(name);
    if (auto loaded = Assets::Load<Material>(path)) return std::const_pointer_cast<Material>(loaded);
    Log::Warning("Material {}: drawing it plain", name);
    auto standIn = std::make_shared<Material>("standard");
    standIn->SetName(std::string(name));
    // Held weakly, so the map does not keep it alive; once its last user drops it, the next call
    // tries the file again.
    missing[std::string(name)] = standIn;
    return standIn;
}

namespace {

// Cuts the extension, as `Locate` is given the possible ones separately. The dot must come after
// the last slash: "a/wood.png" becomes "a/wood", but "v1.2/wood" stays whole.
std::string TexturePath(std::string path) {
    const auto dot = path.rfind('.');
    const auto slash = path.rfind('/');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) path.resize(dot);
    return path;
}

void ReadProperty(Material& material, const std::string& key, const JsonNode& value) {
    if (value.IsNumber()) {
        material.SetFloat(key, value.Float());
    } else if (value.IsString()) {
        // A missing picture is named with this key; a damaged one is named by the picture reader.
        const std::string path = TexturePath(value.String());
        if (!Assets::Locate(path, AssetReader<Texture>::extensions))
            value.Fail("expected a picture below assets/");
        else if (auto texture = Assets::Load<Texture>(path))
            material.SetTexture(key, std::const_pointer_cast<Texture>(texture));
    } else if (value.IsArray() && (value.Size() == 3 || value.Size() == 4)) {
        // The fourth part starts at 1, so a colour given as three numbers is opaque: [0.5, 0.2,
        // 0.1] becomes (0.5, 0.2, 0.1, 1).
        Vector4 v(0.0f, 0.0f, 0.0f, 1.0f);
        for (size_t i = 0; i < value.Size(); ++i) v[static_cast<int>(i)] = value[i].Float();
        material.SetVector(key, v);
    } else {
        value.Fail("expected a number, a picture path or 3 or 4 numbers");
    }
}

}  // namespace

std::shared_ptr<Material> AssetReader<Material>::Read(const AssetFile& file) {
    auto document = JsonDocument::Parse(file);
    if (!document) return nullptr;
    const JsonNode root = document->Root();
    auto material = std::make_shared<Material>(root.String("shader", "standard"));
    const auto slash = file.resourcePath.rfind('/');
    material->SetName(slash == std::string::npos ? file.resourcePath : file.resourcePath.substr(slash + 1));
    if (!Shader::Exists(material->ShaderName())) root["shader"].Fail("no such shader in shaders/");
    if (root.Has("color")) material->SetColor(root["color"].Colour());
    if (root.Has("texture")) ReadProperty(*material, "_MainTexture", root["texture"]);
    // Read after "color" and "texture", so a "_Color" or "_MainTexture" in here replaces theirs.
    if (root.Has("properties")) {
        const JsonNode properties = root["properties"];
        for (const std::string& key : properties.Keys()) ReadProperty(*material, key, properties[key]);
    }
    // Must come before "castShadows", whose default is taken from the blend: a transparent
    // material casts none unless the file says so.
    if (root.Bool("transparent", false)) material->blend = Material::Blend::Transparent;
    material->doubleSided = root.Bool("doubleSided", false);
    material->castShadows = root.Bool("castShadows", !material->IsTransparent());
    material->renderQueue = root.Int("renderQueue", 0);
    return material;
}

}  // namespace Engine
