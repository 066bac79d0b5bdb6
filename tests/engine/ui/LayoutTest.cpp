/*
 * Checks where rectangles, lines of text and finally pixels end up. The Layout tests build widgets
 * and read their screen areas, which must follow a change of size, visibility or window at once,
 * as no frame is run in between. The TextLines tests use the text layout alone, without a fixture,
 * and the Picture tests count or compare pixels of screenshots.
 */
#include <gmock/gmock.h>

#include "engine/render/Rendering.h"
#include "engine/render/resources/Texture.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiAnimator.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/CanvasGroup.h"
#include "engine/ui/text/TextLayout.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/UiAudit.h"

namespace vantoro {
namespace {

using namespace Widgets;
using testing::ElementsAre;
using testing::HasSubstr;

using Layout = UiFixture;

// Gives left, bottom, right and top in whole pixels, with y counted upwards.
std::array<int, 4> Corners(const UiRect& rect) {
    const Area area = rect.ScreenArea();
    return {RoundToInt(area.min.x), RoundToInt(area.min.y), RoundToInt(area.max.x), RoundToInt(area.max.y)};
}

TEST_F(Layout, AnchorsFollowTheScreenAndTheScaler) {
    const UiRect& corner = Box(*canvas, "Corner").Place(Anchor::kTopRight, {-10, -20}).Sized(100, 50);
    // On a screen of 1280 by 720 the right edge is 1280 - 10 and the top 720 - 20. At 360 by 1000
    // the scaler halves everything, offsets included: 360 - 5 = 355, 1000 - 10 = 990, and a box of
    // 50 by 25.
    EXPECT_THAT(Corners(corner), ElementsAre(1170, 650, 1270, 700));
    Display::Resize({360, 1000});
    EXPECT_THAT(Corners(corner), ElementsAre(305, 965, 355, 990));
}

TEST_F(Layout, ARowSharesSpareRoomAndClosesUpRoundHiddenChildren) {
    UiRect& row = Row(*canvas, "Row", 10).Place(Anchor::kBottomLeft).Sized(420, 0);
    const UiRect &fixed = Box(row, "Fixed").Sized(100, 40), &one = Box(row, "One").Grow(1),
                 &two = Box(row, "Two").Grow(2);
    // The fixed box and two gaps take 120 of 420; the other 300 are shared 1 to 2, as 100 and 200.
    // The row was given no height, and takes the 40 of its tallest child.
    EXPECT_THAT(Corners(one), ElementsAre(110, 0, 210, 40));
    EXPECT_THAT(Corners(two), ElementsAre(220, 0, 420, 40));
    one.GetObject().SetActive(false);
    EXPECT_THAT(Corners(fixed), ElementsAre(0, 0, 100, 40));
    // The hidden child gives up its gap too: 420 - 100 - 10 = 310.
    EXPECT_THAT(Corners(two), ElementsAre(110, 0, 420, 40));
}

TEST_F(Layout, APanelGrowsWithItsContentUntilItsListMustScroll) {
    UiRect& panel = Panel(*canvas, "Panel");
    const UiRect& footer = Box(panel, "Footer").Sized(0, 100);
    UiRect& item = Box(*ScrollList(panel, "List").content, "Item").Sized(0, 100);
    const float height = panel.ScreenArea().Size().y;
    item.size.y += 50;
    EXPECT_FLOAT_EQ(panel.ScreenArea().Size().y, height + 50);
    item.size.y = 5000;
    // The panel stops growing at the screen's height less its margins. From there only the list
    // gives way, and the footer keeps its full height.
    EXPECT_FLOAT_EQ(panel.ScreenArea().Size().y, 720 - 2 * Metrics::kMargin);
    EXPECT_FLOAT_EQ(footer.ScreenArea().Size().y, 100);
}

// Breaks the text at a width in ems, with ample height, and returns the characters of each line.
// Spaces at a break are gone.
std::vector<std::u32string> LinesOf(const std::string& text, float ems) {
    TextLayout layout;
    layout.SetText(text, {});
    std::vector<std::u32string> lines;
    for (const auto& line : layout.Fit({.width = ems, .height = 99, .wrap = true}).lines) {
        lines.emplace_back();
        for (const auto& glyph : line.glyphs) lines.back() += glyph.character;
    }
    return lines;
}

TEST(TextLines, BreakAtSpacesAndBetweenIdeographsButNotBeforeClosingMarks) {
    EXPECT_THAT(LinesOf("one two\nтри четыре", 4), ElementsAre(U"one two", U"три", U"четыре"));
    // Four ideographs fill a line, but the full stop would then begin the next one, so the
    // character before it moves down as well.
    EXPECT_THAT(LinesOf("あいうえ。おか「きく」", 4), ElementsAre(U"あいう", U"え。おか", U"「きく」"));
    // Known tags vanish; an unknown tag and a lone bracket stay as text.
    EXPECT_THAT(LinesOf("<b>a<color=#FF0000>b</color></b> <i> 1<2", 99), ElementsAre(U"ab <i> 1<2"));
    // Each line takes at least one character even when nothing fits, so the breaking comes to an
    // end.
    EXPECT_THAT(LinesOf("abc", 0), ElementsAre(U"a", U"b", U"c"));
}

TEST(TextLines, ALineTooLongEvenShrunkEndsWhereItFitsInAnEllipsis) {
    TextLayout layout;
    layout.SetText("one two three", {});
    const float natural = layout.NaturalWidth();
    EXPECT_NE(layout.Ellipsis().index, 0u) << "a font draws it";

    const TextLayout::Block cut =
        layout.Fit({.width = natural / 2, .height = 2, .leastScale = 0.8f, .cut = true});
    ASSERT_EQ(cut.lines.size(), 1u);
    EXPECT_TRUE(cut.lines[0].cut);
    EXPECT_FALSE(cut.overflows);
    // Fitting by size alone would need a scale of 0.5, so it stops at the least allowed, 0.8, and
    // the rest is cut. The width is given before scaling; the room left over must be smaller than
    // one ellipsis.
    EXPECT_FLOAT_EQ(cut.scale, 0.8f);
    EXPECT_LE(cut.width * cut.scale, natural / 2 + 0.01f);
    EXPECT_GT(cut.width * cut.scale, natural / 2 - layout.Ellipsis().advance);
    EXPECT_EQ(cut.lines[0].glyphs.front().character, U'o');

    // Only what shrinking cannot mend is cut.
    const TextLayout::Block shrunk =
        layout.Fit({.width = natural * 0.9f, .height = 2, .leastScale = 0.8f, .cut = true});
    EXPECT_FALSE(shrunk.lines[0].cut);
    // A scale of 0.9 is still allowed, so all 13 characters stay, spaces included.
    EXPECT_EQ(shrunk.lines[0].glyphs.size(), 13u);
    EXPECT_TRUE(layout.Fit({.width = natural / 2, .height = 2, .leastScale = 0.8f}).overflows) << "uncut";
}

TEST_F(Layout, TheAuditFindsWhatShrinkingCannotMend) {
    Label& label = Line(*canvas, "Label", "SHRINKS TO FIT");
    const float natural = label.Rect().ScreenArea().Size().x;
    // Shrinking can still mend 0.7 of the natural width, but not the 0.4 tried below.
    label.Rect().size.x = 0.7f * natural;
    EXPECT_THAT(AuditInterface(), testing::IsEmpty());
    EXPECT_LE(label.TextArea().Size().x, 0.7f * natural + 1);

    label.Rect().size.x = 0.4f * natural;
    Line(*canvas, "Over", "OVER");
    // Accounts for two of the four findings: its text is a marker, and it starts 20 units left of
    // the screen.
    Line(*canvas, "Edge", "STR_edge_EN_NF").Rect().Place(Anchor::kTopLeft, {-20, 0});
    EXPECT_THAT(AuditInterface(), ElementsAre(HasSubstr("does not fit"), HasSubstr("is a marker"),
                                              HasSubstr("overlaps"), HasSubstr("is cut off")));
}

class Picture : public UiFixture {
protected:
    Picture() {
        // The restart calls for a new canvas. With the reference resolution equal to the window,
        // one unit is one pixel.
        Restart({.video = Video::Offscreen, .width = 200, .height = 200});
        MakeCanvas();
        scaler->referenceResolution = {200, 200};
    }
    /// Of the pixels that are mostly red.
    static int CountRed(const Image& image) {
        // The limit on green keeps white out, whose red is just as high.
        return static_cast<int>(
            std::ranges::count_if(image.pixels, [](Color32 c) { return c.r > 128 && c.g < 64; }));
    }
    static constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1};
};

TEST_F(Picture, DrawsInOrderWithCornersFadesAndClipping) {
    UiImage& raised = Fill(*canvas, "Raised", kRed);
    raised.Rect().Place(Anchor::kBottomLeft).Sized(40, 40);
    raised.shape.chamfer = 10;
    // A canvas of its own with a higher order puts this above the cover, although the cover is
    // added later.
    raised.GetObject().Add<Canvas>().sortingOrder = 1;
    Line(*canvas, "Hidden", "HIDDEN", 50).color = kRed;
    Fill(*canvas, "Cover", kBlue).Rect().Stretch();
    ScrollView& list = ScrollList(*canvas, "List");
    list.Rect().Place(Anchor::kTopRight).Sized(50, 50).GetObject().Add<CanvasGroup>().alpha = 0.4f;
    Fill(*list.content, "Long", kWhite).Rect().Sized(0, 500);

    const Image image = Rendering::Screenshot();
    // Two chamfered corners are missing, each a triangle of 10 * 10 / 2 = 50 pixels. The samples
    // below show that the bottom left corner is whole and the top left one cut.
    EXPECT_NEAR(CountRed(image), 40 * 40 - 10 * 10, 25);
    EXPECT_EQ(image.At(1, 1), Color32::From(kRed));
    EXPECT_EQ(image.At(1, 38), Color32::From(kBlue));
    // White at 0.4 over blue gives 0.4 * 255 = 102 in green. The list ends at y = 150, and its
    // content of 500 must not show below that.
    EXPECT_NEAR(image.At(175, 151).g, 102, 2);
    EXPECT_EQ(image.At(175, 148), Color32::From(kBlue));
}

TEST_F(Picture, ABitmapStandsUprightAndLeavesTheTextAfterItAlone) {
    Image halves(1, 2, Color32::From(kBlue));
    // Row 1 is the upper one, so white has to appear at the top.
    halves.At(0, 1) = Color32::From(kWhite);
    UiImage& image = Fill(*canvas, "Bitmap", kWhite);
    image.Rect().Stretch();
    Line(*canvas, "Text", "TEXT", 50).color = kRed;
    const int ink = CountRed(Rendering::Screenshot());

    image.bitmap = Texture::Create(halves, TextureFilter::Point);
    const Image picture = Rendering::Screenshot();
    EXPECT_EQ(picture.At(100, 20), Color32::From(kBlue));
    EXPECT_EQ(picture.At(100, 180), Color32::From(kWhite));
    // The edges of letters mix with what lies behind: a pixel 60 percent red has a green of 102
    // over white and is not counted, but 0 over blue and is. Hence the tolerance.
    EXPECT_NEAR(CountRed(picture), ink, ink / 4);
}

TEST_F(Picture, TextSurvivesAFullAtlasAndAPulseEndsAtRest) {
    Label& label = Line(*canvas, "Label", "<color=#FF0000>Я語</color>A", 60);
    const Image before = Rendering::Screenshot();
    EXPECT_GT(CountRed(before), 500);
    // Rules out shrinking, so that thirty sizes from 400 to 429 are really drawn and crowd the
    // glyph atlas. The text must still come out right at 60.
    label.leastScale = 1;
    for (label.fontSize = 400; label.fontSize < 430; ++label.fontSize) RunFrames();
    label.fontSize = 60;

    auto& animator = label.GetObject().Add<UiAnimator>();
    animator.AddMotion("Pulse", {.seconds = 0.1f, .scale = 1.4f});
    animator.SetTrigger(UiAnimator::TriggerId("Pulse"));
    // At a scale of 1.4 the area grows 1.96 times, well over the 1.5 asked for.
    EXPECT_GT(CountRed(Rendering::Screenshot()), 1.5 * CountRed(before));
    // Twice the length of the motion, after which the picture must match the first one pixel for
    // pixel.
    RunSeconds(0.2f);
    EXPECT_TRUE(Rendering::Screenshot().pixels == before.pixels);
}

TEST_F(Picture, AnyWindowSizeCanBeDrawn) {
    UiRect& panel = Panel(*canvas, "Panel");
    HeaderRow(panel).title.SetText("TITLE");
    SteppedSlider(*ScrollList(panel, "List").content, "Row").caption.SetText("SOME WORDS");
    // Sizes that leave next to no room in one or both directions, even for margins; the frame has
    // to get through all the same.
    for (const PixelSize size : {PixelSize{1, 1}, {2000, 3}, {7, 900}}) {
        Display::Resize(size);
        RunFrames();
        EXPECT_EQ(Rendering::Screenshot().width, size.width);
    }
}

}  // namespace
}  // namespace vantoro
