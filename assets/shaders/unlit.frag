in vec3 v_WorldPos;
in vec3 v_Normal;
in vec2 v_Uv;
in vec4 v_Color;
out vec4 fragColor;

uniform sampler2D _MainTex;
uniform vec4 _Color; // default 1 1 1 1
uniform vec4 _MainTex_ST; // default 1 1 0 0
uniform float _Cutoff; // default 0

void main() {
    vec4 base = texture(_MainTex, v_Uv * _MainTex_ST.xy + _MainTex_ST.zw) * _Color * v_Color;
    if (base.a < _Cutoff) discard;
    fragColor = Output(Fog(base.rgb, v_WorldPos), base.a);
}
