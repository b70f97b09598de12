in vec3 v_WorldPos;
in vec3 v_Normal;
in vec2 v_Uv;
in vec4 v_Color;
out vec4 fragColor;

uniform sampler2D _MainTexture;
uniform vec4 _Color; // default 0.1 0.07 0.05 1

void main() {
    vec3 albedo = texture(_MainTexture, v_Uv).rgb * _Color.rgb * v_Color.rgb;
    vec3 n = normalize(v_Normal);
    vec3 color = Lit(albedo, n, v_WorldPos, 0.0, SunShadow(v_WorldPos, n));
    // A band of sheen across the strands, lit from the sun.
    vec3 h = normalize(-u_SunDir + normalize(u_CameraPos - v_WorldPos));
    float band = pow(1.0 - abs(dot(n, h) - 0.55), 24.0);
    color += u_SunColor * band * 0.08 * (0.3 + albedo * 2.0);
    fragColor = Output(Fog(color, v_WorldPos), _Color.a);  // Below 1 only where a view makes the figure see-through.
}
