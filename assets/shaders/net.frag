in vec3 v_WorldPos;
in vec3 v_Normal;
in vec2 v_Uv;
out vec4 fragColor;

uniform sampler2D _MainTexture;
uniform vec4 _Color; // default 0.95 0.95 0.95 1
uniform vec2 _Cells; // default 30 12
uniform float _CordWidth; // default 0.12

void main() {
    vec2 cell = fract(v_Uv * _Cells);
    vec2 edge = min(cell, 1.0 - cell);
    float cord = 1.0 - smoothstep(_CordWidth * 0.5, _CordWidth, min(edge.x, edge.y));
    float a = cord * _Color.a * texture(_MainTexture, v_Uv).a;
    if (a < 0.05) discard;
    vec3 n = normalize(gl_FrontFacing ? v_Normal : -v_Normal);
    vec3 color = Lit(_Color.rgb, n, v_WorldPos, 0.0, SunShadow(v_WorldPos, n));
    fragColor = Output(Fog(color, v_WorldPos), a);
}
