// Steps the frame animations of the data-driven scene nodes.
#pragma once

class INode;

class ActionManager
{
public:
    static ActionManager* GetInstance();

    void UpdateNodeFrame(INode* node, float seconds);
};
