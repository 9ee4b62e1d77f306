/*
 * Keeps a run of four-float registers on the CPU and sends it to one shader stage in a single
 * call. Subclasses fill registers_ in their own way and then call writeRegisters.
 */
#pragma once

#include "engine/render/uploaders/IUploader.h"

#include <stdexcept>
#include <vector>

namespace glimmora {

/// An uploader of a run of registers.
class RegisterUploader : public IUploader {
public:
    static constexpr int VALUES_PER_REGISTER = 4;

    const int firstRegister;
    int numRegisters() const { return static_cast<int>(registers_.size()); }
    // Follows the present size of registers_: 3 registers take 12 values.
    int numValues() const { return numRegisters() * VALUES_PER_REGISTER; }

protected:
    RegisterUploader(int firstRegister, int numRegisters, ProgramType type)
        : firstRegister(firstRegister), registers_(numRegisters, glm::vec4(0)), type_(type)
    {
    }
    // Protected and not virtual, so an uploader cannot be deleted through this type.
    ~RegisterUploader() = default;

    void writeRegisters(GpuProxy& proxy) const { proxy.setProgramConstants(type_, firstRegister, registers_); }
    /// Throws unless there are numValues of `what`.
    void requireAll(std::size_t count, std::string_view what) const
    {
        if (count != static_cast<std::size_t>(numValues()))
            throw std::invalid_argument("incorrect number of " + std::string(what) + ", fool!");
    }

    // Starts as zeros. A subclass that resizes it also changes what numValues and requireAll
    // expect.
    std::vector<glm::vec4> registers_;

private:
    ProgramType type_;
};

} // namespace glimmora
