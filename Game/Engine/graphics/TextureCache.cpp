#include "Engine/graphics/TextureCache.h"

#include "Engine/graphics/PngReader.h"
#include "Engine/io/Files.h"

#include <filesystem>
#include <future>
#include <map>

namespace engine
{

namespace
{
// A few kilobytes decode in a tenth of a millisecond.
constexpr std::uintmax_t kSmallestFetched = 16 * 1024;

using Fetch = std::future<std::optional<Image>>;

// The pictures on their way, by full path.
std::map<std::string, Fetch>& fetches()
{
    static auto* const pictures = new std::map<std::string, Fetch>;
    return *pictures;
}

// Waits for the picture when it is on its way.
std::optional<Image> takeFetched(const std::string& fullPath)
{
    auto fetch = fetches().extract(fullPath);
    return fetch ? fetch.mapped().get() : std::nullopt;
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

    std::optional<Image> image = takeFetched(fullPath);
    if (!image)
        image = Image::fromFile(path);
    return image ? m_textures.add(fullPath, makeRef<Texture>(std::move(*image), fullPath)) : nullptr;
}

Texture* TextureCache::addImage(Image image, const std::string& key)
{
    return image.empty() ? nullptr : m_textures.add(Files::fullPath(key), makeRef<Texture>(std::move(image)));
}

Texture* TextureCache::textureForKey(const std::string& key) const
{
    return m_textures.find(Files::fullPath(key));
}

void TextureCache::prefetch(const std::string& path)
{
    // Finding a file is for the main thread; reading one by its full path is for any.
    const std::string fullPath = path.empty() ? path : Files::fullPath(path);
    if (!fullPath.starts_with('/') || m_textures.find(fullPath) || fetches().contains(fullPath))
        return;
    std::error_code error;
    if (const std::uintmax_t size = std::filesystem::file_size(fullPath, error); error || size < kSmallestFetched)
        return;
    // Without a thread to spare, the reading waits for addImage.
    fetches().emplace(fullPath, std::async(std::launch::async | std::launch::deferred, [fullPath] {
                          const std::optional<std::string> bytes = Files::read(fullPath);
                          return bytes ? readPlainPng(*bytes) : std::nullopt;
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
