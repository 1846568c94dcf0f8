#pragma once

#include "engine/scene/Component.h"

#include <any>

namespace qel {

/// A way of painting a colour onto an object to make it stand out.
class BaseHighlighter : public Component {
public:
    using Options = std::map<std::string, std::any, std::less<>>;

    /// `object` is what it paints: its own unless it is given another.
    virtual void Initialise(std::optional<Colour> colour = {}, Object* object = nullptr,
                            const Options& options = {}) = 0;

    /// To be called when the object's renderers have changed.
    virtual void ResetHighlighter() = 0;

    virtual void Highlight(std::optional<Colour> colour, float duration = 0) = 0;
    virtual void Unhighlight(std::optional<Colour> colour = {}, float duration = 0) = 0;

    /// Whether it paints copies of the object and not the object itself.
    bool usesClonedObject() const { return _usesClonedObject; }

protected:
    /// Null if there is no such option, or it is of another type.
    template <class T>
    static const T* GetOption(const Options& options, std::string_view key)
    {
        const auto found = options.find(key);
        return found != options.end() ? std::any_cast<T>(&found->second) : nullptr;
    }

    Ref<Object> objectToAffect;
    bool _usesClonedObject = false;
};

}
