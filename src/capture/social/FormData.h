#pragma once

#include "platform/Network.h"

namespace glimmora {

/// The body of a multipart/form-data request. Names and types are the program's own, and go in as they are.
class FormData {
public:
    /// The boundary must be unguessable, so that no content can hold it.
    explicit FormData(std::string boundary) : boundary_(std::move(boundary)) {}

    void addText(std::string_view name, std::string_view text);
    void addFile(std::string_view name, std::string_view fileName, std::string_view type, ByteView content);

    /// Makes the request a POST of this form.
    void putInto(HttpRequest& request) const;

private:
    std::string boundary_;
    std::string parts_;
};

} // namespace glimmora
