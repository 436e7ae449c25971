#pragma once
// Material: how a graphic's triangles are shaded, as a "look" the renderer knows plus named
// float properties that drive it.
//
// Looks:
//   Plain      texture sample x vertex colour, alpha blended.
//   FillLevel  a level meter: the share "_BaseHeight" (0..1, clamped) of the drawn
//              triangles' height, from their bottom edge up, is drawn as Plain; the rest is
//              drawn faded: its colour turned to grey and its alpha multiplied by
//              "_FadeAlpha" (default 0.35). 1 shows everything in colour, 0 all faded.
//
// Graphics share a material by Handle<Material>; a graphic that needs its own values gets a
// copy (the copy constructor), so changing one copy never changes another. Tweens animate
// a property through GetFloat / SetFloat with Watch() as the target's liveness.
// Main-thread use only.

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/WeakRef.h"

namespace eng {

enum class MaterialLook { Plain, FillLevel };

class Material {
  public:
    // Property names the looks read.
    static constexpr std::string_view kBaseHeight = "_BaseHeight";
    static constexpr std::string_view kFadeAlpha = "_FadeAlpha";

    explicit Material(MaterialLook look = MaterialLook::Plain, std::string name = {});
    // A copy has the same look, name and values, and a life of its own.
    Material(const Material& other);
    Material& operator=(const Material& other);
    ~Material() = default;

    MaterialLook Look() const { return look_; }
    // Kept beside its getter: the one way to change what the engine reads there.
    void SetLook(MaterialLook look) { look_ = look; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Sets a named float (adding it when new).
    void SetFloat(std::string_view property, float value);
    // The named float, or fallback when the material has no such property.
    float GetFloat(std::string_view property, float fallback = 0.0f) const;

    // Expires when the material is deleted.
    WeakRef Watch() const { return lifetime_.Watch(); }

  private:
    MaterialLook look_ = MaterialLook::Plain;
    std::string name_;
    std::map<std::string, float, std::less<>> floats_;
    Lifetime lifetime_;
};

}  // namespace eng
