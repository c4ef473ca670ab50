// The textures in use, by the full path of their picture. Retain what it hands out: the sweep drops the rest.
// The pixels of all textures together, with the pictures on their way (the files being read ahead, by their size, and
// the pixels read from them), stay within kMostBytes: a picture that would pass it, when the textures that nobody holds
// are dropped and what is read ahead is given up, is not decoded, and is named once.
#pragma once

#include "Engine/graphics/SweptCache.h"
#include "Engine/graphics/Texture.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine
{

class TextureCache
{
public:
    // Far above what the game holds at once (the sample content's city, world map and battles at most 64 MB), and low
    // enough that the pictures of a damaged map or layout, all kept, leave the process far from exhausting memory: a
    // ground of sheets of 8192 x 8192 takes 256 MB for each.
    static constexpr std::size_t kMostBytes = std::size_t{384} << 20;

    static TextureCache& shared();

    // Null when the picture cannot be read. The size is known at once; the upload waits for the first draw.
    Texture* addImage(const std::string& path);
    // A texture that is already cached under the key is returned instead. Null for one that does not fit in the whole.
    Texture* addImage(Image image, const std::string& key);
    Texture* textureForKey(const std::string& key) const;
    // Has the picture read and decoded by one of a few threads, in the order asked, for an addImage of it that is to
    // come, so that a large sheet is ready, or nearly, when it is wanted. A file is read ahead only while its size fits
    // in the whole, beside the textures and the other pictures on their way. A picture that is cached, on its way or
    // not found is left alone, and so is one that was found unreadable, and a small one, which takes less time to read
    // than to hand over, and one that the engine's own PNG reader cannot read: addImage reads those as ever, and reads
    // itself one that no thread has begun to read when it is wanted.
    void prefetch(const std::string& path);
    // The same for pictures that are known to be wanted together, whatever their size.
    void prefetch(const std::vector<std::string>& paths);
    int size() const { return m_textures.size(); }

    // Also gives up what is read ahead.
    void removeUnusedTextures();
    // One step of the per-frame sweep; see SweptCache::sweep.
    void autoRemoveUnusedTexture(int limit, int stride);

private:
    // The size of a picture that may be read ahead, with its full path; 0 for one that is cached, on its way, not
    // found or known to be unreadable.
    std::uintmax_t _fetchableSize(const std::string& path, std::string& fullPath) const;

    // Whether a picture whose pixels take that many bytes may be decoded now; it takes them from the whole. Drops
    // the textures that nobody holds when it must, and names a picture that does not fit once.
    bool _reserve(std::size_t bytes, const std::string& fullPath);

    SweptCache<Texture> m_textures;
    // The pictures that did not fit, with their bytes, so that they are tried again only once they would.
    std::map<std::string, std::size_t> m_tooLarge;
};

} // namespace engine
