// What the sanitizers are told in every program of the sanitizer build: the tests, and the tools that the build itself
// runs, such as the packing of the samples. Every program links the platform whole, so these reach each one.

#if defined(__has_feature) && __has_feature(address_sanitizer)

// Each sanitizer reads the symbolizer's path from its own options, and the undefined-behaviour one clears it otherwise.
#define SYMBOLIZER "external_symbolizer_path=" MOVRA_SYMBOLIZER

// NOLINTBEGIN(bugprone-reserved-identifier): the sanitizers look these up by name.
extern "C" const char* __asan_default_options()
{
    return "detect_stack_use_after_return=0:new_delete_type_mismatch=0:malloc_context_size=12:"
           "quarantine_size_mb=64:" SYMBOLIZER;
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0:" SYMBOLIZER;
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1:" SYMBOLIZER;
}

/// What system libraries keep for the life of the process, such as the accessibility bridge's bus connection that Qt
/// opens with the first window. The graphics driver is unloaded by then and has no name.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:swrast_dri\nleak:libgallium\nleak:libLLVM\nleak:libGLX\nleak:<unknown module>\n"
           "leak:libdbus\nleak:libgstreamer\nleak:libglib\nleak:libtbb\n";
}
// NOLINTEND(bugprone-reserved-identifier)

#endif
