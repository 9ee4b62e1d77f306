/*
 * Builds each node's matrix from its plain fields on demand, and chains it through the parents to
 * reach the world. Children are held by shared pointers and point back with a raw parent_, so
 * adding, removing and destroying must keep the two in step.
 */
#include "runtime/scene3d/graph/ObjectContainer3D.h"

#include "runtime/core/Numbers.h"

#include <glm/ext/matrix_transform.hpp>

namespace glimmora {

glm::dmat4 composeTransform(glm::dvec3 scale, glm::dvec3 rotation, glm::dvec3 position)
{
    // Each call multiplies on the right, so the step written last acts on a point first.
    glm::dmat4 matrix = glm::translate(glm::dmat4(1), position);
    matrix = glm::rotate(matrix, radians(rotation.z), {0, 0, 1});
    matrix = glm::rotate(matrix, radians(rotation.y), {0, 1, 0});
    matrix = glm::rotate(matrix, radians(rotation.x), {1, 0, 0});
    return glm::scale(matrix, scale);
}

ObjectContainer3D::~ObjectContainer3D()
{
    // A child may outlive this node through another shared pointer and must not keep a dangling
    // parent.
    for (const auto& child : children_)
        child->parent_ = nullptr;
}

void ObjectContainer3D::setPosition(glm::dvec3 position)
{
    x = position.x;
    y = position.y;
    z = position.z;
}

void ObjectContainer3D::lookAt(glm::dvec3 target)
{
    const glm::dvec3 way = target - position();
    // A positive turn about x looks down, hence the minus: a way of (0, 1, 1) gives -45. A target
    // at the node's own position gives 0 for both angles.
    rotationX = degrees(std::atan2(-way.y, std::hypot(way.x, way.z)));
    rotationY = degrees(std::atan2(way.x, way.z));
    rotationZ = 0;
}

glm::dmat4 ObjectContainer3D::transform() const
{
    return composeTransform({scaleX, scaleY, scaleZ}, {rotationX, rotationY, rotationZ}, position());
}

glm::dmat4 ObjectContainer3D::sceneTransform() const
{
    return parent_ ? parent_->sceneTransform() * transform() : transform();
}

void ObjectContainer3D::addChild(std::shared_ptr<ObjectContainer3D> child)
{
    // The argument's own pointer keeps the child alive while its old parent lets go. Adding it
    // again to the same parent moves it to the end.
    if (child->parent_)
        child->parent_->removeChild(*child);
    child->parent_ = this;
    children_.push_back(std::move(child));
}

void ObjectContainer3D::removeChild(const ObjectContainer3D& child)
{
    const auto place = std::find_if(children_.begin(), children_.end(), [&](auto& own) { return own.get() == &child; });
    if (place == children_.end())
        return;
    (*place)->parent_ = nullptr;
    // This may destroy the child, so its parent_ is cleared beforehand.
    children_.erase(place);
}

} // namespace glimmora
