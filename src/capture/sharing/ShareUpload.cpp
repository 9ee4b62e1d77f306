#include "capture/sharing/ShareUpload.h"

#include "capture/common/JsonReply.h"
#include "capture/common/ServiceAddresses.h"
#include "engine/shell/SharedFace.h"
#include "foundation/content/LifeStyleState.h"
#include "runtime/core/Url.h"
#include "runtime/tween/DelayedCall.h"

namespace glimmora {

namespace {

constexpr const char* SCRIPT = "/save_image.php";
/// The user can do nothing but wait meanwhile.
constexpr double TIMEOUT = 15;

bool isSet(const nlohmann::json& value)
{
    return !value.is_null() && value != false && value != 0 && value != "";
}

/// One upload: the face, and then its thumbnail.
class Upload : public Owner {
public:
    Upload(Callback<> callback, std::shared_ptr<const Picture> face, std::shared_ptr<const Picture> thumb)
        : callback_(std::move(callback)), face_(std::move(face)), thumb_(std::move(thumb))
    {
        if (face_ && !imageServerAddress().empty())
            send(*face_, "processed", &Upload::faceAnswered);
        else
            delayedCall(0, this, &Upload::finish);
    }

    const std::string& key() const { return key_; }

    void finish()
    {
        request_ = nullptr;
        face_ = thumb_ = nullptr;
        std::exchange(callback_, {})();
    }

private:
    void send(const Picture& picture, const char* directory, void (Upload::*onReply)(const HttpReply&))
    {
        UrlVariables query{{"style", std::to_string(LifeStyleState::activeIndex)}, {"dir", directory}};
        if (!key_.empty())
            query.emplace_back("key", key_);
        request_ = platform().network().send({.url = withQuery(imageServerAddress() + SCRIPT, query),
                                              .method = "POST",
                                              .headers = {{"Content-type", "application/octet-stream"}},
                                              .body = platform().codec().encodePng(picture.pixels()),
                                              .timeout = TIMEOUT},
                                             Callback<HttpReply>(this, onReply));
    }

    void faceAnswered(const HttpReply& reply)
    {
        if (nlohmann::json answer = objectIn(reply); isSet(answer["success"]))
            takeKey(answer);
        if (!key_.empty() && thumb_)
            send(*thumb_, "thumbs", &Upload::thumbnailAnswered);
        else
            finish();
    }

    void thumbnailAnswered(const HttpReply& reply)
    {
        takeKey(objectIn(reply));
        finish();
    }

    void takeKey(const nlohmann::json& answer)
    {
        if (std::string key = textMember(answer, "key"); SharedFace::isKey(key))
            key_ = std::move(key);
    }

    Callback<> callback_;
    std::shared_ptr<const Picture> face_;
    std::shared_ptr<const Picture> thumb_;
    std::string key_;
    PendingPtr request_;
};

std::shared_ptr<Upload> last;
const ResetAfterRun reset{[] { last = nullptr; }};

} // namespace

void ShareUpload::upload(Callback<> callback, std::shared_ptr<const Picture> face,
                         std::shared_ptr<const Picture> thumbnail)
{
    if (const auto earlier = last)
        earlier->finish();
    last = make<Upload>(std::move(callback), std::move(face), std::move(thumbnail));
}

bool ShareUpload::succeeded()
{
    return last && !last->key().empty();
}

std::string ShareUpload::url()
{
    return publicServerAddress() + "/?f=" + (last ? last->key() : "");
}

} // namespace glimmora
