// A picture for the GPU, one texel to a design point. It needs no GL context until it is first bound, and uploads
// itself again after the context was lost.
#pragma once

#include "Engine/base/Geometry.h"
#include "Engine/base/Ref.h"
#include "Engine/graphics/BlendFunc.h"
#include "Engine/graphics/GLName.h"
#include "Engine/graphics/Image.h"

#include <cstddef>
#include <string>

namespace engine
{

class Texture : public Object
{
public:
    static constexpr int kAlphaUnit = 1;

    // Holds no image yet.
    Texture();
    // A texture that knows its source file lets go of the pixels once they are uploaded.
    explicit Texture(Image image, std::string sourceFile = {});
    ~Texture() override;

    // The pixels of every texture that exists, in bytes, held in memory or by GL.
    static std::size_t bytesInUse();
    static std::size_t bytesOf(int width, int height) { return std::size_t{4} * width * height; }

    // Unique, positive and constant, with or without GL.
    unsigned getName() const { return m_name; }
    int getPixelsWide() const { return m_width; }
    int getPixelsHigh() const { return m_height; }
    Size getContentSize() const { return Size(m_width, m_height); }
    Rect getBounds() const { return {Point(), getContentSize()}; }
    bool hasImage() const { return m_width > 0 && m_height > 0; }
    // The file that the picture was read from; empty for one made in memory.
    const std::string& getSourceFile() const { return m_sourceFile; }
    // Every image is premultiplied on upload, so that filtering leaves no dark fringes.
    bool hasPremultipliedAlpha() const { return hasImage(); }

    // Nearest-neighbour in place of linear filtering.
    void setAliasTexParameters();
    // Repeats beyond its edges in place of clamping; a GL ES 2 texture needs sides that are powers of 2 for it.
    void setRepeatTexParameters();

    // For compressed formats without alpha: a second picture whose red channel is the alpha.
    void setAlphaTexture(Texture* alpha) { m_alphaTexture = alpha; }
    Texture* getAlphaTexture() const { return m_alphaTexture; }

    // Needs a GL context. Leaves unit 0 active.
    void bind(int unit = 0);
    // Uploads the texture if it is not yet, and gives its GL name. Needs a GL context.
    unsigned glName();

private:
    void upload();

    unsigned m_name;
    int m_width = 0;
    int m_height = 0;
    Image m_image;
    std::string m_sourceFile;
    Ref<Texture> m_alphaTexture;
    GLName m_glName;
    bool m_aliased = false;
    bool m_repeats = false;
    bool m_filterApplied = false;
};

// A node that draws with one texture.
class Textured : public Blendable
{
public:
    virtual void setTexture(Texture* texture) = 0;
    virtual Texture* getTexture() const = 0;
};

} // namespace engine
