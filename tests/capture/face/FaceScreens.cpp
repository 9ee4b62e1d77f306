/*
 * Saves screenshots of the face capture on desktop and phone, from the camera picture to the
 * alignment. A portrait serves both as camera frame and as uploaded file, and its known eye
 * positions place the dots. Each saved picture is followed by a lost graphics context, so the next
 * one also tests recovery.
 */
#include "capture/face/FaceTest.h"
#include "capture/views/FaceCaptureView.h"
#include "capture/views/FaceTool.h"
#include "support/Portrait.h"

namespace glimmora {
namespace {

using namespace portrait;

class FaceScreens : public FaceTest {
protected:
    const Bytes file = readFile(PATH).value();

    /// Holds the portrait before the camera, with the eyes where the guide has them.
    void poseForCamera(int width, int height)
    {
        const Point eyes = (LEFT_EYE + RIGHT_EYE) * 0.5;
        Picture frame(width, height, Picture::OPAQUE);
        // The midpoint of the eyes goes to the origin first, so scaling leaves it there and the
        // last step puts it in place. In a 640 by 480 frame that is (320, 216), since 480 * 0.45
        // is 216.
        frame.draw(*Picture::decode(file),
                   Matrix{}.translated(-eyes.x, -eyes.y).scaled(height / 333.0).translated(width / 2.0, height * 0.45));
        plugIn(frame);
    }

    static Point onPhoto(Point pixel) { return find<Bitmap>(*find<FaceTemplate>())->localToGlobal(pixel); }

    void shoot(const std::string& name)
    {
        saveScreen(name);
        loseContext();
    }
};

TEST_F(FaceScreens, Desktop)
{
    poseForCamera(640, 480);
    stage().add<FaceTool>(FaceTool::CAMERA)->resize(1280, 720);
    wait(7);
    shoot("desktop-face-webcam");

    stage().removeChildren();
    stage().add<FaceTool>(FaceTool::UPLOAD)->resize(1280, 720);
    machine.dialogs().pick({{"portrait.jpg", file}});
    wait(3);
    drag(find<Stencil>()->handleEyeLeft(), onPhoto(LEFT_EYE));
    drag(find<Stencil>()->handleEyeRight(), onPhoto(RIGHT_EYE));
    shoot("desktop-face-align");
}

TEST_F(FaceScreens, Phone)
{
    becomePhone();
    poseForCamera(480, 640);
    stage().add<FaceCaptureView>(FaceCaptureView::CAMERA)->resize(640, 960);
    wait(6.5);
    shoot("mobile-face-camera");
    tap({320, 400});
    shoot("mobile-face-shot");

    stage().removeChildren();
    const auto view = stage().add<FaceCaptureView>(FaceCaptureView::UPLOAD);
    view->resize(640, 960);
    machine.dialogs().pick({{"portrait.jpg", file}});
    wait(1);
    tap(onPhoto(LEFT_EYE));
    tap(onPhoto(RIGHT_EYE));
    shoot("mobile-face-align");
    // The phone turns after the dots are set, so the picture shows whether they keep to the eyes.
    usePhone(960, 640);
    view->resize(960, 640);
    shoot("mobile-face-align-landscape");
}

} // namespace
} // namespace glimmora
