// numbloom-picture: the content authors' tool for picture files.
//
//   numbloom-picture inspect FILE   print the picture as JSON (exit 0), or the read error
//                                   on stderr (exit 1)

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "content/Inspect.h"
#include "game/data/LoadWorker.h"

namespace {

constexpr const char* kUsage =
    "usage: numbloom-picture inspect FILE\n"
    "  inspect FILE   print the picture file as JSON\n";

bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& why) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = "cannot open " + path;
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        why = "cannot read " + path;
        return false;
    }
    return true;
}

int Inspect(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!ReadWholeFile(path, bytes, error)) {
        std::cerr << "numbloom-picture: " << error << "\n";
        return 1;
    }
    auto picture = nb::ReadPicture(std::move(bytes), error);
    if (!picture) {
        while (!error.empty() && error.back() == '\n') error.pop_back();
        std::cerr << "numbloom-picture: " << path << ": " << error << "\n";
        return 1;
    }
    std::cout << content::InspectJson(*picture).dump(2) << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "inspect") return Inspect(args[1]);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::cout << kUsage;
        return 0;
    }
    std::cerr << kUsage;
    return 2;
}
