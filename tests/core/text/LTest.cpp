/*
 * Checks the game's texts: that each language is complete and can be drawn, and what happens when
 * a language file has gaps or faults. L::init loads one language into the static texts that L::str
 * and members such as L::play return, so a test has to call it first. ReplaceFrench puts a test's
 * own French file over the real one, and HasGlyphs asks a real Label whether its font can show a
 * text.
 */
#include "core/text/L.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/assets/Assets.h"
#include "engine/assets/Data.h"
#include "engine/base/Text.h"
#include "engine/platform/Files.h"
#include "engine/ui/Label.h"
#include "tests/support/EngineFixture.h"

namespace vantoro {
namespace {

// Used for both macro parameters of VANTORO_TEXT_KEYS, so keys of either kind end up as strings in
// one array.
#define KEY(key) #key,
constexpr const char* kKeys[] = {VANTORO_TEXT_KEYS(KEY, KEY)};

class LTest : public EngineFixture {
protected:
    void ReplaceFrench(std::string_view xml) {
        // Does nothing if the folder exists, so a test can replace the file several times.
        std::filesystem::create_directory(dataFolder.Path() + "texts");
        Files::WriteAtomically(dataFolder.Path() + "texts/LANG_FR.xml", xml);
        Assets::Overlay(dataFolder.Path());
    }

    /// As it stands, in capitals and in bold.
    bool HasGlyphs(const std::string& text) {
        label.SetText(text + Text::Upper(text) + "<b>" + text + Text::Upper(text) + "</b>");
        return !label.LacksGlyphs();
    }

    Label& label = SceneObject::Create("Label").Add<Label>();
};

TEST_F(LTest, EveryLanguageHasEveryTextAndEveryCharacterHasAGlyph) {
    // Proves that the check can fail: without this, a HasGlyphs that said yes to everything would
    // go unnoticed.
    ASSERT_FALSE(HasGlyphs("\U00013000"));
    for (int number = 0; number < kLanguageCount; ++number) {
        SCOPED_TRACE(NameOf(Language{number}));
        ASSERT_TRUE(L::init(Language{number}));
        for (std::string_view key : kKeys) {
            const std::string text = L::str(key);
            // This prefix marks a text that is missing or empty.
            EXPECT_FALSE(text.starts_with("STR_")) << text;
            // Works both ways: a placeholder key needs {0}, and no other text may contain it.
            EXPECT_EQ(text.find("{0}") != text.npos, key.ends_with("Placeholder")) << text;
            EXPECT_TRUE(HasGlyphs(text)) << text;
        }
        for (const auto& [key, translations] : Data::Load("texts/services.json").Members())
            EXPECT_TRUE(HasGlyphs(translations[L::lang_initialized].As<std::string>())) << key;
    }
}

TEST_F(LTest, MarkersSayWhatIsMissing) {
    // Covers an entry inside a group, an escaped character and an entry without text. All other
    // keys are absent.
    ReplaceFrench("<resources><group><s n='auto'>Auto &amp; co</s></group><s n='play'/></resources>");
    ASSERT_TRUE(L::init(Language::FR));
    // The key is auto, which C++ reserves, hence the underscore in the member's name.
    EXPECT_EQ(L::auto_, "Auto & co");
    EXPECT_EQ(L::play, "STR_play_FR_EMPTY");
    EXPECT_EQ(L::revive, "STR_revive_FR_NF");
    EXPECT_EQ(L::str(""), "NAME_OF_STRING_IS_EMPTY");
}

TEST_F(LTest, AFaultyResourceLeavesTheTextsAsTheyWere) {
    // German comes first so that there are known texts to keep.
    ASSERT_TRUE(L::init(Language::DE));
    for (const char* xml : {"<resources><s n='play'>a</s><s n='play'>b</s></resources>",
                            "<resources><s>a</s></resources>", "<other/>", "<resources>"}) {
        ReplaceFrench(xml);
        EXPECT_FALSE(L::init(Language::FR)) << xml;
        // In the first file play already has a text when the duplicate turns up, and that text
        // must not get through.
        EXPECT_EQ(L::play, "Spielen");
        EXPECT_EQ(L::lang_initialized, "DE");
    }
    // One past the last language.
    EXPECT_FALSE(L::init(Language{kLanguageCount}));
}

TEST(Language, FollowsTheSystemLocale) {
    using enum Language;
    // The part before the separator decides, whatever the region. It must match as a whole, or fry
    // would pass for French; languages without a translation get English.
    for (auto [locale, language] : {std::pair{"zh_TW", CHsimplified},
                                    {"uk", RU},
                                    {"de_AT.UTF-8", DE},
                                    {"es-419", ESspain},
                                    {"pt_BR", EN},
                                    {"fry", EN},
                                    {"", EN}})
        EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

}  // namespace
}  // namespace vantoro
