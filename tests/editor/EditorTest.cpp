/*
 * Drives the room editor as a user would, by clicking, typing and pressing buttons in its windows,
 * and judges the outcome by the files it writes, the document it holds and the errors it reports.
 * RoomText reads a saved room back, RoomRules checks it and TestDrive plays it. State lives in the
 * running engine and in a data folder, so steps build on those before them: a tile is laid at the
 * exit the last one left, and an error has to be taken before the next one can be expected alone.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/assets/Assets.h"
#include "engine/assets/MeshData.h"
#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/resources/Material.h"
#include "engine/render/resources/Texture.h"
#include "engine/scene/Scenes.h"
#include "tests/drive/run/TestDrive.h"
#include "tests/editor/EditorFixture.h"
#include "track/LevelController.h"
#include "track/pools/TrackTileObjectPoolManager.h"
#include "track/rooms/RoomRules.h"
#include "track/rooms/text/RoomText.h"

namespace vantoro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The helpers reach a widget by the path of window, tab and label that leads to it, so renaming a
// label in the editor breaks the tests that use it.
class RoomEditor : public EditorFixture {
protected:
    // The kind is chosen once and stays chosen while the button is pressed count times. Another
    // button puts the same kind elsewhere, as "Lay backwards" and "Add tile" do.
    void Lay(const char* kind, int count, const char* button = "Lay at exit") {
        Choose({"Tools", "Tabs", "Build", "Kind"}, kind);
        for (int laid = 0; laid < count; ++laid) Press("Build", button);
    }

    // Lays nine road tiles and then the cube, which makes the cube tile 9 when counting from zero.
    void BuildLeftBendWithASpinningCube() {
        Lay("UsualTile", 4);
        // Both ways of laying a corner are tried and undone. Deleting has to put the exit back
        // where it was, or the later tiles and the end point that the test expects would be off.
        for (const char* byMistake : {"Lay at exit", "Lay backwards"}) {
            Lay("SmallCorner", 1, byMistake);
            Press("Build", "Delete");
        }
        Lay("MediumCorner", 1, "Lay backwards");
        Lay("UsualTile", 4);
        Lay("Cube", 1, "Add tile");
        // The first pair is spelled out because it gives the loop its element type. Only x and z
        // are typed; y stays 0.
        for (const auto& [axis, value] : {std::pair{0, "0.35"}, {2, "2.5"}})
            Type({"Tools", "Tabs", "Build", "Position", axis, ""}, value);
        for (const int axis : {0, 1, 2}) Type({"Tools", "Tabs", "Build", "Scale", axis, ""}, "0.15");
        Choose({"Tools", "Tabs", "Build", "Material"}, "GlowingAvoidFracture");
        Choose({"Tools", "Tabs", "Build", "Spin"}, "FullLooping");
        Type({"Tools", "Tabs", "Build", "Spin", "Degrees a second", 1, ""}, "90");
        // The order matters: places have to be found before the unreachable ones can be dropped,
        // and the pick is made from what is left.
        for (const char* step : {"Find places", "Drop unreachable", "Pick diamonds"}) Press("Places", step);
    }

    // Saving over a file that exists brings up a question, which this does not answer; the caller
    // does that with Answer.
    void UseFile(const std::string& path, const char* button) {
        Type({"Room", "File"}, path);
        Click({"Room", button});
    }

    void Answer(const char* button) { Click({"Are you sure?", button}); }

    /// Lists the rooms saved in the data folder's rooms/ among the endless track's, and closes the editor, so
    /// that the driver can draw them.
    void ListForDriving(const std::vector<std::string>& names) {
        // Each entry goes in right after the opening bracket of the "possible" list and ends in a
        // comma, so the list must already hold a room for the JSON to stay valid. Later names end
        // up before earlier ones.
        std::string collections = Assets::Read("collections.json");
        for (const std::string& name : names)
            collections.insert(collections.find('[', collections.find("\"possible\"")) + 1,
                               R"({"room": "rooms/)" + name + R"(.json"},)");
        Files::WriteAtomically(dataFolder.Path() + "collections.json", collections);
        // The engine is gone from here on, so a test has to finish its clicks and its reads of the
        // document before this call.
        engine.reset();
        Assets::Overlay(dataFolder.Path());
    }

    // SDL copies the event into its queue, so the local one may go out of scope. The frames give
    // the editor time to take the event and to put up its question, if it has one.
    void CloseWindow() {
        SDL_Event event{.type = SDL_QUIT};
        SDL_PushEvent(&event);
        RunFrames(3);
    }

    // Nothing exists at this path until a test writes it, so a first save here asks no question.
    const std::string file = dataFolder.Path() + "mine.json";
};

TEST_F(RoomEditor, ARoomBuiltByClicksIsSavedLoadedUnchangedAndDriven) {
    std::filesystem::create_directory(dataFolder.Path() + "rooms");
    const std::string path = dataFolder.Path() + "rooms/mine.json";
    BuildLeftBendWithASpinningCube();
    UseFile(path, "Save");

    const LevelRoom room = RoomText::Read(Files::Read(path), path);
    EXPECT_THAT(RoomRules::Check(room, "mine"), ElementsAre());
    // Four tiles of length 1 lead to z = 4, the corner adds 2.5 forwards and 2.5 to the left, and
    // four more tiles run left: x = -(2.5 + 4) = -6.5 and z = 4 + 2.5 = 6.5, facing 270 degrees.
    EXPECT_EQ(room.connectPoints.at(1), (RoomConnectPoint{{-6.5f, 0, 6.5f}, {0, 270, 0}}));
    EXPECT_EQ(room.tiles.at(9), (TrackTile{.tileType = TrackTileType::Cube,
                                           .position = {0.35f, 0, 2.5f},
                                           .scale = kOne * 0.15f,
                                           .tileMaterial = TrackTileMaterial::GlowingAvoidFracture,
                                           .tileRotateSelf = {{RotateMode::FullLooping, {0, 90, 0}}}}));
    EXPECT_GT(room.diamonds.size(), 5u);

    // The room has just been saved, so neither New nor Open has changes to ask about.
    Click({"Room", "New"});
    UseFile(path, "Open");
    UseFile(file, "Save");
    // The texts are compared whole, so a value that loading drops or rounds differently shows up
    // here.
    EXPECT_EQ(Files::Read(file), Files::Read(path));

    ListForDriving({"mine"});
    const DriveReport report = TestDrive({.room = RoomTrial{"mine"}});
    EXPECT_EQ(report.outcome, "won") << report.place;
}

// As docs/rooms.md lays a jump: four UsualTile and a Ramp, the exit moved across the gap and levelled, four
// more, and the least difficulty at which the gap is cleared.
TEST_F(RoomEditor, AJumpBuiltAsTheGuideSaysIsWonAtEitherEndOfDifficulty) {
    std::filesystem::create_directory(dataFolder.Path() + "rooms");
    struct Jump {
        std::string name;
        const char *exitAt, *leastDifficulty;
    };
    const Jump jumps[] = {{"short-jump", "5.5", "0"}, {"long-jump", "7", "0.7"}};
    for (const Jump& jump : jumps) {
        // The second round starts from an empty room again; the first was saved at the end of its
        // round, so no question comes up.
        Click({"Room", "New"});
        Click({"Tools", "Tabs", "Build"});
        Lay("UsualTile", 4);
        Lay("Ramp", 1);
        const Transform& exit = Document().ExitMarker().transform;
        // Aims a little ahead of the exit along its direction, where its arrow is, so that the
        // click picks the marker and not the ramp behind it.
        const Vec3 arrow = Camera::Main()->WorldToScreenPoint(exit.Position() + exit.Forward() * 0.3f);
        ClickAt({arrow.x, arrow.y});
        // An assertion and not an expectation, because the position and rotation typed next go to
        // whatever is selected.
        ASSERT_EQ(Document().selected.Get(), &Document().ExitMarker());
        Type({"Tools", "Tabs", "Build", "Position", 2, ""}, jump.exitAt);
        // The following tiles take their pose from the exit, so without this they would keep the
        // slope of the ramp.
        Type({"Tools", "Tabs", "Build", "Rotation", 0, ""}, "0");
        Lay("UsualTile", 4);
        Type({"Room", "Least difficulty"}, jump.leastDifficulty);
        const std::string path = dataFolder.Path() + "rooms/" + jump.name + ".json";
        UseFile(path, "Save");
        EXPECT_THAT(RoomRules::Check(RoomText::Read(Files::Read(path), path), jump.name), ElementsAre());
    }
    // Called once, after both rooms are saved, because it closes the editor.
    ListForDriving({"short-jump", "long-jump"});
    // Both rooms are driven at 0 and at 1, so the long jump has to be won at 0 as well, below the
    // 0.7 typed as its least difficulty.
    for (const Jump& jump : jumps)
        for (const float difficulty : {0.f, 1.f}) {
            const DriveReport report = TestDrive({.room = RoomTrial{jump.name, difficulty}});
            EXPECT_EQ(report.outcome, "won") << jump.name << " at " << difficulty << ": " << report.place;
            EXPECT_EQ(report.grazes, 0) << jump.name << " at " << difficulty;
        }
}

TEST_F(RoomEditor, BadFilesAndBadRoomsAreNamedAndLoseNothing) {
    // Valid JSON, but tiles should be a list. The same file serves twice: as something a refused
    // save must not overwrite, and as something that cannot be opened.
    Files::WriteAtomically(file, R"({"tiles": 3})");
    UseFile(file, "Save");
    Answer("Replace it");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("tiles"))) << "a room without tiles";
    EXPECT_EQ(Files::Read(file), R"({"tiles": 3})");

    Lay("UsualTile", 1);
    // The path typed for the save is still in the field, so this opens the same broken file.
    Click({"Room", "Open"});
    Answer("Discard them");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("mine.json")));
    Type({"Room", "Entry"}, "900");
    Click({"Room", "Show entry"});
    Answer("Discard them");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("900")));
    // The laid tile and the markers of the two connect points. Both failed loads came after
    // "Discard them", yet the room is still there, so a load has to succeed before the old room is
    // dropped.
    EXPECT_EQ(Document().Root().ChildCount(), 3);

    Click({"Room", "Save"});
    Answer("Replace it");
    // Unlike the room without tiles, one that merely breaks a rule may be saved and replaces the
    // broken file.
    EXPECT_EQ(RoomText::Read(Files::Read(file), file).tiles.at(0).tileType, TrackTileType::UsualTile);
    EXPECT_TRUE(Logged("mine.json: size")) << "unfinished work is saved, with a warning";
}

TEST_F(RoomEditor, AsksBeforeLosingChangesAndOnlyThen) {
    // Starts from a room out of the collections, so that losing it would show in the number of
    // objects.
    Click({"Room", "Next entry"});
    const int objects = Document().Root().ChildCount();
    // Makes the one unsaved change that the questions below are about.
    Click({"Room", "Can be driven both ways"});
    // Spelling out the first Path fixes the element type for the braces after it. Each round
    // cancels, so the change is still unsaved when the next button asks.
    for (const Path& button : {Path{"Room", "New"}, {"Room", "Next entry"}, {"Hierarchy", "Clear all"}}) {
        Click(button);
        Answer("Cancel");
    }
    CloseWindow();
    Answer("Cancel");
    EXPECT_FALSE(engine->Quitting());
    // Four cancelled questions have left the room whole.
    EXPECT_EQ(Document().Root().ChildCount(), objects);

    // Saving clears the unsaved state, after which closing the window quits without a question.
    UseFile(file, "Save");
    CloseWindow();
    EXPECT_TRUE(engine->Quitting());
}

TEST_F(RoomEditor, WorksOnBesideOtherWindows) {
    Open(Video::Offscreen);
    Click({"Room", "Can be driven both ways"});
    PlayerInput::ChangeWindow(PlayerInput::WindowChange::FocusLost);
    RunFrames(2);
    // Taken after the focus is lost, so the later comparison shows that frames are still drawn
    // without it.
    const int frames = ImGui::GetFrameCount();
    Display::Resize({1100, 600});
    // The change made above is unsaved, so this brings up the question instead of quitting.
    CloseWindow();
    ASSERT_FALSE(engine->Quitting());

    EXPECT_GT(ImGui::GetFrameCount(), frames);
    EXPECT_EQ(ImGui::GetDrawData()->DisplaySize.x, 1100);
    EXPECT_EQ(ImGui::GetDrawData()->DisplaySize.y, 600);
    // Tools follows the right edge of the window: at a width of 1100 it starts at 710.
    EXPECT_EQ(ImGui::FindWindowByName("Tools")->Pos.x, 1100 - 390);
    // ImGui returns null for a window that was never begun, hence the test before Active is read.
    const ImGuiWindow* question = ImGui::FindWindowByName("Are you sure?");
    EXPECT_TRUE(question && question->Active);
}

TEST_F(RoomEditor, TheViewBetweenThePanelsStaysUsableWhenTheWindowIsMadeSmall) {
    Display::Resize({700, 300});
    RunFrames(2);
    const ImGuiWindow* room = ImGui::FindWindowByName("Room");
    const ImGuiWindow* tools = ImGui::FindWindowByName("Tools");
    const ImGuiWindow* messages = ImGui::FindWindowByName("Messages");
    // At a width of 700 this puts Tools at most 380 from the right edge, less than the 390 it has
    // at 1100, so the panels have to narrow.
    EXPECT_GE(tools->Pos.x - (room->Pos.x + room->Size.x), 320);
    EXPECT_GE(messages->Pos.y, 240);
    EXPECT_EQ(tools->Pos.x + tools->Size.x, Display::Width()) << "the panels stay whole";
}

TEST_F(RoomEditor, AClickInTheViewSelectsATileToDelete) {
    Lay("UsualTile", 3);
    // Three tiles of length 1 have their centres at z = 0.5, 1.5 and 2.5; this is the middle one
    // on the screen.
    const Vec3 middle = Camera::Main()->WorldToScreenPoint({0, 0, 1.5f});
    ClickAt({middle.x, middle.y});
    Press("Build", "Delete");
    UseFile(file, "Save");
    const LevelRoom room = RoomText::Read(Files::Read(file), file);
    // The neighbours keep their places and the gap stays open.
    EXPECT_EQ(room.tiles.at(0).position.z, 0.5f);
    EXPECT_EQ(room.tiles.at(1).position.z, 2.5f);
}

TEST_F(RoomEditor, RunsThePoolCurveAndMeshOperations) {
    // A reference to the pool itself, so the counts below follow what the buttons do.
    const ObjectPool& cubes =
        Document().level.trackTileObjectPoolManager->TrackTileObjectPoolDictionary[TrackTileType::Cube];
    Click({"Tools", "Tabs", "Pools"});
    // ImGui does not show what follows ## in a label but still uses it as the identity, which is
    // how this field is found.
    Type({"Tools", "Tabs", "Pools", "##prepared"}, "2");
    for (const char* step : {"Set number", "Prepare"}) Press("Pools", step);
    EXPECT_EQ(cubes.CurrentPoolElements(), 2);
    Press("Pools", "Clear");
    EXPECT_EQ(cubes.CurrentPoolElements(), 0);

    Click({"Tools", "Tabs", "Turning"});
    Click({"Tools", "Tabs", "Turning", "Turning radius", "Derive the others"});
    Click({"Tools", "Tabs", "Turning", "Degrees a second", "Copy"});
    EXPECT_TRUE(Logged(R"(Copied {"linear": [[0, 0], [)"));

    // One piece goes through the simplifiers and the weld before a second is added. The merged
    // result still has to hold exactly twice the triangles of the cube's collider.
    for (const char* step : {"Add piece", "Simplify", "Weld", "Simplify fully", "Add piece",
                             "List the pieces", "Merge with pivots"})
        Press("Meshes", step);
    Type({"Tools", "Tabs", "Meshes", "To file"}, file);
    Press("Meshes", "Save mesh");
    EXPECT_EQ(MeshData::Deserialize(Files::Read(file), file).TriangleCount(),
              2 * MeshData::Load("tiles/Cube.collider.mesh").TriangleCount());
}

TEST_F(RoomEditor, MovesOrFillsTheMergedMeshsChannelTwo) {
    const std::string piece = dataFolder.Path() + "piece.mesh";
    MeshData textured{.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, .subMeshes = {{0, 1, 2}}};
    textured.uvs[0] = {{0.25f, 0.5f, 0, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}};
    textured.RecalculateNormals();
    Files::WriteAtomically(piece, textured.Serialize());
    Click({"Tools", "Tabs", "Meshes"});
    Type({"Tools", "Tabs", "Meshes", "Asset or file"}, piece);
    // Writes the merged mesh and reads it back, so the checks see what reached the file. The file
    // name has to be typed before the first call; later calls overwrite the same file unasked.
    const auto saved = [&] {
        Press("Meshes", "Save mesh");
        return MeshData::Deserialize(Files::Read(file), file);
    };
    for (const char* step : {"Add piece", "List the pieces", "Merge in two sub-meshes"})
        Press("Meshes", step);
    Type({"Tools", "Tabs", "Meshes", "To file"}, file);
    Press("Meshes", "Texture to channel 2");
    const MeshData moved = saved();
    EXPECT_TRUE(moved.uvs[0].empty() && moved.uvs[1].empty());
    EXPECT_EQ(moved.uvs[2], textured.uvs[0]);

    // The first press emptied channel 0, so there is nothing left to move. The second must fail
    // without clearing what is already in channel 2.
    Press("Meshes", "Texture to channel 2");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no texture coordinates")));
    EXPECT_EQ(saved().uvs[2], textured.uvs[0]) << "nothing was lost";
    Press("Meshes", "Near zero in channel 2");
    EXPECT_THAT(saved().uvs[2], testing::Each(Vec4{0.00001f, 0.00001f, 0.00001f, 0.00001f}));
}

TEST_F(RoomEditor, JoinsTheSavedRoomAtTheExit) {
    // No room has been saved yet, so there is nothing to join.
    Press("Preview", "Add them at the exit");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no entry or no tiles")));
    Click({"Tools", "Tabs", "Build"});
    Lay("UsualTile", 1);
    Lay("SmallCorner", 1);
    UseFile(file, "Save");
    const LevelRoom room = RoomText::Read(Files::Read(file), file);
    const int before = Document().Root().ChildCount();
    const Transform& exit = Document().ExitMarker().transform;
    // A copy, taken before the press, so that it can show afterwards whether the marker moved.
    const Vec3 exitPosition = exit.Position();
    const Quat turn = Quat::LookRotation(exit.Forward());

    Press("Preview", "Add them at the exit");
    ASSERT_EQ(Document().Root().ChildCount(), before + static_cast<int>(room.tiles.size()));
    for (std::size_t i = 0; i < room.tiles.size(); ++i) {
        // A tile's offset from the entry is turned to the exit's direction and added to the exit:
        // a tile 0.5 in front of the entry lands 0.5 in front of the exit. The entry's own
        // rotation is left out, which holds because the entry of this room faces forwards.
        const Vec3 expected = exitPosition + turn * (room.tiles[i].position - room.connectPoints[0].position);
        EXPECT_LT(
            (Document().Root().Child(before + static_cast<int>(i)).transform.Position() - expected).Length(),
            1e-4f)
            << i;
    }
    // Joined tiles bring no connect points of their own and leave the exit alone, so what was
    // added does not change where the room ends.
    EXPECT_EQ(Document().ConnectPoints().size(), 2u);
    EXPECT_EQ(Document().ExitMarker().transform.Position(), exitPosition);
}

TEST_F(RoomEditor, BakesNoiseAndGradientsAndSavesTheNoiseUnderNewNames) {
    // The size of the texture on the preview object, or a default PixelSize while it has none.
    const auto shown = [] {
        const Texture* texture =
            Scenes::Find("Texture picture")->Get<MeshRenderer>()->material->FindTexture("_MainTex");
        return texture ? PixelSize{texture->Width(), texture->Height()} : PixelSize{};
    };
    Press("Textures", "Save noise");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Bake the noise")));
    Type({"Tools", "Tabs", "Textures", "Width"}, "8");
    Type({"Tools", "Tabs", "Textures", "Height"}, "4");
    // Saving the same noise twice has to give two files, which the count below confirms.
    for (const char* step : {"Bake noise", "Save noise", "Save noise"}) Press("Textures", step);
    EXPECT_EQ(shown(), (PixelSize{8, 4}));
    int saved = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path()))
        saved += entry.path().filename().string().starts_with("noise_8x4_");
    EXPECT_EQ(saved, 2);

    Type({"Tools", "Tabs", "Textures", "Strip width"}, "1");
    Press("Textures", "Bake gradient");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("from 2")));
    // The refused strip leaves the noise on show.
    EXPECT_EQ(shown(), (PixelSize{8, 4}));
    Type({"Tools", "Tabs", "Textures", "Strip width"}, "16");
    Press("Textures", "Bake gradient");
    EXPECT_EQ(shown(), (PixelSize{16, 1}));
}

}  // namespace
}  // namespace vantoro
