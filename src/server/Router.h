#pragma once

#include "runtime/files/ApplicationFolder.h"
#include "server/Options.h"
#include "server/http/FileSender.h"
#include "server/images/ImageStore.h"

namespace glimmora::server {

/// Gives each request to the part of the server that its path names.
class Router {
public:
    /// Throws when the site is missing or the data folder cannot be made.
    explicit Router(const Options& options);

    /// May be called from several threads at once.
    Response answer(const Request& request);

private:
    Response answerAnyOrigin(const Request& request);
    Response sendFile(const Request& request);

    Options options_;
    ApplicationFolder site_;
    ImageStore images_;
    FileSender files_;
};

} // namespace glimmora::server
