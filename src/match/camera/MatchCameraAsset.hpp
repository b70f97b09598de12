#pragma once
// Camera files: assets/Cameras/NAME.json, one camera each. "kind" picks the camera ("Stadium", "Tele" or
// "Celebration"), "cameraName" is the name it answers to, and every field of that kind must be present;
// curves are [[time, value], ...]. A bad file is a data error naming the file and the key.
#include <memory>

#include "engine/assets/Assets.hpp"
#include "engine/assets/Json.hpp"
#include "match/camera/CameraSystem.hpp"

namespace Morwick::MatchEngine::Camera {

/// The camera a file describes, or null after a data error.
std::shared_ptr<MatchCamera> ReadMatchCamera(const Engine::JsonNode& root);

}  // namespace Morwick::MatchEngine::Camera

template <>
struct Engine::AssetReader<Morwick::MatchEngine::Camera::MatchCamera> {
    static constexpr std::string_view extensions[] = {".json"};
    static std::shared_ptr<Morwick::MatchEngine::Camera::MatchCamera> Read(const AssetFile& file);
};
