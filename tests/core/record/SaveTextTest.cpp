/*
 * Checks that a save survives the way from record to scrambled XML text and back. The tests spell
 * their XML in the clear: Scrambled turns it into what SaveText::Read takes, ReadXml fills a fresh
 * two-vehicle record from it, and XmlOf writes a record and unscrambles the result, so that whole
 * records can be compared as plain text. Reading and repairing are separate steps: Read throws
 * when the form of a text is wrong but lets through numbers that make no sense to the game, and
 * ResetInvalidValues, called after it, deals with those. The last tests push reader and writer to
 * the limit of SaveText::kMostBytes.
 */
#include "core/record/SaveText.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/record/LeaderboardUtility.h"
#include "engine/base/Text.h"
#include "tests/support/EngineFixture.h"

namespace vantoro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using SaveTextTest = EngineFixture;

// Passed to ResetInvalidValues as the number of styles, so index 7 stays and index 8 is reset.
constexpr int kVisualStyles = 8;
// The grey also shows how a channel is rounded: 0.5 of 255 is 127.5, which is written as 80, that
// is 128.
constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kGrey{0.5f, 0.5f, 0.5f};
// A save lacking some of these is refused: RefusesFaultyTexts tries one with just the version and
// the language.
constexpr char kMandatory[] =
    "<version>1</version><language>EN</language>"
    "<soundVol>1</soundVol><musicVol>1</musicVol><cameraZoom>0</cameraZoom>";

// No value is a new record's.
constexpr char kEveryElement[] =
    "<Global><version>1</version><antialiasing>8</antialiasing><resolution>55</resolution>"
    "<AmountOfGamesPlayed>12</AmountOfGamesPlayed><visualStyleIndex>2</visualStyleIndex>"
    "<vehicleIndexChosen>1</vehicleIndexChosen><TotalTimePlayed>3600</TotalTimePlayed><d>-4</d>"
    "<language>CHsimplified</language><pausePosition>3</pausePosition><shadowQuality>4</shadowQuality>"
    "<tireSmokeQuality>2</tireSmokeQuality><screenOrientation>1</screenOrientation>"
    "<infiniteInitialDifficulty>2</infiniteInitialDifficulty><controlsInput>1</controlsInput>"
    "<controlsInverse>True</controlsInverse><vsync>True</vsync><snow>False</snow>"
    "<uiPostProcessing>True</uiPostProcessing><pcFullscreen>False</pcFullscreen><bloom>False</bloom>"
    "<chromaticAberration>True</chromaticAberration><consentPersonalizedAds>True</consentPersonalizedAds>"
    "<consentPersonalizedAdsShown>True</consentPersonalizedAdsShown><cloudAutosave>False</cloudAutosave>"
    "<thuB>True</thuB><onyB>True</onyB><scoB>True</scoB><twiB>True</twiB><legB>True</legB><renB>True</renB>"
    "<apexB>True</apexB><cyberB>True</cyberB><rangB>True</rangB><duskB>True</duskB>"
    "<debugVersion>&lt;ü&amp;禅😀</debugVersion><soundVol>0.250</soundVol><musicVol>0.063</musicVol>"
    "<cameraZoom>0.900</cameraZoom><uiScale>0.000</uiScale>"
    "<VehicleColors><V><m>Blade</m><c>FF0000</c><c>808080</c><c>808080</c></V>"
    "<V><m>Onyx</m><c>808080</c><c>808080</c><c>00FF00</c></V></VehicleColors>"
    "<leaderboardRecordList><record><date>630000000000000000</date><distance>1234</distance>"
    "<difficulty>1</difficulty><mode>1</mode></record></leaderboardRecordList>"
    "<trackBestTimeLevels><p><k1>first</k1><k2>2</k2><v>12.346</v></p></trackBestTimeLevels></Global>";

