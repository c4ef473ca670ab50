#include "Engine/graphics/TextureCache.h"

#include "Engine/base/Log.h"
#include "Engine/base/Threads.h"
#include "Engine/graphics/PngReader.h"
#include "Engine/io/Files.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>
#include <unordered_map>
#include <utility>

namespace engine
{

namespace
{
// A few kilobytes decode in a tenth of a millisecond.
constexpr std::uintmax_t kSmallestFetched = 16 * 1024;
// The threads that read pictures ahead, whatever the number asked for: a ground may be cut into 64 sheets, and a layout
// may name hundreds of pictures.
constexpr int kReaders = 2;

// A picture read ahead, with the bytes that it took from the whole.
struct Fetched
{
    std::optional<Image> image;
    std::size_t reserved = 0;
};

// The bytes that pictures on their way take from the whole, beside the textures that exist: those of the files being
// read ahead, by their size before they are read, and the pixels decoded from them until addImage takes them.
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

    std::size_t inUse()
    {
        const std::lock_guard lock(mutex);
        return reserved;
    }
};

Ledger& ledger()
{
    static auto* const whole = new Ledger;
    return *whole;
}

// For any thread. A file or a picture that does not fit in the whole now is left to addImage, which names it.
Fetched readFullPath(const std::string& fullPath)
{
    std::size_t fileBytes = 0;
    Fetched fetched;
    {
        const std::optional<std::string> bytes =
            Files::readAhead(fullPath, Files::Kind::Picture, [&fileBytes](std::size_t size) {
                if (!ledger().reserve(size))
                    return false;
                fileBytes = size;
                return true;
            });
        const std::size_t declared = bytes ? Image::declaredTextureBytes(*bytes) : 0;
        if (declared > 0 && ledger().reserve(declared))
        {
            fetched.image = readPlainPng(*bytes);
            fetched.reserved = fetched.image ? declared : 0;
            if (!fetched.image)
                ledger().release(declared);
        }
    }
    ledger().release(fileBytes);
    return fetched;
}

// The pictures on their way, by full path, from the moment they are asked for until addImage takes them, and the few
// threads that read them in the order asked. For the main thread, but for the readers' own loop.
class ReadAhead
{
public:
    bool contains(const std::string& fullPath) const { return m_fetches.contains(fullPath); }

    // Without a thread to spare, the reading waits for addImage.
    void add(const std::string& fullPath)
    {
        const std::lock_guard lock(m_mutex);
        if (m_readers < kReaders)
        {
            try
            {
                startThread([this] { serve(); });
                ++m_readers;
            }
            catch (const std::system_error&)
            {
            }
        }
        if (m_readers == 0 || m_fetches.contains(fullPath))
            return;
        auto fetch = std::make_shared<Fetch>(fullPath);
        m_queue.push_back(fetch);
        m_fetches.emplace(fullPath, std::move(fetch));
        m_changed.notify_all();
    }

    // Waits for the picture when it is being read; one still waiting for a reader is left to the caller.
    Fetched take(const std::string& fullPath)
    {
        std::unique_lock lock(m_mutex);
        auto found = m_fetches.extract(fullPath);
        if (!found)
            return {};
        Fetch& fetch = *found.mapped();
        if (fetch.state == Fetch::State::Waiting)
        {
            fetch.wanted = false;
            return {};
        }
        m_changed.wait(lock, [&fetch] { return fetch.state == Fetch::State::Read; });
        return std::move(fetch.fetched);
    }

    // Gives up every picture on its way, for pictures that are wanted now, and waits for those being read: what they
    // took goes back to the whole.
    void letGo()
    {
        std::unique_lock lock(m_mutex);
        for (auto& [fullPath, fetch] : m_fetches)
        {
            fetch->wanted = false;
            const std::size_t reserved = std::exchange(fetch->fetched.reserved, 0);
            fetch->fetched.image.reset();
            ledger().release(reserved);
        }
        m_fetches.clear();
        m_changed.wait(lock, [this] { return m_reading == 0; });
    }

private:
    struct Fetch
    {
        enum class State
        {
            Waiting,
            Reading,
            Read
        };

        explicit Fetch(std::string path) : fullPath(std::move(path)) {}

