void MAIN()
{
    FRAGCOLOR = throughAll ? vec4(1.0, 1.0, 1.0, 0.0) : vec4(0.0, 0.0, 0.0, 0.125);
}
