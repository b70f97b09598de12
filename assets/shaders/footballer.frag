// The kit comes from properties: the vertex colour says which part each vertex is (red kit, green skin,
// blue boots; alpha turns kit into the sock accessory); what is left of one is the dark colour (brows, lips,
// soles).
in vec3 v_WorldPos;
in vec3 v_Normal;
in vec3 v_Rest;
in vec3 v_RestNormal;
in vec2 v_Uv1;
in vec4 v_Color;
out vec4 fragColor;

uniform vec4 _FirstColor; // default 0.8 0.1 0.1 1
uniform vec4 _SecondColor; // default 1 1 1 1
uniform sampler2D _MaskTexture;
uniform vec4 _SkinColor; // default 0.62 0.42 0.30 1
uniform vec4 _BootColor; // default 0.05 0.05 0.05 1
uniform vec4 _SockAccessoriesColor; // default 1 1 1 1
uniform vec4 _GKGlovesColor; // default 0.9 0.9 0.2 0
uniform float _FakeClothPower; // default 0.5
uniform sampler2D _PlayerNumberRenderTexture;
uniform sampler2D _PlayerNameRenderTexture;
uniform vec4 _Color; // default 1 1 1 1
uniform float _Glossiness; // default 0.15

const float PI = 3.14159265;
const vec3 DARK = vec3(0.035, 0.025, 0.022);
const float COLLAR_V = 1.44 / 1.8;  // Just below the height where the patterns draw the collar.

// What is printed on the back at this rest position: rgb and coverage.
vec4 BackPrint(vec3 p, vec3 n) {
    if (n.z > -0.2) return vec4(0.0);
    vec4 print = vec4(0.0);
    if (abs(p.x) < 0.16 && p.y > 1.06 && p.y < 1.32) {
        vec2 uv = vec2(0.5 + p.x / 0.32, (1.32 - p.y) / 0.26);
        print = texture(_PlayerNumberRenderTexture, uv);
    }
    if (abs(p.x) < 0.16 && p.y > 1.33 && p.y < 1.41) {
        // The name's square picture keeps its proportions: its middle band spans the strip.
        vec2 uv = vec2(0.5 + p.x / 0.32, 0.375 + (1.41 - p.y) / 0.32);
        vec4 name = texture(_PlayerNameRenderTexture, uv);
        print = mix(print, name, name.a);
    }
    return print;
}

// The pattern's share of the first colour at a rest position. The level of detail comes from the height
// alone: u wraps at the front centre line, and its gradient, there and wherever a pixel's samples straddle
// thin triangles, is wild enough to pick a deep level and show the pixels as specks. The collar is the band
// round the neck opening: it takes the pattern's top row, and the shoulders beside it keep the shirt's
// pattern at that height.
float KitShare(vec3 p) {
    float u = fract(atan(p.x, p.z) / (2.0 * PI));
    float v = clamp(p.y / 1.8, 0.0, 1.0);
    float rows = float(textureSize(_MaskTexture, 0).y);
    float lod = clamp(log2(max(length(vec2(dFdx(v), dFdy(v))) * rows, 1.0)), 0.0, 2.0);
    float ring = (length(vec2(p.x / 0.066, (p.z + 0.018) / 0.062)) - 1.0) * 0.062;
    float collar = (1.0 - smoothstep(0.014, 0.02, ring)) * smoothstep(1.37, 1.385, p.y);
    float shirt = textureLod(_MaskTexture, vec2(u, min(v, COLLAR_V)), lod).r;
    float band = textureLod(_MaskTexture, vec2(u, 0.99), lod).r;
    return mix(shirt, band, collar);
}

// Brows, lips and the line of the mouth, from the rest position, so they stay clean however few triangles the
// face has. The result multiplies the skin colour.
vec3 FaceMarks(vec3 p) {
    if (p.y < 1.52 || p.y > 1.65 || p.z < 0.055) return vec3(1.0);
    float x = abs(p.x);
    float soft = 0.0012;
    float line = 1.6285 + 0.0035 * clamp((x - 0.012) / 0.03, 0.0, 1.0) - 0.004 * clamp((x - 0.044) / 0.01, 0.0, 1.0);
    float width = 0.0046 - 0.0018 * clamp((x - 0.036) / 0.018, 0.0, 1.0);
    float across = smoothstep(0.009, 0.015, x) * (1.0 - smoothstep(0.05, 0.057, x));
    float brow = (1.0 - smoothstep(width - soft, width + soft, abs(p.y - line))) * across;
    vec2 lip = vec2(x / 0.025, (p.y - 1.5455) / 0.0105);
    float lips = (1.0 - smoothstep(0.8, 1.05, length(lip))) * step(0.068, p.z);
    float mouth = (1.0 - smoothstep(0.0006, 0.0016, abs(p.y - 1.5455 - 0.004 * lip.x * lip.x)))
        * (1.0 - smoothstep(0.8, 0.95, lip.x)) * step(0.07, p.z);
    vec3 tint = mix(vec3(1.0), vec3(0.86, 0.68, 0.66), lips);
    tint = mix(tint, vec3(0.42, 0.36, 0.33), mouth * 0.8);
    tint = mix(tint, vec3(0.30, 0.26, 0.24), brow * 0.85);
    return tint;
}

void main() {
    float share = KitShare(v_Rest);
    vec3 kit = mix(_SecondColor.rgb, _FirstColor.rgb, share);
    vec4 print = BackPrint(v_Rest, v_RestNormal);
    kit = mix(kit, print.rgb, print.a);

    vec4 w = v_Color;
    vec3 skin = _SkinColor.rgb;
    // Hands carry the second texture coordinate (1, 0): gloves cover them when shown.
    float glove = step(0.5, v_Uv1.x) * step(v_Uv1.y, 0.5) * _GKGlovesColor.a;
    skin = mix(skin, _GKGlovesColor.rgb, glove);
    skin *= FaceMarks(v_Rest);
    float rest = clamp(1.0 - w.r - w.g - w.b, 0.0, 1.0);
    vec3 kitPart = mix(kit, _SockAccessoriesColor.rgb, w.a * _SockAccessoriesColor.a);  // Clear: no band.
    vec3 albedo = kitPart * w.r + skin * w.g + _BootColor.rgb * w.b + DARK * rest;
    albedo *= _Color.rgb;

    vec3 n = normalize(v_Normal);
    // Cloth catches less light at grazing angles: a cheap sense of folds and thickness.
    vec3 view = normalize(u_CameraPos - v_WorldPos);
    float grazing = 1.0 - max(dot(n, view), 0.0);
    albedo *= 1.0 - _FakeClothPower * 0.35 * grazing * grazing * w.r;
    vec3 color = Lit(albedo, n, v_WorldPos, _Glossiness * (1.0 - w.r * 0.7), SunShadow(v_WorldPos, n));
    fragColor = Output(Fog(color, v_WorldPos), _Color.a);  // Below 1 only where a view makes the figure see-through.
}
