/*
 * Prepares the about panel, the failed-load panel and the opening fade. BuildNotices reads
 * about.json once, sets the two static addresses of AboutPanelScript and stores a name with a
 * builder function for each panel. The panels are built when those functions run, whereas the fade
 * is created at once on the game's canvas.
 */
#include "core/GCtrl.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Canvas.h"
#include "scenes/Tuning.h"
#include "scenes/panels/Panels.h"
#include "screens/ScreenCtrl.h"
#include "screens/notices/AboutPanelScript.h"
#include "screens/notices/FadeInOutUIImageScript.h"
#include "screens/notices/FailedLoadSettingsPanelScript.h"
#include "screens/notices/QuelmarTextScript.h"

namespace vantoro {
namespace {

using namespace Widgets;

// Refers to widgets that the scene owns, so that AddCredit can hand both back for the caller to
// store.
struct Credit {
    Label& name;
    Button& link;
};

// The key names the row and the button, and is also what the click passes to OpenURL, so changing
// it changes the link that is looked up.
Credit AddCredit(Parent list, AboutPanelScript& script, const std::string& key) {
    UiRect& row = Row(list, key);
    Label& name = Line(row, "Name", "", 38);
    name.bold = true;
    name.alignment = Anchor::kLeft;
    name.Rect().Grow();
    Button& link = TextButton(row, key, "link");
    link.Rect().Sized(360, Metrics::kControlHeight);
    link.label->fontSize = 26;
    // The key is captured by copy because the studio's is a temporary string made from a literal,
    // gone long before a click.
    link.onClick.Add(script, [&script, key] { script.OpenURL(key); });
    return {name, link};
}

void AddCredits(Parent list, AboutPanelScript& script, const Data& data) {
    script.createdByText = Heading(list, "CreatedBy");
    const Credit studio = AddCredit(list, script, "quelmar");
    script.quelmarText = studio.name;
    script.quelmarButton = studio.link;
    studio.name.GetObject().Add<QuelmarTextScript>().quelmarHiddenText =
        data["quelmarHiddenText"].As<std::string>();

    script.withHelpOfText = Heading(list, "WithHelpOf");
    // Reads artistKey from the script, so the tuning in BuildAboutPanel has to come before
    // AddCredits.
    const Credit artist = AddCredit(list, script, script.artistKey);
    script.artistText = artist.name;
    script.artistButton = artist.link;

    script.musicAudioText = Heading(list, "Music");
    script.MonetizeVideoText = Paragraph(list, "Videos");
    script.MonetizeVideoText->alignment = Anchor::kLeft;
    script.MonetizeVideoText->fontSize = 26;
    script.CopyToClipboardButton = TextButton(list, "CopyCredits", "copy");
    script.CopyToClipboardButton->onClick.Add(script,
                                              [&script] { script.CopyAudioMusicToClipboardButtonTouched(); });
}

void BuildAboutPanel(SceneObject& object, const Data& data) {
    auto& script = object.Add<AboutPanelScript>();
    VANTORO_TUNE(data, script, quelmarTextString, quelmarButtonString, artistTextString, artistButtonString,
                 artistKey, musicCredits);
    UiRect& panel = Panel(MakeScreen(object), "Panel");
    const Header header = HeaderRow(panel);
    // Set directly, without Localized, so the title is the same in every language.
    header.title.SetText("VANTORO");
    script.BackButton = header.back;

    UiRect& list = *ScrollList(panel, "List").content;
    AddCredits(list, script, data);
    UiRect& links = Grid(list, "Links", 2);
    script.rateButton = TextButton(links, "Rate", "star");
    script.rateButton->onClick.Add(script, [&script] { script.RateButtonTouchedNonStatic(); });
    script.PrivacyPolicyButton = TextButton(links, "PrivacyPolicy", "lock");
    script.PrivacyPolicyButton->onClick.Add(script, [&script] { script.OpenURL("privacyPolicy"); });
}

// Needs nothing from about.json, and leaves the clicks on both buttons to be attached elsewhere.
void BuildFailedLoadPanel(SceneObject& object) {
    auto& script = object.Add<FailedLoadSettingsPanelScript>();
    UiRect& screen = MakeScreen(object);
    MakeModal(screen);
    UiRect& panel = Panel(screen, "Panel", 760);
    Icon(panel, "info", 72, Palette::kBad);
    script.FailedLoadText = Paragraph(panel, "Message");
    script.FailedLoadText->fontSize = 36;
    script.FailedLoadText->bold = true;
    Space(panel);
    script.TryLoadAgainButton = PrimaryButton(panel, "TryAgain", "restart");
    script.CreateNewSettingsButton = TextButton(panel, "CreateNew");
}

/// Lifts the cover that the loader has faded in.
void BuildOpeningFade(Canvas& canvas) {
    UiImage& cover = Fill(canvas, "OpeningFade", Palette::kNight);
    cover.Rect().Stretch();
    // A canvas of its own with order 50 puts the cover above canvases of lower order, whatever is
    // added to the main one afterwards.
    cover.GetObject().Add<Canvas>().sortingOrder = 50;
    auto& fade = cover.GetObject().Add<FadeInOutUIImageScript>();
    fade.image = cover;
    fade.timeToFadeInS = 0.35f;
    // The cover is needed for a single fade, so it is removed when that ends.
    fade.DestroyOnEnd = true;
}

}  // namespace

void BuildNotices(GCtrl& game) {
    const Data data = Data::Load("about.json");
    AboutPanelScript::storePage = data["storePage"].As<std::string>();
    AboutPanelScript::privacyPolicy = data["privacyPolicy"].As<std::string>();
    game.screenCtrl->AboutPanelTemplate = {"About",
                                           [data](SceneObject& object) { BuildAboutPanel(object, data); }};
    game.failedLoadSettingsPanelTemplate = {"FailedLoad", BuildFailedLoadPanel};
    BuildOpeningFade(*game.UICanvas);
}

}  // namespace vantoro
