#pragma once

#include <string_view>

namespace glimmora {

enum class HeadphoneLine { Voskel, Tessmar, Kindro, Arvello, Unknown };

/// Every line has a model in each of two sets, with parts of different names: the light one is for phones.
enum class ModelSet { Light500, Full1000 };

/// Where a model stands in the headphone stage's own space.
struct ModelPlacement {
    double x = 0;
    double y = 0;
    double z = 0;
    double rotationZ = 0;
    double scale = 1;
};

struct PartFinish {
    std::string_view materialClass; ///< one of HeadphoneMaterials, or empty
    std::string_view normalMap;     ///< a file below `headphonesPath`, or empty
};

struct PartShading {
    enum class Ambient { Own, SoftCubeMap, HardCubeMap };

    double specular;
    double gloss;
    Ambient ambient;
};

/// What is known of one model file.
struct HeadphoneModel {
    HeadphoneLine line;
    ModelSet set;

    /// The line is the first whose name is in the address, in any case; the set follows from the models' folder.
    static HeadphoneModel identify(std::string_view url, std::string_view headphonesPath);

    ModelPlacement placement() const;
    PartFinish finishOf(std::string_view meshName) const;
};

PartShading shadingOf(std::string_view materialClass);

} // namespace glimmora
