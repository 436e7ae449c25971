/*
 * Hides the close control each time the overlay is enabled and shows it after a delay, which
 * disabling cancels.
 */
#include "game/library/Loading.h"

#include "engine/core/GameObject.h"

namespace nb {

void Loading::OnEnable() {
    CancelInvoke();
    Invoke("ivk", kCloseAfterSeconds, [this] { ivk(); });
    if (closeControl) closeControl->SetActive(false);
}

void Loading::OnDisable() {
    CancelInvoke();
}

void Loading::ivk() {
    if (closeControl) closeControl->SetActive(true);
}

}  // namespace nb
