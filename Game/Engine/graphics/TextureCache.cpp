#include "Engine/graphics/TextureCache.h"

#include "Engine/base/Threads.h"
#include "Engine/graphics/PngReader.h"
#include "Engine/io/Files.h"

#include <algorithm>
#include <filesystem>
#include <future>
#include <map>
#include <memory>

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

// For any thread.
std::optional<Image> readFullPath(const std::string& fullPath)
{
    const std::optional<std::string> bytes = Files::read(fullPath, Files::Kind::Picture);
    return bytes ? readPlainPng(*bytes) : std::nullopt;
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
    using Pictures = std::vector<std::optional<Image>>;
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
