/*
 * Lets a material's two maps be read and written by name; a name that is neither gives an empty
 * Property.
 */
#include "runtime/scene3d/shading/TextureMaterial.h"

#include <stdexcept>

namespace glimmora {
namespace {

// The Property refers to the field itself, so it must not outlive the material.
Property textureProperty(std::shared_ptr<BitmapTexture>& field)
{
    return {[&field] { return Value(std::shared_ptr<Owner>(field)); },
            [&field](const Value& value) {
                // A null texture fails this cast as well and is refused.
                auto texture = std::dynamic_pointer_cast<BitmapTexture>(std::get<std::shared_ptr<Owner>>(value));
                if (!texture)
                    throw std::invalid_argument("A material's map must be a picture");
                field = std::move(texture);
            }};
}

} // namespace

Property TextureMaterial::property(std::string_view name)
{
    if (name == "texture")
        return textureProperty(texture);
    if (name == "normalMap")
        return textureProperty(normalMap);
    return {};
}

} // namespace glimmora
