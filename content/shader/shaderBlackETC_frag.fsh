varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform sampler2D u_alphaTexture;

void main()
{
    float alpha = texture2D(u_alphaTexture, v_texCoord).r;
    vec4 color = v_fragmentColor * vec4(texture2D(u_texture, v_texCoord).rgb * alpha, alpha);
    float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(vec3(grey), color.a);
}
