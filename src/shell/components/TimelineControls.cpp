/*
 * Pauses a timeline and brings up one of two buttons; resuming plays it again and hides both.
 */
#include "shell/components/TimelineControls.hpp"

namespace Morwick::Shell {

void TimelineController::Start() {
    // Both buttons start hidden, so one appears only after a pause.
    ShowButtons(false, false);
    if (resumeButton) resumeButton->onClick.Connect(Engine::Ref<Engine::Object>(this), [this] { ResumeTimeline(); });
}

void TimelineController::PauseTimeline() {
    if (timeline) timeline->Pause();
    if (resumeButton) resumeButton->Owner().SetActive(true);
}

void TimelineController::PauseTimeline2() {
    if (timeline) timeline->Pause();
    if (NextButton) NextButton->Owner().SetActive(true);
}

void TimelineController::ResumeTimeline() {
    if (timeline) timeline->Play();
    ShowButtons(false, false);
}

// Either button may be unset, so each is tested on its own.
void TimelineController::ShowButtons(bool resume, bool next) {
    if (resumeButton) resumeButton->Owner().SetActive(resume);
    if (NextButton) NextButton->Owner().SetActive(next);
}

}  // namespace Morwick::Shell
