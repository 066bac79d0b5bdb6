/*
 * Writes a room as JSON text, and swaps the diamond places in existing text while keeping its
 * layout. Write builds the text from the overloads of Text, with List wrapping the arrays.
 * WithDiamonds splices a new list into the given text, reads the result back and returns it only
 * if it matches a plain Write of the wanted room.
 */
#include <fmt/core.h>

#include <utility>

#include "engine/base/Errors.h"
#include "track/rooms/text/RoomText.h"

namespace vantoro::RoomText {
namespace {

constexpr std::size_t kLineWidth = 110;

// Numbers take the fewest digits that read back the same.
std::string Text(Vec3 v) { return fmt::format("[{}, {}, {}]", v.x, v.y, v.z); }
std::string Text(Vec4 v) { return fmt::format("[{}, {}, {}, {}]", v.x, v.y, v.z, v.w); }

std::string Text(const RoomConnectPoint& point) {
    return fmt::format(R"({{"position": {}, "rotation": {}}})", Text(point.position), Text(point.rotation));
}

// Leaves out the braces, so that a pivot's text can add PivotPoint to the same object.
std::string Members(const TileMotion& motion) {
    return fmt::format(R"("RotMode": "{}", "Rot": {}, "LimLoopTime": {}, "ActD": {}, "RotAdv": {})",
                       NameOf(motion.RotMode), Text(motion.Rot), motion.LimLoopTime, motion.ActD,
                       motion.RotAdv);
}

// Declared ahead because List and this overload call each other, and List would not find an
// overload in this namespace that is declared after it.
std::string Text(const TrackTile& tile);

/// As many items to a line as fit.
template <class Item>
std::string List(const std::vector<Item>& items) {
    std::string list, line;
    for (const Item& item : items) {
        const std::string text = Text(item) + (&item == &items.back() ? "" : ",");
        // The newline in the indent makes up for the space put before the item, so this sum is the
        // line's width. An item too long for any line gets one to itself.
        const bool startsLine = line.empty() || line.size() + text.size() >= kLineWidth;
        if (startsLine) list += std::exchange(line, "\n       ");
        line += " " + text;
    }
    return items.empty() ? "[]" : "[" + list + line + "\n    ]";
}

std::string Text(const TrackTile& tile) {
    std::string text =
        fmt::format(R"("tile": "{}", "position": {}, "rotation": {}, "scale": {}, "material": "{}")",
                    NameOf(tile.tileType), Text(tile.position), Text(tile.rotation), Text(tile.scale),
                    NameOf(tile.tileMaterial));
    // Written only where the tile departs from its material: a decorative tile without colliders
    // gets no field, one with colliders gets "solid": true.
    if (tile.collidersAlwaysDisabled != IsDecorative(tile.tileMaterial))
        text += fmt::format(R"(, "solid": {})", !tile.collidersAlwaysDisabled);
    if (!tile.OverrideSphereBounds.empty()) text += R"(, "spheres": )" + List(tile.OverrideSphereBounds);
    if (tile.tileRotateSelf != TileRotateSelf{})
        text += fmt::format(R"(, "rotateSelf": {{{}}})", Members(tile.tileRotateSelf));
    if (const auto& pivot = tile.tileRotateAroundPivot; pivot != TileRotateAroundPivot{})
        text += fmt::format(R"(, "rotateAroundPivot": {{{}, "PivotPoint": {}}})", Members(pivot),
                            Text(pivot.PivotPoint));
    return "{" + text + "}";
}

/// The text with its comments turned into spaces, so that searching it finds only JSON.
/// No name in a room holds a slash.
std::string WithoutComments(std::string text) {
    // A comment gives way to as many spaces, so offsets found in the result also hold in the
    // original text. SpliceDiamonds depends on that.
    for (std::size_t start = text.find('/'); start != text.npos; start = text.find('/', start + 1)) {
        const bool isBlock = text[start + 1] == '*';
        const std::size_t closer = isBlock ? text.find("*/", start + 2) : text.find_first_of("\r\n", start);
        const std::size_t end = closer == text.npos ? text.size() : closer + (isBlock ? 2 : 0);
        text.replace(start, end - start, end - start, ' ');
    }
    return text;
}

/// Just past the bracket that closes the one at `open`.
std::size_t EndOfList(const std::string& json, std::size_t open) {
    // For "[[1, 2, 3]]" the depth goes 1, 2, 1, 0 and the loop stops at index 10, so the result is
    // 11.
    for (int depth = 0; open < json.size() && (depth += (json[open] == '[') - (json[open] == ']'));) ++open;
    return open + 1;
}

/// The text must be well formed.
std::string SpliceDiamonds(std::string_view original, const std::vector<Vec3>& diamonds) {
    std::string text(original);
    const std::string json = WithoutComments(text);
    if (const std::size_t key = json.find(R"("diamonds")"); key != json.npos) {
        const std::size_t open = json.find('[', key);
        return open == json.npos ? text : text.replace(open, EndOfList(json, open) - open, List(diamonds));
    }
    // Searching the blanked copy puts the comma right after the last value, ahead of any comment
    // that follows it; inside a line comment it would be lost.
    const std::size_t afterLastValue = json.find_last_not_of(" \t\r\n", json.rfind('}') - 1) + 1;
    return text.insert(afterLastValue, ",\n    \"diamonds\": " + List(diamonds));
}

}  // namespace

std::string Write(const LevelRoom& room) {
    return fmt::format(R"({{
    "minDifficulty": {},
    "symmetrical": {},
    "connectPoints": {},
    "tiles": {},
    "diamonds": {}
}}
)",
                       room.minDifficulty, room.isSymmetrical, List(room.connectPoints), List(room.tiles),
                       List(room.diamonds));
}

std::string WithDiamonds(std::string_view original, const std::vector<Vec3>& diamonds) {
    // Outside the try, so that bad original text still throws to the caller instead of being
    // replaced.
    LevelRoom room = Read(original, "the room");
    room.diamonds = diamonds;
    const std::string plain = Write(room), spliced = SpliceDiamonds(original, diamonds);
    // An odd text, such as one with the key twice, misleads the splice. Then only the layout is given up.
    try {
        return Write(Read(spliced, "the room")) == plain ? spliced : plain;
    } catch (const FatalError&) {
        return plain;
    }
}

}  // namespace vantoro::RoomText
