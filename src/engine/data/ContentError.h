#pragma once

#include <stdexcept>
#include <string>

namespace qel {

/// A fault in a file, told so that whoever wrote the file can mend it.
class ContentError : public std::runtime_error {
public:
    /// For code that does not know the file. The reader adds the place as the error passes through it.
    explicit ContentError(const std::string& problem) : runtime_error(problem) {}

    ContentError(const std::string& place, const std::string& problem)
        : runtime_error(place + ": " + problem), _hasPlace(true)
    {}

    ContentError PlacedAt(const std::string& place) const { return _hasPlace ? *this : ContentError(place, what()); }

private:
    bool _hasPlace = false;
};

}
