in vec3 v_WorldPos;
in vec3 v_Normal;
in vec2 v_Uv;
in float v_Layer;
out vec4 fragColor;

uniform sampler2D _MainTexture;
uniform vec4 _Color; // default 0.10 0.36 0.07 1
uniform vec4 _SecondColor; // default 0.14 0.46 0.09 1
uniform float _StripeWidth; // default 5.25
uniform float _BladeDensity; // default 90
uniform float _ShellDistance; // default 30

float Hash(vec2 p) {
    return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453);
}

void main() {
    // Far away a blade is smaller than a pixel: the upper shells only cost time there, and higher ones stop
    // sooner so the edge of the blades' reach is not a line.
    if (v_Layer > 0.0 && length(u_CameraPos - v_WorldPos) > _ShellDistance * (1.0 - 0.6 * v_Layer)) discard;
    // Mown stripes across the pitch's length, light and dark.
    float stripe = mod(floor(v_WorldPos.x / _StripeWidth), 2.0);
    vec3 albedo = mix(_Color.rgb, _SecondColor.rgb, stripe) * texture(_MainTexture, v_Uv).rgb;
    if (v_Layer > 0.0) {
        float blade = Hash(floor(v_WorldPos.xz * _BladeDensity));
        if (blade < v_Layer) discard;
    }
    // Blades are darker toward the soil.
    albedo *= 0.72 + 0.28 * v_Layer + 0.06 * (Hash(floor(v_WorldPos.xz * 7.0)) - 0.5);
    vec3 n = normalize(v_Normal);
    vec3 color = Lit(albedo, n, v_WorldPos, 0.05, SunShadow(v_WorldPos, n));
    fragColor = Output(Fog(color, v_WorldPos), 1.0);
}
