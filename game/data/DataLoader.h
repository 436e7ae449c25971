#pragma once
// Loads one picture: requests the picture file from the built-in resources, hands its bytes
// to a picture reader on a thread of the job pool, and is polled once per frame from the main
// thread until the picture is ready or the load has failed.
//
//   requesting (resource outstanding) -> reading (loadWorker running) -> done / failed
//
// A cancelled loader is simply abandoned: its reader is asked to stop and finishes on its
// pool thread; nothing it produces is looked at.
//
// An absolute path names a file outside the resources (a picture the player made, in the
// data folder): it is read from disk at Start, whole, and then goes the same way.

#include <cstdint>
#include <memory>
#include <string>

#include "game/data/LibraryEntry.h"
#include "picture/LoadWorker.h"

namespace eng {
class JobPool;
class Resources;
class ResourceRequest;
}  // namespace eng

namespace nb {

class DataLoader {
  public:
    using LoadWorker = nb::LoadWorker;  // the picture file reader

    // What Check reports.
    static constexpr std::int32_t kWorking = 0;
    static constexpr std::int32_t kFailed = 1;
    static constexpr std::int32_t kDone = 2;

    DataLoader(eng::Resources& resources, eng::JobPool& jobs)
        : resources_(resources), jobs_(jobs) {}

    // Remembers data and requests the resource at data->ResourcesPath.
    void Start(std::shared_ptr<LibraryEntry> data);
    // Logs the path and requests the resource at it; levelData stays none.
    void Start(const std::string& path);
    // 0 while working, 1 on failure (logged), 2 when done (shapesData is set).
    std::int32_t Check();
    // Asks the reader to stop, if there is one. A cancelled loader reports 1 from then on and
    // never publishes a picture.
    void Cancel();

    std::shared_ptr<LoadWorker> loadWorker;                 // the running or failed reader
    std::shared_ptr<LibraryEntry> levelData;                // none when started from a bare path
    std::shared_ptr<eng::ResourceRequest> resourceRequest;  // outstanding file request
    std::shared_ptr<ShapesData> shapesData;                 // the result once Check returned 2

    // True for a path that names a file outside the resources (an absolute one).
    static bool IsOutsideResources(const std::string& path);

  private:
    void Request(const std::string& path);

    eng::Resources& resources_;
    eng::JobPool& jobs_;
    std::string requestedPath_;
    bool cancelled_ = false;
};

}  // namespace nb
