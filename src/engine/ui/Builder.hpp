#pragma once
// A terse way to write screens in C++. Each call makes one object and returns a `Ui::Node` whose methods
// set it up and return the node again, so a screen reads as one expression:
//
//     auto menu = Ui::Canvas("MainMenu");
//     Ui::Panel(menu).Name("Menu").Anchor(Align::Center).Size(360, 0).Fit(false, true)
//         .Column(8, {16, 16, 16, 16})
//         .Add(Ui::Heading("PLAY"))
//         .Add(Ui::Button("Play", [] { StartMatch(); }).Name("Play"))
//         .Add(Ui::Row(8).Add(Ui::Toggle("Night", false, onNight)).Add(Ui::Slider(0, 1, 0.5f, onVolume)))
//         .Add(Ui::Dropdown({"Amateur", "Pro"}, 0, onLevel))
//         .Add(Ui::TextField("Your Name", onName).CharacterLimit(16));
//
// Nodes made without a parent wait at the scene's root until `Add` moves them under one. Sizes are canvas
// units (points at the reference layout). Controls get the style's 44-point height, so they stay touchable.
// Colours come from `Ui::CurrentStyle()`, which the game's theme replaces.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/ui/Text.hpp"

namespace Engine {

class GameObject;
class RectTransform;
class Font;
class Texture;

namespace Ui {

/// The look of what the builder makes. Colours are linear.
struct Style {
    Color panel{0.006f, 0.012f, 0.045f, 0.94f};  ///< Deep navy.
    Color control{0.02f, 0.05f, 0.16f, 1.0f};    ///< Buttons and fields on a panel.
    Color accent{1.0f, 0.62f, 0.0f, 1.0f};       ///< The one bright colour.
    Color highlight{0.18f, 0.36f, 1.0f, 1.0f};   ///< Mixed into controls under a pointer.
    Color text{1.0f};
    Color mutedText{0.55f, 0.6f, 0.7f, 1.0f};  ///< Placeholders, hints.
    float textSize = 16.0f;                    ///< Points. Never under 11 on a phone.
    float headingSize = 28.0f;
    float controlHeight = 44.0f;  ///< Points: the least a finger can hit.
    float controlWidth = 200.0f;
    std::shared_ptr<const Font> font;  ///< Null: `Font::Default()`.
    std::shared_ptr<const Font> bold;  ///< Null: `Font::DefaultBold()`.
};
Style& CurrentStyle();
/// A white disc with a soft edge, for round controls; made once.
std::shared_ptr<Texture> Disc();
/// A white square with a one-pixel border and a clear middle: slice it for frames; made once.
std::shared_ptr<Texture> FrameTexture();
/// An sRGB colour written as 0xRRGGBB, made linear.
Color Hex(uint32_t rgb, float alpha = 1.0f);

class Node {
public:
    explicit Node(GameObject& object);
    /// A node whose children go into `container`, an object below it.
    Node(GameObject& object, GameObject& container) : object_(&object), container_(&container) {}

    GameObject& Object() const { return *object_; }
    RectTransform& Rect() const;
    /// The component on this object, else the first below it; a missing one stops with a clear line.
    template <class T>
    T& Get() const {
        T* found = object_->GetComponent<T>();
        if (!found) found = object_->GetComponentInChildren<T>(true);
        if (!found) Missing(typeid(T).name());
        return *found;
    }
    /// Where `Add` puts children: the object itself, or a scroll view's content.
    GameObject& Container() const { return *container_; }

    Node& Name(std::string name);
    Node& Active(bool active);
    Node& Add(const Node& child);

    // Placement.
    /// Anchors and pivot at one point of the parent, with `offset` from it.
    Node& Anchor(Align point, Vector2 offset = Vector2(0.0f));
    Node& Anchor(Vector2 min, Vector2 max);
    Node& Pivot(Vector2 pivot);
    Node& At(Vector2 anchoredPosition);
    Node& Stretch(Edges insets = {});
    /// Width and height; 0 leaves that axis alone.
    Node& Size(float width, float height);
    Node& Prefer(float width, float height);  ///< Layout hints; negative for none.
    Node& MinSize(float width, float height);
    Node& Flexible(float width, float height);
    Node& IgnoreLayout();

    // Layout of children.
    Node& Column(float spacing, Edges padding = {}, Align align = Align::TopLeft);
    Node& Row(float spacing, Edges padding = {}, Align align = Align::Left);
    Node& Grid(Vector2 cell, Vector2 spacing = Vector2(0.0f), int columns = 0);
    /// Size from content on each axis that is true.
    Node& Fit(bool width, bool height);

    // Looks.
    Node& Background(Engine::Color color, std::shared_ptr<Texture> texture = nullptr);
    Node& Sliced(std::shared_ptr<Texture> texture, Edges border, Engine::Color color = Engine::Color(1.0f));
    Node& Color(Engine::Color color);  ///< Of this node's graphic (text colour on a text).
    Node& Group(float alpha, bool interactable = true, bool blocksRaycasts = true);
    Node& Mask();

    // Text (on a text node, or a control's label).
    Node& Size(float points);
    Node& Align(Engine::Align alignment);
    Node& Wrap(bool wrap = true);
    Node& Overflow(Text::Overflow overflow);
    Node& Outline(Engine::Color color, float width = 1.0f);
    Node& Bold();
    Node& TextColor(Engine::Color color);
    Node& SetText(std::string_view text);

    // Controls.
    Node& OnClick(std::function<void()> handler);
    Node& Interactable(bool interactable);
    Node& CharacterLimit(int limit);

private:
    [[noreturn]] void Missing(const char* type) const;
    Engine::Text* Label() const;

    GameObject* object_;
    GameObject* container_;
};

/// A screen canvas at the scene's root.
Node Canvas(std::string name = "Canvas", Engine::Canvas::Settings settings = {});
/// A world canvas: `size` in units, `unitsToMetres` per unit (name tags: 0.01).
Node WorldCanvas(std::string name, Vector2 size, float unitsToMetres);
/// An empty rectangle.
Node Box(std::string name = "Box");
/// A box with the style's panel background.
Node Panel(std::string name = "Panel");
Node Panel(const Node& parent, std::string name = "Panel");
Node Text(std::string_view text, float size = 0.0f);
Node Heading(std::string_view text);
Node Image(std::shared_ptr<Texture> texture, Engine::Color color = Engine::Color(1.0f));
/// The object is named after `label` unless renamed.
Node Button(std::string_view label, std::function<void()> onClick = {});
Node Toggle(std::string_view label, bool on, std::function<void(bool)> onChanged = {});
Node Slider(float min, float max, float value, std::function<void(float)> onChanged = {});
Node Dropdown(std::vector<std::string> options, int value, std::function<void(int)> onChanged = {});
Node TextField(std::string_view placeholder, std::function<void(const std::string&)> onEndEdit = {});
/// A vertical (or horizontal) scroll view; `Add` on it fills its content, laid out as a column (or row).
Node ScrollView(bool vertical = true, float spacing = 0.0f);
Node Row(float spacing = 0.0f);
Node Column(float spacing = 0.0f);
/// An on-screen stick writing `control`, with its handle `range` units from rest at most.
Node Stick(std::string control, float size = 160.0f, float range = 50.0f);
/// An on-screen button writing `control`.
Node PadButton(std::string control, std::string_view label, float size = 88.0f);

}  // namespace Ui
}  // namespace Engine
