#include "standin/base/ClientSettings.h"

#include "Engine/base/Log.h"
#include "Engine/io/Files.h"
#include "data/settings/ServiceConfig.h"
#include "data/settings/UrlConfig.h"

#include <tinyxml.h>

#include <filesystem>
#include <fstream>

namespace standin
{
namespace
{
// The service settings hold the keys: the file is made the owner's alone before they are written into it.
bool writePrivately(const std::filesystem::path& path, std::string_view text)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    std::error_code error;
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::replace, error);
    return file && !error && file.write(text.data(), static_cast<std::streamsize>(text.size())) && file.flush();
}

// The copies serve the process that writes them, so they are not forced to the disk, which can take a busy machine
// tens of milliseconds at every start.
bool write(const TiXmlDocument& document, const std::filesystem::path& path)
{
    TiXmlPrinter printer;
    document.Accept(&printer);
    if (engine::Files::createFolder(path.parent_path()) && writePrivately(path, {printer.CStr(), printer.Size()}))
        return true;
    engine::logError("The stand-in cannot write %s", path.c_str());
    return false;
}
} // namespace

ClientSettings::ClientSettings() = default;
ClientSettings::~ClientSettings() = default;

bool ClientSettings::load()
{
    m_urls = Tinyxml_loader::LoadTiXmlCodument(UrlConfig::SC_CONFIG_PATH);
    m_service = Tinyxml_loader::LoadTiXmlCodument(ServiceConfig::SC_CONFIG_PATH);
    if (urlElement() && m_service && m_service->RootElement())
        return true;
    engine::logError("The stand-in needs a <url> element in %s and a <service> element in %s",
                     UrlConfig::SC_CONFIG_PATH, ServiceConfig::SC_CONFIG_PATH);
    return false;
}

bool ClientSettings::save(const std::string& contentRoot) const
{
    const std::filesystem::path root = contentRoot;
    return write(*m_urls, root / UrlConfig::SC_CONFIG_PATH) && write(*m_service, root / ServiceConfig::SC_CONFIG_PATH);
}

std::string ClientSettings::service(const char* attribute) const
{
    const char* value = m_service->RootElement()->Attribute(attribute);
    return value ? value : "";
}

void ClientSettings::setService(const char* attribute, const std::string& value)
{
    m_service->RootElement()->SetAttribute(attribute, value.c_str());
}

void ClientSettings::setUrl(const char* attribute, const std::string& value)
{
    urlElement()->SetAttribute(attribute, value.c_str());
}

TiXmlElement* ClientSettings::urlElement() const
{
    return TiXmlHandle(m_urls.get()).FirstChildElement().FirstChildElement("url").ToElement();
}
} // namespace standin
