/*
 * Builds one MusicManager object that carries the sound sources, the audio analyzer and the script
 * that makes the sky follow the music. The mixers are loaded first, because the music sources take
 * their output groups from them. Track lists and tuning come from audio/music.json. The moving sky
 * needs the material that BuildLook puts into GCtrl, and the listener needs the main camera.
 */
#include "core/GCtrl.h"
#include "engine/assets/Data.h"
#include "engine/audio/AudioListener.h"
#include "presentation/music/AnalyzeAudio.h"
#include "presentation/music/GameSounds.h"
#include "presentation/music/MusicFollower.h"
#include "presentation/music/MusicManager.h"
#include "presentation/music/reactive/SkyboxShaderAudioVisualization.h"
#include "scenes/MainScene.h"
#include "scenes/Tuning.h"

namespace vantoro {
namespace {

constexpr float kMusicReleaseSeconds = 0.8f;   // One menu track may replace another in mid-phrase.
constexpr float kPickupReleaseSeconds = 0.5f;  // A row of diamonds rings on into a chord.

// Sounds and music have separate mixers, so the sounds can be muted while the music keeps its own
// snapshot. Snapshots are looked up by name, and a name changed in a mixer's file has to change
// here too.
void AddMixers(MusicManager& music) {
    music.masterAudioMixer = AudioMixer::Load(GameSounds::kMasterMixer);
    music.audioSoundsNormal = music.masterAudioMixer->Snapshot("SoundsNormal");
    music.audioSoundsMute = music.masterAudioMixer->Snapshot("SoundsMute");

    music.masterMusicMixer = AudioMixer::Load("audio/music-mixer.json");
    music.snapshotMusicOff = music.masterMusicMixer->Snapshot("Off");
    music.snapshotMusicIntro = music.masterMusicMixer->Snapshot("Intro");
    music.snapshotMusicGame = music.masterMusicMixer->Snapshot("Game");
    music.snapshotMusicGame2 = music.masterMusicMixer->Snapshot("Game2");
}

// Needs masterMusicMixer, so AddMixers must have run. Each music source gets a group of its own,
// so the mixer can set their levels apart.
AudioSource& AddMusicSource(MusicManager& music, const char* group) {
    auto& source = music.GetObject().Add<AudioSource>();
    source.output = music.masterMusicMixer->Group(group);
    source.releaseSeconds = kMusicReleaseSeconds;
    return source;
}

void AddSources(MusicManager& music) {
    music.audiosourceMusicIntro = AddMusicSource(music, "Intro");
    music.audiosourceGameMusic = AddMusicSource(music, "Game");
    music.audiosourceGameMusic2 = AddMusicSource(music, "Game2");
    music.audioClick = GameSounds::AddSource(music.GetObject(), "click");
    music.audioCountdown = GameSounds::AddSource(music.GetObject(), "countdown");
    music.audioTrigger = GameSounds::AddSource(music.GetObject(), "pickup");
    // Overrides the release for pickups alone; click and countdown keep what AddSource gave them.
    music.audioTrigger->releaseSeconds = kPickupReleaseSeconds;
}

std::vector<std::shared_ptr<AudioClip>> LoadTracks(const Data& names) {
    std::vector<std::shared_ptr<AudioClip>> clips;
    // Names are listed without folder or extension: "dawn" loads "music/dawn.ogg". The clips keep
    // the order of the list.
    for (const Data& name : names.Items())
        clips.push_back(AudioClip::Load("music/" + name.As<std::string>() + ".ogg"));
    // Names the entry at fault while loading, before a manager without a track could be asked to
    // play one.
    if (clips.empty()) names.Fail("needs at least one track");
    return clips;
}

// The follower ties the two others together: it holds the manager and also the analyzer, and the
// three sit on one object.
AnalyzeAudio& AddAnalyzer(MusicManager& music, const Data& tuning) {
    auto& follower = music.GetObject().Add<MusicFollower>();
    auto& analyzer = music.GetObject().Add<AnalyzeAudio>();
    follower.musicManager = music;
    follower.analyzer = analyzer;
    VANTORO_TUNE(tuning, analyzer, FrequencyDistributionCurve, AudioProfile, FrequencyReadMethod);
    VANTORO_TUNE(tuning, analyzer, bufferIncreaseSpeed, bufferDecreaseSpeed);
    return analyzer;
}

void AddMovingSky(GCtrl& game, AnalyzeAudio& analyzer, const Data& tuning) {
    auto& sky = analyzer.GetObject().Add<SkyboxShaderAudioVisualization>();
    sky.audioData = analyzer;
    sky.SkyboxMaterial = game.SkyboxMaterial;
    sky._Color2Var.clear();  // The horizon belongs to the theme: the fog and the outlines must match it.
    VANTORO_TUNE(tuning, sky, TopSinFrequencyMin, TopSinFrequencyMax, topSinFrequencySpeedChange);
    VANTORO_TUNE(tuning, sky, BottomSinFrequencyMin, BottomSinFrequencyMax, bottomSinFrequencySpeedChange);
    VANTORO_TUNE(tuning, sky, ExponentTopLimMin, ExponentTopLimMax, topExponentSpeedChange);
    VANTORO_TUNE(tuning, sky, ExponentBottomLimMin, ExponentBottomLimMax, bottomExponentSpeedChange);
    // Both frequencies start at their lower limit. This has to follow the tuning above, or they
    // would start from the limits that held before the file was read.
    sky.topSinFrequency = sky.TopSinFrequencyMin;
    sky.bottomSinFrequency = sky.BottomSinFrequencyMin;
}

}  // namespace

void BuildSound(GCtrl& game) {
    const Data tuning = Data::Load("audio/music.json");
    auto& music = SceneObject::Create("MusicManager").Add<MusicManager>();
    AddMixers(music);
    AddSources(music);
    music.IntroMusicArray = LoadTracks(tuning["menuTracks"]);
    music.GameMusicArray = LoadTracks(tuning["gameTracks"]);
    game.musicManager = music;

    AnalyzeAudio& analyzer = AddAnalyzer(music, tuning["analyzer"]);
    // Sky and camera are optional here: without a sky material the analyzer is still built, and
    // without a camera no listener is added.
    if (game.SkyboxMaterial) AddMovingSky(game, analyzer, tuning["sky"]);
    if (game.mainCameraTransform) game.mainCameraTransform->Add<AudioListener>();
}

}  // namespace vantoro
