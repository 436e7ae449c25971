#pragma once
// A ThreadedFilePicker on a job pool of its own, which outlives it.

#include <memory>
#include <vector>

#include "engine/core/JobPool.h"
#include "engine/platform/ThreadedFilePicker.h"

namespace eng::testing {

class PickerOnPool final : public FilePicker {
  public:
    explicit PickerOnPool(std::vector<std::unique_ptr<FileChooser>> choosers)
        : picker_(std::move(choosers), jobs_) {}

    void PickImage(Answer answer) override { picker_.PickImage(std::move(answer)); }
    void Poll() override { picker_.Poll(); }

  private:
    JobPool jobs_{1};
    ThreadedFilePicker picker_;  // goes first: it waits for its job
};

}  // namespace eng::testing
