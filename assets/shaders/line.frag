in vec3 v_WorldPos;
in vec2 v_Uv;
in vec4 v_Color;
out vec4 fragColor;

uniform sampler2D _MainTexture;
uniform vec4 _Color; // default 1 1 1 1

void main() {
    vec4 c = texture(_MainTexture, v_Uv) * _Color * v_Color;
    if (c.a <= 0.002) discard;
    fragColor = Output(Fog(c.rgb, v_WorldPos), c.a);
}
