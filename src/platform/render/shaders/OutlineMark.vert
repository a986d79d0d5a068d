void MAIN()
{
    // A little towards the camera, or the model would hide its own mark.
    vec3 world = mix((MODEL_MATRIX * vec4(VERTEX, 1.0)).xyz, CAMERA_POSITION, 0.001);
    POSITION = VIEWPROJECTION_MATRIX * vec4(world, 1.0);
    if (throughAll)
        POSITION.z = POSITION.w * (NEAR_CLIP_VALUE + 0.0001);
}
