in vec3 v_WorldPos;
in vec3 v_Normal;
in vec2 v_Uv;
in vec4 v_Color;
out vec4 fragColor;

uniform sampler2D _MainTexture;
uniform vec4 _Color; // default 1 1 1 1
uniform vec4 _Tiling; // default 1 1 0 0
uniform float _AlphaCutoff; // default 0

void main() {
    vec4 base = texture(_MainTexture, v_Uv * _Tiling.xy + _Tiling.zw) * _Color * v_Color;
    if (base.a < _AlphaCutoff) discard;
    fragColor = Output(Fog(base.rgb, v_WorldPos), base.a);
}
