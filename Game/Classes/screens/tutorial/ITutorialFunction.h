// A kind of tutorial step. Each kind is one shared instance in the function registry (TutorialRegistry.h), which
// holds the state of the one run in progress. The manager pushes it on its run stack and starts it with its step
// element; the step tells the manager when its work is done through CTutorialManager::Next.
#pragma once

class TiXmlElement;

class ITutorialFunction
{
public:
    // Called once when the step starts, right after it has been pushed.
    virtual void execute(TiXmlElement* step) = 0;
    // At each advance while the step is on top of the run stack: true keeps it there, false pops it.
    virtual bool next() { return false; }

    virtual ~ITutorialFunction() = default;
};
