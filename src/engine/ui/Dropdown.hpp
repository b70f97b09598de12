#pragma once
// A choice among several options: shows the chosen one, and opens a list over everything else when pressed.
// A press outside the open list closes it unchanged.
#include <string>
#include <vector>
#include "engine/scene/Signal.hpp"
#include "engine/ui/Selectable.hpp"

namespace Engine {

class Text;
class GameObject;

class Dropdown final : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    struct Settings {
        float rowHeight = 44.0f;    ///< Canvas units per option.
        int visibleRows = 5;        ///< More options than this scroll.
        int listSortOrder = 30000;  ///< Above every screen.
    };
    Settings settings;
    Signal<int> onValueChanged;
    Ref<Text> caption;  ///< Shows the chosen option.

    const std::vector<std::string>& Options() const { return options_; }
    void SetOptions(std::vector<std::string> options);
    int Value() const { return value_; }
    /// Clamped to the options; raises `onValueChanged` when it changes, unless `notify` is false.
    void SetValue(int value, bool notify = true);

    bool IsOpen() const { return static_cast<bool>(list_); }
    void Open();
    void Close();
    /// The open list's root object, or null.
    GameObject* List() const { return list_.Get(); }

    void OnPointerClick(const PointerEventData& event) override;
    void OnSubmit() override;
    void Start() override { Show(); }
    void OnDisable() override;
    void OnDestroy() override { Close(); }

private:
    void Show();
    std::vector<std::string> options_;
    int value_ = 0;
    Ref<GameObject> list_;
};

}  // namespace Engine
