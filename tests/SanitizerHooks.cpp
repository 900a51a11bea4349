// Linked into the sanitizer builds of the game and the tests only.

// Mesa unloads its GL driver when the display closes, and the blocks that the driver still holds
// then look leaked, reported against whatever now sits at its old address. Kept loaded, the
// driver's globals still reach them, and any real leak is reported with its library's name.
extern "C" int dlclose(void*) {
    return 0;
}

// Mesa's GLX library (Debian 13) does not free its per-display tables of framebuffer configs at
// exit. The game only asks GLX about the display and GLX calls nothing of the game's, so a leak
// with that library on its stack is never the game's.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libGLX_mesa.so\n";
}

// The table of suppressions used would follow the game's last line on its errors.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
