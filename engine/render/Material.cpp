/*
 * Stores a look, a name and a map of named floats, and copies all three between materials while
 * lifetime_ stays with its own object.
 */
#include "engine/render/Material.h"

namespace eng {

Material::Material(MaterialLook look, std::string name) : look_(look), name_(std::move(name)) {}

// lifetime_ is not listed, so the copy starts its own and references to the original do not follow
// it.
Material::Material(const Material& other)
    : look_(other.look_), name_(other.name_), floats_(other.floats_) {}

Material& Material::operator=(const Material& other) {
    if (this != &other) {
        look_ = other.look_;
        name_ = other.name_;
        floats_ = other.floats_;
    }
    return *this;
}

void Material::SetFloat(std::string_view property, float value) {
    // std::less<> lets find take a string_view; a key string is made only for a new property.
    auto it = floats_.find(property);
    if (it == floats_.end())
        floats_.emplace(std::string(property), value);
    else
        it->second = value;
}

float Material::GetFloat(std::string_view property, float fallback) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? fallback : it->second;
}

}  // namespace eng
