#pragma once
// Test components shared by the engine core tests.

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace eng::testing {

// Appends "<tag>.<Callback>" to a shared list for every callback the engine makes. Declare
// the list before the Engine: the engine's teardown still calls OnDisable / OnDestroy.
class Probe : public Component {
  public:
    Probe(std::vector<std::string>& log, std::string tag) : log_(log), tag_(std::move(tag)) {}

  protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnTransformParentChanged() override { Note("ParentChanged"); }
    void OnTransformChildrenChanged() override { Note("ChildrenChanged"); }

    void Note(const char* what) { log_.push_back(tag_ + "." + what); }

    std::vector<std::string>& log_;
    std::string tag_;
};

// A component with no behaviour, for lookups and handles.
class Marker : public Component {
  public:
    explicit Marker(int markerId = 0) : id(markerId) {}
    int id;
};

// Sets a flag when destroyed: placed as a local in a routine, it shows the frame went.
struct Sentinel {
    explicit Sentinel(bool& gone) : gone_(gone) {}
    ~Sentinel() { gone_ = true; }
    Sentinel(const Sentinel&) = delete;
    Sentinel& operator=(const Sentinel&) = delete;
    bool& gone_;
};

}  // namespace eng::testing
