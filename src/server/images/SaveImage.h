#pragma once

#include "server/http/Request.h"
#include "server/http/Response.h"
#include "server/images/ImageStore.h"

namespace glimmora::server {

/// Answers a POST of a PNG to "save_image.php?style=0..3&dir=processed", or to "...&dir=thumbs&key=<a face's key>",
/// with {"success": true, "key": ...}, or with an error status and {"success": false, "error": ...}.
Response saveImage(const Request& request, const ImageStore& store);

} // namespace glimmora::server
