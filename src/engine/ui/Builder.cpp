/*
 * Builds interface trees from code. Each free function makes an object with a RectTransform, adds
 * its parts and components, and returns a Node, a light handle whose chained setters change that
 * object. Controls are put together in a fixed order: background, child parts, the component wired
 * to those parts, the initial value, the handler, the size and last the focus frame. Colours,
 * fonts and sizes are copied from CurrentStyle while building, so the style has to be set first
 * and later changes do not reach existing nodes. A Node holds plain pointers and does not keep its
 * object alive.
 */
#include "engine/ui/Builder.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/log/Log.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/Font.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/OnScreenControls.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollView.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/TextField.hpp"
#include "engine/ui/Toggle.hpp"

namespace Engine::Ui {

namespace {

GameObject& Make(std::string name) {
    GameObject& object = GameObject::Create(std::move(name));
    object.SetLayer(Layers::Index("UI"));
    // Node::Rect dereferences this component unchecked, so an object wrapped in a Node needs one.
    object.AddComponent<RectTransform>();
    return object;
}

// One LayoutElement serves the whole object, so Prefer, MinSize, Flexible and IgnoreLayout add to
// each other's settings instead of stacking components.
LayoutElement& Hints(GameObject& object) {
    if (auto* hints = object.GetComponent<LayoutElement>()) return *hints;
    return object.AddComponent<LayoutElement>();
}

// Reuses an image that is already there and changes its colour alone; a texture set earlier stays.
Engine::Image& Fill(GameObject& object, Engine::Color color) {
    auto* image = object.GetComponent<Engine::Image>();
    if (!image) image = &object.AddComponent<Engine::Image>();
    image->SetColor(color);
    return *image;
}

// Controls draw a white image tinted per state, so each state is a colour of its own.
Selectable::Tints ControlTints() {
    const Style& style = CurrentStyle();
    Selectable::Tints tints;
    tints.normal = style.control;
    // The last argument is the share of the second colour: a channel of 0.2 in `control` and 1.0
    // in `highlight` gives 0.2 + 0.8 * 0.45 = 0.56.
    tints.hover = Math::Lerp(style.control, style.highlight, 0.45f);
    tints.pressed = Math::Lerp(style.control, style.accent, 0.7f);
    tints.focused = Math::Lerp(style.control, style.highlight, 0.2f);
    // Goes through Vector3 to drop the style's own alpha: a channel of 0.5 becomes 0.3, and the
    // alpha is 0.5 whatever the style says.
    tints.disabled = Engine::Color(Vector3(style.control) * 0.6f, 0.5f);
    return tints;
}

// An accent frame just inside the control, shown while it has the focus.
void AddFocusFrame(Node& node, Selectable& control) {
    // Builders call this after adding their other parts, which makes the frame the last child of
    // the control.
    Node frame = Box("Focus");
    frame.Stretch().Sliced(FrameTexture(), {1, 1, 1, 1}, CurrentStyle().accent);
    auto& image = frame.Get<Engine::Image>();
    image.SetBorderScale(2.0f);
    image.SetFillCenter(false);
    // The frame covers the whole control, so it must let taps through to it.
    image.SetRaycastTarget(false);
    // Starts hidden; the control gets the image through `focusMark` to show it. That pointer
    // outlives the local Node, since the image belongs to the object.
    image.SetEnabled(false);
    node.Add(frame);
    control.focusMark = &image;
}

Node Label(std::string_view text, Engine::Align align, Edges insets) {
    // Qualified because `Text` must mean the builder function here. The fixed size it sets gives
    // way to Stretch, which ties the label to its parent's edges.
    Node label = Ui::Text(text);
    label.Name("Label").Stretch(insets).Align(align).Overflow(Engine::Text::Overflow::Shrink);
    return label;
}

void ControlSize(Node& node, float width) {
    const Style& style = CurrentStyle();
    // The size is given twice: on the rect for a control placed by hand, and as hints for one
    // inside a layout. With a control height of 40, the minimum is a square of 40 by 40.
    node.Size(width, style.controlHeight);
    LayoutElement& hints = Hints(node.Object());
    hints.minSize = Vector2(style.controlHeight);
    hints.preferredSize = Vector2(-1.0f, style.controlHeight);
}

}  // namespace

// The one style that all builders read, returned by reference so that a program can change it
// before it builds its interface.
Style& CurrentStyle() {
    static Style style;
    return style;
}

std::shared_ptr<Texture> Disc() {
    static std::shared_ptr<Texture> disc = [] {
        constexpr int size = 128;
        // Every pixel starts opaque white and only alpha is written below. The colour then comes
        // from the image's tint alone, and filtering at the rim mixes in no dark pixels.
        std::vector<uint8_t> pixels(size * size * 4, 255);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // Measured from the pixel's centre, hence the half: x = 0 lies 63.5 left of the
                // middle.
                const float dx = static_cast<float>(x) + 0.5f - size * 0.5f,
                            dy = static_cast<float>(y) + 0.5f - size * 0.5f;
                const float edge = size * 0.5f - std::sqrt(dx * dx + dy * dy);  // Pixels inside the rim.
                // Alpha falls from full to none over one pixel around the rim, which smooths it.
                // At x = 0, y = 63 the distance is about 63.502, so `edge` is 0.498 and alpha 254;
                // in the corner `edge` is about -25.8, which clamps to 0.
                pixels[static_cast<size_t>((y * size + x) * 4 + 3)] =
                    static_cast<uint8_t>(std::clamp(edge + 0.5f, 0.0f, 1.0f) * 255.0f);
            }
        }
        // Mipmaps matter because the disc is drawn far below its 128 pixels, down to 10 units for
        // the dropdown's arrow.
        return Texture::FromPixels(size, size, pixels, Texture::Format::Rgba8, {.srgb = true, .mipmaps = true});
    }();
    return disc;
}

