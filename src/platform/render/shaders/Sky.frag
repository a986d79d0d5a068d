VARYING vec2 picturePoint;
VARYING vec3 direction;

void MAIN()
{
    const float pi = 3.14159265;
    vec3 d = normalize(direction);
    FRAGCOLOR = vec4(textureLod(picture, vec2(0.5 + atan(d.x, -d.z) / (2.0 * pi), acos(d.y) / pi), 0.0).rgb, 1.0);
}
