// Stand-in for a sibling program (error reporter, updater): records the arguments it was
// started with in "<argv[0]>.args", each followed by a zero byte, and ends.
#include <cstdio>
#include <string>

int main(int argc, char *argv[])
{
    if (argc < 1)
        return 1;
    const std::string target = std::string(argv[0]) + ".args";
    const std::string partial = target + ".part";
    std::FILE *file = std::fopen(partial.c_str(), "wb");
    if (!file)
        return 1;
    for (int i = 1; i < argc; ++i) {
        const std::string argument(argv[i]);
        std::fwrite(argument.data(), 1, argument.size() + 1, file);
    }
    std::fclose(file);
    // Appears whole or not at all.
    return std::rename(partial.c_str(), target.c_str()) == 0 ? 0 : 1;
}
