#pragma once

namespace vantoro {

class CameraEffectsScript;
class Data;
class FastMobileBloom;
class ThemeManager;

/// From themes.json.
void ReadThemes(const Data& data, ThemeManager& themes);
/// From styles.json: the outline styles, and the tuning of the camera's effects.
void ReadStyles(const Data& data, CameraEffectsScript& effects);
void ReadBloom(const Data& styles, FastMobileBloom& bloom);

}  // namespace vantoro
