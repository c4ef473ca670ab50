// Water: its picture, moved by two layers of a scrolling normal map that ripple it at four scales.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform sampler2D u_normalTexture;
uniform float u_fTime;
uniform float normalMapUvScale[4];
uniform float normalMapScale[4];
uniform vec2 speedScale[4];
uniform vec2 u_normalUVScale;
uniform float u_fwaveSpeed;
uniform float u_fwaveStrength;
uniform vec2 u_waveFlowDir;

void main()
{
    vec2 flow = u_waveFlowDir * u_fTime;
    vec2 ripple = vec2(0.0);
    for (int layer = 0; layer < 4; ++layer)
    {
        vec2 uv = v_texCoord * u_normalUVScale * normalMapUvScale[layer] + flow +
                  speedScale[layer] * u_fTime * u_fwaveSpeed;
        ripple += (texture2D(u_normalTexture, uv).rg * 2.0 - 1.0) * normalMapScale[layer];
    }
    vec2 uv = v_texCoord + ripple * u_fwaveStrength * 0.25;
    vec4 color = texture2D(u_texture, clamp(uv, 0.0, 1.0));
    float glint = 0.35 * pow(max(ripple.x + ripple.y, 0.0) * 0.5, 3.0);
    gl_FragColor = v_fragmentColor * vec4(color.rgb + glint * color.a, color.a);
}
