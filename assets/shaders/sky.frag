// The sky: the scene's gradient over the whole screen, or on a dome its three pictures (morning, afternoon,
// night; clouds and stars, no sun) picked by the sun itself, so the sky follows whatever lights the scene.
// The sun's disc and glow are drawn where the light really comes from.
in vec3 v_Direction;
in vec2 v_Uv;
out vec4 fragColor;

uniform vec3 u_SkyTop;
uniform vec3 u_SkyHorizon;
uniform vec3 u_SkyGround;
#ifndef FULLSCREEN
uniform sampler2D _Morning;
uniform sampler2D _Afternoon;
uniform sampler2D _Night;
#endif

vec3 Picture(vec3 d) {
#ifdef FULLSCREEN
    return d.y >= 0.0 ? mix(u_SkyHorizon, u_SkyTop, pow(d.y, 0.6)) : mix(u_SkyHorizon, u_SkyGround, pow(-d.y, 0.4));
#else
    // A dim sun is the moon; a low one the morning's.
    float night = 1.0 - smoothstep(0.25, 0.55, dot(u_SunColor, vec3(0.3, 0.59, 0.11)));
    float morning = (1.0 - night) * (1.0 - smoothstep(0.47, 0.64, -u_SunDir.y));
    float afternoon = 1.0 - night - morning;
    vec3 color = vec3(0.0);
    if (morning > 0.0) color += texture(_Morning, v_Uv).rgb * morning;
    if (afternoon > 0.0) color += texture(_Afternoon, v_Uv).rgb * afternoon;
    if (night > 0.0) color += texture(_Night, v_Uv).rgb * night;
    return color;
#endif
}

void main() {
    vec3 d = normalize(v_Direction);
    vec3 color = Picture(d);
    float sun = max(dot(d, -u_SunDir), 0.0);
    color += u_SunColor * (pow(sun, 900.0) * 3.0 + pow(sun, 60.0) * 0.25 + pow(sun, 6.0) * 0.08) * step(0.0, d.y);
    fragColor = Output(color, 1.0);
}
