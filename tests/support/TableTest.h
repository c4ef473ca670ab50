// A test whose only content is the tables that it gives, and which records the message boxes shown meanwhile.
#pragma once

#include "Engine/io/Files.h"
#include "Engine/io/MessageBox.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

class TableTest : public testing::Test
{
protected:
    TableTest()
    {
        engine::Files::setContentRoots({m_folder.path()});
        engine::setMessageBoxPresenter([this](const std::string& message, const std::string& title) {
            m_boxes.push_back(title + ": " + message);
        });
    }

    ~TableTest() override { engine::setMessageBoxPresenter(nullptr); }

    void give(const std::string& table, const std::string& xml)
    {
        m_folder.write("resource/xml/" + table + ".xml", xml);
    }

    ScratchFolder m_folder;
    std::vector<std::string> m_boxes; // "title: message"
};
