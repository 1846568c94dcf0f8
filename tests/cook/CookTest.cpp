/*
 * Runs the built qel-cook program on small content folders and checks both what it prints and what
 * it leaves behind. The fixture writes a valid project into a temporary folder; a test adds or
 * replaces JSON files there, cooks, and then either looks for fault messages in the output or
 * reads the cooked files back with the engine's own decoders. Content, game and work folders last
 * as long as the test, so a test that cooks several times must overwrite a bad file before it can
 * expect silence. Many cases come in pairs that differ in one detail, so that a refusal is tied to
 * that detail alone.
 */
#include "engine/data/Bundle.h"
#include "engine/data/ContentError.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/sound/AudioClip.h"
#include "engine/video/VideoDecoder.h"
#include "support/BuildPaths.h"
#include "support/Near.h"
#include "support/Process.h"

#include <complex>

namespace qel {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class Cook : public testing::Test {
protected:
    // The base project cooks without complaint: a shared scene in common, and a bundle Far whose
    // scene uses a template from its own folder. A test changes any of it by writing to the same
    // path again.
    Cook()
    {
        Write("project", R"({ "type": "Project", "scenes": ["common/Boot"], "bundles": ["Far"] })");
        Write("common/Boot", R"({ "type": "Scene" })");
        Write("Far/Far", R"({ "type": "Scene", "objects": [{ "template": "Far/Buoy" }] })");
        Write("Far/Buoy", R"({ "type": "Template" })");
    }

    // The path is relative to the content folder and has no extension, since ".json" is added
    // here. Other kinds of file, such as the localisation table, have to go through WriteFile with
    // a full path.
    void Write(const std::string& path, std::string_view text) const
    {
        WriteFile(folder / "content" / (path + ".json"), text);
    }

    /// What it has to say. It fails exactly when it says something.
    std::string Run() const
    {
        // Each run gets the same game and work folders, so a second Run() in a test starts with
        // whatever the first one left in them.
        Process cook({BuildDir() / "qel-cook", folder / "content", folder / "game", "--work-dir", folder / "work"});
        const int exitCode = cook.Wait();
        // Checked on every run, whatever the test is about: output with exit code 0, silence with
        // 1, or any other code such as that of a crash all fail here. EXPECT rather than ASSERT,
        // because the function still has to return the output.
        EXPECT_EQ(exitCode, cook.output().empty() ? 0 : 1);
        return cook.output();
    }

    // Unlike in Write(), the path is relative to game/data and carries the extension of the cooked
    // file. The cast is unchecked, so it relies on Decode() returning an AudioClip.
    std::shared_ptr<AudioClip> Clip(const std::string& file) const
    {
        return std::static_pointer_cast<AudioClip>(AudioClip::Decode(ReadFile(folder / "game/data" / file), {}));
    }

