#ifdef __SANITIZE_ADDRESS__
// Keeps every library loaded. Once the graphics driver is unloaded, what its globals pointed at
// looks like a leak, and has no name to be excused by.
extern "C" int dlclose(void*) { return 0; }

// SDL leaves the desktop message bus open for whoever else may be using it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif
