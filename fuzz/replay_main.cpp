// Runs fuzz targets over their inputs without libFuzzer, so the seed corpus and every saved
// finding are replayed by the ordinary test run.
// Usage: fuzz-replay FUZZ_FOLDER [TARGET...]   (every target when none is named)
// Each target reads FUZZ_FOLDER/corpus/<target> and FUZZ_FOLDER/regressions/<target>.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "replay_targets.hpp"

namespace {

namespace fs = std::filesystem;
using pixtallo::fuzz::ReplayTarget;

std::size_t replay_folder(const ReplayTarget& target, const fs::path& folder) {
    if (!fs::is_directory(folder)) {
        return 0;
    }
    std::size_t replayed = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        // Named before it runs, so that a crash shows which input it was.
        std::printf("%s: %s\n", std::string(target.name).c_str(), entry.path().string().c_str());
        std::fflush(stdout);
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                      std::istreambuf_iterator<char>());
        target.one_input(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        ++replayed;
    }
    return replayed;
}

const ReplayTarget* find_target(std::string_view name) {
    for (const ReplayTarget& target : pixtallo::fuzz::replay_targets) {
        if (target.name == name) {
            return &target;
        }
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: fuzz-replay FUZZ_FOLDER [TARGET...]\n");
        return 2;
    }
    const fs::path root(argv[1]);
    std::vector<const ReplayTarget*> chosen;
    for (int i = 2; i < argc; ++i) {
        const ReplayTarget* target = find_target(argv[i]);
        if (target == nullptr) {
            std::fprintf(stderr, "fuzz-replay: no fuzz target '%s'\n", argv[i]);
            return 2;
        }
        chosen.push_back(target);
    }
    if (chosen.empty()) {
        for (const ReplayTarget& target : pixtallo::fuzz::replay_targets) {
            chosen.push_back(&target);
        }
    }
    for (const ReplayTarget* target : chosen) {
        const std::string name(target->name);
        const std::size_t corpus = replay_folder(*target, root / "corpus" / name);
        // A target with no seeds would pass without running: an empty or missing corpus fails.
        if (corpus == 0) {
            std::fprintf(stderr, "fuzz-replay: no seed inputs for %s\n", name.c_str());
            return 1;
        }
        const std::size_t findings = replay_folder(*target, root / "regressions" / name);
        std::printf("%s: replayed %zu seeds and %zu findings\n", name.c_str(), corpus, findings);
    }
    return 0;
}
