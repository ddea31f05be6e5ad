#pragma once
// A child process for tests of the real program: started with its own
// environment and working folder, standard output and error captured in files.

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include <sys/types.h>

class Process {
public:
    struct Options {
        std::string workingDir;                   // empty: inherit
        std::map<std::string, std::string> env;   // added to (or replacing) the parent's
        std::string stdoutPath;                   // empty: /dev/null
        std::string stderrPath;
    };

    Process(const std::vector<std::string>& argv, const Options& options);
    ~Process(); // kills the child when still running
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    bool running();
    // Waits for the exit; returns the exit status, 128+signal, or -1 on timeout.
    int wait(std::chrono::milliseconds timeout);
    void kill(int signal);
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    int status_ = -1;
    bool reaped_ = false;
};

// Runs a command to its end; returns its exit status (or -1 on timeout).
int runCommand(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env = {},
               std::chrono::milliseconds timeout = std::chrono::seconds(30), std::string* output = nullptr);

std::string readFile(const std::string& path);
