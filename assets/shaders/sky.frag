in vec3 v_Direction;
out vec4 fragColor;

uniform vec3 u_SkyTop;
uniform vec3 u_SkyHorizon;
uniform vec3 u_SkyGround;

void main() {
    vec3 d = normalize(v_Direction);
    vec3 color = d.y >= 0.0 ? mix(u_SkyHorizon, u_SkyTop, pow(d.y, 0.6)) : mix(u_SkyHorizon, u_SkyGround, pow(-d.y, 0.4));
    // A glow round the sun.
    float sun = max(dot(d, -u_SunDir), 0.0);
    color += u_SunColor * (pow(sun, 400.0) * 2.0 + pow(sun, 8.0) * 0.12);
    fragColor = Output(color, 1.0);
}
