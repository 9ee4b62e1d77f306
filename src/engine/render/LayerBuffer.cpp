/*
 * Keeps a layer's samples in step with its data record, and works out the transform and colours it
 * is drawn with. An update waits for the file if need be, then takes a finished sampling or asks
 * for a new one. Until that arrives, or if it fails, the former samples stay in place. Values left
 * unset count as 0 throughout.
 */
#include "engine/render/LayerBuffer.h"

#include "engine/particles/ParticleFieldBuffer.h"
#include "engine/particles/UnsetValue.h"
#include "engine/render/ParticleFieldManager.h"
#include "foundation/colour/Color3D.h"
#include "foundation/config/GlobalSettings.h"

#include <glm/ext/matrix_transform.hpp>

namespace glimmora {
namespace {

constexpr double HUE_STEPS_PER_TURN = 180;

glm::dvec3 triple(double x, double y, double z)
{
    return {orZero(x), orZero(y), orZero(z)};
}

/// From shares of a full channel to whole levels, turned, and back.
glm::dvec3 turned(glm::dvec3 colour, double hue)
{
    Color3D unclamped(WHITE, false, false);
    unclamped.setR(toInt(colour.r * Color::FULL));
    unclamped.setG(toInt(colour.g * Color::FULL));
    unclamped.setB(toInt(colour.b * Color::FULL));
    // The turn runs backwards: a hue of 0.5 gives -90 steps.
    unclamped.rotateHue(-hue * HUE_STEPS_PER_TURN);
    return glm::dvec3(unclamped.r(), unclamped.g(), unclamped.b()) / double{Color::FULL};
}

} // namespace

LayerBuffer::LayerBuffer(std::shared_ptr<LayerData> data) : data_(std::move(data))
{
    update();
}

void LayerBuffer::update()
{
    // A request comes back only while there is something to wait for; otherwise the samples are
    // taken at once.
    if (const auto request = ParticleFieldManager::singleton->load(data_->particleFieldURL))
        request->once(Event::COMPLETE, this, &LayerBuffer::takeSamples);
    else
        takeSamples();
}

void LayerBuffer::takeSamples()
{
    // While the layer waited, its record may have come to name another file.
    const auto& files = ParticleFieldManager::singleton->particleFieldBuffersByURL();
    const auto file = files.find(data_->particleFieldURL);
    if (file == files.end())
        return;

    // The default settings are stored in the record itself, so whoever shares the record sees them
    // too.
    if (!data_->particleFieldSampleData)
        data_->particleFieldSampleData = std::make_shared<SampleData>();
    // The file answers for the user's face while that is installed.
    const bool userFace = ParticleFieldBuffer::overrideBuffer != nullptr;
    if (auto known = file->second->samplesByData(*data_->particleFieldSampleData)) {
        // Drops the wait for an earlier sampling, whose late answer would otherwise replace these
        // samples.
        sampling_.reset();
        return setSamples(std::move(known), userFace);
    }
    // Storing the new handle withdraws any earlier request. The answer uses this layer, so the
    // handle has to live in it and end with it. The face flag and the URL are captured as they
    // were when asked, for both may change before the answer comes.
    sampling_ =
        file->second->sample(*data_->particleFieldSampleData,
                             [this, userFace, url = data_->particleFieldURL](auto samples, const std::string& error) {
                                 // This empties the stored function during its own call; the
                                 // buffer calls a copy, so the captures remain usable below.
                                 sampling_.reset();
                                 if (samples)
                                     setSamples(std::move(samples), userFace);
                                 else
                                     reportError("Cannot sample " + url + ": " + error);
                             });
}

void LayerBuffer::setSamples(std::shared_ptr<ParticleFieldSamples> samples, bool userFace)
{
    particleFieldSamples_ = std::move(samples);
    drawsUserFace_ = userFace;
}

void LayerBuffer::setLife(double life)
{
    // NaN is replaced first, because clamping would let it through.
    life_ = std::clamp(orZero(life), 0.0, 1.0);
}

glm::dmat4 LayerBuffer::localTransform() const
{
    const glm::dmat4 flatten = glm::scale(glm::dmat4(1), {1, globalSettings().depthScale, 1});
    if (!data_->transformData)
        return flatten;
    const TransformData& t = *data_->transformData;
    // The rightmost matrix acts first, so the depth scale applies to y after the layer has been
    // scaled, turned and moved.
    return flatten * composeTransform(triple(t.scaleX, t.scaleY, t.scaleZ),
                                      triple(t.rotationX, t.rotationY, t.rotationZ),
                                      triple(t.offsetX, t.offsetY, t.offsetZ));
}

LayerBuffer::Colours LayerBuffer::getColorTransform(double alpha, double hue) const
{
    const LayerData& d = *data_;
    const double strength = alpha * life_;
    // Strength goes in before the turn, so the rounding to whole levels acts on the faded colour.
    // The alpha parts have no hue and are only scaled.
    const auto multiplier = turned(triple(d.colorMultiplierR, d.colorMultiplierG, d.colorMultiplierB) * strength, hue);
    const auto offset = turned(triple(d.colorOffsetR, d.colorOffsetG, d.colorOffsetB) * strength, hue);
    return {multiplier.r, multiplier.g, multiplier.b, orZero(d.colorMultiplierA) * strength,
            offset.r,     offset.g,     offset.b,     orZero(d.colorOffsetA) * strength};
}

} // namespace glimmora