    TempDir folder;
};

/// The amplitude, in 0..1, of one frequency in a tenth of a second.
double Strength(const AudioClip& clip, double hertz, double from)
{
    const std::vector<int16_t> samples = clip.ReadSamples();
    // At 48000 samples a second, a start of 0.2 gives first = 9600 and count = 4800. The samples
    // are read without a bounds check and as a single channel, so the tenth of a second must lie
    // wholly inside the clip.
    const int first = int(from * clip.sampleRate()), count = clip.sampleRate() / 10;
    // Correlates the samples with a vector turning at the wanted frequency. A sine of amplitude A
    // sums to a length of about A * count / 2 whatever its phase, which is why the result is
    // doubled and divided by count. Over a tenth of a second, tones that are a multiple of 10 Hz
    // apart, such as 440 and 220, do not leak into each other.
    std::complex<double> sum;
    for (int i = first; i < first + count; ++i)
        sum += samples[i] / 32768.0 * std::polar(1.0, 2 * kPi * hertz * i / clip.sampleRate());
    return 2 * std::abs(sum) / count;
}

TEST_F(Cook, ShipsALevelAsABundleBesideTheData)
{
    EXPECT_EQ(Run(), "");
    // The bundle Far becomes a file called far, in lower case, while the paths inside it keep
    // their case.
    EXPECT_TRUE(Bundle(folder / "game/far").Contains("Far/Buoy.json"));
    EXPECT_TRUE(exists(folder / "game/data/common/Boot.json"));
    // The level's content must be in its bundle only, not a second time among the shared data.
    EXPECT_FALSE(exists(folder / "game/data/Far"));
}

TEST_F(Cook, ListsTheComponentsAndAssetsThatNoContentNames)
{
    Write("Far/Buoy", R"({ "type": "Template", "components": { "Light": {} } })");
    Write("common/Tide", R"({ "type": "TimelineAsset", "tracks": [] })");
    // Started by hand instead of through Run(), because this listing is output that comes with
    // exit code 0, which Run() would count as a failure.
    Process cook(
        {BuildDir() / "qel-cook", folder / "content", folder / "game", "--work-dir", folder / "work", "--unused"});
    ASSERT_EQ(cook.Wait(), 0);
    // The newline in front lets the first name be matched as a whole line like the others. Without
    // it, a name at the very top would be missed, and the checks for absent names below could pass
    // wrongly.
    const std::string unused = "\n" + cook.output();
    EXPECT_THAT(unused, AllOf(HasSubstr("\nMeshRenderer\n"), HasSubstr("\nFadeAsset\n")));
    // Each of these is named by some content: Light and Template by Far/Buoy, TimelineAsset by
    // common/Tide, Scene by the two base scenes.
    for (const char* named : {"\nLight\n", "\nTimelineAsset\n", "\nTemplate\n", "\nScene\n"})
        EXPECT_THAT(unused, testing::Not(HasSubstr(named)));
}

TEST_F(Cook, ReportsEveryBadFileAndShipsNothing)
{
    // Nothing refers to this template, and it must be checked all the same. The other two faults
    // are in other files, and one run has to report all three.
    Write("common/Unused", R"({ "type": "Template", "components": { "Pomp": {} } })");
    // Far/Buoy does exist, but in a bundle. For content in common it counts as absent, hence the
    // "there is no Template" message expected below.
    Write("common/Reach", R"({ "type": "Template", "template": "Far/Buoy" })");
    Write("Far/Odd", R"({ "type": "Oddity" })");
    EXPECT_THAT(Run(), AllOf(HasSubstr(R"(common/Unused.json:1: there is no component type "Pomp")"),
                             HasSubstr(R"(common/Reach.json:1: there is no Template "Far/Buoy")"),
                             HasSubstr(R"(Far/Odd.json:1: there is no type "Oddity")")));
    // Not even the valid common/Boot may be written when some other file is bad, so the whole
    // folder has to be absent.
    EXPECT_FALSE(exists(folder / "game"));
}

TEST_F(Cook, RefusesAStringIdThatSomeLanguageLacks)
{
    const auto label = [](std::string text) {
        return R"({ "type": "Template", "children": [{ "components": { "Label": { "text": ")" + text + R"(" } } }] })";
    };
    // "{0}" has the same braces as a string id but must not be looked up as one, so this text
    // cooks cleanly.
    Write("common/Sign", label("{S000010} {0}"));
    // The columns are separated by tabs. S000020 has an English text and an empty French cell,
    // which makes no trouble until some content uses that id.
    WriteFile(folder / "content/common/resources/data/localisation/localisation.tsv",
              "ID\tEnglish (en)\tFrench (fr)\nS000010\tQuay\tQuai\nS000020\tTide\t\n");
    EXPECT_EQ(Run(), "");

    Write("common/Sign", label("{S000010} {S000020}"));
    // "S00001" is the beginning of a real id but no id itself, so it must not match S000010. It
    // lacks a text in both languages, and the message names the first of them.
    Write("Far/Sign", label("{S00001}"));
    EXPECT_THAT(Run(), AllOf(HasSubstr(R"(common/Sign.json:1: the string id "S000020" has no text in French (fr))"),
                             HasSubstr(R"(Far/Sign.json:1: the string id "S00001" has no text in English (en))")));
}

TEST_F(Cook, RefusesAJumpOrACheckpointThatLeadsNowhere)
{
    // Side is a child of Main, so that "./Side" in a clip played by Main leads to it. Each has its
    // own timeline, which is what lets the cases tell whose labels a jump is checked against.
    Write("common/Boot", R"({ "type": "Scene", "objects": [
        { "name": "Main", "components": { "PlayableDirector": { "timeline": "common/Main" } }, "children": [
            { "name": "Side", "components": { "PlayableDirector": { "timeline": "common/Side" } } }] }] })");
    Write("Far/Far", R"({ "type": "Scene", "objects": [
        { "name": "Start", "components": { "StageCheckpoint": { "_playerLocation": "." } } }] })");
    // Builds a track "Script" holding a named label and then the clip under test. The line break
    // inside the raw string puts both clips on the second line of the file, which is why the
    // faults below are expected at Main.json:2.
    const auto timeline = [](const std::string& label, const std::string& clip) {
        return R"({ "type": "TimelineAsset", "tracks": [{ "type": "FlowControlTrack", "name": "Script", "clips": [
            { "type": "TimeLabelAsset", "_name": ")" +
               label + R"(" }, { )" + clip + " }] }] }";
    };
    Write("common/Side", timeline("There", R"("type": "DelayAsset")"));

    // These three are beginnings of clips with braces left open; each case supplies the last name
    // and closes what was opened.
    const std::string trigger = R"("type": "StateTriggerAsset", "_jumpTarget": { "_targetPointName": )";
    const std::string link =
        R"("type": "StartTimelineAsset", "_timeline": "./Side", "_position": { "_targetPointName": )";
    const std::string change = R"("type": "ChangeLevelAsset", "_sceneName": )";
    // Good and bad alternate. Main holds the label "Here" and Side holds "There": a
    // StateTriggerAsset jumps within its own timeline, a StartTimelineAsset within the one it
    // starts, so the same path is right for one and wrong for the other. "FAR" finds the level Far
    // regardless of case, while the checkpoint "start" does not find "Start".
    const std::pair<std::string, std::string> cases[] = {
        {trigger + R"("Script/Here" })", ""},
        {trigger + R"("Script/There" })", R"(the jump path "Script/There" leads to no clip in the timeline of "Main")"},
        {link + R"("Script/There" })", ""},
        {link + R"("Script/Here" })", R"(the jump path "Script/Here" leads to no clip in the timeline of "Side")"},
        {change + R"("FAR", "_checkpointName": "Start")", ""},
        {change + R"("Far", "_checkpointName": "start")", R"(there is no checkpoint "start" in "Far")"},
        {change + R"("Near", "_checkpointName": "Start")", R"(there is no level "Near")"},
    };
    for (const auto& [clip, fault] : cases) {
        // Replaces the clip of the case before, so that no earlier fault can turn up in this run.
        Write("common/Main", timeline("Here", clip));
        if (fault.empty())
            EXPECT_EQ(Run(), "") << clip;
        else
            EXPECT_THAT(Run(), HasSubstr("common/Main.json:2: " + fault));
    }
}

