#pragma once

#include "foundation/view/ContentBase.h"

namespace glimmora {

/// The strip that heads the streaming service's popular list.
class PopularThisWeekLabel : public ContentBase {
public:
    static constexpr double HEIGHT = 70;

    PopularThisWeekLabel();

    double height() const override { return HEIGHT; }
    void resize(int width, int height) override;
};

} // namespace glimmora
