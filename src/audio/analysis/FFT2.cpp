/*
 * Transforms N complex values in stages: run() loads them into elements_, lets runStage() combine
 * them over spans of N/2 down to 1, and writes them back in order. init() must have set the links
 * and targets for that size, which the constructor sees to.
 */
#include "audio/analysis/FFT2.h"

#include "runtime/core/Numbers.h"

#include <stdexcept>
#include <utility>

namespace glimmora {

void FFT2::init(unsigned logN)
{
    elements_.assign(std::size_t{1} << logN, {});
    for (unsigned index = 0; index < elements_.size(); ++index) {
        FFTElement& element = elements_[index];
        element.next = index + 1 < elements_.size() ? &elements_[index + 1] : nullptr;
        // Moves the lowest bit to the top: with logN 3, index 1 (001) gets target 4 (100).
        for (unsigned bit = 0; bit < logN; ++bit)
            element.revTgt = element.revTgt << 1 | (index >> bit & 1);
    }
}

void FFT2::run(std::span<double> real, std::span<double> imaginary, bool inverse)
{
    const std::size_t size = elements_.size();
    if (real.size() < size || imaginary.size() < size)
        throw std::length_error("Too few values for the Fourier transform");

    const double scale = inverse ? 1.0 / static_cast<double>(size) : 1;
    for (std::size_t n = 0; n < size; ++n) {
        elements_[n].re = real[n] * scale;
        elements_[n].im = imaginary[n] * scale;
    }
    for (std::size_t span = size / 2; span > 0; span /= 2)
        runStage(span, (inverse ? PI : -PI) / static_cast<double>(span));
    // The stages leave the results in bit-reversed places, and revTgt puts each at its own index.
    for (const FFTElement& element : elements_) {
        real[element.revTgt] = element.re;
        imaginary[element.revTgt] = element.im;
    }
}

void FFT2::runStage(std::size_t span, double angle)
{
    const double stepRe = std::cos(angle), stepIm = std::sin(angle);
    for (std::size_t group = 0; group < elements_.size(); group += 2 * span) {
        FFTElement* top = &elements_[group];
        FFTElement* bottom = &elements_[group + span];
        double weightRe = 1, weightIm = 0;
        // The count ends the loop, not the links: after the last group bottom is null.
        for (std::size_t butterfly = 0; butterfly < span; ++butterfly, top = top->next, bottom = bottom->next) {
            const double re = top->re - bottom->re, im = top->im - bottom->im;
            top->re += bottom->re;
            top->im += bottom->im;
            bottom->re = re * weightRe - im * weightIm;
            bottom->im = re * weightIm + im * weightRe;

            // Held apart because the next line still needs the old weightRe.
            const double turnedRe = weightRe * stepRe - weightIm * stepIm;
            weightIm = weightRe * stepIm + weightIm * stepRe;
            weightRe = turnedRe;
        }
    }
}

} // namespace glimmora
