// A shared library that carries a version record, as our deliverables do.
extern "C" int versionedLibraryAnswer() {
    return 42;
}
