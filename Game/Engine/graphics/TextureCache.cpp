#include "Engine/graphics/TextureCache.h"

#include "Engine/io/Files.h"

namespace engine
{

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

    std::optional<Image> image = Image::fromFile(path);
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
