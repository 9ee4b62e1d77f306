// The GL driver keeps a few allocations for the life of the process; they are not ours to free.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:_dri.so\nleak:libEGL_mesa\nleak:libLLVM\n";
}
