VARYING vec2 picturePoint;
VARYING vec3 direction;

// Stretches Qt's rectangle over the view, at the far plane.
void MAIN()
{
    vec2 corner = sign(VERTEX.xy);
    vec2 focal = vec2(PROJECTION_MATRIX[0][0], PROJECTION_MATRIX[1][1]);
    direction = transpose(mat3(VIEW_MATRIX)) * vec3(corner / focal, -1.0);

    float wider = abs(focal.y / focal.x) / pictureAspect;
    picturePoint = 0.5 + 0.5 * corner * vec2(min(wider, 1.0), -sign(focal.y) * min(1.0 / wider, 1.0));
    POSITION = vec4(corner, 1.0, 1.0);
}
