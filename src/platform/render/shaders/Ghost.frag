VARYING vec3 worldNormal;
VARYING vec3 toCamera;

// Faint where it faces the camera and strong at its rim, which shows the shape without any light.
void MAIN()
{
    float rim = 1.0 - abs(dot(normalize(worldNormal), normalize(toCamera)));
    float alpha = tint.a * mix(0.3, 0.85, rim * rim);
    FRAGCOLOR = vec4(pow(max(tint.rgb, 0.0), vec3(1.0 / 2.2)) * alpha, alpha);
}
