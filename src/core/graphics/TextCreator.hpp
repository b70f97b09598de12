#pragma once
// Renders a short text, such as a shirt name or number, into a new texture for the footballer's back print.
//
// The text element lies on a world canvas in front of an orthographic camera that frames the canvas's
// square exactly; the canvas is kept disabled so it never shows on screen, and is drawn only here. At size
// 1 the face is `Settings::fontSize` canvas units on a `Settings::pictureUnits` square: `size` 3 makes a
// number fill most of the picture's height, 0.75 makes a name fill the middle quarter band that the back
// print shows. A text wider than the picture is drawn smaller until it fits, so long names stay whole.
#include <memory>
#include <string_view>

#include "core/graphics/AbstractRenderTextureCreator.hpp"
#include "engine/ui/Text.hpp"

namespace Morwick::Graphics::RenderTextureCreators {

// Outside the class so that it can be a default argument of the class's own functions.
struct TextCreatorSettings {
    float pictureUnits = 256.0f;  ///< Canvas units a side of the square the camera frames.
    float fontSize = 84.0f;       ///< Canvas units at size 1; glyphs are rasterised at this size times `pixelsPerUnit`.
    float pixelsPerUnit = 3.0f;   ///< Glyph sharpness: 3 keeps a number at size 3 crisp.
    float fill = 0.94f;           ///< Share of the picture's width a text may take before it is drawn smaller.
};

class TextCreator : public AbstractRenderTextureCreator<TextCreator> {
public:
    using Settings = TextCreatorSettings;

    Engine::Ref<Engine::Text> text;  ///< The element in front of `camera`.
    Settings settings;

    /// Sets the text and its colour, scales the element by `size` on all three axes and renders it. White
    /// text on clear is what the back print expects; the clear pixels are white at alpha 0, so the edges
    /// of the letters blend into white rather than grey.
    std::shared_ptr<Engine::RenderTexture> Render(std::string_view value, Engine::Color color, float size);
    using AbstractRenderTextureCreator::Render;

    /// Builds a ready creator below `parent`: its camera, canvas and text element, all out of sight.
    static TextCreator& Create(Engine::Transform* parent = nullptr, TextCreatorSettings settings = {});

protected:
    void Draw(Engine::Camera& view, Engine::RenderTexture& target) override;
};

}  // namespace Morwick::Graphics::RenderTextureCreators
