// Runs a test program in a child process with a temporary folder of its own (its /tmp, where it
// may) and, whatever way the child ends (a pass, a skip, a listing, a failure, a crash, a signal), ends every process
// it left, unmounts what it left mounted and removes the folder. The leftovers are named on
// standard error.
#ifndef TESTSUPERVISOR_H
#define TESTSUPERVISOR_H

#include <string>
#include <vector>

class TestSupervisor
{
public:
    // Set in the supervised program and its children: they are not supervised again.
    static constexpr char SupervisedVariable[] = "ZUL_TEST_SUPERVISED";

    // Where the temporary folders of the tests are made (in the build folder).
    static constexpr char FoldersVariable[] = "ZUL_TEST_TMP";

    // Whether this process runs under a supervisor already.
    static bool supervised();

    // Runs this program again (argv), or program where given (found on PATH), under supervision
    // and returns what the test's own run returned, or 128 + the signal that ended it. name
    // names the temporary folder.
    static int run(const char *name, char **argv, const char *program = nullptr);

    // The processes descended from this one (their ids, the deepest last).
    static std::vector<int> descendants();

private:
    // Ends the descendants of this process (told to end, then killed) and reaps them; the
    // "pid program" of each one found.
    static std::vector<std::string> endDescendants();

    // As root: this process and its children see folder at /tmp (a mount namespace of their
    // own), so that whatever they make there, under the names they always had, is in folder;
    // the folders under /tmp that hold the test's program and build folder are seen as ever.
    // False where that cannot be done.
    static bool isolateTmp(const std::string &folder);

    // Unmounts what is mounted under folder and removes the folder and all in it, never
    // through a link or into another file system; the names found in it.
    static std::vector<std::string> removeFolder(const std::string &folder);
};

#endif // TESTSUPERVISOR_H
