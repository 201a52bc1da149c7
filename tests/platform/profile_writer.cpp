// Writes the keys PREFIX1 to PREFIXCOUNT into the section "Keys" of FILE, one call each, as a
// program that knows nothing of other writers does.
#include "platform/profile.h"

#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4)
        return 2;
    const std::string prefix = argv[2];
    const int count = std::atoi(argv[3]);
    for (int key = 1; key <= count; ++key) {
        const std::string name = prefix + std::to_string(key);
        if (!WritePrivateProfileString("Keys", name.c_str(), std::to_string(key).c_str(), argv[1]))
            return 1;
    }
    return 0;
}
