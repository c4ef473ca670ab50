// Every rounding-sensitive calculation of the battle. Replays need the same bits on every machine, so the simulation
// takes its trigonometry only from here, where it is our own code and correctly rounded: the C library's differs in
// the last bit from one processor to the next.
#pragma once

namespace battle_math
{
inline constexpr double kPi = 3.14159265358979323846;

// Truncates toward zero. Values beyond int saturate and NaN gives 0, where a plain cast would be undefined.
int toInt(double value);

// In double precision, whatever the type of the arguments.
double cos(double angle);
double sin(double angle);
double sqrt(double value);
double atan2(double y, double x);
double hypot(double x, double y);

// In single precision.
float atan2f(float y, float x);

// Maps an angle of (-pi, pi] to (0, 2 pi].
float toPositiveAngle(float angle);

// The angle of the vector (dx, dy), in (0, 2 pi]: taken in double precision and stored as a float.
float heading(double dx, double dy);
} // namespace battle_math
