// The library's exit procedure, called when the last program frees it.
extern "C" int WEP(int) {
    return 1;
}
