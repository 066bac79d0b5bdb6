/*
 * Bakes noise and gradients into PNG files through two sub-commands. The parse fills an options
 * object that contains the noise generators themselves, so many options write straight into a
 * generator, whose initial values serve as defaults. The callback then paints an Image and saves
 * it. Noise is either a height map or a flat slice that can be coloured; the options of each lie
 * in a group of their own, so that those of the method not chosen can be refused.
 */
#include "editor/commands/Commands.h"
#include "editor/commands/OptionChecks.h"
#include "engine/Engine.h"
#include "engine/platform/Files.h"
#include "presentation/textures/GradientTexGen.h"
#include "presentation/textures/NoiseTextureGenerator.h"
#include "presentation/textures/TextureCreator.h"

namespace vantoro {
namespace {

using namespace OptionChecks;

constexpr int kLargestSide = 4096;

// AddChoice casts the index of the chosen name, so both enumerations must keep the order of their
// name lists: perlin is third, which is 2 and so Method::Perlin.
enum class Method { Fractal, Value, Perlin };
enum class Channels { Grey, RedGreen, BlueAlpha };

struct Picture {
    std::string out;
    int width = 256, height = 256;
    // Sorted by time. Empty when no --key is given, and then the painter's own colours stay.
    std::vector<Gradient::Key> keys;
};

// Holds both generators, because the options need somewhere to write while the method is not yet
// known. The octave options write only into map, and Slice copies them from there.
struct NoiseOptions : Picture {
    Method method = Method::Fractal;
    Channels channels = Channels::Grey;
    NoiseTextureGenerator map;
    TextureCreator slice;
};

struct GradientOptions : Picture {
    bool discrete = false;
};

void Save(const Image& image, const std::string& path) {
    Files::WriteAtomically(path, image.ToPng());
    fmt::print("{}: {} x {}\n", path, image.width, image.height);
}

/// Into the editor's data folder, under a name of its own.
void SaveInDataFolder(const Image& image, NoiseTextureGenerator& map) {
    const Engine engine({.company = "Quelmar", .product = "Vantoro editor"});
    // SaveTexture takes no arguments, so the picture and its size go into map first. After Slice,
    // map holds neither.
    map.textureData = image;
    map.Width = image.width;
    map.Height = image.height;
    fmt::print("{}: {} x {}\n", map.SaveTexture(), image.width, image.height);
}

Image HeightMap(NoiseOptions& options) {
    NoiseTextureGenerator& map = options.map;
    map.Width = options.width;
    map.Height = options.height;
    map.RegenerateDataAndTexture();
    // Printed after the generation, so that it is the seed this picture was made with.
    if (map.useRandomSeed) fmt::print("seed {}\n", map.seed);
    if (options.channels == Channels::Grey) return map.textureData;

    map.textureData = Image(map.Width, map.Height);  // Opaque black, so that a viewer shows it.
    options.channels == Channels::RedGreen ? map.SetHeightDataToTextureDataRGChannels()
                                           : map.SetHeightDataToTextureDataBAChannels();
    return map.textureData;
}

Image Slice(NoiseOptions& options) {
    // The slice has a single resolution for both sides.
    if (options.width != options.height)
        throw std::runtime_error("value and perlin noise need a square size");
    TextureCreator& slice = options.slice;
    slice.resolution = options.width;
    slice.type = options.method == Method::Value ? NoiseMethodType::Value : NoiseMethodType::Perlin;
    slice.frequency = static_cast<float>(options.map.TerrainFrequency);
    slice.lacunarity = static_cast<float>(options.map.TerrainLacunarity);
    slice.octaves = options.map.TerrainOctaves;
    if (!options.keys.empty()) slice.coloring.keys = options.keys;
    return slice.Paint({});
}

Image Strip(const GradientOptions& options) {
    CustomGradient gradient;
    if (options.discrete) gradient.blendMode = CustomGradient::BlendMode::Discrete;
    if (!options.keys.empty()) {
        // It cannot be emptied, so the one key that must stay becomes the first.
        gradient.RemoveKey(1);
        // The key left at index 0 is overwritten, not added to. With keys at 0, 0.5 and 1, the
        // first replaces it and the other two are added.
        gradient.UpdateKeyColour(0, options.keys[0].color);
        gradient.UpdateKeyTime(0, options.keys[0].time);
        for (const auto& [time, colour] : std::span(options.keys).subspan(1)) gradient.AddKey(colour, time);
    }
    return GradientTexGen::Paint(gradient, options.width, options.height);
}

Gradient::Key ReadKey(const std::string& text) {
    // Splits 0.5:FF8000 into 0.5 and FF8000. Without a colon the whole text is the time and the
    // colour is empty; the limits keep substr from throwing on a start past the end.
    const std::size_t colon = std::min(text.find(':'), text.size());
    const std::string time = text.substr(0, colon), hex = text.substr(std::min(colon + 1, text.size()));
    // The leading # may be left out, which spares quoting it in a shell.
    const std::optional<Color> colour = Color::Parse(hex.starts_with('#') ? hex : '#' + hex);
    // The check is called directly, outside an option; an empty answer means that the time is a
    // number in range.
    if (!colour || !Between(0, 1)(time).empty())
        throw CLI::ValidationError(
            "--key", "expected a time from 0 to 1 and a colour, such as 0.5:FF8000, but got " + text);
    return {std::strtof(time.c_str(), nullptr), *colour};
}

CLI::Option* AddKeys(CLI::App& command, Picture& picture) {
    const auto read = [&picture](const std::vector<std::string>& texts) {
        for (const std::string& text : texts) picture.keys.push_back(ReadKey(text));
        // Keys may be given in any order, and Strip and Slice take them as sorted here. Being
        // stable, the sort keeps two keys at the same time in the order given, which matters for a
        // hard edge.
        std::ranges::stable_sort(picture.keys, {}, &Gradient::Key::time);
    };
    // One value for each use, so that in --key 0:000000 out.png the file name is left for OUT.
    return command
        .add_option_function<std::vector<std::string>>("--key", read,
                                                       "A colour at a time from 0 to 1; repeat it")
        ->allow_extra_args(false)
        ->type_name("TIME:RRGGBB[AA]");
}

/// Without `outHelp`, OUT must be given.
CLI::App& AddPictureCommand(CLI::App& app, const char* name, const char* help, Picture& picture,
                            const char* outHelp = nullptr) {
    CLI::App& command = *app.add_subcommand(name, help);
    // Applies only to options added later, so it comes first. It also holds for those that the
    // callers add to the returned command.
    command.option_defaults()->always_capture_default();
    // An empty name is refused because the noise command reads an empty out as not given.
    const auto named = [](const std::string& path) { return path.empty() ? "expected a file name" : ""; };
    command.add_option("OUT", picture.out, outHelp ? outHelp : "The PNG file to write")
        ->required(!outHelp)
        ->check({named, ""});
    command.add_option("--width", picture.width, "In pixels")->check(Between(1, kLargestSide));
    command.add_option("--height", picture.height, "In pixels")->check(Between(1, kLargestSide));
    return command;
}

void AddOctaveOptions(CLI::App& command, NoiseTextureGenerator& map) {
    command.add_option("--frequency", map.TerrainFrequency, "Cells across the picture")->check(AboveZero());
    command.add_option("--octaves", map.TerrainOctaves, "Layers of ever finer detail")->check(Between(1, 16));
    command.add_option("--lacunarity", map.TerrainLacunarity, "How much finer each layer is")
        ->check(Between(1, 8));
}

void AddHeightMapOptions(CLI::App& command, NoiseOptions& options) {
    NoiseTextureGenerator& map = options.map;
    command.add_flag("--wrap", map.WrapOnBothAxis, "Tile without a seam");
    // Kept so that --random-seed can exclude it; giving both is an error.
    CLI::Option* seed = command.add_option("--seed", map.seed, "The same seed gives the same picture");
    command.add_flag("--random-seed", map.useRandomSeed, "Choose a seed, and print it")->excludes(seed);
    AddChoice(command, "--fractal", map.TerrainFractalType, {"sum", "billows", "ridges", "multi"},
              "How the layers are put together");
    AddChoice(command, "--basis", map.TerrainBasisType, {"value", "gradient", "simplex"},
              "The noise of one layer");
    AddChoice(command, "--interpolation", map.TerrainInterpolationType,
              {"none", "linear", "cubic", "quintic"}, "For the value and gradient bases");
    AddChoice(command, "--channels", options.channels, {"grey", "rg", "ba"},
              "Grey, or 16 bits in two channels");
}

void AddSliceOptions(CLI::App& command, NoiseOptions& options) {
    command.add_option("--dimensions", options.slice.dimensions, "1 gives stripes")->check(Between(1, 3));
    command.add_option("--persistence", options.slice.persistence, "How much weaker each layer is")
        ->check(Between(0, 1));
    AddKeys(command, options);
}

/// An option of the other method would silently do nothing.
void RefuseOptionsOf(const CLI::App& command, const std::string& group) {
    // The count is above 0 only for options that were really given, so defaults do not trip this.
    for (const CLI::Option* option : command.get_options())
        if (option->get_group() == group && option->count() > 0)
            throw CLI::ValidationError(option->get_name(), "not for this --method");
}

}  // namespace

void AddNoiseCommand(CLI::App& app) {
    // These names are headings in the help and also the keys by which RefuseOptionsOf finds the
    // options.
    constexpr const char *kMapGroup = "With --method fractal", *kSliceGroup = "With --method value or perlin";
    const auto options = std::make_shared<NoiseOptions>();
    CLI::App& command =
        AddPictureCommand(app, "noise", "Bake noise into a PNG file", *options,
                          "The PNG file to write; by default a new one in the editor's data folder, named by "
                          "the size and the time");
    AddChoice(command, "--method", options->method, {"fractal", "value", "perlin"},
              "A height map that spans black to white, or a square of plain noise that can be coloured");
    AddOctaveOptions(command, options->map);
    // The group holds for options added from here on. Those added before, such as --width and
    // --octaves, stay outside both groups and work with every method.
    command.option_defaults()->group(kMapGroup);
    AddHeightMapOptions(command, *options);
    command.option_defaults()->group(kSliceGroup);
    AddSliceOptions(command, *options);
    // Capturing the command by reference is fine, as its parent app owns it and it outlives this
    // function. The options are held by a copy of the pointer.
    command.callback([=, &command] {
        const bool isMap = options->method == Method::Fractal;
        RefuseOptionsOf(command, isMap ? kSliceGroup : kMapGroup);
        const Image picture = isMap ? HeightMap(*options) : Slice(*options);
        options->out.empty() ? SaveInDataFolder(picture, options->map) : Save(picture, options->out);
    });
}

void AddGradientCommand(CLI::App& app) {
    const auto options = std::make_shared<GradientOptions>();
    // Set before the options are added, since they record the present value as the default in the
    // help.
    options->height = 16;
    CLI::App& command = AddPictureCommand(
        app, "gradient", "Bake a gradient, white to black unless keys are given, into a PNG file", *options);
    AddKeys(command, *options);
    command.add_flag("--discrete", options->discrete, "Bands: each key's colour fills the stretch before it");
    command.callback([=] { Save(Strip(*options), options->out); });
}

}  // namespace vantoro
