// The main of the benchmarks that run the program's own code: standard
// output carries the benchmark's report alone (console or JSON, as the flags
// ask), so that it can be read; the program's log lines, which it prints on
// standard output, go to standard error.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    std::fflush(stdout);
    const int report = dup(STDOUT_FILENO);
    if (report < 0 || dup2(STDERR_FILENO, STDOUT_FILENO) < 0) {
        std::perror("kleinwalk benchmarks: standard output cannot be kept for the report");
        return 1;
    }
    // Appended to, so that a report redirected into a file is not cut short.
    std::ofstream reportStream("/dev/fd/" + std::to_string(report), std::ios::out | std::ios::app);
    if (!reportStream) {
        std::fprintf(stderr, "kleinwalk benchmarks: the report cannot be written to standard output\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::BenchmarkReporter* display = benchmark::CreateDefaultDisplayReporter(); // the library's own
    display->SetOutputStream(&reportStream);
    benchmark::RunSpecifiedBenchmarks(display);
    benchmark::Shutdown();
    return 0;
}
