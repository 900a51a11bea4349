// Linked into the sanitizer builds only. Mesa unloads its GL driver when the display closes,
// and the blocks that the driver still holds then look leaked, reported against whatever now
// sits at its old address. Kept loaded, the driver's globals still reach them.
extern "C" int dlclose(void*) {
    return 0;
}
