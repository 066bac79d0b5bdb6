/*
 * Builds a shell from cross-sections listed from front to back, so z must fall from one to the
 * next. Sections are read from the data, cut and lifted over the wheels where the part asks for
 * it, and then joined in pairs. They share one profile, so corner i of one always meets corner i
 * of the next.
 */
#include <algorithm>

#include "bake/vehicles/Parts.h"

namespace vantoro {
namespace {

struct Section {
    float z = 0;
    Outline corners;       // Up the right side, and down the left.
    std::string finishes;  // Of the panels from here to the next section.
};

/// From the bottom, the bands up the side and the top, to one letter for each side of a section.
std::string AllRound(const Data& row, std::size_t profilePoints) {
    // The right side goes up, the top crosses, the left side comes down and the bottom closes the
    // ring. With a profile of three points, "abcd" becomes "bcd" and "cba": six letters for six
    // sides.
    const auto bands = row.As<std::string>();
    if (bands.size() == 1) return bands;
    if (bands.size() != profilePoints + 1) row.Fail("needs one letter more than its profile has points");
    return bands.substr(1) + std::string(bands.rbegin() + 1, bands.rend());
}

Section ReadSection(const Data& data, const std::vector<Vec2>& profile) {
    auto numbers = data.As<std::vector<float>>();
    if (numbers.size() < 4 || numbers.size() > 6) data.Fail("needs four to six numbers");
    // A missing x or rake becomes 0.
    numbers.resize(6);
    const float z = numbers[0], halfWidth = numbers[1], bottom = numbers[2], top = numbers[3];
    const float x = numbers[4], rake = numbers[5];

    Section section{z, Outline(2 * profile.size())};
    for (std::size_t i = 0; i < profile.size(); ++i) {
        const Vec3 middle{x, Lerp(bottom, top, profile[i].y), z + rake * profile[i].y};
        section.corners[i] = middle + kRight * (halfWidth * profile[i].x);
        // With three points, corners 0, 1 and 2 mirror 5, 4 and 3.
        section.corners.rbegin()[i] = middle - kRight * (halfWidth * profile[i].x);
    }
    return section;
}

void CutAt(std::vector<Section>& sections, float z) {
    const auto behind =
        std::ranges::find_if(sections, [z](const Section& section) { return section.z <= z; });
    if (behind == sections.begin() || behind == sections.end() || Approximately(behind->z, z)) return;
    // The copy keeps the finishes of the section in front, whose panels it splits.
    Section cut = behind[-1];
    for (std::size_t i = 0; i < cut.corners.size(); ++i)
        cut.corners[i] = Lerp(cut.corners[i], behind->corners[i], InverseLerp(cut.z, behind->z, z));
    // Only now, as the blend above measures from the old z.
    cut.z = z;
    sections.insert(behind, cut);
}

/// Lifts the underside into a six-sided arch over a wheel.
void CutArch(std::vector<Section>& sections, float axle, float wheelRadius) {
    // Panels run straight between sections, so the arch needs one at each bend. A radius of 0.5
    // puts them 0.675 and 0.35 either side of the axle, and the roof at 1.04.
    const float foot = wheelRadius * 1.35f, crown = wheelRadius * 0.7f, height = wheelRadius * 2.08f;
    for (const float along : {foot, crown, -crown, -foot}) CutAt(sections, axle + along);
    for (Section& section : sections) {
        const float rise = InverseLerp(foot, crown, std::abs(section.z - axle));
        const BoundingBox box = BoundingBox::FromPoints(section.corners);
        // The roof stops 0.03 below the section's top, so that some body is left above it.
        const float underside = Lerp(box.min.y, std::min(height, box.max.y - 0.03f), rise);
        for (Vec3& corner : section.corners) corner.y = std::max(corner.y, underside);
    }
}

}  // namespace

Shell Loft(const Data& part, const Data& profiles, const std::vector<float>& axles, float wheelRadius) {
    const auto profile = profiles[part["profile"].As<std::string>()].As<std::vector<Vec2>>();
    const auto rows = part["finish"].Items();
    std::vector<Section> sections;
    for (const Data& section : part["loft"].Items()) {
        // The last row serves any sections beyond it: two rows over four sections are used as 0,
        // 1, 1, 1.
        const Data& row = rows.at(std::min(sections.size(), rows.size() - 1));
        sections.emplace_back(ReadSection(section, profile)).finishes = AllRound(row, profile.size());
    }
    if (sections.size() < 2) part.Fail("needs two sections");
    if (part.Or("arches", false))
        for (const float axle : axles) CutArch(sections, axle, wheelRadius);

    Shell shell;
    for (std::size_t i = 1; i < sections.size(); ++i)
        shell.Join(sections[i - 1].corners, sections[i].corners, sections[i - 1].finishes);
    shell.CapEnds(sections.front().corners, sections.back().corners, part.Or<std::string>("ends", "p"));
    return shell;
}

}  // namespace vantoro
