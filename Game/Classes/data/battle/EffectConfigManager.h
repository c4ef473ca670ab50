// The layout or particle file that draws each effect, and how it is shown (effect.xml).
#pragma once

#include <map>
#include <string>

struct EffectConfig
{
    // A projectile that is drawn as a line from source to target.
    static constexpr int TypeLine = 1;

    int id = 0;
    std::string file;
    std::string tag; // the model's node at which the effect is shown
    double gravity = 0;
    int type = 0;
};

class EffectConfigManager
{
public:
    static EffectConfigManager* singleton();
    void initialize();

    const EffectConfig* getEffectConfig(int id) const;

private:
    std::map<int, EffectConfig> m_effects;
};
