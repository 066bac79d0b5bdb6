/*
 * Builds three modal screens over a canvas: achievements, leaderboards and a picker of saved
 * games. The openers share one path: read the texts, create the screen object with its component,
 * let BuildFrame add the shade, header, list and footnote, fill the list, and activate the screen
 * last. BuildFrame hands back references into the new screen, through which the opener adds rows
 * or changes the footnote. The picker alone goes further, as it is also given the back button, the
 * note for an empty list and the parts of each entry.
 */
#include <fmt/core.h>

#include <algorithm>

#include "core/text/L.h"
#include "engine/base/Text.h"
#include "engine/render/resources/Texture.h"
#include "engine/ui/controls/ScrollView.h"
#include "scenes/services/ServiceScreens.h"
#include "scenes/widgets/Widgets.h"
#include "services/ServiceTexts.h"
#include "services/games/Achievements.h"
#include "services/games/CloudSaveCover.h"
#include "services/games/local/SavedGamePicker.h"

namespace vantoro {
namespace {

using namespace Widgets;

constexpr float kShade = 0.93f;  // Dark enough that the settings behind cannot be read.

/// What the three screens share: a header, a list, and a line that says where the data is kept.
struct Frame {
    Button& back;
    // The content of the scroll list, so rows are added here and not to the panel around it.
    UiRect& list;
    // Holds the finished "kept on device" text after BuildFrame; the achievements screen puts its
    // tally in front of that.
    Label& footnote;
};

// The screen's object must already carry a UiRect and a UiImage, as both are used without a check.
// The picker passes through here as well, being a ServiceScreen itself.
Frame BuildFrame(ServiceScreen& screen, std::string_view title, const ServiceTexts& texts) {
    MakeModal(*screen.GetObject().Get<UiRect>());
    // Only the opacity is changed; the colour stays as the screen was made.
    screen.GetObject().Get<UiImage>()->color.a = kShade;
    UiRect& panel = Panel(screen, "Panel");
    const Header header = HeaderRow(panel);
    header.title.SetText(Text::Upper(title));
    header.back.onClick.Add(screen, [&screen] { screen.Close(); });
    // Focus starts on the back button, the one control that is there even when the list is empty.
    screen.firstFocus = header.back;
    UiRect& list = *ScrollList(panel, "List").content;
    Label& footnote = Line(panel, "Footnote", Text::Upper(texts["keptOnDevice"]), 22);
    footnote.color = Palette::kTextDim;
    return {header.back, list, footnote};
}

// The leaderboards add this only when there are no scores. The picker adds it in any case and
// keeps hold of it.
Label& AddEmptyNote(UiRect& list, std::string_view text) {
    Label& note = Line(list, "Empty", Text::Upper(text));
    note.Rect().minSize.y = 160;
    return note;
}

// The name identifies the object, while the visible text is set separately in capitals.
Button& AddButton(Parent parent, std::string name, std::string_view text, std::string_view icon = "") {
    Button& button = TextButton(parent, std::move(name), icon);
    button.label->SetText(Text::Upper(text));
    return button;
}

/// A bold line over a dim one, taking a row's spare width.
/// Gives the second line.
Label& AddTwoLines(UiRect& row, std::string_view first, std::string_view second, Color firstColor) {
    UiRect& column = Column(row, "Texts", 2).Grow();
    Label& name = Line(column, "Name", Text::Upper(first));
    name.bold = true;
    name.color = firstColor;
    // Unlike the first line, this one keeps its letter case, since it can be a saved game's own
    // description.
    Label& detail = Line(column, "Detail", second, 25);
    detail.color = Palette::kTextDim;
    name.alignment = detail.alignment = Anchor::kLeft;
    return detail;
}

// Puts the rule's threshold into the sentence for its measure. Distances are divided by 1000 in
// whole numbers, so 5000 reads as 5, and 1500 would read as 1.
std::string GoalOf(const Achievements::Rule& rule, const ServiceTexts& texts) {
    using enum Achievements::Measure;
    const std::string kilometres = std::to_string(rule.atLeast / 1000);
    switch (rule.measure) {
        case GamesPlayed:
            // A threshold of exactly one has its own sentence; 10 takes the plural one and fills
            // in "10".
            return L::Fill(texts[rule.atLeast == 1 ? "goalFirstRun" : "goalRuns"],
                           std::to_string(rule.atLeast));
        case ZenDistance: return L::Fill(texts["goalZen"], kilometres);
        case EnduranceDistance: return L::Fill(texts["goalEndurance"], kilometres);
        case AnyDistance: return L::Fill(texts["goalDistance"], kilometres);
        case VehiclesBought: return texts["goalVehicle"];
    }
    // Reached only by a measure that has no case above, which then shows an empty goal.
    return "";
}

// The rule's id serves both as the row's name and as the key of its title, so each rule needs a
// text under its id.
void AddAchievement(UiRect& list, const Achievements::Rule& rule, bool unlocked, const ServiceTexts& texts) {
    UiRect& row = Plate(list, rule.id);
    Icon(row, "trophy", 56, unlocked ? Palette::kAccent : Palette::kTextDisabled);
    AddTwoLines(row, texts[rule.id], GoalOf(rule, texts), unlocked ? Palette::kText : Palette::kTextDim);
    Icon(row, unlocked ? "check" : "lock", 36, unlocked ? Palette::kGood : Palette::kTextDisabled);
}

// Hours are neither padded nor wrapped, while minutes and seconds have two digits: 3725 gives
// 1:02:05, and 360000 gives 100:00:00.
std::string DurationText(int seconds) {
    // A negative time would put minus signs into the parts, so it is shown as 0:00:00.
    seconds = std::max(seconds, 0);
    return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

/// A damaged saved game has no picture, but must still be listed so that it can be deleted. Nor has one whose
/// picture is larger than any the game makes, or whose header cannot be read.
void AddCover(UiRect& row, const SavedGame& game) {
    try {
        // Decoded before anything is added to the row, so a failure leaves no empty cover beside
        // the cloud icon.
        auto bitmap = Texture::Create(Image::FromPng(game.details.coverPng, game.filename,
                                                     kCloudSaveCoverWidth, kCloudSaveCoverHeight));
        UiImage& cover = Fill(row, "Cover", kWhite);
        cover.bitmap = std::move(bitmap);
        // The size on screen is fixed, whatever the picture's own size, so that the rows line up.
        cover.Rect().Sized(288, 162);
    } catch (const FatalError&) {
        Icon(row, "cloud", 72);
    }
}

// An entry is a column of three parts: the summary, the Load and Delete buttons, and the delete
// question with its answers. Nothing is hidden or wired here; the picker receives the objects and
// buttons for that.
SavedGamePicker::Entry AddSavedGame(UiRect& list, const SavedGame& game, const ServiceTexts& texts) {
    // More than the row shows at the label's smallest size, so that a long description is laid out no
    // further.
    constexpr std::size_t kMostCharactersShown = 200;
    UiRect& entry = Column(list, game.filename);
    UiRect& summary = Plate(entry, "Summary");
    AddCover(summary, game);
    AddTwoLines(summary, L::Fill(texts["playTime"], DurationText(game.details.playedSeconds)),
                Text::Prefix(game.details.description, kMostCharactersShown), Palette::kText)
        .cut = true;

    UiRect& actions = Grid(entry, "Actions", 2);
    UiRect& question = Column(entry, "Question");
    Line(question, "Text", Text::Upper(texts["deleteQuestion"]));
    UiRect& answers = Grid(question, "Answers", 2);
    // Braces evaluate their items from left to right, so this order also decides where the buttons
    // stand in their grids: Load before Delete, Confirm before Cancel. With ordinary function
    // arguments that order would not be guaranteed.
    return {game,
            entry.GetObject(),
            actions.GetObject(),
            question.GetObject(),
            AddButton(actions, "Load", texts["load"], "cloud"),
            AddButton(actions, "Delete", texts["delete"], "close"),
            AddButton(answers, "Confirm", L::yes),
            AddButton(answers, "Cancel", L::cancel)};
}

}  // namespace

void OpenAchievementsScreen(SceneObject& canvas, const PlayerProfile::Figures& percentDone) {
    const ServiceTexts texts;
    SceneObject& screen = Screen(canvas, "AchievementsScreen", false).GetObject();
    const Frame frame = BuildFrame(screen.Add<ServiceScreen>(), L::Achievements, texts);
    int unlockedCount = 0;
    for (const Achievements::Rule& rule : Achievements::Rules()) {
        // An achievement without a figure counts as locked, so contains must be asked before at.
        const bool unlocked =
            percentDone.contains(rule.id) && percentDone.at(rule.id) >= PlayerProfile::kUnlocked;
        AddAchievement(frame.list, rule, unlocked, texts);
        // The flag adds 1 or 0.
        unlockedCount += unlocked;
    }
    // Done after the loop, when the tally is complete. With 3 of 12 unlocked the line begins "3 /
    // 12" and goes on with the text that BuildFrame put there.
    frame.footnote.SetText(
        fmt::format("{} / {}  ·  {}", unlockedCount, Achievements::Rules().size(), frame.footnote.Text()));
    screen.SetActive(true);
}

void OpenLeaderboardsScreen(SceneObject& canvas, const PlayerProfile::Figures& scores) {
    const ServiceTexts texts;
    SceneObject& screen = Screen(canvas, "LeaderboardsScreen", false).GetObject();
    const Frame frame = BuildFrame(screen.Add<ServiceScreen>(), L::Leaderboards, texts);
    if (scores.empty()) AddEmptyNote(frame.list, texts["noScores"]);
    // Rows follow the order in which the figures are iterated; nothing is sorted by score here.
    // The id is again both row name and text key.
    for (const auto& [id, score] : scores) {
        UiRect& row = Plate(frame.list, id);
        Caption(row, "Name", Text::Upper(texts[id]));
        Value(row, "Score", std::to_string(score));
    }
    screen.SetActive(true);
}

void OpenSavedGamePicker(SceneObject& canvas, PickerContent content) {
    const ServiceTexts texts;
    SceneObject& screen = Screen(canvas, "SavedGamePicker", false).GetObject();
    // The content is not moved into the picker, because its title and games are still read below.
    SavedGamePicker& picker = screen.Add<SavedGamePicker>(content);
    const Frame frame = BuildFrame(picker, texts[content.title], texts);
    picker.backButton = frame.back;
    // Added before the entries, so it comes first in the list.
    picker.emptyNote = AddEmptyNote(frame.list, texts["noSavedGames"]).GetObject();
    for (const SavedGame& game : content.games) picker.Add(AddSavedGame(frame.list, game, texts));
    screen.SetActive(true);
}

}  // namespace vantoro
