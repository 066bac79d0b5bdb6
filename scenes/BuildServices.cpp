/*
 * Connects the game to its ads, games service, analytics, store achievements and log collector,
 * and completes the settings that belong to them. The ad and games services receive callbacks that
 * open their screens on the interface canvas when needed. BuildServices reads UICanvas, screenCtrl
 * and settingsPanelScript from GCtrl, so the screens and the settings have to be built before it.
 */
#include "core/GCtrl.h"
#include "core/LogSaverAndSender.h"
#include "engine/platform/Platform.h"
#include "engine/ui/layout/Canvas.h"
#include "scenes/MainScene.h"
#include "scenes/services/ServiceScreens.h"
#include "scenes/widgets/Widgets.h"
#include "screens/ScreenCtrl.h"
#include "screens/services/AdConsentPanelScript.h"
#include "screens/services/AdConsentSettingsPanelScript.h"
#include "screens/services/GooglePlayGamesPanelScript.h"
#include "screens/settings/SettingsPanelScript.h"
#include "services/ads/GMA.h"
#include "services/ads/LocalAdService.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/games/Achievements.h"
#include "services/games/GPG.h"
#include "services/store/SteamAchievements.h"

namespace vantoro {
namespace {

using namespace Widgets;

// The callback outlives this call, so it captures the canvas handle by value. Its return type is
// spelled out because a lambda would otherwise deduce a plain VideoCard and drop the reference.
void BuildAds(GCtrl& game, Ref<SceneObject> canvas) {
    GMA& ads = game.GetObject().Add<GMA>();
    ads.service = std::make_shared<LocalAdService>([=]() -> VideoCard& { return OpenVideoCard(*canvas); });
    ads.adApplicationId = "vantoro";
    ads.adRewardUnitId = "diamonds";
    ads.smartTestDeviceID = "none";
    game.gma = ads;
}

// The game has its ten achievements, and no leaderboards.
PlayerProfile::Catalogue GamesCatalogue() {
    PlayerProfile::Catalogue catalogue;
    // The ids are read from the rules themselves, so a rule added there reaches the catalogue
    // without a change here.
    for (const Achievements::Rule& rule : Achievements::Rules()) catalogue.achievements.insert(rule.id);
    return catalogue;
}

// The three callbacks keep their own copy of the canvas handle, as they run long after this
// function has returned. Designated initializers have to follow the order in which Screens
// declares its members.
void BuildGamesService(Ref<SceneObject> canvas) {
    const LocalGamesService::Screens screens{
        .achievements = [=](const auto& percentDone) { OpenAchievementsScreen(*canvas, percentDone); },
        .leaderboards = [=](const auto& scores) { OpenLeaderboardsScreen(*canvas, scores); },
        .picker = [=](PickerContent content) { OpenSavedGamePicker(*canvas, std::move(content)); },
    };
    // The folder name is appended without a separator, which relies on DataFolder() ending in one.
    // The analytics path in BuildServices is put together the same way.
    SceneObject::Create("GamesService").Add<GPG>().service = std::make_shared<LocalGamesService>(
        Platform::DataFolder() + "games-service/", GamesCatalogue(), screens);
}

// Handed to Template as a builder by BuildServices, so it works on whatever object it is given and
// keeps its handles in the script on that object.
void BuildConsentPanel(SceneObject& object) {
    UiRect& screen = MakeScreen(object);
    MakeModal(screen);
    UiRect& panel = Panel(screen, "Panel");
    auto& script = object.Add<AdConsentPanelScript>();
    script.text1 = Paragraph(panel, "Question");
    script.text1->fontSize = 40;
    script.text1->bold = true;
    script.text1->color = Palette::kText;
    Divider(panel);
    script.text2 = Paragraph(panel, "Explanation");
    script.text2->alignment = Anchor::kLeft;
    script.text2->fontSize = 27;
    UiRect& answers = Grid(panel, "Answers", 2);
    script.yesButton = TextButton(answers, "Yes");
    script.noButton = TextButton(answers, "No");
}

/// A wide button with a hint button beside it.
SceneObject& AddHintedButton(SceneObject& section, std::string name, Ref<Button>& button, Ref<Button>& hint) {
    // One name yields three: "CloudAutoSave" gives the row "CloudAutoSaveRow", the button
    // "CloudAutoSave" and the hint "CloudAutoSaveHint". The buttons go out through the reference
    // parameters and the row is returned, so a caller can treat the pair as one.
    UiRect& row = Row(section, name + "Row");
    button = TextButton(row, name);
    button->Rect().Grow();
    hint = IconButton(row, name + "Hint", "question");
    return row.GetObject();
}

// Text and answers share one column, whose object the script keeps as the container, so the whole
// question can be shown or hidden in one go.
void AddOverwriteQuestion(SceneObject& section, GooglePlayGamesPanelScript& script) {
    UiRect& question = Column(section, "OverwriteQuestion");
    script.HardCloudSaveConfirmationText = Line(question, "Text");
    UiRect& answers = Grid(question, "Answers", 2);
    script.ButtonCloudHardSaveConfirm = TextButton(answers, "ConfirmOverwrite");
    script.ButtonCloudHardSaveCancel = TextButton(answers, "CancelOverwrite");
    script.CloudHardSaveConfirmationContainer = question.GetObject();
}

// Controls are appended in the order they should appear, with the overwrite question last, right
// below the button that leads to it.
GooglePlayGamesPanelScript& BuildGamesSection(SceneObject& section) {
    auto& script = section.Add<GooglePlayGamesPanelScript>();
    script.GooglePlayText = Heading(section, "GameService");
    script.notAvailableText = Line(section, "NotAvailable", "", 26);
    script.GPGSignInButton = TextButton(section, "SignIn", "user");
    script.GPGSignInDescription = Line(section, "SignInDescription", "", 24);
    script.GPGSignInDescription->color = Palette::kTextDim;
    script.GPGAchievementsButton = TextButton(section, "Achievements", "trophy");
    script.GPGLeaderboardsButton = TextButton(section, "Leaderboards", "star");
    script.GPGLoadCloudSaveButton = TextButton(section, "LoadCloudSave", "cloud");
    script.GPGCloudAutoSaveButtonContainer = AddHintedButton(
        section, "CloudAutoSave", script.GPGCloudAutoSaveButton, script.GPGCloudAutoSaveHintButton);
    script.GPGCloudHardSaveButtonContainer = AddHintedButton(
        section, "OverwriteCloudSave", script.GPGCloudHardSaveButton, script.GPGCloudHardSaveHintButton);
    AddOverwriteQuestion(section, script);
    return script;
}

void AddSettingsSections(SettingsPanelScript& settings) {
    settings.googlePlayGamesPanelScript = BuildGamesSection(*settings.GooglePlayGamesPanel);
    settings.rows.push_back(settings.adConsentPanelObject->Add<AdConsentSettingsPanelScript>());
    settings.rows.push_back(settings.googlePlayGamesPanelScript);
}

}  // namespace

void BuildServices(GCtrl& game) {
    Analytics::SetService(std::make_shared<LocalAnalytics>(Platform::DataFolder() + "analytics.jsonl"));
    BuildAds(game, game.UICanvas->GetObject());
    BuildGamesService(game.UICanvas->GetObject());
    SceneObject::Create("StoreAchievements").Add<SteamAchievements>();
    SceneObject::Create("LogCollector").Add<LogSaverAndSender>();

    // Passes the function itself and not a finished panel, so no consent panel is built at this
    // point.
    game.screenCtrl->AdConsentPanelTemplate = Template("AdConsentPanel", BuildConsentPanel);
    AddSettingsSections(*game.settingsPanelScript);
}

}  // namespace vantoro
