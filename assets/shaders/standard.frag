in vec3 v_WorldPos;
in vec3 v_Normal;
in vec2 v_Uv;
in vec4 v_Color;
out vec4 fragColor;

uniform sampler2D _MainTexture;
uniform vec4 _Color; // default 1 1 1 1
uniform vec4 _Tiling; // default 1 1 0 0
uniform float _Glossiness; // default 0.2
uniform float _AlphaCutoff; // default 0
uniform vec4 _Emission; // default 0 0 0 0

void main() {
    vec4 tex = texture(_MainTexture, v_Uv * _Tiling.xy + _Tiling.zw);
    vec4 base = tex * _Color * v_Color;
    if (base.a < _AlphaCutoff) discard;
    vec3 n = normalize(gl_FrontFacing ? v_Normal : -v_Normal);
    vec3 color = Lit(base.rgb, n, v_WorldPos, _Glossiness, SunShadow(v_WorldPos, n)) + _Emission.rgb;
    fragColor = Output(Fog(color, v_WorldPos), base.a);
}
