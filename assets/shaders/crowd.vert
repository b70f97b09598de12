// Spectators, on cards or on long strips. A card bobs on its own beat, seeded by its second texture
// coordinate's x; a strip (no seed) stands still, since moving its corners would only stretch it.
uniform float _Excitement; // default 0.3
uniform float _JumpHeight; // default 0.12

out vec3 v_WorldPos;
out vec3 v_Normal;
out vec2 v_Uv;
out vec4 v_Color;

float Hash(float x) {
    return fract(sin(x * 91.345) * 47453.5453);
}

void main() {
    vec3 position, normal;
    WorldVertex(position, normal);
    float seed = a_Uv1.x;
    if (seed != 0.0) {
        float rate = 5.0 + Hash(seed) * 4.0;
        float hop = max(sin(_Time * rate + Hash(seed + 3.1) * 6.2831), 0.0);
        position.y += hop * hop * _JumpHeight * _Excitement * (0.5 + Hash(seed + 7.7));
    }
    v_WorldPos = position;
    v_Normal = normal;
    v_Uv = a_Uv0;
    v_Color = a_Color;
    gl_Position = u_ViewProj * vec4(position, 1.0);
}
