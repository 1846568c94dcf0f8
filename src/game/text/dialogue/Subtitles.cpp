/*
 * Keeps a queue of subtitles and puts the front one on the canvas once no other is showing. Show
 * adds to the queue, OnFrame ends the current subtitle when its time is up, and ShowSubtitle
 * displays the next or drops it if subtitles are off. Hide marks a subtitle by the id that Show
 * returned, and OnFrame acts on the mark later.
 */
#include "game/text/dialogue/Subtitles.h"

#include "engine/data/ContentError.h"
#include "engine/system/Time.h"
#include "engine/ui/Label.h"
#include "game/player/Settings.h"
#include "game/text/StringDatabase.h"

namespace qel {

void Subtitles::Describe(TypeBuilder<Subtitles>& type)
{
    type.Field("_subtitleCanvasRoot", &Subtitles::_subtitleCanvasRoot)
        .Field("_textElement", &Subtitles::_textElement)
        .Field("_textColours", &Subtitles::_textColours);
}

void Subtitles::Check() const
{
    if (!_subtitleCanvasRoot || !_textElement)
        throw ContentError("Subtitles needs a \"_subtitleCanvasRoot\" and a \"_textElement\"");
}

void Subtitles::OnDestroy()
{
    // If another display has taken over the instance, it must stay registered when this one goes.
    if (instance() == this)
        *_instance = nullptr;
}

int Subtitles::Show(LocalisedString text, float minimumDisplayTime, float normalDisplayTime, bool alwaysShow,
                    int textColourIndex)
{
    // With three colours, 3 and -1 both become 0. An empty table also ends up at 0, so the next
    // line must test for it before indexing.
    if (textColourIndex < 0 || textColourIndex >= std::ssize(_textColours))
        textColourIndex = 0;
    const Colour colour = _textColours.empty() ? kWhite : _textColours[textColourIndex];
    const int id = nextId();
    _queue.push_back({._text = std::move(text),
                      ._minimumDisplayTime = minimumDisplayTime,
                      ._normalDisplayTime = normalDisplayTime,
                      ._id = id,
                      ._alwaysShow = alwaysShow,
                      ._textColour = colour});
    return id;
}

void Subtitles::Hide(int id)
{
    if (_currentSubtitle && _currentSubtitle->_id == id) {
        _currentSubtitle->_shortcut = true;
        return;
    }
    // A marked subtitle keeps its place in the queue and, once shown, still gets its minimum time.
    for (Subtitle& queued : _queue)
        if (queued._id == id)
            queued._shortcut = true;
}

void Subtitles::FinishAll()
{
    SetCanvasActive(false);
    _subtitleShowing = false;
    _queue.clear();
    _currentSubtitle.reset();
}

void Subtitles::SetHidden(bool en)
{
    _subtitleHidden = en;
    if (_subtitleShowing)
        SetCanvasActive(!en);
}

void Subtitles::SetCanvasActive(bool active)
{
    if (_subtitleCanvasRoot)
        _subtitleCanvasRoot->object().SetActive(active);
}

void Subtitles::OnFrame()
{
    if (_currentSubtitle && _subtitleShowing) {
        const Subtitle& current = *_currentSubtitle;
        const double shown = Time::now() - current._showTime;
        // With a minimum of 1 and a normal time of 5, a subtitle hidden at 0.4 stays until just
        // after 1, and one never hidden goes just after 5.
        const bool ended = current._shortcut ? shown > current._minimumDisplayTime
                                             : current._normalDisplayTime != 0 && shown > current._normalDisplayTime;
        if (!ended)
            return;
        SetCanvasActive(false);
        _subtitleShowing = false;
    }

    if (_queue.empty())
        return;
    // One subtitle leaves the queue per frame even if ShowSubtitle drops it, so a run of dropped
    // ones takes a frame each.
    Subtitle next = std::move(_queue.front());
    _queue.pop_front();
    ShowSubtitle(std::move(next));
}

void Subtitles::ShowSubtitle(Subtitle subtitle)
{
    const bool switchedOn = ReadSetting("SubtitlesEnable", 1) == 0;
    if (!StringDatabase::instance().showSubtitles() && !switchedOn && !subtitle._alwaysShow)
        return;

    if (!_subtitleHidden)
        SetCanvasActive(true);
    _subtitleShowing = true;
    if (_textElement) {
        _textElement->setText(StringDatabase::instance().GetTranslation(subtitle._text));
        _textElement->colour = subtitle._textColour;
    }
    subtitle._showTime = Time::now();
    _currentSubtitle = std::move(subtitle);
}

}