        const std::string fullPath;
        State state = State::Waiting;
        // False once it is given up, or taken before a reader came to it: a reader passes over it, and does not keep
        // what it read of it.
        bool wanted = true;
        Fetched fetched;
    };

    void serve()
    {
        std::unique_lock lock(m_mutex);
        for (;;)
        {
            m_changed.wait(lock, [this] { return !m_queue.empty(); });
            const std::shared_ptr<Fetch> fetch = std::move(m_queue.front());
            m_queue.pop_front();
            if (!fetch->wanted)
                continue;
            fetch->state = Fetch::State::Reading;
            ++m_reading;
            lock.unlock();
            Fetched fetched = readFullPath(fetch->fullPath);
            lock.lock();
            --m_reading;
            fetch->state = Fetch::State::Read;
            if (fetch->wanted)
            {
                fetch->fetched = std::move(fetched);
            }
            else
            {
                // The pixels go before their bytes go back to the whole.
                const std::size_t reserved = std::exchange(fetched.reserved, 0);
                fetched.image.reset();
                ledger().release(reserved);
            }
            m_changed.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    // Those still to be read, taken or given up ones included, which a reader passes over.
    std::deque<std::shared_ptr<Fetch>> m_queue;
    std::unordered_map<std::string, std::shared_ptr<Fetch>> m_fetches;
    int m_readers = 0;
    int m_reading = 0;
};

ReadAhead& readAhead()
{
    static auto* const pictures = new ReadAhead;
    return *pictures;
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

    Fetched fetched = readAhead().take(fullPath);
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
    // A picture wanted now comes before those that may be wanted.
    const std::size_t readAheadBytes = ledger().inUse();
    readAhead().letGo();
    if (ledger().reserve(bytes))
        return true;
    if (m_tooLarge.emplace(fullPath, bytes).second)
    {
        const std::string givenUp = readAheadBytes == 0
                                        ? std::string("nothing was being read ahead")
                                        : "the " + std::to_string(readAheadBytes >> 20) +
                                              " MB of the pictures being read ahead were given up for it";
        logError("The picture %s is not read: its %zu MB with the %zu MB of the pictures held pass the %zu MB that "
                 "they may take together; %s",
                 fullPath.c_str(), bytes >> 20, Texture::bytesInUse() >> 20, kMostBytes >> 20, givenUp.c_str());
    }
    return false;
}

Texture* TextureCache::addImage(Image image, const std::string& key)
{
    if (image.empty())
        return nullptr;
    const std::string fullKey = Files::fullPath(key);
    if (Texture* cached = m_textures.find(fullKey))
        return cached;
    // A picture made in memory (a particle file's own, a grey twin, one from the web) counts in the whole too.
    const std::size_t bytes = Texture::bytesOf(image.width(), image.height());
    if (!_reserve(bytes, fullKey))
        return nullptr;
    Texture* texture = m_textures.add(fullKey, makeRef<Texture>(std::move(image)));
    ledger().release(bytes);
    m_tooLarge.erase(fullKey);
    return texture;
}

Texture* TextureCache::textureForKey(const std::string& key) const
{
    return m_textures.find(Files::fullPath(key));
}

// Finding a file is for the main thread; reading one by its full path is for any.
std::uintmax_t TextureCache::_fetchableSize(const std::string& path, std::string& fullPath) const
{
    fullPath = path.empty() ? path : Files::fullPath(path);
    if (!fullPath.starts_with('/') || m_textures.find(fullPath) || readAhead().contains(fullPath) ||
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
    if (_fetchableSize(path, fullPath) >= kSmallestFetched)
        readAhead().add(fullPath);
}

void TextureCache::prefetch(const std::vector<std::string>& paths)
{
    for (const std::string& path : paths)
    {
        std::string fullPath;
        if (_fetchableSize(path, fullPath) > 0)
            readAhead().add(fullPath);
    }
}

void TextureCache::removeUnusedTextures()
{
    readAhead().letGo();
    m_textures.sweepAll();
}

void TextureCache::autoRemoveUnusedTexture(int limit, int stride)
{
    if (m_textures.sweep(limit, stride))
        m_textures.rewind();
}

} // namespace engine
