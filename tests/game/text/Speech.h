#pragma once

#include "engine/ui/Label.h"
#include "game/core/GlobalsManager.h"
#include "game/core/save/SaveManager.h"
#include "game/text/StringDatabase.h"
#include "game/text/dialogue/DialogueSystem.h"
#include "game/text/dialogue/Subtitles.h"
#include "support/EngineTest.h"
#include "support/Sounds.h"

namespace qel {

/// A subtitle display and a dialogue system, with lines of half a second: "A" to "D" say Alpha to Delta, "Two" has
/// two lines with a pause between them, "Remain" leaves its subtitle up, "Long" lasts three seconds and "Film" has a
/// video of its own.
class Speech : public EngineTest {
protected:
    using Block = DialogueData::DialogueBlock;

    Speech()
    {
        Write("test/Half.wav", ToneFile(0.5));
        Write("test/Long.wav", ToneFile(3));
        Write("common/resources/data/localisation/localisation.tsv",
              "ID\tEnglish (en)\tFrench (fr)\nA\tAlpha\tAlpha fr\nB\tBravo\nC\tCharlie\nD\tDelta\nE\tEcho\n");
        Write("test/Dialogue", R"({ "type": "DialogueData", "_block": [
            { "_blockName": "A", "_line": [{ "_clip": "test/Half", "_text": "{A}" }] },
            { "_blockName": "B", "_line": [{ "_clip": "test/Half", "_text": "{B}" }] },
            { "_blockName": "C", "_line": [{ "_clip": "test/Half", "_text": "{C}" }] },
            { "_blockName": "D", "_line": [{ "_clip": "test/Half", "_text": "{D}" }] },
            { "_blockName": "Two", "_line": [{ "_clip": "test/Half", "_text": "{A}", "_delay": 0.5 },
                                             { "_clip": "test/Half", "_text": "{B}" }] },
            { "_blockName": "Remain", "_subtitlesRemain": true, "_line": [{ "_clip": "test/Half", "_text": "{E}" }] },
            { "_blockName": "Long", "_line": [{ "_clip": "test/Long", "_text": "{D}" }] },
            { "_blockName": "Film", "_videoFilename": "Once", "_line": [{ "_clip": "test/Half", "_text": "{A}" }] },
            { "_blockName": "Silent", "_line": [] }] })");
    }

    void Start(std::string_view more = {})
    {
        engine();
        GlobalsManager::GetInstance();
        Load(std::string(R"({ "name": "Subtitles", "components": { "Subtitles": {
                   "_subtitleCanvasRoot": "./Canvas", "_textElement": "./Canvas/Text", "_textColours": ["#ffffff", "#ffd890"] } },
                 "children": [{ "name": "Canvas", "active": false, "children": [{ "name": "Text", "components": { "Label": {} } }] }] },
               { "name": "Dialogue", "components": { "AudioSource": {}, "DialogueSystem": { "_data": "test/Dialogue", "_defaultSource": "." } } },
               { "name": "Enemy", "components": { "AudioSource": {} } })") +
             std::string(more));
        Step();
    }

    static Subtitles& subtitles() { return *Subtitles::instance(); }
    static DialogueSystem& dialogue() { return *DialogueSystem::instance(); }

    /// What the player reads, or nothing while the canvas is off.
    std::string shown()
    {
        return Find("Subtitles/Canvas").isActiveSelf() ? Find<Label>("Subtitles/Canvas/Text").text() : "";
    }

    /// The block that the Master plays, or nothing.
    static std::string master()
    {
        const auto* playing = dialogue().masterDialogue();
        return playing && playing->_currentBlock ? playing->_currentBlock->_blockName : "";
    }

    /// A callback that notes the block's name, or "none".
    DialogueSystem::DialogueFinished Note()
    {
        return [this](const Block* block) { finished.push_back(block ? block->_blockName : "none"); };
    }

    static void SetOption(std::string_view name, int value)
    {
        GlobalsManager::FindSaveManager()->SetSettingsOption(name, value, false);
    }

    std::vector<std::string> finished;
};

}
