#pragma once

#include <memory>

namespace glimmora {

/// One link of a chain of value mappings. It owns the rest of the chain.
class Node {
public:
    explicit Node(std::shared_ptr<Node> next = nullptr) { append(std::move(next)); }
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() { append(nullptr); }

    const std::shared_ptr<Node>& next() const { return next_; }
    Node* prev() const { return prev_; }
    /// Makes the node, which may be none, the next one, and this one its previous.
    void append(std::shared_ptr<Node> node);

    /// What the rest of the chain makes of the value.
    virtual double remap(double value) const { return next_ ? next_->remap(value) : value; }

    /// The chain as an easing function, and as that function's mirror image.
    double remap_ease_in(double time, double begin, double change, double duration) const;
    double remap_ease_out(double time, double begin, double change, double duration) const;

private:
    std::shared_ptr<Node> next_;
    Node* prev_ = nullptr;
};

} // namespace glimmora
