// A small figure that walks about a city. Its place follows from the clock, so a late tick puts it where it should be.
// The city's CCityNPCManager makes and owns it.
#pragma once

#include "battle/IModel.h"
#include "battle/routing/RouteResult.h"
#include "core/SSList.h"

#include <cstdint>

class CCityBuildManager;
class CCityController;

class CCityNPC
{
public:
    explicit CCityNPC(CCityBuildManager* city);
    CCityNPC(const CCityNPC&) = delete;
    CCityNPC& operator=(const CCityNPC&) = delete;
    virtual ~CCityNPC() = default;

    // Once per city tick.
    virtual void run();
    virtual void onTargetArrived() = 0;
    // Every tick on which it is active and has no route.
    virtual void onIdle() { m_active = false; }
    // The building that it is attached to has a new place.
    virtual void onHostMoved() {}

    // Positions are in cells, directions in radians.
    void changeTargetTo(float x, float y);
    void setPos(float x, float y);
    RCalc_Vector getPos() const { return m_position; }
    void setDirection(float direction);

    int getID() const { return m_id; }
    IModel* getModel() const { return m_model.get(); }
    void setHostID(int buildIndex) { m_hostId = buildIndex; }
    void setActive(bool active) { m_active = active; }
    bool isActive() const { return m_active; }

protected:
    static constexpr const char* kIdleFace = "idle";
    static constexpr const char* kWorkFace = "attack_1";

    // Where figures enter and leave the building.
    static RCalc_Vector doorOf(const CCityController& building);
    static uint32_t millisecondsSince(uint32_t time);

    // Replaces the model by a plain figure in the city's scene.
    void loadModel(const char* modelFile);
    void play(const char* face) const;
    void setVisible(bool visible) const;
    // Sets off for the point, running.
    void runTo(RCalc_Vector target);
    CellPos getCell() const { return {static_cast<int>(m_position.x), static_cast<int>(m_position.y)}; }

    CCityBuildManager* m_city;
    ModelPtr m_model;
    int m_hostId = 0;
    float m_speed = 0; // Cells per millisecond

private:
    void _walk();
    void _startLeg(uint32_t departureMs);

    int m_id;
    SSList<RCalc_Vector> m_route;
    RCalc_Vector m_position;
    uint32_t m_arrivalMs = 0; // At the first point of the route
    float m_heading = 0;
    bool m_active = true;
};
