#pragma once

#include "engine/math/Colour.h"
#include "engine/scene/Component.h"
#include "engine/system/PerRun.h"
#include "game/text/LocalisedString.h"

#include <deque>

namespace qel {

class Label;

/// The game's one subtitle display. It shows the subtitles that it is given one at a time, in the order given, each
/// translated as it goes on screen. Its times are game time, which stands still while the game is paused.
class Subtitles final : public Component {
public:
    struct Subtitle {
        LocalisedString _text;
        float _minimumDisplayTime = 0;  ///< Once an early end is asked for.
        float _normalDisplayTime = 0;   ///< Without an early end. 0 waits for one.
        int32_t _id = 0;
        bool _shortcut = false;  ///< An early end was asked for.
        bool _alwaysShow = false;
        double _showTime = 0;
        Colour _textColour;
    };

    static void Describe(TypeBuilder<Subtitles>& type);

    /// Null until the display's first frame.
    static Subtitles* instance() { return _instance->get(); }

    /// Queues a subtitle and gives its id. A colour that the table lacks is its first.
    int Show(LocalisedString text, float minimumDisplayTime, float normalDisplayTime, bool alwaysShow,
             int textColourIndex);

    /// Ends the subtitle with that id once it has had its minimum time, on screen or still queued.
    void Hide(int id);

    /// Takes everything off screen and out of the queue.
    void FinishAll();

    /// While hidden, a subtitle stays current and counts its time, but its canvas is off.
    void SetHidden(bool en);

    /// Hands out an id.
    int nextId() { return _nextId++; }

    const Subtitle* currentSubtitle() const { return _currentSubtitle ? &*_currentSubtitle : nullptr; }
    bool subtitleShowing() const { return _subtitleShowing; }
    size_t queueLength() const { return _queue.size(); }

    void Check() const override;
    void OnFirstFrame() override { *_instance = this; }
    void OnFrame() override;
    void OnDestroy() override;

private:
    void ShowSubtitle(Subtitle subtitle);
    void SetCanvasActive(bool active);

    static inline PerRun<Ref<Subtitles>> _instance;

    Ref<Transform> _subtitleCanvasRoot;
    Ref<Label> _textElement;
    std::vector<Colour> _textColours;

    std::deque<Subtitle> _queue;
    std::optional<Subtitle> _currentSubtitle;
    bool _subtitleShowing = false;
    bool _subtitleHidden = false;
    int32_t _nextId = 0;
};

}