TEST_F(Cook, RefusesASeekToACheckpointClipThatIsNotThere)
{
    // Only the type of the clip "Pier" varies between the two runs. The "." in the seek is the
    // object itself, which carries the PlayableDirector whose timeline is searched.
    const auto level = [](const std::string& clipType) {
        return R"({ "type": "Scene", "objects": [{ "components": {
            "StageCheckpoint": { "_playerLocation": ".", "_timelineSeek": [{ "_timeline": ".", "_checkpointName": "Pier" }] },
            "PlayableDirector": { "timeline": { "tracks": [
                { "type": "FlowControlTrack", "clips": [{ "_name": "Pier", "type": ")" +
               clipType + R"(" }] }] } } } }] })";
    };
    Write("Far/Far", level("CheckpointAsset"));
    EXPECT_EQ(Run(), "");
    // A clip with the right name but of another type must not count as a checkpoint.
    Write("Far/Far", level("TimeLabelAsset"));
    EXPECT_THAT(Run(), HasSubstr(R"(Far/Far.json:2: there is no checkpoint clip "Pier")"));
}

TEST_F(Cook, EachShapeIsClosedFacesOutAndLiesWhereItWasPut)
{
    // The expected volumes follow from the sizes. A sphere of size [2, 2, 1] has radii 1, 1 and
    // 0.5, giving 4/3 * pi * 0.5; the capsule is a cylinder of radius 0.5 and height 1 plus one
    // whole sphere; the torus has a ring of radius 1 and a tube of radius 0.5; the lathe makes a
    // cone of radius 1 and height 2. A field left out counts as size 1.
    const std::pair<std::string, float> volumes[] = {
        {R"("shape": "Box", "size": [1, 2, 3])", 6},
        {R"("shape": "Box", "bevel": 0.01)", 1},
        {R"("shape": "Sphere", "size": [2, 2, 1])", 2 * kPi / 3},
        {R"("shape": "Cylinder")", kPi / 4},
        {R"("shape": "Capsule", "size": [1, 2, 1])", kPi / 4 + kPi / 6},
        {R"("shape": "Torus", "size": [3, 1, 3])", kPi * kPi / 2},
        {R"("shape": "Lathe", "outline": [[0, -1], [1, -1], [0, 1]])", 2 * kPi / 3},
        {R"("shape": "Prism", "outline": [[-1, -1], [0, 1], [1, -1]])", 2},
    };
    // The index is the file name, so this loop and the one below have to walk the list in the same
    // order. With 96 sides a round shape loses less than 0.1% of its volume to its flat faces,
    // well inside the 1% allowed later.
    for (int i = 0; const auto& [fields, volume] : volumes)
        Write("common/" + std::to_string(i++),
              R"({ "type": "ShapeRecipe", "solids": [{ "position": [5, 0, 1], "sides": 96, )" + fields + "}] }");
    ASSERT_EQ(Run(), "");

    for (int i = 0; const auto& [fields, expected] : volumes) {
        const std::string bytes = ReadFile(folder / "game/data/common" / (std::to_string(i++) + ".glb"));
        const auto mesh = std::static_pointer_cast<Mesh>(Mesh::Decode(bytes, ".glb"));
        const auto corner = [&](size_t index) { return mesh->vertices()[mesh->indices()[index]].position; };
        // Adds up the signed volumes of the tetrahedra between the origin and each triangle. The
        // sum is the volume of the solid only if the surface is closed and every triangle faces
        // outwards, as one that is turned round is subtracted instead of added.
        float volume = 0;
        for (size_t first = 0; first < mesh->indices().size(); first += 3)
            volume += Dot(corner(first), Cross(corner(first + 1), corner(first + 2))) / 6;

        EXPECT_NEAR(volume, expected, expected / 100) << fields;
        EXPECT_THAT(mesh->bounds().centre(), Near(Vec3(5, 0, 1), 0.001f)) << fields;
        // A file cut in half must be reported as bad content, not decoded into part of a mesh.
        EXPECT_THROW(Mesh::Decode(bytes.substr(0, bytes.size() / 2), ".glb"), ContentError);
    }
}

