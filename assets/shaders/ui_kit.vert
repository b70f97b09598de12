out vec2 v_Uv;

void main() {
    vec3 worldPos;
    vec3 normal;
    WorldVertex(worldPos, normal);
    v_Uv = a_Uv0;
    gl_Position = u_ViewProj * vec4(worldPos, 1.0);
}
