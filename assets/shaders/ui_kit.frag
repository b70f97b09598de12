in vec2 v_Uv;
out vec4 fragColor;

// A shirt's preview picture: grey = light * (0.42 + 0.5 * share of the first colour), darker at the outline.
uniform sampler2D _MaskTexture;
uniform vec4 _FirstColor; // default 1 1 1 1
uniform vec4 _SecondColor; // default 1 1 1 1

void main() {
    vec4 mask = texture(_MaskTexture, v_Uv);
    // The picture is stored as a colour picture; its grey is read back in the values it was drawn with.
    float grey = pow(clamp(mask.r, 0.0, 1.0), 1.0 / 2.2);
    float share = smoothstep(0.5, 0.72, grey);
    float light = clamp(grey / (0.42 + 0.5 * share), 0.3, 1.1);
    vec3 kit = mix(_SecondColor.rgb, _FirstColor.rgb, share) * light;
    fragColor = Output(kit, mask.a);
}
