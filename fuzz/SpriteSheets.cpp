#include "Engine/graphics/Image.h"
#include "Engine/graphics/SpriteFrameCache.h"
#include "Engine/nodes/sprites/Sprite.h"
#include "Entries.h"
#include "support/RunningScene.h"
#include "support/ScratchContent.h"

#include <tinyxml.h>

#include <string>

namespace
{
constexpr const char* kSheet = "resource/fuzz/sheet.plist";
// The picture that the seeds' sheets name, beside the sheet.
constexpr const char* kPicture = "resource/fuzz/sheet.png";
constexpr int kPictureSize = 64;
// More sprites than this add nothing that the first ones do not.
constexpr int kMostSprites = 64;

struct Reading
{
    Reading() { engine::Image(kPictureSize, kPictureSize).savePng(content.write(kPicture, "")); }

    ScratchContent content;
    RunningScene scene;
};
} // namespace

// A sprite sheet, read into a cache of its own so that every input is read afresh; a sprite of each of its frames,
// found by name and on the sheet, is drawn for a frame.
void fuzz::spriteSheet(std::string_view bytes)
{
    static auto* reading = new Reading;
    const std::string text(bytes);
    reading->content.write(kSheet, text);
    {
        engine::SpriteFrameCache cache;
        if (cache.addSpriteFramesWithFile(kSheet))
        {
            TiXmlDocument document;
            document.Parse(text.c_str());
            int sprites = 0;
            for (const TiXmlElement* frame = document.RootElement() ? document.RootElement()->FirstChildElement("frame")
                                                                    : nullptr;
                 frame && sprites < kMostSprites; frame = frame->NextSiblingElement("frame"), ++sprites)
            {
                const char* name = frame->Attribute("name");
                if (!name)
                    continue;
                if (engine::SpriteFrame* found = cache.findSpriteFrame(name))
                    reading->scene->addChild(engine::Sprite::createWithSpriteFrame(found));
                if (engine::SpriteFrame* onSheet = cache.spriteFrameOfSheet(kSheet, name))
                    reading->scene->addChild(engine::Sprite::createWithSpriteFrame(onSheet));
            }
            reading->scene.advance();
            reading->scene->removeAllChildren();
        }
    }
    reading->scene.advance();
}
