// Writes the benchmarks' project of N surface rows, with its own data
// directory QTDB beside it, into a new folder, so that whole commands can be
// run and their results compared on it.
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "bench_project.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ROWS FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path target(argv[2]);
    if (std::filesystem::exists(target)) {
        std::fprintf(stderr, "%s exists\n", argv[2]);
        return 1;
    }
    bench::BenchProject project(std::atoi(argv[1]));
    std::filesystem::copy(project.dir, target, std::filesystem::copy_options::recursive);
    return 0;
}
