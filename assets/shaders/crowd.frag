in vec3 v_WorldPos;
in vec3 v_Normal;
in vec2 v_Uv;
in vec4 v_Color;
out vec4 fragColor;

uniform sampler2D _MainTexture;
uniform vec4 _Color; // default 1 1 1 1
uniform float _AlphaCutoff; // default 0.5

void main() {
    vec4 base = texture(_MainTexture, v_Uv) * _Color * v_Color;
    if (base.a < _AlphaCutoff) discard;
    vec3 n = normalize(gl_FrontFacing ? v_Normal : -v_Normal);
    // Half-lambert: cards lit from behind should not go black.
    float wrap = dot(n, -u_SunDir) * 0.5 + 0.5;
    vec3 color = base.rgb * (u_Ambient + u_SunColor * wrap * 0.8) + SpotLights(base.rgb, n, v_WorldPos);
    fragColor = Output(Fog(color, v_WorldPos), 1.0);
}