TEST_F(Cook, PlaysATuneOnItsTempo)
{
    // At tempo 120 a beat lasts half a second, so 8 beats make 4 seconds. The notes fill only 4
    // beats: A4 for one, a rest for one, and a chord of A3 and C#5 for two. They therefore have to
    // be played twice. Without a release nothing rings on into the rest.
    Write("common/Tune", R"({ "type": "SoundRecipe", "tempo": 120, "length": 8,
        "layers": [{ "notes": "A4 - A3+C#5:2", "volume": 50, "release": 0 }] })");
    ASSERT_EQ(Run(), "");
    const auto clip = Clip("common/Tune.ogg");
    EXPECT_EQ(clip->length(), 4);
    // The tune repeats every 2 seconds. Within each pass the windows fall inside A4 (0 to 0.5),
    // the rest (0.5 to 1) and the chord (1 to 2).
    for (const double bar : {0, 2}) {
        EXPECT_NEAR(Strength(*clip, 440, bar + 0.2), 0.35, 0.03);
        EXPECT_LT(Strength(*clip, 440, bar + 0.7), 0.001);
        EXPECT_NEAR(Strength(*clip, 220, bar + 1.5), 0.35, 0.03);
        EXPECT_NEAR(Strength(*clip, 554.4, bar + 1.5), 0.35, 0.03);
    }
    // The two notes of the chord, at about 0.35 each, can reach 0.7 together. A higher peak would
    // mean that something else was added.
    EXPECT_LT(std::ranges::max(clip->ReadSamples()), 0.8 * 32768);

    const std::string whole = ReadFile(folder / "game/data/common/Tune.ogg");
    // One missing byte at the end is enough to be refused, so a file that was cut short cannot
    // pass for a shorter tune.
    EXPECT_THROW(AudioClip::Decode(whole.substr(0, whole.size() - 1), {}), ContentError);
}

