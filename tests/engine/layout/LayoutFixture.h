// The fixture of the layout tests: reads layouts from text, and keeps their members and custom properties.
#pragma once

#include "Engine/layout/LayoutReader.h"
#include "Engine/layout/LayoutValue.h"
#include "support/RunningScene.h"
#include "support/ScratchContent.h"

#include <gmock/gmock.h>

class LayoutFixture : public testing::Test, public engine::MemberAssigner
{
protected:
    // Writes the body into a file of its own, as parsed files are cached.
    std::string file(const std::string& body)
    {
        const std::string name = "layout" + std::to_string(++m_fileCount) + ".ccbi";
        m_content.write(name, "<layout>" + body + "</layout>");
        return name;
    }

    engine::Node* read(const std::string& body, engine::Object* owner = nullptr)
    {
        return engine::LayoutReader(engine::NodeLoaderLibrary::standard(), this).read(file(body), owner);
    }

    bool assignMember(engine::Object*, const std::string& name, engine::Node* node) override
    {
        m_members[name] = node;
        return false;
    }

    bool assignCustomProperty(engine::Node*, const std::string& name, engine::LayoutValue* value) override
    {
        m_properties[name] = value;
        return false;
    }

    ScratchContent m_content;
    RunningScene m_scene;
    std::map<std::string, engine::Node*> m_members;
    std::map<std::string, engine::Ref<engine::LayoutValue>> m_properties;
    int m_fileCount = 0;
};
