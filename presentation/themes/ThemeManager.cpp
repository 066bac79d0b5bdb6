/*
 * Picks the two themes to blend on each update, and how far to go between them. Menus swing
 * between the first two themes of their list, while a run turns its difficulty into a place along
 * a longer list, with a sine wobble in Track and Zen. Both lead to SetThemeLerp. Keys and the
 * reflection probe are dealt with before the blend is chosen.
 */
#include "presentation/themes/ThemeManager.h"

#include "core/GCtrl.h"
#include "engine/base/Time.h"
#include "engine/render/ReflectionProbe.h"
#include "screens/ScreenCtrl.h"

namespace vantoro {

namespace {

bool MenuShowing() {
    using enum ScreenType;
    const ScreenCtrl& screens = *GCtrl::instance->screenCtrl;
    const ScreenType current = screens.CurrentScreen();
    // A screen opened straight from the main menu counts as a menu too.
    return current == MainMenuScreen || current == WorkshopScreen || current == PaintScreen ||
           screens.PrevScreen() == MainMenuScreen;
}

/// At the very bottom it only adds, so that half of its time is not spent clamped.
float Wobbled(float difficulty, float speed, float range) {
    const float wave = std::sin(Time::Game() * speed);
    // With a range of 0.15, difficulty 0.5 swings between 0.35 and 0.65, and difficulty 0 between
    // 0 and 0.15.
    return Clamp01(difficulty + (difficulty <= 0.01f ? std::abs(wave) : wave) * range);
}

}  // namespace

void ThemeManager::OnFirstFrame() {
    WireButtons();
    if (!colorThemesR.empty()) SetTheme(0);
}

void ThemeManager::OnUpdate(float) {
    ReadDevelopmentKeys();
    RefreshProbe();
    ChooseBlend();
}

void ThemeManager::RefreshProbe() {
    if (!UpdateRenderProbeWhileChangingTheme || !renderReflectionProbe) return;
    ReflectionProbe& probe = *GCtrl::instance->reflectionProbe;
    // An id of 0 means no render was asked for yet. While one is still running the request flag
    // stays up, so the refresh is put off and not lost.
    if (renderProbeId != 0 && !probe.IsFinishedRendering(renderProbeId)) return;
    renderProbeId = probe.RenderProbe();
    renderReflectionProbe = false;
}

void ThemeManager::ChooseBlend() {
    themeRotator = ThemeRotator::AllThemes;
    if (!MenuShowing()) return FollowRun();
    themeRotator = ThemeRotator::MainMenu;
    // The cosine term starts at 0, rises to 1 and returns; at a speed of 0.01 one full swing takes
    // about 628 seconds.
    SetThemeLerp(MainMenuModeThemeIdsArray.at(0), MainMenuModeThemeIdsArray.at(1),
                 (1 - std::cos(Time::Game() * ZenThemeChangeSpeed)) / 2);
}

void ThemeManager::FollowRun() {
    const GCtrl& game = *GCtrl::instance;
    if (game.gameMode == GameMode::Track) {
        themeRotator = ThemeRotator::Track;
        // Track borrows the InfinityStandart list: ThemeRotation returns without blending when it
        // is given Track.
        ThemeRotation(Wobbled(game.difficulty, TrackThemeChangeSpeed, TrackThemeRangeChange),
                      ThemeRotator::InfinityStandart);
    } else if (game.gameMode != GameMode::Infinity) {
        throw NotImplementedError("gameMode:" + NameOf(game.gameMode));
    } else if (game.infinityMode == InfinityMode::Standart) {
        themeRotator = ThemeRotator::InfinityStandart;
        ThemeRotation(game.difficulty, themeRotator);
    } else if (game.infinityMode == InfinityMode::Zen) {
        themeRotator = ThemeRotator::InfinityZen;
        ThemeRotation(Wobbled(game.difficulty, ZenThemeChangeSpeed, ZenThemeRangeChange), themeRotator);
    }
}

void ThemeManager::ThemeRotation(float difficulty, ThemeRotator rotator) {
    if (rotator != ThemeRotator::InfinityStandart && rotator != ThemeRotator::InfinityZen) return;
    const auto& ids = rotator == ThemeRotator::InfinityZen ? ZenModeThemeIdsArray : StandartModeThemeIdsArray;
    if (ids.empty()) return;
    const int last = static_cast<int>(ids.size()) - 1;
    const float place = static_cast<float>(last) * difficulty;
    // Four ids at difficulty 0.5 give place 1.5, halfway from entry 1 to entry 2. At difficulty 1
    // the place is 3, and the cap keeps from at 2, so that from + 1 is still in the list.
    const int from = std::min(static_cast<int>(place), last - 1);
    SetThemeLerp(ids.at(from), ids.at(from + 1), place - static_cast<float>(from));
}

}  // namespace vantoro
