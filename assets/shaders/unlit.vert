out vec3 v_WorldPos;
out vec3 v_Normal;
out vec2 v_Uv;
out vec4 v_Color;

void main() {
    WorldVertex(v_WorldPos, v_Normal);
    v_Uv = a_Uv0;
    v_Color = a_Color;
    gl_Position = u_ViewProj * vec4(v_WorldPos, 1.0);
}
