#version 440

// The 3D view is opaque, which leaves its alpha free to say what is outlined: 0 where such a model is hidden, 1/8 where it
// is visible, 1 elsewhere. So the outline needs no second view and no second pass over the scene.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 area;
    vec4 frontColor;
    vec4 backColor;
    vec2 reach;
    vec2 texel;
};
layout(binding = 1) uniform sampler2D source;

float inside(float mark)
{
    return clamp((1.0 - mark) / 0.875, 0.0, 1.0);
}

// Smoothed edges hold every value in between and have no say.
float hiddenVote(float mark)
{
    return step(mark, 0.03) - step(abs(mark - 0.125), 0.03);
}

vec2 spoke(int index, int count)
{
    float angle = 6.2831853 * float(index) / float(count);
    return vec2(cos(angle), sin(angle));
}

void main()
{
    vec2 point = area.xy + qt_TexCoord0 * area.zw;
    vec4 here = textureLod(source, point, 0.0);

    float near = 0.0;
    float hidden = 0.0;
    for (int i = 0; i < 12; ++i) {
        float mark = textureLod(source, point + spoke(i, 12) * reach, 0.0).a;
        near = max(near, inside(mark));
        hidden += hiddenVote(mark);
    }
    for (int i = 0; i < 8; ++i)
        hidden += hiddenVote(textureLod(source, point + spoke(i, 8) * (reach + 2.0 * texel), 0.0).a);

    vec4 line = hidden > 0.0 ? backColor : frontColor;
    line *= near * (1.0 - smoothstep(0.6, 1.0, inside(here.a)));
    fragColor = vec4(here.rgb * (1.0 - line.a) + line.rgb, 1.0) * qt_Opacity;
}
