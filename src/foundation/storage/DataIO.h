#pragma once

#include "foundation/storage/IDataIO.h"
#include "platform/Network.h"

namespace glimmora {

/// Reads documents from their addresses, and cannot save.
class DataIO : public IDataIO {
public:
    void init(const std::string& url) override;
    void save(const std::string& url, const XmlElement& element) override;
    void load(const std::string& url) override;
    std::optional<std::string> data() const override { return data_; }

protected:
    std::string url_; ///< as given to init

private:
    void arrived(const std::string& url, const HttpReply& reply);

    std::optional<std::string> data_;
};

} // namespace glimmora
