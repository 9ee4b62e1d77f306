/*
 * Holds the vocabulary of usage reports: the pair of texts that makes up a page view, and
 * constants for both halves. TrackingController joins a pair into the path "/category/action", so
 * changing a constant changes the path under which views are counted.
 */
#pragma once

#include <string>

namespace glimmora {

/// One page view: what the user did, and on which platform.
struct TrackingObject {
    std::string category;
    // May hold spaces or slashes, since it is encoded when sent.
    std::string action;
};

// trackWeb uses the first, and trackMobile picks one of the other two by the device.
struct TrackingCategories {
    static constexpr const char* TARVEX_GLIMMORA_WEB = "TARVEX_GLIMMORA_WEB";
    static constexpr const char* TARVEX_GLIMMORA_IOS = "TARVEX_GLIMMORA_IOS";
    static constexpr const char* TARVEX_GLIMMORA_ANDROID = "TARVEX_GLIMMORA_ANDROID";
};

// A value that ends in a colon leaves room for a detail to be appended.
struct TrackingActions {
    static constexpr const char* APP_INIT = "APP_INIT:";
    // With the name "Rock" the action is "LIFE_STYLE_SELECTED:Rock", whose colon travels as %3A.
    static constexpr const char* LIFE_STYLE_SELECTED = "LIFE_STYLE_SELECTED:"; ///< followed by its display name
    static constexpr const char* SONG_SELECTED = "SONG_SELECTED:";
    static constexpr const char* UPLOAD_PHOTO = "UPLOAD_PHOTO:";
    static constexpr const char* USE_WEBCAM = "USE_WEBCAM:";
    static constexpr const char* FULLSCREEN_ENABLE = "FULLSCREEN_ENABLE:";
    static constexpr const char* FULLSCREEN_DISABLE = "FULLSCREEN_DISABLE:";
    static constexpr const char* SAVE_TO_DESKTOP = "SAVE_TO_DESKTOP:";
    static constexpr const char* UPLOAD_TO_FACEBOOK = "UPLOAD_TO_FACEBOOK:";
    static constexpr const char* UPLOAD_SHARE = "UPLOAD_SHARE:";
    // This and RESTART have no colon, so they stand as whole actions.
    static constexpr const char* TAKE_A_SNAPSHOT = "TAKE_A_SNAPSHOT";
    static constexpr const char* RESTART = "RESTART";
    static constexpr const char* SEE_MORE_MODELS = "SEE_MORE_MODELS:";
    static constexpr const char* SWITCH_PLAYER = "SWITCH_PLAYER:";
    static constexpr const char* DISPOSE_FACE = "DISPOSE_FACE:";
    static constexpr const char* SHOW_CUSTOM_SLIDERS = "SHOW_CUSTOM_SLIDERS:";
    static constexpr const char* SHOW_SHARE_OPTIONS = "SHOW_SHARE_OPTIONS:";
    static constexpr const char* SAVE_TO_CAMERA_ROLL = "SAVE_TO_CAMERA_ROLL:";
    static constexpr const char* SHOW_MEDIA_PICKER = "SHOW_MEDIA_PICKER:";
};

} // namespace glimmora
