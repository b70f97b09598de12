out vec3 v_WorldPos;
out vec3 v_Normal;
out vec3 v_Rest;      // Position in the rest pose: the kit and the back print are laid from it.
out vec3 v_RestNormal;
out vec2 v_Uv1;
out vec4 v_Color;

void main() {
    WorldVertex(v_WorldPos, v_Normal);
    v_Rest = a_Position;
    v_RestNormal = a_Normal;
    v_Uv1 = a_Uv1;
    v_Color = a_Color;
    gl_Position = u_ViewProj * vec4(v_WorldPos, 1.0);
}
