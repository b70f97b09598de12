#pragma once
// The colour tables a player's record picks from when his model is dressed: boots, hair, sock
// accessories and skin. Each is a settings asset, "Singletons/BootColors.json" and so on.
//
// A list file holds {"colors": {"Member": colour, ...}} with one colour for every member of its
// enumeration, by name; the skin file holds {"skinColorsGradient": [[time, colour], ...]}. Colours are
// linear arrays or "#rrggbb" in sRGB.
#include <array>
#include <cstddef>
#include <span>
#include <string>

#include "core/data/Looks.hpp"
#include "core/singletons/SerializedSingletonScriptable.hpp"
#include "engine/math/Curve.hpp"
#include "engine/math/Math.hpp"

namespace Engine {
class JsonNode;
}

namespace Morwick::MatchEngine::Graphics {

namespace Detail {
/// Reads one colour per name into `colors`, in the enumeration's order; a missing name is a data error.
void ReadColorList(const Engine::JsonNode& root, std::span<const std::string> names, std::span<Engine::Color> colors);
}  // namespace Detail

/// One colour per value of `TEnum`, indexed by the value; `T` is the settings type itself.
template <class TEnum, class T>
class AbstractColorList : public Scriptables::SerializedSingletonScriptable<T> {
public:
    static constexpr size_t Count = static_cast<size_t>(TEnum::ParametersCount);
    std::array<Engine::Color, Count> colors{};

    /// The colour of `value`; white for a value outside the enumeration.
    Engine::Color GetColor(TEnum value) const {
        const auto index = static_cast<size_t>(value);
        return index < Count ? colors[index] : Engine::Color(1.0f);
    }

    void Read(const Engine::JsonNode& root) {
        std::array<std::string, Count> names{};
        for (size_t i = 0; i < Count; ++i) names[i] = Morwick::Utilities::ToString(static_cast<TEnum>(i));
        Detail::ReadColorList(root, names, colors);
    }

protected:
    AbstractColorList() = default;
};

class BootColors : public AbstractColorList<Data::BootColor, BootColors> {};
class PlayerHairColors : public AbstractColorList<Data::HairColors, PlayerHairColors> {};
class SockAccessoryColors : public AbstractColorList<Data::SockAccessoryColor, SockAccessoryColors> {};

/// Skin tones along a gradient: the darkest tone at its end.
class SkinColors : public Scriptables::SerializedSingletonScriptable<SkinColors> {
public:
    Engine::Gradient skinColorsGradient;

    /// The gradient at skinColor / 6: `SuperBright` its start, 6 its end.
    Engine::Color GetColor(Data::SkinColor skinColor) const;
    void Read(const Engine::JsonNode& root);
};

}  // namespace Morwick::MatchEngine::Graphics
