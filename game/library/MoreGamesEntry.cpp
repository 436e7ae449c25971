/*
 * Fills an entry's icon and title, skipping a widget that is not set, and keeps the link for a
 * later Download, which passes it to the platform's link service and logs a failure.
 */
#include "game/library/MoreGamesEntry.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Services.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace nb {

void MoreGamesEntry::Set(eng::Texture* ic, const std::string& gn, const std::string& url) {
    if (icon) icon->SetTexture(ic);
    if (gameName) gameName->SetText(gn);
    gameUrl = url;
}

void MoreGamesEntry::Download() {
    if (gameUrl.empty() || !engine().HasServices() || !engine().services().links) return;
    if (const eng::Status opened = engine().services().links->Open(gameUrl); !opened)
        eng::Log::Warning(opened.error());
}

}  // namespace nb