TEST_F(Cook, ALoopHasNoSeam)
{
    // Each layer is awkward to loop in its own way: 100.4 Hz does not complete whole cycles in one
    // second, noise has no period at all, and the struck note begins late and is still sounding
    // when the clip ends.
    Write("common/Hum", R"({ "type": "SoundRecipe", "loop": true, "layers": [{ "frequency": 100.4 },
        { "voice": "Noise", "lowPass": 60 },
        { "voice": "Struck", "frequency": 300, "partials": [1], "start": 0.9, "decay": 2, "release": 2 }] })");
    ASSERT_EQ(Run(), "");
    const auto clip = Clip("common/Hum.wav");
    const std::vector<int16_t> samples = clip->ReadSamples();
    // In a loop the last sample is followed by the first, so the two must be neighbours in value
    // as well. The 700 allowed is about 2% of full scale.
    EXPECT_NEAR(samples.front(), samples.back(), 700);
    EXPECT_NEAR(Strength(*clip, 100, 0.05), Strength(*clip, 100, 0.5), 0.02);
    // The tail of the struck note has to be carried over the end to the start of the clip. That is
    // why 300 Hz is strong at 0 and has faded by 0.5, before the note itself is struck.
    EXPECT_GT(Strength(*clip, 300, 0), 3 * Strength(*clip, 300, 0.5));
}

TEST_F(Cook, RefusesMusicAndControlsThatWouldDivideByZero)
{
    // A valid clip for the variants to refer to, so that the fault named in each case is the one
    // in common/Case.
    Write("common/Hum", R"({ "type": "SoundRecipe", "loop": true, "layers": [{ "frequency": 100 }] })");
    const auto music = [](const std::string& variant) {
        return R"({ "type": "MusicTrackGroupData", "_track": [{ "_name": "Tide", "_variant": [)" + variant + "] }] }";
    };
    const auto panel = [](const std::string& components) {
        return R"({ "type": "Template", "components": { )" + components + " } }";
    };
    // Tempo and number of beats are each set to zero in turn and share one message. The sound
    // trigger is judged by the particle system on the same object, not by a field of its own.
    const std::pair<std::string, std::string> cases[] = {
        {music(R"({ "_name": "Main", "_bpm": 0, "_part": [{ "_clip": "common/Hum" }] })"),
         R"(variant "Main" needs a tempo and a number of beats above zero)"},
        {music(R"({ "_name": "Main", "_beatCountSync": 0, "_part": [{ "_clip": "common/Hum" }] })"),
         R"(variant "Main" needs a tempo and a number of beats above zero)"},
        {music(R"({ "_name": "Main" })"), R"(variant "Main" has neither an intro nor a part)"},
        {music(""), R"(track "Tide" has no variant)"},
        {panel(R"("ControllableAudio": {})"), "_stepSize must be above zero"},
        {panel(R"("ParticleSystem": { "duration": 0 }, "ParticleEffectSoundTrigger": {})"),
         "the particle system beside it needs a duration above zero"},
        {panel(R"("RandomAudio": {})"), "randomSounds needs at least one clip"},
    };
    for (const auto& [content, fault] : cases) {
        Write("common/Case", content);
        EXPECT_THAT(Run(), HasSubstr("common/Case.json:1: " + fault)) << content;
    }
    // The same variant without the zeros must pass, which shows that leaving out the tempo and the
    // beats is fine and only an explicit zero is refused.
    Write("common/Case", music(R"({ "_name": "Main", "_part": [{ "_clip": "common/Hum" }] })"));
    EXPECT_EQ(Run(), "");
}

