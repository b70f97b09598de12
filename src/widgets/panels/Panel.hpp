#pragma once
// A screen or overlay that shows and hides one canvas group through one fixed sequence: optional fades,
// an interface sound at each end and four events others can connect to.
//
// The canvas group sits on a child of the panel's object: hiding switches off only that child, so the panel
// stays enabled and keeps listening to the bus while hidden. Every enabled panel hides on a
// `CloseAllPanelsEvent`.
//
//     Appear():    IsActive at once; OnAppearingEvent; fades; AppearedEvent after the last fade.
//     Disappear(): IsActive off at once; input off; OnDisappearingEvent; fades; canvas object off;
//                  DisappearEvent after the last fade.
//
// A panel with no fade to play (none listed, or fades switched off) reaches the end state within the call.
// Showing while hiding stops the hiding fades, so the hidden state is never reached, and the other way round.
// A panel that is disabled, inactive or destroyed ignores `Disappear`.
#include <string>
#include <vector>

#include "core/events/UIEvents.hpp"
#include "core/ui/UIAnimation.hpp"
#include "engine/scene/Signal.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace Morwick::UI {

class Panel : public Engine::Component {
public:
    Engine::Ref<Engine::CanvasGroup> canvasGroup;  ///< The visible part, on a child object.
    std::vector<Animators::UIAnimation> appearAnimation;
    std::vector<Animators::UIAnimation> disappearAnimation;
    bool dontDisableWhenDisappear = false;  ///< Leave the canvas object on after hiding.
    std::string appearSoundId;              ///< Sound bucket played when showing; empty is none.
    std::string disappearSoundId;

    Engine::Signal<> AppearedEvent;        ///< Fully shown.
    Engine::Signal<> DisappearEvent;       ///< Fully hidden.
    Engine::Signal<> OnAppearingEvent;     ///< Showing starts.
    Engine::Signal<> OnDisappearingEvent;  ///< Hiding starts.

    /// Editor-style switches, cleared and acted on in the next frame.
    bool PreviewAppear = false;
    bool PreviewDisappear = false;

    /// From the start of showing to the start of hiding.
    bool IsActive() const { return isActive_; }
    const std::vector<Animators::UIAnimation>& AppearAnimations() const { return appearAnimation; }
    const std::vector<Animators::UIAnimation>& DisappearAnimations() const { return disappearAnimation; }

    void Appear();
    void Disappear();
    void CloseAll(const std::shared_ptr<Events::CloseAllPanelsEvent>& record);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    virtual void OnAppearing();
    virtual void OnDisappearing();
    virtual void OnAppeared();
    virtual void Deactivated();
    virtual void OnDisappeared();
    virtual void AppearPreview() { Appear(); }
    virtual void DisappearPreview() { Disappear(); }

private:
    void SetInput(bool on);

    bool isActive_ = false;
};

}  // namespace Morwick::UI
