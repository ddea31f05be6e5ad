/*
 * Starts a program with fork and exec, follows it by polling and collects its exit status. The
 * status can be fetched from the system just once, so running() stores it and wait() returns the
 * stored value. The child leads its own process group, which lets kill() reach the processes it
 * starts as well.
 */
#include "Process.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

// The map keeps one value per name, so extra entries replace inherited ones. Splitting at the
// first '=' keeps later ones in the value: "A=b=c" is A with "b=c".
std::vector<std::string> mergedEnvironment(const std::map<std::string, std::string>& extra)
{
    std::map<std::string, std::string> all;
    for (char** e = environ; *e; ++e) {
        std::string entry(*e);
        auto eq = entry.find('=');
        if (eq != std::string::npos)
            all[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    for (const auto& kv : extra)
        all[kv.first] = kv.second;
    std::vector<std::string> out;
    for (const auto& kv : all)
        out.push_back(kv.first + "=" + kv.second);
    return out;
}

int openOutput(const std::string& path)
{
    return open(path.empty() ? "/dev/null" : path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
}

} // namespace

Process::Process(const std::vector<std::string>& argv, const Options& options)
{
    std::vector<std::string> envStrings = mergedEnvironment(options.env);
    std::vector<char*> envp, args;
    for (auto& s : envStrings)
        envp.push_back(s.data());
    envp.push_back(nullptr);
    // The exec calls take writable char pointers, hence the copy. The strings must not change once
    // the pointers are taken, and all is built before the fork so that the child need not
    // allocate.
    std::vector<std::string> argCopy = argv;
    for (auto& s : argCopy)
        args.push_back(s.data());
    args.push_back(nullptr);

    const int out = openOutput(options.stdoutPath);
    const int err = openOutput(options.stderrPath);
    pid_ = fork();
    if (pid_ == 0) {
        setpgid(0, 0);
        dup2(out, 1);
        dup2(err, 2);
        int in = open("/dev/null", O_RDONLY);
        dup2(in, 0);
        if (!options.workingDir.empty() && chdir(options.workingDir.c_str()) != 0)
            _exit(126);
        // Returns only on failure. A bare name such as "ls" is normally not a file in the working
        // folder, so the next call searches PATH; 127 means neither worked.
        execve(args[0], args.data(), envp.data());
        execvpe(args[0], args.data(), envp.data());
        _exit(127);
    }
    close(out);
    close(err);
}

Process::~Process()
{
    if (running()) {
        kill(SIGKILL);
        wait(std::chrono::seconds(5));
    }
}

bool Process::running()
{
    if (pid_ <= 0 || reaped_)
        return false;
    int status = 0;
    pid_t r = waitpid(pid_, &status, WNOHANG);
    if (r == pid_) {
        reaped_ = true;
        // A child ended by SIGKILL, signal 9, gives 128 + 9 = 137.
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return false;
    }
    return true;
}

int Process::wait(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The child is checked before the clock, so one that has already exited gives its status even
    // with a timeout of 0. After a timeout it is left running.
    while (running()) {
        if (std::chrono::steady_clock::now() > deadline)
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return status_;
}

void Process::kill(int signal)
{
    if (pid_ > 0 && !reaped_)
        ::kill(-pid_, signal); // the whole process group
}

int runCommand(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
               std::chrono::milliseconds timeout, std::string* output)
{
    char tmpl[] = "/tmp/kw-cmd-XXXXXX";
    int fd = mkstemp(tmpl);
    if (fd >= 0)
        close(fd);
    Process::Options options;
    options.env = env;
    options.stdoutPath = tmpl;
    int status;
    {
        // The inner scope ends the process before its output is read: after a timeout the
        // destructor kills the child.
        Process p(argv, options);
        status = p.wait(timeout);
    }
    if (output)
        *output = readFile(tmpl);
    unlink(tmpl);
    return status;
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
