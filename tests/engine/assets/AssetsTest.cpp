/*
 * Feeds text and bytes to the readers of data, meshes and pictures, and checks that sound input
 * comes back unchanged while damaged input ends in a FatalError. The mesh and the picture are
 * first written by their own serialisers, so each of those tests covers both directions.
 */
#include <gmock/gmock.h>

#include "engine/assets/Data.h"
#include "engine/assets/Image.h"
#include "engine/assets/MeshData.h"
#include "engine/base/Errors.h"
#include "engine/math/Curve.h"

namespace vantoro {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Data, AMistakeIsRefusedNamingTheFileAndTheField) {
    const std::pair<std::string, const char*> cases[] = {
        {R"({"list": [{}]})", "tuning.json: list[0].curve: missing"},
        {R"({"list": 3})", "tuning.json: list: expected a list"},
        {R"({"list": [{"curve": [[0, 1e60]]}]})", "list[0].curve[0][1]: expected a finite number"},
        {R"({"list": [{"curve": 1e999}]})", "tuning.json: at or after curve: number overflow"},
        {R"({"list": [{"curve": [[1, 0], [0, 0]]}]})", "list[0].curve: the keys' times must rise"},
        {std::string("{}\0{}", 5), "tuning.json: holds a zero byte"},
        {std::string(100'000, '['), "tuning.json: nested too deeply"},
    };
    for (const auto& [text, message] : cases) {
        // Each access in the chain can be the one that throws: the text may fail in parsing, at
        // the list, or inside the curve. The number 1e60 still fits a double and is refused at its
        // field, while 1e999 already overflows in the parser.
        const auto read = [&text = text] {
            Data::Parse(text, "tuning.json")["list"].Items()[0]["curve"].As<Curve>();
        };
        EXPECT_THAT(read, ThrowsMessage<FatalError>(HasSubstr(message)));
    }
    EXPECT_THAT([] { Data::Load("nowhere.json"); }, ThrowsMessage<FatalError>(HasSubstr("nowhere.json")));
}

TEST(MeshFile, SurvivesARoundTripAndRefusesDamage) {
    MeshData mesh{.vertices = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, .subMeshes = {{0, 1, 2}}};
    mesh.RecalculateNormals();
    const std::string bytes = mesh.Serialize();
    EXPECT_THAT(MeshData::Deserialize(bytes, "a.mesh").normals, testing::ElementsAre(kUp, kUp, kUp));
    EXPECT_THROW(MeshData::Deserialize(bytes.substr(0, bytes.size() - 1), "a.mesh"), FatalError);
    // Three vertices allow the indices 0 to 2, so 3 is the first one past them.
    mesh.subMeshes[0][2] = 3;
    EXPECT_THROW(MeshData::Deserialize(mesh.Serialize(), "a.mesh"), FatalError);
}

TEST(Image, KeepsItsRowsThroughPng) {
    Image image(2, 3);
    // One marked pixel in a corner of a picture that is not square shows up swapped rows or
    // columns.
    image.At(1, 0) = {10, 20, 30, 40};
    EXPECT_EQ(Image::FromPng(image.ToPng(), "a.png").pixels, image.pixels);
}

}  // namespace
}  // namespace vantoro
