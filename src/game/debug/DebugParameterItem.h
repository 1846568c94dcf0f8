#pragma once

#include "engine/scene/Component.h"

namespace qel {

class DebugScrollView;
class Label;

/// One row of the debug menu.
class DebugParameterItem final : public Component {
public:
    /// Acts on a click, if there was one, and gives the row's two texts. Copies of one function are equal.
    /// With an owner, the row goes when the owner does.
    class DebugParameterFunction {
    public:
        using Body = std::function<void(bool clicked, std::string& name, std::string& value)>;

        DebugParameterFunction() = default;
        DebugParameterFunction(const Tracked* owner, Body body)
            : _owner(owner ? owner->handle() : Handle()), _body(std::make_shared<Body>(std::move(body)))
        {}

        /// False if it is empty or its owner is gone.
        explicit operator bool() const { return _body && (_owner == Handle() || _owner.get()); }
        void operator()(bool clicked, std::string& name, std::string& value) const { (*_body)(clicked, name, value); }
        bool operator==(const DebugParameterFunction&) const = default;

    private:
        Handle _owner;
        std::shared_ptr<Body> _body;
    };

    using SliderAction = std::function<void(float)>;

    static void Describe(TypeBuilder<DebugParameterItem>& type);

    const DebugParameterFunction& function() const { return _func; }

    void Setup(DebugParameterFunction func, SliderAction funcSlider);
    void Refresh() const { Call(false); }
    void SetText(const std::string& name, const std::string& value) const;
    void OnClick();

private:
    void Call(bool clicked) const;

    Ref<Label> _nameText;
    Ref<Label> _valueText;
    DebugParameterFunction _func;
    Ref<DebugScrollView> _dsv;
};

using DebugParameterFunction = DebugParameterItem::DebugParameterFunction;

}