std::shared_ptr<Texture> FrameTexture() {
    static std::shared_ptr<Texture> frame = [] {
        constexpr int size = 4;
        std::vector<uint8_t> pixels(size * size * 4, 255);
        // Clears the inner 2 by 2 pixels and leaves an opaque rim one pixel wide, which matches
        // the border of 1 that AddFocusFrame slices with.
        for (int y = 1; y < size - 1; ++y) {
            for (int x = 1; x < size - 1; ++x) pixels[static_cast<size_t>((y * size + x) * 4 + 3)] = 0;
        }
        // Nearest filtering keeps the rim from blurring into the clear centre when it is
        // stretched.
        return Texture::FromPixels(size, size, pixels, Texture::Format::Rgba8,
                                   {.srgb = true, .mipmaps = false, .filter = Texture::Filter::Nearest});
    }();
    return frame;
}

// Takes 0xRRGGBB in sRGB and returns linear channels; alpha is passed on unconverted and bits
// above the lowest 24 are ignored. For 0x808080 each channel is 128 / 255 = 0.502, which becomes
// about 0.216.
Engine::Color Hex(uint32_t rgb, float alpha) {
    const auto linear = [](uint32_t byte) {
        const float c = static_cast<float>(byte & 0xFF) / 255.0f;
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    return {linear(rgb >> 16), linear(rgb >> 8), linear(rgb), alpha};
}

// `container_` is where children and layouts go, `object_` is what the other setters change. They
// are the same here; ScrollView returns a node in which they differ.
Node::Node(GameObject& object) : object_(&object), container_(&object) {}

RectTransform& Node::Rect() const { return *object_->GetComponent<RectTransform>(); }

void Node::Missing(const char* type) const {
    Log::Error("Interface node {} has no component {}", object_->Name(), type);
    std::abort();
}

// The text setters go through this, so they work on a text node and equally on a control with a
// label inside. With several texts below the node just one is found, which is why TextField styles
// its two before joining them.
Engine::Text* Node::Label() const {
    if (auto* text = object_->GetComponent<Engine::Text>()) return text;
    return object_->GetComponentInChildren<Engine::Text>(true);
}

Node& Node::Name(std::string name) {
    object_->SetName(std::move(name));
    return *this;
}

Node& Node::Active(bool active) {
    object_->SetActive(active);
    return *this;
}

// Returns this node and not the child, so chained calls add siblings.
Node& Node::Add(const Node& child) {
    child.Object().GetTransform().SetParent(&container_->GetTransform(), false);
    return *this;
}

// Anchors and pivot share one point, so the offset runs from that point of the parent to the same
// point of this node. Right with {-14, 0} puts the node's right edge 14 units inside its parent's.
// An offset set earlier with At is replaced.
Node& Node::Anchor(Engine::Align point, Vector2 offset) {
    const Vector2 at(AlignX(point), AlignY(point));
    Rect().SetAnchors(at, at);
    Rect().SetPivot(at);
    Rect().SetAnchoredPosition(offset);
    return *this;
}

// Leaves pivot, position and size as they are. With the two anchors apart, the size set on the
// rect is added to the span between them, so a negative width makes the node narrower than that
// span.
Node& Node::Anchor(Vector2 min, Vector2 max) {
    Rect().SetAnchors(min, max);
    return *this;
}

Node& Node::Pivot(Vector2 pivot) {
    Rect().SetPivot(pivot);
    return *this;
}

Node& Node::At(Vector2 anchoredPosition) {
    Rect().SetAnchoredPosition(anchoredPosition);
    return *this;
}

Node& Node::Stretch(Edges insets) {
    Rect().Stretch(insets);
    return *this;
}

// Zero or less keeps the current value on that axis, so Size(0, 40) changes only the height. The
// overload with one argument sets the text's point size instead.
Node& Node::Size(float width, float height) {
    Vector2 size = Rect().SizeDelta();
    if (width > 0.0f) size.x = width;
    if (height > 0.0f) size.y = height;
    Rect().SetSizeDelta(size);
    return *this;
}

// A hint for the parent's layout; unlike Size it does not touch the rect.
Node& Node::Prefer(float width, float height) {
    Hints(*object_).preferredSize = {width, height};
    return *this;
}

Node& Node::MinSize(float width, float height) {
    Hints(*object_).minSize = {width, height};
    return *this;
}

Node& Node::Flexible(float width, float height) {
    Hints(*object_).flexibleSize = {width, height};
    return *this;
}

Node& Node::IgnoreLayout() {
    Hints(*object_).ignoreLayout = true;
    return *this;
}

Node& Node::Column(float spacing, Edges padding, Engine::Align align) {
    // Adds a component on every call, so give a node its layout once.
    auto& layout = container_->AddComponent<ColumnLayout>();
    layout.spacing = spacing;
    layout.padding = padding;
    layout.childAlignment = align;
    // The layout sets the children's sizes, so inside it their hints count and not what Size gave
    // them.
    layout.controlChildWidth = layout.controlChildHeight = true;
    // Set for columns only: children fill the width here, while Row leaves its expand flags at
    // their defaults.
    layout.expandWidth = true;
    return *this;
}

Node& Node::Row(float spacing, Edges padding, Engine::Align align) {
    auto& layout = container_->AddComponent<RowLayout>();
    layout.spacing = spacing;
    layout.padding = padding;
    layout.childAlignment = align;
    layout.controlChildWidth = layout.controlChildHeight = true;
    return *this;
}

// Children take the fixed cell size, so no child size control is switched on as in Column and Row.
Node& Node::Grid(Vector2 cell, Vector2 spacing, int columns) {
    auto& layout = container_->AddComponent<GridLayout>();
    layout.cellSize = cell;
    layout.cellSpacing = spacing;
    layout.columns = columns;
    return *this;
}

// Sits on the container, next to the layout whose content it measures. Calling it again changes
// the same fitter.
Node& Node::Fit(bool width, bool height) {
    auto* fitter = container_->GetComponent<ContentSizeFitter>();
    if (!fitter) fitter = &container_->AddComponent<ContentSizeFitter>();
    fitter->fitWidth = width;
    fitter->fitHeight = height;
    return *this;
}

Node& Node::Background(Engine::Color color, std::shared_ptr<Texture> texture) {
    Engine::Image& image = Fill(*object_, color);
    // Without a texture the image keeps the one it has, so this can also just recolour a node.
    if (texture) image.SetTexture(std::move(texture));
    return *this;
}

// Unlike Background it always replaces the texture, along with the image type and border.
Node& Node::Sliced(std::shared_ptr<Texture> texture, Edges border, Engine::Color color) {
    Engine::Image& image = Fill(*object_, color);
    image.SetTexture(std::move(texture));
    image.SetType(Engine::Image::Type::Sliced);
    image.SetBorder(border);
    return *this;
}

// Colours the graphic on this very object and never one in a child; for a button's label use
// TextColor.
Node& Node::Color(Engine::Color color) {
    if (auto* graphic = object_->GetComponent<Graphic>()) graphic->SetColor(color);
    return *this;
}

Node& Node::Group(float alpha, bool interactable, bool blocksRaycasts) {
    auto* group = object_->GetComponent<CanvasGroup>();
    if (!group) group = &object_->AddComponent<CanvasGroup>();
    group->alpha = alpha;
    group->interactable = interactable;
    group->blocksRaycasts = blocksRaycasts;
    return *this;
}

Node& Node::Mask() {
    if (!object_->GetComponent<RectMask>()) object_->AddComponent<RectMask>();
    return *this;
}

Node& Node::Size(float points) {
    if (Engine::Text* text = Label()) text->SetSize(points);
    return *this;
}

Node& Node::Align(Engine::Align alignment) {
    if (Engine::Text* text = Label()) text->SetAlignment(alignment);
    return *this;
}

Node& Node::Wrap(bool wrap) {
    if (Engine::Text* text = Label()) text->SetWrap(wrap);
    return *this;
}

Node& Node::Overflow(Engine::Text::Overflow overflow) {
    if (Engine::Text* text = Label()) text->SetOverflow(overflow);
    return *this;
}

Node& Node::Outline(Engine::Color color, float width) {
    if (Engine::Text* text = Label()) text->SetOutline(color, width);
    return *this;
}

Node& Node::Bold() {
    // The style's bold font is optional, so the built-in one stands in when it is not set.
    if (Engine::Text* text = Label()) text->SetFont(CurrentStyle().bold ? CurrentStyle().bold : Font::DefaultBold());
    return *this;
}

Node& Node::TextColor(Engine::Color color) {
    if (Engine::Text* text = Label()) text->SetColor(color);
    return *this;
}

Node& Node::SetText(std::string_view value) {
    if (Engine::Text* text = Label()) text->SetText(value);
    return *this;
}

Node& Node::OnClick(std::function<void()> handler) {
    // An empty handler is not connected, because calling an empty std::function throws.
    if (auto* button = object_->GetComponent<Engine::Button>(); button && handler)
        button->onClick.Connect(std::move(handler));
    return *this;
}

Node& Node::Interactable(bool interactable) {
    // Looked up by the shared base class, so one setter serves each kind of control and does
    // nothing on other nodes.
    if (auto* control = object_->GetComponent<Selectable>()) control->SetInteractable(interactable);
    return *this;
}

Node& Node::CharacterLimit(int limit) {
    if (auto* field = object_->GetComponent<Engine::TextField>()) field->characterLimit = limit;
    return *this;
}

Node Canvas(std::string name, Engine::Canvas::Settings settings) {
    GameObject& object = Make(std::move(name));
    object.AddComponent<Engine::Canvas>(settings);
    return Node(object);
}

Node WorldCanvas(std::string name, Vector2 size, float unitsToMetres) {
    Engine::Canvas::Settings settings;
    settings.mode = Engine::Canvas::RenderMode::World;
    // Asks for one pixel per 0.02 metres, but at least one per unit: a scale of 0.005 gives 4,
    // while 0.05 gives 0.4 and is raised to 1. The inner limit keeps a scale of 0 from dividing by
    // zero.
    settings.worldPixelsPerUnit = std::max(1.0f, 0.02f / std::max(unitsToMetres, 1e-6f));
    Node node = Canvas(std::move(name), settings);
    node.Rect().SetSizeDelta(size);
    // `size` stays in interface units; the scale turns it into metres, so 400 units at 0.005 are 2
    // metres wide.
    node.Object().GetTransform().SetLocalScale(Vector3(unitsToMetres));
    return node;
}

Node Box(std::string name) { return Node(Make(std::move(name))); }

Node Panel(std::string name) {
    Node node = Box(std::move(name));
    node.Background(CurrentStyle().panel);
    return node;
}

Node Panel(const Node& parent, std::string name) {
    Node node = Panel(std::move(name));
    // Add is not const, so it is called on a copy of the parent, which points to the same object
    // and container.
    Node(parent).Add(node);
    return node;
}

Node Text(std::string_view value, float size) {
    const Style& style = CurrentStyle();
    GameObject& object = Make("Text");
    auto& text = object.AddComponent<Engine::Text>(std::string(value));
    text.SetSize(size > 0.0f ? size : style.textSize);
    text.SetColor(style.text);
    // Text lets taps through, so a label does not take them from the control it lies on.
    text.SetRaycastTarget(false);
    if (style.font) text.SetFont(style.font);
    Node node(object);
    // The height leaves room for one line: a size of 18 gives 25.2, rounded up to 26. The width is
    // only a start and is replaced by Label's Stretch.
    node.Size(style.controlWidth, std::ceil((size > 0.0f ? size : style.textSize) * 1.4f));
    return node;
}

Node Heading(std::string_view value) {
    Node node = Text(value, CurrentStyle().headingSize);
    node.Bold();
    return node;
}

Node Image(std::shared_ptr<Texture> texture, Engine::Color color) {
    Node node = Box("Image");
    // Passed as a copy and not moved, because the next line still has to test it.
    node.Background(color, texture);
    if (texture) node.Size(node.Get<Engine::Image>().NativeSize().x, node.Get<Engine::Image>().NativeSize().y);
    return node;
}

Node Button(std::string_view label, std::function<void()> onClick) {
    Node node = Box(label.empty() ? std::string("Button") : std::string(label));
    // White, so that the tint of the current state is exactly the colour drawn.
    Fill(node.Object(), Engine::Color(1.0f));
    auto& button = node.Object().AddComponent<Engine::Button>();
    button.tints = ControlTints();
    if (onClick) button.onClick.Connect(std::move(onClick));
    ControlSize(node, CurrentStyle().controlWidth);
    if (!label.empty()) node.Add(Label(label, Engine::Align::Center, {12, 4, 12, 4}).Bold());
    AddFocusFrame(node, button);
    return node;
}

Node Toggle(std::string_view label, bool on, std::function<void(bool)> onChanged) {
    const Style& style = CurrentStyle();
    Node node = Box(std::string(label));
    Fill(node.Object(), Engine::Color(0.0f));  // Transparent: the whole row takes the tap.
    Node box = Box("Box");
    // The box spans 4 to 32 units from the left, which leaves a gap of 12 before the label's inset
    // of 44. The mark's insets of 6 make it 16 units square.
    box.Background(Engine::Color(1.0f)).Anchor(Engine::Align::Left, {4, 0}).Size(28, 28);
    Node mark = Box("Checkmark");
    mark.Background(style.accent).Stretch({6, 6, 6, 6});
    box.Add(mark);
    node.Add(box).Add(Label(label, Engine::Align::Left, {44, 0, 4, 0}));
    auto& toggle = node.Object().AddComponent<Engine::Toggle>();
    // Tints go to the box, since the row's own image is transparent and would show none.
    toggle.target = &box.Get<Engine::Image>();
    toggle.tints = ControlTints();
    toggle.checkmark = &mark.Get<Engine::Image>();
    // Set before the handler is connected, so `onChanged` does not hear of the initial state.
    toggle.SetIsOn(on, false);
    if (onChanged) toggle.onValueChanged.Connect(std::move(onChanged));
    ControlSize(node, style.controlWidth);
    AddFocusFrame(node, toggle);
    return node;
}

Node Slider(float min, float max, float value, std::function<void(float)> onChanged) {
    const Style& style = CurrentStyle();
    Node node = Box("Slider");
    // Transparent but present, so the whole slider takes the pointer and not just the thin track.
    Fill(node.Object(), Engine::Color(0.0f));
    Node track = Box("Track");
    track.Background(style.control).Anchor({0.0f, 0.5f}, {1.0f, 0.5f});
    // The track is 28 units narrower than the slider, 172 in one of 200, to leave room for the 26
    // unit handle at both ends.
    track.Rect().SetSizeDelta({-28.0f, 8.0f});
    Node fill = Box("Fill");
    fill.Background(style.accent);
    track.Add(fill);
    Node handle = Box("Handle");
    handle.Background(Engine::Color(1.0f), Disc()).Size(26, 26);
    track.Add(handle);
    node.Add(track);
    auto& slider = node.Object().AddComponent<Engine::Slider>();
    // Fill and handle get no anchors above because the slider is given their rects to place them
    // by value.
    slider.fill = &fill.Rect();
    slider.handle = &handle.Rect();
    slider.target = &handle.Get<Engine::Image>();
    slider.tints = ControlTints();
    // The handle rests white rather than in the control colour, which the track behind it already
    // has.
    slider.tints.normal = Engine::Color(1.0f);
    // The range goes first, so that the value is taken against it and not against the default
    // range.
    slider.SetRange(min, max);
    slider.SetValue(value, false);
    if (onChanged) slider.onValueChanged.Connect(std::move(onChanged));
    ControlSize(node, style.controlWidth);
    AddFocusFrame(node, slider);
    return node;
}

Node Dropdown(std::vector<std::string> options, int value, std::function<void(int)> onChanged) {
    Node node = Box("Dropdown");
    Fill(node.Object(), Engine::Color(1.0f));
    // The right inset of 36 clears the arrow, which reaches 14 + 10 = 24 units in from the edge.
    Node caption = Label("", Engine::Align::Left, {12, 4, 36, 4});
    Node arrow = Box("Arrow");
    arrow.Background(CurrentStyle().accent, Disc()).Anchor(Engine::Align::Right, {-14, 0}).Size(10, 10);
    node.Add(caption).Add(arrow);
    auto& dropdown = node.Object().AddComponent<Engine::Dropdown>();
    dropdown.tints = ControlTints();
    dropdown.caption = &caption.Get<Engine::Text>();
    // The options must be there before the value, which is an index into them.
    dropdown.SetOptions(std::move(options));
    dropdown.SetValue(value, false);
    if (onChanged) dropdown.onValueChanged.Connect(std::move(onChanged));
    ControlSize(node, CurrentStyle().controlWidth);
    AddFocusFrame(node, dropdown);
    return node;
}

Node TextField(std::string_view placeholder, std::function<void(const std::string&)> onEndEdit) {
    const Style& style = CurrentStyle();
    Node node = Box("TextField");
    Fill(node.Object(), Engine::Color(1.0f));
    // The value text may run past its box, so the field has to clip it.
    node.Mask();
    // Placeholder and value have equal insets and alignment, so typed text appears exactly where
    // the hint stood.
    Node hint = Label(placeholder, Engine::Align::Left, {12, 4, 12, 4});
    hint.Name("Placeholder").TextColor(style.mutedText);
    Node value = Label("", Engine::Align::Left, {12, 4, 12, 4});
    // Undoes the shrinking that Label sets: long input keeps its size and runs on under the mask.
    value.Name("Value").Overflow(Engine::Text::Overflow::Visible);
    Node caret = Box("Caret");
    caret.Background(style.accent);
    node.Add(hint).Add(value).Add(caret);
    auto& field = node.Object().AddComponent<Engine::TextField>();
    field.tints = ControlTints();
    field.text = &value.Get<Engine::Text>();
    field.placeholder = &hint.Get<Engine::Text>();
    field.caret = &caret.Get<Engine::Image>();
    // Hidden at first; the field holds the pointer and decides when the caret shows.
    caret.Get<Engine::Image>().SetEnabled(false);
    if (onEndEdit) field.onEndEdit.Connect(std::move(onEndEdit));
    ControlSize(node, style.controlWidth);
    AddFocusFrame(node, field);
    return node;
}

Node ScrollView(bool vertical, float spacing) {
    Node node = Box("ScrollView");
    // The transparent image makes the gaps between items part of the view for the pointer, too.
    Fill(node.Object(), Engine::Color(0.0f));
    node.Mask();
    Node content = Box("Content");
    // A vertical list is anchored along the top edge from (0, 1) to (1, 1), a horizontal one along
    // the left edge from (0, 0) to (0, 1).
    content.Anchor(vertical ? Vector2(0.0f, 1.0f) : Vector2(0.0f), vertical ? Vector2(1.0f) : Vector2(0.0f, 1.0f));
    // With the pivot at the top left, content that grows extends down or to the right and its
    // start stays in place.
    content.Pivot({0.0f, 1.0f}).At(Vector2(0.0f));
    // A size of zero between the anchors makes the content as wide as the view, or as high when
    // horizontal; the fitter below sets the other axis.
    content.Rect().SetSizeDelta(Vector2(0.0f));
    node.Add(content);
    Node inner(content.Object());
    if (vertical)
        inner.Column(spacing).Fit(false, true);
    else
        inner.Row(spacing).Fit(true, false);
    auto& view = node.Object().AddComponent<Engine::ScrollView>();
    view.content = &content.Rect();
    view.vertical = vertical;
    view.horizontal = !vertical;
    // The two objects part ways here: Add puts items into the scrolled content, while Size, Anchor
    // and the like act on the view around it.
    return Node(node.Object(), content.Object());
}

Node Row(float spacing) {
    Node node = Box("Row");
    // The height is needed for a row placed by hand; the 0 leaves the width alone.
    node.Row(spacing).Size(0, CurrentStyle().controlHeight);
    return node;
}

Node Column(float spacing) {
    Node node = Box("Column");
    node.Column(spacing);
    return node;
}

Node Stick(std::string control, float size, float range) {
    const Style& style = CurrentStyle();
    Node area = Box(control);
    Fill(area.Object(), Engine::Color(0.0f));
    // The touch area is larger than what is drawn: a size of 160 gives an area of 280, a base of
    // 160 and a handle of 72.
    area.Size(size * 1.75f, size * 1.75f);
    Node base = Box("Base");
    base.Background(Engine::Color(Vector3(style.panel), 0.5f), Disc()).Size(size, size);
    Node handle = Box("Handle");
    handle.Background(Engine::Color(Vector3(style.text), 0.85f), Disc()).Size(size * 0.45f, size * 0.45f);
    base.Add(handle);
    area.Add(base);
    // Only the transparent area takes touches, so a drag that starts on the base or handle reaches
    // the stick as well.
    handle.Get<Engine::Image>().SetRaycastTarget(false);
    base.Get<Engine::Image>().SetRaycastTarget(false);
    auto& stick = area.Object().AddComponent<OnScreenStick>();
    // Moved only now, because Box above still needed the name.
    stick.control = std::move(control);
    stick.handle = &handle.Rect();
    stick.base = &base.Rect();
    stick.range = range;
    return area;
}

Node PadButton(std::string control, std::string_view label, float size) {
    const Style& style = CurrentStyle();
    Node node = Box(control);
    node.Background(Engine::Color(Vector3(style.panel), 0.6f), Disc()).Size(size, size);
    // The label is added even when it is empty, unlike in Button, and no focus frame or tints are
    // set up.
    node.Add(Label(label, Engine::Align::Center, {4, 4, 4, 4}).Bold());
    auto& button = node.Object().AddComponent<OnScreenButton>();
    button.control = std::move(control);
    return node;
}

}  // namespace Engine::Ui
