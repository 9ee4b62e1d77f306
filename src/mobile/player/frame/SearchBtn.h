#pragma once

#include "engine/assets/Assets.h"
#include "toolkit/touch/NavigationBtn.h"

namespace glimmora {

/// A magnifier that covers a cross, until there is something to clear.
class SearchBtn : public NavigationBtn {
public:
    SearchBtn()
    {
        addChild(Assets::get("_MobileFaceDetectDiscardIcon").create());
        magnifier_ = addChild(Assets::get("_SoundcloudSearchBtn").create());
    }

    /// Shows the cross, or the magnifier again, at once.
    void animateIn() { magnifier_->setAlpha(0); }
    void animateOut() { magnifier_->setAlpha(1); }

private:
    std::shared_ptr<Sprite> magnifier_;
};

} // namespace glimmora
