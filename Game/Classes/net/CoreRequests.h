// The requests that belong to no feature's manager. Each answers whether it was queued.
#pragma once

// The heartbeat.
bool RequestActive();
// Collects what a resource building holds.
bool RequestGainresBuilding(int buildingId);
