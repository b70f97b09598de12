// Rows of spectators on cards. Each card bobs on its own beat: the second texture coordinate's x seeds it
// (or the card's place when it is not set).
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
    float seed = a_Uv1.x != 0.0 ? a_Uv1.x : floor(position.x * 1.7) + floor(position.z * 1.7) * 57.0 + floor(position.y * 3.0) * 13.0;
    float rate = 5.0 + Hash(seed) * 4.0;
    float hop = max(sin(_Time * rate + Hash(seed + 3.1) * 6.2831), 0.0);
    position.y += hop * hop * _JumpHeight * _Excitement * (0.5 + Hash(seed + 7.7));
    v_WorldPos = position;
    v_Normal = normal;
    v_Uv = a_Uv0;
    v_Color = a_Color;
    gl_Position = u_ViewProj * vec4(position, 1.0);
}
