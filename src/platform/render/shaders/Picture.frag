VARYING vec2 picturePoint;
VARYING vec3 direction;

void MAIN()
{
    FRAGCOLOR = vec4(texture(picture, picturePoint).rgb, 1.0);
}
