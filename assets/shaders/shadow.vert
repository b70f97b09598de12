out vec3 v_WorldPos;
out vec2 v_Uv;
out vec4 v_Color;

void main() {
    vec3 normal;
    WorldVertex(v_WorldPos, normal);
    v_Uv = a_Uv0;
    v_Color = a_Color;
    gl_Position = u_ViewProj * vec4(v_WorldPos, 1.0);
}
