// A soft dark blob under something: the ball, a player's feet. Drawn transparent over the ground.
in vec3 v_WorldPos;
in vec2 v_Uv;
in vec4 v_Color;
out vec4 fragColor;

uniform sampler2D _MainTexture;
uniform vec4 _Color; // default 0 0 0 0.6
uniform float _Power; // default 1
uniform float _ConstantPower; // default 1

void main() {
    float r = length(v_Uv * 2.0 - 1.0);
    float blob = 1.0 - smoothstep(0.15, 1.0, r);
    float a = blob * texture(_MainTexture, v_Uv).a * _Color.a * v_Color.a * clamp(_Power, 0.0, 1.0) * _ConstantPower;
    fragColor = Output(_Color.rgb, a);
}
