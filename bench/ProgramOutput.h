#pragma once
// Standard output belongs to the benchmark's own report (its table, or its
// JSON with --benchmark_format=json). While one of these lives, whatever the
// program writes there (its printf lines, its std::cout lines, the engine's
// log echo) goes to standard error instead.

#include <cstdio>
#include <iostream>
#include <unistd.h>

class ProgramOutputToStderr {
public:
    ProgramOutputToStderr()
    {
        flush();
        saved_ = dup(STDOUT_FILENO);
        if (saved_ >= 0)
            dup2(STDERR_FILENO, STDOUT_FILENO);
    }
    ~ProgramOutputToStderr()
    {
        flush();
        if (saved_ >= 0) {
            dup2(saved_, STDOUT_FILENO);
            close(saved_);
        }
    }
    ProgramOutputToStderr(const ProgramOutputToStderr&) = delete;
    ProgramOutputToStderr& operator=(const ProgramOutputToStderr&) = delete;

private:
    static void flush()
    {
        std::cout.flush();
        std::fflush(stdout);
    }
    int saved_ = -1;
};
