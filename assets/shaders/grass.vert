// Shells: the mesh is drawn once per layer, each a little higher along the normal.
uniform float u_LayerCount;
uniform float _GrassHeight; // default 0.025

out vec3 v_WorldPos;
out vec3 v_Normal;
out vec2 v_Uv;
out float v_Layer;

void main() {
    vec3 position, normal;
    WorldVertex(position, normal);
    v_Layer = u_LayerCount > 1.0 ? float(gl_InstanceID) / (u_LayerCount - 1.0) : 0.0;
    position += normal * v_Layer * _GrassHeight;
    v_WorldPos = position;
    v_Normal = normal;
    v_Uv = a_Uv0;
    gl_Position = u_ViewProj * vec4(position, 1.0);
}
