VARYING vec4 vertexColor;

void MAIN()
{
    vertexColor = COLOR;
}
