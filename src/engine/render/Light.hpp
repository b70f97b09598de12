#pragma once
// Lights. The sun is the first enabled directional light: it lights everything, and casts the shadow map
// when `shadows` is on and the quality level allows. Spot lights (at most four are used, the brightest
// ones) shine along their object's +z.
#include <vector>
#include "engine/math/Math.hpp"
#include "engine/scene/Component.hpp"

namespace Engine {

class Light : public Component {
public:
    enum class Type : uint8_t { Directional, Spot, Point };

    Type type = Type::Directional;
    Color color{1.0f};             ///< Linear.
    float intensity = 1.0f;        ///< Multiplies the colour.
    float range = 10.0f;           ///< Metres; spot and point lights fade to nothing there.
    float spotAngle = 30.0f;       ///< Degrees, the whole cone.
    float innerSpotAngle = 20.0f;  ///< Degrees; full strength inside it.
    bool shadows = false;
    float shadowStrength = 1.0f;  ///< 0 leaves shadowed places lit, 1 leaves them to the ambient light.

    static Light* Sun();
    static const std::vector<Light*>& All();

    void OnEnable() override;
    void OnDisable() override;
};

/// Scene-wide lighting and background: one set, changed by code (time of day).
struct RenderSettings {
    static inline Color ambientLight{0.35f, 0.38f, 0.45f, 1.0f};  ///< Linear; light that reaches everything.
    static inline bool fog = false;
    static inline Color fogColor{0.6f, 0.7f, 0.8f, 1.0f};
    static inline float fogStart = 60.0f;  ///< Metres from the camera, linear fog.
    static inline float fogEnd = 300.0f;
    static inline Color skyTop{0.16f, 0.32f, 0.62f, 1.0f};
    static inline Color skyHorizon{0.62f, 0.72f, 0.84f, 1.0f};
    static inline Color skyGround{0.22f, 0.22f, 0.24f, 1.0f};
};

}  // namespace Engine
