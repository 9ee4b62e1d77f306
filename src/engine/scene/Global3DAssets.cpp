/*
 * Builds the textures and the light that the scene shares. The cube maps are usable at once with
 * plain placeholder faces, and the asset queue replaces each face as its picture arrives.
 */
#include "engine/scene/Global3DAssets.h"

#include "engine/scene/WeakAsynchAssetLoader.h"
#include "foundation/config/GlobalSettings.h"

namespace glimmora {

namespace {

// A normal map stores each axis as a colour channel, so 80 80 FF is a normal pointing almost
// straight out of the surface.
constexpr Rgb FLAT_NORMAL = 0x8080FF, PLACEHOLDER = 0xFF0000;
constexpr int FLAT_NORMAL_SIDE = 32, PLACEHOLDER_SIDE = 16;

struct FaceFile {
    const char* file;
    CubeFace face;
};

// Each file names its face, because the numbers in the file names do not follow the order of the
// faces.
constexpr std::array FACE_FILES{
    FaceFile{"cubeMap0004.jpg", CubeFace::PositiveY}, FaceFile{"cubeMap0005.jpg", CubeFace::NegativeY},
    FaceFile{"cubeMap0002.jpg", CubeFace::PositiveX}, FaceFile{"cubeMap0000.jpg", CubeFace::NegativeX},
    FaceFile{"cubeMap0001.jpg", CubeFace::PositiveZ}, FaceFile{"cubeMap0003.jpg", CubeFace::NegativeZ},
};

std::shared_ptr<const Picture> square(int side, Rgb colour)
{
    // The colours here have no alpha bits, so OPAQUE supplies them.
    return std::make_shared<Picture>(side, side, Picture::OPAQUE | colour);
}

std::shared_ptr<PointLight> makeLight()
{
    auto light = make<PointLight>();
    light->color = 0xFF7F00;
    light->ambient = 0.099;
    light->diffuse = 3;
    light->specular = 3;
    light->z = 100;
    // About as far as the headband, whose lining would otherwise outshine the face.
    light->halfDistance = 240;
    return light;
}

// The folder must end in a slash, for the file name is joined straight on to it.
std::shared_ptr<TexturedBitmapCubeTexture> loadCubeMap(const char* folder)
{
    BitmapCubeTexture::Faces faces;
    faces.fill(square(PLACEHOLDER_SIDE, PLACEHOLDER));
    auto cube = make<TexturedBitmapCubeTexture>(faces);
    for (const auto& [file, face] : FACE_FILES) {
        // The face's number is the index, so FACE_PROPERTIES must keep the order of CubeFace, or
        // pictures would land on the wrong sides.
        const std::string property(TexturedBitmapCubeTexture::FACE_PROPERTIES[static_cast<std::size_t>(face)]);
        WeakAsynchAssetLoader::singleton().load(AssetKind::Image, globalSettings().cubeMapPath + folder + file,
                                                {*cube, property});
    }
    return cube;
}

} // namespace

// lightPicker copies lightCenter, so the class must declare lightCenter first: members are
// initialised in the order of their declaration.
Global3DAssets::Global3DAssets()
    : Singleton(this), blankNormalsTexture(make<BitmapTexture>(square(FLAT_NORMAL_SIDE, FLAT_NORMAL))),
      lightCenter(makeLight()), lightPicker(std::make_shared<StaticLightPicker>(StaticLightPicker{lightCenter})),
      cubeMapHard(loadCubeMap("hard/")), cubeMapSoft(loadCubeMap("soft/"))
{
}

} // namespace glimmora
