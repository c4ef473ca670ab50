// The fixture of the drawing tests: a running root node and a content folder of a few tiny pictures.
#pragma once

#include "Engine/graphics/Image.h"
#include "Engine/io/Files.h"
#include "Engine/nodes/Node.h"
#include "support/OffscreenGL.h"
#include "support/ScratchContent.h"

class DrawingTest : public testing::Test
{
protected:
    DrawingTest()
    {
        quarters().savePng(m_folder + "quarters.png");
        m_root->onEnter();
    }

    ~DrawingTest() override
    {
        m_root->onExit();
        m_root->cleanup();
        engine::drainAutoreleasePool();
    }

    // 16 x 16: red and green above blue and white.
    static engine::Image quarters()
    {
        constexpr engine::Color3 kColors[2][2] = {{engine::kRed, engine::kGreen}, {engine::kBlue, engine::kWhite}};
        engine::Image image(16, 16);
        for (int y = 0; y < 16; ++y)
        {
            for (int x = 0; x < 16; ++x)
            {
                const engine::Color3 color = kColors[y / 8][x / 8];
                image.at(x, y) = {color.r, color.g, color.b, engine::kOpaque};
            }
        }
        return image;
    }

    void write(const std::string& name, std::string_view bytes) { m_content.write(name, std::string(bytes)); }

    // With its lower left corner at the position.
    template <class T>
    T* place(T* node, engine::Point position = {}, engine::Node* parent = nullptr)
    {
        node->setAnchorPoint({});
        node->setPosition(position);
        (parent ? parent : m_root.get())->addChild(node);
        return node;
    }

    ScratchContent m_content;
    const std::string m_folder = m_content.path();
    engine::Ref<engine::Node> m_root = engine::makeRef<engine::Node>();
};
