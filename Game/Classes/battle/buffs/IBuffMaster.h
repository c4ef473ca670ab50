// Whoever applies a buff and may take it back. Only the address matters, so a master must outlive its buffs.
#pragma once

class IBuffMaster
{
public:
    virtual ~IBuffMaster() = default;
};
