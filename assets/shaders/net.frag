in vec3 v_WorldPos;
in vec3 v_Normal;
in vec2 v_Uv;
out vec4 fragColor;

uniform sampler2D _MainTexture;
uniform vec4 _Color; // default 0.95 0.95 0.95 1
uniform vec2 _Cells; // default 30 12
uniform float _CordWidth; // default 0.12

// How much of this pixel one set of cords covers: the cord box-filtered over the pixel's footprint, and,
// where meshes shrink under two pixels, simply the share of the net the cords fill, which cannot shimmer.
float Cords(float cells) {
    float f = fract(cells);
    float edge = min(f, 1.0 - f);
    float footprint = max(fwidth(cells), 1e-4);
    float sharp = clamp((_CordWidth * 0.5 - edge) / footprint + 0.5, 0.0, 1.0);
    return mix(sharp, _CordWidth, smoothstep(0.25, 0.5, footprint));
}

void main() {
    vec2 cells = v_Uv * _Cells;
    float x = Cords(cells.x), y = Cords(cells.y);
    float cord = 1.0 - (1.0 - x) * (1.0 - y);
    float a = cord * _Color.a * texture(_MainTexture, v_Uv).a;
    if (a < 0.02) discard;
    vec3 n = normalize(gl_FrontFacing ? v_Normal : -v_Normal);
    vec3 color = Lit(_Color.rgb, n, v_WorldPos, 0.0, SunShadow(v_WorldPos, n));
    fragColor = Output(Fog(color, v_WorldPos), a);
}
