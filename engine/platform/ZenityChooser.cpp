#include "engine/platform/ZenityChooser.h"

namespace eng {

ZenityChooser::ZenityChooser(std::filesystem::path program) : program_(std::move(program)) {}

Result<std::optional<std::string>> ZenityChooser::Choose() {
    const std::vector<std::string> args = {
        "zenity", "--file-selection", "--title=Choose an image",
        "--file-filter=Images | *.png *.jpg *.jpeg *.svg *.PNG *.JPG *.JPEG *.SVG"};
    Result<ProcessOutput> ran = process_.Run(program_, args);
    if (!ran) return ran.failure();
    if (ran->exitCode == 1) return std::optional<std::string>();  // closed without a choice
    if (ran->exitCode < 0) return Error("ended by a signal");
    if (ran->exitCode != 0) return Error("ended with status " + std::to_string(ran->exitCode));
    std::string path = std::move(ran->output);
    // One path and its line break; a path can itself end in a line break only in theory.
    if (!path.empty() && path.back() == '\n') path.pop_back();
    if (path.empty()) return std::optional<std::string>();
    return std::optional<std::string>(std::move(path));
}

}  // namespace eng
