/*
 * Plays the rewarded video flow of a phone launch, from the consent screen through asking for
 * diamonds to the balance in Record().d. Some tests watch or leave the video that ServiceScreen
 * shows, and let game time pass. The others put ScriptedAds in the place of the ad service and
 * call its notifications themselves, which lets them choose when a load fails or a reward arrives,
 * and on which thread.
 */
#include <gmock/gmock.h>

#include <thread>

#include "core/Toast.h"
#include "core/text/L.h"
#include "engine/platform/Files.h"
#include "engine/ui/controls/Button.h"
#include "screens/settings/SettingsPanelScript.h"
#include "services/ServiceScreen.h"
#include "services/ads/AdService.h"
#include "services/ads/GMA.h"
#include "tests/support/GameFixture.h"
#include "tests/support/PlayerInput.h"

namespace vantoro {
namespace {

using enum ScreenType;
using testing::HasSubstr;

/// A service whose loads end as the test says.
struct ScriptedAds : AdService {
    struct Video : RewardedVideo {
        void Load(const AdRequest& made) override { request = made; }
        bool IsLoaded() const override { return loaded; }
        void Show() override { loaded = false; }

        VideoNotifications notify;
        AdRequest request;
        bool loaded = false;
    };

    void Initialize(const std::string&) override {}
    bool InTestMode() const override { return true; }
    std::shared_ptr<RewardedVideo> CreateRewardedVideo(const std::string&,
                                                       VideoNotifications notify) override {
        // The list shares ownership, so a test can still call a video's notifications after the
        // game has let go of it. Its size also counts every load the game has begun with a new
        // video.
        videos.emplace_back(std::make_shared<Video>())->notify = std::move(notify);
        return videos.back();
    }
    Video& Last() { return *videos.back(); }

    std::vector<std::shared_ptr<Video>> videos;
};

class RewardedVideoTest : public GameFixture {
protected:
    RewardedVideoTest() { Launch({.phone = true}); }

    static void AskForDiamonds() { Menus::Click(Screens().DiamondsButton); }

    void OpenVideo() {
        Menus::AnswerConsent();
        RunSeconds(2);
        AskForDiamonds();
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(ServiceScreen::Showing());
    }

    std::shared_ptr<ScriptedAds> UseScriptedAds() {
        Menus::AnswerConsent();
        auto ads = std::make_shared<ScriptedAds>();
        // The service is swapped before Init(), which requests the first video from it, so Last()
        // is valid once this returns. Consent is answered earlier still because that first request
        // carries the answer.
        Game().gma->service = ads;
        Game().gma->Init();
        return ads;
    }
};

TEST_F(RewardedVideoTest, ConsentIsAskedOnceAndNeverOnADesktop) {
    Launch();
    EXPECT_EQ(Screen(), MainMenuScreen);
    Launch({.phone = true});
    ASSERT_EQ(Screen(), ConsentPersonalizedAdsScreen);
    Menus::Click("Yes");
    EXPECT_EQ(Screen(), MainMenuScreen);
    EXPECT_THAT(Files::Read(dataFolder.Path() + "analytics.jsonl"),
                HasSubstr(R"({"event":"ConsentConfirmForPersonalizedAds True"})"));

    Launch({.phone = true});
    EXPECT_EQ(Screen(), MainMenuScreen);
    EXPECT_TRUE(Record().consentPersonalizedAds);
}

TEST_F(RewardedVideoTest, AWatchedVideoPaysFiftyOnceAndAnotherIsLoaded) {
    OpenVideo();
    RunSeconds(4);
    EXPECT_EQ(Record().d, 0);
    RunSeconds(10);
    Menus::Click("Continue");
    EXPECT_FALSE(ServiceScreen::Showing());
    EXPECT_EQ(Global::Load()->d, 50);

    OpenVideo();
    EXPECT_EQ(Record().d, 50);
}

TEST_F(RewardedVideoTest, LeavingEarlyPaysNothingAndBackDoesNotAlsoQuit) {
    OpenVideo();
    Menus::Click("Close");
    OpenVideo();
    RunSeconds(3);
    PlayerInput::Tap(Key::Escape);
    // These seconds give a late reward or a second handling of Escape time to show before the
    // checks.
    RunSeconds(6);
    EXPECT_FALSE(ServiceScreen::Showing());
    EXPECT_FALSE(engine->Quitting());
    EXPECT_EQ(Record().d, 0);
}

TEST_F(RewardedVideoTest, FailedLoadsAreRetriedTwiceAndThenOnlyOnRequest) {
    const auto ads = UseScriptedAds();
    AskForDiamonds();
    EXPECT_EQ(Toast::Message(), L::stillLoading);
    // One video exists at first. Two failures each bring a new one, making 2 and then 3, and the
    // third failure brings none. Asking again loads a fourth and allows retries anew, so its
    // failure makes the fifth.
    for (std::size_t loads : {2, 3, 3}) {
        ads->Last().notify.failedToLoad("no fill");
        RunFrames();
        EXPECT_EQ(ads->videos.size(), loads);
    }
    AskForDiamonds();
    EXPECT_EQ(Toast::Message(), L::failedToLoad);
    ads->Last().notify.failedToLoad("no fill");
    RunFrames();
    EXPECT_EQ(ads->videos.size(), 5u);
}

TEST_F(RewardedVideoTest, EachRequestCarriesTheConsentOfItsMoment) {
    const auto ads = UseScriptedAds();
    Menus::Click(Screens().SettingsButton);
    Menus::Click(Game().settingsPanelScript->PersonalizedAdsButton);
    Game().gma->CreateAndLoadRewardedAd(false);

    // Each video keeps the request it was loaded with, so the first still shows the refusal after
    // the setting has changed.
    const AdRequest &refused = ads->videos.front()->request, &given = ads->Last().request;
    EXPECT_THAT(refused.extras, testing::ElementsAre(testing::Pair("npa", "1")));
    EXPECT_TRUE(!refused.firstPartnerConsent && refused.secondPartnerConsent == "0");
    EXPECT_TRUE(given.extras.empty() && given.firstPartnerConsent && given.secondPartnerConsent == "1");
}

TEST_F(RewardedVideoTest, RewardsFromAnyThreadWaitForTheMainOneAndMustRoundToSomething) {
    const auto ads = UseScriptedAds();
    ads->Last().loaded = true;
    AskForDiamonds();
    // Only the last amount pays: -3 is negative and 0.5 must come to 0, not be rounded up to 1.
    // 1.5 comes to at least 1 and pays the fixed 50, whatever the amount.
    for (auto [amount, balance] : {std::pair{-3.0, 0}, {0.5, 0}, {1.5, 50}}) {
        std::thread(ads->Last().notify.earnedReward, "Reward", amount).join();
        // The thread has been joined, so the notification is over, yet nothing may be paid until a
        // frame runs.
        EXPECT_EQ(Record().d, 0);
        RunFrames();
        EXPECT_EQ(Record().d, balance) << amount;
    }

    Launch({.phone = true});
    ads->Last().notify.earnedReward("Reward", 1);  // For a game that is gone.
    RunFrames();
    EXPECT_EQ(Record().d, 50);
}

}  // namespace
}  // namespace vantoro
