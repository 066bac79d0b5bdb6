/*
 * Offers achievement ids and calls that have no effect, along with a component of which one is
 * kept. The first to be created becomes the instance and outlives its scene; one created while
 * that is set destroys its own object.
 */
#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"

namespace vantoro {

/// Where a desktop store's build would report achievements. The game is connected to no store, so these
/// calls only hold their places.
class SteamAchievements : public Component {
public:
    static inline Ref<SteamAchievements> instance;

    static constexpr char achievement_never_give_up[] = "achievement_never_give_up";
    static constexpr char achievement_only_forward_no_step_back[] = "achievement_only_forward_no_step_back";
    static constexpr char achievement_trip[] = "achievement_trip";
    static constexpr char achievement_long_drive[] = "achievement_long_drive";
    static constexpr char achievement_beginner_collector[] = "achievement_beginner_collector";
    static constexpr char achievement_grand_tour[] = "achievement_grand_tour";
    static constexpr char achievement_zen[] = "achievement_zen";
    static constexpr char achievement_first_steps[] = "achievement_first_steps";
    static constexpr char achievement_master[] = "achievement_master";
    static constexpr char achievement_short_drive[] = "achievement_short_drive";

    static void UnlockSteamAchievement(std::string_view /*ID*/) {}
    static void DEBUG_LockSteamAchievement(std::string_view /*ID*/) {}
    // False for every id, even straight after UnlockSteamAchievement, so the answer says nothing
    // of what the player has done.
    static bool TestSteamAchievement(std::string_view /*ID*/) { return false; }

    void OnCreate() override {
        // Returning here matters: a second component must neither replace the instance nor have
        // its object kept across scenes. The whole object goes, with whatever else is on it.
        if (instance) return GetObject().Destroy();
        instance = this;
        GetObject().KeepAcrossScenes();
    }
};

}  // namespace vantoro
