// A soft dark blob under something: the ball, a player's feet. Drawn transparent over the ground.
in vec3 v_WorldPos;
in vec2 v_Uv;
in vec4 v_Color;
out vec4 fragColor;

uniform sampler2D _MainTexture;
uniform vec4 _Color; // default 0 0 0 0.6
uniform float _Power; // default 1
uniform float _ConstantPower; // default 1
uniform float _LeastPower; // default 0

void main() {
    float r = length(v_Uv * 2.0 - 1.0);
    float blob = 1.0 - smoothstep(0.15, 1.0, r);
    // A least strength keeps the spot under a lofted ball, where it will come down, faintly in view.
    float strength = max(clamp(_Power, 0.0, 1.0) * _ConstantPower, _LeastPower);
    float a = blob * texture(_MainTexture, v_Uv).a * _Color.a * v_Color.a * strength;
    fragColor = Output(_Color.rgb, a);
}