// The vehicles and their slots have to exist before a text is read, because its colours go into
// slots that are already there. Two vehicles also make 1 the highest valid vehicleIndexChosen.
Global NewRecord() {
    Global record;
    const MaterialColorNameStruct slot(nullptr, kGrey, "_Color", VehiclePaintPart::Body, 0);
    for (VehicleModel model : {VehicleModel::Blade, VehicleModel::Onyx})
        record.vehicleInfoArray.push_back({.vehicleModel = model, .materialColorArray = {slot, slot, slot}});
    return record;
}

// The last argument of EncDec gives the direction: true scrambles, false undoes it with the same
// shift.
std::string Scrambled(std::string_view xml) { return Global::EncDec(xml, Global::shift, true); }
// Takes a copy because Write can change the record it is given: it removes elements of other
// builds that do not fit.
std::string XmlOf(Global record) { return Global::EncDec(SaveText::Write(record), Global::shift, false); }
/// The elements come first, so they also override the mandatory ones.
std::string SaveWith(const std::string& elements) { return "<Global>" + elements + kMandatory + "</Global>"; }

// For texts that must be accepted. If Read throws, the exception leaves this function and fails
// the calling test.
Global ReadXml(std::string_view xml) {
    Global record = NewRecord();
    EXPECT_TRUE(SaveText::Read(Scrambled(xml), record));
    return record;
}

// A count of zero or less gives an empty string.
std::string Repeated(std::string_view text, int count) {
    std::string repeated;
    while (count-- > 0) repeated += text;
    return repeated;
}

TEST(Scrambler, ShiftsOnlyCharacters32To255AndWrapsAround) {
    const std::string plain = Text::Encode(U"\n Aø\u00F9\u00FF\u0100😀");
    const std::string scrambled = Text::Encode(U"\n'H\u00FF &\u0100😀");
    EXPECT_EQ(Global::EncDec(plain, 7, true), scrambled);
    EXPECT_EQ(Global::EncDec(scrambled, 7, false), plain);
}

