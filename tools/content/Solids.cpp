#include "Solids.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>

namespace
{

// Pixels per cell. Models are drawn larger than the map shows them, so that they stay sharp when zoomed.
constexpr double kHalfCellWidth = 24;
constexpr double kHalfCellHeight = 18;
constexpr double kCellRise = 24;

// The light comes from the upper left.
constexpr double kTopLight = 1.14;
constexpr double kLeftLight = 0.97;
constexpr double kRightLight = 0.72;
constexpr double kEdgeLight = 0.42;

constexpr int kRoundSides = 24;

struct Point
{
    double x, y, z;
};

using Face = std::vector<Point>;

std::string project(const Point& point)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.1f,%.1f ", (point.x - point.y) * kHalfCellWidth,
                  (point.x + point.y) * kHalfCellHeight - point.z * kCellRise);
    return text;
}

std::string lit(const std::string& colour, double light)
{
    unsigned red = 0, green = 0, blue = 0;
    if (std::sscanf(colour.c_str(), "#%2x%2x%2x", &red, &green, &blue) != 3)
        throw ContentError("a solid's fill is #rrggbb, not " + colour);

    const auto scaled = [light](unsigned channel) { return std::min(255u, static_cast<unsigned>(channel * light)); };
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", scaled(red), scaled(green), scaled(blue));
    return text;
}

// Draws the faces of one solid, given relative to the centre of its base.
class Painter
{
public:
    Painter(const TiXmlElement& solid, TiXmlElement& svg)
        : m_group(appendElement(svg, "g")), m_colour(requiredText(solid, "fill"))
    {
        m_group.SetAttribute("transform", placementOf(solid));
        m_group.SetAttribute("stroke-linejoin", "round");
        m_group.SetAttribute("stroke", lit(m_colour, kEdgeLight));
    }

    TiXmlElement& face(const Face& corners, double light)
    {
        std::string points;
        for (const Point& corner : corners)
            points += project(corner);
        TiXmlElement& polygon = appendElement(m_group, "polygon");
        polygon.SetAttribute("points", points);
        polygon.SetAttribute("fill", lit(m_colour, light));
        return polygon;
    }

    // A strip of a curved surface, without an edge line.
    void facet(const Face& corners, double light) { face(corners, light).SetAttribute("stroke", lit(m_colour, light)); }

private:
    TiXmlElement& m_group;
    std::string m_colour;
};

// size="x,y,height"; top="x,y" is the size of the upper face: 0,0 makes a pyramid, x,0 or 0,y a ridged roof.
void drawBlock(const TiXmlElement& element, Painter& painter)
{
    const std::vector<double> size = numbersOf(element, "size", 3);
    const std::vector<double> top = element.Attribute("top") ? numbersOf(element, "top", 2) : size;
    const double x = size[0] / 2, y = size[1] / 2, topX = top[0] / 2, topY = top[1] / 2, z = size[2];

    // The far faces show only on flat slopes; elsewhere the near ones cover them.
    painter.face({{-x, -y, 0}, {x, -y, 0}, {topX, -topY, z}, {-topX, -topY, z}}, kLeftLight);
    painter.face({{-x, -y, 0}, {-x, y, 0}, {-topX, topY, z}, {-topX, -topY, z}}, kTopLight);
    painter.face({{-x, y, 0}, {x, y, 0}, {topX, topY, z}, {-topX, topY, z}}, kLeftLight);
    painter.face({{x, y, 0}, {x, -y, 0}, {topX, -topY, z}, {topX, topY, z}}, kRightLight);
    painter.face({{-topX, -topY, z}, {topX, -topY, z}, {topX, topY, z}, {-topX, topY, z}}, kTopLight);
}

Point onCircle(int side, double radius, double z)
{
    // Side 0 is the farthest from the viewer.
    const double angle = std::numbers::pi * (1.25 + 2.0 * side / kRoundSides);
    return {radius * std::cos(angle), radius * std::sin(angle), z};
}

// size="radius,height"; top is the upper radius: 0 makes a cone.
void drawRound(const TiXmlElement& element, Painter& painter)
{
    const std::vector<double> size = numbersOf(element, "size", 2);
    const double radius = size[0], height = size[1], top = numberOr(element, "top", radius);

    const auto strip = [&](int side) {
        return Face{onCircle(side, radius, 0), onCircle(side + 1, radius, 0), onCircle(side + 1, top, height),
                    onCircle(side, top, height)};
    };
    const auto drawStrip = [&](int side) {
        const Point outward = onCircle(side, 1, 0);
        const double leftness = (1 + (outward.y - outward.x) / std::numbers::sqrt2) / 2;
        painter.facet(strip(side), std::lerp(kRightLight - 0.08, kTopLight - 0.04, leftness));
    };

    // Thick edges first: the facets then cover all of them but the silhouette.
    for (int side = 0; side < kRoundSides; ++side)
        painter.face(strip(side), 1).SetAttribute("stroke-width", 3);
    for (int side = 0; side < kRoundSides / 2; ++side)
    {
        drawStrip(side);
        drawStrip(kRoundSides - 1 - side);
    }

    Face cap;
    for (int side = 0; side < kRoundSides; ++side)
        cap.push_back(onCircle(side, top, height));
    painter.face(cap, kTopLight);
}

// points="x,y,z ...": a flat polygon, such as a door or a flag, in its own colour.
void drawFace(const TiXmlElement& element, Painter& painter)
{
    const std::vector<double> numbers = numbersOf(element, "points", 9);
    Face corners;
    for (size_t first = 0; first + 2 < numbers.size(); first += 3)
        corners.push_back({numbers[first], numbers[first + 1], numbers[first + 2]});
    painter.face(corners, 1);
}

} // namespace

bool drawSolid(const TiXmlElement& element, TiXmlElement& svg)
{
    static const std::map<std::string, void (*)(const TiXmlElement&, Painter&)> solids{
        {"block", drawBlock}, {"round", drawRound}, {"face", drawFace}};

    const auto solid = solids.find(element.ValueStr());
    if (solid == solids.end())
        return false;
    Painter painter(element, svg);
    solid->second(element, painter);
    return true;
}

std::string placementOf(const TiXmlElement& element)
{
    if (!element.Attribute("at"))
        return {};
    const std::vector<double> at = numbersOf(element, "at", 3);
    return "translate(" + project({at[0], at[1], at[2]}) + ") ";
}
