#pragma once

#include "runtime/display/InputEvents.h"
#include "runtime/display/Sprite.h"

namespace glimmora {

/// A horizontal slider. It sends Event::CHANGE for what the user does, and stays silent when it is set from code.
/// A drag changes it at most once a frame, however often the pointer reports, so a listener may do heavy work.
class Slider : public Sprite {
public:
    /// Whether a press on the track takes the handle there.
    bool trackClick = true;

    double value() const { return value_; }
    /// Clamps the value to the range, taking NaN as 0, and moves the handle.
    virtual void setValue(double value) { store(value); }

    double minimum() const { return minimum_; }
    double maximum() const { return maximum_; }
    void setRange(double minimum, double maximum);
    /// The user moves the value in such steps from the minimum; 0 is no steps at all.
    double tick() const { return tick_; }
    void setTick(double tick) { tick_ = tick; }
    /// The value's place in the range, from 0 to 1.
    double fraction() const;

    /// The track's size. Setting it redraws the parts and scales nothing.
    double width() const override { return size_.x; }
    double height() const override { return size_.y; }
    void setWidth(double width) override { setSize(width, size_.y); }
    void setHeight(double height) override { setSize(size_.x, height); }
    void setSize(double width, double height);

protected:
    void setUp() override;

    /// Puts `track_` and `handle_`, which exist and take the pointer already, on the display list.
    /// An override may put them in any one container, among parts of its own, or leave the track out.
    virtual void buildParts();
    /// These two run after buildParts and at every change of size. The handle is placed afterwards.
    virtual void drawTrack();
    /// The handle's origin travels from 0 to the track's width.
    virtual void drawHandle();

    Rect trackRect() const { return {0, 0, size_.x, size_.y}; }

    const std::shared_ptr<Sprite> track_ = make<Sprite>();
    const std::shared_ptr<Sprite> handle_ = make<Sprite>();

private:
    void store(double value);
    void placeHandle();
    double pointerX() const;
    void onTrackPress();
    void beginDrag();
    void followPointer();
    void endDrag();
    void slideTo(double x);

    double minimum_ = 0;
    double maximum_ = 1;
    double tick_ = 0;
    double value_ = 0;
    Point size_{100, 10};
    double grip_ = 0;      ///< from the handle's origin to where the pointer holds it
    double followedX_ = 0; ///< where the pointer was when the handle last followed it
    std::shared_ptr<Shape> fill_;
};

} // namespace glimmora
