// A program started by a test, with some environment variables of its own, whose output
// (standard output and error) the test reads line by line. It is killed when the object
// goes, if it still runs.
#pragma once

#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// POSIX leaves this declaration to the program. The list ends with a null pointer and holds
// NAME=value strings.
extern char** environ;

class ChildProgram {
public:
    // The arguments must not be empty, since the first names the program, which is looked up on
    // PATH. A failed start throws nothing: pid_ stays -1 and lineStartingWith finds no line.
    ChildProgram(const std::vector<std::string>& arguments,
                 const std::map<std::string, std::string>& variables) {
        std::vector<std::string> environment;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string text = *entry;
            // An inherited entry gives way to the caller's value of the same name; with both in
            // the list, the program could read the old one.
            if (!variables.contains(text.substr(0, text.find('=')))) {
                environment.push_back(text);
            }
        }
        for (const auto& [name, value] : variables) {
            environment.push_back(name + "=" + value);
        }
        int pipeEnds[2];
        // The flag closes both pipe ends when a program is started. The copies made by dup2 below
        // do not carry it, so standard output and error stay open there.
        if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
        std::vector<char*> argv = pointersTo(arguments);
        std::vector<char*> envp = pointersTo(environment);
        if (posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
            pid_ = -1;
        }
        // The parent's copy of the write end must be closed as well, or read would never report
        // the end of the output.
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeEnds[1]);
        output_ = pipeEnds[0];
    }
    ~ChildProgram() {
        kill();
        if (output_ >= 0) {
            ::close(output_);
        }
    }
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    // The first line of its output that starts with the text; none when the program ends
    // or the time is up first.
    std::optional<std::string>
    lineStartingWith(const std::string& text,
                     std::chrono::seconds limit = std::chrono::seconds(120)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        for (;;) {
            // Lines that do not match are dropped for good, so a later call searches only what
            // follows. With "a\nReady 1\nb" buffered, a search for "Ready" drops "a", returns
            // "Ready 1" and keeps "b".
            for (std::size_t end; (end = buffer_.find('\n')) != std::string::npos;) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                if (line.starts_with(text)) {
                    return line;
                }
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd ready{output_, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
                return std::nullopt;
            }
            char chunk[4096];
            const ssize_t got = ::read(output_, chunk, sizeof chunk);
            // Zero is the end of the output; a last line without a newline is not returned.
            if (got <= 0) {
                return std::nullopt;
            }
            buffer_.append(chunk, static_cast<std::size_t>(got));
        }
    }

    void kill() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            wait();
        }
    }

    // Its exit status as waitpid gives it.
    int wait() {
        int status = 0;
        // The process can be reaped only once, so a second call returns 0, as does a call when
        // nothing was started.
        if (pid_ > 0) {
            rusage usage{};
            ::wait4(pid_, &status, 0, &usage);
            peakKilobytes_ = usage.ru_maxrss;
            pid_ = -1;
        }
        return status;
    }

    // The most memory it held, once it has ended.
    long peakKilobytes() const { return peakKilobytes_; }

private:
    // The pointers refer into the given strings, which must stay alive and unchanged until the
    // program has been started.
    static std::vector<char*> pointersTo(const std::vector<std::string>& texts) {
        std::vector<char*> pointers;
        for (const std::string& text : texts) {
            pointers.push_back(const_cast<char*>(text.c_str()));
        }
        pointers.push_back(nullptr);
        return pointers;
    }

    pid_t pid_ = -1;
    long peakKilobytes_ = 0;
    int output_ = -1;
    // Output already read but not yet searched, perhaps ending in part of a line.
    std::string buffer_;
};