TEST_F(SaveTextTest, EveryFieldIsWrittenInTheFixedFormatAndReadBack) {
    Global record = NewRecord();
    record.antialiasing = 8, record.resolution = 55, record.AmountOfGamesPlayed = 12;
    // Most enumerations are written as their number, such as TopRight as 3 and Ultra as 4, so
    // renumbering one changes what old saves mean. The language is written by its name.
    record.visualStyleIndex = 2, record.vehicleIndexChosen = 1, record.TotalTimePlayed = 3600, record.d = -4;
    record.language = Language::CHsimplified, record.pausePosition = ButtonPosition::TopRight;
    record.shadowQuality = ShadowQuality::Ultra, record.tireSmokeQuality = TireSmokeQuality::High;
    record.screenOrientation = Orientation::Portrait, record.controlsInput = ControlsInput::Tilt;
    record.infiniteInitialDifficulty = InitialDifficulty::Extreme;
    record.controlsInverse = record.vsync = record.uiPostProcessing = record.chromaticAberration = true;
    // Of the switches whose names end in B, cyberB alone is set here, yet the expected text has
    // True for them all.
    record.consentPersonalizedAds = record.consentPersonalizedAdsShown = record.cyberB = true;
    record.snow = record.pcFullscreen = record.bloom = record.cloudAutosave = false;
    record.debugVersion = "<ü&禅😀";
    // Three decimals are written. 0.0625 is exact in binary and thus a true tie: it must become
    // 0.063, where rounding ties to even would give 0.062.
    record.soundVol = 0.25f, record.musicVol = 0.0625f, record.cameraZoom = 0.9f, record.uiScale = 0;
    // Channels outside 0 to 1 are clamped when written, so this colour becomes FF0000.
    record.vehicleInfoArray[0].materialColorArray[0].color = {1.5f, -1, 0};
    record.vehicleInfoArray[1].materialColorArray[2].color = kGreen;
    record.leaderboardRecordList = {
        {630'000'000'000'000'000, 1234, InitialDifficulty::Hard, InfinityMode::Zen}};
    record.trackBestTimeLevels[{"first", 2}] = 12.3456f;

    // Comparing the whole text also fixes the order of the elements, not just their values.
    EXPECT_EQ(XmlOf(record), kEveryElement);
    // The texts are compared rather than the records, since rounding to three decimals loses
    // digits: 12.3456 comes back as 12.346.
    EXPECT_EQ(XmlOf(ReadXml(kEveryElement)), kEveryElement);
}

TEST_F(SaveTextTest, ReadsWhatAnotherWriterMightHaveWritten) {
    // The declaration names utf-16 although the text is not, and this must not mislead the reader.
    // Attributes, comments, blanks between elements and a different order must not matter either.
    const Global record = ReadXml(R"(<?xml version="1.0" encoding="utf-16"?>
        <Global note='by hand'> <!-- in no order -->
          <cameraZoom>5e-1</cameraZoom> <musicVol> .5 </musicVol> <soundVol>0</soundVol>
          <d> +42 </d> <d>7</d> <unknown><d>9</d></unknown> <version>0</version>
          <language>en</language> <vsync>tRUE</vsync> <thuB>False</thuB> <pausePosition>7</pausePosition>
          <debugVersion> a<![CDATA[<b>]]>&#x63; </debugVersion>
          <VehicleColors><group>
            <V><c>fff</c></V>
            <V><m>Bicycle</m><m>2</m><c>FF0000</c><c>zz</c><c>0f0f</c><c>123456</c></V>
          </group></VehicleColors>
          <leaderboardRecordList>
            <record><mode>Zen</mode><difficulty>Hard</difficulty><distance>5</distance><date>-1</date></record>
          </leaderboardRecordList>
        </Global>)");

    EXPECT_EQ(record.cameraZoom, 0.5f);
    EXPECT_EQ(record.musicVol, 0.5f);
    // The text has no uiScale, so the value of the new record stays.
    EXPECT_EQ(record.uiScale, 1);
    // The first of two equal elements counts, which SaveWith relies on. The 9 is not a candidate
    // because it sits inside another element.
    EXPECT_EQ(record.d, 42);
    EXPECT_EQ(record.language, Language::EN);
    // True and False are read in any mix of capitals. The False given for thuB does not switch it
    // off.
    EXPECT_TRUE(record.vsync && record.thuB);
    // Reading keeps a number that has no enumerator; ResetInvalidValues sorts it out later.
    EXPECT_EQ(record.pausePosition, ButtonPosition{7});
    // Blanks count in a text value, unlike around a number, and the CDATA section and the
    // character reference join the letters around them.
    EXPECT_EQ(record.debugVersion, " a<b>c ");
    const auto colored = [](Color color) { return testing::Field(&MaterialColorNameStruct::color, color); };
    // The fff belongs to a V that names no vehicle, so it colours nothing.
    EXPECT_THAT(record.vehicleInfoArray[0].materialColorArray, testing::Each(colored(kGrey)));
    // The first m names no known vehicle here, and the 2 after it leads to the second one. Of its
    // colours, zz is unreadable and leaves the slot grey, 0f0f is the short form with an alpha
    // digit and gives green, and the fourth has no slot left.
    EXPECT_THAT(record.vehicleInfoArray[1].materialColorArray,
                ElementsAre(colored(kRed), colored(kGrey), colored(kGreen)));
    // Names are accepted for the enumerations as well as numbers, and the impossible date passes
    // at this stage.
    EXPECT_THAT(record.leaderboardRecordList,
                ElementsAre(LeaderboardRecord{-1, 5, InitialDifficulty::Hard, InfinityMode::Zen}));
    // Only the unknown element is kept for writing back. The second d is one this build reads, so
    // keeping it would bring a stale value into each later save.
    EXPECT_EQ(record.otherBuildsElements, "<unknown><d>9</d></unknown>");
}

// Another build of the game, older or newer, saves elements that this one does not read: they are written
// back as they were, after this build's own, and stay at every save after. Only where the text would be too
// long to read back do they go, the longest first, and only as many as that takes.
TEST_F(SaveTextTest, KeepsWhatAnotherBuildWroteThatItDoesNotRead) {
    const std::string others = R"(<ghostCar lap="3"><c>ff00ff</c></ghostCar><newSetting>2</newSetting>)";
    // The unknown elements stand before d here, so the check on the written text shows that they
    // move behind this build's own.
    Global record = ReadXml(SaveWith(others + "<d>5</d>"));
    EXPECT_EQ(record.d, 5);
    const std::string written = XmlOf(record);
    EXPECT_THAT(written, testing::EndsWith("<trackBestTimeLevels/>" + others + "</Global>"));
    // A second round must change nothing, or the kept elements would pile up or wander from save
    // to save.
    EXPECT_EQ(XmlOf(ReadXml(written)), written);

    // Together with the 8192 bytes of the version this exceeds kMostBytes by at least 4096, so
    // something has to go. Dropping the long element is enough, and the two short ones must
    // survive.
    record.otherBuildsElements += "<long>" + std::string(SaveText::kMostBytes - 4096, 'x') + "</long>";
    record.debugVersion = std::string(8192, 'v');
    // Write is called directly because XmlOf would work on a copy and hide what happens to the
    // record.
    const std::string shortened = Global::EncDec(SaveText::Write(record), Global::shift, false);
    EXPECT_THAT(shortened, testing::EndsWith("<trackBestTimeLevels/>" + others + "</Global>"));
    // The dropped element leaves the record too, so the record matches the text just written.
    EXPECT_EQ(record.otherBuildsElements, others);
}

TEST_F(SaveTextTest, RefusesFaultyTexts) {
    // Fine on its own; given twice, it repeats the key of level a and difficulty 0.
    const std::string bestTime = "<p><k1>a</k1><k2>0</k2><v>1</v></p>";
    // Each text breaks a rule of form, not of range. Examples are two roots in one text,
    // 2147483648, which is one more than an int holds, 1 where True or False is needed, an empty
    // number, a surrogate (D800), which is not a character, and a record without its distance. The
    // 200,000 nested elements must end in an exception rather than exhaust the stack, and the last
    // text is longer than kMostBytes through blanks alone.
    for (const std::string& xml : std::vector<std::string>{
             "",
             "not XML",
             std::string("<Other>") + kMandatory + "</Other>",
             SaveWith("") + SaveWith(""),
             "<Global><version>1</version><language>EN</language></Global>",
             SaveWith("<d>x</d>"),
             SaveWith("<d>2147483648</d>"),
             SaveWith("<d>1.5</d>"),
             SaveWith("<thuB>1</thuB>"),
             SaveWith("<uiScale/>"),
             SaveWith("<debugVersion>&#xD800;</debugVersion>"),
             SaveWith("<VehicleColors><V><m>Dusk</m></V></VehicleColors>"),
             SaveWith("<leaderboardRecordList><record><date>1</date></record></leaderboardRecordList>"),
             SaveWith("<trackBestTimeLevels>" + bestTime + bestTime + "</trackBestTimeLevels>"),
             SaveWith(Repeated("<V>", 200'000) + Repeated("</V>", 200'000)),
             SaveWith(std::string(SaveText::kMostBytes, ' ')),
         }) {
        Global record = NewRecord();
        // The message shows just the beginning, as the nested text alone has 1.4 million
        // characters.
        EXPECT_THROW(SaveText::Read(Scrambled(xml), record), std::runtime_error) << xml.substr(0, 100);
    }
}

// Cuts fall between bytes, so some split a character. The sample has to end exactly with its
// closing tag: if anything optional followed, the longest cuts would still be complete saves and
// be accepted.
TEST_F(SaveTextTest, RefusesATextCutAnywhere) {
    const std::string text = Scrambled(kEveryElement);
    for (std::size_t length = 0; length < text.size(); ++length) {
        Global record = NewRecord();
        EXPECT_THROW(SaveText::Read(text.substr(0, length), record), std::runtime_error) << length;
    }
}

TEST_F(SaveTextTest, ValuesThatTheGameCannotStoreTakeTheirDefaults) {
    // Many of these lie right beside a value that stays: vehicle 2 of two vehicles, style 8 of
    // eight, a version one byte too long, a scale of 1.001. The volumes and the zoom come before
    // the mandatory ones and therefore win over them.
    Global record = ReadXml(SaveWith(
        "<vehicleIndexChosen>2</vehicleIndexChosen><resolution>2147483647</resolution>"
        "<antialiasing>3</antialiasing><visualStyleIndex>8</visualStyleIndex><d>-1</d>"
        "<TotalTimePlayed>-2147483646</TotalTimePlayed><AmountOfGamesPlayed>-1</AmountOfGamesPlayed>"
        "<pausePosition>4</pausePosition><shadowQuality>5</shadowQuality><tireSmokeQuality>3</"
        "tireSmokeQuality>"
        "<controlsInput>-1</controlsInput><screenOrientation>7</screenOrientation>"
        "<infiniteInitialDifficulty>3</infiniteInitialDifficulty>"
        "<debugVersion>" +
        std::string(Global::kMostVersionBytes + 1, 'v') +
        "</debugVersion>"
        "<soundVol>NaN</soundVol><musicVol>10</musicVol><cameraZoom>-1e30</cameraZoom><uiScale>1.001</"
        "uiScale>"));
    record.ResetInvalidValues(kVisualStyles);
    // Comparing all of the text also shows that the repair leaves the other fields alone.
    EXPECT_EQ(XmlOf(record), XmlOf(NewRecord()));

    // The first count is one above 630720000, which EveryValueThatTheGameCanStoreStays expects to
    // be kept.
    for (const char* counts : {"<TotalTimePlayed>630720001</TotalTimePlayed>",
                               "<AmountOfGamesPlayed>2147483647</AmountOfGamesPlayed>"}) {
        Global counted = ReadXml(SaveWith(counts));
        counted.ResetInvalidValues(kVisualStyles);
        EXPECT_EQ(XmlOf(counted), XmlOf(ReadXml(SaveWith("")))) << counts;
    }
}

// Repaired, such a record would be a best that no run set.
TEST_F(SaveTextTest, BestsThatNoPlayerSetAreDropped) {
    // The numbers are passed as text, so that a test can also give forms such as NaN or 1e-30.
    const auto distance = [](std::string_view date, std::string_view metres, std::string_view difficulty,
                             std::string_view mode) {
        return fmt::format(
            "<record><date>{}</date><distance>{}</distance><difficulty>{}</difficulty>"
            "<mode>{}</mode></record>",
            date, metres, difficulty, mode);
    };
    const auto time = [](std::string_view level, std::string_view difficulty, std::string_view seconds) {
        return fmt::format("<p><k1>{}</k1><k2>{}</k2><v>{}</v></p>", level, difficulty, seconds);
    };
    // A date within the accepted range, so that the first four records fail through their
    // difficulty, mode or distance alone.
    const std::string date = "638000000000000000";
    // Each entry breaks one rule, often by a single step: 100000001 metres, a date one tick past
    // the last that is kept, 0.999 seconds where 1 is the least, 86401 where 86400 is the most,
    // and a level id one byte too long.
    Global record = ReadXml(SaveWith(
        "<leaderboardRecordList>" + distance(date, "5000", "3", "0") + distance(date, "5000", "0", "-1") +
        distance(date, "-1", "0", "0") + distance(date, "100000001", "0", "0") +
        distance("-1", "5", "0", "0") + distance("3155378976000000000", "5", "0", "0") +
        "</leaderboardRecordList><trackBestTimeLevels>" + time("a", "0", "NaN") + time("b", "0", "1e-30") +
        time("c", "0", "0.999") + time("d", "0", "0") + time("e", "0", "-1") + time("f", "0", "1e9") +
        time("g", "0", "86401") + time("h", "3", "10") + time("i", "-1", "10") +
        time(std::string(Global::kMostLevelIdBytes + 1, 'j'), "0", "10") + "</trackBestTimeLevels>"));
    record.ResetInvalidValues(kVisualStyles);
    // The lists must come out empty, with no default entry put in place of a dropped one.
    EXPECT_EQ(XmlOf(record), XmlOf(ReadXml(SaveWith(""))));
}

TEST_F(SaveTextTest, EveryValueThatTheGameCanStoreStays) {
    Global valid = ReadXml(kEveryElement);
    valid.ResetInvalidValues(kVisualStyles);
    std::string expected = kEveryElement;
    // The 9 is the length of the replaced element.
    expected.replace(expected.find("<d>-4</d>"), 9, "<d>0</d>");  // A balance never falls below 0.
    EXPECT_EQ(XmlOf(valid), expected);

    // The same id can stand twice in the list of times, because the key is the level together with
    // the difficulty.
    const std::string guid = "0f8c1a2e-55b1-4c1e-9d0a-3b7e6f1c2d4a",
                      longestId(Global::kMostLevelIdBytes, 'i');
    // These are the outermost values that stay, so they fix the limits from the inside. They have
    // to be spelled as the writer spells them, 1.000 rather than 1, because the check looks for
    // the element as a piece of the written text.
    for (const std::string& element : std::vector<std::string>{
             "<resolution>50</resolution>",
             "<resolution>100</resolution>",
             "<antialiasing>0</antialiasing>",
             "<visualStyleIndex>0</visualStyleIndex>",
             "<visualStyleIndex>7</visualStyleIndex>",
             "<d>2147483647</d>",
             "<screenOrientation>0</screenOrientation>",
             "<musicVol>1.000</musicVol>",
             "<soundVol>0.000</soundVol>",
             "<cameraZoom>1.000</cameraZoom>",
             "<uiScale>0.000</uiScale>",
             "<TotalTimePlayed>0</TotalTimePlayed>",
             "<TotalTimePlayed>630720000</TotalTimePlayed>",
             "<AmountOfGamesPlayed>630720000</AmountOfGamesPlayed>",
             "<debugVersion>" + std::string(Global::kMostVersionBytes, 'v') + "</debugVersion>",
             "<leaderboardRecordList><record><date>0</date><distance>100000000</distance>"
             "<difficulty>2</difficulty><mode>1</mode></record></leaderboardRecordList>",
             "<leaderboardRecordList><record><date>3155378975999999999</date><distance>0</distance>"
             "<difficulty>0</difficulty><mode>0</mode></record></leaderboardRecordList>",
             "<trackBestTimeLevels><p><k1>" + guid + "</k1><k2>0</k2><v>1.000</v></p><p><k1>" + guid +
                 "</k1><k2>2</k2><v>86400.000</v></p><p><k1>" + longestId +
                 "</k1><k2>1</k2><v>75.500</v></p></trackBestTimeLevels>",
         }) {
        Global record = ReadXml(SaveWith(element));
        record.ResetInvalidValues(kVisualStyles);
        EXPECT_THAT(XmlOf(record), HasSubstr(element));
    }
}

/// Repeats `item`, numbered from 0, for as long as the text of the save stays within `bytes`.
std::string SaveFilledTo(std::size_t bytes, std::string_view before, std::string_view item,
                         std::string_view after) {
    // Starts from the scrambled size of everything but the items, because the limit applies to the
    // scrambled text.
    std::size_t size = Scrambled(SaveWith(std::string(before) + std::string(after))).size();
    std::string items;
    for (int i = 0;; ++i) {
        // The running number makes the items differ, as equal keys in the list of times would be
        // refused.
        const std::string next = fmt::format(fmt::runtime(item), i);
        size += Scrambled(next).size();  // Scrambled character by character.
        // Returns without the item that went over; a text of exactly the allowed size still counts
        // as fitting.
        if (size > bytes) return SaveWith(std::string(before) + items + std::string(after));
        items += next;
    }
}

TEST_F(SaveTextTest, EveryRecordThatGoesLiveWritesATextThatReadsBackAsItWas) {
    // The escapes: & and control characters take 5 bytes each when written, > and < 4.
    const std::string worst = "<![CDATA[" + std::string(Global::kMostVersionBytes, '&') + "]]>";
    // Control characters are given as references of 5 bytes each, so they do not grow when
    // written, unlike the ampersands in CDATA, which go from 1 byte to 5.
    const std::string controls = Repeated("&#x1;", Global::kMostVersionBytes);
    // Leaves 6 bytes for the number that SaveFilledTo appends, so each id has exactly the greatest
    // length.
    const std::string idOfAmpersands = "<![CDATA[" + std::string(Global::kMostLevelIdBytes - 6, '&') + "]]>";
    // These are the texts that could grow on their way through the game: 1,100,000 characters >
    // would take 4,400,000 bytes when written. In the one with line breaks, XML turns a plain \r\n
    // into \n but keeps a carriage return given as &#xD;, so the writer has to escape that one or
    // it would be lost at the next reading.
    for (const std::string& xml : std::vector<std::string>{
             SaveWith(""),
             kEveryElement,
             SaveWith("<debugVersion>" + std::string(1'100'000, '>') + "</debugVersion>"),
             SaveWith("<debugVersion>" + worst + "</debugVersion>"),
             SaveWith("<debugVersion>" + controls + "</debugVersion>"),
             SaveWith("<debugVersion>a&#xD;b\r\nc</debugVersion>"),
             SaveFilledTo(SaveText::kMostBytes, "<VehicleColors>", "<V><m>Onyx</m><c>{:06X}</c></V>",
                          "</VehicleColors>"),
             SaveFilledTo(SaveText::kMostBytes, "<trackBestTimeLevels>",
                          "<p><k1>" + idOfAmpersands + "{:06}</k1><k2>0</k2><v>1</v></p>",
                          "</trackBestTimeLevels>"),
             SaveFilledTo(
                 SaveText::kMostBytes, "<leaderboardRecordList>",
                 "<record><date>{}</date><distance>1</distance><difficulty>0</difficulty><mode>1</mode>"
                 "</record>",
                 "</leaderboardRecordList>"),
         }) {
        const std::string scrambled = Scrambled(xml);
        // A longer text would be refused at once and would show nothing about the writer.
        ASSERT_LE(scrambled.size(), SaveText::kMostBytes);
        Global accepted = NewRecord();
        ASSERT_TRUE(SaveText::Read(scrambled, accepted));
        // The repair belongs between reading and writing: it removes the overlong values that
        // could make the written text exceed the limit.
        accepted.ResetInvalidValues(kVisualStyles);
        const std::string written = SaveText::Write(accepted);

        Global again = NewRecord();
        EXPECT_LE(written.size(), SaveText::kMostBytes) << xml.substr(0, 100);
        ASSERT_NO_THROW(SaveText::Read(written, again)) << xml.substr(0, 100);
        again.ResetInvalidValues(kVisualStyles);
        // Reading and repairing the game's own save must change nothing, so the second text equals
        // the first byte for byte.
        EXPECT_EQ(SaveText::Write(again), written) << xml.substr(0, 100);
    }
}

TEST_F(SaveTextTest, TheWriterRefusesATextTooLongToReadBack) {
    Global record = NewRecord();
    // Each > is written as 4 bytes, so the version alone fills the limit and the tags around it go
    // beyond. There are no elements of other builds to drop, and Write does not shorten the
    // version, so it has to throw.
    record.debugVersion = std::string(SaveText::kMostBytes / 4, '>');
    EXPECT_THROW(SaveText::Write(record), std::length_error);
}

TEST_F(SaveTextTest, KeepsOnlyTheBestDistanceOfEachPeriod) {
    // The three share the default difficulty and mode and so compete with each other. Ticks 1 and
    // 2 are far outside any recent period.
    const LeaderboardRecord today{LeaderboardUtility::NowTicks(), 500}, longAgo{1, 900}, beaten{2, 800};
    Global record = NewRecord();
    record.leaderboardRecordList = {beaten, longAgo, today};
    // The run of today is the best of three periods although it is the shortest, since no other
    // falls into them. Over all time 900 beats 800, so the beaten one disappears.
    EXPECT_THAT(ReadXml(XmlOf(record)).leaderboardRecordList, ElementsAre(today, today, today, longAgo));
}

}  // namespace
}  // namespace vantoro
