// The sanitizers' settings for every program of the sanitized build, so that a test fails on
// the first report however it is started, and leaks of the toolkit's own libraries are told
// apart from ours by the committed suppression list.

#ifndef TALLYVEX_LSAN_SUPPRESSIONS
#error "TALLYVEX_LSAN_SUPPRESSIONS names the leak suppression list"
#endif

extern "C" {

const char* __asan_default_options()
{
    return "halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:"
           "check_initialization_order=1:strict_init_order=1";
}

const char* __ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1";
}

const char* __lsan_default_options()
{
    return "suppressions=" TALLYVEX_LSAN_SUPPRESSIONS;
}

} // extern "C"