TEST_F(Cook, SpeaksATextWhateverItLooksLike)
{
    // The text starts like a command-line option. It must be spoken as it stands and not change
    // what the speech program does.
    Write("common/Line", R"({ "type": "SpeechRecipe", "text": "--version; the tide is turning" })");
    ASSERT_EQ(Run(), "");
    EXPECT_GT(Clip("common/Line.ogg")->length(), 1.5);
}

TEST_F(Cook, FilmsMovingShapes)
{
    // The shape slides from a quarter to three quarters of the picture's height in one second. In
    // 32 rows those are rows 8 and 24, the two that are compared.
    Write("streaming/Video/Buoy", R"({ "type": "VideoRecipe", "width": 32, "height": 32, "length": 1,
        "layers": [{ "colour": "#ff0000", "width": 0.5, "height": 0.5, "y": [[0, 0.25], [1, 0.75]] }] })");
    ASSERT_EQ(Run(), "");
    VideoDecoder video(folder / "game/data/streaming/Video/Buoy.mp4");
    EXPECT_NEAR(video.length(), 1, 0.001);
    VideoFrame frame;
    // Four bytes to a pixel with red first, read in the middle column: row 8 gives 4 * (32 * 8 +
    // 16) = 1088. at() throws if the frame holds fewer bytes than that.
    const auto redInRow = [&](int y) { return frame.pixels.at(4 * (32 * y + 16)); };
    ASSERT_TRUE(video.Read(frame));
    EXPECT_GT(redInRow(8), redInRow(24) + 200);
    // Runs to the end of the film. The check after it relies on the last call, which finds no more
    // pictures, leaving the previous one in frame.
    while (video.Read(frame)) {
    }
    EXPECT_GT(redInRow(24), redInRow(8) + 200);
}

TEST_F(Cook, MakesGradingTablesThatMapEachColourByItsPlace)
{
    Write("common/Plain", R"({ "type": "GradingRecipe" })");
    Write("common/Grey", R"({ "type": "GradingRecipe", "saturation": 0 })");
    ASSERT_EQ(Run(), "");
    const auto table = [&](const std::string& name) {
        return std::static_pointer_cast<Texture>(Texture::Decode(ReadFile(folder / "game/data/common" / name), ".png"));
    };
    const auto plain = table("Plain.png"), grey = table("Grey.png");
    // One entry for each of 16 steps of red, green and blue: 16 * 16 * 16 = 4096.
    ASSERT_EQ(plain->width() * plain->height(), 4096);
    // Red across each slice, blue from slice to slice, green up.
    for (const glm::ivec3& place : {glm::ivec3(0, 0, 0), {15, 0, 0}, {0, 15, 0}, {0, 0, 15}, {12, 6, 3}}) {
        const Colour expected = Colour::Rgb(float(place.x) / 15, float(place.y) / 15, float(place.z) / 15);
        // The slices lie side by side, 16 pixels wide each. Place (12, 6, 3) is pixel 3 * 16 + 12
        // = 60 in row 6 and must hold (0.8, 0.4, 0.2), the very colour that leads there.
        EXPECT_THAT(plain->PixelAt(place.z * 16 + place.x, place.y), Near(expected, 0.003f));
    }
    // This entry is pure red. Without saturation all its channels become equal to red's share of
    // brightness, 0.299, and not to a plain third.
    const Colour greyed = grey->PixelAt(15, 0);
    EXPECT_THAT(greyed, Near(Colour::Rgb(greyed.r, greyed.r, greyed.r), 0.003f));
    EXPECT_NEAR(greyed.r, 0.299f, 0.003f);
}

TEST_F(Cook, RefusesAGradingTableOfTheWrongSizeAndAVideoThatIsNotThere)
{
    // A texture of 16 by 16 has 256 pixels where a table needs 4096. It is a valid texture in
    // itself, so the fault belongs to the scene that uses it as a table.
    Write("common/Small", R"({ "type": "TextureRecipe", "size": 16 })");
    Write("common/Graded", R"({ "type": "Scene", "objects": [
        { "name": "Volume", "components": { "LUTPostProcessingVolume": { "lut": "common/Small" } } }] })");
    Write("common/Screens", R"({ "type": "Scene", "objects": [
        { "name": "Screen", "components": { "VaskVideoPlayer": { "_videoFilename": "Lost" } } }] })");
    EXPECT_THAT(Run(), AllOf(HasSubstr("common/Graded.json:2: the table Small is 16 by 16"),
                             HasSubstr(R"(common/Screens.json:2: there is no video "Video/Lost.mp4")")));
}

