in vec3 v_WorldPos;
in vec3 v_Normal;
in vec2 v_Uv;
in float v_Layer;
out vec4 fragColor;

uniform sampler2D _MainTexture;
uniform sampler2D _Markings;
uniform vec4 _Color; // default 1 1 1 1
uniform vec4 _MarkingsRect; // default 0 0 0 0
uniform vec4 _MownRect; // default 0 0 0 0: x0, z0, x1, z1 in metres where the stripes show; none: everywhere
uniform float _MownSoftness; // default 0.6: metres over which the stripes fade out at the mown area's edge
uniform vec4 _DetailRepeat; // default 54.5 39 0 0
uniform float _StripeWidth; // default 5
uniform float _StripeStrength; // default 0.14
uniform vec4 _LineColor; // default 0.92 0.94 0.9 1
uniform float _BladeDensity; // default 90
uniform float _ShellDistance; // default 30
uniform sampler2D _DirtTexture; // the marks of kicks and tackles, drawn from above over a clear picture
uniform vec4 _DirtRect; // default 0 0 0 0: x0, z0, x1, z1 in metres that _DirtTexture covers; none: no marks

float Hash(vec2 p) {
    return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453);
}

// Light and dark bands across the pitch where the mower went, soft over a few centimetres so that the edge
// does not crawl when the camera moves.
float Stripe(float x) {
    float t = fract(x / (2.0 * _StripeWidth)) * 2.0 * _StripeWidth;
    float blur = max(fwidth(x), 0.02);
    float rise = smoothstep(-blur, blur, t - _StripeWidth) - smoothstep(-blur, blur, t - 2.0 * _StripeWidth);
    float fall = 1.0 - smoothstep(-blur, blur, t);
    return rise + fall;
}

// The detail level a trilinear read would take for these coordinates on a picture of this size.
float Lod(vec2 uv, vec2 size) {
    vec2 dx = dFdx(uv) * size, dy = dFdy(uv) * size;
    return 0.5 * log2(max(dot(dx, dx), dot(dy, dy)));
}

uniform float _SHADER_LAYER_COUNT;

float LineTaps() {
    return _SHADER_LAYER_COUNT >= 14.0 ? 4.0 : (_SHADER_LAYER_COUNT >= 6.0 ? 2.0 : 1.0);
}

// The lines' cover, read sharp along a low view: a few plain reads spread along the pixel's long footprint,
// each as fine as its short one. The upper quality levels (those with more grass shells) take up to four; a
// driver's own anisotropic reads cost far more on a software rasteriser.
float Lines(vec2 place) {
    vec2 size = vec2(textureSize(_Markings, 0));
    vec2 dx = dFdx(place), dy = dFdy(place);
    float lx = length(dx * size), ly = length(dy * size);
    vec2 major = lx > ly ? dx : dy;
    vec2 minor = lx > ly ? dy : dx;
    float taps = clamp(ceil(max(lx, ly) / max(min(lx, ly), 1e-6)), 1.0, LineTaps());
    vec2 step = major / taps;
    // An explicit level: the sampler's own anisotropy never runs.
    float lod = 0.5 * log2(max(dot(step * size, step * size), dot(minor * size, minor * size)));
    float sum = 0.0;
    for (float i = 0.0; i < 4.0; i += 1.0) {
        if (i >= taps) break;
        sum += textureLod(_Markings, place + step * (i + 0.5 - taps * 0.5), lod).a;
    }
    return sum / taps;
}

// An error function good to about 1e-4, for the soft edge.
float Erf(float x) {
    float x2 = x * x;
    return sign(x) * sqrt(1.0 - exp(-x2 * (1.27324 + 0.147 * x2) / (1.0 + 0.147 * x2)));
}

// How much of the mower's stripes show: the mown rectangle blurred by a Gaussian of `_MownSoftness` metres,
// worked out rather than read, since it needs no detail.
float Mown(vec2 xz) {
    if (_MownRect.z <= _MownRect.x) return 1.0;
    float k = 0.70711 / max(_MownSoftness, 1e-3);
    vec2 inside = 0.5 * (vec2(Erf((xz.x - _MownRect.x) * k), Erf((xz.y - _MownRect.y) * k)) -
                         vec2(Erf((xz.x - _MownRect.z) * k), Erf((xz.y - _MownRect.w) * k)));
    return inside.x * inside.y;
}

float FineLod(vec2 uv, vec2 size) {
    vec2 dx = dFdx(uv) * size, dy = dFdy(uv) * size;
    return 0.5 * log2(min(dot(dx, dx), dot(dy, dy)));
}

void main() {
    // Far away a blade is smaller than a pixel: the upper shells only cost time there, and higher ones stop
    // sooner so the edge of the blades' reach is not a line.
    float distance = length(u_CameraPos - v_WorldPos);
    if (v_Layer > 0.0 && distance > _ShellDistance * (1.0 - 0.6 * v_Layer)) discard;
    if (v_Layer > 0.0 && Hash(floor(v_WorldPos.xz * _BladeDensity)) < v_Layer) discard;

    vec2 place = (v_WorldPos.xz - _MarkingsRect.xy) / (_MarkingsRect.zw - _MarkingsRect.xy);
    vec2 detail = v_Uv * _DetailRepeat.xy;
    float lineCover = 0.0;
    vec3 albedo = _Color.rgb;
    if (v_Layer > 0.0) {
        // Shells are near and many: plain trilinear reads, since anisotropic ones cost many taps each.
        bool lines = _MarkingsRect.z > _MarkingsRect.x;
        // The lines as sharp as the floor under them reads them, or a blade's paint would blur them where
        // the shells reach (and any sharper would break them into dashes).
        vec2 size = vec2(textureSize(_Markings, 0));
        float lod = max(FineLod(place, size), Lod(place, size) - log2(LineTaps()));
        if (lines) lineCover = textureLod(_Markings, place, lod).a;
        albedo *= textureLod(_MainTexture, detail, Lod(detail, vec2(textureSize(_MainTexture, 0)))).rgb;
    } else {
        if (_MarkingsRect.z > _MarkingsRect.x) lineCover = Lines(place);
        albedo *= textureLod(_MainTexture, detail, Lod(detail, vec2(textureSize(_MainTexture, 0)))).rgb;
    }
    float band = Stripe(v_WorldPos.x) * 2.0 - 1.0;
    albedo *= 1.0 + _StripeStrength * band * Mown(v_WorldPos.xz);
    // Blades are darker toward the soil.
    albedo *= 0.78 + 0.22 * v_Layer;
    // Paint covers the blades too. Near by, where a texel of the lines is smaller than a pixel, their soft
    // edge is steepened so they stay crisp; far off they are read as they are, a little stronger, since a
    // threshold there would break a thin line into dashes that crawl as the camera moves.
    vec2 texels = fwidth(place) * vec2(textureSize(_Markings, 0));
    float near = clamp(2.0 - max(texels.x, texels.y), 0.0, 1.0);
    float paint = mix(min(lineCover * 1.4, 1.0), smoothstep(0.12, 0.62, lineCover), near);
    albedo = mix(albedo, _LineColor.rgb * (0.85 + 0.15 * v_Layer), paint);
    if (_DirtRect.z > _DirtRect.x) {
        // The marks were blended over a clear picture, so their colour is already weighted by their cover.
        vec2 at = (v_WorldPos.xz - _DirtRect.xy) / (_DirtRect.zw - _DirtRect.xy);
        if (at == clamp(at, 0.0, 1.0)) {
            vec4 dirt = texture(_DirtTexture, at);
            albedo = albedo * (1.0 - dirt.a) + dirt.rgb;
        }
    }
    vec3 n = normalize(v_Normal);
    vec3 color = Lit(albedo, n, v_WorldPos, 0.05, SunShadow(v_WorldPos, n));
    fragColor = Output(Fog(color, v_WorldPos), 1.0);
}
