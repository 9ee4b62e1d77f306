#pragma once

#include "toolkit/animation/Node.h"

#include <string>
#include <vector>

namespace glimmora {

/// A piecewise-linear map of 0..1, at first the identity. Beyond its ends the outer edges carry on.
class LinearMapNode : public Node {
public:
    struct Vertex {
        double x, y;

        std::string toString() const;
    };

    /// Two neighbouring vertices, from left to right.
    struct Edge {
        Vertex vertex1, vertex2;

        double sample(double x) const;
        std::string toString() const { return vertex1.toString() + vertex2.toString(); }
    };

    LinearMapNode() { reset(); }

    const Vertex& vertexFirst() const { return vertices_.front(); }
    const Vertex& vertexLast() const { return vertices_.back(); }

    /// Maps the value, and passes the result on to the next node.
    double remap(double value) const override;

    /// Replaces the y of a vertex that is at this x already. An x outside 0..1 is ignored.
    void addVertex(double x, int y);
    /// Makes the map 0 up to `start`, rising to 1 over `length`. For a negative or NaN it throws, and is the identity.
    void setRamp(double start, double length);

    void traceVertices() const;

private:
    void reset() { vertices_ = {{0, 0}, {1, 1}}; }
    /// The index of the left vertex of the edge that holds x.
    std::size_t findEdge(double x) const;

    std::vector<Vertex> vertices_;
};

} // namespace glimmora
