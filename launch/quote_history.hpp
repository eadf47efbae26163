#pragma once
// The quote history: a folder "Pixtallo" in the user's documents folder, where every sheet is kept
// under a name of its own. A file there is never replaced.

#include <functional>
#include <string>
#include <string_view>

#include "launch/process_services.hpp"

namespace pixtallo::launch {

inline constexpr std::string_view quote_folder_name = "Pixtallo";

// A path, or what the user must be told (where and why) when there is none.
struct PathOrProblem {
    std::string path;
    std::string problem;  // empty when `path` holds
};

// The history folder, made when it is not there yet.
PathOrProblem quote_folder(ProcessServices& services);

// Where the history folder is or would be, none made; empty when there is no documents folder.
std::string quote_folder_path(ProcessServices& services);

// A file's name and bytes for its `copy`-th try (1, 2, ...); a later try must give another name.
using NewFileMaker = std::function<std::pair<std::string, std::string>(int copy)>;

// Writes a new file into the history folder, trying the names `make` gives until one is free.
PathOrProblem keep_new_file(ProcessServices& services, const NewFileMaker& make);

}  // namespace pixtallo::launch
