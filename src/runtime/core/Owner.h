#pragma once

#include <memory>
#include <utility>

namespace glimmora {

class Owner;

/// Keeps an owner from being destroyed for a moment. False if the owner had gone already.
class Hold {
public:
    explicit operator bool() const { return alive_; }

private:
    friend class Tether;
    std::shared_ptr<const Owner> owner_;
    bool alive_ = false;
};

/// A reference to an owner that knows when the owner has gone.
class Tether {
public:
    Tether() = default;
    explicit Tether(const Owner& owner);

    Hold hold() const;
    bool alive() const { return static_cast<bool>(hold()); }
    bool is(const Owner* owner) const { return owner_ == owner && !token_.expired(); }

private:
    const Owner* owner_ = nullptr;
    std::weak_ptr<const void> token_;
};

/// Anything that listeners, tweens, delayed calls, timers and requests can be tied to: they end when it does.
/// One that a shared pointer owns is also kept alive while one of its handlers runs.
class Owner : public std::enable_shared_from_this<Owner> {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() = default;

protected:
    /// The part of construction that may call virtual functions. make() runs it after the last constructor.
    virtual void setUp() {}

private:
    friend class Tether;
    template <class T, class... Args>
    friend std::shared_ptr<T> make(Args&&...);

    mutable std::shared_ptr<const void> token_;
};

/// The one way to make a display object, or any other owner that has a setUp.
template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args)
{
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    static_cast<Owner&>(*object).setUp();
    return object;
}

/// The shared pointer of an object that make() made.
template <class T>
std::shared_ptr<T> share(T& object)
{
    return {object.shared_from_this(), &object};
}

} // namespace glimmora
