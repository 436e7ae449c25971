#include "engine/platform/Resources.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace eng {
namespace fs = std::filesystem;

namespace {

// "resource <path>: <reason>".
Error Failure(std::string_view path, std::string_view reason, ErrorKind kind = ErrorKind::kIo) {
    return Error(kind, "resource " + std::string(path) + ": " + std::string(reason));
}

// Logs a refused path and gives the error its request completes with.
Error Refuse(std::string_view path) {
    Log::Warning("[Resources] Refused resource path outside the resources root: " +
                 std::string(path));
    return Failure(path, "outside the resources root", ErrorKind::kRefused);
}

// True when canonical path `inside` is `folder` or lies below it (both canonical).
bool IsWithin(const fs::path& inside, const fs::path& folder) {
    auto [f, i] = std::mismatch(folder.begin(), folder.end(), inside.begin(), inside.end());
    return f == folder.end();
}

}  // namespace

// The cache and the job queue, shared by the main thread and the loading thread under one
// lock. The loading thread runs for the life of the Resources object.
struct Resources::Impl {
    struct Job {
        std::string path;
        std::shared_ptr<ResourceRequest> request;
    };

    explicit Impl(fs::path r) : root(std::move(r)) {
        worker = std::thread([this] { Run(); });
    }

    ~Impl() {
        std::deque<Job> abandoned;
        {
            std::lock_guard lock(mutex);
            stopping = true;
            abandoned.swap(queue);
        }
        wake.notify_one();
        worker.join();
        // Reads not started yet are given up; their requests still finish, with no asset,
        // so that a caller polling Done() is never left waiting.
        for (Job& job : abandoned)
            job.request->Complete(Failure(job.path, "given up when the resources closed"));
    }

    std::shared_ptr<const BinaryAsset> Cached(const std::string& path) const {
        std::lock_guard lock(mutex);
        auto it = cache.find(path);
        return it == cache.end() ? nullptr : it->second;
    }

    // Reads root/path from disk; an error when missing, unreadable, not a regular file or,
    // once symlinks are resolved, outside the root.
    LoadedAsset Read(const std::string& path) const {
        std::error_code ec;
        const fs::path file = fs::canonical(root / path, ec);
        if (ec) return Failure(path, ec.message(), ErrorKindOf(ec));
        const fs::path base = fs::canonical(root, ec);
        if (ec)
            return Failure(path, "the resources root " + root.string() + ": " + ec.message(),
                           ErrorKindOf(ec));
        if (!IsWithin(file, base)) return Refuse(path);
        if (!IsFile(file)) return Failure(path, "not a regular file");
        auto bytes = ReadFile(file);
        if (!bytes) {
            Log::Warning("[Resources] Could not read resource: " + path + " (" + bytes.error() +
                         ")");
            return Failure(path, bytes.error(), bytes.kind());
        }
        return std::make_shared<const BinaryAsset>(BinaryAsset{path, std::move(*bytes)});
    }

    // Reads path unless it is cached, and caches what was read. When two reads of one path
    // race (the loading thread and Load), the first to reach the cache wins and both callers
    // get that one asset.
    LoadedAsset Fetch(const std::string& path) {
        if (auto cached = Cached(path)) return cached;
        LoadedAsset asset = Read(path);
        if (!asset) return asset;
        std::lock_guard lock(mutex);
        return cache.try_emplace(path, std::move(asset).value()).first->second;
    }

    void Run() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stopping || !queue.empty(); });
                if (stopping) return;
                job = std::move(queue.front());
                queue.pop_front();
            }
            job.request->Complete(Fetch(job.path));
        }
    }

    const fs::path root;
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> queue;                                                      // guarded by mutex
    bool stopping = false;                                                      // guarded by mutex
    std::unordered_map<std::string, std::shared_ptr<const BinaryAsset>> cache;  // by mutex
    std::thread worker;  // started last, once every member above is ready
};

Resources::Resources(fs::path root)
    : root_(std::move(root)), impl_(std::make_unique<Impl>(root_)) {}

Resources::~Resources() = default;

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos) return false;
    if (path.find('\0') != std::string_view::npos) return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string_view path) {
    auto request = std::make_shared<ResourceRequest>(std::string(path));
    if (!IsSafePath(path)) {
        request->Complete(Refuse(path));
        return request;
    }
    if (auto cached = impl_->Cached(request->Path())) {
        request->Complete(std::move(cached));
        return request;
    }
    {
        std::lock_guard lock(impl_->mutex);
        impl_->queue.push_back({request->Path(), request});
    }
    impl_->wake.notify_one();
    return request;
}

LoadedAsset Resources::Load(std::string_view path) {
    if (!IsSafePath(path)) return Refuse(path);
    return impl_->Fetch(std::string(path));
}

void Resources::Release(const std::shared_ptr<const BinaryAsset>& asset) {
    if (!asset) return;
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->cache.find(asset->path);
    // Only that very asset: a stale one must not evict a newer load of the same path.
    if (it != impl_->cache.end() && it->second == asset) impl_->cache.erase(it);
}

void Resources::UnloadUnused() {
    std::lock_guard lock(impl_->mutex);
    // Held by the cache alone. The loading thread hands an asset to its request before it
    // lets go of its own copy, so an asset on its way to a caller is never counted unused.
    std::erase_if(impl_->cache, [](const auto& entry) { return entry.second.use_count() == 1; });
}

size_t Resources::CachedCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->cache.size();
}

}  // namespace eng
