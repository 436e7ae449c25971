/*
 * Each enabling hides the close control and restarts the wait from zero; disabling cancels it.
 */
#include "game/library/Loading.h"

#include "engine/core/GameObject.h"

namespace nb {

void Loading::OnEnable() {
    CancelInvoke();
    Invoke("ivk", kCloseAfterSeconds, [this] { ivk(); });
    if (Close) Close->SetActive(false);
}

void Loading::OnDisable() {
    CancelInvoke();
}

void Loading::ivk() {
    if (Close) Close->SetActive(true);
}

}  // namespace nb
