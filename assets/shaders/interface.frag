in vec2 v_Uv;
in vec4 v_Color;
out vec4 fragColor;

uniform sampler2D _MainTexture;

void main() {
    // Glyph atlases read as white with coverage in alpha, so text and pictures share this.
    vec4 c = texture(_MainTexture, v_Uv) * v_Color;
    fragColor = Output(c.rgb, c.a);
}
