/*
 * Works out what diamonds are worth and pays them out. In infinite mode the distance driven picks
 * a multiplier from a table and the collected count is paid at that rate; in track mode a win
 * earns a fixed reward. Both end in AddToBalance, which changes the balance, refreshes the
 * button's text and then saves.
 */
#include <algorithm>

#include "core/GCtrl.h"
#include "core/record/Global.h"
#include "screens/ScreenCtrl.h"
#include "screens/hud/DiamondsPanelScript.h"
#include "services/ads/GMA.h"

namespace vantoro {
namespace {

/// To a multiple of 1 / `steps`, halves to even.
float Rounded(float value, double steps) { return static_cast<float>(std::nearbyint(value * steps) / steps); }

}  // namespace

const std::vector<DistanceMultiplier>& GCtrl::MultiplierTable() const {
    if (gameMode == GameMode::Track || infinityMode == InfinityMode::Standart)
        return DiamondDistanceBasedMultiplierEnduranceArray;
    if (infinityMode == InfinityMode::Zen) return DiamondDistanceBasedMultiplierZenArray;
    throw NotImplementedError("gameMode: " + NameOf(gameMode));
}

float GCtrl::GetCurrentDiamondMultiplerBasedOnDistance() const {
    float multiplier = 1;
    // The last entry reached wins, so the table must run from near to far. With entries of 2 from
    // 1000 and 3 from 3000, a distance of 2000 gives 2; before the first entry it stays 1.
    for (const DistanceMultiplier& entry : MultiplierTable())
        if (entry.distance <= distanceAtLoss.value_or(distanceTravelled)) multiplier = entry.multiplier;
    // A table value of 1.25 becomes 1.25 * 1.5 = 1.875 and is rounded to 1.88.
    return ispc ? Rounded(multiplier * DiamondsPCMultiplier, 100) : multiplier;
}

DistanceMultiplier GCtrl::GetNextDiamondDistanceAndMultiplier() const {
    const auto& table = MultiplierTable();
    // Strictly greater, to match the "reached" test above: at exactly an entry's distance, that
    // entry is current and the one after it is next.
    const auto ahead = std::ranges::find_if(
        table, [this](DistanceMultiplier entry) { return entry.distance > distanceTravelled; });
    DistanceMultiplier next = ahead != table.end() ? *ahead : DistanceMultiplier{-1, -1};
    // Past the last entry, -1 becomes -1.5, which is still negative as the header promises.
    if (ispc) next.multiplier = Rounded(next.multiplier * DiamondsPCMultiplier, 10);
    return next;
}

void GCtrl::SetDiamondsDistanceMultipliers(bool overrideCheck) {
    const DistanceMultiplier next = GetNextDiamondDistanceAndMultiplier();
    diamondPanelScript->SetNextDiamondDistanceMultiplierNumber(next.distance, next.multiplier, overrideCheck);
    diamondPanelScript->SetCurrentMultiplierBasedOnDistance(GetCurrentDiamondMultiplerBasedOnDistance(),
                                                            overrideCheck);
}

void GCtrl::CollectedDiamond() {
    AddSaturating(diamondsCollected, 1);
    diamondPanelScript->SetDiamondNumber(diamondsCollected);
}

void GCtrl::AddToBalance(int diamonds) {
    AddSaturating(global->d, diamonds);
    screenCtrl->SetDiamondsButtonText();
    Global::Save(global);
}

void GCtrl::ApplyCollectedDiamondsInfiniteMode() {
    // With nothing collected, the record isn't saved either.
    if (diamondsCollected == 0) return;
    // The count is read here and cleared before paying, so a second call pays nothing. For
    // example, 40 diamonds at 1.88 give 75.2, paid as 75.
    const int payout =
        RoundToInt(GetCurrentDiamondMultiplerBasedOnDistance() * static_cast<float>(diamondsCollected));
    diamondsCollected = 0;
    diamondPanelScript->SetDiamondNumber(0);
    AddToBalance(payout);
}

int GCtrl::FirstWinReward() const {
    switch (initialDifficulty()) {
        case InitialDifficulty::Normal: return DiamondsForWinFirstTimeNormalTrackMode;
        case InitialDifficulty::Hard: return DiamondsForWinFirstTimeHardTrackMode;
        case InitialDifficulty::Extreme: return DiamondsForWinFirstTimeExtremeTrackMode;
    }
    // Reached only by a number outside the enum, which NameOf then writes as digits.
    throw NotImplementedError("initialDifficulty:" + NameOf(initialDifficulty()));
}

int GCtrl::SetDiamondsWhenWonTrackMode(bool wasCompletedOnCurrentDifficultyPreviously,
                                       bool beatenTimeRecordOnCurrentDifficulty) {
    // A first win takes the first-win reward even if it also beats the time record. With the
    // default rules on a PC, a first Hard win pays 100 * 1.5 = 150, a new record 30 and any other
    // win 15.
    int reward = !wasCompletedOnCurrentDifficultyPreviously ? FirstWinReward()
                 : beatenTimeRecordOnCurrentDifficulty      ? DiamondsForWinNewTimeRecordTrackMode
                                                            : DiamondsForWinSimpleTrackMode;
    if (ispc) reward = RoundToInt(DiamondsPCMultiplier * static_cast<float>(reward));
    ApplyDiamondRewardForTrackMode(reward);
    return reward;
}

void GCtrl::ApplyDiamondRewardForTrackMode(int diamonds) {
    if (diamonds > 0) AddToBalance(diamonds);
}

void GCtrl::AddDiamondsPerV() { AddToBalance(DPerV); }

bool GCtrl::ShowRewardReviveVideo(RewardedAdType rewardedAdType) {
    return gma->ShowRewardedAd(rewardedAdType);
}

}  // namespace vantoro
