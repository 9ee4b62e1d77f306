/*
 * Freezes one moment of the current preset's particles and replays it with plain GL calls. The
 * constructor has the view render the layers one at a time, reads back the registers that each
 * render left in the bound program, and uploads the triangles into vertex arrays. draw() then
 * works from those copies together with the program and the sprite texture found bound at that
 * time. These two still belong to whoever made them, so an instance is good only while they and
 * the GL context live.
 */
#include "BareParticles.h"

#include "runtime/gpu/Gpu.h"

#include <numeric>

namespace glimmora {
namespace {

/// The buffer goes with the context.
template <class T>
void bindNewBuffer(GLenum kind, const std::vector<T>& data)
{
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(kind, buffer);
    glBufferData(kind, std::ssize(data) * sizeof(T), data.data(), GL_STATIC_DRAW);
}

template <class Vector>
void feed(GLuint location, const std::vector<Vector>& stream)
{
    bindNewBuffer(GL_ARRAY_BUFFER, stream);
    // The attribute takes its data from the buffer bound to GL_ARRAY_BUFFER at this call, so the
    // new buffer has to be bound first. A stride of 0 means tightly packed vectors.
    glVertexAttribPointer(location, Vector::length(), GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(location);
}

GLint locationOf(GLint program, const std::string& array, std::size_t index)
{
    return glGetUniformLocation(program, (array + '[' + std::to_string(index) + ']').c_str());
}

void readRegisters(GLint program, const std::string& array, std::span<glm::vec4> values)
{
    // glGetUniformfv reads a single array element per call, so each register is looked up by its
    // own name, such as "V[3]", and fills the four floats of one vec4.
    for (std::size_t index = 0; index < values.size(); ++index)
        glGetUniformfv(program, locationOf(program, array, index), &values[index].x);
}

} // namespace

BareParticles::BareParticles(ParticleFieldManager& manager, View3D& view)
{
    target_.resize(toInt(view.width()), toInt(view.height()));
    const PresetBuffer& preset = *manager.currentPresetBuffer();
    manager.isolateCurrentLayer = true;
    for (const auto& source : preset.layers()) {
        preset.data()->currentLayerName = source->data()->name;
        view.renderToPicture(target_.width(), target_.height());
        Layer& layer = layers_.emplace_back();
        // The render leaves its program current. draw() uses the program of the last layer for
        // every layer, so the layers have to share one.
        glGetIntegerv(GL_CURRENT_PROGRAM, &program_);
        readRegisters(program_, "V", layer.vertexRegisters);
        readRegisters(program_, "F", layer.fragmentRegisters);
        const ParticleFieldBufferFrame& frame = source->particleFieldSamples()->frames.front();
        for (int chunk = 0; chunk < frame.totalBuffers(); ++chunk)
            layer.chunks.push_back(upload(frame, chunk));
    }
    manager.isolateCurrentLayer = false;
    // A texture binding is queried for the active unit, so the sprite's unit must be selected
    // first.
    glActiveTexture(GL_TEXTURE0 + registers::SPRITE_SAMPLER);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &sprite_);
}

BareParticles::Chunk BareParticles::upload(const ParticleFieldBufferFrame& frame, int chunk)
{
    std::vector<glm::vec2> uvs;
    // Three corners per particle, in the order of its vertices: two particles give six entries.
    for (int particle = 0; particle < frame.countsParticles(chunk); ++particle)
        uvs.insert(uvs.end(), {{0, 1}, {0.5, 0}, {1, 1}});
    // The indices simply count up from 0. They have 16 bits, so a chunk can hold at most 65,536
    // vertices, or 21,845 whole triangles, before they would wrap.
    std::vector<std::uint16_t> indices(uvs.size());
    std::iota(indices.begin(), indices.end(), 0);

    GLuint vertexArray = 0;
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    feed(0, frame.vertices[chunk]);
    feed(1, uvs);
    feed(2, frame.colors[chunk]);
    feed(3, frame.extras[chunk]);
    // The vertex array remembers its element buffer, so this must come before the array is
    // unbound.
    bindNewBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glBindVertexArray(0);
    return {vertexArray, frame.countsVertices(chunk)};
}

void BareParticles::draw()
{
    gpu().drawTo(target_);
    gpu().clear();
    // The program hands its drawing on before the particles, and so a software renderer clears meanwhile.
    glFlush();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glUseProgram(program_);
    glActiveTexture(GL_TEXTURE0 + registers::SPRITE_SAMPLER);
    glBindTexture(GL_TEXTURE_2D, sprite_);
    const GLint vertexRegisters = locationOf(program_, "V", 0), fragmentRegisters = locationOf(program_, "F", 0),
                passRegister = locationOf(program_, "V", registers::PASS);

    for (const Layer& layer : layers_) {
        glUniform4fv(vertexRegisters, registers::VERTEX_COUNT, &layer.vertexRegisters.front().x);
        glUniform4fv(fragmentRegisters, registers::FRAGMENT_COUNT, &layer.fragmentRegisters.front().x);
        const glm::vec4 last = layer.vertexRegisters[registers::PASS];
        // The w of the pass register is the step from one pass to the next: 0.25 gives 4 passes,
        // whose x is 0, 0.25, 0.5 and 0.75.
        const int passes = toInt(roundHalfUp(1 / last.w));
        for (const Chunk& chunk : layer.chunks) {
            glBindVertexArray(chunk.vertexArray);
            for (int pass = 0; pass < passes; ++pass) {
                glUniform4f(passRegister, static_cast<float>(pass) * last.w, last.y, last.z, last.w);
                glDrawElements(GL_TRIANGLES, chunk.vertices, GL_UNSIGNED_SHORT, nullptr);
            }
        }
    }
    glBindVertexArray(0);
    glFinish();
}

} // namespace glimmora
