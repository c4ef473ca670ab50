// The bonus that the arena trophies in the player's city add to whatever is collected from a producer.
#pragma once

class CCityResourceEnhancer
{
public:
    static CCityResourceEnhancer* singleton();

    // From here on it follows the event "TimeLimitBuildChanged".
    void initialize();
    void recalcRatio();
    // 0.15 for 15 % more.
    float getResourceScale() const { return m_scale; }

private:
    float m_scale = 0;
};
