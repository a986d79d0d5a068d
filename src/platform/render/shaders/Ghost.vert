VARYING vec3 worldNormal;
VARYING vec3 toCamera;

void MAIN()
{
    worldNormal = NORMAL_MATRIX * NORMAL;
    toCamera = CAMERA_POSITION - (MODEL_MATRIX * vec4(VERTEX, 1.0)).xyz;
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
