/*
 * Turns a parsed camera file into a filled camera object. Read parses the file and hands the root
 * node to ReadMatchCamera, which picks one of three fill functions by the "kind" string and then
 * adds the name common to them. Each fill function creates its concrete camera, copies the
 * settings into public fields and returns it as the shared base type, so callers work through
 * MatchCamera alone.
 */
#include "match/camera/MatchCameraAsset.hpp"

#include "match/camera/CelebrationCamera.hpp"
#include "match/camera/StadiumCamera.hpp"
#include "match/camera/TeleCamera.hpp"
#include "match/settings/SettingsReader.hpp"

namespace Morwick::MatchEngine::Camera {

namespace {

using Settings::SettingsReader;

// Keys are plain strings tied to the fields by hand: a field added to StadiumCamera keeps its
// default initializer until a line for it is added here.
std::shared_ptr<MatchCamera> ReadStadium(const SettingsReader& in) {
    auto camera = std::make_shared<StadiumCamera>();
    in.Get("ZPositionOffset", camera->ZPositionOffset);
    in.Get("YPositionOffset", camera->YPositionOffset);
    in.Get("MinXRotation", camera->MinXRotation);
    in.Get("MaxXRotation", camera->MaxXRotation);
    in.Get("XRotationCurve", camera->XRotationCurve);
    in.Get("MinYRotation", camera->MinYRotation);
    in.Get("MaxYRotation", camera->MaxYRotation);
    in.Get("YRotationCurve", camera->YRotationCurve);
    in.Get("MinXPosition", camera->MinXPosition);
    in.Get("MaxXPosition", camera->MaxXPosition);
    in.Get("XPositionCurve", camera->XPositionCurve);
    in.Get("MinZPositionForZoom", camera->MinZPositionForZoom);
    in.Get("MaxZPositionForZoom", camera->MaxZPositionForZoom);
    in.Get("ZZoomCurve", camera->ZZoomCurve);
    in.Get("ZZoomMultiplier", camera->ZZoomMultiplier);
    in.Get("MaxZPositionForPositionOffset", camera->MaxZPositionForPositionOffset);
    in.Get("PositionOffsetCurve", camera->PositionOffsetCurve);
    // This one vector is fetched from the underlying node and assigned, while the other settings
    // go through Get.
    camera->PositionOffsetMultiplier = in.Node()["PositionOffsetMultiplier"].Vec3();
    in.Get("ZoomMultiplier", camera->ZoomMultiplier);
    in.Get("ZoomCurve", camera->ZoomCurve);
    return camera;
}

std::shared_ptr<MatchCamera> ReadTele(const SettingsReader& in) {
    auto camera = std::make_shared<TeleCamera>();
    in.Get("ZPositionOffset", camera->ZPositionOffset);
    in.Get("YPositionOffset", camera->YPositionOffset);
    in.Get("Zoom", camera->Zoom);
    in.Get("DefaultCameraXRotation", camera->DefaultCameraXRotation);
    in.Get("CameraXRotationTargetPower", camera->CameraXRotationTargetPower);
    return camera;
}

std::shared_ptr<MatchCamera> ReadCelebration(const SettingsReader& in) {
    auto camera = std::make_shared<CelebrationCamera>();
    in.Get("Distance", camera->Distance);
    in.Get("Height", camera->Height);
    in.Get("FOV", camera->FOV);
    return camera;
}

}  // namespace

std::shared_ptr<MatchCamera> ReadMatchCamera(const Engine::JsonNode& root) {
    const SettingsReader in(root);
    // Matching is exact, case included: "tele" falls through to the failure branch.
    const std::string kind = root["kind"].String();
    std::shared_ptr<MatchCamera> camera;
    if (kind == "Stadium") {
        camera = ReadStadium(in);
    } else if (kind == "Tele") {
        camera = ReadTele(in);
    } else if (kind == "Celebration") {
        camera = ReadCelebration(in);
    } else {
        // Returning here keeps the null camera from reaching the name assignment below.
        root["kind"].Fail("expected \"Stadium\", \"Tele\" or \"Celebration\"");
        return nullptr;
    }
    camera->cameraName = root["cameraName"].String();
    return camera;
}

}  // namespace Morwick::MatchEngine::Camera

std::shared_ptr<Morwick::MatchEngine::Camera::MatchCamera>
Engine::AssetReader<Morwick::MatchEngine::Camera::MatchCamera>::Read(const AssetFile& file) {
    auto document = JsonDocument::Parse(file);
    // A null document has to stop here, since the next line dereferences it for its root.
    if (!document) return nullptr;
    return Morwick::MatchEngine::Camera::ReadMatchCamera(document->Root());
}
