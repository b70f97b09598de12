#pragma once
// Typed reading of JSON data, with errors that name the file, the key and what was expected.
//
//     auto document = JsonDocument::Load("Singletons/EngineSettings");
//     if (!document) return;
//     JsonNode root = document->Root();
//     settings.speed = root["matchSpeed"].Float();          // logs "…EngineSettings.json: matchSpeed: expected a
//     number" for (JsonNode player : root["players"].Items()) …
//
// A read that fails logs one data error, counts it in `DataErrors`, and returns the fallback. The app
// checks `DataErrors::Count()` once the data is read and ends before play if it is not zero.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "engine/math/Math.hpp"

namespace Engine {

struct AssetFile;
class JsonDocument;

namespace Detail {
struct JsonShared;
}

/// A value in a parsed document; cheap to copy. A missing key yields a node that `Exists()` says is absent;
/// reading it as a value reports the missing key.
class JsonNode {
public:
    bool Exists() const;
    bool IsNull() const;
    bool IsObject() const;
    bool IsArray() const;
    bool IsNumber() const;
    bool IsString() const;

    JsonNode operator[](std::string_view key) const;
    JsonNode operator[](size_t index) const;
    bool Has(std::string_view key) const;
    /// Items of an array, or nothing (after an error) if this is not one.
    std::vector<JsonNode> Items() const;
    /// Keys of an object, in the file's order.
    std::vector<std::string> Keys() const;
    size_t Size() const;

    float Float(float fallback = 0.0f) const;
    double Double(double fallback = 0.0) const;
    int Int(int fallback = 0) const;
    bool Bool(bool fallback = false) const;
    std::string String(std::string fallback = {}) const;
    /// [x, y] or [x, y, z] arrays.
    Vector2 Vec2(Vector2 fallback = {}) const;
    Vector3 Vec3(Vector3 fallback = {}) const;
    /// [r, g, b] or [r, g, b, a] arrays (alpha 1), or "#rrggbb[aa]" in sRGB, returned linear.
    Color Colour(Color fallback = Color(1.0f)) const;

    /// The same readers for optional keys: absent gives the fallback without an error.
    float Float(std::string_view key, float fallback) const;
    int Int(std::string_view key, int fallback) const;
    bool Bool(std::string_view key, bool fallback) const;
    std::string String(std::string_view key, std::string fallback) const;

    /// "file: key.path[2]", for messages of the caller's own.
    std::string Where() const;
    /// Logs and counts a data error at this node: "file: key: message".
    void Fail(std::string_view message) const;

private:
    friend class JsonDocument;
    std::shared_ptr<const Detail::JsonShared> shared_;
    const void* value_ = nullptr;  ///< The parsed value, or null when absent.
    std::string path_;
};

class JsonDocument {
public:
    /// Parses `resourcePath`.json; empty after a data error.
    static std::optional<JsonDocument> Load(std::string_view resourcePath);
    static std::optional<JsonDocument> Parse(const AssetFile& file);
    /// Parses text held in memory; `name` stands for the file in messages.
    static std::optional<JsonDocument> Parse(std::string_view text, std::string name);

    JsonNode Root() const;
    const std::string& Name() const;

private:
    std::shared_ptr<const Detail::JsonShared> shared_;
};

class DataErrors {
public:
    static int Count();
    /// Logs "where: message" as an error and counts it.
    static void Add(std::string_view where, std::string_view message);
    /// Counts errors whose line was already written by whoever found them (a picture or font reader).
    static void Count(int errors);
    static void Reset();
};

}  // namespace Engine
