// Fills a node record from its node file, which lies in "xml/node/". Every reader is false when the file cannot be
// read or is cut short. An absent attribute reads as 0.
#pragma once

#include "scene/nodes/NodeInfo.h"

#include <functional>

class TableRow;

class NodeFileReader
{
public:
    // `scaleFactor` turns file units into a node's own.
    NodeFileReader(NodeInfo& info, float scaleFactor) : m_info(info), m_factor(scaleFactor) {}

    bool InitNodeStatus();
    bool InitNodeStatus_StaticNode();
    bool InitNodeStatus_Flyer();
    bool InitNodeStatus_Effect();
    bool InitMixNode(MixNodePart& parts);

    bool InitNodeStatus_Chimney();
    bool InitNodeStatus_Explode();
    bool InitNodeStatus_Fountain();
    bool InitNodeStatus_Line();
    bool InitNodeStatus_Comet();
    bool InitNodeStatus_SimpleParticle();
    // This file is named after the node id.
    bool InitParticlNode();

    // The two binary formats. A state file may change the record's type.
    bool InitNodeStatus_Data();
    bool InitNodeStatus_Role();

private:
    // Which of the root's optional children a kind of file has.
    enum Sections
    {
        kNoSections = 0,
        kBase = 1,
        kAttack = 2,
        kBlend = 4,
        kMoveType = 8,
    };

    std::string _path() const { return "xml/node/" + m_info.fileName; }
    bool _readXml(int sections, const std::function<void(const TableRow&)>& readElement);
    bool _readRecords(const std::function<NodeKindRecord(const TableRow&)>& readRecord);
    void _readSections(const TableRow& root, int sections);
    void _setFootprint(int width, int height, int road);
    // Replaces an earlier state of that id.
    NodeStatus& _addState(int id, const std::string& picture);
    NodeStatus& _readAnimatedState(const TableRow& row);
    std::optional<ParticleInfo> InitParticle(const TableRow& row) const;

    float _scaled(const TableRow& row, const char* attribute) const;
    // The attribute is read as an integer, and so is the result.
    int _scaledInteger(const TableRow& row, const char* attribute) const;

    NodeInfo& m_info;
    float m_factor;
};
