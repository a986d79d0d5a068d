VARYING vec4 lineColor;

// The normal holds the strip's direction, and the texture coordinates the side (-1 or 1) and the width.
void MAIN()
{
    vec3 toCamera = CAMERA_POSITION - VERTEX;
    vec3 across = cross(NORMAL, toCamera);
    float pixel = 2.0 * length(toCamera) / (abs(PROJECTION_MATRIX[1][1]) * pixelsHigh);
    vec3 offset = across / max(length(across), 1e-20) * UV0.x * max(UV0.y, pixel) / 2.0;
    lineColor = vec4(COLOR.rgb * COLOR.a, COLOR.a);
    POSITION = VIEWPROJECTION_MATRIX * vec4(VERTEX + offset, 1.0);
}
