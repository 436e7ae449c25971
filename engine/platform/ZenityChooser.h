#pragma once
// ZenityChooser: the file chooser of zenity (GTK), where the desktop has no portal. Runs
//
//   zenity --file-selection --title=Choose an image
//          --file-filter=Images | *.png *.jpg *.jpeg *.svg (each also in capitals)
//
// as a child process from its argument list, no shell between. zenity prints the chosen
// path and a line break and exits 0; it exits 1 when the dialog is closed.

#include <filesystem>

#include "engine/platform/ChildProcess.h"
#include "engine/platform/ThreadedFilePicker.h"

namespace eng {

class ZenityChooser final : public FileChooser {
  public:
    // program: the zenity executable (FindProgram("zenity") on the desktop; tests give a
    // stand-in).
    explicit ZenityChooser(std::filesystem::path program);

    std::string_view Name() const override { return "zenity"; }
    Result<std::optional<std::string>> Choose() override;
    void Abort() override { process_.Kill(); }

  private:
    std::filesystem::path program_;
    ChildProcess process_;
};

}  // namespace eng
