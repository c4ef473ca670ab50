#include "Engine/graphics/Image.h"
#include "Engine/graphics/SpriteFrameCache.h"
#include "Engine/graphics/TextureCache.h"
#include "Engine/io/XmlText.h"
#include "Engine/nodes/particles/ParticleSystemQuad.h"
#include "Engine/nodes/sprites/Sprite.h"
#include "Entries.h"
#include "scene/particles/AnimationParticleQuadSystem.h"
#include "scene/particles/CUIParticleSystemQuad.h"
#include "support/RunningScene.h"
#include "support/ScratchContent.h"

#include <tinyxml.h>

#include <string>

namespace
{
enum class Kind
{
    Sheet,
    // A particle list, as a particle node of the scene reads it, as a layout's particle system does, and as a scene
    // effect's animated one does.
    Particles,
    LayoutParticles,
    AnimatedParticles,
};
constexpr int kKindCount = 4;

constexpr const char* kFiles[] = {"resource/fuzz/sheet.plist", "resource/fuzz/particles.plist"};
// The picture that the seeds name, beside the file.
constexpr const char* kPicture = "resource/fuzz/sheet.png";
constexpr int kPictureSize = 64;
// More sprites than this add nothing that the first ones do not.
constexpr int kMostSprites = 64;
// Long enough for a burst of particles to live and die.
constexpr int kParticleFrames = 40;
// Longer than the animated particles keep a list that was read.
constexpr float kPastKeeping = 1000;

struct Reading
{
    Reading() { engine::Image(kPictureSize, kPictureSize).savePng(content.write(kPicture, "")); }

    ScratchContent content;
    RunningScene scene;
};

// Read into a cache of its own, so that every input is read afresh; a sprite of each of its frames, found by name and
// on the sheet, is drawn for a frame.
void drawSheet(Reading& reading, const std::string& text)
{
    const char* path = kFiles[0];
    engine::SpriteFrameCache cache;
    if (!cache.addSpriteFramesWithFile(path))
        return;
    TiXmlDocument document;
    engine::parseXml(document, text);
    const TiXmlElement* root = document.RootElement();
    int sprites = 0;
    for (const TiXmlElement* frame = root ? root->FirstChildElement("frame") : nullptr; frame && sprites < kMostSprites;
         frame = frame->NextSiblingElement("frame"), ++sprites)
    {
        const char* name = frame->Attribute("name");
        if (!name)
            continue;
        if (engine::SpriteFrame* found = cache.findSpriteFrame(name))
            reading.scene->addChild(engine::Sprite::createWithSpriteFrame(found));
        if (engine::SpriteFrame* onSheet = cache.spriteFrameOfSheet(path, name))
            reading.scene->addChild(engine::Sprite::createWithSpriteFrame(onSheet));
    }
    reading.scene.advance();
    reading.scene->removeAllChildren();
}

engine::Node* particlesOf(Kind kind)
{
    const char* path = kFiles[1];
    switch (kind)
    {
    case Kind::Particles:
        return engine::ParticleSystemQuad::create(path);
    case Kind::LayoutParticles:
        return CUIParticleSystemQuad::create(path);
    case Kind::AnimatedParticles:
        return AnimationParticleQuadSystem::create(path, /*selfRender*/ true);
    case Kind::Sheet:
        break;
    }
    return nullptr;
}
} // namespace

// The first byte chooses what reads the file (a sprite sheet, or a particle list in one of its three readers); the
// rest is the file. What it makes is drawn a while.
void fuzz::spriteFile(std::string_view bytes)
{
    static auto* reading = new Reading;
    if (bytes.empty())
        return;
    const auto kind = static_cast<Kind>(takeChoice(bytes, kKindCount));
    const std::string text(bytes);
    reading->content.write(kFiles[kind == Kind::Sheet ? 0 : 1], text);
    if (kind == Kind::Sheet)
        drawSheet(*reading, text);
    else if (engine::Node* particles = particlesOf(kind))
    {
        reading->scene->addChild(particles);
        for (int frame = 0; frame < kParticleFrames; ++frame)
            reading->scene.advance();
        reading->scene->removeAllChildren();
    }
    reading->scene.advance();
    // Forgets the lists and the pictures that the reading kept, the picture embedded in a list among them.
    AnimationParticleQuadSystem::updateDictionChache(kPastKeeping);
    engine::TextureCache::shared().removeUnusedTextures();
}
