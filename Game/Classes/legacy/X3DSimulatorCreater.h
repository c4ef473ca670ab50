// Reads the descriptions of the tilt layers from xml/node/3DSimulator.xml once, and makes and keeps one X3DSimulator
// per description id.
#pragma once

#include "Engine/base/Ref.h"
#include "legacy/X3DSimulator.h"

#include <map>

class X3DSimulatorCreater
{
public:
    static X3DSimulatorCreater* GetInstance();

    void InitItemList();
    // The kept simulator of that id, made on the first call; null for an id without a description.
    X3DSimulator* CreateNode(int id);
    void RelaseNode(int id) { m_made.erase(id); }

    const std::map<int, SimulatorInfo>& descriptions() const { return m_descriptions; }

private:
    X3DSimulatorCreater() { InitItemList(); }

    std::map<int, engine::Ref<X3DSimulator>> m_made;
    std::map<int, SimulatorInfo> m_descriptions;
};
