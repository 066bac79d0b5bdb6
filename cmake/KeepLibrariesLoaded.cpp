// Linked into the sanitized game and tests. Once the GL driver is unloaded, what its globals hold looks
// like a leak.
extern "C" int dlclose(void*) { return 0; }
