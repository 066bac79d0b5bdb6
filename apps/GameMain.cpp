/*
 * Starts the game: the arguments fill the options and the build's flavor, then the engine is
 * created, both scenes are registered, and the loader scene is loaded before the engine runs.
 */
#include "apps/CommandLine.h"
#include "core/loader/SavedWindow.h"
#include "scenes/MainScene.h"

int main(int argc, char** argv) {
    using namespace vantoro;
    EngineOptions options{
        .company = "Quelmar", .product = "Vantoro", .video = Video::Window, .audioDevice = true};
    BuildFlavor flavor;

    CLI::App app("Vantoro: steer a hover vehicle along a road that builds itself.", "vantoro");
    app.set_version_flag("--version", "Vantoro " VANTORO_VERSION);
    app.add_flag("--phone", flavor.phone, "Behave as the phone build; the mouse acts as a finger");
    app.add_flag("--store", flavor.store, "Behave as the desktop store's build");
    CommandLine::AddSizeOption(app, options);

    return CommandLine::Run(app, argc, argv, [&] {
        // The flag is known only after parsing, which Run finishes before it calls this lambda.
        options.phone = flavor.phone;
        Engine engine(WithSavedWindow(options));
        RegisterLoaderScene();
        RegisterMainScene(flavor);
        Scenes::Load(kLoaderSceneName);
        engine.Run();
    });
}
