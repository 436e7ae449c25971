#pragma once
// MoreGamesEntry: one entry of the more-games page: an icon, a title and the link its button opens.

#include <string>

#include "engine/core/Component.h"

namespace eng {
class RawImage;
class Text;
class Texture;
}  // namespace eng

namespace nb {

class MoreGamesEntry : public eng::Component {
  public:
    eng::RawImage* icon = nullptr;
    eng::Text* gameName = nullptr;
    std::string gameUrl;

    void Set(eng::Texture* ic, const std::string& gn, const std::string& url);
    // Opens gameUrl; an empty link does nothing.
    void Download();
};

}  // namespace nb
