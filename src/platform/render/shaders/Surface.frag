// The build makes three shaders of this, with SURFACE_PLAIN, SURFACE_PAINTED or SURFACE_DETAILED defined.
// Qt adds up the lights; the studio light, the tone curve and the blending of glass are done here.
VARYING vec4 vertexColor;

// The layout of the table that PaintStudioLight makes.
const float studioSide = 64.0;
const float glossyLevels = 6.0;

vec4 albedo;
vec3 studioScattered;
vec3 studioReflected;

vec3 toLinear(vec3 color)
{
    return color * (color * (color * 0.305306 + 0.682171) + 0.012523);
}

vec3 toDisplay(vec3 color)
{
    return mix(12.92 * color, 1.055 * pow(color, vec3(1.0 / 2.4)) - 0.055, step(0.0031308, color));
}

// Leaves the author's colours as they are and only rolls the highlights off towards white.
vec3 rollOff(vec3 color)
{
    const float knee = 0.7;
    float peak = max(max(color.r, color.g), max(color.b, knee));
    float rolled = 1.0 - (1.0 - knee) * (1.0 - knee) / (peak + 1.0 - 2.0 * knee);
    return mix(vec3(rolled), color * (rolled / peak), 1.0 / (0.2 * (peak - rolled) + 1.0));
}

// The studio turns about the vertical with the camera, so that the side being looked at is always the lit one.
vec2 studioPoint(vec3 direction)
{
    vec2 right = normalize(vec2(VIEW_MATRIX[0][0] + 1e-6, VIEW_MATRIX[2][0]));
    vec3 d = vec3(dot(direction.xz, right), direction.y, direction.z * right.x - direction.x * right.y);
    d /= abs(d.x) + abs(d.y) + abs(d.z);
    vec2 folded = d.z >= 0.0 ? d.xy : (1.0 - abs(d.yx)) * (step(0.0, d.xy) * 2.0 - 1.0);
    return ((folded * 0.5 + 0.5) * (studioSide - 1.0) + 0.5) / studioSide;
}

vec3 studioLight(vec2 point, float level)
{
    return textureLod(studio, vec2(point.x, (point.y + level) / (glossyLevels + 1.0)), 0.0).rgb;
}

// A fit of how much of its surroundings a rough surface reflects, by the angle it is seen at.
vec3 reflectance(vec3 headOn, float rough, float facing)
{
    vec4 r = rough * vec4(-1.0, -0.0275, -0.572, 0.022) + vec4(1.0, 0.0425, 1.04, -0.04);
    float grazing = min(r.x * r.x, exp2(-9.28 * facing)) * r.x + r.y;
    vec2 fit = vec2(-1.04, 1.04) * grazing + r.zw;
    return headOn * fit.x + fit.y;
}

#ifndef SURFACE_PLAIN
// placement: tiling and offset; turn: the cosine and sine of the map's rotation.
vec2 placed(vec4 placement, vec2 turn, vec2 uv)
{
    vec2 tiled = uv * placement.xy;
    return vec2(dot(turn, tiled), dot(vec2(-turn.y, turn.x), tiled)) + placement.zw;
}

vec4 readMap(sampler2D map, vec4 placement, vec2 turn, vec2 uv)
{
    return texture(map, placed(placement, turn, uv));
}
#endif

#ifdef SURFACE_DETAILED
// The directions of the map come from how its coordinates change across the screen, so meshes need no tangents.
vec3 bumped(vec3 normal, vec3 position, vec2 uv)
{
    uv = placed(bumpPlacement, bumpTurn, uv);
    vec3 bump = texture(bumpMap, uv).xyz * 2.0 - 1.0;
    vec3 a = cross(dFdy(position), normal);
    vec3 b = cross(normal, dFdx(position));
    float side = sign(dot(dFdx(position), a));
    vec3 across = (a * dFdx(uv.x) + b * dFdy(uv.x)) * side;
    vec3 down = (a * dFdx(uv.y) + b * dFdy(uv.y)) * side;
    float size = inversesqrt(max(max(dot(across, across), dot(down, down)), 1e-30));
    return normalize(normal * max(bump.z, 0.01) + (across * bump.x - down * bump.y) * size * bumpStrength);
}
#endif

void MAIN()
{
    vec3 normal = normalize(NORMAL);
    vec3 emitted = glow.rgb;
    float metal = metalness;
    float rough = roughness;
    float exposed = 1.0;
    albedo = tint * vertexColor;

#ifndef SURFACE_PLAIN
    vec4 paint = readMap(baseMap, basePlacement, baseTurn, UV0);
#ifdef SURFACE_DETAILED
    paint.rgb *= readMap(detailMap, detailPlacement, detailTurn, UV0).rgb * detailGain;
    emitted *= toLinear(readMap(glowMap, glowPlacement, glowTurn, UV0).rgb);
    vec4 finish = readMap(finishMap, finishPlacement, finishTurn, UV0);
    metal *= finish.b;
    rough *= finish.g;
    exposed = readMap(occlusionMap, occlusionPlacement, occlusionTurn, UV0).r;
    normal = bumped(normal, VAR_WORLD_POSITION, UV0);
    if (albedo.a * paint.a < cutoff)
        discard;
#endif
    albedo *= vec4(toLinear(min(paint.rgb, 1.0)), paint.a);
#endif

    rough = clamp(rough, 0.05, 1.0);
    float facing = max(dot(normal, VIEW_VECTOR), 0.0);
    vec3 mirrored = reflectance(mix(vec3(0.04), albedo.rgb, metal), rough, facing);
    vec2 point = studioPoint(mix(reflect(-VIEW_VECTOR, normal), normal, rough * rough * 0.6));
    float level = min(rough, 0.999) * (glossyLevels - 1.0);
    vec3 surroundings = mix(studioLight(point, floor(level)), studioLight(point, floor(level) + 1.0), fract(level));
    studioReflected = surroundings * mirrored * exposed;
    studioScattered = studioLight(studioPoint(normal), glossyLevels) * albedo.rgb * (1.0 - metal) * exposed;
    // With no shadows, darkening what turns away from the viewer is what sets one part off from the next.
    studioScattered *= mix(0.5, 1.0, facing * (2.0 - facing));

    BASE_COLOR = vec4(albedo.rgb, 1.0);
    EMISSIVE_COLOR = emitted;
    METALNESS = metal;
    ROUGHNESS = max(rough, 0.15);
    NORMAL = normal;
}

void POST_PROCESS()
{
    vec3 shine = lit ? SPECULAR + studioReflected : vec3(0.0);
    float cover = blended ? clamp(albedo.a, 0.0, 1.0) : 1.0;

    // Glass mirrors as strongly as anything else: where it shines, it hides what lies behind.
    float glint = min(max(shine.r, max(shine.g, shine.b)) * 1.5, 1.0) * smoothstep(0.0, 0.1, cover);
    float alpha = mix(cover, 1.0, glint);
    vec3 color = ((DIFFUSE.rgb + studioScattered + EMISSIVE) * cover + shine) / max(alpha, 0.001);

    color = lit ? rollOff(max(color, 0.0)) : clamp(albedo.rgb + EMISSIVE, 0.0, 1.0);
    COLOR_SUM = vec4(toDisplay(color) * alpha, alpha);
}
