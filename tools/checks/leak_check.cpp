// Part of every sanitized program, so that the leak check reports only leaks of ours.

/// SDL unloads the graphics driver when it quits, after which all that the driver's globals point
/// to looks leaked, by code that has no name left to suppress. This keeps it loaded.
extern "C" int dlclose(void* /*library*/) { return 0; }

/// One block is lost in D-Bus, which only SDL talks to.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1"; }

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
