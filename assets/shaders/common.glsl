// Shared by every shader: the vertex layout, skinning, lights, shadows, fog and the output encoding.
// Colours are linear throughout; the output is encoded to sRGB for the screen.

uniform mat4 u_ViewProj;
uniform vec3 u_CameraPos;
uniform float u_OutputSrgb;
uniform float _Time;

#ifdef VERTEX
in vec3 a_Position;
in vec3 a_Normal;
in vec2 a_Uv0;
in vec2 a_Uv1;
in vec4 a_Color;
in vec4 a_Joints;
in vec4 a_Weights;

uniform mat4 u_Model;
uniform mat3 u_NormalMatrix;

#ifdef SKINNED
uniform vec4 u_Bones[MAX_BONES * 3];

// Rows of the weighted 3x4 skin matrix.
void SkinRows(out vec4 r0, out vec4 r1, out vec4 r2) {
    ivec4 j = ivec4(a_Joints + 0.5) * 3;
    vec4 w = a_Weights / max(dot(a_Weights, vec4(1.0)), 1e-5);
    r0 = u_Bones[j.x] * w.x + u_Bones[j.y] * w.y + u_Bones[j.z] * w.z + u_Bones[j.w] * w.w;
    r1 = u_Bones[j.x + 1] * w.x + u_Bones[j.y + 1] * w.y + u_Bones[j.z + 1] * w.z + u_Bones[j.w + 1] * w.w;
    r2 = u_Bones[j.x + 2] * w.x + u_Bones[j.y + 2] * w.y + u_Bones[j.z + 2] * w.z + u_Bones[j.w + 2] * w.w;
}
#endif

// The vertex in the world, bent by its bones when the mesh is skinned.
void WorldVertex(out vec3 position, out vec3 normal) {
#ifdef SKINNED
    vec4 r0, r1, r2;
    SkinRows(r0, r1, r2);
    vec4 p = vec4(a_Position, 1.0);
    position = vec3(dot(r0, p), dot(r1, p), dot(r2, p));
    normal = normalize(vec3(dot(r0.xyz, a_Normal), dot(r1.xyz, a_Normal), dot(r2.xyz, a_Normal)));
#else
    position = (u_Model * vec4(a_Position, 1.0)).xyz;
    normal = normalize(u_NormalMatrix * a_Normal);
#endif
}
#endif

#ifdef FRAGMENT
uniform vec3 u_SunDir;
uniform vec3 u_SunColor;
uniform vec3 u_Ambient;
uniform vec3 u_FogColor;
uniform vec3 u_FogParams;  // start, end, on
uniform vec3 u_SpotPos[MAX_SPOTS];
uniform vec3 u_SpotDir[MAX_SPOTS];
uniform vec3 u_SpotColor[MAX_SPOTS];
uniform vec4 u_SpotParams[MAX_SPOTS];  // cos outer, cos inner, range
uniform int u_SpotCount;
uniform mat4 u_ShadowMatrix;
uniform highp sampler2DShadow u_ShadowMap;
uniform vec4 u_ShadowParams;  // strength, texel

// 1 in full light, down to 1 - strength in shadow. Five blended taps give a soft contact edge.
float SunShadow(vec3 worldPos, vec3 normal) {
    if (u_ShadowParams.x <= 0.0) return 1.0;
    float texel = u_ShadowParams.y;
    vec3 offsetPos = worldPos + normal * 0.02;
    vec4 s = u_ShadowMatrix * vec4(offsetPos, 1.0);
    vec3 c = s.xyz / s.w;
    if (c.x <= 0.0 || c.x >= 1.0 || c.y <= 0.0 || c.y >= 1.0 || c.z >= 1.0) return 1.0;
    float lit = texture(u_ShadowMap, c) * 0.28;
    lit += texture(u_ShadowMap, c + vec3(-1.3, -0.7, 0.0) * texel) * 0.18;
    lit += texture(u_ShadowMap, c + vec3(1.3, 0.7, 0.0) * texel) * 0.18;
    lit += texture(u_ShadowMap, c + vec3(-0.7, 1.3, 0.0) * texel) * 0.18;
    lit += texture(u_ShadowMap, c + vec3(0.7, -1.3, 0.0) * texel) * 0.18;
    return mix(1.0, lit, u_ShadowParams.x);
}

vec3 SpotLights(vec3 albedo, vec3 n, vec3 worldPos) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < MAX_SPOTS; ++i) {
        if (i >= u_SpotCount) break;
        vec3 toLight = u_SpotPos[i] - worldPos;
        float dist = length(toLight);
        vec3 l = toLight / max(dist, 1e-4);
        float cone = smoothstep(u_SpotParams[i].x, u_SpotParams[i].y, dot(-l, u_SpotDir[i]));
        float fade = clamp(1.0 - dist / u_SpotParams[i].z, 0.0, 1.0);
        sum += albedo * u_SpotColor[i] * max(dot(n, l), 0.0) * cone * fade * fade;
    }
    return sum;
}

// Lambert sun with a soft specular, ambient from a hemisphere, and spot lights.
vec3 Lit(vec3 albedo, vec3 n, vec3 worldPos, float gloss, float shadow) {
    vec3 l = -u_SunDir;
    vec3 v = normalize(u_CameraPos - worldPos);
    float ndl = max(dot(n, l), 0.0);
    vec3 h = normalize(l + v);
    float power = exp2(gloss * 10.0 + 1.0);
    float spec = pow(max(dot(n, h), 0.0), power) * gloss * (power + 2.0) / 8.0;
    vec3 sun = u_SunColor * shadow * (albedo * ndl + vec3(spec * ndl * 0.25));
    float sky = 0.6 + 0.4 * n.y;  // Faces turned to the sky see more of it.
    return albedo * u_Ambient * sky + sun + SpotLights(albedo, n, worldPos);
}

vec3 Fog(vec3 color, vec3 worldPos) {
    if (u_FogParams.z < 0.5) return color;
    float d = length(worldPos - u_CameraPos);
    float f = clamp((d - u_FogParams.x) / (u_FogParams.y - u_FogParams.x), 0.0, 1.0);
    return mix(color, u_FogColor, f);
}

vec3 EncodeSrgb(vec3 c) {
    c = clamp(c, 0.0, 1.0);
    return mix(c * 12.92, 1.055 * pow(c, vec3(1.0 / 2.4)) - 0.055, step(0.0031308, c));
}

// The screen takes sRGB; a render texture is sRGB storage that encodes by itself.
vec4 Output(vec3 color, float alpha) {
    return vec4(u_OutputSrgb > 0.5 ? EncodeSrgb(color) : clamp(color, 0.0, 1.0), alpha);
}
#endif
