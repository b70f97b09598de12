// Shells: the mesh is drawn once per layer, each a little higher along the normal. Layer k of n stands at
// k / n of the blades' height, so even the top one still shows some blades.
uniform float u_LayerCount;
uniform float _GrassHeight; // default 0.025
uniform float _ShellDistance; // default 30
uniform float _ShellMargin; // default 8

out vec3 v_WorldPos;
out vec3 v_Normal;
out vec2 v_Uv;
out float v_Layer;

void main() {
    vec3 position, normal;
    WorldVertex(position, normal);
    v_Layer = float(gl_InstanceID) / max(u_LayerCount, 1.0);
    position += normal * v_Layer * _GrassHeight;
    v_WorldPos = position;
    v_Normal = normal;
    v_Uv = a_Uv0;
    // A shell shows nothing beyond its reach (the fragment shader drops it there), so its far vertices are
    // pulled in to a circle on the ground just outside that reach: the far part of the floor then costs no
    // pixels. The margin is ground metres and must exceed a mesh cell's diagonal, so that a triangle pulled
    // in had no visible part to lose; measured on the ground, it stays tight under a high camera.
    vec3 drawn = position;
    if (gl_InstanceID > 0) {
        float reach = _ShellDistance * (1.0 - 0.6 * v_Layer);
        float height = u_CameraPos.y - position.y;
        float across = sqrt(max(reach * reach - height * height, 0.0)) + _ShellMargin;
        vec2 offset = position.xz - u_CameraPos.xz;
        float ground = length(offset);
        if (ground > across) drawn.xz = u_CameraPos.xz + offset * (across / ground);
    }
    gl_Position = u_ViewProj * vec4(drawn, 1.0);
}
