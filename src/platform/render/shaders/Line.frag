VARYING vec4 lineColor;

void MAIN()
{
    FRAGCOLOR = lineColor;
}
