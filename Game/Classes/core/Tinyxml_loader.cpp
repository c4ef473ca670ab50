#include "core/Tinyxml_loader.h"

#include "Engine/base/Log.h"
#include "Engine/base/MissingContent.h"
#include "Engine/base/Threads.h"
#include "Engine/io/Files.h"
#include "Engine/io/XmlText.h"
#include "core/ChaSingleton.h"
#include "core/Langh.h"
#include "core/Log.h"

#include <tinyxml.h>

#include <map>
#include <mutex>
#include <set>
#include <system_error>
#include <utility>

namespace Tinyxml_loader
{
namespace
{
// Up to the first zero byte, as the parser reads it. A text in memory may be as long as a file of text: a server list
// as long as a download may be took gigabytes.
bool isTooLong(std::string_view text, const char* name)
{
    const std::size_t length = text.substr(0, text.find('\0')).size();
    const std::size_t longest = engine::Files::largest(engine::Files::Kind::Text);
    if (length <= longest)
        return false;
    engine::logError("%s is not read: its %zu bytes of XML are more than the %zu that a text may hold", name, length,
                     longest);
    return true;
}

// Documents are parsed on the loader's thread too.
bool isFirstRefusal(const std::string& name)
{
    static auto& mutex = *new std::mutex;
    static auto& named = *new std::set<std::string>;
    const std::lock_guard lock(mutex);
    return named.insert(name).second;
}

// A text too long to be read gives a document with an error, which holds nothing, as one too large to be parsed does.
Document parse(std::string&& text, bool tooLong, const char* name)
{
    auto document = std::make_unique<TiXmlDocument>();
    if (tooLong)
        document->Parse("");
    else
        engine::parseOwnedXml(*document, std::move(text));
    // Printed once, as a file refused for its size is: a table may be read again.
    if (engine::xmlRefused(*document) && isFirstRefusal(name))
        engine::logError("%s is not read: %s", name, engine::xmlErrorText(*document).c_str());
    return document;
}

// A table or script of the content that is not well formed, or whose root holds nothing, is a fault of the content;
// the client's own files in the writable folder come and go, and may be cut short.
Document parseFile(const std::string& path)
{
    // A file too long to be read, which the reading named, gives a document with an error, as a text too long does.
    std::optional<std::string> text = engine::Files::read(path, engine::Files::Kind::Text);
    if (!text)
        return engine::Files::refused(path) ? parse("", /*tooLong*/ true, path.c_str()) : nullptr;
    Document document = parse(std::move(*text), /*tooLong*/ false, path.c_str());
    if (engine::Files::fullPath(path).starts_with(engine::Files::writablePath()))
        return document;
    if (document->Error())
        engine::MissingContent::fault(path, engine::xmlErrorText(*document));
    else if (const TiXmlElement* root = document->RootElement();
             !root || (!root->FirstChildElement() && !root->FirstAttribute()))
        engine::MissingContent::fault(path, "its root holds nothing");
    return document;
}

class ThreadLoader : public ChaSingleton<ThreadLoader>
{
public:
    Document poll(const char* path, bool notify, int id)
    {
        std::unique_lock lock(m_mutex);
        if (Document document = std::move(m_finished[id]))
            return document;
        if (std::exchange(m_busy, true))
            return nullptr;
        lock.unlock();

        // The search paths and the missing-file notice belong to the main thread.
        if (engine::Files::exists(path))
            start(engine::Files::fullPath(path), id);
        else
            finish(id, LoadTiXmlCodument(path, notify));
        return nullptr;
    }

private:
    void start(const std::string& fullPath, int id)
    {
        const auto load = [this, fullPath, id] { finish(id, parseFile(fullPath)); };
        try
        {
            engine::startThread(load);
        }
        catch (const std::system_error&)
        {
            load();
        }
    }

    void finish(int id, Document document)
    {
        const std::lock_guard lock(m_mutex);
        m_finished[id] = std::move(document);
        m_busy = false;
    }

    std::mutex m_mutex;
    std::map<int, Document> m_finished;
    bool m_busy = false;
};
} // namespace

Document LoadTiXmlCodument(const char* path, bool notify)
{
    // The notice is put back afterwards: left off, a quiet read would hide every missing picture after it.
    const bool noticeWasOn = engine::Files::missingFileNotice();
    engine::Files::setMissingFileNotice(notify);
    Document document = path ? parseFile(path) : nullptr;
    engine::Files::setMissingFileNotice(noticeWasOn);
    return document;
}

Document LoadTiXmlCodumentOnData(const char* text, const char* name)
{
    engine::Files::setMissingFileNotice(true);
    if (!text)
        return nullptr;
    const bool tooLong = isTooLong(text, name);
    return parse(tooLong ? std::string() : std::string(text), tooLong, name);
}

Document LoadTiXmlCodumentOnTmp(const char* path, bool notify)
{
    if (!path)
        return nullptr;
    const std::string_view fullName = path;
    const std::string name(fullName.substr(fullName.rfind('/') + 1));
    Document document = LoadTiXmlCodument((engine::Files::writablePath() + "tmp/" + name).c_str(), notify);
    engine::Files::setMissingFileNotice(true);
    return document;
}

Document LoadTiXmlCodumentThread(const char* path, bool notify, int id)
{
    return path ? ThreadLoader::singleton()->poll(path, notify, id) : nullptr;
}

const TiXmlElement* rootOf(const Document& document)
{
    return document && !document->Error() ? document->RootElement() : nullptr;
}

int intOf(const TiXmlElement& element, const char* name, int absent)
{
    int value = absent;
    element.QueryIntAttribute(name, &value);
    return value;
}

void EncryptXML(char* data, size_t length)
{
    Langh::Instance()->decipher(data, length);
}
} // namespace Tinyxml_loader
