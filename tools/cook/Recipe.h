#pragma once

#include "engine/data/Types.h"

#include <filesystem>

namespace qel {

/// A few lines of JSON that stand for a media file. The cooker makes the file and ships it in the recipe's place, under
/// the same path: "common/sounds/Click.json" becomes "common/sounds/Click.ogg".
///
/// A recipe refers to no other file, so what is made from it is kept for as long as its text stays the same.
class Recipe : public Asset {
public:
    /// With its dot.
    virtual std::string extension() const = 0;

    /// Raise it when a change to the code changes what is made.
    virtual int version() const { return 1; }

    /// Runs on any thread. Throws a ContentError if the recipe cannot be followed.
    virtual void Make(const std::filesystem::path& file) const = 0;
};

void RegisterRecipes(Types& types);

}
