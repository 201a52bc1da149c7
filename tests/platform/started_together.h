// Programs started from argument vectors at one moment: each child stops itself before exec,
// and all are let go together once every one has stopped.
#pragma once

#include <csignal>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

class StartedTogether {
public:
    StartedTogether() = default;
    StartedTogether(const StartedTogether&) = delete;
    StartedTogether& operator=(const StartedTogether&) = delete;
    ~StartedTogether() {
        for (pid_t child : children_) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
    }

    // Readies one program with the given variables ("NAME=value") added to the environment;
    // false when it could not be made.
    bool add(const std::vector<std::string>& arguments,
             const std::vector<std::string>& variables = {}) {
        std::vector<std::string> environment(variables);
        for (char** entry = environ; *entry != nullptr; ++entry)
            environment.emplace_back(*entry);
        std::vector<char*> argv = pointers(arguments);
        std::vector<char*> envp = pointers(environment);
        const pid_t child = ::fork();
        if (child < 0)
            return false;
        if (child == 0) {
            ::kill(::getpid(), SIGSTOP);
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        children_.push_back(child);
        int status = 0;
        return ::waitpid(child, &status, WUNTRACED) == child && WIFSTOPPED(status);
    }

    void release() const {
        for (pid_t child : children_)
            ::kill(child, SIGCONT);
    }

    // The exit status of every program, in the order added; -1 for one that did not exit.
    std::vector<int> waitForAll() {
        std::vector<int> statuses;
        for (pid_t child : children_) {
            int status = 0;
            const bool exited = ::waitpid(child, &status, 0) == child && WIFEXITED(status);
            statuses.push_back(exited ? WEXITSTATUS(status) : -1);
        }
        children_.clear();
        return statuses;
    }

    // Ends every program that is still running.
    void killAll() {
        for (pid_t child : children_) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
        children_.clear();
    }

private:
    static std::vector<char*> pointers(const std::vector<std::string>& texts) {
        std::vector<char*> result;
        for (const std::string& text : texts)
            result.push_back(const_cast<char*>(text.c_str()));
        result.push_back(nullptr);
        return result;
    }

    std::vector<pid_t> children_;
};
