#pragma once
// Built-in resources: the files under the resources root (the `assets/` folder), looked up
// by their exact relative path ("Animals/cat.bytes" is the file root/Animals/cat.bytes; no
// extension is added or guessed).
//
// Loading is asynchronous: LoadAsync returns a request at once and a background thread
// reads the file; the request's Done() flag turns true when the read has finished, after
// which Asset() holds the bytes, or an error naming the path and the reason when the file
// is missing or unreadable. A path that would leave the root (an absolute path, one with a
// ".." segment or a backslash, or an empty one) is refused with a log line; its request is
// done at once, with an error. A symlink inside the root may not lead out of it either (an
// error, same line).
//
// Loaded assets are cached by path and shared: loading a cached path reads nothing and is
// done at once. Only found files are cached. Release drops one asset from the cache;
// UnloadUnused drops every cached asset nobody else holds any more. Main-thread use,
// except the request's flags, which the loading thread sets.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace eng {

struct BinaryAsset {
    std::string path;                 // the relative path it was loaded by
    std::vector<std::uint8_t> bytes;  // the whole file
};

// A loaded asset (never null) or the reason there is none.
using LoadedAsset = Result<std::shared_ptr<const BinaryAsset>>;

class ResourceRequest {
  public:
    explicit ResourceRequest(std::string path) : path_(std::move(path)) {}
    const std::string& Path() const { return path_; }
    bool Done() const { return done_.load(std::memory_order_acquire); }
    // The loaded asset once Done(); an error for a missing, unreadable or refused path, and
    // while the read is still going.
    LoadedAsset Asset() const {
        if (!Done()) return Error("resource " + path_ + ": still loading");
        return asset_;
    }

    // Called once by the loader (any thread).
    void Complete(LoadedAsset asset) {
        asset_ = std::move(asset);
        done_.store(true, std::memory_order_release);
    }

  private:
    std::string path_;
    LoadedAsset asset_ = Error("not loaded");
    std::atomic<bool> done_{false};
};

class Resources {
  public:
    explicit Resources(std::filesystem::path root);
    // Waits for the read in flight; reads still queued are given up and their requests
    // completed with no asset. Requests held by callers stay valid.
    ~Resources();
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    const std::filesystem::path& Root() const { return root_; }

    // True for a relative path that stays under the root.
    static bool IsSafePath(std::string_view path);

    std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path);
    // Reads at once on the calling thread (for small configuration files).
    LoadedAsset Load(std::string_view path);

    void Release(const std::shared_ptr<const BinaryAsset>& asset);
    void UnloadUnused();
    size_t CachedCount() const;

  private:
    struct Impl;
    std::filesystem::path root_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
