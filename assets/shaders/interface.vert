out vec2 v_Uv;
out vec4 v_Color;

void main() {
    v_Uv = a_Uv0;
    v_Color = a_Color;
    gl_Position = u_ViewProj * vec4(a_Position, 1.0);
}
