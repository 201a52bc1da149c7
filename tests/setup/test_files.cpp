/*
 * Supplies the files, data and outside commands the setup tests work with. Test bytes are built in
 * memory, written to a TempDir, passed through mscompress by way of runCommand and read back.
 * Failures of the file and compression helpers are thrown as runtime_error, whereas runCommand
 * reports its own through the return value. RecordingDialogs takes the place of a user: it stores
 * each message and gets the reply from a function the test can replace.
 */
#include "test_files.h"

#include "setup/setup_messages.h"

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace setup_test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zandor-setup-XXXXXX").string();
    // mkdtemp overwrites the X characters in the string's own buffer, so path_ can be set only
    // after it succeeds.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    path_ = pattern;
}

// Gives the owner all rights to the folder again first, since a test may have taken them away and
// removal would then fail. Errors go into an error code because a destructor must not throw.
TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> names(const std::filesystem::path& dir) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        found.push_back(entry.path().filename().string());
    }
    std::sort(found.begin(), found.end());
    return found;
}

void writeFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

Bytes readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    // The extra parentheses keep this from being parsed as a function declaration.
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

Bytes randomBytes(std::size_t size, unsigned seed) {
    std::mt19937 generator(seed);
    // The distribution works on int because the standard does not allow it for 8-bit types.
    std::uniform_int_distribution<int> byte(0, 255);
    Bytes bytes(size);
    for (auto& b : bytes) {
        b = static_cast<std::uint8_t>(byte(generator));
    }
    return bytes;
}

Bytes textBytes(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

Bytes versionRecord(const setup::FileVersion& version) {
    Bytes bytes = {0x7F, 'Z', 'a', 'n', 'd', 'o', 'r',  'V',
                   'e',  'r', 's', 'i', 'o', 'n', 0x01, 0x1A};
    // Each part follows the fixed 16 bytes with its low byte first: 0x0102 is stored as 02 01.
    for (const std::uint16_t part : version.parts) {
        bytes.push_back(static_cast<std::uint8_t>(part & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(part >> 8));
    }
    return bytes;
}

int runCommand(const std::vector<std::string>& argv, const std::optional<std::string>& input,
               const std::optional<std::string>& output) {
    std::vector<char*> args;
    for (const auto& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    // execvp finds the end of the arguments by this null pointer. The others point into argv's
    // strings, which outlive the call.
    args.push_back(nullptr);
    const pid_t child = ::fork();
    // The child redirects its streams and then becomes the program. If execvp fails, it leaves
    // through _exit, so the exit handlers and buffered output copied from the test process are not
    // run twice; the caller sees status 127.
    if (child == 0) {
        if (input) {
            const int fd = ::open(input->c_str(), O_RDONLY);
            ::dup2(fd, 0);
        }
        if (output) {
            const int fd = ::open(output->c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(fd, 1);
        }
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) {
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

Bytes mscompress(const std::filesystem::path& file) {
    const std::string compressed = file.string() + "_";
    // Clears the output of an earlier run, so the bytes read below come from this one; a missing
    // file is no error.
    std::filesystem::remove(compressed);
    if (runCommand({"mscompress", file.string()}) != 0) {
        throw std::runtime_error("mscompress failed on " + file.string());
    }
    return readFile(compressed);
}

// Compresses in a separate folder, so neither the plain file nor its "_" copy appears on the disk.
// The disk folder must already exist, because writeFile creates no directories.
void putOnDisk(const std::filesystem::path& disk, const std::string& sourceName,
               const Bytes& bytes) {
    TempDir work;
    writeFile(work.path() / "plain", bytes);
    writeFile(disk / sourceName, mscompress(work.path() / "plain"));
}

setup::Answer RecordingDialogs::setupMessage(int number, setup::MessageStyle style,
                                             std::span<const std::string> arguments) {
    ShownMessage shown{number,
                       style,
                       {arguments.begin(), arguments.end()},
                       setup::formatSetupMessage(number, arguments)};
    // Recorded before the reply is asked for, so the answer function already finds this message in
    // the list. It receives the local copy, which stays valid even if the list grows meanwhile.
    messages.push_back(shown);
    return answer(shown);
}

} // namespace setup_test
