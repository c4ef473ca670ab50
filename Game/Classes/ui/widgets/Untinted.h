// Makes a node class answer the colour interface with constants: white, opaque, nothing cascades. Timelines and fades
// can then be run on a whole tree without asking which of its nodes only hold others.
#pragma once

#include "Engine/nodes/Tintable.h"

template <class Base>
class Untinted : public Base, public engine::Tintable
{
public:
    void setColor(const engine::Color3&) override {}
    const engine::Color3& getColor() const override { return engine::kWhite; }
    const engine::Color3& getDisplayedColor() const override { return engine::kWhite; }
    void updateDisplayedColor(const engine::Color3&) override {}
    void setCascadeColorEnabled(bool) override {}
    bool isCascadeColorEnabled() const override { return false; }

    void setOpacity(std::uint8_t) override {}
    std::uint8_t getOpacity() const override { return engine::kOpaque; }
    std::uint8_t getDisplayedOpacity() const override { return engine::kOpaque; }
    void updateDisplayedOpacity(std::uint8_t) override {}
    void setCascadeOpacityEnabled(bool) override {}
    bool isCascadeOpacityEnabled() const override { return false; }

    void setOpacityModifyRGB(bool) override {}
    bool isOpacityModifyRGB() const override { return false; }
};
