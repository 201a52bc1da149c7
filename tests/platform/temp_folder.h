// A folder of its own for one test, removed afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// Each copy would remove the same folder in its destructor, so the object can't be copied and the
// folder lives exactly as long as it does.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp replaces the six X characters in place and returns a pointer into pattern, so it
        // needs a writable buffer, and path_ takes a copy before pattern goes.
        std::string pattern = (std::filesystem::temp_directory_path() / "zandor-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code error;
        // A test may have taken rights away from the folder; giving them back first lets
        // remove_all look inside. The error_code overloads keep both calls from throwing out of a
        // destructor.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, error);
        std::filesystem::remove_all(path_, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

    void write(const std::string& name, const std::string& content) const {
        std::ofstream(file(name), std::ios::binary) << content;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        return content.str();
    }

private:
    std::string path_;
};

// Points an environment variable at a folder for the life of the object.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old, hadOld_ = true;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment() {
        if (hadOld_)
            ::setenv(name_, old_.c_str(), 1);
        else
            ::unsetenv(name_);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // Only the pointer is kept and the destructor uses it, so the name must outlive the object, as
    // a string literal does.
    const char* name_;
    std::string old_;
    bool hadOld_ = false;
};
