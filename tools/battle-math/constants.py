#!/usr/bin/env python3
"""Prints the constants of the battle's mathematics (Game/Classes/battle/BattleMath.cpp) from the mathematics.

Works at 1600 bits, enough for the 1280 digits of 2/pi. Needs mpmath."""
import mpmath

mpmath.mp.prec = 1600


def double(value):
    return float(mpmath.mpf(value))  # rounds to nearest


def pair(value):
    hi = double(value)
    lo = double(mpmath.mpf(value) - mpmath.mpf(hi))
    return hi, lo


def hexd(value):
    if value == 0:
        return "0"
    mantissa, exponent = float.hex(value).split("p")
    mantissa = mantissa.rstrip("0").rstrip(".")
    return f"{mantissa}p{exponent}"


def show_pair(name, value):
    hi, lo = pair(value)
    print(f"constexpr Double2 {name} = {{{hexd(hi)}, {hexd(lo)}}};")


def rounded_bits(value, bits):
    """value rounded to `bits` significant bits."""
    value = mpmath.mpf(value)
    exponent = int(mpmath.floor(mpmath.log(abs(value), 2)))
    unit = mpmath.mpf(2) ** (exponent - bits + 1)
    return float(mpmath.nint(value / unit) * unit)


pi = mpmath.pi
show_pair("kPiPair", pi)
show_pair("kHalfPiPair", pi / 2)
show_pair("kQuarterPiPair", pi / 4)
show_pair("kThreeQuarterPiPair", 3 * pi / 4)
print(f"constexpr double kTwoOverPi = {hexd(double(2 / pi))};")

rest = pi / 2
for i in (1, 2, 3):
    part = rounded_bits(rest, 33)
    print(f"constexpr double kHalfPiPart{i} = {hexd(part)};")
    rest -= mpmath.mpf(part)
show_pair("kHalfPiTail", rest)

words = []
fraction = 2 / pi
for _ in range(20):
    fraction *= 2**64
    word = int(mpmath.floor(fraction))
    fraction -= word
    words.append(f"0x{word:016x}ull")
print("kTwoOverPiBits:", ", ".join(words))

print("sine pairs:")
for n in range(1, 7):
    hi, lo = pair(mpmath.mpf(-1) ** n / mpmath.factorial(2 * n + 1))
    print(f"    {{{hexd(hi)}, {hexd(lo)}}}, // {'-' if n % 2 else ''}1/{2 * n + 1}!")
print("sine tail:", ", ".join(hexd(double(mpmath.mpf(-1) ** n / mpmath.factorial(2 * n + 1))) for n in range(7, 14)))
print("cosine pairs:")
for n in range(1, 8):
    hi, lo = pair(mpmath.mpf(-1) ** n / mpmath.factorial(2 * n))
    print(f"    {{{hexd(hi)}, {hexd(lo)}}}, // {'-' if n % 2 else ''}1/{2 * n}!")
print("cosine tail:", ", ".join(hexd(double(mpmath.mpf(-1) ** n / mpmath.factorial(2 * n))) for n in range(8, 15)))

print("arc tangents:")
for j in range(65):
    hi, lo = pair(mpmath.atan(mpmath.mpf(j) / 64))
    print(f"    {{{hexd(hi)}, {hexd(lo)}}},")
print("arc tangent pairs:")
for n in (1, 2, 3):
    hi, lo = pair(mpmath.mpf(-1) ** n / (2 * n + 1))
    print(f"    {{{hexd(hi)}, {hexd(lo)}}},")
print("arc tangent tail:", ", ".join(hexd(double(mpmath.mpf(-1) ** n / (2 * n + 1))) for n in range(4, 9)))
