#include "Engine/graphics/TextureCache.h"

#include "Engine/base/Log.h"
#include "Engine/base/Threads.h"
#include "Engine/graphics/PngReader.h"
#include "Engine/io/Files.h"

#include <algorithm>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <mutex>

namespace engine
{

namespace
{
// A few kilobytes decode in a tenth of a millisecond.
constexpr std::uintmax_t kSmallestFetched = 16 * 1024;

// A picture read ahead, with the bytes that it took from the whole.
struct Fetched
{
    std::optional<Image> image;
    std::size_t reserved = 0;
};
using Fetch = std::future<Fetched>;

// The bytes that pictures on their way take from the whole, beside the textures that exist. Threads that read ahead
// take from it too.
struct Ledger
{
    std::mutex mutex;
    std::size_t reserved = 0;

    bool reserve(std::size_t bytes)
    {
        const std::lock_guard lock(mutex);
        if (Texture::bytesInUse() + reserved + bytes > TextureCache::kMostBytes)
            return false;
        reserved += bytes;
        return true;
    }

    void release(std::size_t bytes)
    {
        const std::lock_guard lock(mutex);
        reserved -= std::min(bytes, reserved);
    }
};

Ledger& ledger()
{
    static auto* const whole = new Ledger;
    return *whole;
}

// The pictures on their way, by full path.
std::map<std::string, Fetch>& fetches()
{
    static auto* const pictures = new std::map<std::string, Fetch>;
    return *pictures;
}

// Waits for the picture when it is on its way.
Fetched takeFetched(const std::string& fullPath)
{
    auto fetch = fetches().extract(fullPath);
    return fetch ? fetch.mapped().get() : Fetched{};
}

// For any thread. A picture that does not fit in the whole now is left to addImage, which names it.
Fetched readFullPath(const std::string& fullPath)
{
    const std::optional<std::string> bytes = Files::read(fullPath, Files::Kind::Picture);
    const std::size_t declared = bytes ? Image::declaredTextureBytes(*bytes) : 0;
    if (declared == 0 || !ledger().reserve(declared))
        return {};
    Fetched fetched{readPlainPng(*bytes), declared};
    if (!fetched.image)
    {
        ledger().release(declared);
        fetched.reserved = 0;
    }
    return fetched;
}
} // namespace

TextureCache& TextureCache::shared()
{
    static auto* const cache = new TextureCache;
    return *cache;
}

Texture* TextureCache::addImage(const std::string& path)
{
    m_textures.rewind();
    if (path.empty())
        return nullptr;

    const std::string fullPath = Files::fullPath(path);
    if (Texture* cached = m_textures.find(fullPath))
        return cached;

    // One that did not fit is read again only once it would, without the textures that nobody holds.
    if (const auto tooLarge = m_tooLarge.find(fullPath); tooLarge != m_tooLarge.end())
    {
        if (Texture::bytesInUse() + tooLarge->second > kMostBytes)
            m_textures.sweepAll();
        if (Texture::bytesInUse() + tooLarge->second > kMostBytes)
            return nullptr;
    }

    Fetched fetched = takeFetched(fullPath);
    if (!fetched.image)
    {
        fetched.image = Image::fromFile(path, [&](std::size_t declared) {
            if (declared == 0)
                return true;
            if (!_reserve(declared, fullPath))
                return false;
            fetched.reserved = declared;
            return true;
        });
    }
    if (!fetched.image)
    {
        ledger().release(fetched.reserved);
        return nullptr;
    }
    // A format whose head does not tell its size is weighed once it is decoded.
    const std::size_t bytes = Texture::bytesOf(fetched.image->width(), fetched.image->height());
    if (fetched.reserved != bytes)
    {
        ledger().release(fetched.reserved);
        if (!_reserve(bytes, fullPath))
            return nullptr;
    }
    Texture* texture = m_textures.add(fullPath, makeRef<Texture>(std::move(*fetched.image), fullPath));
    ledger().release(bytes);
    m_tooLarge.erase(fullPath);
    return texture;
}

bool TextureCache::_reserve(std::size_t bytes, const std::string& fullPath)
{
    if (ledger().reserve(bytes))
        return true;
    m_textures.sweepAll();
    if (ledger().reserve(bytes))
        return true;
    if (m_tooLarge.emplace(fullPath, bytes).second)
    {
        logError("The picture %s is not read: its %zu MB with the %zu MB of the pictures in use pass the %zu MB that "
                 "they may take together",
                 fullPath.c_str(), bytes >> 20, Texture::bytesInUse() >> 20, kMostBytes >> 20);
    }
    return false;
}

Texture* TextureCache::addImage(Image image, const std::string& key)
{
    return image.empty() ? nullptr : m_textures.add(Files::fullPath(key), makeRef<Texture>(std::move(image)));
}

Texture* TextureCache::textureForKey(const std::string& key) const
{
    return m_textures.find(Files::fullPath(key));
}

// Finding a file is for the main thread; reading one by its full path is for any.
std::uintmax_t TextureCache::_fetchableSize(const std::string& path, std::string& fullPath) const
{
    fullPath = path.empty() ? path : Files::fullPath(path);
    if (!fullPath.starts_with('/') || m_textures.find(fullPath) || fetches().contains(fullPath) ||
        Image::isKnownUnreadable(fullPath))
        return 0;
    // One too large to be read is left to addImage, which names it.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(fullPath, error);
    return error || size > Files::largest(Files::Kind::Picture) ? 0 : size;
}

void TextureCache::prefetch(const std::string& path)
{
    std::string fullPath;
    if (_fetchableSize(path, fullPath) < kSmallestFetched)
        return;
    // Without a thread to spare, the reading waits for addImage.
    fetches().emplace(fullPath, startAsync([fullPath] { return readFullPath(fullPath); }));
}

void TextureCache::prefetch(const std::vector<std::string>& paths)
{
    std::vector<std::string> fullPaths;
    for (const std::string& path : paths)
    {
        std::string fullPath;
        if (_fetchableSize(path, fullPath) > 0 && std::ranges::find(fullPaths, fullPath) == fullPaths.end())
            fullPaths.push_back(std::move(fullPath));
    }
    if (fullPaths.empty())
        return;
    using Pictures = std::vector<Fetched>;
    const auto readAll = [fullPaths] {
        auto read = std::make_shared<Pictures>();
        for (const std::string& fullPath : fullPaths)
            read->push_back(readFullPath(fullPath));
        return read;
    };
    const std::shared_future<std::shared_ptr<Pictures>> pictures = startAsync(readAll).share();
    // Each picture is taken once, by the addImage that waits for it.
    for (std::size_t index = 0; index < fullPaths.size(); ++index)
        fetches().emplace(fullPaths[index], std::async(std::launch::deferred, [pictures, index] {
                              return std::move((*pictures.get())[index]);
                          }));
}

void TextureCache::removeUnusedTextures()
{
    m_textures.sweepAll();
}

void TextureCache::autoRemoveUnusedTexture(int limit, int stride)
{
    if (m_textures.sweep(limit, stride))
        m_textures.rewind();
}

} // namespace engine
