#pragma once

#include <type_traits>
#include <utility>

namespace qel {

template <class Signature>
class FunctionRef;

/// A callable lent for the length of a call. Unlike std::function it never allocates, and must not be stored.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
public:
    template <class F>
    FunctionRef(const F& function)
        : _function(&function), _call([](const void* f, Args... args) -> Result {
              return (*static_cast<const F*>(f))(std::forward<Args>(args)...);
          })
    {}

    Result operator()(Args... args) const { return _call(_function, std::forward<Args>(args)...); }

private:
    const void* _function;
    Result (*_call)(const void*, Args...);
};

}
