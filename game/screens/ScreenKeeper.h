#pragma once
// ScreenKeeper: owns the textures and materials a screen's builder makes, so that they live
// exactly as long as the screen (graphics refer to them by handle only).

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace nb {

class ScreenKeeper : public eng::Component {
  public:
    // Keeps texture until the screen ends; returns it.
    eng::Texture& Keep(std::unique_ptr<eng::Texture> texture) {
        textures_.push_back(std::move(texture));
        return *textures_.back();
    }
    // Keeps material until the screen ends; returns it.
    eng::Material& Keep(std::unique_ptr<eng::Material> material) {
        materials_.push_back(std::move(material));
        return *materials_.back();
    }

  private:
    std::vector<std::unique_ptr<eng::Texture>> textures_;
    std::vector<std::unique_ptr<eng::Material>> materials_;
};

}  // namespace nb
