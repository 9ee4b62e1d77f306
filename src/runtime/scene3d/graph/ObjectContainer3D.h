#pragma once

#include "runtime/core/EventDispatcher.h"

#include <glm/mat4x4.hpp>

#include <string>

namespace glimmora {

/// Scale, then turns in degrees about x, y and z in that order, then the move. Matrices act on column vectors.
glm::dmat4 composeTransform(glm::dvec3 scale, glm::dvec3 rotation, glm::dvec3 position);

/// A node of a 3D scene; it owns its children. The world is left-handed: x to the right, y up, z away from the viewer.
class ObjectContainer3D : public EventDispatcher {
public:
    ~ObjectContainer3D() override;

    std::string name;
    double x = 0, y = 0, z = 0;
    /// In degrees.
    double rotationX = 0, rotationY = 0, rotationZ = 0;
    double scaleX = 1, scaleY = 1, scaleZ = 1;
    /// Hides the children too.
    bool visible = true;

    glm::dvec3 position() const { return {x, y, z}; }
    void setPosition(glm::dvec3 position);
    void setScale(double scale) { scaleX = scaleY = scaleZ = scale; }
    /// Turns its z axis towards a point of the parent's space, and keeps it upright.
    void lookAt(glm::dvec3 target);

    /// From its own space to its parent's, and to the world's.
    glm::dmat4 transform() const;
    glm::dmat4 sceneTransform() const;

    /// Takes the child from the parent that it had.
    void addChild(std::shared_ptr<ObjectContainer3D> child);
    void removeChild(const ObjectContainer3D& child);
    ObjectContainer3D* parent() const { return parent_; }
    const std::vector<std::shared_ptr<ObjectContainer3D>>& children() const { return children_; }

    /// Makes an object and adds it as a child.
    template <class T, class... Args>
    std::shared_ptr<T> add(Args&&... args)
    {
        auto child = make<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }

private:
    ObjectContainer3D* parent_ = nullptr;
    std::vector<std::shared_ptr<ObjectContainer3D>> children_;
};

} // namespace glimmora
