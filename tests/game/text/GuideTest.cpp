/*
 * Checks the Harbour level's spoken hints against the game's real content, not against test data.
 * The first test follows each hint step to its dialogue block, and the second plays one block in
 * three languages and measures the translated lines in the subtitle label. Both boot the level
 * first, which provides the running systems that the second test looks up.
 */
#include "engine/data/Assets.h"
#include "engine/sound/AudioSource.h"
#include "engine/ui/Label.h"
#include "game/core/GlobalsManager.h"
#include "game/core/save/SaveManager.h"
#include "game/text/StringDatabase.h"
#include "game/text/dialogue/DialogueSystem.h"
#include "game/text/hints/LevelHintData.h"
#include "support/GameTest.h"

namespace qel {
namespace {

class Guide : public GameTest {
protected:
    static StringDatabase& strings() { return StringDatabase::instance(); }
};

TEST_F(Guide, HasALineForEachStepOfHarboursHints)
{
    Boot("Harbour");
    const auto hints = Assets::Load<LevelHintData>("harbour/Hints");
    const auto lines = Assets::Load<DialogueData>("common/text/Dialogue");
    std::vector<std::string> names;
    for (const LevelHintData::Hint& hint : hints->hint) {
        names.push_back(hint.name);
        for (const LevelHintData::HintDialogue& step : hint.dialogue) {
            const DialogueData::DialogueBlock* block = lines->Find(step.dialogueBlockName);
            // Has to be an ASSERT, because the next line dereferences the block.
            ASSERT_TRUE(block) << step.dialogueBlockName;
            EXPECT_GT(block->_line[0]._clip->length(), 1) << step.dialogueBlockName;
        }
    }
    // ElementsAre compares the order too, so moving a hint within the asset fails here as well as
    // adding or removing one.
    EXPECT_THAT(names, ElementsAre("TakeTool", "Holster", "Switch", "Fuse", "Target", "Drawer", "Safe", "Bell"));
}

TEST_F(Guide, SpeaksWithLegibleSubtitlesInEveryLanguage)
{
    Boot("Harbour");
    GlobalsManager::FindSaveManager()->SetSettingsOption("SubtitlesEnable", 0, false);
    auto& text = Find<Label>("Subtitles/Canvas/Text");
    // The size of the label's rectangle is the limit that the wrapped text is measured against
    // below.
    const Vec2 room = text.rectangle().size();

    const std::pair<const char*, const char*> languages[] = {
        {"en", "Keep the tool on your belt: while you hold it, press <color=#FFC860>the B button</color>."},
        {"fr", "Rangez l'outil à votre ceinture : tout en le tenant, appuyez sur <color=#FFC860>le bouton B</color>."},
        {"ja", "ツールはベルトにしまえます。持ったまま<color=#FFC860>Bボタン</color>を押してください。"},
    };
    for (const auto& [language, line] : languages) {
        strings().SetCurrentLanguage(language);
        DialogueSystem::instance()->Play("Holster1", nullptr, nullptr, DialogueSystem::DialogueType::Master);
        StepSeconds(0.5f);
        EXPECT_EQ(text.text(), line);
        EXPECT_TRUE(Find<AudioSource>("Dialogue").isPlaying());

        for (const DialogueData::DialogueBlock& block : Assets::Load<DialogueData>("common/text/Dialogue")->_block) {
            // Overwrites the subtitle on display, which is why the spoken line was checked before
            // this loop. The first line of each block is measured, in the language set above.
            text.setText(strings().GetTranslation(block._line[0]._text));
            EXPECT_LE(text.preferredSize().y, room.y) << language << " " << block._blockName;
        }
        // Ends Holster1, so that the next round starts it afresh and its subtitle is looked up in
        // the new language.
        DialogueSystem::instance()->StopAll();
        Step();
    }
}

}
}
