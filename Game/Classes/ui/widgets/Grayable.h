// A widget that can be drawn in shades of grey.
#pragma once

class Grayable
{
public:
    virtual ~Grayable() = default;

    virtual void setGray(bool gray) = 0;
};
