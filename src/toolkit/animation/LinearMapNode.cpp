/*
 * Interpolates a value between the two vertices around it and hands the result down the chain.
 * findEdge picks those vertices both for reading and for inserting. addVertex keeps every x
 * distinct and in ascending order, so sample divides by a width above zero.
 */
#include "toolkit/animation/LinearMapNode.h"

#include "foundation/diagnostics/Tracer.h"

#include <algorithm>
#include <stdexcept>

namespace glimmora {

std::string LinearMapNode::Vertex::toString() const
{
    return "[Vertex x:" + toText(x) + " y:" + toText(y) + ']';
}

double LinearMapNode::Edge::sample(double x) const
{
    const double share = (x - vertex1.x) / (vertex2.x - vertex1.x);
    return vertex1.y + share * (vertex2.y - vertex1.y);
}

std::size_t LinearMapNode::findEdge(double x) const
{
    std::size_t left = 0;
    // Stopping at the last but one vertex keeps left + 1 valid, so an x past the end uses the last
    // edge. An inner vertex belongs to the edge on its right.
    while (left + 2 < vertices_.size() && x >= vertices_[left + 1].x)
        ++left;
    if (left > 0 && x == vertices_[left].x)
        dtag("QUICKFIX!", *this, x, vertices_[left - 1], vertices_[left + 1]);
    return left;
}

double LinearMapNode::remap(double value) const
{
    const std::size_t left = findEdge(value);
    return Node::remap(Edge{vertices_[left], vertices_[left + 1]}.sample(value));
}

void LinearMapNode::addVertex(double x, int y)
{
    if (!(x >= vertexFirst().x && x <= vertexLast().x))
        return;

    const auto left = vertices_.begin() + static_cast<std::ptrdiff_t>(findEdge(x)), right = left + 1;
    if (x == left->x)
        left->y = y;
    else if (x == right->x)
        right->y = y;
    else
        vertices_.insert(right, {x, static_cast<double>(y)});
}

void LinearMapNode::setRamp(double start, double length)
{
    reset();
    if (!(start >= 0 && length >= 0))
        throw std::invalid_argument("Don't pass NaN to the graph!");
    // With start 0.25 and length 0.5 the vertices become (0,0), (0.25,0), (0.75,1) and (1,1), so
    // 0.5 maps to 0.5.
    addVertex(start, 0);
    addVertex(std::min(start + length, 1.0), 1);
}

void LinearMapNode::traceVertices() const
{
    for (const Vertex& vertex : vertices_)
        dtag(vertex.x, vertex.y);
}

} // namespace glimmora
