#include "engine/render/ParticleFieldManager.h"

#include "engine/scene/TileLens.h"
#include "foundation/config/GlobalSettings.h"
#include "foundation/diagnostics/Trace.h"
#include "runtime/core/Requests.h"

namespace glimmora {
namespace {

constexpr int FIRST_RENDER_WIDTH = 1600, FIRST_RENDER_HEIGHT = 1200;

bool contains(const LayerBuffers& layers, const std::shared_ptr<LayerBuffer>& layer)
{
    return std::find(layers.begin(), layers.end(), layer) != layers.end();
}

} // namespace

ParticleFieldManager::ParticleFieldManager(std::string particleFieldPath, std::shared_ptr<Camera3D> projector,
                                           std::shared_ptr<TileLens> tileLens)
    : Singleton(this), particleFieldPath_(std::move(particleFieldPath))
{
    // A view may hold the renderer for longer than the manager lasts.
    const Tether self(*this);
    renderer_ =
        make<ParticleFieldRenderer>([this, self] { return self.alive() ? collectLayerBuffersToRender() : nullptr; },
                                    std::move(projector), [this] { return getTrueIfSupressEffects(); }, tileLens);
    tileLens->setRenderSize(FIRST_RENDER_WIDTH, FIRST_RENDER_HEIGHT);
}

void ParticleFieldManager::setCurrentPresetData(std::shared_ptr<PresetData> preset)
{
    if (currentPresetBuffer_ && currentPresetBuffer_->data() == preset)
        currentPresetBuffer_->update();
    else
        currentPresetBuffer_ = std::make_unique<PresetBuffer>(std::move(preset));

    // This layer is never drawn, but it must not keep the particles of a face that has been dropped.
    if (customLayer_)
        customLayer_->update();
}

void ParticleFieldManager::setCustomLayerData(std::shared_ptr<LayerData> layer)
{
    customLayer_ = make<LayerBuffer>(std::move(layer));
    renderer_->setCustomDataBuffer(customLayer_);
}

std::shared_ptr<EventDispatcher> ParticleFieldManager::load(const std::string& url)
{
    if (particleFieldBuffersByURL_.contains(url))
        return nullptr;
    if (const auto waiting = loadersByURL_.find(url); waiting != loadersByURL_.end())
        return waiting->second;
    // A reply may come within the fetch, and a failure forgets its request, so this one is held here.
    auto request = make<EventDispatcher>();
    loadersByURL_[url] = request;
    particleFieldURLQueue_.push_back(url);
    wakeLoader();
    return request;
}

void ParticleFieldManager::wakeLoader()
{
    if (loading_ || particleFieldURLQueue_.empty())
        return;
    loading_ = true;
    currentURL_ = std::move(particleFieldURLQueue_.front());
    particleFieldURLQueue_.pop_front();
    fetch({.url = particleFieldPath_ + currentURL_}, {this, &ParticleFieldManager::arrived});
}

void ParticleFieldManager::arrived(HttpReply reply)
{
    loading_ = false;
    if (!reply.ok()) {
        dtrace(reply.error);
        reportError("Cannot load " + particleFieldPath_ + currentURL_ + ": " + reply.error);
        // Forgotten, so that the next preset that needs the file asks for it again. Those who waited are not told.
        loadersByURL_.erase(currentURL_);
        return wakeLoader();
    }
    particleFieldBuffersByURL_[currentURL_] = std::make_shared<ParticleFieldBuffer>(std::move(reply.body));
    const auto request = std::move(loadersByURL_.extract(currentURL_).mapped());
    wakeLoader();
    request->emit(Event::COMPLETE);
}

void ParticleFieldManager::onNewParticleField(const ParticleFieldEvent& event)
{
    dtrace(event.type());
}

const LayerBuffers* ParticleFieldManager::collectLayerBuffersToRender()
{
    if (!currentPresetBuffer_ || globalSettings().hideParticles)
        return nullptr;

    const LayerBuffers& current = currentPresetBuffer_->layers();
    for (const auto& layer : current) {
        if (!layer->data()->active)
            std::erase(layersToRender_, layer);
        else if (!contains(layersToRender_, layer))
            layersToRender_.push_back(layer);
    }
    // A layer begins to fade in once it has particles to show, and not while they are on their way.
    for (const auto& layer : layersToRender_)
        if (!contains(current, layer))
            layer->setLife(layer->life() - LIFESPEED);
        else if (layer->particleFieldSamples())
            layer->setLife(layer->life() + LIFESPEED);
    std::erase_if(layersToRender_, [&](const auto& layer) { return layer->life() == 0 && !contains(current, layer); });

    isolated_.clear();
    if (!isolateCurrentLayer)
        return &layersToRender_;
    if (auto layer = currentPresetBuffer_->getLayerBufferByData(currentPresetBuffer_->data()->currentLayerData())) {
        layer->setLife(1);
        isolated_.push_back(std::move(layer));
    }
    return &isolated_;
}

Property ParticleFieldManager::property(std::string_view name)
{
    if (name == "isolateCurrentLayer")
        return Property::field(isolateCurrentLayer);
    if (name == "supressCrazyEffects")
        return Property::field(supressCrazyEffects);
    if (name == "renderer")
        return Property::link(renderer_.get());
    return {};
}

} // namespace glimmora
