#pragma once

#include <string_view>

namespace glimmora {

/// An easing curve: the quintic Bézier polynomial whose control values are 0, four given ones, and 1.
class EasingKernel {
public:
    static constexpr std::string_view LINEAR = "no easing";
    static constexpr std::string_view IN_OUT_CUBIC = "in-out cubic", IN_OUT_QUINTIC = "in-out quintic";
    static constexpr std::string_view IN_QUINTIC = "in quintic", IN_QUARTIC = "in quartic", IN_CUBIC = "in cubic",
                                      IN_QUADRATIC = "in quadratic";
    static constexpr std::string_view OUT_QUINTIC = "out quintic", OUT_QUARTIC = "out quartic", OUT_CUBIC = "out cubic";
    static constexpr std::string_view OUT_IN_CUBIC = "out-in cubic", OUT_IN_QUARTIC = "out-in quartic";
    static constexpr std::string_view BACK_IN_CUBIC = "back in cubic", BACK_IN_QUARTIC = "back in quartic";
    static constexpr std::string_view OUT_BACK_CUBIC = "out back cubic", OUT_BACK_QUARTIC = "out back quartic";
    static constexpr std::string_view OUT_ELASTIC_SMALL = "out elastic (small)", OUT_ELASTIC_BIG = "out elastic (big)";
    static constexpr std::string_view IN_ELASTIC_SMALL = "in elastic (small)", IN_ELASTIC_BIG = "in elastic (big)";

    constexpr EasingKernel(double c1, double c2, double c3, double c4)
        : e_(5 * c1), d_(10 * c2 - 20 * c1), c_(10 * c3 - 30 * c2 + 30 * c1), b_(5 * c4 - 20 * c3 + 30 * c2 - 20 * c1),
          a_(1 - b_ - c_ - d_ - e_)
    {
    }

    /// The shared kernel of exactly that name, or none.
    static const EasingKernel* get_easing_kernel(std::string_view name = LINEAR);

    /// Exactly 0 at 0 and 1 at 1, whatever the rounding. Nothing is clamped.
    double remap(double t) const { return t == 1 ? 1 : ((((a_ * t + b_) * t + c_) * t + d_) * t + e_) * t; }

private:
    double e_, d_, c_, b_, a_; ///< the coefficients of t to t⁵
};

} // namespace glimmora