TEST_F(Cook, BakesALevelsNavigationMeshIntoItsBundle)
{
    // The box is centred at height 1 and is 2 high, so its top lies at y = 2, and it reaches from
    // x = 17 to x = 23.
    Write("Far/Far", R"({ "type": "Scene", "objects": [
        { "position": [20, 1, 0], "components": { "NavSurface": {}, "BoxCollider": { "size": [6, 2, 6] } } }] })");
    ASSERT_EQ(Run(), "");
    const NavMesh mesh(Bundle(folder / "game/far").Read("Far/Far.nav"));
    // Half a metre above the top, the closest point is straight below. The second query starts 2
    // beyond the edge of the box with a reach of 1, so it has to find nothing.
    EXPECT_THAT(mesh.ClosestPoint({20, 2.5f, 0}, 1), testing::Optional(Near(Vec3(20, 2, 0), 0.04f)));
    EXPECT_FALSE(mesh.ClosestPoint({25, 2, 0}, 1));
}

TEST_F(Cook, RefusesStealthEnemiesThatCannotWalkSeeOrHoldAPoint)
{
    const auto enemy = [](const std::string& components) {
        return R"({ "type": "Template", "components": { )" + components + " } }";
    };
    // Each case supplies just enough to get past the fault before it: with the NavAgent added, the
    // stealth agent is next refused for its missing sense.
    const std::pair<std::string, std::string> cases[] = {
        {enemy(R"("StealthAgent": {})"), "a stealth agent needs a NavAgent on its object"},
        {enemy(R"("NavAgent": {}, "StealthAgent": {})"), R"(a stealth agent needs a "_stealthSense")"},
        {enemy(R"("StealthPatrolPath": {})"), R"(a patrol path needs at least one "_point")"},
        {enemy(R"("StealthObject": {}, "StealthActivateOnCollision": {})"),
         "a prop that attracts attention needs a RigidBody on its object"},
        {enemy(R"("RigidBody": {}, "BallBotAgent": {})"), R"(a rolling robot needs a "_sense" and a "_gunTransform")"},
        {enemy(R"("EnemyAttackPacing": { "_timeBetweenAttacksMin": 5, "_timeBetweenAttacksMax": 2 })"),
         R"("_timeBetweenAttacksMin" is above its "_timeBetweenAttacksMax")"},
    };
    for (const auto& [content, fault] : cases) {
        Write("common/Case", content);
        EXPECT_THAT(Run(), HasSubstr(fault)) << content;
    }
}

TEST_F(Cook, NamesMediaThatCannotBeMade)
{
    // Four files that fail in different ways, all to be reported by one run: an unknown note, a
    // sound without layers, a voice that the speech program rejects and an odd width. The expected
    // messages name the file but, unlike most others here, no line.
    Write("common/Tune", R"({ "type": "SoundRecipe", "layers": [{ "notes": "H4" }] })");
    Write("common/Hush", R"({ "type": "SoundRecipe" })");
    Write("common/Line", R"({ "type": "SpeechRecipe", "text": "Ahoy", "voice": "xx" })");
    Write("common/Film", R"({ "type": "VideoRecipe", "width": 33 })");
    EXPECT_THAT(Run(), AllOf(HasSubstr(R"(common/Tune.json: "H4" is no pitch)"),
                             HasSubstr("common/Hush.json: this sound is silent"),
                             HasSubstr("common/Line.json: espeak-ng failed"),
                             HasSubstr("common/Film.json: a video's width and height must be even")));
}

