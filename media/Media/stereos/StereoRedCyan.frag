#version 120
// Red from the left eye, green and blue from the right.
uniform sampler2D leftEye;
uniform sampler2D rightEye;
varying vec2 uv;

void main()
{
    vec3 left = texture2D(leftEye, uv).rgb;
    vec3 right = texture2D(rightEye, uv).rgb;
    gl_FragColor = vec4(left.r, right.g, right.b, 1.0);
}
