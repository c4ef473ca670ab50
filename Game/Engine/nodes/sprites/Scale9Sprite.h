// A picture that fills its content size by stretching its middle and edges while the corners keep their size. Below
// the size of its caps, those shrink too.
#pragma once

#include "Engine/graphics/SpriteFrame.h"
#include "Engine/nodes/Tintable.h"
#include "Engine/nodes/sprites/SpriteBatchNode.h"

#include <array>
#include <string>

namespace engine
{

class Scale9Sprite : public Tinted<Node>, public Blendable
{
public:
    // The widths of the caps. All zero cuts the picture into thirds.
    struct Insets
    {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;

        bool operator==(const Insets&) const = default;
    };

    Scale9Sprite();

    // Those that name a picture give null when it is missing.
    static Scale9Sprite* create() { return make<Scale9Sprite>(); }
    static Scale9Sprite* create(const std::string& path);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame);

    // `rect` is a part of the file's picture and `capInsets` the stretched middle, both from the top left. The zero
    // rectangle stands for the whole picture and for its middle third.
    bool initWithFile(const std::string& path, const Rect& rect = {}, const Rect& capInsets = {});
    bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = {});

    // Resets the insets. The size becomes the preferred size, or the picture's while none is set.
    virtual void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return m_frame; }
    Size getOriginalSize() const;

    void setPreferredSize(const Size& size);
    Size getPreferredSize() const;
    void setContentSize(const Size& size) override;

    void setInsets(const Insets& insets);
    const Insets& getInsets() const { return m_insets; }
    void setCapInsets(const Rect& capInsets);

    // Holds the texture, blend function and shader program of the slices. Each picture gets a new one; null with none.
    SpriteBatchNode* getBatchNode() const { return m_batch; }
    void setBlendFunc(const BlendFunc& blendFunc) override;
    const BlendFunc& getBlendFunc() const override;

    void draw() override;

protected:
    // For subclasses that want a batch node of their own kind. The texture is set afterwards.
    virtual SpriteBatchNode* createBatchNode() const { return SpriteBatchNode::create(); }
    void tintChanged() override { m_slicesDirty = true; }

private:
    void updateSlices();

    Ref<SpriteFrame> m_frame;
    Ref<SpriteBatchNode> m_batch;
    Insets m_insets;
    Size m_preferredSize;
    std::array<Quad, 9> m_slices;
    bool m_slicesDirty = true;
};

} // namespace engine
