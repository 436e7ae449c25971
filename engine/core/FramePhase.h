#pragma once
// The phases of one engine frame, in the order Engine::Step runs them.

namespace eng {

enum class FramePhase {
    Input,            // platform input is read (hooks)
    PointerEvents,    // pointer down / up / click handlers (hooks)
    Start,            // Start of components that became active since the last start phase
    Update,           // Update of active-and-enabled components
    Routines,         // routines after "next frame" and timed waits, then due timed calls
    Tweens,           // tweens advance (hooks)
    LateUpdate,       // LateUpdate of active-and-enabled components
    Layout,           // layout rebuilds (hooks)
    GraphicsRebuild,  // dirty graphics rebuild their meshes (hooks)
    Draw,             // drawing (hooks)
    EndOfFrame,       // routines waiting for the end of the frame
    Destruction,      // deferred destruction is flushed
};

inline constexpr int kFramePhaseCount = static_cast<int>(FramePhase::Destruction) + 1;

// The phase's name as written above, e.g. "PointerEvents".
const char* FramePhaseName(FramePhase phase);

}  // namespace eng
