// Runs a test that is a command, not a test class, under the supervisor:
//   zul_test_supervise <name> <program> [argument]...
#include "tests/testsupervisor.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <name> <program> [argument]...\n", argv[0]);
        return 2;
    }
    if (TestSupervisor::supervised()) {
        ::execvp(argv[2], argv + 2);
        std::fprintf(stderr, "%s: %s\n", argv[2], std::strerror(errno));
        return 127;
    }
    return TestSupervisor::run(argv[1], argv + 2, argv[2]);
}
