/*
 * Turns an address into a catalogue model, takes the container's placement from that model, and
 * then dresses meshes as they are handed in. A mesh's name selects its finish; the finish's
 * material class gives the shading and its normal map, if any, is loaded separately. A caller that
 * knows only property names reaches the same step through property().
 */
#include "engine/scene/headphones/HeadphonesContainer.h"

#include "engine/scene/AssetProperty.h"
#include "engine/scene/Global3DAssets.h"
#include "engine/scene/WeakAsynchAssetLoader.h"
#include "engine/scene/headphones/HeadContainer.h"
#include "foundation/config/GlobalSettings.h"
#include "foundation/diagnostics/Trace.h"

namespace glimmora {

namespace {

/// Roughly the face, in the space of the stage.
const glm::dvec3 HEAD_CENTRE(0, -2, -10), HEAD_RADII(22, 22, 36);

// Ambient kinds other than the two cube maps leave the material's ambient method as it was.
void shade(TextureMaterial& material, const PartShading& shading, const Global3DAssets& shared)
{
    material.specular = shading.specular;
    material.gloss = shading.gloss;
    if (shading.ambient == PartShading::Ambient::SoftCubeMap)
        material.ambientMethod = shared.reflectiveAmbientSoftMethod;
    else if (shading.ambient == PartShading::Ambient::HardCubeMap)
        material.ambientMethod = shared.reflectiveAmbientHardMethod;
    material.lightPicker = shared.lightPicker;
    // Particles hide nothing, so the far cup would shine through the face.
    if (HeadContainer::singleton)
        material.veil = {share(*HeadContainer::singleton), HEAD_CENTRE, HEAD_RADII};
}

} // namespace

// The address has been moved from by the time the model is identified, so identify reads the
// member url, which is declared, and therefore initialised, before model_.
HeadphonesContainer::HeadphonesContainer(std::string address)
    : url(std::move(address)), model_(HeadphoneModel::identify(url, globalSettings().headphonesPath))
{
    const ModelPlacement place = model_.placement();
    setPosition({place.x, place.y, place.z});
    rotationZ = place.rotationZ;
    setScale(place.scale);
}

void HeadphonesContainer::recieveHeadPhoneParts(const std::shared_ptr<Owner>& asset)
{
    const auto mesh = std::dynamic_pointer_cast<Mesh>(asset);
    // The cast gives null for a null asset as well as for one that is not a mesh.
    if (!mesh)
        return;
    if (model_.line == HeadphoneLine::Voskel && model_.set == ModelSet::Light500)
        dtrace(mesh->name);

    const Global3DAssets& shared = *Global3DAssets::singleton;
    const PartFinish finish = model_.finishOf(mesh->name);
    TextureMaterial& material = *mesh->material;
    // Blank normals serve until the finish's own map arrives, and for good where the finish names
    // none.
    material.normalMap = shared.blankNormalsTexture;
    if (!finish.normalMap.empty()) {
        const std::string file = globalSettings().headphonesPath + std::string(finish.normalMap);
        WeakAsynchAssetLoader::singleton().load(AssetKind::Any, file, {material, "normalMap"});
    }
    shade(material, shadingOf(finish.materialClass), shared);
    addChild(mesh);
}

Property HeadphonesContainer::property(std::string_view wanted)
{
    if (wanted == "recieveHeadPhoneParts")
        return assetProperty<Owner>([this](auto asset) { recieveHeadPhoneParts(asset); });
    return {};
}

} // namespace glimmora
