// One building of a city.
#pragma once

struct BuildConfigLV;

class CCityController
{
public:
    const BuildConfigLV* getLevelConfig() const;
};
