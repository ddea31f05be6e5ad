#version 120
// Even pixel columns show the left eye, odd ones the right.
uniform sampler2D leftEye;
uniform sampler2D rightEye;
varying vec2 uv;

void main()
{
    bool leftPixel = mod(floor(gl_FragCoord.x), 2.0) < 0.5;
    gl_FragColor = vec4(leftPixel ? texture2D(leftEye, uv).rgb : texture2D(rightEye, uv).rgb, 1.0);
}
