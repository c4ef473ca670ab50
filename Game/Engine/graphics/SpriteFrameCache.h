// The frames of the loaded sprite sheets, by frame name. Retain what it hands out: the sweep drops the rest.
// A sheet is <sheet texture=""><frame name="" x y w h [offsetX offsetY sourceW sourceH rotated]/>...</sheet>.
#pragma once

#include "Engine/graphics/SpriteFrame.h"
#include "Engine/graphics/SweptCache.h"

#include <map>
#include <set>

namespace engine
{

class SpriteFrameCache
{
public:
    static SpriteFrameCache& shared();

    // Returns the sheet's texture, or null when the sheet or its picture cannot be read. Cheap for a loaded sheet. A
    // sheet that cannot be read, or has more frames than any should, is named once and not read again.
    Texture* addSpriteFramesWithFile(const std::string& path);
    // Has the picture of a sheet still to be loaded read ahead; see TextureCache::prefetch.
    void prefetchSheet(const std::string& path);

    // Null when absent. spriteFrameByName also reports the frame as missing content.
    SpriteFrame* findSpriteFrame(std::string_view name) const { return m_frames.find(name); }
    SpriteFrame* spriteFrameByName(const std::string& name) const;
    // The frame of that name on that sheet, which it loads, even when another sheet has a frame of the same name.
    // Reported as missing when the sheet has none; by name alone when the sheet cannot be read.
    SpriteFrame* spriteFrameOfSheet(const std::string& sheetPath, const std::string& name);
    int size() const { return m_frames.size(); }

    void removeSpriteFramesFromFile(const std::string& path);
    // One step of the per-frame sweep; see SweptCache::sweep.
    void autoRemoveUnusedSpriteFrames(int limit, int stride);

private:
    // Kept after its frames were swept, so that bringing them back needs no parsing.
    struct Sheet
    {
        std::string texturePath;
        // By name, so that a frame of a sheet of thousands is found at once; the first of a name stands.
        std::map<std::string, FrameGeometry, std::less<>> frames;
        bool loaded = false;
        // A sheet is asked for at every sprite of it: one without its picture is named once.
        bool toldOfNoPicture = false;
    };

    Sheet* readSheet(const std::string& path);
    void forgetLoadedSheets();

    SweptCache<SpriteFrame> m_frames;
    std::map<std::string, Sheet> m_sheets;
    // Those that could not be read, or were refused for their number of frames, which are neither read nor named
    // again: a ground asks for its sheets at every block.
    std::set<std::string> m_unreadable;
};

} // namespace engine