TEST_F(Cook, RefusesDialogueAndHintsThatHaveNothingToSay)
{
    // Each of these is well formed and its types are known; it is refused only because a list or a
    // dialogue that must have content is empty or left out.
    Write("common/Lines", R"({ "type": "DialogueData", "_block": [{ "_blockName": "Hush", "_line": [] }] })");
    Write("common/Hints", R"({ "type": "LevelHintData", "hint": [{ "name": "Mute" }] })");
    Write("common/Talk", R"({ "type": "TimelineAsset", "tracks": [{ "type": "FlowControlTrack", "name": "Script",
        "clips": [{ "type": "DialogueAsset", "_dialogueblockName": [] }] }] })");
    EXPECT_THAT(Run(), AllOf(HasSubstr(R"(common/Lines.json:1: the dialogue block "Hush" has no lines)"),
                             HasSubstr(R"(common/Hints.json:1: the hint "Mute" has no dialogue)"),
                             HasSubstr("common/Talk.json:2: a DialogueAsset needs a block")));
}

TEST_F(Cook, RefusesClipsThatNameAParameterOrAVideoThatIsNotThere)
{
    // The mixer exposes its volume under the name "Loud". A clip has to use such an exposed name,
    // so "Quiet" is refused although the mixer itself exists.
    Write("common/Mixer",
          R"({ "type": "AudioMixer", "groups": [{ "name": "Master" }], "exposed": { "Loud": "Master.volume" } })");
    Write("common/Show", R"({ "type": "TimelineAsset", "tracks": [{ "type": "FlowControlTrack", "name": "Script",
        "clips": [{ "type": "AudioMixerAsset", "_mixer": "common/Mixer", "_parameterName": "Quiet" }] }] })");
    Write("common/Film", R"({ "type": "TimelineAsset", "tracks": [{ "type": "FlowControlTrack", "name": "Script",
        "clips": [{ "type": "VideoPlayerAsset", "_videoName": "Lost" }] }] })");
    EXPECT_THAT(Run(), AllOf(HasSubstr(R"(common/Show.json:2: the mixer "Mixer" exposes no "Quiet")"),
                             HasSubstr(R"(common/Film.json:2: there is no video "Lost")")));
}

TEST_F(Cook, RefusesCollectablesAndAQuizThatCouldNotWork)
{
    Write("common/Buoy", R"({ "type": "Template" })");
    // The child "Spot" and the object itself (".") give the paths in the cases somewhere to lead,
    // so that no case fails over a broken reference instead of the fault it is about.
    const auto level = [](const std::string& components) {
        return R"({ "type": "Template", "children": [{ "name": "Spot" }], "components": { )" + components + " } }";
    };
    const std::string buoy = R"({ "_prefab": "common/Buoy", "_transform": "Spot", "_name": "Buoy" })";
    // Left open after the last field name: each case adds its own list and the closing brace.
    const std::string quiz = R"("AudioSource": {}, "MeshRenderer": {}, "MinigameController": {
        "m_screenTarget": ".", "m_audioSource": ".", "m_controlsSource": ".", "m_minigameObjects": )";
    const std::pair<std::string, std::string> cases[] = {
        {level(R"("HiddenObjectManager": { "_hiddenObjects": [{ "_prefab": "common/Buoy", "_transform": "Spot" }] })"),
         R"(each hidden object needs a "_prefab", a "_transform" and a "_name")"},
        {level(R"("HiddenObjectManager": { "_hiddenObjects": [)" + buoy + ", " + buoy + "] }"),
         R"(the hidden object "Buoy" is named twice)"},
        {level(quiz + "[] }"), R"(MinigameController has no "m_minigameObjects" to ask about)"},
        {level(quiz + R"([{ "m_gameObject": "Spot" }] })"),
         R"(each of "m_minigameObjects" needs an "m_name" and an "m_gameObject")"},
        {level(R"("MinigameController": {})"),
         R"(MinigameController needs "m_screenTarget", "m_audioSource" and "m_controlsSource")"},
    };
    for (const auto& [content, fault] : cases) {
        Write("common/Case", content);
        EXPECT_THAT(Run(), HasSubstr("common/Case.json:1: " + fault)) << content;
    }
    // The quiz with both fields filled in has to pass, which ties the refusals above to the
    // missing parts.
    Write("common/Case", level(quiz + R"([{ "m_name": "Buoy", "m_gameObject": "Spot" }] })"));
    EXPECT_EQ(Run(), "");
}

}
}
