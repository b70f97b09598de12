/*
 * Builds the shared table of camera names and paths once, and gives a new camera system its own
 * copy together with the object's camera component.
 */
#include "match/camera/AddCameraSystem.hpp"

namespace Morwick::MatchEngine::Camera {

const MatchCameraTable& ShippedCameraTable() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const MatchCameraTable table = [] {
        MatchCameraTable t;
        t.Entries = {
            {"Stadium", "Cameras/Stadium"},
            {"Corner", "Cameras/Corner"},
            {"Broadcast View", "Cameras/BroadcastView"},
            {"Classic View", "Cameras/ClassicView"},
            {"Telephoto View", "Cameras/TelephotoView"},
            {"Panoramic View", "Cameras/PanoramicView"},
        };
        return t;
    }();
    return table;
}

CameraSystem& AddCameraSystem(Engine::GameObject& mainCamera) {
    auto& system = mainCamera.AddComponent<CameraSystem>();
    system.camera = mainCamera.GetComponent<Engine::Camera>();
    system.matchCameras.Entries = ShippedCameraTable().Entries;
    return system;
}

}  // namespace Morwick::MatchEngine::Camera
