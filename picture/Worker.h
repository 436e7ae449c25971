#pragma once
// A job that runs once on a pool thread and can be asked to stop.
//
// StartWorker posts Run to a job pool: Begin, then DoWork repeated while no stop was
// requested. A failure escaping Begin or DoWork is caught and becomes `error` (message,
// "\n", trace — empty, as no trace is available); in every case the run ends by setting
// the stopped flag. The posted task keeps its worker alive (workers are always owned by
// std::shared_ptr), so an owner may drop a worker whose run is still finishing.
//
// Shared with other threads: the two flags, under stopLock, and the results (`error` and
// whatever the derived job produces), which the worker writes before SetStopped and others
// read only after Stopped() returned true.

#include <memory>
#include <mutex>
#include <string>

namespace eng {
class JobPool;
}  // namespace eng

namespace nb {

class Worker : public std::enable_shared_from_this<Worker> {
  public:
    Worker() = default;
    virtual ~Worker() = default;
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    virtual void DoWork() = 0;  // one step of the job (worker thread)
    virtual void Begin() = 0;   // runs once before the first DoWork (worker thread)
    // Runs the worker on a thread of jobs. The worker must be owned by a std::shared_ptr;
    // call it once.
    virtual void StartWorker(eng::JobPool& jobs);
    virtual void SetStopped();  // marks the job finished (worker thread)

    void Stop();  // requests a stop; any thread, any number of times
    bool Stopping() const;
    bool Stopped() const;
    void Run();  // the thread's body; also callable directly, synchronously

    std::string error;  // failure text; empty when the job succeeded

  private:
    mutable std::mutex stopLock;
    bool stopping = false;
    bool stopped = false;
};

}  // namespace nb
