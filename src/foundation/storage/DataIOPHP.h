#pragma once

#include "foundation/storage/DataIO.h"

namespace glimmora {

/// Saves by posting the document's text to a script on the server, which decides where it goes.
class DataIOPHP : public DataIO {
public:
    explicit DataIOPHP(std::string scriptPath = "save_settings.php") : scriptPath_(std::move(scriptPath)) {}

    void save(const std::string& url, const XmlElement& element) override;

private:
    void answered(const std::string& url, const HttpReply& reply);

    std::string scriptPath_;
};

} // namespace glimmora
