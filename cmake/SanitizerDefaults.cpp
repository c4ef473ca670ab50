// Linked into the game and the tests in the sanitizer build, so that it reports our faults and only ours.

// The leak checker's tracking of thread-local storage crashes now and then on the threads of Mesa's software driver.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

// SDL's probe for a desktop bus leaves one of that library's buffers behind.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}

// Libraries stay loaded. What a graphics driver keeps in its globals would count as leaked once it was unloaded.
extern "C" int dlclose(void*)
{
    return 0;
}
