uniform mat4 u_InvViewProj;
out vec3 v_Direction;
out vec2 v_Uv;

void main() {
#ifdef FULLSCREEN
    // One triangle over the screen at the far plane; the direction comes from the inverse view.
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 far = u_InvViewProj * vec4(corner, 1.0, 1.0);
    v_Direction = far.xyz / far.w - u_CameraPos;
    v_Uv = vec2(0.0);
    gl_Position = vec4(corner, 1.0, 1.0);
#else
    vec3 position, normal;
    WorldVertex(position, normal);
    v_Direction = position - u_CameraPos;
    v_Uv = a_Uv0;
    gl_Position = u_ViewProj * vec4(position, 1.0);
#endif
}
