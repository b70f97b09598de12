#pragma once
// An offscreen window with a lit, empty world for one sheet at a time: an orthographic camera that frames a
// rectangle of the world at z 0, seen from -z with +x to the right; a sun, grey ground strips and
// captions. `Capture` draws one frame into a PNG and clears the world for the next sheet.
#include <filesystem>
#include <memory>
#include <string>
#include "engine/math/Math.hpp"
#include "engine/platform/Window.hpp"

namespace Sheets {

struct StageSettings {
    int width = 1600, height = 1200;  ///< Pixels of every sheet; a sheet's rectangle is fitted inside.
    float pitchDegrees = 10.0f;       ///< The camera looks down this much, so the ground strips show.
};

class Stage {
public:
    explicit Stage(StageSettings settings = {});
    ~Stage();
    bool Ready() const { return window_ != nullptr; }

    /// Starts a sheet showing world x from `left` to `right` and y from `bottom` to `top` (metres, at z 0).
    void Begin(float left, float right, float bottom, float top);
    /// A ground strip whose top is at height `y`, from x `left` to `right`, 1.2 m deep about z 0.
    void Ground(float left, float right, float y);
    /// A caption whose top-left corner is at the world point (x, y, 0).
    void Caption(const std::string& text, float x, float y, float size = 13.0f);
    /// Draws the sheet into `file` and clears the world.
    bool Capture(const std::filesystem::path& file);

private:
    StageSettings settings_;
    std::unique_ptr<Engine::Window> window_;
    Engine::Vector2 centre_{0.0f};
    float scale_ = 1.0f;  ///< Pixels a metre.
};

}  // namespace Sheets
