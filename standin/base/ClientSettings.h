// The client's url.xml and service.xml. The stand-in takes its keys from them, and gives the client copies that name
// its ports. It does not use the client's managers for them, which would keep the old addresses.
#pragma once

#include "core/Tinyxml_loader.h"

#include <string>

class TiXmlElement;

namespace standin
{
class ClientSettings
{
public:
    ClientSettings();
    ~ClientSettings();

    // Both log why they fail.
    bool load();
    bool save(const std::string& contentRoot) const;

    // Attributes of <service>; an absent one is empty.
    std::string service(const char* attribute) const;
    void setService(const char* attribute, const std::string& value);
    // An attribute of <url>.
    void setUrl(const char* attribute, const std::string& value);

private:
    TiXmlElement* urlElement() const;

    Tinyxml_loader::Document m_urls;
    Tinyxml_loader::Document m_service;
};
} // namespace standin
