void main() {
    vec3 position, normal;
    WorldVertex(position, normal);
    gl_Position = u_ViewProj * vec4(position, 1.0);
}
