/*
 * Makes save texts for tests: one full of extreme values, and plain XML of records for comparing.
 * EncDec works in both directions with the same shift, and its last argument picks the direction:
 * true turns the XML into the stored form, false turns stored text back.
 */
#include "tests/support/AbsurdRecord.h"

#include "core/record/SaveText.h"

namespace vantoro {

// The whole numbers sit at or next to the limits of a 32-bit int, where one more step or a change
// of sign would overflow.
std::string AbsurdSave() {
    return Global::EncDec(
        "<Global><version>1</version><antialiasing>3</antialiasing><resolution>2147483647</resolution>"
        "<visualStyleIndex>2147483647</visualStyleIndex><vehicleIndexChosen>-2147483648</vehicleIndexChosen>"
        "<d>-2147483648</d><language>XX</language><pausePosition>99</pausePosition>"
        "<shadowQuality>-5</shadowQuality><tireSmokeQuality>7</tireSmokeQuality>"
        "<screenOrientation>42</screenOrientation><infiniteInitialDifficulty>9</infiniteInitialDifficulty>"
        "<controlsInput>5</controlsInput><soundVol>-1e30</soundVol><musicVol>10</musicVol>"
        "<cameraZoom>-1e30</cameraZoom><uiScale>1e30</uiScale>"
        "<TotalTimePlayed>-2147483646</TotalTimePlayed><AmountOfGamesPlayed>-2147483646</AmountOfGamesPlayed>"
        "<leaderboardRecordList><record><date>638000000000000000</date><distance>5000</distance>"
        "<difficulty>9</difficulty><mode>7</mode></record></leaderboardRecordList>"
        "<trackBestTimeLevels><p><k1>a</k1><k2>0</k2><v>1e-30</v></p><p><k1>a</k1><k2>1</k2><v>1e9</v></p>"
        "</trackBestTimeLevels></Global>",
        Global::shift, true);
}

// Goes through the real writer and then undoes its encoding.
std::string PlainText(Global record) { return Global::EncDec(SaveText::Write(record), Global::shift, false); }

std::string NewPlayersText() { return PlainText(Global(Language::EN)); }

}  // namespace vantoro
