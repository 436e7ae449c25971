/*
 * Maps each frame phase to its name as a string literal, which callers need not free.
 */
#include "engine/core/FramePhase.h"

namespace eng {

const char* FramePhaseName(FramePhase phase) {
    switch (phase) {
        case FramePhase::Input:
            return "Input";
        case FramePhase::PointerEvents:
            return "PointerEvents";
        case FramePhase::Start:
            return "Start";
        case FramePhase::Update:
            return "Update";
        case FramePhase::Routines:
            return "Routines";
        case FramePhase::Tweens:
            return "Tweens";
        case FramePhase::LateUpdate:
            return "LateUpdate";
        case FramePhase::Layout:
            return "Layout";
        case FramePhase::GraphicsRebuild:
            return "GraphicsRebuild";
        case FramePhase::Draw:
            return "Draw";
        case FramePhase::EndOfFrame:
            return "EndOfFrame";
        case FramePhase::Destruction:
            return "Destruction";
    }
    // Reached only by a value outside the enumerators, such as a cast integer. With no default
    // case in the switch, compilers can warn when a new phase lacks its name.
    return "?";
}

}  // namespace eng
